// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace problems_test;

// Plays the two kinds of check from scripted lines and compares the screen as it stood at each
// read, before that line was typed. Read 1 is the credits, read 2 the menu and read 3 the first
// question. The numbers 2, 5, 3 are the unit value, the denominator and the numerator, so the
// total is 2 x 5 = 10 and the result 2 x 3 = 6. Each script stops in the middle of a check, which
// has no end of its own, so the outcome is InputEnded.
TEST(Checks, GuidedCheckFillsTheChainTwoColumnsLeftOfTheLesson) {
    // 3/5 of 10: the total, the divisor, the unit value, the numerator, the result.
    Playthrough p = with_numbers({"", "3", "10", "5", "2", "3", "6"}, 2, 5, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    // Five fields of the first exercise, then the first field of the second. The numerator stands
    // at column 38, against 40 in the lesson; the other columns are the same.
    const std::pair<int, int> fields[] = {{5, 18}, {5, 24}, {5, 32}, {5, 38}, {5, 48}, {9, 18}};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        EXPECT_EQ(cursor(p.at_read(3 + i)), fields[i]) << "question " << i + 1;
    }
    const Snapshot& first = p.at_read(3);
    EXPECT_EQ(first.text(4, 1, 4), "  3 ");
    EXPECT_EQ(first.text(4, 40, 19), "verifica con  guida");
    // The field being asked is blank, and the four still to come show dots.
    EXPECT_EQ(first.row(5), " --- di  10 -->      : . . ---->. . . x . . --> . .");
    EXPECT_EQ(first.row(6), "  5");
    EXPECT_EQ(first.row(23), "Scrivi  il numero   e batti invio");
    EXPECT_EQ(p.at_read(6).row(5), " --- di  10 -->  10   :  5   ---> 2 x    --> . .");
    EXPECT_EQ(p.at_read(7).row(5), " --- di  10 -->  10   :  5----> 2 x  3 -->");
    // The next exercise stands four rows lower, the finished one stays above it.
    const Snapshot& next = p.at_read(8);
    EXPECT_EQ(next.text(1, 20, 17), " esercizio n.  2 ");
    // Five right answers at ten points each.
    EXPECT_EQ(next.text(1, 40, 10), "PUNTI  50 ");
    EXPECT_EQ(next.row(8), "  3");
    EXPECT_EQ(next.row(9), " --- di  10 -->      : . . ---->. . . x . . --> . .");
    EXPECT_EQ(next.text(5, 48, 1), "6");
    EXPECT_EQ(p.beeps(), 0);
}

TEST(Checks, UnguidedCheckFiveToAScreenWithoutEnd) {
    std::vector<std::string> lines = {"", "4"};
    for (int i = 0; i < 7; ++i) lines.push_back("6");
    Playthrough p = with_numbers(lines, 2, 5, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    // Nine scripted lines, and a tenth read that finds none left.
    ASSERT_EQ(p.reads(), 10u);
    // The row of each numerator; the question is one row below. After row 20 the next exercise
    // goes back to row 4.
    const int rows[] = {4, 8, 12, 16, 20, 4, 8, 12};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(cursor(p.at_read(3 + i)), std::make_pair(rows[i] + 1, 18))
            << "exercise " << i + 1;
        EXPECT_EQ(p.at_read(3 + i).row(rows[i] + 1), " --- di  10 -->") << "exercise " << i + 1;
    }
    const Snapshot& first = p.at_read(3);
    EXPECT_EQ(first.text(4, 40, 20), "verifica senza guida");
    EXPECT_EQ(first.row(23), "Scrivi SUBITO il risultato della frazione e batti invio");
    // The fifth exercise at the foot of a full screen; the sixth on a cleared one.
    const Snapshot& fifth = p.at_read(7);
    EXPECT_EQ(fifth.text(5, 18, 1), "6");
    EXPECT_EQ(fifth.text(17, 18, 1), "6");
    EXPECT_EQ(fifth.text(1, 20, 17), " esercizio n.  5 ");
    const Snapshot& sixth = p.at_read(8);
    for (int r = 8; r <= 22; ++r) EXPECT_EQ(sixth.row(r), "") << r;
    EXPECT_EQ(sixth.text(5, 18, 1), " ");
    // Clearing the screen takes the exercise label with it, and at this read it is not back yet,
    // though the legend is. The count itself goes on, as the 8 at the last read shows.
    EXPECT_EQ(sixth.text(1, 20, 17), std::string(17, ' '));
    EXPECT_EQ(sixth.text(1, 60, 18), "F =FINE   M =MENU ");
    EXPECT_EQ(p.last().text(1, 20, 17), " esercizio n.  8 ");
    EXPECT_EQ(p.last().text(1, 40, 10), "PUNTI  70 ");
}

TEST(Checks, WrongAnswerInACheckBeepsAndAsksAgain) {
    Playthrough p = with_numbers({"", "3", "10", "4", "", "5"}, 2, 5, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    // Read 5 is the pause that shows the right divisor; its empty line leads back to the same
    // field at read 6.
    EXPECT_EQ(p.at_read(5).text(2, 20, 18), " Giusto è --->  5 ");
    EXPECT_EQ(cursor(p.at_read(6)), std::make_pair(5, 24));
    EXPECT_EQ(p.at_read(6).text(1, 2, 10), "errori  1 ");
    EXPECT_EQ(cursor(p.last()), std::make_pair(5, 32));
    EXPECT_EQ(p.beeps(), 1);
    // Unlike in the lesson, a wrong number repeats only its own question and does not start the
    // work again.
    EXPECT_FALSE(p.last().shows("Ricominciamo"));
}

}  // namespace
