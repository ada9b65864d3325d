// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "path_playing.hpp"

namespace {

using cf::testing::Outcome;
using path_testing::add_contents_draw;
using path_testing::add_draws;
using path_testing::any_wrong_answer;
using path_testing::Session;
using path_testing::Turn;

TEST(PathQuantityLevels, LevelTwelveRefusesChoicesBelowTwoAndTakesADecimalOne) {
    // D = 4, N = 1: bags of stickers. The pupil tries 1 and a word, then chooses 2.5.
    Session s({"1", "parola", "2.5", "", "1", "4", "", "2.5", "", "3", "4", "", "7.5", "10"});
    s.play.fix_random({0.35f, 0.05f});
    s.path.state.numbers.per_container = 5.0f;  // left by level 11
    EXPECT_EQ(s.level(12.0f), Outcome::Returned);
    EXPECT_EQ(s.lines_left(), 0u);
    EXPECT_FALSE(any_wrong_answer(s.play));
    const auto& first = s.play.at_read(1);
    EXPECT_EQ(first.row(20), "Scegli tu il numero");
    EXPECT_EQ(first.row(12), "figurine di ciascuna delle bustine?");
    EXPECT_EQ(first.row(4), "Grande Puffo ha riempito  4  bustine.");
    for (std::size_t read : {2u, 3u}) {
        const auto& again = s.play.at_read(read);
        EXPECT_EQ(again.cursor_row, 13) << read;
        EXPECT_EQ(again.cursor_col, 30) << read;
        EXPECT_EQ(again.text(13, 30, 4), "    ") << "the field is blanked again";
        EXPECT_FALSE(again.shows("PUNTI")) << "a refused choice has no panel";
    }
    const auto& chosen = s.play.at_read(4);
    EXPECT_EQ(chosen.row(20), "");
    EXPECT_EQ(chosen.row(2), " In  ciascuna delle bustine");
    EXPECT_EQ(chosen.row(3), " ci sono  2.5  figurine.");
    EXPECT_EQ(s.path.state.numbers.per_container, 2.5f);
    EXPECT_FALSE(s.path.state.choose_mode);
    EXPECT_EQ(s.path.frame.score.points, 70.0f);
}

TEST(PathQuantityLevels, ProductsOfAChosenDecimalAreRightAsTheyAreWritten) {
    // D = 4, N = 1, K = 2.1: the red items, 3 x 2.1, are 6.3 for the pupil and on the screen,
    // though the product of the two reals is not the real the pupil's 6.3 reads as.
    Session s({"2.1", "", "1", "4", "", "2.1", "", "3", "4", "", "6.3", "8.4"});
    s.play.fix_random({0.35f, 0.05f});
    EXPECT_EQ(s.level(12.0f), Outcome::Returned);
    EXPECT_EQ(s.lines_left(), 0u);
    EXPECT_FALSE(any_wrong_answer(s.play));
    EXPECT_EQ(s.path.frame.score.errors, 0.0f);
}

TEST(PathQuantityLevels, ARightAnswerFromAChosenDecimalIsShownWhole) {
    // D = 4, N = 3, K = 5.125: a wrong count of the green items shows 15.375 whole, the prompt
    // just after it, and the same field is asked again under the level's label.
    Session s({"5.125", "", "3", "4", "", "15", ""});
    s.play.fix_random({0.35f, 0.25f});
    EXPECT_EQ(s.level(12.0f), Outcome::InputEnded);
    const auto& wrong = s.play.at_read(7);
    EXPECT_EQ(wrong.text(23, 1, 26), "giusto->  15.375INVIO --> ");
    EXPECT_EQ(wrong.cursor_col, 27);
    EXPECT_EQ(s.path.frame.score.errors, 1.0f);
    const auto& again = s.play.at_read(8);
    EXPECT_EQ(again.row(23), std::string(25, ' ') + "Livello  12");
    EXPECT_EQ(again.cursor_row, s.play.at_read(6).cursor_row);
    EXPECT_EQ(again.cursor_col, s.play.at_read(6).cursor_col);
}

TEST(PathQuantityLevels, LevelNineFindsKFromTheTotal) {
    const Turn t = {4.0f, 1.0f, 6.0f};
    std::vector<float> draws;
    add_draws(draws, t, 10.0f);
    add_contents_draw(draws, t);
    Session s({"", "6", ""});
    s.play.fix_random(draws);
    s.path.state.contents_per_container = true;  // left by level 8
    EXPECT_EQ(s.level(9.0f), Outcome::InputEnded);
    const auto& asked = s.play.at_read(2);
    EXPECT_EQ(asked.text(4, 35, 4), " 24 ");
    EXPECT_EQ(asked.row(6), "Contenuto  delle bustine  24  figurine");
    EXPECT_EQ(asked.row(12), "figurine di ciascuna delle bustine?");
    EXPECT_EQ(asked.cursor_col, 30);
    const auto& block = s.play.last();  // the pause before the green fraction
    EXPECT_EQ(block.text(4, 1, 3), " 6 ");
    EXPECT_EQ(block.row(12), "");
    EXPECT_EQ(block.row(13), "");
    EXPECT_EQ(block.row(11), "bustine verdi");
    EXPECT_EQ(s.path.frame.score.errors, 0.0f);
}

TEST(PathQuantityLevels, ChoiceLevelsSetTheFractionsOnAGreenAndARedField) {
    const Turn t = {5.0f, 2.0f, 3.0f};
    std::vector<float> draws;
    add_draws(draws, t, 10.0f);
    add_contents_draw(draws, t);
    // The picture, K, the green pause, N, D, the pause before the items, N x K, the red pause.
    Session s({"", "3", "", "2", "5", "", "6", ""});
    s.play.fix_random(draws);
    EXPECT_EQ(s.level(10.0f), Outcome::InputEnded);
    EXPECT_FALSE(any_wrong_answer(s.play));
    const auto& green = s.play.at_read(3);
    EXPECT_EQ(green.pixel(75, 105), 1);
    EXPECT_EQ(green.pixel(250, 105), 2);
    EXPECT_EQ(green.pixel(150, 82), 2);
    EXPECT_EQ(green.pixel(75, 136), 0);
    EXPECT_EQ(green.text(4, 1, 3), " 3 ");
    EXPECT_EQ(green.row(11), "confezioni verdi");
    EXPECT_EQ(s.play.at_read(7).text(16, 1, 7), "lattine");
    EXPECT_EQ(s.play.at_read(7).cursor_col, 13);
    const auto& red = s.play.last();
    EXPECT_EQ(red.text(11, 21, 16), "confezioni rosse");
    EXPECT_EQ(red.text(14, 24, 3), "---");
}

}  // namespace
