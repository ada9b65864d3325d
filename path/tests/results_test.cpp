// SPDX-License-Identifier: GPL-3.0-or-later
// What the path keeps of each level: a row when the level is passed, left with "R" or ended
// with "M", with the answers, errors and points of that level alone.
#include <gtest/gtest.h>

#include "path_playing.hpp"

namespace {

using cf::ActivityEnd;
using cf::testing::Outcome;
using path_testing::add;
using path_testing::clean_turn;
using path_testing::Lines;
using path_testing::Session;

TEST(PathResults, ALevelsRowCountsAllItsTurnsAndTheRestartKeepsTheLevelLeft) {
    // Level 1 from the start: a turn with one wrong answer (it does not pass), then a clean
    // one; "r" at the first pause of level 2; after the restart, "m" at the first of level 11.
    Lines lines = {"", "", "1"};
    Lines first_turn = clean_turn(1.0f, {5.0f, 2.0f});
    first_turn.insert(first_turn.begin() + 2, {"4", ""});  // a wrong N, then Enter at its screen
    add(lines, first_turn);
    add(lines, clean_turn(1.0f, {5.0f, 2.0f}));
    add(lines, {"r", "", "11", "m"});
    Session s(lines);
    s.play.fix_random({0.45f, 0.15f});
    EXPECT_EQ(s.program(), Outcome::Ended);

    const auto& rows = s.play.results();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].activity, "Livello 1");
    EXPECT_EQ(rows[0].end, ActivityEnd::Completed);
    EXPECT_EQ(rows[0].right, 24.0f);  // twelve numbers a turn
    EXPECT_EQ(rows[0].wrong, 1.0f);
    EXPECT_EQ(rows[0].errors, 1.0f);  // though the path set its errors back at the second turn
    ASSERT_TRUE(rows[0].points);
    EXPECT_EQ(*rows[0].points, 230.0f);

    EXPECT_EQ(rows[1].activity, "Livello 2");
    EXPECT_EQ(rows[1].end, ActivityEnd::Back);
    ASSERT_TRUE(rows[1].points);
    EXPECT_EQ(*rows[1].points, 0.0f);  // the 230 points were won in level 1

    EXPECT_EQ(rows[2].activity, "Livello 11");
    EXPECT_EQ(rows[2].end, ActivityEnd::Ended);
}

TEST(PathResults, RightAnswersShownOnRequestCountNeitherWay) {
    // "p" at the pause before the first question shows every right answer from then on; nothing is
    // judged, whatever is typed.
    Lines lines = clean_turn(1.0f, {5.0f, 2.0f});
    lines.insert(lines.begin() + 1, "p");
    Session shown(lines);
    shown.play.fix_random({0.45f, 0.15f});
    EXPECT_EQ(shown.level(1.0f), Outcome::InputEnded);
    ASSERT_EQ(shown.play.results().size(), 1u);
    EXPECT_EQ(shown.play.results()[0].right, 0.0f);
    EXPECT_EQ(shown.play.results()[0].wrong, 0.0f);
    EXPECT_EQ(shown.play.results()[0].end, ActivityEnd::Closed);
}

}  // namespace
