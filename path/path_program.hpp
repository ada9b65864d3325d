// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first path on fractions: thirteen levels built on pictures of containers holding items.
// One PathProgram holds the screen, the frame and everything the path keeps for the run.

#include <string>
#include <string_view>

#include "common_frame/program_frame.hpp"
#include "common_frame/screen.hpp"
#include "path_state.hpp"

namespace level_path {

// "R" typed anywhere: the path starts again after the credits.
struct RestartPath {};

class PathProgram {
public:
    explicit PathProgram(cf::Screen& screen);
    PathProgram(const PathProgram&) = delete;
    PathProgram& operator=(const PathProgram&) = delete;

    // The whole program: the credits, then the path until "M".
    [[noreturn]] void run();
    // Counters and clock reset, the two intro screens and the choice of where to start;
    // returns the first level to play (1 or 11).
    float start_up();
    // The levels from `first` on. The last level has no end, so this never returns.
    [[noreturn]] void walk_from(float first);
    // Turns of one level until the level is passed; the last level repeats without end.
    void play_level(float level);
    void play_turns(float level);

    // A new turn: the random numbers D and N and the words that go with D.
    void new_turn();
    // Asks `q` until it is answered right (or its right answer is shown, or K is chosen).
    void ask_number(const NumberQuestion& q);
    // Sets the right answer and the answer field of the current question, then asks it.
    void ask(float right_answer, float row, float col);
    // Where the question texts of the level stand.
    void place_question(float row, float col) {
        state.question.question_row = row;
        state.question.question_col = col;
    }
    // Waits for Enter at (row, col); the line goes through the navigation answers.
    void pause_at(float row, float col);
    void right_answer_panel();
    void wrong_answer_screen(float right_answer);

    // At (row, col): texts and numbers in order on one line.
    template <typename... Items>
    void at(float row, float col, const Items&... items) {
        screen.locate(row, col);
        cf::say(screen, items...);
    }
    // At (row, col): `count` blanks.
    void blank(float row, float col, float count);

    cf::Screen& screen;
    PathState state;
    cf::ProgramFrame frame;

private:
    void navigate(const std::string& line);
};

// The words for D, or nothing when D has none (the words of the turn before then stay).
const FractionWords* words_for(float parts);

}  // namespace level_path
