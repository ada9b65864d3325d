// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel variants of the exercise workshop.

#include "common_frame/program_frame.hpp"

namespace cf::panels {

extern const PanelLayout road_number;  // exercise 1, a wrong number
extern const PanelLayout road_text;    // exercise 1, a wrong word
extern const PanelLayout wall;         // exercise 3
extern const PanelLayout wall_sums;    // exercise 4, first half
extern const PanelLayout header;       // exercise 4, second half
extern const PanelLayout scale;        // exercise 5
extern const PanelLayout equality;     // exercise 8
extern const PanelLayout tank;         // exercise 9

}  // namespace cf::panels
