// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_speech.hpp"

namespace cf {

// Not connected yet: the program goes on silent.
std::unique_ptr<Speech> open_desktop_speech(std::string_view) { return nullptr; }

}  // namespace cf
