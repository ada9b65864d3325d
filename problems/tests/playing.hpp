// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for playing the problem program in tests.

#include <string>
#include <vector>

#include "common_frame/testing/playthrough.hpp"
#include "problem_modes.hpp"

namespace problems_test {

using cf::testing::Outcome;
using cf::testing::Playthrough;
using cf::testing::Snapshot;

// The random values that make the next draw of numbers give unit value k, denominator d and
// numerator n.
inline std::vector<float> random_for(float k, float d, float n) {
    return {(k - 0.5f) / 10.0f, (d - 0.5f) / 10.0f, (n - 0.5f) / d};
}

// A playthrough of the whole program whose draws give k, d and n.
inline Playthrough with_numbers(std::vector<std::string> lines, float k, float d, float n) {
    Playthrough p(std::move(lines));
    p.fix_random(random_for(k, d, n));
    return p;
}

inline Outcome play(Playthrough& p) {
    return p.run([&] {
        problems::ProblemModes program(p.screen());
        program.run();
    });
}

// The first lines of a run: Enter at the credits, then the choice at the menu.
inline std::vector<std::string> start_with(const std::string& choice) { return {"", choice}; }

// Appends lines to a script.
inline void add(std::vector<std::string>& lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

inline std::string whole(float x) { return std::to_string(static_cast<long>(x)); }

// Every line of a lesson answered right, pauses included, for numbers k, d, n.
inline std::vector<std::string> right_lesson(float k, float d, float n) {
    const float r = d - n;
    std::vector<std::string> lines = {"", ""};                 // after the boxes, after the arrow
    add(lines, {whole(k * d), whole(d), whole(k), whole(k)});  // the chain, one box
    add(lines, {"", "", ""});                                  // box filled, arrow gone
    add(lines, {whole(n), ""});                                // the numerator; boxes again
    add(lines, {whole(n * k), whole(n * k), whole(r * k), whole(r * k), whole(r * k), ""});
    add(lines, {"", ""});  // the picture with its results
    lines.push_back(whole(n * k));
    if (n != r) lines.push_back(whole(r * k));
    if (n != 1.0f && r != 1.0f) lines.push_back(whole(k));
    lines.push_back(whole(k * d));
    return lines;
}

// The four results of the recap, right, for numbers k, d, n.
inline std::vector<std::string> right_recap(float k, float d, float n) {
    std::vector<std::string> lines = {whole(k * d)};
    if (n != 1.0f) lines.push_back(whole(n * k));
    add(lines, {whole(k), whole((d - n) * k)});
    return lines;
}

// The cursor of a read: where the typed line goes.
inline std::pair<int, int> cursor(const Snapshot& s) { return {s.cursor_row, s.cursor_col}; }

// The cursor of a pause: after "invio" at the foot of the screen.
inline constexpr std::pair<int, int> kPauseCursor = {23, 76};

}  // namespace problems_test
