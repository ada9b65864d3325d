// SPDX-License-Identifier: GPL-3.0-or-later
// The set of the first problem as a listener hears it: undivided while the pupil says into how
// many fractions it goes, then divided, then with the fractions considered coloured; and the
// questions whose answers are worked out (one fraction's worth, the whole) hear the picture
// without the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_frame/testing/by_ear.hpp"
#include "playing.hpp"

namespace {

using namespace whole_from_part::testing;

TEST(WholeFromPartByEar, TheSetIsToldAtEachQuestionAndNeverItsWorth) {
    // 3/4 of the barrel are 120 litres: one fraction 40, the whole 160. F3 at both.
    std::vector<std::string> lines = {""};
    append(lines, right_lines(0));
    // The lines typed at those reads: F3, then the answer.
    lines[read_of(0, kAskOne) - 1] = std::string("\x13") + "40";
    lines[read_of(0, kAskWholeFormula) - 1] = std::string("\x13") + "160";
    lines.pop_back();  // stop at the closing pause
    Playthrough p(lines);
    play(p);
    ASSERT_EQ(p.reads(), lines.size() + 1);
    EXPECT_EQ(p.beeps(), 0);
    const struct {
        Read read;
        const char* words;
    } heard[] = {
        {kAskParts, "L'insieme è un rettangolo, non ancora diviso."},
        {kAskConsidered, "L'insieme è diviso in 4 frazioni uguali."},
        {kAskWorth, "L'insieme è diviso in 4 frazioni uguali; le prime 3 sono colorate."},
        {kAskWholeFormula, "L'insieme è diviso in 4 frazioni uguali; la prima è colorata."},
    };
    for (const auto& h : heard) {
        EXPECT_TRUE(cf::testing::said_before_question(p.at_read(read_of(0, h.read)), h.words))
            << h.words << ": heard "
            << ::testing::PrintToString(p.at_read(read_of(0, h.read)).said);
    }
    const auto described = cf::testing::pictures_described(p);
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ(described[0], "L'insieme è diviso in 4 frazioni uguali; le prime 3 sono colorate.");
    EXPECT_EQ(described[0].find("40"), std::string::npos) << "one fraction's worth is worked out";
    EXPECT_EQ(described[1].find("160"), std::string::npos) << "the whole is worked out";
}

}  // namespace
