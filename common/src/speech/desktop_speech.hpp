// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice beside a window or a terminal: the desktop's speech service.

#include <memory>
#include <string_view>

#include "common_frame/speech.hpp"

namespace cf {

// The desktop's speech service, or nothing when none answers (the program then goes on silent).
std::unique_ptr<Speech> open_desktop_speech(std::string_view program_name);

}  // namespace cf
