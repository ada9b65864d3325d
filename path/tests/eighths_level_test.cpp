// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "levels.hpp"
#include "path_playing.hpp"

namespace {

using cf::testing::Outcome;
using path_testing::any_wrong_answer;
using path_testing::Session;

// Plays one whole turn of level 13 with D = 8, five green bags and three red. With K = 2 there are
// 16 stickers, 10 in the green bags and 6 in the red; the same four answers are typed twice, first
// by the arrow and then as parts of the total.
TEST(PathEighthsLevel, FirstTurnHasTwoStickersInEachBag) {
    Session s({"", "", "6", "2", "10", "16", "6", "2", "10", "16"});
    EXPECT_EQ(s.level(13.0f), Outcome::InputEnded);  // at the second turn's picture
    EXPECT_EQ(s.lines_left(), 0u);
    EXPECT_FALSE(any_wrong_answer(s.play));
    // Eight right answers at 10 points each; the two empty lines only pass the pauses.
    EXPECT_EQ(s.path.frame.score.points, 80.0f);
    // K belongs to the turn being played: the second turn has already raised it from 2 to 3 before
    // its picture waits for input.
    EXPECT_EQ(s.path.state.numbers.per_container, 3.0f);

    const auto& picture = s.play.at_read(1);
    EXPECT_EQ(picture.mode, cf::GraphicsMode::Colour320);
    // Each bag is 25 pixels wide from x = 1, so x = 126 (1 + 5 x 25) is the outline between the
    // last green bag and the first red one.
    const struct {
        int x, y, colour;
    } samples[] = {{12, 20, 1},   {110, 20, 1}, {140, 20, 2}, {190, 20, 2},
                   {126, 20, 0},  {100, 10, 0}, {100, 8, 3},  {195, 3, 3},
                   {195, 13, 3},  {60, 45, 3},  {12, 30, 3},  {150, 55, 3},
                   {100, 113, 2}, {60, 80, 2},  {150, 98, 2}, {30, 30, 1}};
    for (const auto& p : samples) EXPECT_EQ(picture.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;

    const auto& numbers = s.play.at_read(2);
    EXPECT_EQ(numbers.text(3, 1, 3), " 2 ");
    EXPECT_EQ(numbers.text(1, 10, 4), " 16 ");
    EXPECT_EQ(numbers.text(6, 10, 4), " 10 ");
    EXPECT_EQ(numbers.text(7, 19, 3), " 6 ");
    EXPECT_EQ(numbers.text(3, 27, 8), "figurine");
    EXPECT_EQ(numbers.text(12, 27, 7), "bustine");
    EXPECT_EQ(numbers.text(10, 12, 3), " 5 ");
    EXPECT_EQ(numbers.text(12, 20, 3), " 3 ");
    EXPECT_EQ(numbers.text(14, 20, 3), " 8 ");

    const auto& by_arrow = s.play.at_read(3);
    EXPECT_EQ(by_arrow.text(18, 2, 3), " 3 ");
    EXPECT_EQ(by_arrow.text(19, 2, 18), "---  --->figurine ");
    EXPECT_EQ(by_arrow.text(20, 2, 3), " 8 ");
    EXPECT_EQ(by_arrow.cursor_col, 22);
    const auto& of_total = s.play.at_read(7);
    // The 18 blanks after the equals sign show that the arrow, its word and the answer typed at
    // column 22 are gone before the new field opens at column 18.
    EXPECT_EQ(of_total.text(19, 1, 32), " ---  di  16 =" + std::string(18, ' '));
    EXPECT_EQ(of_total.cursor_col, 18);
    EXPECT_EQ(of_total.text(23, 26, 12), "Livello  13 ");
}

TEST(PathEighthsLevel, AfterTwentyStickersTheBagsHoldOneAndErrorsStartAgain) {
    Session s({"", "", "3", "1", "5", "8", "3", "1", "5", "8"});
    // K = 20 is the last value before the count wraps, so the turn must play with 1, not 21.
    s.path.state.numbers.per_container = 20.0f;
    s.path.frame.score.errors = 3.0f;
    // Called directly, the turn returns after its last answer, and K still holds the value it was
    // played with.
    EXPECT_EQ(s.run([&] { level_path::eighths_turn(s.path); }), Outcome::Returned);
    EXPECT_EQ(s.lines_left(), 0u);
    EXPECT_FALSE(any_wrong_answer(s.play));
    EXPECT_EQ(s.path.state.numbers.per_container, 1.0f);
    EXPECT_EQ(s.play.at_read(2).text(3, 1, 3), " 1 ");
    EXPECT_EQ(s.play.at_read(2).text(1, 10, 3), " 8 ");
    EXPECT_EQ(s.play.screen().text(1, 30, 10), "ERRORI  0 ");
}

}  // namespace
