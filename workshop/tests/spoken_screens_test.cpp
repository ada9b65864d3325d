// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil who has the screen read aloud hears in the workshop: the credits, the menu with
// its legend as keys and the question last, and the first question of the first exercise.
#include <gtest/gtest.h>

#include "workshop_run.hpp"

namespace {

using Rows = std::vector<std::string>;

TEST(WorkshopSpoken, CreditsMenuAndFirstExercise) {
    cf::testing::Playthrough p({"", "1"});
    workshop_test::play(p);
    ASSERT_GE(p.reads(), 3u);
    EXPECT_EQ(p.at_read(1).said,
              (Rows{"PROGETTO TALVO", "DIDATTICA DELLA MATEMATICA", "AUTORE :", "Gruppo di matematica",
                    "DISTRIBUTORE", "Libera per le scuole", "INVIO"}));

    const Rows& menu = p.at_read(2).said;
    ASSERT_EQ(menu.size(), 13u);
    EXPECT_EQ(menu.front(), "ATTIVITA' SULLE FRAZIONI");
    EXPECT_EQ(menu[8], "8 - UGUAGLIANZA DI FRAZIONI");
    EXPECT_EQ(menu[10], "R: fine. M: menu.");
    // The prompt runs over two rows; both are the question, said last.
    EXPECT_EQ(menu[11], "scegli l'esercizio (1, 2, 3");
    EXPECT_EQ(menu[12], "4, 5, 6, 7, 8, 9)");

    // A new mode: the whole screen is new, the list of numbers first, with a pause after each
    // comma, the road as the picture shows it, and the question last; its prompt has no words,
    // so it asks "quanto?".
    EXPECT_EQ(p.at_read(3).said, (Rows{"scegli tra questi numeri 2, 3, 4, 6, 8, 10, 12, 15, 16, "
                                       "20, 24, 30, 32, 40, 48, 60, 80, 96,",
                                       "120, 160, 240", "R: fine. M: menu.",
                                       "La strada non è ancora divisa.", "quanto?"}));
}

}  // namespace
