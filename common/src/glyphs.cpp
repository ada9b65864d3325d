// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the font drawings into row bytes once, on first use, and looks glyphs up by code point.

#include "common_frame/glyphs.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "glyph_table.hpp"

namespace cf {
namespace {

constexpr std::size_t kDirectCodes = 256;

struct CodedGlyph {
    char32_t code;
    GlyphBits bits;
};

// Code points below 256 are indexed directly; the few above sit in a list sorted by code.
struct PackedFont {
    std::array<GlyphBits, kDirectCodes> direct{};
    std::array<bool, kDirectCodes> drawn{};
    std::vector<CodedGlyph> others;
};

GlyphBits pack(const font::GlyphDrawing& drawing) {
    GlyphBits bits{};
    for (std::size_t row = 0; row < bits.size(); ++row) {
        const char* pixels = drawing.rows[row];
        // A short row ends at its terminator; whatever is missing stays paper.
        for (std::size_t col = 0; col < 8 && pixels[col] != '\0'; ++col) {
            if (pixels[col] == '#') bits[row] = static_cast<std::uint8_t>(bits[row] | (0x80u >> col));
        }
    }
    return bits;
}

PackedFont build_font() {
    PackedFont font;
    for (std::size_t i = 0; i < font::kGlyphDrawingCount; ++i) {
        const font::GlyphDrawing& drawing = font::kGlyphDrawings[i];
        if (drawing.code < kDirectCodes) {
            font.direct[drawing.code] = pack(drawing);
            font.drawn[drawing.code] = true;
        } else {
            font.others.push_back({drawing.code, pack(drawing)});
        }
    }
    std::sort(font.others.begin(), font.others.end(),
              [](const CodedGlyph& a, const CodedGlyph& b) { return a.code < b.code; });
    return font;
}

const PackedFont& packed_font() {
    static const PackedFont font = build_font();
    return font;
}

const CodedGlyph* find_other(const PackedFont& font, char32_t code) {
    const auto it = std::lower_bound(font.others.begin(), font.others.end(), code,
                                     [](const CodedGlyph& g, char32_t c) { return g.code < c; });
    return it != font.others.end() && it->code == code ? &*it : nullptr;
}

}  // namespace

const GlyphBits& glyph_for(char32_t code) {
    static const GlyphBits kBlank{};
    const PackedFont& font = packed_font();
    if (code < kDirectCodes) return font.direct[code];  // undrawn entries are blank
    const CodedGlyph* found = find_other(font, code);
    return found ? found->bits : kBlank;
}

bool has_glyph(char32_t code) {
    const PackedFont& font = packed_font();
    if (code < kDirectCodes) return font.drawn[code];
    return find_other(font, code) != nullptr;
}

}  // namespace cf
