// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seven word problems in which a fraction of a whole is known and the whole is asked for. Each
// problem is stated at the bottom of the screen and worked through on a drawing of the whole as
// a set divided into fractions; every answer goes through one routine that keeps errors, points
// and time.

#include <string_view>

#include "common_frame/program_frame.hpp"
#include "common_frame/screen.hpp"
#include "set_problem.hpp"

namespace whole_from_part {

// "R" at a prompt with the navigation check: the current problem is abandoned and starts again
// from its statement.
struct RestartProblem {};

// One numeric question: the text asked and where, the right answer and where it is typed. An
// empty text prints nothing and leaves a question already on the row in place.
struct NumberQuestion {
    std::string_view text;
    float question_row = 1.0f;
    float question_col = 1.0f;
    float right_answer = 0.0f;
    float answer_row = 1.0f;
    float answer_col = 1.0f;
};

class WholeFromPart {
public:
    explicit WholeFromPart(cf::Screen& screen);
    // The navigator keeps a reference to this object: it stays where it was made.
    WholeFromPart(const WholeFromPart&) = delete;
    WholeFromPart& operator=(const WholeFromPart&) = delete;

    // The whole program: credits, start-up, then the problems until "M".
    [[noreturn]] void run();
    // The display, the counters and the clock for a new run.
    void start_up();
    // The problems in order, the closing screen, and again; "R" lands here.
    [[noreturn]] void play();
    // One pass of the problem loop: the current problem (or the closing screen) from the top.
    void problem_turn();
    void closing_screen();

    // Asks until the answer is right (or shows the right answer when the pupil asked for that).
    void ask_number(const NumberQuestion& question);
    void right_answer_panel();
    void wrong_answer_screen(const NumberQuestion& question);
    void show_points();

    // The worked solution of one problem on the picture of the set; returns after its last
    // question.
    void solve_on_set(const SetProblem& problem);

    cf::Screen& screen;
    cf::ProgramFrame frame;

    float problem_index = 0.0f;  // 0 to 6: the problem being played; 7: the series is done
    bool show_answers = false;   // "p" asks for the right answers to be shown, "no" stops it

private:
    cf::Navigator navigator();
};

// The frame of this program: the legend at the right of row 22, the credits' distributor label
// with its colon.
cf::FrameStyle whole_from_part_style();

}  // namespace whole_from_part
