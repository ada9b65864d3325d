// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/display.hpp"

namespace cf {

namespace {
// The sixteen colours a PC monitor could show, used for the background of the colour mode.
constexpr std::uint32_t kSixteen[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// Colours 1 to 3 of the colour mode: green, red and the light yellow of the text.
constexpr std::uint32_t kColour320[4] = {0, 0x55FF55, 0xFF5555, 0xFFFF55};
}  // namespace

std::uint32_t palette_rgb(GraphicsMode mode, int background, int index) {
    if (mode == GraphicsMode::Mono640) return index == 0 ? 0x000000 : 0xFFFFFF;
    if (index == 0) return kSixteen[background & 15];
    return kColour320[index & 3];
}

}  // namespace cf
