// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "workshop_run.hpp"

namespace {

using cf::testing::Outcome;
using cf::testing::Playthrough;
using workshop_test::play;
using workshop_test::Script;

// Plays the exercise that scales a rectangle of sides 30 and 40 and reads its results off the
// screen snapshots. Three lines lead in: Enter at the first screen, "7" at the menu and Enter at
// the title, so the first number is asked at the fourth read. A number x that is taken gives the
// ratio x / 30, the sides x and 40 * x / 30, their area, and a second outline from the same corner
// as the first. The table kScaled drives the accepted numbers, and a separate test covers the
// refused ones.
TEST(ScaleRectangle, FirstRectangleAndItsSidesAndArea) {
    Playthrough p({"", "7", ""});
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(3).row(8), " FRAZIONE COME SCALA");
    const auto& first = p.last();
    EXPECT_EQ(first.text(21, 1, 19), "lati 1° rettangolo ");
    EXPECT_EQ(first.row(22), "30  e 40 ** area= 1200");
    EXPECT_EQ(first.text(20, 21, 16), "scrivi un numero");
    EXPECT_EQ(first.text(21, 27, 7), "< 90   ");
    EXPECT_EQ(first.cursor_col, 34);
    // Three corners away from the start and the middle of two sides are enough to fix the outline,
    // from (20, 20) to (80, 80).
    for (auto [x, y] : {std::pair{20, 20}, {80, 20}, {20, 80}, {80, 80}, {50, 80}, {80, 50}}) {
        EXPECT_EQ(first.pixel(x, y), 1) << "at (" << x << ", " << y << ")";
    }
    EXPECT_EQ(first.pixel(81, 50), 0);
}

// One accepted number and the texts it must leave, trailing blanks included. For 31 the ratio is
// 31 / 30 = 1.03, the long side 40 * 31 / 30 = 41.33 and the area 1281.33, shown as 1281.
struct Scaled {
    const char* typed;
    const char* x;           // at (1, 25)
    const char* ratio;       // at (2, 30) through "##.##"
    const char* short_side;  // at (14, 30) through "###.##"
    // The picture has room for six characters; -118.67 needs seven, so it is printed whole with a
    // leading "%".
    const char* long_side;   // at (15, 30)
    const char* area;        // at (10, 30), rounded down
    // Both coordinates are 20 + 2 * typed, rounded: 45 gives 110 and 0.3 gives 20.6, so 21.
    int corner;              // the far corner of the outline, or 0 when it is off the screen
};

// The ratio and the scaled sides through their pictures, the area rounded down, the outline.
constexpr Scaled kScaled[] = {
    {"45", " 45  ", " 1.50", " 45.00  ", " 60.00  ", " 2700  ", 110},
    {"31", " 31  ", " 1.03", " 31.00  ", " 41.33  ", " 1281  ", 82},
    {"89", " 89  ", " 2.97", " 89.00  ", "118.67  ", " 10561 ", 198},
    // Shorter values than the last ones leave nothing of them behind.
    {"15", " 15  ", " 0.50", " 15.00  ", " 20.00  ", " 300   ", 50},
    {"-89", "-89  ", "-2.97", "-89.00  ", "%-118.67", " 10561 ", 0},
    {"0.3", " .3  ", " 0.01", "  0.30  ", "  0.40  ", " 0     ", 21},
    {"2", " 2   ", " 0.07", "  2.00  ", "  2.67  ", " 5     ", 24},
};

TEST(ScaleRectangle, EachNumberShowsTheRatioTheScaledSidesTheAreaAndItsFigure) {
    Script s;
    s.type_all({"", "7", ""});
    std::vector<std::size_t> reads;
    for (const Scaled& c : kScaled) reads.push_back(s.type(c.typed));
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    for (std::size_t i = 0; i < std::size(kScaled); ++i) {
        const Scaled& c = kScaled[i];
        const auto& shown = p.at_read(reads[i] + 1);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(shown.text(2, 1, 24), "rapporto lati ult. rett.");
        EXPECT_EQ(shown.text(1, 25, 5), c.x);
        EXPECT_EQ(shown.text(2, 25, 5), "--- =");
        EXPECT_EQ(shown.text(2, 30, 5), c.ratio);
        EXPECT_EQ(shown.text(3, 25, 4), " 30 ");
        EXPECT_EQ(shown.text(9, 30, 8), "area    ");
        EXPECT_EQ(shown.text(13, 30, 4), "lati");
        EXPECT_EQ(shown.text(14, 30, 8), c.short_side);
        EXPECT_EQ(shown.text(15, 30, 8), c.long_side);
        EXPECT_EQ(shown.text(10, 30, 7), c.area);
        if (c.corner > 0) {
            EXPECT_EQ(shown.pixel(c.corner, c.corner), 2);
            EXPECT_EQ(shown.pixel(c.corner, 20), 2);
            EXPECT_EQ(shown.pixel(20, c.corner), 2);
        }
    }
    // The negative figure runs up and to the left of the corner, clipped by the screen.
    const auto& negative = p.at_read(reads[4] + 1);
    // Index 4 above is the "-89" row of kScaled and must follow it if rows are moved. Its far
    // corner would be at 20 - 178 = -158, so the two sides through (20, 20) are seen up to the
    // screen's edges.
    EXPECT_EQ(negative.pixel(0, 20), 2);
    EXPECT_EQ(negative.pixel(20, 0), 2);
}

TEST(ScaleRectangle, RefusesZeroThirtyAndAboveEightyNineSilently) {
    Script s;
    s.type_all({"", "7", ""});
    const std::size_t first = s.next_read();
    // 30 is the side of the first rectangle itself; 89.5 shows that the limit is 89 and not the
    // next whole number.
    for (const char* refused : {"0", "30", "90", "89.5", "tanti"}) s.type(refused);
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    // Five refused answers take one read each, and the read after them finds the script at its
    // end.
    EXPECT_EQ(p.reads(), first + 5);
    for (std::size_t n = first; n <= p.reads(); ++n) {
        EXPECT_EQ(p.at_read(n).row(2), "") << "read " << n;
        EXPECT_EQ(p.at_read(n).text(21, 27, 7), "< 90   ");
        // The refused text is wiped from behind the prompt before the number is asked again.
        EXPECT_EQ(p.at_read(n).text(21, 34, 6), "      ");
    }
    EXPECT_EQ(p.beeps(), 0);
}

}  // namespace
