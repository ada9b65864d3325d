// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for school computers: a window (or the full screen) showing the plane as a PC
// monitor did, 4:3 whatever the mode, with the keyboard of the machine.

#include <memory>
#include <string>

#include "common_frame/display.hpp"

namespace cf {

struct WindowOptions {
    std::string title;
    bool fullscreen = false;
};

// True when a graphical desktop seems to be there to open a window on.
bool graphical_display_available();

// Opens the window; nullptr when no window can be opened here.
std::unique_ptr<Display> open_window_display(const WindowOptions& options);

}  // namespace cf
