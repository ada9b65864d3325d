// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven problems of the series: a fraction of a whole is known as a quantity (litres, euro,
// tiles, metres, children, kilograms) and the pupil works out the whole.

#include <span>
#include <string_view>

namespace whole_from_part {

// One line of a problem's statement, printed at column 1 of its row.
struct StatementLine {
    float row;
    std::string_view text;
};

struct SetProblem {
    std::span<const StatementLine> statement;
    float numerator;    // the fractions considered
    float denominator;  // the fractions the set is divided into
    float value;        // what the fractions considered are worth
    std::string_view unit;  // shown after numbers and after "INSIEME ", trailing blanks included
};

inline constexpr float kProblemCount = 7.0f;

// The seven problems in playing order.
std::span<const SetProblem> set_problem_bank();

}  // namespace whole_from_part
