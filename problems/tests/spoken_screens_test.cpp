// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil who has the screen read aloud hears in the problems: the menu, whose legend leaves
// a blank before each sign, and the question that follows a choice.
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using Rows = std::vector<std::string>;

TEST(ProblemsSpoken, MenuAndTheQuestionAfterAChoice) {
    problems_test::Playthrough p(problems_test::start_with("1"));
    problems_test::play(p);
    ASSERT_GE(p.reads(), 3u);
    EXPECT_EQ(p.at_read(2).said, (Rows{"F: fine. M: menu.", "ATTIVITA' SULLE FRAZIONI",
                                       "PERCORSO COMPLETO, 1", "PROBLEMA, 2", "VERIFICA GUIDATA, 3",
                                       "VERIFICA NON GUIDATA, 4", "SCEGLI (1, 2, 3, 4)"}));
    EXPECT_EQ(p.at_read(3).said.back(), "CON AIUTO ? S o N");
}

}  // namespace
