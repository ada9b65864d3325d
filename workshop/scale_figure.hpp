// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outline the squares and the rectangles in scale are drawn with.

namespace cf {
class Screen;
}

namespace workshop {

// The outline of a figure 2*width pixels wide and 2*height pixels high with its top-left corner
// at (20, 20), drawn as its four sides. Negative sizes run up and to the left of the corner; the
// screen clips what falls outside it.
void scale_figure(cf::Screen& screen, float width, float height, float colour);

}  // namespace workshop
