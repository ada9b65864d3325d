// SPDX-License-Identifier: GPL-3.0-or-later
#include "road_picture.hpp"

#include <cmath>

#include "divisions.hpp"

namespace workshop {

bool cuts_road_evenly(float width) {
    if (!(width >= 2.0f)) return false;
    const float stretches = kRoadLength / width;
    return stretches == std::floor(stretches);
}

void draw_road_scale(cf::Screen& screen, float width, float tick_top, float tick_bottom) {
    each_division(kRoadStart, width, kRoadEnd,
                  [&](float x) { screen.draw_line(x, tick_bottom, x, tick_top, kRoadColour); });
}

void draw_travelled_lines(cf::ProgramFrame& frame, float width, float travelled, float top,
                          float bottom) {
    // The bound is k widths plus one counted from the screen's edge, not from the road's start:
    // with widths below 10 the last lines of the travelled part are left to the fill.
    const float last = travelled * width + width;
    each_division(kRoadStart + width, width, last, [&](float x) {
        frame.screen.draw_line(x, top, x, bottom, kRoadColour);
        frame.stroke_pause();
    });
}

void fill_travelled(cf::Screen& screen, float width, float travelled, float top, float bottom) {
    screen.fill_box(kRoadStart, top, travelled * width + kRoadStart, bottom, kRoadColour);
}

void clear_question_row(cf::Screen& screen) { cf::blank_at(screen, 1, 1, 80); }

}  // namespace workshop
