// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "playing.hpp"

namespace {

using namespace whole_from_part::testing;

const std::string kFilled = "\x02";
const std::string kHollow = "\x01";

// Reads from the credits: 1 credits, 2 the first question of problem 1.
TEST(AnswerRoutine, RightAnswerShowsTheFilledFaceAndTheScorePanel) {
    Playthrough p({"", "4"}, 36000.0f, 125.0f);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    const auto& before = p.at_read(2);
    EXPECT_EQ(before.text(16, 70, 1), " ");
    EXPECT_EQ(before.text(18, 68, 6), "      ");
    const auto& after = p.at_read(3);
    EXPECT_EQ(after.text(16, 70, 1), kFilled);
    EXPECT_EQ(after.text(17, 68, 10), "ERRORI  0 ");
    EXPECT_EQ(after.text(18, 68, 10), "PUNTI  10 ");
    // The clock moved 125 s between the start-up (after the credits) and the answer.
    EXPECT_EQ(after.text(19, 68, 10), "MINUTI  2 ");
    EXPECT_EQ(after.text(20, 68, 11), "SECONDI  5 ");
    EXPECT_EQ(after.text(21, 65, 15), "problema n.  1 ");
    EXPECT_EQ(p.beeps(), 0);
}

TEST(AnswerRoutine, TwoWrongAnswersThenARightOne) {
    // Reads: 2 question, 3 "INVIO --> ", 4 question, 5 "INVIO --> ", 6 question, 7 next pause.
    Playthrough p({"", "5", "", "quattro", "", "4"}, 36000.0f, 125.0f);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), 7u);
    const auto& first = p.at_read(3);
    EXPECT_EQ(first.text(16, 70, 1), kHollow);
    EXPECT_EQ(first.text(17, 68, 10), "ERRORI  1 ");
    EXPECT_EQ(first.text(12, 55, 13), "giusto-->  4 ");
    EXPECT_EQ(first.row(13).substr(54), "HAI SCRITTO -> 5");
    EXPECT_EQ(first.text(14, 55, 10), "INVIO --> ");
    EXPECT_EQ(first.cursor_row, 14);
    EXPECT_EQ(first.cursor_col, 65);
    EXPECT_EQ(first.text(18, 68, 6), "      ");  // the points come after the prompt
    EXPECT_EQ(first.text(19, 68, 6), "      ");  // a wrong answer shows no time
    const auto& again = p.at_read(4);
    EXPECT_EQ(again.text(18, 68, 10), "PUNTI  0  ");
    for (int row = 12; row <= 14; ++row) EXPECT_EQ(again.text(row, 55, 25), std::string(25, ' '));
    EXPECT_EQ(again.row(1), "in quante frazioni è diviso l'insieme?");  // asked once, still there
    EXPECT_EQ(again.text(1, 50, 7), std::string(7, ' '));                 // a fresh field
    EXPECT_EQ(again.cursor_col, 50);
    EXPECT_EQ(p.at_read(5).row(13).substr(54), "HAI SCRITTO -> quattro");
    EXPECT_EQ(p.at_read(5).text(17, 68, 10), "ERRORI  2 ");
    EXPECT_EQ(p.at_read(6).text(18, 68, 10), "PUNTI  0  ");
    const auto& right = p.at_read(7);
    EXPECT_EQ(right.text(16, 70, 1), kFilled);
    EXPECT_EQ(right.text(17, 68, 10), "ERRORI  2 ");
    EXPECT_EQ(right.text(18, 68, 10), "PUNTI  10 ");
    // The time panel is written only now: 5 lines of 125 s since the start-up.
    EXPECT_EQ(right.text(19, 68, 11), "MINUTI  10 ");
    EXPECT_EQ(right.text(20, 68, 11), "SECONDI  25");
    EXPECT_EQ(p.beeps(), 0);
}

TEST(AnswerRoutine, AWrongAnswerLeavesTheTimePanelAsItWas) {
    // Right at the first question, then wrong at the second one.
    Playthrough p({"", "4", "", "9"}, 36000.0f, 125.0f);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    const auto& wrong = p.at_read(5);
    EXPECT_EQ(wrong.text(14, 55, 10), "INVIO --> ");
    EXPECT_EQ(wrong.text(19, 68, 10), "MINUTI  2 ");
    EXPECT_EQ(wrong.text(20, 68, 11), "SECONDI  5 ");
    EXPECT_EQ(wrong.text(12, 55, 13), "giusto-->  3 ");
}

TEST(AnswerRoutine, AnswersAreJudgedByTheirLeadingNumber) {
    struct Case {
        std::string typed;
        bool right;
    };
    const Case cases[] = {
        {"4", true},  {"4.0", true},    {"4 frazioni", true}, {"  4", true}, {"+4", true},
        {"40", false}, {"quattro", false}, {"no", false},       {"-4", false}, {"4.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        Playthrough p({"", c.typed});
        EXPECT_EQ(play(p), Outcome::InputEnded);
        ASSERT_EQ(p.reads(), 3u);
        const auto& next = p.at_read(3);
        if (c.right) {
            EXPECT_EQ(next.text(22, 1, 11), " I N V I O ");
            EXPECT_EQ(next.text(17, 68, 10), "ERRORI  0 ");
        } else {
            EXPECT_EQ(next.text(14, 55, 10), "INVIO --> ");
            EXPECT_EQ(next.text(17, 68, 10), "ERRORI  1 ");
        }
    }
}

TEST(AnswerRoutine, AnEmptyLineIsAskedAgainWithoutCounting) {
    Playthrough p({"", "", "   ", "4"});
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), 5u);
    for (std::size_t n = 3; n <= 4; ++n) {
        EXPECT_EQ(p.at_read(n).cursor_row, 1) << "read " << n;
        EXPECT_EQ(p.at_read(n).cursor_col, 50) << "read " << n;
        EXPECT_FALSE(p.at_read(n).shows("INVIO -->")) << "read " << n;
        EXPECT_EQ(p.at_read(n).text(17, 68, 6), "      ") << "read " << n;
    }
    EXPECT_EQ(p.at_read(5).text(17, 68, 10), "ERRORI  0 ");
    EXPECT_EQ(p.at_read(5).text(18, 68, 10), "PUNTI  10 ");
}

TEST(AnswerRoutine, PointsCollectAndNeverGoBelowZero) {
    // Right, right, wrong, right: 10, 20, 10, 20.
    Playthrough p({"", "4", "", "3", "", "", "7", "", "120"});
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(3).text(18, 68, 10), "PUNTI  10 ");
    EXPECT_EQ(p.at_read(5).text(18, 68, 10), "PUNTI  20 ");
    EXPECT_EQ(p.at_read(8).text(18, 68, 10), "PUNTI  20 ");  // "INVIO --> ": not yet shown
    EXPECT_EQ(p.at_read(9).text(18, 68, 10), "PUNTI  10 ");
    EXPECT_EQ(p.at_read(10).text(18, 68, 10), "PUNTI  20 ");
}

TEST(AnswerRoutine, RAtTheWrongAnswerPromptRestartsWithTheErrorCounted) {
    // A wrong first answer at 0 points, then "R" at "INVIO --> ": the problem starts again from
    // its statement. The points panel was skipped, so the -10 was never clamped: the next right
    // answer brings the points back to 0.
    Playthrough p({"", "5", "R", "4"});
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), 5u);
    const auto& restarted = p.at_read(4);
    EXPECT_EQ(restarted.row(1), "in quante frazioni è diviso l'insieme?");
    EXPECT_EQ(restarted.row(14), "Marco ha spillato dalla botte i");
    EXPECT_EQ(restarted.text(16, 70, 1), " ");  // the screen was cleared
    EXPECT_FALSE(restarted.shows("giusto-->"));
    const auto& next = p.at_read(5);
    EXPECT_EQ(next.text(17, 68, 10), "ERRORI  1 ");
    EXPECT_EQ(next.text(18, 68, 10), "PUNTI  0  ");
    EXPECT_EQ(next.text(21, 65, 15), "problema n.  1 ");
}

TEST(AnswerRoutine, ShownAnswersTakeAnyLineUntilNoIsTyped) {
    // "P" at the first question: from then on every question writes its right answer in the
    // field and goes on, whatever is typed; it survives "R". "no" stops it and, typed at a
    // question, is the answer 0.
    Playthrough p({"", "P", "", "x", "", "", "r", "x", "", "no", ""});
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), 12u);
    EXPECT_EQ(p.at_read(3).text(22, 1, 11), " I N V I O ");  // went on from the first question
    EXPECT_EQ(p.at_read(4).row(1), "quante frazioni consideri ?");
    // The second answer stays visible to the right of the sentence that follows it.
    EXPECT_EQ(p.at_read(5).text(1, 50, 3), " 3 ");
    EXPECT_EQ(p.at_read(6).row(1), "invio");
    EXPECT_EQ(p.at_read(7).row(1).substr(0, 15), "Quanto valgono ");
    for (std::size_t n = 3; n <= 9; ++n) {
        EXPECT_EQ(p.at_read(n).text(16, 70, 1), " ") << "read " << n;  // nothing judged
        EXPECT_FALSE(p.at_read(n).shows("PUNTI")) << "read " << n;
    }
    // "r" at the third question: problem 1 again, still showing the answers.
    EXPECT_EQ(p.at_read(8).row(14), "Marco ha spillato dalla botte i");
    EXPECT_EQ(p.at_read(8).row(1), "in quante frazioni è diviso l'insieme?");
    EXPECT_EQ(p.at_read(9).text(22, 1, 11), " I N V I O ");
    const auto& wrong = p.at_read(11);
    EXPECT_EQ(wrong.text(14, 55, 10), "INVIO --> ");
    EXPECT_EQ(wrong.text(12, 55, 13), "giusto-->  3 ");
    EXPECT_EQ(wrong.row(13).substr(54), "HAI SCRITTO -> no");
    EXPECT_EQ(wrong.text(17, 68, 10), "ERRORI  1 ");
    EXPECT_EQ(p.at_read(12).text(18, 68, 10), "PUNTI  0  ");
    EXPECT_EQ(p.at_read(12).cursor_col, 50);  // asked again: the answers are no longer shown
}

}  // namespace
