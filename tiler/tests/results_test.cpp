// SPDX-License-Identifier: GPL-3.0-or-later
// What the tiler keeps of each turn: a row when its last question is answered, when "R" or days
// out of range start the program again, and when "M" ends it.
#include <gtest/gtest.h>

#include "playing.hpp"

namespace tiler::testing {
namespace {

using cf::ActivityEnd;

TEST(TilerResults, EachTurnHasItsRowHoweverItEnds) {
    const Turn t = {4, 3, 40};
    std::vector<std::string> lines = {""};
    std::vector<std::string> turn = right_turn(t);
    turn.insert(turn.begin() + 5, {"1", ""});  // a wrong first answer, Enter at its screen
    append(lines, turn);
    append(lines, {""});             // the replay prompt, after the turn is done
    append(lines, {"4", "3", "r"});  // "r" at the pause before the tiles are drawn
    append(lines, {"9"});            // days out of range start the program again too
    append(lines, {"m"});
    Playthrough p(lines);
    EXPECT_EQ(play(p, t.tiles_per_day), Outcome::Ended);

    const auto& rows = p.results();
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.activity, "II PIASTRELLISTA");
        EXPECT_FALSE(row.points);  // the tiler keeps no points
    }
    EXPECT_EQ(rows[0].end, ActivityEnd::Completed);
    EXPECT_EQ(rows[0].right, 17.0f);
    EXPECT_EQ(rows[0].wrong, 1.0f);
    EXPECT_EQ(rows[0].errors, 1.0f);
    EXPECT_EQ(rows[1].end, ActivityEnd::Back);
    EXPECT_EQ(rows[2].end, ActivityEnd::Back);
    EXPECT_EQ(rows[3].end, ActivityEnd::Ended);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].right + rows[i].wrong + rows[i].errors, 0.0f) << "row " << i;
    }
}

}  // namespace
}  // namespace tiler::testing
