// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_report.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "activity_table.hpp"

namespace report {

namespace {

// Where the program stands in the suite's order (the reader takes only the suite's programs).
std::size_t program_index(std::string_view program) {
    // The last title is never compared: the loop stops there at the latest, so the result is a
    // valid index whatever the name.
    std::size_t i = 0;
    while (i + 1 < std::size(kProgramTitles) && kProgramTitles[i].program != program) ++i;
    return i;
}

// Changes A to Z alone, whatever the locale, so the bytes of a UTF-8 letter pass through
// untouched.
char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The small accented letters of Italian (and a few more) as their plain letter, for the order of
// the register: "D'Amico" beside "Damiani", "Èrica" beside "Erica".
std::string without_accents(std::string_view text) {
    // The second byte of C3 xx, from 0xA0 (à) to 0xBF (ÿ), and its plain letter.
    static constexpr std::string_view kPlain = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the end of the text this is 0, outside the range tested below, so a lone C3 there is
        // copied as it is.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (text[i] == '\xC3' && next >= 0xA0 && next <= 0xBF) {
            // é is C3 A9: 0xA9 - 0xA0 = 9, and kPlain[9] is 'e'. Capitals lie below 0xA0 and are
            // not found here, so the text must already be in small letters.
            out += kPlain[next - 0xA0];
            ++i;
        } else if (text[i] != '\'') {
            out += text[i];
        }
    }
    return out;
}

// Takes its own copy because nth_element reorders it.
float median(std::vector<float> values) {
    // The same value as a median of no errors; pupils_tried tells the two cases apart.
    if (values.empty()) return 0.0f;
    const std::size_t mid = values.size() / 2;
    // Puts the upper middle value in place with nothing larger before it, so the lower middle is
    // the maximum of the front part. For 1, 2, 4, 10 mid is 2, upper 4, lower 2, and the result 3.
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
        // Tuples compare from the left, so a later field counts only when those before it are
        // equal; errors are negated because fewer is better. A completed attempt with 5 errors
        // beats one left with none.
        return std::make_tuple(r.ending == Ending::Completed, -r.errors, r.points, r.right,
                               r.instant);
    };
    return rank(a) > rank(b);
}

// Walks both names with an index each, because equal numbers may be written with different
// lengths, as "07" and "7". Digit runs are compared as text and never converted, so a run of any
// length cannot overflow.
bool natural_less(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            const std::size_t a_start = i, b_start = j;
            while (i < a.size() && is_digit(a[i])) ++i;
            while (j < b.size() && is_digit(b[j])) ++j;
            // Leading zeros aside, the longer run is the larger number.
            std::string_view x = a.substr(a_start, i - a_start);
            // Stripping zeros leaves one digit at least, so "000" compares as "0".
            std::string_view y = b.substr(b_start, j - b_start);
            while (x.size() > 1 && x.front() == '0') x.remove_prefix(1);
            while (y.size() > 1 && y.front() == '0') y.remove_prefix(1);
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            continue;
        }
        // Compared as unsigned, so the bytes of accented letters come after ASCII where char is
        // signed too.
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // One name has ended here: the one with nothing left comes first, "Livello 1" before "Livello
    // 1 bis".
    if ((a.size() - i) != (b.size() - j)) return a.size() - i < b.size() - j;
    // Only leading zeros can still differ, as in "01" and "1"; comparing the bytes keeps different
    // names from counting as equal in a sort.
    return a < b;
}

bool Period::contains(std::string_view date) const {
    // Days written YYYY-MM-DD sort as text. The time must be cut off first: "2026-12-23T14:05" is
    // greater than "2026-12-23", so the last day of the period would be left out.
    const std::string_view day = date.substr(0, 10);
    return (from.empty() || day >= from) && (to.empty() || day <= to);
}

std::string name_key(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    // A blank is only remembered, and written as one space when another character follows; that
    // drops blanks at the end and joins runs.
    bool blank = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ' ' || c == '\t') {
            blank = true;
            continue;
        }
        if (blank && !key.empty()) key += ' ';
        blank = false;
        key += lower_ascii(c);
        // The capitals of the Latin-1 letters (À to Þ but ×) are two bytes, C3 80 to C3 9E; their
        // small letters are 0x20 further on.
        if (c == '\xC3' && i + 1 < name.size()) {
            // The first byte is already in the key, so only the second is added and stepped over:
            // È, C3 88, becomes C3 A8, è.
            const auto next = static_cast<unsigned char>(name[++i]);
            key += static_cast<char>(next >= 0x80 && next <= 0x9E && next != 0x97 ? next + 0x20
                                                                                  : next);
        }
    }
    // Accents stay in the key: "Èrica" and "Erica" are two pupils, though register_less places
    // them side by side.
    return key;
}

bool register_less(std::string_view a, std::string_view b) {
    // The surname first, then the rest of the name, each without capitals and accents.
    const auto register_key = [](std::string_view name) {
        // name_key leaves no blank at the end, so the last space stands right before the surname.
        // It also makes the small letters without_accents relies on.
        std::string key = name_key(name);
        const std::size_t space = key.rfind(' ');
        // "mario rossi" becomes "rossi", \x01, "mario". The separator sorts below every letter, so
        // all the Rossi come before the first Rossini. A name of one word is kept whole.
        if (space != std::string::npos) key = key.substr(space + 1) + '\x01' + key.substr(0, space);
        return without_accents(key);
    };
    const std::string x = register_key(a), y = register_key(b);
    if (x != y) return x < y;
    // Names alike but for capitals, accents, blanks or apostrophes still get a fixed order.
    return a < b;
}

ClassReport build_class_report(const std::vector<ResultRow>& rows) {
    // Both ends of a default Period are empty, so it takes every date.
    return build_class_report(rows, Period{});
}

// Works in passes: picks the rows of the period, settles the class of each name, numbers pupils
// and activities as they are met, sorts both, then fills the cells through those numbers, and last
// sets marks and medians. The rows must come in time order, since first, last and the lists of
// attempts follow the order of reading.
ClassReport build_class_report(const std::vector<ResultRow>& all_rows, const Period& period) {
    ClassReport report;
    report.period = period;
    // Points into all_rows, as do the pointers stored in the report; no row is copied.
    std::vector<const ResultRow*> rows;
    rows.reserve(all_rows.size());
    for (const ResultRow& row : all_rows) {
        if (period.contains(row.date()))
            rows.push_back(&row);
        else
            ++report.rows_outside_period;
    }

    // A name met without a class (a row written before classes were kept) belongs to the class
    // the same name has elsewhere, when there is exactly one.
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    std::unordered_map<std::string, std::string_view> only_class;  // "" once two are met
    std::unordered_map<std::string, bool> several_classes;
    for (const ResultRow* row : rows) {
        // Done before the rows without a class are skipped, so that keys[i] stays the key of
        // rows[i].
        keys.push_back(name_key(row->pupil()));
        if (row->class_name().empty()) continue;
        // try_emplace keeps the first class met; a different one later puts the key in
        // several_classes, where being present is all that counts.
        const auto [at, fresh] = only_class.try_emplace(keys.back(), row->class_name());
        if (!fresh && at->second != row->class_name()) several_classes[keys.back()] = true;
    }

    // Each pupil (a class and a name) and each activity gets a number when first met.
    struct Met {
        std::string class_name;
        std::string key;
        std::vector<std::pair<std::string_view, std::size_t>> spellings;  // with their rows
    };
    // Keyed by class and name key, so the same name in two classes gives two pupils.
    std::map<std::pair<std::string, std::string>, std::size_t> pupil_number;
    std::vector<Met> met;
    // One map for each program, so equal names in two programs, such as "1", would stay apart. The
    // keys view the rows or the constant table, not the strings in activities, which may move as
    // that vector grows.
    std::array<std::unordered_map<std::string_view, std::size_t>, std::size(kProgramTitles)>
        activity_number;
    std::vector<Activity> activities;
    std::vector<std::size_t> known_index;  // place in kKnownActivities, or past its end
    // The known activities are numbered first, so each has a column even when nobody tried it.
    for (std::size_t k = 0; k < std::size(kKnownActivities); ++k) {
        const KnownActivity& known = kKnownActivities[k];
        activity_number[known.program].emplace(known.name, activities.size());
        activities.push_back({known.program, std::string(known.name), std::string(known.label),
                              known.can_finish, known.judges});
        known_index.push_back(k);
    }
    std::vector<std::pair<std::size_t, std::size_t>> numbers_of_row;
    numbers_of_row.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultRow& row = *rows[i];
        std::string class_name(row.class_name());
        // "Anna" without a class joins 3A if her other rows all say 3A; if some say 3B, she stays
        // among the pupils of no class.
        if (class_name.empty() && only_class.count(keys[i]) && !several_classes.count(keys[i]))
            class_name = only_class[keys[i]];
        // met.size() is the number a new pupil would take, so the push_back must follow at once to
        // keep numbers and places in met equal. The activities below work the same way.
        const auto pupil = pupil_number.try_emplace({class_name, keys[i]}, met.size());
        if (pupil.second) met.push_back({class_name, keys[i], {}});
        auto& spellings = met[pupil.first->second].spellings;
        const auto spelling = std::find_if(spellings.begin(), spellings.end(),
                                           [&](const auto& s) { return s.first == row.pupil(); });
        if (spelling == spellings.end())
            spellings.emplace_back(row.pupil(), 1);
        else
            ++spelling->second;
        const std::size_t program = program_index(row.program());
        const auto activity =
            activity_number[program].try_emplace(row.activity(), activities.size());
        if (activity.second) {
            activities.push_back(
                {program, std::string(row.activity()), std::string(row.activity()), true, true});
            // All activities outside the table share this value, which sorts them after the known
            // ones of their program and leaves their order to natural_less.
            known_index.push_back(std::size(kKnownActivities));
        }
        numbers_of_row.emplace_back(pupil.first->second, activity.first->second);
    }

    // Each pupil is shown with the spelling met most often (at a tie, the first met).
    std::vector<std::string> shown(met.size());
    for (std::size_t p = 0; p < met.size(); ++p) {
        // max_element returns the first of equal counts, and spellings keeps the order of meeting.
        // The list is never empty, as each pupil is entered together with a spelling.
        const auto most =
            std::max_element(met[p].spellings.begin(), met[p].spellings.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        shown[p] = std::string(most->first);
    }

    // The order they are shown in: class by class (pupils of no class last), by surname; the
    // activities by program, each program's own in its order, then any other by name.
    std::vector<std::size_t> pupil_order(met.size()), activity_order(activities.size());
    std::iota(pupil_order.begin(), pupil_order.end(), std::size_t{0});
    std::iota(activity_order.begin(), activity_order.end(), std::size_t{0});
    std::sort(pupil_order.begin(), pupil_order.end(), [&](std::size_t a, std::size_t b) {
        const std::string &x = met[a].class_name, &y = met[b].class_name;
        if (x != y) {
            // One of the two has no class: a comes first exactly when that one is b.
            if (x.empty() || y.empty()) return y.empty();
            return natural_less(x, y);
        }
        // Within a class, the pupil without a name comes last.
        if (met[a].key.empty() != met[b].key.empty()) return met[b].key.empty();
        if (register_less(shown[a], shown[b])) return true;
        if (register_less(shown[b], shown[a])) return false;
        return met[a].key < met[b].key;
    });
    std::sort(activity_order.begin(), activity_order.end(), [&](std::size_t a, std::size_t b) {
        if (activities[a].program != activities[b].program)
            return activities[a].program < activities[b].program;
        if (known_index[a] != known_index[b]) return known_index[a] < known_index[b];
        return natural_less(activities[a].name, activities[b].name);
    });
    // The inverse of the orders above, from number to place: with pupil_order {2, 0, 1},
    // pupil_line is {1, 2, 0}.
    std::vector<std::size_t> pupil_line(met.size()), activity_column(activities.size());
    for (std::size_t i = 0; i < pupil_order.size(); ++i) {
        const std::size_t p = pupil_order[i];
        pupil_line[p] = i;
        // A cell for every activity from the start, so any column is a valid index and untried
        // ones stay NotTried.
        report.pupils.push_back(
            {shown[p], met[p].class_name, {}, std::vector<Cell>(activities.size()), {}});
        if (met[p].spellings.size() > 1) {
            NameMerge merge{shown[p], {}};
            for (const auto& [spelling, count] : met[p].spellings)
                if (spelling != shown[p]) merge.variants.emplace_back(spelling);
            report.merges.push_back(std::move(merge));
        }
        // The sort put the pupils of a class side by side, so comparing with the last group is
        // enough to see a new one begin.
        if (report.classes.empty() || report.classes.back().name != met[p].class_name)
            report.classes.push_back({met[p].class_name, i, 0});
        ++report.classes.back().count;
    }
    for (std::size_t i = 0; i < activity_order.size(); ++i) {
        activity_column[activity_order[i]] = i;
        // The strings are moved out, so from here on only report.activities may be read.
        report.activities.push_back(std::move(activities[activity_order[i]]));
    }

    std::vector<std::vector<float>> errors_of(report.activities.size());
    report.summaries.resize(report.activities.size());
    bool any = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ResultRow& row = *rows[i];
        Pupil& pupil = report.pupils[pupil_line[numbers_of_row[i].first]];
        const std::size_t column = activity_column[numbers_of_row[i].second];
        Cell& cell = pupil.cells[column];
        // Comes before unanswered rows are set aside, so they widen the time span too. The first
        // row read sets both pointers, which the two lines after these tests dereference.
        if (!any || row.instant < report.first_instant) report.first_row = &row;
        if (!any || row.instant > report.last_instant) report.last_row = &row;
        report.first_instant = report.first_row->instant;
        report.last_instant = report.last_row->instant;
        any = true;
        // Left before a single answer (the chain went on to the next exercise, and the page
        // was closed): no attempt at it.
        if (report.activities[column].judges && row.ending != Ending::Completed &&
            row.right == 0.0f && row.wrong == 0.0f && row.errors == 0.0f) {
            // Such a row reaches neither the sums, the best attempt nor the median. Rows of
            // activities that judge nothing do not come here, even with every count at zero.
            ++cell.unanswered;
            pupil.unanswered.push_back(&row);
            continue;
        }
        pupil.attempts.push_back(&row);
        ++cell.attempts;
        cell.seconds += row.seconds;
        cell.right += row.right;
        cell.wrong += row.wrong;
        cell.errors += row.errors;
        cell.has_points = cell.has_points || row.has_points;
        cell.points += row.points;
        if (!cell.first) cell.first = &row;
        cell.last = &row;
        // An equal attempt does not replace the one held. From the first attempt on, best is never
        // null.
        if (!cell.best || better_attempt(row, *cell.best)) cell.best = &row;
        errors_of[column].push_back(row.errors);
        report.summaries[column].right += row.right;
        report.summaries[column].wrong += row.wrong;
        report.most_errors = std::max(report.most_errors, row.errors);
    }

    for (std::size_t column = 0; column < report.activities.size(); ++column) {
        ActivitySummary& summary = report.summaries[column];
        for (Pupil& pupil : report.pupils) {
            Cell& cell = pupil.cells[column];
            // Also keeps best from being read while null; a cell with only unanswered rows remains
            // NotTried.
            if (cell.attempts == 0) continue;
            ++summary.pupils_tried;
            // better_attempt ranks completion first, so a best attempt that is not completed means
            // none was. Completed once with 2 errors and once with 0, the mark is
            // FinishedWithoutErrors.
            if (cell.best->ending == Ending::Completed) {
                ++summary.pupils_completed;
                cell.mark = cell.best->errors > 0.0f ? Mark::FinishedWithErrors
                                                     : Mark::FinishedWithoutErrors;
            } else {
                cell.mark = Mark::NotFinished;
            }
        }
        // The median of attempts, not of pupils: one who tried three times counts three times.
        summary.median_errors = median(std::move(errors_of[column]));
    }
    return report;
}

}  // namespace report
