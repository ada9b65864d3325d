// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_report.hpp"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace report {

namespace {

// Where the program stands in the suite's order (the reader takes only the suite's programs).
std::size_t program_index(std::string_view program) {
    std::size_t i = 0;
    while (i + 1 < std::size(kProgramTitles) && kProgramTitles[i].program != program) ++i;
    return i;
}

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Pupils by name as a teacher looks for them: capitals and small letters together, then exact.
bool name_less(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char x = lower_ascii(a[i]), y = lower_ascii(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

float median(std::vector<float> values) {
    if (values.empty()) return 0.0f;
    const std::size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid),
                     values.end());
    const float upper = values[mid];
    if (values.size() % 2 == 1) return upper;
    const float lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid));
    return (lower + upper) / 2.0f;
}

}  // namespace

bool better_attempt(const ResultRow& a, const ResultRow& b) {
    const auto rank = [](const ResultRow& r) {
        return std::make_tuple(r.ending == Ending::Completed, -r.errors, r.points, r.right,
                               r.instant);
    };
    return rank(a) > rank(b);
}

bool natural_less(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            const std::size_t a_start = i, b_start = j;
            while (i < a.size() && is_digit(a[i])) ++i;
            while (j < b.size() && is_digit(b[j])) ++j;
            // Leading zeros aside, the longer run is the larger number.
            std::string_view x = a.substr(a_start, i - a_start);
            std::string_view y = b.substr(b_start, j - b_start);
            while (x.size() > 1 && x.front() == '0') x.remove_prefix(1);
            while (y.size() > 1 && y.front() == '0') y.remove_prefix(1);
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    return a < b;
}

ClassReport build_class_report(const std::vector<ResultRow>& rows) {
    ClassReport report;

    // Each pupil and each activity gets a number when first met, and each row remembers its two.
    std::unordered_map<std::string_view, std::size_t> pupil_number;
    std::array<std::unordered_map<std::string_view, std::size_t>, std::size(kProgramTitles)>
        activity_number;
    std::vector<std::string_view> pupil_names;
    std::vector<Activity> activities;
    std::vector<std::pair<std::size_t, std::size_t>> numbers_of_row;
    numbers_of_row.reserve(rows.size());
    for (const ResultRow& row : rows) {
        const auto pupil = pupil_number.try_emplace(row.pupil(), pupil_names.size());
        if (pupil.second) pupil_names.push_back(row.pupil());
        const std::size_t program = program_index(row.program());
        const auto activity =
            activity_number[program].try_emplace(row.activity(), activities.size());
        if (activity.second) activities.push_back({program, std::string(row.activity())});
        numbers_of_row.emplace_back(pupil.first->second, activity.first->second);
    }

    // The order they are shown in: pupils by name, activities by program then by name.
    std::vector<std::size_t> pupil_order(pupil_names.size()), activity_order(activities.size());
    std::iota(pupil_order.begin(), pupil_order.end(), std::size_t{0});
    std::iota(activity_order.begin(), activity_order.end(), std::size_t{0});
    std::sort(pupil_order.begin(), pupil_order.end(), [&](std::size_t a, std::size_t b) {
        return name_less(pupil_names[a], pupil_names[b]);
    });
    std::sort(activity_order.begin(), activity_order.end(), [&](std::size_t a, std::size_t b) {
        if (activities[a].program != activities[b].program)
            return activities[a].program < activities[b].program;
        return natural_less(activities[a].name, activities[b].name);
    });
    std::vector<std::size_t> pupil_line(pupil_names.size()), activity_column(activities.size());
    for (std::size_t i = 0; i < pupil_order.size(); ++i) {
        pupil_line[pupil_order[i]] = i;
        report.pupils.push_back(
            {std::string(pupil_names[pupil_order[i]]), {}, std::vector<Cell>(activities.size())});
    }
    for (std::size_t i = 0; i < activity_order.size(); ++i) {
        activity_column[activity_order[i]] = i;
        report.activities.push_back(std::move(activities[activity_order[i]]));
    }

    std::vector<std::vector<float>> errors_of(report.activities.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultRow& row = rows[i];
        Pupil& pupil = report.pupils[pupil_line[numbers_of_row[i].first]];
        const std::size_t column = activity_column[numbers_of_row[i].second];
        pupil.attempts.push_back(&row);
        Cell& cell = pupil.cells[column];
        ++cell.attempts;
        cell.seconds += row.seconds;
        cell.last = &row;
        if (!cell.best || better_attempt(row, *cell.best)) cell.best = &row;
        errors_of[column].push_back(row.errors);
    }

    report.summaries.resize(report.activities.size());
    for (std::size_t column = 0; column < report.activities.size(); ++column) {
        ActivitySummary& summary = report.summaries[column];
        for (const Pupil& pupil : report.pupils) {
            const Cell& cell = pupil.cells[column];
            if (cell.attempts == 0) continue;
            ++summary.pupils_tried;
            if (cell.best->ending == Ending::Completed) ++summary.pupils_completed;
        }
        summary.median_errors = median(std::move(errors_of[column]));
    }
    return report;
}

}  // namespace report
