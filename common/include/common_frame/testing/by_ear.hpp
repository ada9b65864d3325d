// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a program by ear: each line the pupil types is chosen from what has been said aloud so
// far, as a pupil who cannot see the screen would choose it. The program is played again from
// its start for every line, with the same random numbers and clock, so each choice hears exactly
// what the pupil would have heard at that read.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_frame/testing/playthrough.hpp"

namespace cf::testing {

// Everything said at the reads so far, row by row in order: the question of the read that waits
// for the next line comes last.
using Heard = std::vector<std::string>;

// One typed line, chosen from what was heard; what was missing from it goes into `unheard`.
using EarStep = std::function<std::string(const Heard& heard, std::vector<std::string>& unheard)>;

// A line typed whatever was said (Enter at a pause, a choice at a menu).
EarStep typed(std::string line);
// The number caught by the first group of `pattern` in the latest row heard that matches it
// ("(\\d+) verdi" takes 4 from "Ci sono 9 confezioni: 4 verdi e 5 rosse."), typed after
// `before` (F3, say). When no row matches, the pattern is unheard and an empty line is typed.
EarStep heard_number(std::string pattern, std::string before = "");

struct EarPlay {
    std::unique_ptr<Playthrough> play;  // the whole play, every line typed
    std::vector<std::string> unheard;   // what a step listened for and did not hear
};

// Plays `steps` in order; `run` starts the program on a playthrough (fixing its random numbers
// first, when it draws any).
EarPlay play_by_ear(const std::vector<EarStep>& steps,
                    const std::function<void(Playthrough&)>& run);

// What went wrong in a play of `steps` lines, for a failing test to tell: what was listened
// for and not heard, and a play that stopped before every line was read. Empty when all went.
std::string ear_faults(const EarPlay& ear, std::size_t steps);

// True when the rows said at the read hold `words` before its last row (the question).
bool said_before_question(const Snapshot& read, const std::string& words);

// What F3 said at the reads so far, in order.
std::vector<std::string> pictures_described(Playthrough& p);

}  // namespace cf::testing
