// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "playing.hpp"

namespace {

using namespace problems_test;

// The complete path on k, d, n without help, its lesson answered right.
std::vector<std::string> after_lesson(float k, float d, float n) {
    std::vector<std::string> lines = {"", "1", "N", "N"};
    add(lines, right_lesson(k, d, n));
    return lines;
}

constexpr std::pair<int, int> kChoiceCursor = {4, 34};  // after "SCEGLI UN NUMERO > 2 E < 11  "

TEST(Recap, AsksTheFourResultsAgainThenFourNewUnitValues) {
    std::vector<std::string> lines = after_lesson(3, 4, 3);
    const std::size_t recap = lines.size() + 1;
    add(lines, right_recap(3, 4, 3));
    add(lines, {"2", "11", "3"});
    add(lines, right_recap(3, 4, 3));
    add(lines, {"3", ""});  // refused: already chosen
    add(lines, {"5"});
    add(lines, right_recap(5, 4, 3));
    add(lines, {"7.5", "30", "22.5", "7.5", "7.5", "4"});
    add(lines, right_recap(4, 4, 3));
    Playthrough p = with_numbers(lines, 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.beeps(), 0);

    // The values beside the boxes are blanked one at a time and typed again.
    EXPECT_EQ(cursor(p.at_read(recap)), std::make_pair(12, 24));
    EXPECT_EQ(p.at_read(recap).text(12, 22, 6), std::string(6, ' '));
    EXPECT_EQ(p.at_read(recap).text(14, 15, 3), " 9 ");
    EXPECT_EQ(cursor(p.at_read(recap + 1)), std::make_pair(14, 16));
    EXPECT_EQ(p.at_read(recap + 1).text(14, 16, 2), "  ");
    EXPECT_EQ(cursor(p.at_read(recap + 2)), std::make_pair(20, 4));
    EXPECT_EQ(cursor(p.at_read(recap + 3)), std::make_pair(17, 21));

    // The choices: 2 and 11 are asked again without a word.
    const std::size_t choice = recap + 4;
    for (std::size_t n = choice; n <= choice + 2; ++n) {
        EXPECT_EQ(cursor(p.at_read(n)), kChoiceCursor) << n;
        EXPECT_EQ(p.at_read(n).row(4), "    SCEGLI UN NUMERO > 2 E < 11") << n;
        EXPECT_EQ(p.at_read(n).row(10), "") << n;
    }
    const Snapshot& first = p.at_read(choice + 3);
    EXPECT_EQ(first.row(8), "     ATTENZIONE !!!");
    EXPECT_EQ(first.row(10), "  ORA **  L'UNITA' FRAZIONARIA ** VALE  3");
    EXPECT_EQ(cursor(first), std::make_pair(12, 24));
    // 3 again: refused with the values chosen so far.
    const Snapshot& refused = p.at_read(choice + 8);
    EXPECT_EQ(cursor(refused), kPauseCursor);
    EXPECT_EQ(refused.row(10), "NON VALE, NUMERO GIA' SCELTI :  3  0  0");
    EXPECT_EQ(cursor(p.at_read(choice + 9)), kChoiceCursor);
    EXPECT_EQ(p.at_read(choice + 9).row(10), "");
    // With 5 the total is 20 and every result changes.
    const Snapshot& five = p.at_read(choice + 11);
    EXPECT_EQ(five.row(10), "  ORA **  L'UNITA' FRAZIONARIA ** VALE  5");
    EXPECT_EQ(five.text(20, 4, 3), " 5 ");
    EXPECT_EQ(five.text(14, 14, 4), std::string(4, ' '));
    // After the fourth value the word problem begins.
    EXPECT_EQ(cursor(p.last()), kPauseCursor);
    EXPECT_EQ(p.last().text(1, 40, 11), "PUNTI  330 ");
}

TEST(Recap, OnePartTakenAsksThreeResults) {
    std::vector<std::string> lines = after_lesson(2, 5, 1);
    const std::size_t recap = lines.size() + 1;
    add(lines, {"10", "2", "8"});
    Playthrough p = with_numbers(lines, 2, 5, 1);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(cursor(p.at_read(recap)), std::make_pair(12, 30));
    EXPECT_EQ(cursor(p.at_read(recap + 1)), std::make_pair(20, 4));
    EXPECT_EQ(cursor(p.at_read(recap + 2)), std::make_pair(17, 27));
    EXPECT_EQ(cursor(p.last()), kChoiceCursor);
    EXPECT_EQ(p.beeps(), 0);
}

TEST(Recap, WrongAnswerAfterAChoiceRestartsWithThatUnitValue) {
    std::vector<std::string> lines = after_lesson(3, 4, 3);
    add(lines, right_recap(3, 4, 3));
    add(lines, {"3"});
    add(lines, right_recap(3, 4, 3));
    add(lines, {"5", "19", "", ""});  // 20 was wanted; the pause, the restart prompt
    const std::size_t restarted = lines.size() + 1;
    add(lines, right_lesson(5, 4, 3));
    add(lines, right_recap(5, 4, 3));
    // Only 3 was kept: 5 may be chosen again, 3 may not.
    add(lines, {"5"});
    add(lines, right_recap(5, 4, 3));
    add(lines, {"3", "", "6"});
    add(lines, right_recap(6, 4, 3));
    add(lines, {"7"});
    add(lines, right_recap(7, 4, 3));
    Playthrough p = with_numbers(lines, 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(restarted).row(5), " --- di  20 -->");
    EXPECT_EQ(p.at_read(restarted - 1).row(1), " Ricominciamo il lavoro INVIO");
    // 3 and 5 were chosen when 3 came again.
    bool refused_with_both = false;
    for (std::size_t n = restarted; n <= p.reads(); ++n) {
        if (p.at_read(n).row(10) == "NON VALE, NUMERO GIA' SCELTI :  3  5  0")
            refused_with_both = true;
    }
    EXPECT_TRUE(refused_with_both);
    EXPECT_EQ(cursor(p.last()), kPauseCursor);           // the word problem
    EXPECT_EQ(p.last().text(1, 40, 11), "PUNTI  290 ");  // counted again from the restart
    EXPECT_EQ(p.beeps(), 0);
}

TEST(Recap, ThePathChosenAgainStartsWithNoValuesChosen) {
    std::vector<std::string> lines = after_lesson(3, 4, 3);
    add(lines, right_recap(3, 4, 3));
    add(lines, {"3"});
    add(lines, right_recap(3, 4, 3));
    add(lines, {"F", "1", "N", "N"});
    add(lines, right_lesson(3, 4, 3));
    add(lines, right_recap(3, 4, 3));
    add(lines, {"3"});
    Playthrough p = with_numbers(lines, 3, 4, 3);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.last().row(10), "  ORA **  L'UNITA' FRAZIONARIA ** VALE  3");
    EXPECT_EQ(cursor(p.last()), std::make_pair(12, 24));
}

}  // namespace
