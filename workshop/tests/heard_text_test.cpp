// SPDX-License-Identifier: GPL-3.0-or-later
// The workshop played by ear: at each kind of question of the road and of the comparison whose
// facts are in the text, they are found in what was said aloud so far, never on the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "first_exercises_run.hpp"

namespace {

using namespace first_exercises_test;
using cf::testing::heard_fraction;
using cf::testing::heard_number;

// The value after "uguale" in "3 ottavi uguale 0,375".
float heard_value(const std::string& row) {
    const auto at = row.rfind("uguale ");
    if (at == std::string::npos) return -1.0f;
    std::string number = row.substr(at + 7);
    std::replace(number.begin(), number.end(), ',', '.');
    return std::stof(number);
}

TEST(WorkshopByEar, TheRoadIsAnsweredFromWhatWasSaid) {
    Script s;
    s.choose("1");
    const std::size_t road = s.type_all(road_answers("40", "3", "12"));
    WorkshopRun run(s);
    run.play();
    const auto question = [&](std::size_t read) { return run.p.at_read(road + read).said.back(); };
    const auto heard_upto = [&](std::size_t read) { return run.p.heard(1, road + read); };

    // The width is chosen from a list heard as a list of numbers.
    EXPECT_TRUE(heard_number(heard_upto(kRoadWidth), 40)) << heard_upto(kRoadWidth);
    EXPECT_EQ(question(kRoadWidth), "quanto?");
    // How many fractions the road was divided into, said on the picture's text.
    EXPECT_EQ(question(kRoadParts), "in quante frazioni è stata divisa la strada ?");
    const auto fraction = heard_fraction(heard_upto(kRoadParts));
    ASSERT_TRUE(fraction.has_value()) << heard_upto(kRoadParts);
    EXPECT_EQ(*fraction, (std::pair{3, 12}));
    // How many were travelled, and the two terms of the fraction, each field named by its word.
    EXPECT_EQ(question(kRoadPercorse), "QUANTE DELLE 12 frazioni SONO STATE PERCORSE");
    EXPECT_EQ(question(kRoadNumerator), "NUMERATORE, quanto?");
    EXPECT_EQ(question(kRoadDenominator), "DENOMINATORE, quanto?");
    const auto terms = heard_fraction(heard_upto(kRoadNumerator));
    ASSERT_TRUE(terms.has_value());
    EXPECT_EQ(std::to_string(terms->first), road_answers("40", "3", "12")[kRoadNumerator]);
    EXPECT_EQ(std::to_string(terms->second), road_answers("40", "3", "12")[kRoadDenominator]);
}

TEST(WorkshopByEar, TheComparisonIsAnsweredFromWhatWasSaid) {
    Script s;
    s.choose("2");
    const std::size_t first = s.type_all({"40", "3", "", "60", "3", ""});
    const std::size_t same = s.type("no");
    const std::size_t bigger = s.type("2");
    s.type("");
    WorkshopRun run(s);
    run.play();
    (void)first;
    // Both fractions are said with their worth; the listener compares the worths heard.
    std::vector<float> worths;
    for (const std::string& row : run.p.at_read(same).said) {
        if (heard_fraction(row) && row.find("uguale") != std::string::npos)
            worths.push_back(heard_value(row));
    }
    ASSERT_EQ(worths.size(), 2u) << run.p.heard(same, same);
    EXPECT_EQ(run.p.at_read(same).said.back(), "le frazioni sono uguali?");
    EXPECT_NE(worths[0], worths[1]);
    EXPECT_EQ(run.p.at_read(bigger).said.back(), "è più grande la frazione 1 o la frazione 2 ?");
    EXPECT_LT(worths[0], worths[1]);
    // The answers worked out by ear were right: the exercise went on.
    EXPECT_TRUE(run.p.at_read(bigger + 1).said.front().starts_with("giusto"));
}

}  // namespace
