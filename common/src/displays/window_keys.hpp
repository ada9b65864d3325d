// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a key pressed in the window means. Characters arrive on their own as text, whatever the
// keyboard's layout; the keys here are those that type no character.

#include <SDL_keyboard.h>

#include "common_frame/display.hpp"

namespace cf {

struct WindowKeyMeaning {
    enum class Kind { Nothing, ForTheProgram, ToggleFullscreen };
    Kind kind = Kind::Nothing;
    Key key;  // for the program
    bool operator==(const WindowKeyMeaning& other) const {
        return kind == other.kind &&
               (kind != Kind::ForTheProgram ||
                (key.kind == other.key.kind && key.character == other.key.character));
    }
};

// The meaning of a key going down; repeated is true for the presses a held key repeats.
WindowKeyMeaning window_key_meaning(const SDL_Keysym& key, bool repeated);

}  // namespace cf
