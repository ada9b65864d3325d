// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace problems_test;

constexpr const char* kUnguided = "Scrivi SUBITO il risultato della frazione e batti invio";

// The unguided check on 3/5 of 10 wants 6 at row 5, column 18.
TEST(AnswerRoutine, WrongNumberShowsTheRightOneThenCountsAndAsksAgain) {
    Playthrough p = with_numbers({"", "4", "", "123456", "", "6", "7"}, 2, 5, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    // An empty line is asked again in the same place, with nothing counted.
    const Snapshot& empty_again = p.at_read(4);
    EXPECT_EQ(cursor(empty_again), std::make_pair(5, 18));
    EXPECT_EQ(empty_again.beeps, 0);
    EXPECT_FALSE(empty_again.shows("Giusto"));
    EXPECT_EQ(empty_again.row(23), kUnguided);

    // The wrong answer: points stay at 0, the right answer is shown and the pupil confirms.
    const Snapshot& shown = p.at_read(5);
    EXPECT_EQ(cursor(shown), kPauseCursor);
    EXPECT_EQ(shown.text(2, 20, 19), " Giusto è --->  6  ");
    EXPECT_EQ(shown.text(1, 40, 9), "PUNTI  0 ");
    EXPECT_EQ(shown.text(5, 18, 6), "123456");
    EXPECT_EQ(shown.beeps, 0);

    // Then the beep, the error, and the question again on a clean field.
    const Snapshot& asked_again = p.at_read(6);
    EXPECT_EQ(cursor(asked_again), std::make_pair(5, 18));
    EXPECT_EQ(asked_again.beeps, 1);
    EXPECT_EQ(asked_again.text(1, 2, 10), "errori  1 ");
    EXPECT_EQ(asked_again.text(5, 18, 7), std::string(7, ' '));
    EXPECT_EQ(asked_again.text(2, 20, 20), std::string(20, ' '));
    EXPECT_EQ(asked_again.text(23, 71, 9), std::string(9, ' '));
    EXPECT_EQ(asked_again.row(23), kUnguided);

    // A right answer is worth ten points; the next wrong one takes them away again.
    EXPECT_EQ(p.at_read(7).text(1, 40, 10), "PUNTI  10 ");
    EXPECT_EQ(p.screen().text(1, 40, 9), "PUNTI  0 ");
}

TEST(AnswerRoutine, ValueOfTheLineIsWhatCounts) {
    // "6 pezzi" is taken as 6; ".6e1" too.
    Playthrough p = with_numbers({"", "4", "6 pezzi", ".6e1", "sei"}, 2, 5, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(4).text(1, 40, 10), "PUNTI  10 ");
    EXPECT_EQ(p.at_read(5).text(1, 40, 10), "PUNTI  20 ");
    EXPECT_EQ(p.beeps(), 0);
}

}  // namespace
