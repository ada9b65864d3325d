// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as the pupil sees them in a text terminal: what a lesson asks to count on them (the
// boxes of a bar, the tiles of a wall, the ticks of a scale, the quarters of a tank) can still be
// counted from the terminal's cells, at every colour depth. The pictures are drawn with the same
// calls, sizes and colours the programs use.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "blank_screen.hpp"
#include "common_frame/testing/playthrough.hpp"
#include "displays/terminal_frame.hpp"

namespace {

using cf::ColourDepth;
using cf::GraphicsMode;
using cf::TerminalFrame;
using cf::testing::blank_screen;
using cf::testing::Playthrough;

const char* name_of(ColourDepth depth) {
    switch (depth) {
        case ColourDepth::TrueColour:
            return "24-bit colour";
        case ColourDepth::Palette256:
            return "256 colours";
        case ColourDepth::Console16:
            return "Linux console";
        case ColourDepth::Plain:
            return "no colour";
    }
    return "?";
}

constexpr ColourDepth kDepths[] = {ColourDepth::TrueColour, ColourDepth::Palette256,
                                   ColourDepth::Console16, ColourDepth::Plain};

// What the pupil sees in an area, as one letter: b for the background, then g, r, y for green,
// red and yellow, w for the white of the 80-column mode, ? for anything else. On the Linux
// console a bright colour behind a character shows as its plain form; without colour each
// colour is a character.
struct Look {
    std::uint32_t shown;  // a cell's colour, or without colour its character
    char letter;
};
constexpr Look kColourLooks[] = {
    {0x0000AA, 'b'}, {0x55FF55, 'g'}, {0xFF5555, 'r'}, {0xFFFF55, 'y'},
    {0x00AA00, 'g'}, {0xAA0000, 'r'}, {0xAA5500, 'y'},
};
constexpr Look kMonoLooks[] = {{0x000000, 'b'}, {0xFFFFFF, 'w'}, {0xAAAAAA, 'w'}};
constexpr Look kPlainColourLooks[] = {{U' ', 'b'}, {U'#', 'g'}, {U'+', 'r'}, {U'.', 'y'}};
constexpr Look kPlainMonoLooks[] = {{U' ', 'b'}, {U'#', 'w'}};

template <std::size_t N>
char letter_in(const Look (&looks)[N], std::uint32_t shown) {
    for (const Look& l : looks) {
        if (l.shown == shown) return l.letter;
    }
    return '?';
}

char letter_for(std::uint32_t shown, ColourDepth depth, GraphicsMode mode) {
    const bool mono = mode == GraphicsMode::Mono640;
    if (depth == ColourDepth::Plain)
        return mono ? letter_in(kPlainMonoLooks, shown) : letter_in(kPlainColourLooks, shown);
    return mono ? letter_in(kMonoLooks, shown) : letter_in(kColourLooks, shown);
}

// The block characters by the areas they ink: bit 0 upper left, 1 upper right, 2 lower left,
// 3 lower right.
struct Block {
    char32_t glyph;
    unsigned mask;
};
constexpr Block kBlocks[] = {
    {U' ', 0},       {U'\u2598', 1},  {U'\u259D', 2},  {U'\u2580', 3},
    {U'\u2596', 4},  {U'\u258C', 5},  {U'\u259E', 6},  {U'\u259B', 7},
    {U'\u2597', 8},  {U'\u259A', 9},  {U'\u2590', 10}, {U'\u259C', 11},
    {U'\u2584', 12}, {U'\u2599', 13}, {U'\u259F', 14}, {U'\u2588', 15},
};

// The letters of one terminal cell's quadrants, upper left, upper right, lower left, lower
// right, read back from its character and its two colours.
std::array<char, 4> quadrants_of(const cf::TerminalCell& cell, ColourDepth depth,
                                 GraphicsMode mode) {
    if (depth == ColourDepth::Plain) {
        const char l = letter_for(cell.glyph, depth, mode);
        return {l, l, l, l};
    }
    const char fg = letter_for(cell.fg, depth, mode), bg = letter_for(cell.bg, depth, mode);
    for (const Block& b : kBlocks) {
        if (b.glyph != cell.glyph) continue;
        std::array<char, 4> out{};
        for (unsigned i = 0; i < 4; ++i) out[i] = (b.mask >> i) & 1u ? fg : bg;
        return out;
    }
    return {'t', 't', 't', 't'};  // a character, not a block
}

// The letters along a terminal row, two per cell: its upper or its lower quadrants.
std::string across(const TerminalFrame& frame, ColourDepth depth, GraphicsMode mode, int row,
                   bool upper) {
    std::string line;
    for (int col = 1; col <= cf::kTerminalColumns; ++col) {
        const auto q = quadrants_of(cf::cell_at(frame, row, col), depth, mode);
        line += upper ? q[0] : q[2];
        line += upper ? q[1] : q[3];
    }
    return line;
}

// The letters down a terminal column, two per cell: its left or its right quadrants.
std::string down(const TerminalFrame& frame, ColourDepth depth, GraphicsMode mode, int col,
                 bool left) {
    std::string line;
    for (int row = 1; row <= cf::kTerminalRows; ++row) {
        const auto q = quadrants_of(cf::cell_at(frame, row, col), depth, mode);
        line += left ? q[0] : q[1];
        line += left ? q[2] : q[3];
    }
    return line;
}

// The stretches of a line that are not background, as the letters each one holds.
std::vector<std::string> shapes(const std::string& line) {
    std::vector<std::string> out;
    bool inside = false;
    for (char c : line) {
        if (c == 'b') {
            inside = false;
            continue;
        }
        if (!inside) out.emplace_back();
        inside = true;
        if (out.back().find(c) == std::string::npos) out.back() += c;
    }
    return out;
}

// How many stretches of one letter a line holds.
int stretches_of(const std::string& line, char letter) {
    int n = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == letter && (i == 0 || line[i - 1] != letter)) ++n;
    }
    return n;
}

TEST(TerminalPictures, EveryBoxOfTheBarStaysApartWithItsColour) {
    // The bar of the path: D boxes 200/D pixels wide from x = 1, filled green for the first N
    // and red for the others, each outlined in the background colour, so that one-pixel lines
    // of background are all that part the boxes.
    for (const ColourDepth depth : kDepths) {
        for (int parts = 2; parts <= 20; ++parts) {
            const int green = (parts + 1) / 2;
            Playthrough p = blank_screen(GraphicsMode::Colour320);
            cf::Screen& s = p.screen();
            const float width = 200.0f / static_cast<float>(parts);
            int drawn = 0;
            for (float x = 1.0f; x <= 200.0f; x += width, ++drawn) {
                s.fill_box(x, 1.0f, x + width, 40.0f, drawn < green ? 1.0f : 2.0f);
                s.draw_box(x, 1.0f, x + width, 40.0f, 0.0f);
            }
            ASSERT_EQ(drawn, parts);
            const TerminalFrame frame = cf::render_frame(s.image(), depth);
            for (const int row : {2, 3, 4}) {  // pixels 8 to 31 down, inside every box
                const std::string line =
                    across(frame, depth, GraphicsMode::Colour320, row, row != 4);
                const std::vector<std::string> boxes = shapes(line);
                ASSERT_EQ(boxes.size(), static_cast<std::size_t>(parts))
                    << name_of(depth) << ", " << parts << " boxes: the pupil counts "
                    << boxes.size() << " on row " << row << ": " << line;
                for (int i = 0; i < parts; ++i) {
                    EXPECT_EQ(boxes[static_cast<std::size_t>(i)], i < green ? "g" : "r")
                        << name_of(depth) << ", box " << i + 1 << " of " << parts << ": " << line;
                }
            }
        }
    }
}

TEST(TerminalPictures, TheTilesOfTheWallCanBeCounted) {
    // The wall of the workshop: 240x75 pixels from (10, 20), six columns 40 pixels wide and
    // three rows of tiles 25 pixels high, the first four columns tiled in red; the joints are
    // yellow lines drawn across the red, the outline green.
    for (const ColourDepth depth : kDepths) {
        Playthrough p = blank_screen(GraphicsMode::Colour320);
        cf::Screen& s = p.screen();
        s.fill_box(10, 20, 170, 95, 2);
        s.draw_box(10, 20, 250, 95, 1);
        for (float x = 10.0f; x <= 250.0f; x += 40.0f) s.draw_line(x, 20, x, 95, 3);
        for (float y = 20.0f; y <= 95.0f; y += 25.0f) s.draw_line(10, y, 250, y, 3);
        const TerminalFrame frame = cf::render_frame(s.image(), depth);
        const char* what = name_of(depth);

        // Across the middle of the first row of tiles (pixels 32 to 35 down).
        const std::string first_row = across(frame, depth, GraphicsMode::Colour320, 5, true);
        EXPECT_EQ(stretches_of(first_row, 'r'), 4) << what << ": tiled columns " << first_row;
        EXPECT_EQ(stretches_of(first_row.substr(85, 40), 'b'), 2)
            << what << ": untiled columns " << first_row;
        // Down the first column (pixels 28 and 29 across) and down the last one (228, 229).
        const std::string tiled = down(frame, depth, GraphicsMode::Colour320, 8, true);
        EXPECT_EQ(stretches_of(tiled, 'r'), 3) << what << ": rows of tiles " << tiled;
        const std::string untiled = down(frame, depth, GraphicsMode::Colour320, 58, true);
        EXPECT_EQ(stretches_of(untiled.substr(5, 19), 'b'), 3)
            << what << ": rows of the untiled wall " << untiled;
    }
}

TEST(TerminalPictures, TicksOfAScaleAndQuartersOfATankCanBeCounted) {
    // In the 80-column mode: the road's scale (a line at y = 70 with ticks up to y = 60 every
    // `width` pixels from x = 10 to 490) and the tank (a white content from x = 10 with black
    // lines at its quarters). A quadrant of 4 pixels across keeps ticks apart from 8 pixels on,
    // the console's halves and the plain cells (8 pixels across) from 16 on.
    struct Case {
        ColourDepth depth;
        float width;
    };
    const Case cases[] = {
        {ColourDepth::Palette256, 40.0f}, {ColourDepth::Palette256, 8.0f},
        {ColourDepth::TrueColour, 12.0f}, {ColourDepth::Console16, 40.0f},
        {ColourDepth::Console16, 16.0f},  {ColourDepth::Plain, 20.0f},
        {ColourDepth::Plain, 16.0f},
    };
    for (const Case& c : cases) {
        Playthrough p = blank_screen(GraphicsMode::Mono640);
        cf::Screen& s = p.screen();
        s.draw_line(10, 70, 490, 70, 1);
        int ticks = 0;
        for (float x = 10.0f; x <= 490.0f; x += c.width, ++ticks) s.draw_line(x, 70, x, 60, 1);
        s.draw_box(10, 10, 490, 50, 1);
        s.fill_box(10, 10, 210, 50, 1);
        for (float x = 10.0f; x <= 210.0f; x += 50.0f) s.draw_line(x, 10, x, 50, 0);
        const TerminalFrame frame = cf::render_frame(s.image(), c.depth);
        const char* what = name_of(c.depth);

        // Pixels 60 to 63 down hold the ticks only.
        const std::string scale = across(frame, c.depth, GraphicsMode::Mono640, 8, false);
        EXPECT_EQ(stretches_of(scale, 'w'), ticks)
            << what << ", ticks every " << c.width << ": " << scale;
        const std::string tank = across(frame, c.depth, GraphicsMode::Mono640, 4, true);
        EXPECT_EQ(stretches_of(tank.substr(0, 60), 'w'), 4) << what << ": quarters " << tank;
    }
}

}  // namespace
