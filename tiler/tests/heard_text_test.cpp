// SPDX-License-Identifier: GPL-3.0-or-later
// The tiler played by ear: at each kind of question whose facts are in the text, they are found
// in what was said aloud so far, never on the screen.
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace tiler::testing;
using cf::testing::heard_fraction;
using cf::testing::heard_number;
using cf::testing::heard_result;

TEST(TilerByEar, EachKindOfQuestionIsAnsweredFromWhatWasSaid) {
    const Turn turn{5, 3, 12};
    std::vector<std::string> lines = {""};
    append(lines, right_turn(turn));
    Playthrough p(lines);
    play(p, turn.tiles_per_day);
    ASSERT_GE(p.reads(), static_cast<std::size_t>(kFine));
    const auto right = right_answers(turn);
    const auto question = [&](std::size_t index) {
        return p.at_read(question_read(index)).said.back();
    };
    const auto heard_upto = [&](std::size_t index) { return p.heard(1, question_read(index)); };

    // The days: the question says its bounds, and the days worked are fewer.
    EXPECT_EQ(p.at_read(kDaysToFinish).said.back(),
              "In quanti giorni termina il lavoro ? (minimo 3/ massimo 6)");
    EXPECT_EQ(p.at_read(kDaysWorked).said.back(), "Quanti giorni ha lavorato ? (minimo 2)");

    // What the fraction of the days worked is worth: the tiles used, said in the text, and the
    // fraction itself, said as one.
    const std::string first = heard_upto(0);
    const auto worked = heard_fraction(question(0));
    ASSERT_TRUE(worked.has_value()) << question(0);
    EXPECT_EQ(*worked, (std::pair{turn.days_worked, turn.days_to_finish}));
    EXPECT_TRUE(heard_number(first, std::stoi(right[0]))) << first;
    // The formulas that follow: "36 diviso quanto?" is the numerator heard; the others say
    // their operands and "uguale?".
    EXPECT_EQ(question(1), "36 diviso quanto?");
    EXPECT_EQ(std::to_string(worked->first), right[1]);
    for (const std::size_t index : {2u, 4u}) {
        const auto result = heard_result(question(index));
        ASSERT_TRUE(result.has_value()) << question(index);
        EXPECT_EQ(std::to_string(*result), right[index]) << question(index);
    }
    // The whole beside the fraction D/D: D/D is the whole of the formula said just before.
    EXPECT_EQ(question(5), "5 quinti uguale?");
    EXPECT_EQ(std::to_string(heard_result(question(4)).value_or(0)), right[5]);

    // The second stage: the tiles laid and the whole, heard in the first; what is left, from
    // the formula it completes; then a table of fractions, each worth its numerator times one
    // fraction, whose worth (12) was heard.
    EXPECT_TRUE(heard_number(heard_upto(6), std::stoi(right[6])));
    EXPECT_EQ(question(9), "12 per quanto?");
    const auto days_left = heard_fraction(p.heard(question_read(9), question_read(9)));
    ASSERT_TRUE(days_left.has_value());
    EXPECT_EQ(std::to_string(days_left->first), right[9]);
    const auto left = heard_result(question(10));
    ASSERT_TRUE(left.has_value()) << question(10);
    EXPECT_EQ(std::to_string(*left), right[10]);
    EXPECT_EQ(question(13), "un quinto uguale?");
    for (std::size_t index = 13; index < right.size(); ++index) {
        const auto fraction = heard_fraction(question(index));
        ASSERT_TRUE(fraction.has_value()) << question(index);
        EXPECT_TRUE(question(index).ends_with("uguale?")) << question(index);
        EXPECT_EQ(std::to_string(fraction->first * turn.tiles_per_day), right[index])
            << question(index);
    }
}

}  // namespace
