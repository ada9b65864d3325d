// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "path_playing.hpp"

namespace {

using cf::testing::Outcome;
using path_testing::add;
using path_testing::add_draws;
using path_testing::Lines;
using path_testing::Session;
using path_testing::Turn;

// Plays the first turn of levels 1 to 6 with chosen numbers and compares the text shown at given
// reads with the expected rows. Each test types too few lines on purpose, so the session stops
// with InputEnded at the screen of interest, which last() then returns. Reads are counted from 1,
// so adding or dropping a typed line shifts the indexes used below. The draws assume the range 10:
// D = 8 and N = 3 become 0.75 and 0.25.
std::vector<float> draws_for(const Turn& t) {
    std::vector<float> draws;
    add_draws(draws, t, 10.0f);
    return draws;
}

TEST(PathReadingLevels, LevelOneSaysTheSameFractionThreeWays) {
    struct Case {
        Turn turn;
        const char* container_row;  // row 11 at the first sentence
        const char* first;          // row 13: the containers
        const char* third;          // row 13: the fraction by its name
        const char* name_row;       // from column 26 of row 11 at the third sentence
    };
    // The denominators pick out the wording: 8 needs "degli" before the vowel of "ottavi", while 4
    // and 10 take "dei". The 10 also checks that a two-digit number fits its field and that the
    // containers become "scatole".
    const Case cases[] = {
        {{8.0f, 3.0f},
         "bustine verdi",
         "    3    delle        8 bustine",
         "    3    degli        8 ottavi",
         " 8 ottavi"},
        {{4.0f, 1.0f},
         "bustine verdi",
         "    1    delle        4 bustine",
         "    1    dei          4 quarti",
         " 4 quarti"},
        {{10.0f, 7.0f},
         "scatole verdi",
         "    7    delle        10 scatole",
         "    7    dei          10 decimi",
         " 10 decimi"},
    };
    for (const Case& c : cases) {
        const std::string n = path_testing::typed(c.turn.green);
        const std::string d = path_testing::typed(c.turn.parts);
        const std::string r = path_testing::typed(c.turn.parts - c.turn.green);
        const Lines pair = {"", n, d, "", r, d};
        // One Enter for the picture and two sentences of six lines make 13 lines, so the session
        // ends at read 14, before anything is typed for the third sentence.
        Lines lines = {""};
        add(lines, pair);
        add(lines, pair);
        Session s(lines);
        s.play.fix_random(draws_for(c.turn));
        EXPECT_EQ(s.level(1.0f), Outcome::InputEnded);
        const auto& first = s.play.at_read(2);
        EXPECT_EQ(first.row(11), c.container_row);
        EXPECT_EQ(first.row(13), c.first);
        EXPECT_EQ(first.text(22, 10, 16), "R=FINE   M=MENU ");
        const auto& third = s.play.last();  // the pause before the third sentence is asked
        EXPECT_EQ(third.row(13), c.third);
        // The width is one leading space, the digits of D and the nine characters of " frazioni",
        // hence 10 plus the length of D.
        EXPECT_EQ(third.text(10, 26, 10 + static_cast<int>(d.size())), " " + d + " frazioni");
        EXPECT_EQ(third.text(11, 26, static_cast<int>(std::strlen(c.name_row))), c.name_row);
        EXPECT_EQ(third.row(18), "invio");
    }
}

TEST(PathReadingLevels, AWrongAnswerLeavesTheSentenceAndAsksAtTheSameField) {
    // D = 5, N = 2: the pupil types 20 for D at (13, 20).
    Session s({"", "", "2", "20", ""});
    s.play.fix_random(draws_for({5.0f, 2.0f}));
    EXPECT_EQ(s.level(2.0f), Outcome::InputEnded);
    // The fourth line is the wrong 20 and the fifth is Enter at the prompt after it, so the last
    // read is D asked a second time. The 2 already accepted must still stand in row 13, with the
    // field of D empty again.
    const auto& again = s.play.last();
    EXPECT_EQ(again.cursor_row, 13);
    EXPECT_EQ(again.cursor_col, 20);
    EXPECT_EQ(again.row(13), "   2        ogni         quinti");
    EXPECT_EQ(again.text(20, 1, 29), "scrivi il numero scomparso   ");
    EXPECT_EQ(again.row(11), "confezioni verdi");
}

TEST(PathReadingLevels, FractionBarLevelsShowLessAndLess) {
    // D = 6, N = 4, at the pause before the green fraction is asked, then before the red one.
    struct Case {
        float level;
        const char* numerator_row;
        const char* bar_row;
        const char* denominator_row;
        const char* red_numerator_row;
    };
    // Level 3 shows the numbers, level 4 the numbers with the names of the terms, level 5 the
    // names alone and level 6 just the bar. With N = 4 the red numerator is 2, so a green value
    // left in a red row would be noticed.
    const Case cases[] = {
        {3.0f, "    4          4", "   ---        ogni", "    6          6", "    2          2"},
        {4.0f, "    4         numeratore", "   ---", "    6         denominatore",
         "    2         numeratore"},
        {5.0f, "       numeratore", "   ---", "       denominatore", "       numeratore"},
        {6.0f, "", "   ---", "", "   4"},  // the typed answer stays; the red bar is beside
    };
    for (const Case& c : cases) {
        Session s({"", "", "4", "6", ""});
        s.play.fix_random(draws_for({6.0f, 4.0f}));
        EXPECT_EQ(s.level(c.level), Outcome::InputEnded) << c.level;
        const auto& green = s.play.at_read(2);
        EXPECT_EQ(green.row(11), "scatole verdi") << c.level;
        EXPECT_EQ(green.row(13), c.numerator_row) << c.level;
        EXPECT_EQ(green.row(14), c.bar_row) << c.level;
        EXPECT_EQ(green.row(15), c.denominator_row) << c.level;
        const auto& red = s.play.at_read(5);
        // Only the start of the row is compared, because at level 6 the red fraction is set from
        // column 20 while the green answer keeps its place on the left.
        EXPECT_EQ(red.row(13).substr(0, std::strlen(c.red_numerator_row)), c.red_numerator_row)
            << c.level;
        EXPECT_EQ(red.text(11, c.level == 6.0f ? 20 : 1, 13), "scatole rosse") << c.level;
    }
}

TEST(PathReadingLevels, QuestionsOfTheBarLevelsNameTheTerm) {
    Session s({"", "", "4", "6", "", "2"});
    s.play.fix_random(draws_for({6.0f, 4.0f}));
    EXPECT_EQ(s.level(5.0f), Outcome::InputEnded);
    // The time panel stands further along row 20.
    EXPECT_EQ(s.play.at_read(3).text(20, 1, 15), "numeratore?    ");
    EXPECT_EQ(s.play.at_read(4).text(20, 1, 15), "denominatore?  ");
    // "denominatore?" is two characters longer than "numeratore?", so the trailing spaces prove
    // that the previous question was wiped out. The cursor rows 13 and 15 lie above and below the
    // bar in row 14.
    EXPECT_EQ(s.play.at_read(6).text(20, 1, 15), "numeratore?    ");
    EXPECT_EQ(s.play.at_read(6).cursor_row, 13);
    EXPECT_EQ(s.play.last().text(20, 1, 15), "denominatore?  ");
    EXPECT_EQ(s.play.last().cursor_row, 15);
}

}  // namespace
