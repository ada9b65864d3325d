// SPDX-License-Identifier: GPL-3.0-or-later
#include "scale_figure.hpp"

#include "common_frame/screen.hpp"

namespace workshop {

void scale_figure(cf::Screen& screen, float width, float height, float colour) {
    constexpr float corner = 20.0f;
    // With width 40 and height 30 the right side falls at 2 * 40 + 20 = 100 and the bottom at 2 *
    // 30 + 20 = 80, so the outline measures 80 by 60.
    const float right = 2.0f * width + corner;
    const float bottom = 2.0f * height + corner;
    screen.draw_line(corner, corner, right, corner, colour);
    screen.draw_line(corner, corner, corner, bottom, colour);
    screen.draw_line(corner, bottom, right, bottom, colour);
    screen.draw_line(right, bottom, right, corner, colour);
}

}  // namespace workshop
