// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The road of 480 pixels that the nomenclature and the comparison exercises cut into equal
// stretches: which widths cut it evenly, the scale of ticks under it, the dividing lines of the
// travelled stretches drawn one by one, and the travelled part filled.

#include "common_frame/program_frame.hpp"

namespace workshop {

inline constexpr float kRoadLength = 480.0f;
inline constexpr float kRoadStart = 10.0f;
inline constexpr float kRoadEnd = kRoadStart + kRoadLength;
inline constexpr float kRoadColour = 1.0f;

// A width cuts the road into whole stretches when it is at least 2 and 480 divided by it is a
// whole number (2.5 does: 192 stretches). Any other width is asked again.
bool cuts_road_evenly(float width);

// The scale: a tick every `width` pixels from the start to the end of the road, between two
// heights (the scale line stands below the road).
void draw_road_scale(cf::Screen& screen, float width, float tick_top, float tick_bottom);

// The dividing lines of the travelled stretches, from the end of the first one, drawn one at a
// time with a pause between them, up to k widths plus one from the left edge of the screen.
void draw_travelled_lines(cf::ProgramFrame& frame, float width, float travelled, float top,
                          float bottom);

// The travelled part of the road, k widths from its start, turned solid.
void fill_travelled(cf::Screen& screen, float width, float travelled, float top, float bottom);

// Row 1, where the questions are asked, blanked across the 80 columns.
void clear_question_row(cf::Screen& screen);

}  // namespace workshop
