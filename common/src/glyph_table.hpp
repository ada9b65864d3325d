// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The character set as drawings a person can read and edit; glyphs.cpp packs them into bits.

#include <cstddef>

namespace cf::font {

// One character: eight rows, top first, each exactly eight characters of '#' (ink) and '.' (paper).
struct GlyphDrawing {
    char32_t code;
    const char* rows[8];
};

extern const GlyphDrawing kGlyphDrawings[];
extern const std::size_t kGlyphDrawingCount;

}  // namespace cf::font
