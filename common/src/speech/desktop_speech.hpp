// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice beside a window or a terminal: the desktop's speech service, spoken to from a thread
// of its own so that no screen ever waits for it.

#include <memory>
#include <string_view>

#include "common_frame/speech.hpp"

namespace cf {

// Connects in the background under the program's name. When no service answers, the program
// says so once on standard error (after the terminal is given back, in a terminal run) and
// goes on silent.
std::unique_ptr<Speech> open_desktop_speech(std::string_view program_name);

}  // namespace cf
