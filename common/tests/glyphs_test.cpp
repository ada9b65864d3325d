// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the font drawings are sound and that the packed glyphs match them.

#include "common_frame/glyphs.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "glyph_table.hpp"

namespace {

using cf::GlyphBits;
using cf::glyph_for;
using cf::has_glyph;
using cf::font::kGlyphDrawingCount;
using cf::font::kGlyphDrawings;

// Compares the font's two forms: the drawings, written as rows of characters, and the packed bytes
// that the lookup returns. Loops over the drawing table take in a new drawing by themselves, while
// the characters the font must have are listed here by hand. The comparison reads eight columns
// from each drawn row, so it relies on the row lengths that the first test checks.
constexpr char32_t kHollowFace = 1;
constexpr char32_t kFilledFace = 2;
constexpr char32_t kReplacement = U'\uFFFD';
// A character repeated here would fail the coverage test, since its shape would already be in the
// set.
constexpr std::u32string_view kExtras =
    U"\u00E0\u00E8\u00E9\u00EC\u00F2\u00F9\u00C0\u00C8\u00C9\u00CC\u00D2\u00D9\u00B0\x01\x02\uFFFD";

// Counts the inked pixels: 0 for a blank glyph, 64 for a full one.
int ink(const GlyphBits& bits) {
    int count = 0;
    for (const std::uint8_t row : bits) count += std::popcount(row);
    return count;
}

TEST(GlyphTable, DrawingsAreWellFormedAndEachCodeDrawnOnce) {
    std::set<char32_t> codes;
    for (std::size_t i = 0; i < kGlyphDrawingCount; ++i) {
        const auto& drawing = kGlyphDrawings[i];
        SCOPED_TRACE(testing::Message() << "code point " << static_cast<unsigned>(drawing.code));
        EXPECT_TRUE(codes.insert(drawing.code).second) << "drawn twice";
        for (const char* row : drawing.rows) {
            // Stops the test before strlen would read through a null row.
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(std::strlen(row), 8u) << row;
            // strspn counts the leading characters that are # or a point, so the two lengths agree
            // only if there is nothing else: "#..x" gives 3 against 4.
            EXPECT_EQ(std::strspn(row, "#."), std::strlen(row)) << row;
        }
    }
}

TEST(Glyphs, PackedBitsMatchDrawingsLeftmostPixelInBitSeven) {
    for (std::size_t i = 0; i < kGlyphDrawingCount; ++i) {
        const auto& drawing = kGlyphDrawings[i];
        const GlyphBits& bits = glyph_for(drawing.code);
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 8; ++col) {
                // Column 0 is shifted down from bit 7: a row drawn "#......." is packed as 0x80,
                // and "......#." as 0x02.
                const bool ink_bit = (bits[row] >> (7 - col)) & 1u;
                EXPECT_EQ(ink_bit, drawing.rows[row][col] == '#')
                    << "code point " << static_cast<unsigned>(drawing.code) << " row " << row << " col " << col;
            }
        }
    }
}

TEST(Glyphs, CoversPrintableAsciiAndTheExtrasWithDistinctShapes) {
    std::set<GlyphBits> shapes;
    std::u32string wanted(kExtras);
    for (char32_t c = 0x20; c <= 0x7E; ++c) wanted += c;
    for (const char32_t c : wanted) {
        EXPECT_TRUE(has_glyph(c)) << "missing code point " << static_cast<unsigned>(c);
        // A character without a drawing would come back blank and clash with the space, so it
        // fails here too.
        EXPECT_TRUE(shapes.insert(glyph_for(c)).second)
            << "code point " << static_cast<unsigned>(c) << " looks like another character";
    }
}

TEST(Glyphs, SpaceIsAllPaperAndUnknownCodePointsAreBlank) {
    // The space has a glyph and yet no ink, so a blank result alone does not tell that a character
    // is missing; has_glyph does.
    EXPECT_TRUE(has_glyph(U' '));
    EXPECT_EQ(ink(glyph_for(U' ')), 0);
    // Takes codes next to the drawn ones, such as 3 and 0x7F, and goes past 0x10FFFF, the last
    // Unicode code point, to the largest 32-bit value.
    for (const char32_t code : {char32_t{0}, char32_t{3}, char32_t{0x7F}, char32_t{0xE1}, char32_t{0xFF},
                                char32_t{0x100}, char32_t{0x4E2D}, char32_t{0xFFFE}, char32_t{0x10FFFF},
                                char32_t{0xFFFFFFFF}}) {
        EXPECT_FALSE(has_glyph(code)) << static_cast<unsigned>(code);
        EXPECT_EQ(ink(glyph_for(code)), 0) << static_cast<unsigned>(code);
    }
    EXPECT_GT(ink(glyph_for(kReplacement)), 0);
}

TEST(Glyphs, CharactersLeaveTheRightColumnAndBottomRowClear) {
    // Only the pictures and the underscore may reach the right column; only descenders the bottom row.
    const std::u32string_view wide = U"\x01\x02_\uFFFD";
    const std::u32string_view low = U"\x01\x02_\uFFFD,;gjpqy";
    for (std::size_t i = 0; i < kGlyphDrawingCount; ++i) {
        const char32_t code = kGlyphDrawings[i].code;
        const GlyphBits& bits = glyph_for(code);
        if (wide.find(code) == std::u32string_view::npos) {
            // Bit 0 is column 7, the rightmost.
            for (const std::uint8_t row : bits) EXPECT_EQ(row & 1u, 0u) << static_cast<unsigned>(code);
        }
        if (low.find(code) == std::u32string_view::npos) {
            EXPECT_EQ(bits[7], 0u) << static_cast<unsigned>(code);
        }
    }
}

TEST(Glyphs, ShapesAreAsMeant) {
    EXPECT_GT(ink(glyph_for(kFilledFace)), ink(glyph_for(kHollowFace)) + 10);

    const GlyphBits& dot = glyph_for(U'.');
    for (int row = 0; row < 5; ++row) EXPECT_EQ(dot[row], 0u) << "row " << row;
    EXPECT_GT(ink(dot), 0);
}

}  // namespace
