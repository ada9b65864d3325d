// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil who has the screen read aloud hears on the path: the introduction, the choice of
// the starting level with its question last, and the first screen of a level, where only what is
// new is said.
#include <gtest/gtest.h>

#include "path_playing.hpp"

namespace {

using Rows = std::vector<std::string>;

TEST(PathSpoken, IntroductionLevelChoiceAndFirstLevel) {
    path_testing::Session s({"", "", "11"});
    s.program();
    ASSERT_GE(s.play.reads(), 4u);
    EXPECT_EQ(s.play.at_read(2).said,
              (Rows{"PRIMO PERCORSO SULLE FRAZIONI", "CI SONO 13 LIVELLI DI PERCORSO",
                    "SI PASSA AL LIVELLO SEGUENTE SOLO SENZA ERRORI NEL PRECEDENTE",
                    "R: fine. M: menu.", "invio"}));
    const Rows& choice = s.play.at_read(3).said;
    ASSERT_FALSE(choice.empty());
    EXPECT_EQ(choice.back(), "LIVELLO DI PARTENZA ? (1 oppure 11 ?)");
    EXPECT_EQ(choice.front(), "AD OGNI LIVELLO GLI ERRORI VENGONO AZZERATI");
    // The legend after the cursor on the prompt's row is part of the question, after a pause.
    EXPECT_EQ(s.play.at_read(4).said.back(), "invio, R: fine. M: menu.");
}

}  // namespace
