// SPDX-License-Identifier: GPL-3.0-or-later
#include "displays/terminal_frame.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blank_screen.hpp"
#include "common_frame/testing/playthrough.hpp"
#include "displays/terminal_painter.hpp"
#include "utf8.hpp"

namespace {

using cf::ColourDepth;
using cf::GraphicsMode;
using cf::TerminalFrame;
using cf::testing::blank_screen;
using cf::testing::Playthrough;

constexpr std::uint32_t kBlue = 0x0000AA;    // background 1 of the colour mode
constexpr std::uint32_t kGreen = 0x55FF55;   // colour 1
constexpr std::uint32_t kRed = 0xFF5555;     // colour 2
constexpr std::uint32_t kYellow = 0xFFFF55;  // colour 3, the text
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

std::string row_text(const TerminalFrame& frame, int row) {
    std::u32string line;
    for (int col = 1; col <= cf::kTerminalColumns; ++col)
        line += cf::cell_at(frame, row, col).glyph;
    return cf::encode_utf8(line);
}

// The final bytes of the control sequences in a terminal's output, in order; "?" for an escape
// that is not a control sequence.
std::string control_sequence_finals(const std::string& out) {
    std::string finals;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] != '\x1b') continue;
        if (i + 1 >= out.size() || out[i + 1] != '[') {
            finals += '?';
            continue;
        }
        std::size_t j = i + 2;
        while (j < out.size() && out[j] >= 0x20 && out[j] <= 0x3F) ++j;
        finals += j < out.size() ? out[j] : '?';
        i = j;
    }
    return finals;
}

TEST(TerminalFrame, TextShowsEveryCharacterAtItsPlaceInBothModes) {
    struct Case {
        GraphicsMode mode;
        std::string expected_row;  // the terminal row under the printed text, from column 1
    };
    const Case cases[] = {
        {GraphicsMode::Colour320, "      è   p i   ù   ☺ ☻"},  // each text cell is two columns
        {GraphicsMode::Mono640, "   è pi ù ☺☻"},
    };
    for (const Case& c : cases) {
        Playthrough p = blank_screen(c.mode);
        cf::Screen& s = p.screen();
        s.locate(7, 4);
        s.print_text("è pi ù ", cf::End::Stay);
        s.print_text(cf::kHollowFace, cf::End::Stay);
        s.print_text(cf::kFilledFace, cf::End::Stay);
        const TerminalFrame frame = cf::render_frame(s.image(), ColourDepth::TrueColour);
        const std::string row = row_text(frame, 7);
        EXPECT_EQ(row.substr(0, c.expected_row.size()), c.expected_row)
            << "the pupil would read the text at other places";
        const bool colour = c.mode == GraphicsMode::Colour320;
        const cf::TerminalCell& e = cf::cell_at(frame, 7, colour ? 7 : 4);
        EXPECT_EQ(e.fg, colour ? kYellow : kWhite);
        EXPECT_EQ(e.bg, colour ? kBlue : kBlack);
    }
}

TEST(TerminalFrame, CharactersATerminalMightDrawWideOrNotAtAllShowTheirPixels) {
    EXPECT_EQ(cf::shown_character(U'\u4E2D'), 0u);  // two columns wide
    EXPECT_EQ(cf::shown_character(U'\u200B'), 0u);  // no column at all
    EXPECT_EQ(cf::shown_character(U'\u0301'), 0u);  // a combining accent
    EXPECT_EQ(cf::shown_character(U'\x07'), 0u);
    EXPECT_EQ(cf::shown_character(U' '), 0u);
    EXPECT_EQ(cf::shown_character(U'\u00BD'), U'\u00BD');  // one half
    EXPECT_EQ(cf::shown_character(U'\u2153'), U'\u2153');  // one third
}

TEST(TerminalFrame, OnePixelOfInkMakesItsAreaInk) {
    struct Case {
        GraphicsMode mode;
        int x, y, colour;
        int row, col;  // terminal cell
        char32_t glyph;
        std::uint32_t fg, bg;
    };
    const Case cases[] = {
        // 40 columns: a terminal cell covers 4x8 pixels, each quadrant 2x4.
        {GraphicsMode::Colour320, 0, 0, 1, 1, 1, U'\u2598', kGreen, kBlue},
        {GraphicsMode::Colour320, 3, 0, 2, 1, 1, U'\u259D', kRed, kBlue},
        {GraphicsMode::Colour320, 4, 7, 3, 1, 2, U'\u2596', kYellow, kBlue},
        {GraphicsMode::Colour320, 319, 199, 1, 25, 80, U'\u2597', kGreen, kBlue},
        // 80 columns: a terminal cell covers 8x8 pixels, each quadrant 4x4.
        {GraphicsMode::Mono640, 7, 3, 1, 1, 1, U'\u259D', kWhite, kBlack},
        {GraphicsMode::Mono640, 639, 199, 1, 25, 80, U'\u2597', kWhite, kBlack},
        {GraphicsMode::Mono640, 100, 100, 1, 13, 13, U'\u2597', kWhite, kBlack},
        {GraphicsMode::Mono640, 97, 98, 1, 13, 13, U'\u2598', kWhite, kBlack},
    };
    for (const Case& c : cases) {
        Playthrough p = blank_screen(c.mode);
        p.screen().plot(static_cast<float>(c.x), static_cast<float>(c.y),
                        static_cast<float>(c.colour));
        const TerminalFrame frame = cf::render_frame(p.screen().image(), ColourDepth::TrueColour);
        const cf::TerminalCell& cell = cf::cell_at(frame, c.row, c.col);
        EXPECT_EQ(cell.glyph, c.glyph) << "pixel " << c.x << "," << c.y << " vanished";
        EXPECT_EQ(cell.fg, c.fg);
        EXPECT_EQ(cell.bg, c.bg);
        int inked = 0;
        for (const auto& other : frame) inked += other.glyph != U' ';
        EXPECT_EQ(inked, 1) << "one pixel shows in one terminal cell";
    }
}

TEST(TerminalFrame, PicturesKeepLinesBoxesAndEveryInk) {
    Playthrough p = blank_screen(GraphicsMode::Colour320);
    cf::Screen& s = p.screen();
    s.draw_line(0, 18, 319, 18, 1);  // a one-pixel line across the top half of row 3
    s.fill_box(80, 80, 95, 95, 2);   // a box filling text cells (11,11) to (12,12)
    // One text cell in three colours: green top left, red bottom left, yellow bottom right.
    s.plot(200, 40, 1);
    s.plot(200, 47, 2);
    s.plot(203, 47, 3);
    const TerminalFrame frame = cf::render_frame(s.image(), ColourDepth::TrueColour);
    for (int col = 1; col <= cf::kTerminalColumns; ++col) {
        const auto& cell = cf::cell_at(frame, 3, col);
        EXPECT_EQ(cell.glyph, U'\u2580') << "the line breaks at column " << col;
        EXPECT_EQ(cell.fg, kGreen);
    }
    for (int row = 11; row <= 12; ++row) {
        for (int col = 21; col <= 24; ++col) {
            EXPECT_EQ(cf::cell_at(frame, row, col).glyph, U'\u2588');
            EXPECT_EQ(cf::cell_at(frame, row, col).fg, kRed);
        }
    }
    EXPECT_EQ(cf::cell_at(frame, 10, 21).glyph, U' ');
    EXPECT_EQ(cf::cell_at(frame, 10, 21).bg, kBlue);
    const auto& mixed = cf::cell_at(frame, 6, 51);  // pixels x 200-203, y 40-47
    EXPECT_EQ(mixed.glyph, U'\u2599') << "three inked areas, none shown as background";
    EXPECT_EQ(mixed.bg, kBlue);
}

TEST(TerminalFrame, PlainModeTellsColoursApartByCharacterAndSendsNoColours) {
    Playthrough p = blank_screen(GraphicsMode::Colour320);
    cf::Screen& s = p.screen();
    s.fill_box(0, 0, 7, 7, 1);  // green, red and yellow boxes of one text cell each
    s.fill_box(8, 0, 15, 7, 2);
    s.fill_box(16, 0, 23, 7, 3);
    s.plot(41, 5, 2);  // a single red pixel
    s.locate(2, 1);
    s.print_text("ok", cf::End::Stay);
    const TerminalFrame frame = cf::render_frame(s.image(), ColourDepth::Plain);
    EXPECT_EQ(row_text(frame, 1).substr(0, 12), "##++..    + ")
        << "green and red boxes must not look the same without colour";
    EXPECT_EQ(row_text(frame, 2).substr(0, 4), "o k ");
    for (const auto& cell : frame) {
        EXPECT_EQ(cell.fg, 0u);
        EXPECT_EQ(cell.bg, 0u);
    }
    cf::FramePainter painter(ColourDepth::Plain);
    const std::string out = painter.paint(frame, {true, 2, 5});
    const std::string finals = control_sequence_finals(out);
    EXPECT_FALSE(finals.empty());
    EXPECT_EQ(finals.find_first_not_of("HChl"), std::string::npos)
        << "only cursor moves and hiding or showing the cursor, no colours: " << finals;
}

// The parameters of the colour escapes (ESC [ ... m) in a terminal's output, in order.
std::vector<int> colour_parameters(const std::string& out) {
    std::vector<int> params;
    for (std::size_t i = out.find("\x1b["); i != std::string::npos; i = out.find("\x1b[", i)) {
        std::size_t j = i + 2;
        while (j < out.size() && out[j] >= 0x20 && out[j] <= 0x3F) ++j;
        if (j < out.size() && out[j] == 'm') {
            std::size_t k = i + 2;
            while (k < j) {
                const std::size_t end = std::min(out.find(';', k), j);
                params.push_back(std::stoi(out.substr(k, end - k)));
                k = end + 1;
            }
        }
        i = j;
    }
    return params;
}

TEST(TerminalFrame, TheLinuxConsoleGetsOnlyItsSixteenColoursAndHalfBlocks) {
    // Its standard fonts hold the full block and the two half blocks but no quadrants; it shows
    // 16 colours in front (bright ones as bold) and only the first 8 behind characters.
    for (const GraphicsMode mode : {GraphicsMode::Colour320, GraphicsMode::Mono640}) {
        Playthrough p = blank_screen(mode);
        cf::Screen& s = p.screen();
        for (int i = 0; i < 40; ++i) {  // boxes, lines and single pixels of every colour
            const float c = static_cast<float>(i % 3 + 1);
            s.fill_box(static_cast<float>(i * 7), 9, static_cast<float>(i * 7 + 4), 30, c);
            s.draw_line(0, static_cast<float>(40 + i), static_cast<float>(i * 8), 99, c);
            s.plot(static_cast<float>(i * 5 + 2), static_cast<float>(120 + i), c);
        }
        s.locate(20, 1);
        s.print_text("testo giallo", cf::End::Stay);
        const TerminalFrame frame = cf::render_frame(s.image(), ColourDepth::Console16);
        int halves = 0;
        for (int row = 1; row <= cf::kTerminalRows; ++row) {
            for (int col = 1; col <= cf::kTerminalColumns; ++col) {
                const cf::TerminalCell& cell = cf::cell_at(frame, row, col);
                if (row == 20) continue;  // the text
                EXPECT_TRUE(cell.glyph == U' ' || cell.glyph == U'\u2588' ||
                            cell.glyph == U'\u2580' || cell.glyph == U'\u2584')
                    << "a block the console fonts lack at " << row << "," << col;
                halves += cell.glyph == U'\u2580' || cell.glyph == U'\u2584';
                EXPECT_EQ(cf::console_rgb(cf::console_index(cell.fg)), cell.fg);
                EXPECT_LT(cf::console_index(cell.bg), 8) << "a bright colour behind a character";
            }
        }
        EXPECT_GT(halves, 40) << "the picture's detail is drawn with half blocks";
        const cf::TerminalCell& text = cf::cell_at(frame, 20, 1);
        EXPECT_EQ(text.glyph, U't');
        EXPECT_EQ(text.fg, mode == GraphicsMode::Colour320 ? kYellow : kWhite);
        EXPECT_EQ(text.bg, mode == GraphicsMode::Colour320 ? kBlue : kBlack);

        cf::FramePainter painter(ColourDepth::Console16);
        const std::string out = painter.paint(frame, {true, 20, 13});
        const std::vector<int> params = colour_parameters(out);
        EXPECT_FALSE(params.empty());
        for (const int n : params) {
            EXPECT_TRUE(n == 1 || n == 22 || (n >= 30 && n <= 37) || (n >= 40 && n <= 47))
                << "colour code " << n << " is not one of the console's 16 colours";
        }
    }
}

TEST(TerminalFrame, ColourDepthFollowsTheEnvironment) {
    struct Case {
        const char* term;
        const char* colorterm;
        const char* no_color;
        ColourDepth expected;
    };
    const Case cases[] = {
        {"xterm-256color", "truecolor", nullptr, ColourDepth::TrueColour},
        {"tmux-256color", "24bit", nullptr, ColourDepth::TrueColour},
        {"xterm", nullptr, nullptr, ColourDepth::Palette256},
        {"xterm", "yes", nullptr, ColourDepth::Palette256},
        {"xterm", "truecolor", "1", ColourDepth::Plain},
        {"xterm", "truecolor", "", ColourDepth::TrueColour},  // an empty NO_COLOR does not count
        {"dumb", "truecolor", nullptr, ColourDepth::Plain},
        {"linux", nullptr, nullptr, ColourDepth::Console16},
        {"linux", "truecolor", nullptr, ColourDepth::Console16},  // its fonts still lack quadrants
        {"linux-16color", nullptr, nullptr, ColourDepth::Console16},
        {"linux", nullptr, "1", ColourDepth::Plain},
        {"linuxish", nullptr, nullptr, ColourDepth::Palette256},
        {nullptr, nullptr, nullptr, ColourDepth::Plain},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cf::colour_depth_for(c.term, c.colorterm, c.no_color), c.expected)
            << (c.term ? c.term : "(no TERM)");
    }
}

TEST(TerminalFrame, PaletteEntriesAreTheNearestColours) {
    EXPECT_EQ(cf::palette256_index(0x000000), 16);
    EXPECT_EQ(cf::palette256_index(0xFFFFFF), 231);
    EXPECT_EQ(cf::palette256_index(0xFF0000), 196);
    EXPECT_EQ(cf::palette256_index(0x0000AA), 19);
    EXPECT_EQ(cf::palette256_index(0x808080), 244);
    EXPECT_EQ(cf::palette256_index(0xFFFF55), 227);
    // The console's colours: the colour mode's inks are the bright forms of green, red and brown.
    EXPECT_EQ(cf::console_index(0x0000AA), 4);
    EXPECT_EQ(cf::console_index(0x55FF55), 10);
    EXPECT_EQ(cf::console_index(0xFF5555), 9);
    EXPECT_EQ(cf::console_index(0xFFFF55), 11);
    EXPECT_EQ(cf::console_index(0xFFFFFF), 15);
    EXPECT_EQ(cf::console_index(0x101010), 0);
    EXPECT_EQ(cf::console_index(0xF0F0F0), 15);
}

TEST(TerminalPainter, RedrawsOnlyWhatChanged) {
    Playthrough p = blank_screen(GraphicsMode::Colour320);
    cf::Screen& s = p.screen();
    s.fill_box(0, 0, 319, 7, 2);
    s.locate(17, 10);
    s.print_text("scegli? ", cf::End::Stay);
    cf::FramePainter painter(ColourDepth::TrueColour);
    const cf::CursorWish at_prompt{true, 17, 35};
    const std::string first =
        painter.paint(cf::render_frame(s.image(), ColourDepth::TrueColour), at_prompt);
    EXPECT_GT(first.size(), 2000u) << "the first frame draws every cell";
    EXPECT_TRUE(
        painter.paint(cf::render_frame(s.image(), ColourDepth::TrueColour), at_prompt).empty());

    s.print_text("7", cf::End::Stay);  // the echo of a typed character
    const std::string echo =
        painter.paint(cf::render_frame(s.image(), ColourDepth::TrueColour), {true, 17, 37});
    // The terminal's cursor already stood there and the colours are those of the prompt: the
    // character, then one step right past the blank half of its cell.
    EXPECT_EQ(echo, "7\x1b[C");

    s.locate(3, 1);
    s.print_text("x", cf::End::Stay);  // elsewhere: the way there and back is told in full
    const std::string away =
        painter.paint(cf::render_frame(s.image(), ColourDepth::TrueColour), {true, 17, 37});
    EXPECT_EQ(away, "\x1b[3;1Hx\x1b[17;37H");

    s.locate(17, 18);
    s.print_text(" ", cf::End::Stay);  // Backspace: the cell is blank again, the cursor goes back
    const std::string back =
        painter.paint(cf::render_frame(s.image(), ColourDepth::TrueColour), {true, 17, 35});
    EXPECT_EQ(back, "\x1b[2D \x1b[D");

    painter.forget();
    EXPECT_GT(
        painter.paint(cf::render_frame(s.image(), ColourDepth::TrueColour), {false, 1, 1}).size(),
        2000u);
}

TEST(TerminalPainter, TheCursorShowsOnlyWhileThePupilTypes) {
    Playthrough p = blank_screen(GraphicsMode::Mono640);
    const TerminalFrame frame = cf::render_frame(p.screen().image(), ColourDepth::Palette256);
    cf::FramePainter painter(ColourDepth::Palette256);
    painter.set_origin(2, 10);  // a window larger than 80x25: the area is moved in
    const std::string reading = painter.paint(frame, {true, 5, 7});
    EXPECT_TRUE(reading.ends_with("\x1b[7;17H\x1b[?25h"));
    EXPECT_NE(reading.find("\x1b[3;11H"), std::string::npos)
        << "drawing starts at the area's corner";
    EXPECT_NE(reading.find("48;5;16"), std::string::npos) << "black from the palette";
    EXPECT_EQ(painter.paint(frame, {false, 5, 7}), "\x1b[?25l");
}

}  // namespace
