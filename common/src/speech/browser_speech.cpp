// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_speech.hpp"

namespace cf {

// Not connected yet: the page says nothing.
std::unique_ptr<Speech> open_browser_speech() { return nullptr; }

}  // namespace cf
