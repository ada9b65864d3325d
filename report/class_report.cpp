// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_report.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace report {

namespace {

std::size_t program_index(std::string_view program) {
    std::size_t i = 0;
    while (i + 1 < std::size(kProgramTitles) && kProgramTitles[i].program != program) ++i;
    return i;
}

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Pupils by name as a teacher looks for them: capitals and small letters together, then exact.
bool name_less(const std::string& a, const std::string& b) {
    const bool folded_less = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return lower_ascii(x) < lower_ascii(y); });
    const bool folded_greater = std::lexicographical_compare(
        b.begin(), b.end(), a.begin(), a.end(),
        [](char x, char y) { return lower_ascii(x) < lower_ascii(y); });
    if (folded_less || folded_greater) return folded_less;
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

    // The activities and the pupils that occur, each once, in the order they are shown.
    using ActivityKey = std::pair<std::size_t, std::string_view>;
    const auto activity_less = [](const ActivityKey& x, const ActivityKey& y) {
        if (x.first != y.first) return x.first < y.first;
        return natural_less(x.second, y.second);
    };
    std::map<ActivityKey, std::size_t, decltype(activity_less)> activity_column(activity_less);
    std::map<std::string_view, std::size_t> pupil_line;
    for (const ResultRow& row : rows) {
        activity_column.try_emplace({program_index(row.program()), row.activity()}, 0);
        pupil_line.try_emplace(row.pupil(), 0);
    }
    for (auto& [key, column] : activity_column) {
        column = report.activities.size();
        report.activities.push_back({key.first, std::string(key.second)});
    }
    std::vector<std::string> names;
    names.reserve(pupil_line.size());
    for (const auto& [name, line] : pupil_line) names.emplace_back(name);
    std::sort(names.begin(), names.end(), name_less);
    for (const std::string& name : names) {
        pupil_line[name] = report.pupils.size();
        report.pupils.push_back({name, {}, std::vector<Cell>(report.activities.size())});
    }

    std::vector<std::vector<float>> errors_of(report.activities.size());
    for (const ResultRow& row : rows) {
        const std::size_t column =
            activity_column.find({program_index(row.program()), row.activity()})->second;
        Pupil& pupil = report.pupils[pupil_line.find(row.pupil())->second];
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
