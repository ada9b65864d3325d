// SPDX-License-Identifier: GPL-3.0-or-later
// The problems on the set played by ear: at each kind of question, the facts that answer it are
// found in what was said aloud so far, never on the screen.
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace whole_from_part::testing;
using cf::testing::heard_fraction;
using cf::testing::heard_number;

TEST(WholeFromPartByEar, EachQuestionOfAProblemIsAnsweredFromWhatWasSaid) {
    std::vector<std::string> lines = {""};
    append(lines, right_lines(0));
    Playthrough p(lines);
    play(p);
    const auto& right = kRightAnswers[0];
    const auto upto = [&](Read r) { return p.heard(1, read_of(0, r)); };

    // The fraction of the text, heard as one fraction: its denominator is the fractions of the
    // set, its numerator the fractions considered.
    const auto fraction = heard_fraction(upto(kAskParts));
    ASSERT_TRUE(fraction.has_value()) << upto(kAskParts);
    EXPECT_EQ(std::to_string(fraction->second), right[0]);
    EXPECT_EQ(std::to_string(fraction->first), right[1]);
    // What the fractions considered are worth is in the text.
    EXPECT_TRUE(heard_number(upto(kAskWorth), std::stoi(right[2]))) << upto(kAskWorth);
    // One fraction and the whole follow from the facts heard.
    const int worth = std::stoi(right[2]);
    EXPECT_EQ(std::to_string(worth / fraction->first), right[3]);
    EXPECT_EQ(std::to_string(worth / fraction->first * fraction->second), right[4]);

    // Every question is said at its read, the last thing said. The two fields without words
    // say what they complete: the formula D/D = P x D =, and the fraction D/D beside the set.
    for (const Read r : {kAskParts, kAskConsidered, kAskWorth, kAskOne}) {
        ASSERT_FALSE(p.at_read(read_of(0, r)).said.empty()) << "read " << r;
    }
    EXPECT_EQ(p.at_read(read_of(0, kAskWholeFormula)).said.back(),
              "4 quarti uguale 40 per 4 uguale?");
    EXPECT_EQ(p.at_read(read_of(0, kAskWholeBeside)).said.back(), "4 quarti, quanto?");
}

// A thousands point in a problem's text is heard as one whole number.
TEST(WholeFromPartByEar, AThousandsPointIsOneNumber) {
    std::vector<std::string> lines = right_lines(1);
    Playthrough p(lines);
    play_from(p, 1.0f);
    const std::string heard = p.heard(1, kAskWorth);
    EXPECT_TRUE(heard_number(heard, std::stoi(kRightAnswers[1][2]))) << heard;
}

}  // namespace
