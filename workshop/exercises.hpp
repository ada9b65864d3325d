// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of the workshop, each in a file of its own.

namespace workshop {

class Workshop;

void road_exercise(Workshop& w);              // 1: nomenclature on a road
void comparison_exercise(Workshop& w);        // 2: comparing two fractions
void wall_exercise(Workshop& w);              // 3: the idea of a fraction on a tiled wall
void sums_exercise(Workshop& w);              // 4: sums and subtractions on the wall
void scale_line_exercise(Workshop& w);        // 5: a fraction as a scale on a line
void scale_square_exercise(Workshop& w);      // 6: squares in scale
void scale_rectangle_exercise(Workshop& w);   // 7: rectangles in scale
void equality_exercise(Workshop& w);          // 8: equality of fractions
void tank_exercise(Workshop& w);              // 9: the fuel tank and the product of fractions

}  // namespace workshop
