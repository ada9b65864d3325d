// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for playing the path in tests: a pupil's session on a scripted screen, the random
// values that give the numbers a test wants, and the lines a pupil types for a turn without
// errors.

#include <sstream>
#include <string>
#include <vector>

#include "common_frame/testing/playthrough.hpp"
#include "path_program.hpp"

namespace path_testing {

using Lines = std::vector<std::string>;

// The numbers of one turn as the test wants them: D, N and K.
struct Turn {
    float parts;
    float green;
    float per_container = 2.0f;
};

// A session: the scripted screen and the path on it.
struct Session {
    explicit Session(Lines lines, float clock_start = 36000.0f, float clock_step = 0.0f)
        : play(std::move(lines), clock_start, clock_step), path(play.screen()) {}

    cf::testing::Outcome program() {
        return play.run([&] { path.run(); });
    }
    cf::testing::Outcome level(float level) {
        return play.run([&] { path.play_level(level); });
    }
    cf::testing::Outcome run(const std::function<void()>& code) { return play.run(code); }
    std::size_t lines_left() { return play.display().lines_left(); }

    cf::testing::Playthrough play;
    level_path::PathProgram path;
};

// How a pupil types a number.
inline std::string typed(float x) {
    std::ostringstream out;
    out << x;
    return out.str();
}

inline void add(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// The random values that make a turn draw D and N with the range R: the middle of the
// interval that gives each number.
inline void add_draws(std::vector<float>& to, const Turn& t, float range) {
    to.push_back((t.parts - 0.5f) / range);
    to.push_back((t.green - 0.5f) / range);
}
// The random value that makes the contents line draw K.
inline void add_contents_draw(std::vector<float>& to, const Turn& t) {
    to.push_back((t.per_container - 0.5f) / 9.0f);
}

// Lines typed in a turn without errors, by level (levels 1 to 12).
inline Lines clean_turn(float level, const Turn& t) {
    const float d = t.parts, n = t.green, r = t.parts - t.green, k = t.per_container;
    const Lines pair = {"", typed(n), typed(d), "", typed(r), typed(d)};
    Lines lines;
    const bool picture = level != 7.0f && level != 12.0f;
    if (picture) lines.push_back("");  // the pause under the picture
    if (level == 1.0f) {
        for (int i = 0; i < 3; ++i) add(lines, pair);
        lines.push_back("");  // the pause at the end of the turn
    } else if (level <= 7.0f) {
        add(lines, pair);
    } else {
        if (level >= 9.0f) lines.push_back(typed(k));  // K, found or chosen
        add(lines, {"", typed(n), typed(d), "", typed(n * k), "", typed(r), typed(d), "",
                    typed(r * k), typed(d * k)});
    }
    return lines;
}

// True when some read showed the right answer after a wrong one.
inline bool any_wrong_answer(const cf::testing::Playthrough& play) {
    for (std::size_t i = 1; i <= play.reads(); ++i) {
        if (play.at_read(i).shows("giusto->")) return true;
    }
    return false;
}

}  // namespace path_testing
