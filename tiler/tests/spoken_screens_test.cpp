// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil who has the screen read aloud hears from the tiler: the problem with the blanks
// to fill said as pauses, its first question, and the next question after a right answer.
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using Rows = std::vector<std::string>;
using tiler::testing::Playthrough;

TEST(TilerSpoken, TheProblemAndItsFirstTwoQuestions) {
    Playthrough p({"", "4"});
    tiler::testing::play(p, 12);
    ASSERT_GE(p.reads(), 3u);
    EXPECT_EQ(p.at_read(2).said,
              (Rows{"INSIEME piastrelle", "IL PIASTRELLISTA",
                    "Il piastrellista ha usato, piastrelle per coprire i", "del terrazzo.",
                    "Quante piastrelle servono per tutto il terrazzo ?", "R: fine. M: menu.",
                    "Il terrazzo non è ancora diviso.",
                    "In quanti giorni termina il lavoro ? (minimo 3/ massimo 6)"}));
    EXPECT_EQ(p.at_read(3).said.back(), "Quanti giorni ha lavorato ? (minimo 2)");
}

}  // namespace
