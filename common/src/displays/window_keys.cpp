// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_keys.hpp"

namespace cf {

namespace {
WindowKeyMeaning for_the_program(Key::Kind kind) {
    return {WindowKeyMeaning::Kind::ForTheProgram, Key{kind, 0}};
}
}  // namespace

WindowKeyMeaning window_key_meaning(const SDL_Keysym& key, bool repeated) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    // Only Backspace repeats when held: a held Enter would race through the following prompts,
    // a held F1 would start the screen over and over before a word of it is heard.
    if (key.sym == SDLK_BACKSPACE) return for_the_program(Key::Kind::Backspace);
    if (repeated) return {};
    if (key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0))
        return {WindowKeyMeaning::Kind::ToggleFullscreen, {}};
    if (enter) return for_the_program(Key::Kind::Enter);
    if (key.sym == SDLK_F1) return for_the_program(Key::Kind::RepeatAll);
    if (key.sym == SDLK_F2) return for_the_program(Key::Kind::RepeatQuestion);
    if (key.sym == SDLK_F3) return for_the_program(Key::Kind::DescribePicture);
    return {};
}

}  // namespace cf
