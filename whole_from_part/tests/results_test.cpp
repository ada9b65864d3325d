// SPDX-License-Identifier: GPL-3.0-or-later
// What the set problems keep: a row for each problem when its last question is answered, when
// "R" starts it again or "M" ends the program, with that problem's answers, errors and points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playing.hpp"

namespace {

using namespace whole_from_part::testing;
using cf::ActivityEnd;

TEST(SetResults, EachProblemAndEachRestartOfItHasItsRow) {
    // Problem 1 with a wrong number of fractions first (Enter at its screen); problem 2 left
    // with "r" at the pause after its worth, then ended with "m" at its first question.
    std::vector<std::string> lines = {""};
    append(lines, {"5", ""});
    append(lines, right_lines(0));
    append(lines, {"3", "", "2", "", "", "15800", "r", "m"});
    Playthrough p(lines);
    EXPECT_EQ(play(p), Outcome::Ended);

    const auto& rows = p.results();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].activity, "problema n. 1");
    EXPECT_EQ(rows[0].end, ActivityEnd::Completed);
    EXPECT_EQ(rows[0].right, 6.0f);
    EXPECT_EQ(rows[0].wrong, 1.0f);
    EXPECT_EQ(rows[0].errors, 1.0f);
    ASSERT_TRUE(rows[0].points);
    EXPECT_EQ(*rows[0].points, 60.0f);  // the ten taken away left the points at 0, not below

    EXPECT_EQ(rows[1].activity, "problema n. 2");
    EXPECT_EQ(rows[1].end, ActivityEnd::Back);
    EXPECT_EQ(rows[1].right, 3.0f);
    EXPECT_EQ(rows[1].wrong, 0.0f);
    ASSERT_TRUE(rows[1].points);
    EXPECT_EQ(*rows[1].points, 30.0f);

    EXPECT_EQ(rows[2].activity, "problema n. 2");
    EXPECT_EQ(rows[2].end, ActivityEnd::Ended);
    EXPECT_EQ(rows[2].right, 0.0f);
}

}  // namespace
