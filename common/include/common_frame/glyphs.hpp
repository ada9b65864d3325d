// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 8x8 character set the screen paints text with.

#include <array>
#include <cstdint>

namespace cf {

// Eight rows, top first; in each row bit 7 is the leftmost pixel.
using GlyphBits = std::array<std::uint8_t, 8>;

// The glyph of a code point; a blank cell for code points the font does not draw.
const GlyphBits& glyph_for(char32_t code);

// True when the font has a drawing of its own for the code point.
bool has_glyph(char32_t code);

}  // namespace cf
