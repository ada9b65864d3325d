// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "first_exercises_run.hpp"

namespace {

using namespace first_exercises_test;

std::vector<std::string> comparison_answers() {
    // Three twelfths against three eighths: not equal, the second is bigger.
    return {"40", "3", "", "60", "3", "", "no", "2", ""};
}

TEST(FirstChain, ChoiceOneGoesThroughAllFourAndBackToTheMenuWithNoErrors) {
    // One line for each read of every exercise, as the reads are counted.
    ASSERT_EQ(road_answers("40", "3", "12").size(), kRoadReads);
    ASSERT_EQ(wall_answers("4", "2").size(), kWallReads);
    ASSERT_EQ(sums_answers("4", "2", "12").size(), kSumsReads);
    Script s;
    s.choose("1");
    std::vector<std::string> road_lines = road_answers("40", "3", "12");
    road_lines.insert(road_lines.begin() + kRoadTravelled, "0");  // one error on the road
    const std::size_t road = s.type_all(road_lines);
    const std::size_t comparison = s.type_all(comparison_answers());
    const std::size_t wall = s.type_all(wall_answers("4", "2"));
    const std::size_t sums = s.type_all(sums_answers("4", "2", "12"));
    const std::size_t menu = s.type("M");
    WorkshopRun run(s, 10.0f);
    EXPECT_EQ(run.play(), Outcome::Ended);
    ASSERT_EQ(run.p.reads(), menu);

    EXPECT_EQ(run.at(road + kRoadNext + 1).row(16), "altro esercizio ---> i n v i o");
    EXPECT_EQ(run.at(comparison).row(1), "NUMERO SCELTO ?");
    EXPECT_EQ(run.at(comparison).mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(run.at(wall).text(10, 5, 20), "CONCETTO DI FRAZIONE");
    // The error of the road is still counted on the wall; the time counts from its title.
    const auto& wall_score = run.at(wall + kWallScoreWait);
    EXPECT_EQ(wall_score.text(19, 25, 10), "ERRORI  1 ");
    EXPECT_EQ(wall_score.text(19, 2, 10), "MINUTI  2 ");
    EXPECT_EQ(wall_score.text(20, 2, 12), "SECONDI  30 ");
    EXPECT_EQ(run.at(sums).text(10, 5, 31), "SOMME E SOTTRAZIONI DI FRAZIONI");
    // The sums restart the clock: three minutes from their own title.
    const auto& last = run.at(sums + kSumsFinalInvio);
    EXPECT_EQ(last.text(2, 1, 10), "ERRORI  1 ");
    EXPECT_EQ(last.text(1, 25, 10), "MINUTI  3 ");
    EXPECT_EQ(last.text(2, 25, 11), "SECONDI  0 ");
    // Back at the menu in 40 columns, with the errors reset.
    const auto& back = run.at(menu);
    EXPECT_TRUE(shows_menu(back));
    EXPECT_EQ(back.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(back.text(23, 22, 16), "R=FINE   M=MENU ");
    EXPECT_EQ(run.w.frame.score.errors, 0.0f);
}

TEST(FirstChain, ChoiceTwoStartsAtTheComparisonAndRLeavesTheChain) {
    Script s;
    s.choose("2");
    s.type_all(comparison_answers());
    const std::size_t wall = s.type_all({"", "", "7"});
    const std::size_t back = s.type("R");
    const std::size_t choice = s.type("3");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    EXPECT_EQ(run.at(wall).text(10, 5, 20), "CONCETTO DI FRAZIONE");
    EXPECT_TRUE(shows_menu(run.at(back + 1)));
    // Nothing of the abandoned wall is resumed: choice 3 starts it again from its title, and
    // the error made there stays counted.
    EXPECT_EQ(run.at(choice + 1).text(10, 5, 20), "CONCETTO DI FRAZIONE");
    EXPECT_EQ(run.w.frame.score.errors, 1.0f);
}

}  // namespace
