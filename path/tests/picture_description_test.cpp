// SPDX-License-Identifier: GPL-3.0-or-later
// The path played by ear: the green and red containers are counted from what is said before
// each question, as a pupil who cannot see the picture would count them, and the path takes
// every count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_frame/testing/by_ear.hpp"
#include "path_playing.hpp"

namespace {

using cf::testing::EarStep;
using cf::testing::heard_number;
using cf::testing::play_by_ear;
using cf::testing::Playthrough;
using cf::testing::typed;
using path_testing::any_wrong_answer;

// One level, its random numbers fixed.
auto level_run(float level, std::vector<float> draws) {
    return [level, draws](Playthrough& p) {
        p.fix_random(draws);
        level_path::PathProgram path(p.screen());
        p.run([&] { path.play_level(level); });
    };
}

const EarStep kGreen = heard_number("(\\d+) verd");
const EarStep kRed = heard_number("(\\d+) ross");
const EarStep kAll = heard_number("^Ci sono (\\d+) ");

TEST(PathByEar, TheGreenAndRedBoxesOfTheFractionBarLevelAreCountedByEar) {
    // Nine boxes, four green: the level asks both fractions by their numerator and denominator.
    std::vector<float> draws;
    path_testing::add_draws(draws, {9.0f, 4.0f}, 10.0f);
    const std::vector<EarStep> steps = {typed(""), typed(""), kGreen, kAll, typed(""), kRed, kAll};
    const auto ear = play_by_ear(steps, level_run(5.0f, draws));
    EXPECT_TRUE(ear.unheard.empty());
    const Playthrough& p = *ear.play;
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_FALSE(any_wrong_answer(p));
    // Heard with the picture, before the first question.
    EXPECT_EQ(p.at_read(1).said.end()[-2], "Ci sono 9 confezioni: 4 verdi e 5 rosse.");
}

TEST(PathByEar, TheContentsLevelCountsOneGreenBoxByEar) {
    // Four bags, one green, three stickers in each: the fraction of the bags, then of the stickers.
    std::vector<float> draws;
    path_testing::add_draws(draws, {4.0f, 1.0f, 3.0f}, 10.0f);
    path_testing::add_contents_draw(draws, {4.0f, 1.0f, 3.0f});
    const std::vector<EarStep> steps = {typed(""), typed(""), kGreen, kAll, typed(""), typed("3"),
                                        typed(""), kRed, kAll};
    const auto ear = play_by_ear(steps, level_run(8.0f, draws));
    EXPECT_TRUE(ear.unheard.empty());
    const Playthrough& p = *ear.play;
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_FALSE(any_wrong_answer(p));
    EXPECT_EQ(p.at_read(1).said.end()[-2], "Ci sono 4 bustine: 1 verde e 3 rosse.");
}

TEST(PathByEar, TheEighthsAreReadOffTheArrowsByEar) {
    // Two stickers in each of the eight bags: the arrows lead to 6 in the red, 2 in one, 10 in
    // the green and 16 in all.
    const std::vector<EarStep> steps = {typed(""), typed(""), heard_number("(\\d+) nelle 3 rosse"),
                                        heard_number("(\\d+) in una sola"),
                                        heard_number("(\\d+) nelle 5 verdi"),
                                        heard_number("(\\d+) in tutte le 8")};
    const auto ear = play_by_ear(steps, [](Playthrough& p) {
        level_path::PathProgram path(p.screen());
        p.run([&] { path.play_level(13.0f); });
    });
    EXPECT_TRUE(ear.unheard.empty());
    const Playthrough& p = *ear.play;
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_FALSE(any_wrong_answer(p));
    EXPECT_EQ(p.at_read(1).said.end()[-2], "Ci sono 8 bustine: 5 verdi e 3 rosse.");
}

}  // namespace
