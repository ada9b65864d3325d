// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playing.hpp"

namespace {

using namespace whole_from_part::testing;

TEST(SetDriver, CreditsThenTheFirstProblemIn80Columns) {
    Playthrough p({"M"});  // "M" at the credits is an ordinary line
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), 2u);
    const auto& credits = p.at_read(1);
    EXPECT_EQ(credits.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(credits.row(15), "DISTRIBUTORE:");
    EXPECT_EQ(credits.text(21, 25, 6), "INVIO ");
    const auto& first = p.at_read(2);
    EXPECT_EQ(first.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(first.columns, 80);
    EXPECT_EQ(first.row(14), "Marco ha spillato dalla botte i");
    EXPECT_EQ(first.row(18), "del vino, cioè 120 litri. Quanto vino conteneva la botte?");
}

TEST(SetDriver, OnlyTheChecksAtTheLaterPausesEndTheProgram) {
    // "M" at the pauses after the division, after the fractions considered and after their
    // lines is an ordinary line; at the pause after their worth it ends the program.
    Playthrough p({"", "4", "M", "3", "m", "M", "120", "M", "unused"});
    EXPECT_EQ(play(p), Outcome::Ended);
    ASSERT_EQ(p.reads(), 1 + kWorthPause);
    EXPECT_EQ(p.at_read(1 + kWorthPause).row(1), " 3 / 4  dell'INSIEME  litri VALGONO  120");
    EXPECT_EQ(p.screen().text(1, 1, 80), std::string(80, ' '));  // cleared before the end
    EXPECT_EQ(p.display().lines_left(), 1u);
}

TEST(SetDriver, RAtTheCheckedPausesRestartsTheProblemElsewhereGoesOn) {
    // "R" at the first pause goes on; "r" at the pause after one fraction's worth starts
    // problem 1 again from its statement, with the points running on.
    Playthrough p({"", "4", "R", "3", "", "", "120", "", "40", "r", "4", "R"});
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), 1 + kOnePause + 3);
    EXPECT_EQ(p.at_read(1 + kAskConsidered).row(1), "quante frazioni consideri ?");
    const auto& again = p.at_read(1 + kOnePause + 1);
    EXPECT_EQ(again.row(1), "in quante frazioni è diviso l'insieme?");
    EXPECT_EQ(again.row(14), "Marco ha spillato dalla botte i");
    EXPECT_EQ(again.row(20), "");  // nothing of the abandoned solution
    EXPECT_EQ(again.text(18, 68, 6), "      ");
    const auto& next = p.at_read(1 + kOnePause + 2);
    EXPECT_EQ(next.text(18, 68, 10), "PUNTI  50 ");
    EXPECT_EQ(next.text(21, 65, 15), "problema n.  1 ");
    EXPECT_EQ(next.text(22, 1, 11), " I N V I O ");
    EXPECT_EQ(p.at_read(1 + kOnePause + 3).row(1), "quante frazioni consideri ?");
}

TEST(SetDriver, TheClosingScreenCountsAllSeriesAndEnterPlaysProblem1Again) {
    // One wrong answer in problem 2, "M" at the closing pause of problem 7 (it goes on), "R"
    // at the closing screen shows it again, Enter starts the series again.
    std::vector<std::string> lines = {""};
    for (std::size_t i = 0; i < 7; ++i) {
        std::vector<std::string> problem = right_lines(i);
        if (i == 1) problem.insert(problem.begin(), {"1", ""});
        if (i == 6) problem.back() = "M";
        append(lines, problem);
    }
    append(lines, {"R", "", "5", "", "4", "", "m"});
    Playthrough p(lines);
    EXPECT_EQ(play(p), Outcome::Ended);
    const std::size_t closing = read_of(6, kClosingPause) + 2 + 1;  // two reads of the wrong answer
    ASSERT_EQ(p.reads(), closing + 6);
    for (std::size_t n : {closing, closing + 1}) {
        SCOPED_TRACE("read " + std::to_string(n));
        const auto& s = p.at_read(n);
        EXPECT_EQ(s.row(1), "arrivederci");
        for (int row = 2; row <= 5; ++row) EXPECT_EQ(s.row(row), "");
        EXPECT_EQ(s.row(6), "hai fatto ----------> 7 PROBLEMI");
        EXPECT_EQ(s.row(7), "hai fatto ----------> 1  ERRORI");
        EXPECT_EQ(s.row(22), std::string(59, ' ') + "R=FINE   M=MENU");
        EXPECT_EQ(s.row(23), "invio per ricominciare");
        EXPECT_EQ(s.cursor_row, 23);
        EXPECT_EQ(s.cursor_col, 24);
    }
    const auto& replay = p.at_read(closing + 2);
    EXPECT_EQ(replay.row(14), "Marco ha spillato dalla botte i");
    EXPECT_EQ(replay.row(1), "in quante frazioni è diviso l'insieme?");
    EXPECT_EQ(replay.text(17, 68, 6), "      ");  // a fresh screen
    const auto& wrong = p.at_read(closing + 3);
    EXPECT_EQ(wrong.text(17, 68, 10), "ERRORI  2 ");
    // 42 right and 1 wrong in the first series, then 1 wrong and 1 right: 410 points.
    const auto& right = p.at_read(closing + 5);
    EXPECT_EQ(right.text(17, 68, 10), "ERRORI  2 ");
    EXPECT_EQ(right.text(18, 68, 11), "PUNTI  410 ");
    EXPECT_EQ(right.text(21, 65, 15), "problema n.  1 ");
}

TEST(SetDriver, MAtTheClosingScreenEnds) {
    Playthrough p({"M"});
    EXPECT_EQ(play_from(p, whole_from_part::kProblemCount), Outcome::Ended);
    ASSERT_EQ(p.reads(), 1u);
    EXPECT_EQ(p.at_read(1).row(7), "hai fatto ----------> 0  ERRORI");
}

}  // namespace
