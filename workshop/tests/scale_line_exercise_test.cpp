// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "workshop_run.hpp"

namespace {

using cf::testing::Outcome;
using cf::testing::Playthrough;
using workshop_test::play;
using workshop_test::Script;

// Where a turn goes on after its number: the next number, or the pause before the sign question.
bool asks_number(const cf::testing::Snapshot& s) {
    return s.text(22, 1, 27) == "scrivi un numero da 1 a 20 ";
}
bool pauses_for_sign(const cf::testing::Snapshot& s) { return s.text(22, 1, 5) == "invio"; }

TEST(ScaleLine, TitleShowsTheUnitThenEachNumberDrawsItsTenthsAndTheSign) {
    Playthrough p({"", "5", "", "15"});
    EXPECT_EQ(play(p), Outcome::InputEnded);
    const auto& title = p.at_read(3);
    EXPECT_EQ(title.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(title.row(8), " FRAZIONE COME SCALA");
    EXPECT_EQ(title.text(9, 2, 6), "INVIO ");
    EXPECT_EQ(title.text(23, 22, 16), "R=FINE   M=MENU ");
    // Ten tenths at height 60, line colour 1 and a dot of colour 2 at the end of each tenth; the
    // title printed over row 8 (y 56 to 63) leaves only its end in sight.
    EXPECT_EQ(title.pixel(168, 60), 1);
    EXPECT_EQ(title.pixel(169, 60), 1);
    EXPECT_EQ(title.pixel(170, 60), 2);
    EXPECT_EQ(title.pixel(171, 60), 0);

    const auto& first = p.at_read(4);
    EXPECT_EQ(first.pixel(170, 60), 0);  // the unit line went with the title
    EXPECT_EQ(first.text(8, 25, 11), " 10  decimi");
    EXPECT_TRUE(asks_number(first));
    EXPECT_EQ(first.cursor_col, 28);

    // 15 tenths: 225 pixels at height 90, dots of colour 1 up to x = 245; 15/10 > 10/10.
    const auto& after = p.last();
    EXPECT_EQ(after.pixel(20, 90), 2);
    EXPECT_EQ(after.pixel(244, 90), 2);
    EXPECT_EQ(after.pixel(245, 90), 1);
    EXPECT_EQ(after.pixel(230, 90), 1);
    EXPECT_EQ(after.pixel(246, 90), 0);
    EXPECT_EQ(after.text(1, 25, 10), " 15    10 ");
    EXPECT_EQ(after.text(2, 25, 9), "--- > ---");
    EXPECT_EQ(after.text(3, 25, 10), " 10    10 ");
    EXPECT_TRUE(asks_number(after));  // the first turns only show the sign
}

TEST(ScaleLine, RefusesZeroTenAndAboveTwentySilentlyAndTakesAnyOtherValue) {
    Script s;
    s.type_all({"", "5", ""});
    for (const char* refused : {"0", "10", "21", "20.01", "abc", ""}) s.type(refused);
    const std::size_t half = s.type("0.5");
    const std::size_t negative = s.type("-3");
    const std::size_t twenty = s.type("20");
    const std::size_t one = s.type("1");  // the fourth turn of the program asks the sign
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.beeps(), 0);
    for (std::size_t n = 4; n < half; ++n) {
        EXPECT_TRUE(asks_number(p.at_read(n + 1))) << "read " << n + 1;
        EXPECT_EQ(p.at_read(n + 1).row(1), "") << "nothing compared after a refused number";
    }
    // Half a tenth: a line shorter than a tenth at height 3, no dot; below the unit.
    const auto& after_half = p.at_read(half + 1);
    EXPECT_EQ(after_half.pixel(20, 3), 2);
    EXPECT_EQ(after_half.pixel(28, 3), 2);
    EXPECT_EQ(after_half.pixel(29, 3), 0);
    EXPECT_EQ(after_half.text(1, 25, 11), " .5    10  ");
    EXPECT_EQ(after_half.text(2, 25, 9), "--- < ---");
    // A negative number: its line lies above the screen; the sign is "<".
    const auto& after_negative = p.at_read(negative + 1);
    EXPECT_EQ(after_negative.text(1, 25, 10), "-3    10  ");
    EXPECT_EQ(after_negative.text(2, 25, 9), "--- < ---");
    EXPECT_TRUE(asks_number(after_negative));
    // 20 tenths reach x = 320, one pixel past the edge.
    const auto& after_twenty = p.at_read(twenty + 1);
    EXPECT_EQ(after_twenty.pixel(319, 120), 2);
    EXPECT_EQ(after_twenty.pixel(305, 120), 1);
    EXPECT_EQ(after_twenty.text(2, 25, 9), "--- > ---");
    // One tenth at the top of the screen; the fourth turn pauses with the sign in sight.
    const auto& after_one = p.at_read(one + 1);
    EXPECT_EQ(after_one.pixel(20, 6), 2);
    EXPECT_EQ(after_one.pixel(35, 6), 1);
    EXPECT_EQ(after_one.pixel(36, 6), 0);
    EXPECT_TRUE(pauses_for_sign(after_one));
    EXPECT_EQ(after_one.text(2, 25, 9), "--- < ---");
}

TEST(ScaleLine, FromTheFourthTurnTheSignIsAskedUntilRightAndWrongOnesAreCounted) {
    // The clock moves 50 s for every typed line; it starts when the exercise is chosen.
    Script s;
    s.type_all({"", "5", "", "15", "5", "12"});
    const std::size_t fourth = s.type("8");
    const std::size_t pause = s.type("");
    const std::size_t wrong = s.type(">");
    const std::size_t doubled = s.type("<<");
    const std::size_t right = s.type("< ");  // trailing blanks are dropped by the reading
    const std::size_t fifth = s.type("11");
    Playthrough p(s.lines(), 36000.0f, 50.0f);
    EXPECT_EQ(play(p), Outcome::InputEnded);

    EXPECT_TRUE(pauses_for_sign(p.at_read(fourth + 1)));
    EXPECT_EQ(p.at_read(fourth + 1).text(22, 1, 35), "invio                              ");
    EXPECT_EQ(p.at_read(fourth + 1).text(2, 25, 9), "--- < ---");
    const auto& sign = p.at_read(pause + 1);
    EXPECT_EQ(sign.text(22, 1, 35), "scrivi il segno  <  >              ");
    EXPECT_EQ(sign.text(2, 25, 9), "---   ---");  // the sign went; the pupil types it there
    EXPECT_EQ(sign.cursor_row, 2);
    EXPECT_EQ(sign.cursor_col, 29);
    EXPECT_EQ(sign.beeps, 0);

    // Entered after 2 lines (clock 36100); the first wrong sign is read at 36450, the right
    // one at 36550.
    const auto& after_wrong = p.at_read(wrong + 1);
    EXPECT_EQ(after_wrong.beeps, 1);
    EXPECT_EQ(after_wrong.text(19, 1, 10), "errori  1 ");
    EXPECT_EQ(after_wrong.text(19, 20, 10), "minuti  5 ");
    EXPECT_EQ(after_wrong.text(2, 29, 2), "  ");
    EXPECT_EQ(p.at_read(doubled + 1).text(19, 1, 10), "errori  2 ");
    EXPECT_EQ(p.at_read(doubled + 1).beeps, 2);
    // The right sign shows the panel once more and the next turn comes.
    const auto& next = p.at_read(right + 1);
    EXPECT_TRUE(asks_number(next));
    EXPECT_EQ(next.beeps, 2);
    EXPECT_EQ(next.text(19, 1, 10), "errori  2 ");
    EXPECT_EQ(next.text(19, 20, 10), "minuti  7 ");
    EXPECT_TRUE(pauses_for_sign(p.at_read(fifth + 1)));
}

TEST(ScaleLine, TheTurnCounterGoesOnAcrossVisitsAndExercisesEightAndNineResetIt) {
    Script s;
    s.type_all({"", "5", "", "15", "12", "8", "R", "5", ""});
    const std::size_t back_again = s.type("15");  // the fourth turn of the program
    s.type_all({"R", "9", "R"});                  // the tank sets the counter to 0
    s.type_all({"5", "", "15", "12"});
    const std::size_t third_after_tank = s.type("8");
    const std::size_t fourth_after_tank = s.type("11");
    // The equality exercise sets it to 0 and raises it for its first refinement.
    s.type_all({"R", "8", "10", "20", "", "R", "5", "", "15"});
    const std::size_t second_after_equality = s.type("12");
    const std::size_t third_after_equality = s.type("8");
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_TRUE(pauses_for_sign(p.at_read(back_again + 1)));
    EXPECT_TRUE(asks_number(p.at_read(third_after_tank + 1)));
    EXPECT_TRUE(pauses_for_sign(p.at_read(fourth_after_tank + 1)));
    EXPECT_TRUE(asks_number(p.at_read(second_after_equality + 1)));
    EXPECT_TRUE(pauses_for_sign(p.at_read(third_after_equality + 1)));
}

TEST(ScaleLine, EveryEntryStartsWithNoErrorsAndRAndMWorkAtEveryPrompt) {
    Script s;
    s.type_all({"", "5", "", "15", "5", "12", "8", "", ">"});
    const std::size_t wrong_again = s.type("R");  // back to the menu from the sign question
    s.type_all({"5", "r"});                       // "r" at the title pause
    const std::size_t menu = s.next_read();
    s.type_all({"5", "", "15", "", "<"});  // the counter goes on: this fifth turn asks
    const std::size_t counted = s.next_read();
    s.type("m");
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::Ended);
    EXPECT_EQ(p.at_read(wrong_again).text(19, 1, 10), "errori  1 ");
    EXPECT_EQ(p.at_read(wrong_again + 1).row(3), "ATTIVITA' SULLE FRAZIONI");
    EXPECT_EQ(p.at_read(menu).row(3), "ATTIVITA' SULLE FRAZIONI");
    EXPECT_EQ(p.at_read(counted).text(19, 1, 10), "errori  1 ");
    EXPECT_EQ(p.screen().text(1, 1, 40), std::string(40, ' '));
}

}  // namespace
