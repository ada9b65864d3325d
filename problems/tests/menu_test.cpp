// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace problems_test;

// Plays the credits, the menu and the ways back to it from scripted lines, looking at the screen
// as it was when each line was about to be read. Read 1 is the credits, read 2 the menu and read 3
// the first question of the chosen activity. A script that ends the program with "M" gives
// Outcome::Ended, and one that runs out of lines gives Outcome::InputEnded, so the outcome tells
// how the play stopped.
constexpr std::pair<int, int> kMenuCursor = {14, 24};  // after "SCEGLI (1 / 2 / 3 / 4) "

// The title alone would not tell that the program is waiting for a choice; the cursor just after
// the prompt does.
bool shows_menu(const Snapshot& s) {
    return s.row(2) == "ATTIVITA' SULLE FRAZIONI" && cursor(s) == kMenuCursor;
}

TEST(ProblemsMenu, CreditsAnnounceTheAnswersThenTheMenuIn80Columns) {
    Playthrough p({"", "m"});
    EXPECT_EQ(play(p), Outcome::Ended);
    ASSERT_EQ(p.reads(), 2u);
    const Snapshot& credits = p.at_read(1);
    EXPECT_EQ(credits.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(credits.text(22, 10, 16), "R=FINE   M=MENU ");
    EXPECT_EQ(credits.text(21, 25, 7), "INVIO  ");
    // The prompt starts at column 25 and is 7 characters long, so typing begins at 25 + 7 = 32.
    EXPECT_EQ(credits.cursor_col, 32);

    const Snapshot& menu = p.at_read(2);
    EXPECT_EQ(menu.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(menu.row(2), "ATTIVITA' SULLE FRAZIONI");
    EXPECT_EQ(menu.row(4), "PERCORSO COMPLETO           1");
    EXPECT_EQ(menu.row(6), "PROBLEMA                    2");
    EXPECT_EQ(menu.row(8), "VERIFICA GUIDATA            3");
    EXPECT_EQ(menu.row(10), "VERIFICA NON GUIDATA       4");
    EXPECT_EQ(menu.text(1, 60, 18), "F =FINE   M =MENU ");
    EXPECT_EQ(menu.row(14), "SCEGLI (1 / 2 / 3 / 4)");
    EXPECT_EQ(cursor(menu), kMenuCursor);
    // Here the screen is the final one, after "m" was handled, not the one kept at read 2.
    EXPECT_EQ(p.screen().text(2, 1, 80), std::string(80, ' '));  // "m" cleared the screen
}

TEST(ProblemsMenu, CreditsTakeTheNavigationAnswers) {
    Playthrough ends({"M"});
    EXPECT_EQ(play(ends), Outcome::Ended);
    EXPECT_EQ(ends.reads(), 1u);

    // "f" at the credits does what the plain Enter does, and the small letter counts as the
    // capital.
    Playthrough back({"f", "M"});
    EXPECT_EQ(play(back), Outcome::Ended);
    ASSERT_EQ(back.reads(), 2u);
    EXPECT_TRUE(shows_menu(back.at_read(2)));
}

TEST(ProblemsMenu, ChoiceOutsideOneToFourShowsTheMenuAgain) {
    // Each of the five refused lines brings the menu back, so it is seen at reads 2 to 7, the last
    // of them taking "m".
    Playthrough p({"", "0", "5", "abc", "4.5", "-1", "m"});
    EXPECT_EQ(play(p), Outcome::Ended);
    ASSERT_EQ(p.reads(), 7u);
    for (std::size_t n = 2; n <= 7; ++n) EXPECT_TRUE(shows_menu(p.at_read(n))) << "read " << n;
}

struct ChoiceCase {
    const char* typed;
    const char* seen;  // what the first screen of the activity shows
    std::pair<int, int> at;
};

TEST(ProblemsMenu, EachChoiceStartsItsActivity) {
    // 1.5 and 2.5 are inside the range but equal none of 2, 3 and 4, so they start the complete
    // path. For "2" the text looked for is only the legend, which the menu has too; there the
    // cursor at the pause tells the two apart.
    const ChoiceCase cases[] = {
        {"1", " LAVORO SULLE FRAZIONI CON PROBLEMA", {12, 28}},
        {"2.5", " LAVORO SULLE FRAZIONI CON PROBLEMA", {12, 28}},
        {"1.5", " LAVORO SULLE FRAZIONI CON PROBLEMA", {12, 28}},
        {"2", "F =FINE   M =MENU", kPauseCursor},
        {"3", "verifica con  guida", {5, 18}},
        {"4", "verifica senza guida", {5, 18}},
    };
    for (const ChoiceCase& c : cases) {
        Playthrough p({"", c.typed});
        EXPECT_EQ(play(p), Outcome::InputEnded);
        // Two lines are typed, and the third read finds the script empty.
        ASSERT_EQ(p.reads(), 3u) << c.typed;
        EXPECT_TRUE(p.at_read(3).shows(c.seen)) << c.typed;
        EXPECT_EQ(cursor(p.at_read(3)), c.at) << c.typed;
        EXPECT_EQ(p.at_read(3).mode, cf::GraphicsMode::Mono640) << c.typed;
    }
}

TEST(ProblemsMenu, FAnywhereReturnsToTheMenuWithTheCountersAtZero) {
    // Unguided checks on 3/5 of 10: two wrong answers, two right ones, then "F" at the third
    // question; the same check again counts from 0.
    Playthrough p =
        with_numbers({"", "4", "1", "", "1", "", "6", "6", "F", "4", "1", "", "6"}, 2, 5, 3);
    // A wrong answer uses two lines, the number and the pause, and the same question comes again.
    // Reads 3 to 6 are thus two errors on exercise 1, and reads 7 and 8 the two right answers.
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(7).text(1, 2, 10), "errori  2 ");
    const Snapshot& before = p.at_read(9);
    // The two errors took nothing away, since the points were at 0 and do not go below it.
    EXPECT_EQ(before.text(1, 40, 10), "PUNTI  20 ");
    EXPECT_EQ(before.text(1, 20, 17), " esercizio n.  3 ");
    EXPECT_TRUE(shows_menu(p.at_read(10)));
    // The first wrong answer after the menu: one error, points at 0, the first exercise.
    const Snapshot& again = p.at_read(13);
    EXPECT_EQ(again.text(1, 2, 10), "errori  1 ");
    EXPECT_EQ(again.text(1, 40, 9), "PUNTI  0 ");
    // Exercise 2, not 4: the exercise number began again along with the errors and points.
    EXPECT_EQ(p.screen().text(1, 20, 17), " esercizio n.  2 ");
    EXPECT_EQ(p.screen().text(1, 40, 10), "PUNTI  10 ");
}

TEST(ProblemsMenu, FInsideThePathAndTheProblemLeadsToTheMenu) {
    const std::vector<std::string> scripts[] = {
        {"", "1", "f"},                // the first opening question
        {"", "1", "N", "S", "F"},      // the pupil's own numbers
        {"", "1", "N", "N", "", "F"},  // a pause of the lesson
        {"", "2", "", "F"},            // the choice of the subject
    };
    for (const auto& lines : scripts) {
        std::vector<std::string> typed = lines;
        // "m" would end the program at other questions too, so the check below looks at the screen
        // where it was typed, which has to be the menu.
        typed.push_back("m");
        Playthrough p = with_numbers(typed, 3, 4, 3);
        EXPECT_EQ(play(p), Outcome::Ended);
        ASSERT_EQ(p.reads(), typed.size()) << lines.back();
        EXPECT_TRUE(shows_menu(p.at_read(typed.size()))) << lines.back();
    }
}

}  // namespace
