// SPDX-License-Identifier: GPL-3.0-or-later
// The path played by ear: at each kind of question whose facts are in the text, they are found
// in what was said aloud so far, never on the screen.
#include <gtest/gtest.h>

#include <regex>

#include "path_playing.hpp"

namespace {

using namespace path_testing;
using cf::testing::heard_fraction;

void play(Session& s, float level, const Turn& t) {
    std::vector<float> draws;
    add_draws(draws, t, 10.0f);
    s.play.fix_random(draws);
    s.level(level);
}

// The sentence "N delle D confezioni" (or "dei D quinti") heard last before a read, as N and D.
std::pair<int, int> heard_sentence(const std::string& heard) {
    static const std::regex sentence(R"((\d+), (?:delle|dei|degli), (\d+) )");
    std::pair<int, int> found{-1, -1};
    for (auto it = std::sregex_iterator(heard.begin(), heard.end(), sentence);
         it != std::sregex_iterator(); ++it) {
        found = {std::stoi((*it)[1]), std::stoi((*it)[2])};
    }
    return found;
}

// Level 1: a sentence is said whole, then asked again with a number missing, then with the
// other; each missing number is the one heard in its place.
TEST(PathByEar, TheMissingNumberIsTheOneHeard) {
    const Turn t{5.0f, 2.0f};
    const Lines lines = clean_turn(1.0f, t);
    Session s(lines);
    play(s, 1.0f, t);
    static const std::regex denominator_asked(R"(^\d+, (?:delle|dei|degli), [a-z]+$)");
    std::size_t asked = 0, denominators = 0;
    for (std::size_t n = 2; n <= s.play.reads() && n <= lines.size(); ++n) {
        const std::string question = s.play.at_read(n).said.back();
        if (std::regex_match(question, denominator_asked)) {
            // "2, delle, [the field] confezioni": the number heard there before.
            ++denominators;
            EXPECT_EQ(typed(static_cast<float>(heard_sentence(s.play.heard(1, n - 1)).second)),
                      lines[n - 1]);
            continue;
        }
        if (!question.ends_with("quanto?")) continue;
        ++asked;
        // The question says what is still there; the number missing is first in the sentence.
        const auto [numerator, denominator] = heard_sentence(s.play.heard(1, n - 1));
        ASSERT_GT(denominator, 0) << s.play.heard(1, n);
        EXPECT_NE(question.find(std::to_string(denominator)), std::string::npos) << question;
        EXPECT_EQ(typed(static_cast<float>(numerator)), lines[n - 1]) << question;
    }
    EXPECT_EQ(asked, 6u);
    EXPECT_EQ(denominators, 6u);
}

// Level 4: the fraction is said as one, and each of its terms is asked by its name.
TEST(PathByEar, TheTermsOfAFractionHeardAsOne) {
    const Turn t{5.0f, 2.0f};
    const Lines lines = clean_turn(4.0f, t);
    Session s(lines);
    play(s, 4.0f, t);
    const auto fraction = heard_fraction(s.play.heard(1, 2));
    ASSERT_TRUE(fraction.has_value()) << s.play.heard(1, 2);
    EXPECT_EQ(s.play.at_read(3).said.back(), "numeratore, quanto?");
    EXPECT_EQ(typed(static_cast<float>(fraction->first)), lines[2]);
    EXPECT_EQ(s.play.at_read(4).said.back(), "denominatore, quanto?");
    EXPECT_EQ(typed(static_cast<float>(fraction->second)), lines[3]);
}

}  // namespace
