// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for text terminals: the text grid exact, pictures drawn with block characters.

#include <memory>

#include "common_frame/display.hpp"

namespace cf {

// True when standard input and output are both a terminal.
bool terminal_available();

// Takes over the terminal; nullptr when it cannot. The terminal is given back as it was when
// the display is destroyed.
std::unique_ptr<Display> open_terminal_display();

}  // namespace cf
