// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "workshop_run.hpp"

namespace {

using cf::testing::Outcome;
using cf::testing::Playthrough;
using cf::testing::Snapshot;
using workshop_test::play;
using workshop_test::Script;

constexpr const char* kPrompt = "scrivi un numero fino a 65 ";

// The four sides of an outline from (20, 20) to (right, bottom) in the colour, checked at the
// corners and halfway along each side, and nothing of that colour just outside it.
void expect_outline(const Snapshot& s, int right, int bottom, int colour) {
    const int mid_x = (20 + right) / 2, mid_y = (20 + bottom) / 2;
    for (auto [x, y] : {std::pair{20, 20},
                        {right, 20},
                        {20, bottom},
                        {right, bottom},
                        {mid_x, 20},
                        {mid_x, bottom},
                        {20, mid_y},
                        {right, mid_y}}) {
        EXPECT_EQ(s.pixel(x, y), colour) << "at (" << x << ", " << y << ")";
    }
    EXPECT_NE(s.pixel(right + 1, mid_y), colour);
    EXPECT_NE(s.pixel(mid_x, bottom + 1), colour);
}

TEST(ScaleSquare, FirstSquareThenEachSideDrawsItsSquareFromTheSameCorner) {
    Script s;
    s.type_all({"", "6"});
    const std::size_t title = s.next_read();
    s.type("");
    const std::size_t forty_five = s.type("45");
    const std::size_t forty = s.type("40");
    const std::size_t largest = s.type("65");
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(title).row(8), " FRAZIONE COME SCALA");
    EXPECT_EQ(p.at_read(title).text(9, 2, 6), "INVIO ");

    const auto& first = p.at_read(title + 1);
    EXPECT_EQ(first.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(first.row(22), "lato 1° quadrato=30");
    EXPECT_EQ(first.text(21, 3, 27), kPrompt);
    EXPECT_EQ(first.pixel(50, 50), 0);
    expect_outline(first, 100, 80, 1);  // 80 x 60 pixels

    const auto& after_45 = p.at_read(forty_five + 1);
    EXPECT_EQ(after_45.text(1, 22, 4), " 45 ");
    EXPECT_EQ(after_45.text(2, 1, 30), "lato ultimo quadrato=---= 1.5 ");
    EXPECT_EQ(after_45.text(3, 22, 4), " 30 ");
    expect_outline(after_45, 140, 110, 2);
    EXPECT_EQ(after_45.pixel(100, 50), 1);  // the first square stays
    EXPECT_EQ(after_45.text(21, 3, 27), kPrompt);

    // Seven digits of 40/30; the longer ratio is wiped when a shorter one comes.
    EXPECT_EQ(p.at_read(forty + 1).text(2, 22, 15), "---= 1.333333  ");
    EXPECT_EQ(p.at_read(largest + 1).text(2, 22, 15), "---= 2.166667  ");
    expect_outline(p.at_read(largest + 1), 193, 150, 2);
}

TEST(ScaleSquare, RefusesZeroThirtyAndAboveSixtyFiveAndTakesNegativeSides) {
    Script s;
    s.type_all({"", "6", ""});
    const std::size_t first_refused = s.next_read();
    for (const char* refused : {"0", "30", "66", "65.5", "lato"}) s.type(refused);
    const std::size_t negative = s.type("-15");
    const std::size_t far_off = s.type("-1E30");
    const std::size_t tail = s.type("12345678901234567890");
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    for (std::size_t n = first_refused + 1; n <= negative; ++n) {
        EXPECT_EQ(p.at_read(n).row(1), "") << "read " << n << ": nothing drawn for a refused side";
        EXPECT_EQ(p.at_read(n).text(21, 3, 27), kPrompt);
        EXPECT_EQ(p.at_read(n).text(21, 30, 10), std::string(10, ' '));
    }
    // Up and to the left of the corner: only the parts of two sides inside the screen show.
    const auto& after_negative = p.at_read(negative + 1);
    EXPECT_EQ(after_negative.text(1, 22, 4), "-15 ");
    EXPECT_EQ(after_negative.text(2, 22, 8), "---=-.5 ");
    EXPECT_EQ(after_negative.pixel(0, 20), 2);
    EXPECT_EQ(after_negative.pixel(20, 0), 2);
    EXPECT_EQ(after_negative.pixel(21, 21), 0);
    // Far off the screen: only the parts of the same two sides show, and the next side is asked.
    const auto& after_far = p.at_read(far_off + 1);
    EXPECT_EQ(after_far.text(1, 22, 8), "-1E+30  ");
    EXPECT_EQ(after_far.text(2, 22, 18), "---=-3.333333E+28 ");
    EXPECT_EQ(after_far.pixel(0, 20), 2);
    EXPECT_EQ(after_far.pixel(20, 0), 2);
    EXPECT_EQ(after_far.pixel(21, 21), 0);
    EXPECT_EQ(after_far.text(21, 3, 27), kPrompt);
    // A long answer that runs past the row's end is wiped from column 37 after the read.
    EXPECT_EQ(p.at_read(tail + 1).text(21, 37, 3), "   ");
}

}  // namespace
