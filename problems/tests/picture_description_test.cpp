// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson of the problem program played by ear: the boxes and the arrows over them are heard
// before the questions that count them, and the questions whose answers are worked out (what the
// boxes taken are worth, the total) hear the picture without the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_frame/testing/by_ear.hpp"
#include "playing.hpp"

namespace {

using cf::testing::EarStep;
using cf::testing::heard_number;
using cf::testing::play_by_ear;
using cf::testing::typed;
using problems_test::Playthrough;

const std::string kF3 = "\x13";  // typed, the key F3

TEST(ProblemsByEar, TheLessonsBoxesAreCountedByEarAndTheirWorthIsNotTold) {
    // 3/4 of 12: four boxes worth 3 each, the first three taken.
    std::vector<EarStep> steps;
    for (const char* line : {"", "1", "N", "N", "", "", "12"}) steps.push_back(typed(line));
    steps.push_back(heard_number("^Ci sono (\\d+) scatole"));  // 12 : ? (the boxes)
    for (const char* line : {"3", "3", "", "", ""}) steps.push_back(typed(line));
    // 3 x ?: the boxes taken.
    steps.push_back(heard_number("Una freccia copre le prime (\\d+) e"));
    for (const char* line : {"", "9"}) steps.push_back(typed(line));
    // Beside the boxes taken: what they are worth; F3 first.
    steps.push_back(typed(kF3 + "9"));
    for (const char* line : {"3", "3", "3", "", "", "", "9", "3", "12"}) {
        steps.push_back(typed(line));
    }
    // The recap: the total, at the end of the longest arrow; F3 first.
    steps.push_back(typed(kF3 + "12"));
    const auto ear = play_by_ear(steps, [](Playthrough& p) {
        p.fix_random(problems_test::random_for(3, 4, 3));
        problems_test::play(p);
    });
    EXPECT_EQ(cf::testing::ear_faults(ear, steps.size()), "");
    Playthrough& p = *ear.play;
    ASSERT_EQ(p.reads(), steps.size() + 1);
    EXPECT_EQ(p.beeps(), 0) << "a count heard was wrong";
    EXPECT_EQ(p.at_read(5).said.end()[-2], "Ci sono 4 scatole uguali, numerate da 1 a 4.");
    const auto described = cf::testing::pictures_described(p);
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ(
        described[0],
        "Ci sono 4 scatole uguali, numerate da 1 a 4. Le prime 3 sono colorate. Sotto ogni scatola "
        "c'è il suo valore. Alla fine delle prime 3 va il loro valore.");
    EXPECT_EQ(
        described[1],
        "Ci sono 4 scatole uguali, numerate da 1 a 4. Manca il numero alla fine della freccia che "
        "copre tutte le 4 scatole.");
    EXPECT_EQ(described[0].find('9'), std::string::npos);
    EXPECT_EQ(described[1].find("12"), std::string::npos);
}

}  // namespace
