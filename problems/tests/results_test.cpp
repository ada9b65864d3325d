// SPDX-License-Identifier: GPL-3.0-or-later
// What the problem program keeps of each activity of its menu: a row when "F" leaves it or "M"
// ends the program, with its answers, errors and points.
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace problems_test;
using cf::ActivityEnd;

TEST(ProblemsResults, EachActivityOfTheMenuHasItsRowWithItsOwnCounts) {
    // The guided check of 3/5 of 10: five numbers right, then a wrong total in the second
    // exercise with Enter at the pause that shows the right one, and "f" at the same question.
    // Then the unguided check, ended at once with "m".
    Playthrough p =
        with_numbers({"", "3", "10", "5", "2", "3", "6", "7", "", "f", "4", "m"}, 2, 5, 3);
    EXPECT_EQ(play(p), Outcome::Ended);
    const auto& rows = p.results();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].activity, "VERIFICA GUIDATA");
    EXPECT_EQ(rows[0].end, ActivityEnd::Back);
    EXPECT_EQ(rows[0].back_word, "F");  // the row says "F", the answer the pupil typed
    EXPECT_EQ(rows[0].right, 5.0f);
    EXPECT_EQ(rows[0].wrong, 1.0f);
    EXPECT_EQ(rows[0].errors, 1.0f);
    ASSERT_TRUE(rows[0].points);
    EXPECT_EQ(*rows[0].points, 40.0f);

    EXPECT_EQ(rows[1].activity, "VERIFICA NON GUIDATA");
    EXPECT_EQ(rows[1].end, ActivityEnd::Ended);
    EXPECT_EQ(rows[1].right + rows[1].wrong + rows[1].errors, 0.0f);
    ASSERT_TRUE(rows[1].points);
    EXPECT_EQ(*rows[1].points, 0.0f);  // "F" set the points back to 0 before it
}

}  // namespace
