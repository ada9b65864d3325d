// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display for web browsers: the picture drawn into the page's canvas, keys from the page,
// pauses that let the page live while the program waits.

#include <memory>

#include "common_frame/display.hpp"

namespace cf {

std::unique_ptr<Display> open_browser_display();

}  // namespace cf
