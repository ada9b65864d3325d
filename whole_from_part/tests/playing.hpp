// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the set problems in a test: the lines a pupil types and where each read falls.

#include <array>
#include <string>
#include <vector>

#include "common_frame/testing/playthrough.hpp"
#include "whole_from_part.hpp"

namespace whole_from_part::testing {

using cf::testing::Outcome;
using cf::testing::Playthrough;

// The reads of one problem answered right, in order (1-based within the problem).
enum Read : std::size_t {
    kAskParts = 1,        // into how many fractions is the set divided
    kPartsPause,          // unchecked pause
    kAskConsidered,       // how many fractions are considered
    kConsideredPause,     // unchecked pause
    kLinesPause,          // "invio   ", unchecked
    kAskWorth,            // what the fractions considered are worth
    kWorthPause,          // checked pause
    kAskOne,              // what one fraction is worth
    kOnePause,            // checked pause
    kAskWholeFormula,     // the whole, right of the formula
    kAskWholeBeside,      // the whole, beside D/D
    kClosingPause,        // after the solution, unchecked
    kReadsPerProblem = kClosingPause,
};

// The right answers to the six questions of each problem, in playing order.
inline constexpr std::array<std::array<const char*, 6>, 7> kRightAnswers = {{
    {"4", "3", "120", "40", "160", "160"},
    {"3", "2", "15800", "7900", "23700", "23700"},
    {"7", "4", "128", "32", "224", "224"},
    {"5", "4", "800", "200", "1000", "1000"},
    {"3", "2", "300", "150", "450", "450"},
    {"5", "4", "20", "5", "25", "25"},
    {"9", "8", "32", "4", "36", "36"},
}};

// The lines that answer problem `index` (0-based) right, its closing pause included.
inline std::vector<std::string> right_lines(std::size_t index) {
    const auto& a = kRightAnswers[index];
    return {a[0], "", a[1], "", "", a[2], "", a[3], "", a[4], a[5], ""};
}

// The read number of `read` within problem `index` when the run began with the credits and
// every answer so far was right.
inline std::size_t read_of(std::size_t index, std::size_t read) {
    return 1 + index * kReadsPerProblem + read;
}

inline void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// The whole program, from its credits.
inline Outcome play(Playthrough& p) {
    return p.run([&] {
        WholeFromPart program(p.screen());
        program.run();
    });
}

// The program after its start-up, from problem `index` (0-based; 7 is the closing screen).
inline Outcome play_from(Playthrough& p, float index) {
    return p.run([&] {
        WholeFromPart program(p.screen());
        program.start_up();
        program.problem_index = index;
        program.play();
    });
}

}  // namespace whole_from_part::testing
