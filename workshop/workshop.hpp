// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise workshop: nine fraction exercises offered from one menu.

#include "common_frame/program_frame.hpp"
#include "common_frame/screen.hpp"

namespace workshop {

// "R" at a prompt with the navigation check: the running exercise is abandoned and the menu is
// shown again from its beginning.
struct BackToMenu {};

class Workshop {
public:
    explicit Workshop(cf::Screen& screen);

    // The whole program: credits, start, then the menu until "M".
    [[noreturn]] void run();
    // The menu screen, its prompt and the exercise chosen; returns when that exercise is over.
    void menu_turn();
    // Starts the exercise chosen at the menu.
    void dispatch(float choice);

    cf::Screen& screen;
    cf::ProgramFrame frame;

    // Values several exercises share.
    float scale_step = 0.0f;       // width in pixels of one fraction of the 480-pixel road or tank
    float bigger_fraction = 0.0f;  // 1 or 2: which of two fractions is the bigger
    float turn_count = 0.0f;       // raised by exercises 5, 8 and 9; read by exercise 5
};

// The navigation answers of the workshop: "R"/"r" back to the menu, "M"/"m" the end.
cf::Navigator workshop_navigator(cf::Screen& screen);

}  // namespace workshop
