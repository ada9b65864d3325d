// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a text terminal of 80 columns and 25 rows shows for one screen image: a pure translation
// from the screen model to terminal cells, kept apart from any input or output so it can be
// tested on its own.
//
// Text is exact: a cell holding a character shows that character at its row and column. In the
// 40-column mode every text cell is two terminal columns wide, the character followed by a
// blank. A cell without text shows its pixels with block characters: each terminal cell is
// split into areas (2x2 quadrants, or upper and lower halves on the Linux console, or the whole
// cell without colour), each area takes the colour that stands out from its surroundings (so
// one-pixel lines and gaps stay visible, see terminal_areas.hpp), and the two colours that
// matter most become the cell's foreground and background. Without colour, each colour of the
// picture is a character of its own.

#include <array>
#include <cstdint>
#include <string_view>

#include "common_frame/display.hpp"

namespace cf {

inline constexpr int kTerminalColumns = 80;
inline constexpr int kTerminalRows = 25;

// How the terminal can show colours.
enum class ColourDepth {
    TrueColour,  // 24-bit colour escapes
    Palette256,  // the 256-colour palette
    Console16,   // the Linux text console: 16 colours (the first 8 only behind characters),
                 // and of the block characters only the full block and the two half blocks
    Plain,       // no colour at all: a character for each colour of a picture
};

// The depth the environment asks for: Plain when NO_COLOR is set (not empty) or TERM is dumb or
// missing, Console16 when TERM is linux (or linux-...), TrueColour when COLORTERM says
// truecolor or 24bit, else Palette256. A null pointer is a variable that is not set.
ColourDepth colour_depth_for(const char* term, const char* colorterm, const char* no_color);

// One character cell of the terminal. fg and bg are 0xRRGGBB, on the Linux console those of its
// palette; Plain frames leave them 0.
struct TerminalCell {
    char32_t glyph = U' ';
    std::uint32_t fg = 0;
    std::uint32_t bg = 0;

    // Two cells look alike; the foreground of a blank is not seen.
    bool looks_like(const TerminalCell& other) const {
        return glyph == other.glyph && bg == other.bg && (glyph == U' ' || fg == other.fg);
    }
};

using TerminalFrame = std::array<TerminalCell, kTerminalColumns * kTerminalRows>;

inline TerminalCell& cell_at(TerminalFrame& frame, int row, int col) {
    return frame[static_cast<std::size_t>((row - 1) * kTerminalColumns + (col - 1))];
}
inline const TerminalCell& cell_at(const TerminalFrame& frame, int row, int col) {
    return frame[static_cast<std::size_t>((row - 1) * kTerminalColumns + (col - 1))];
}

// The character a text cell shows, or 0 when the cell shows its pixels instead: empty cells,
// blanks, control codes and characters a terminal may not draw one column wide. The two faces
// (codes 1 and 2) show as their Unicode forms.
char32_t shown_character(char32_t code);

// The quadrant block character for a mask of inked areas: bit 0 upper left, bit 1 upper right,
// bit 2 lower left, bit 3 lower right.
char32_t quadrant_block(unsigned mask);

// The terminal frame for a screen image.
TerminalFrame render_frame(const ScreenImage& image, ColourDepth depth);

// The terminal column (1-based) where a text column of the image begins.
inline int terminal_column(const ScreenImage& image, int text_col) {
    return (text_col - 1) * (kTerminalColumns / image.columns) + 1;
}

// The nearest entry of the 256-colour palette (its colour cube and grey ramp) to an RGB colour.
int palette256_index(std::uint32_t rgb);

// The nearest of the Linux console's 16 colours to an RGB colour, in the order of the colour
// escapes: 0 to 7 black, red, green, brown, blue, magenta, cyan, grey, then 8 to 15 their bright
// forms. Behind a character the console shows only the first 8: a bright colour there shows as
// its plain form (index - 8).
int console_index(std::uint32_t rgb);
// The RGB colour of a console palette entry.
std::uint32_t console_rgb(int index);

// The character that stands for each colour of a picture (0 to 3) without colour.
char32_t plain_character(int colour);

}  // namespace cf
