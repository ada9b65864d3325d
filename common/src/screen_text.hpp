// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text grid of a screen as lines of UTF-8, the way scripts and page readers see it.

#include <string>

#include "common_frame/display.hpp"

namespace cf {

// The 25 rows, each ended by a newline, trailing blanks removed: cells never printed (or erased)
// and control codes as blanks, codes 1 and 2 as the smiling faces they show.
std::string screen_text_rows(const ScreenImage& image);

}  // namespace cf
