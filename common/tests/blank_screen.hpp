// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen for the display tests: the given mode on background 1, blank.

#include "common_frame/testing/playthrough.hpp"

namespace cf::testing {

inline Playthrough blank_screen(GraphicsMode mode) {
    Playthrough p({});
    p.screen().set_mode(mode);
    p.screen().set_background(1);
    p.screen().clear();
    return p;
}

}  // namespace cf::testing
