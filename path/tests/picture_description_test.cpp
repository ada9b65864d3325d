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

using namespace cf::testing;
using path_testing::any_wrong_answer;

const EarStep kGreen = heard_number("(\\d+) verd");
const EarStep kRed = heard_number("(\\d+) ross");
const EarStep kAll = heard_number("^Ci sono (\\d+) ");

struct ByEar {
    const char* what;
    float level;
    path_testing::Turn turn;
    std::vector<EarStep> steps;
    const char* picture;  // heard at the first read, just before its question
};

TEST(PathByEar, TheGreenAndRedContainersAreCountedByEar) {
    const ByEar cases[] = {
        // The fraction bar level asks both fractions by their numerator and denominator.
        {"nine boxes, four green",
         5.0f,
         {9.0f, 4.0f},
         {typed(""), typed(""), kGreen, kAll, typed(""), kRed, kAll},
         "Ci sono 9 confezioni: 4 verdi e 5 rosse."},
        // The contents level: the fraction of the bags, then the stickers in them.
        {"four bags, one green, three stickers in each",
         8.0f,
         {4.0f, 1.0f, 3.0f},
         {typed(""), typed(""), kGreen, kAll, typed(""), typed("3"), typed(""), kRed, kAll},
         "Ci sono 4 bustine: 1 verde e 3 rosse."},
    };
    for (const ByEar& c : cases) {
        std::vector<float> draws;
        path_testing::add_draws(draws, c.turn, 10.0f);
        path_testing::add_contents_draw(draws, c.turn);
        const auto ear = play_by_ear(c.steps, [&](Playthrough& p) {
            p.fix_random(draws);
            level_path::PathProgram path(p.screen());
            p.run([&] { path.play_level(c.level); });
        });
        EXPECT_EQ(ear_faults(ear, c.steps.size()), "") << c.what;
        EXPECT_FALSE(any_wrong_answer(*ear.play)) << c.what;
        EXPECT_TRUE(said_before_question(ear.play->at_read(1), c.picture)) << c.what;
    }
}

TEST(PathByEar, TheEighthsAreReadOffTheArrowsByEar) {
    // Two stickers in each of the eight bags: the arrows lead to 6 in the red, 2 in one, 10 in
    // the green and 16 in all.
    const std::vector<EarStep> steps = {typed(""),
                                        typed(""),
                                        heard_number("(\\d+) nelle 3 rosse"),
                                        heard_number("(\\d+) in una sola"),
                                        heard_number("(\\d+) nelle 5 verdi"),
                                        heard_number("(\\d+) in tutte le 8")};
    const auto ear = play_by_ear(steps, [](Playthrough& p) {
        level_path::PathProgram path(p.screen());
        p.run([&] { path.play_level(13.0f); });
    });
    EXPECT_EQ(ear_faults(ear, steps.size()), "");
    EXPECT_FALSE(any_wrong_answer(*ear.play));
    EXPECT_TRUE(
        said_before_question(ear.play->at_read(1), "Ci sono 8 bustine: 5 verdi e 3 rosse."));
}

}  // namespace
