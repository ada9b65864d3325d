// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing the tiler problem in a test: the lines a pupil types for a turn and where each read of
// the turn falls.

#include <cmath>
#include <string>
#include <vector>

#include "common_frame/testing/playthrough.hpp"
#include "tiler_problem.hpp"

namespace tiler::testing {

using cf::testing::Outcome;
using cf::testing::Playthrough;

// The reads of the program answered right from its start, counted from 1 (the credits).
enum Read : std::size_t {
    kCredits = 1,
    kDaysToFinish,     // the statement, "In quanti giorni ..."
    kDaysWorked,       // "Quanti giorni ha lavorato ..."
    kConsiderPause,    // " I N V I O " under " Consideriamo N frazioni"
    kDaysMarkedPause,  // the days worked marked on the picture
    kFilledPause,      // "In  N giorni sono state usate T piastrelle", "INVIO "
    kFirstQuestion,    // what N/D of the set is worth (T has blinked in by now)
    kWholeInFormula = kFirstQuestion + 4,
    kWholeOnPicture,
    kArrowsPause,  // the second picture with its arrows, "INVIO "
    kTilesLaid,    // the first question of the second stage
    kStillNeeded = kTilesLaid + 2,
    kTableFirst = kTilesLaid + 7,
    kFine = kTilesLaid + 11,  // "fine" and the replay prompt
    kReadsPerTurn = kFine - kCredits,
};

// The numbers a turn is played with.
struct Turn {
    int days_to_finish;
    int days_worked;
    int tiles_per_day;
};

inline std::string str(int n) { return std::to_string(n); }

// The right answers of both stages, in the order they are asked.
inline std::vector<std::string> right_answers(const Turn& t) {
    const int d = t.days_to_finish, n = t.days_worked, k = t.tiles_per_day;
    const int laid = n * k, whole = k * d, left = d - n;
    return {str(laid),         str(n),     str(k),        str(k),
            str(whole),        str(whole), str(laid),     str(whole),
            str(whole - laid), str(left),  str(left * k), str(left * k),
            str(left * k),     str(k),     str(laid),     str(whole - laid),
            str(whole)};
}

// The lines of one turn answered right, from the days to finish to the replay prompt (not
// included).
inline std::vector<std::string> right_turn(const Turn& t) {
    const auto a = right_answers(t);
    std::vector<std::string> lines = {str(t.days_to_finish), str(t.days_worked), "", "", ""};
    lines.insert(lines.end(), a.begin(), a.begin() + 6);
    lines.push_back("");
    lines.insert(lines.end(), a.begin() + 6, a.end());
    return lines;
}

inline void append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
}

// The random value that makes the tiles per day come out as k.
inline float random_for(int k) { return (static_cast<float>(k) + 0.5f) / 100.0f; }

// The whole program, from its credits, with the tiles per day fixed at k.
inline Outcome play(Playthrough& p, int tiles_per_day) {
    p.fix_random({random_for(tiles_per_day)});
    return p.run([&] {
        TilerProblem program(p.screen());
        program.run();
    });
}

// The read of the n-th question of the turn (0-based over both stages, as right_answers) when
// every answer so far was right.
inline std::size_t question_read(std::size_t index) {
    return index < 6 ? kFirstQuestion + index : kTilesLaid + (index - 6);
}

}  // namespace tiler::testing
