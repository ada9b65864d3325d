// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three scale exercises (the line, the squares, the rectangles) share: their opening
// in the 40-column colour mode with a fresh error count and clock, their title and pause, and
// the number the pupil types at the start of every turn.

#include <string_view>

namespace workshop {

class Workshop;

// The screen emptied, the errors back to 0, the clock started, the 40-column colour mode.
void open_scale_exercise(Workshop& w);
// "FRAZIONE COME SCALA" with a pause; whatever the exercise drew before stays until it goes on.
void show_scale_title(Workshop& w);

// The number asked at the start of a turn. The answer is refused, silently, when it is 0, when
// it is the unit of the first figure (nothing new to compare) or when it is above the largest
// that fits the picture; any other value, negative or fractional, is taken.
struct ScaleQuestion {
    int row;
    int col;
    int blanks;  // blanks printed at (row, col) first, to wipe the last answer
    std::string_view prompt;
    int tail_col;  // 0, or where 3 blanks erase what was typed past the row's end
    float unit;
    float largest;
};

float ask_scale_number(Workshop& w, const ScaleQuestion& question);

}  // namespace workshop
