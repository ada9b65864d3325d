// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil who has the screen read aloud hears in the problems on the set: the problem and
// its first question, and the wrong-answer panel, where the faces and arrows say nothing.
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using Rows = std::vector<std::string>;
using whole_from_part::testing::Playthrough;

TEST(WholeFromPartSpoken, TheProblemItsQuestionAndAWrongAnswer) {
    Playthrough p({"", "40"});
    whole_from_part::testing::play(p);
    ASSERT_GE(p.reads(), 3u);
    // The fraction drawn over three rows is one fraction.
    EXPECT_EQ(p.at_read(2).said,
              (Rows{"INSIEME litri", "Marco ha spillato dalla botte i", "3 quarti",
                    "del vino, cioè 120 litri. Quanto vino conteneva la botte?",
                    "R: fine. M: menu.", "L'insieme è un rettangolo, non ancora diviso.",
                    "in quante frazioni è diviso l'insieme?"}));
    const Rows& wrong = p.at_read(3).said;
    EXPECT_EQ(wrong.front(), "giusto, 4");
    EXPECT_EQ(wrong[1], "HAI SCRITTO, 40");
    // The panel waits on the problem's row: the question is that row up to the cursor.
    EXPECT_EQ(wrong.back(), "Marco ha spillato dalla botte i, INVIO");
}

}  // namespace
