// SPDX-License-Identifier: GPL-3.0-or-later
// The terrace played by ear: in the second picture the days still to tile are counted from what
// is said, and the tiles still needed, which are worked out, are not in the picture's words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_frame/testing/by_ear.hpp"
#include "playing.hpp"

namespace {

using namespace tiler::testing;
using cf::testing::EarStep;

TEST(TilerByEar, TheDaysStillToTileAreCountedByEarAndTheTilesStillNeededAreNotTold) {
    // Five days to finish, three worked, 93 tiles a day: 279 laid of 465, 186 still needed.
    const Turn turn = {5, 3, 93};
    std::vector<std::string> lines = {""};
    append(lines, right_turn(turn));
    lines.resize(question_read(9) - 1);  // up to the question of the days left
    lines[question_read(8) - 1] = "\x13" + lines[question_read(8) - 1];
    std::vector<EarStep> steps;
    for (const auto& line : lines) steps.push_back(cf::testing::typed(line));
    steps.push_back(cf::testing::heard_number("(\\d+) parti sono ancora da piastrellare"));
    const auto ear = cf::testing::play_by_ear(steps, [](Playthrough& p) { play(p, 93); });
    EXPECT_EQ(cf::testing::ear_faults(ear, steps.size()), "");
    Playthrough& p = *ear.play;
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_EQ(p.beeps(), 0) << "a count heard was wrong";
    const std::string terrace =
        "Il terrazzo è diviso in 5 parti uguali, una per giorno; le prime 3 sono piastrellate. "
        "2 parti sono ancora da piastrellare. Una freccia nera corre nella parte piastrellata, "
        "una bianca in "
        "quella da piastrellare; nella parte piastrellata c'è il numero delle piastrelle messe.";
    EXPECT_EQ(p.at_read(kArrowsPause).said.end()[-2], terrace);
    const auto described = cf::testing::pictures_described(p);
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0], terrace);
    EXPECT_EQ(described[0].find("186"), std::string::npos);
    // Before the first question the terrace shows the days worked filled.
    EXPECT_EQ(
        p.at_read(kFilledPause).said.end()[-2],
        "Il terrazzo è diviso in 5 parti uguali, una per giorno; le prime 3 sono piastrellate.");
}

}  // namespace
