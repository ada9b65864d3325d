// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "workshop_run.hpp"

namespace {

using cf::testing::Outcome;
using cf::testing::Playthrough;
using cf::testing::Snapshot;
using workshop_test::play;
using workshop_test::Script;

// The reads of one refinement, in order, with what the pupil answers at each.
struct Refinement {
    // Each field is the number of a read. The snapshot at that number shows the screen while the
    // answer is awaited, so the effect of an answer appears in the snapshot of the following read.
    std::size_t divided;   // "dividiamo il IL SECONDO RETTANGOLO in ..." INVIO
    std::size_t consider;  // "CONSIDERIAMO ..." INVIO
    std::size_t filled;    // "invio   " after the fill
    std::size_t equal;     // the yes/no question
    std::size_t done;      // "giusto  ---> INVIO   "
    std::size_t numerator;
    std::size_t denominator;
};

// Types the seven answers of one refinement in the order the exercise asks for them. Each gets a
// single read, so all three values passed in must be accepted at the first try; a refused one
// would shift the rest of the script by one. Refinements with extra questions have to be typed out
// by hand.
Refinement refine(Script& s, const char* yes_no, const char* numerator, const char* denominator) {
    Refinement r{};
    r.divided = s.type("");
    r.consider = s.type("");
    r.filled = s.type("");
    r.equal = s.type(yes_no);
    r.done = s.type("");
    r.numerator = s.type(numerator);
    r.denominator = s.type(denominator);
    return r;
}

// Recognises the question for N by its prompt, which shows either that a step was refused or that
// a new cycle has begun.
bool asks_step(const Snapshot& s) { return s.text(1, 1, 15) == "NUMERO SCELTO ?"; }

// N = 10 gives 480 / 10 = 48 fractions, of which 20 are filled. The three refinements multiply
// both terms by 2, 3 and 4, giving 40/96, 60/144 and 80/192, all printed as 0.42.
TEST(Equality, TenPixelFractionsAndTwentyFilledThroughThreeRefinements) {
    Script s;
    s.type_all({"", "8"});
    const std::size_t step = s.type("10");
    const std::size_t filled = s.type("20");
    const std::size_t paused = s.type("");
    const Refinement halves = refine(s, "si", "40", "96");
    const Refinement thirds = refine(s, "SI", "60", "144");
    const Refinement quarters = refine(s, "si", "80", "192");
    const std::size_t next_cycle = s.next_read();
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    // The script runs out exactly at the first question of the next cycle, so a pause added to or
    // dropped from the exercise fails here.
    EXPECT_EQ(p.reads(), next_cycle);
    EXPECT_EQ(p.beeps(), 0);

    const auto& choose = p.at_read(step);
    EXPECT_EQ(choose.mode, cf::GraphicsMode::Mono640);
    EXPECT_TRUE(asks_step(choose));
    EXPECT_EQ(choose.text(11, 1, 28), "scegli tra  questi numeri   ");
    // The list is longer than the 80 columns of row 11 and runs on into row 12.
    EXPECT_EQ(choose.row(12), ", 48 ,60, 80,96, 120, 160, 240");
    EXPECT_EQ(choose.pixel(250, 10), 1);  // the first rectangle and its scale line
    EXPECT_EQ(choose.pixel(490, 30), 1);
    EXPECT_EQ(choose.pixel(250, 70), 1);
    EXPECT_EQ(choose.pixel(20, 65), 0);  // no ticks yet

    const auto& how_many = p.at_read(step + 1);
    EXPECT_EQ(how_many.text(1, 1, 18), "quante parti vuoi ");
    EXPECT_EQ(how_many.text(9, 65, 4), " 48 ");
    EXPECT_EQ(how_many.row(11), "");
    EXPECT_EQ(how_many.row(12), "");
    // The scale starts at x = 10 and is 480 pixels long, so its last tick falls on 490.
    for (int x = 10; x <= 490; x += 10) EXPECT_EQ(how_many.pixel(x, 65), 1) << "tick " << x;
    EXPECT_EQ(how_many.pixel(15, 65), 0);

    // Lines at the end of each filled fraction, the count beside them and K/D at the right.
    const auto& pause = p.at_read(filled + 1);
    EXPECT_EQ(pause.text(1, 1, 8), "invio   ");
    EXPECT_EQ(pause.pixel(20, 30), 1);
    // Twenty fractions of 10 pixels end at 10 + 200 = 210. Only lines are drawn so far, which is
    // why x = 15, between two of them, is still dark.
    EXPECT_EQ(pause.pixel(210, 30), 1);
    EXPECT_EQ(pause.pixel(220, 30), 0);
    EXPECT_EQ(pause.pixel(15, 30), 0);
    EXPECT_EQ(pause.text(6, 28, 4), " 20 ");
    EXPECT_EQ(pause.text(3, 65, 4), " 20 ");
    EXPECT_EQ(pause.text(4, 65, 4), "--- ");
    EXPECT_EQ(pause.text(5, 65, 4), " 48 ");

    const auto& divided = p.at_read(paused + 1);
    EXPECT_EQ(divided.row(21), "dividiamo il IL SECONDO RETTANGOLO in  96  FRAZIONI");
    EXPECT_EQ(divided.text(22, 1, 5), "INVIO");
    // The 71st character is compared as well, to show that the row of stars stops at column 70.
    EXPECT_EQ(divided.text(10, 1, 71), std::string(70, '*') + " ");
    EXPECT_EQ(divided.pixel(15, 30), 1);  // the first rectangle filled up to x = 210
    EXPECT_EQ(divided.pixel(210, 45), 1);
    EXPECT_EQ(divided.pixel(211, 45), 0);
    EXPECT_EQ(divided.pixel(300, 80), 1);  // the second rectangle
    EXPECT_EQ(divided.pixel(300, 140), 1);

    const auto& consider = p.at_read(halves.consider);
    EXPECT_EQ(consider.row(21), "CONSIDERIAMO  40  DELLE  96  FRAZIONI");
    EXPECT_EQ(consider.text(20, 65, 4), " 96 ");  // the fractions of the second rectangle
    // Cutting in 96 makes each fraction 480 / 96 = 5 pixels wide.
    for (int x = 10; x <= 490; x += 5) EXPECT_EQ(consider.pixel(x, 135), 1) << "tick " << x;

    const auto& equal = p.at_read(halves.equal);
    EXPECT_EQ(equal.text(20, 1, 32), "le frazioni sono uguali?(si/no) ");
    // 20/48 and 40/96 are both 0.41666..., rounded to two decimals.
    EXPECT_EQ(equal.text(4, 70, 6), "= 0.42");
    EXPECT_EQ(equal.text(15, 70, 6), "= 0.42");
    EXPECT_EQ(equal.text(15, 28, 4), " 40 ");
    EXPECT_EQ(equal.text(14, 65, 4), " 40 ");
    EXPECT_EQ(equal.text(15, 65, 3), "---");
    EXPECT_EQ(equal.text(16, 65, 4), " 96 ");
    // Forty fractions of 5 pixels also end at x = 210, level with the fill of the first rectangle.
    EXPECT_EQ(equal.pixel(210, 100), 1);
    EXPECT_EQ(equal.pixel(211, 100), 0);

    EXPECT_EQ(p.at_read(halves.done).text(22, 1, 21), "giusto  ---> INVIO   ");
    const auto& numerator = p.at_read(halves.numerator);
    EXPECT_EQ(numerator.text(20, 10, 4), " 20 ");
    EXPECT_EQ(numerator.text(21, 10, 3), "---");
    EXPECT_EQ(numerator.text(22, 10, 4), " 48 ");
    EXPECT_EQ(numerator.text(21, 20, 6), "=  ---");
    EXPECT_EQ(numerator.cursor_row, 20);
    EXPECT_EQ(numerator.cursor_col, 23);
    EXPECT_EQ(p.at_read(halves.denominator).cursor_row, 22);

    // Between refinements the second rectangle is wiped and drawn again empty.
    const auto& again = p.at_read(thirds.divided);
    // The factor applies to the original 20/48 and not to the previous refinement: 48 x 3 = 144.
    EXPECT_EQ(again.row(21), "dividiamo il IL SECONDO RETTANGOLO in  144  FRAZIONI");
    EXPECT_EQ(again.pixel(100, 100), 0);
    EXPECT_EQ(again.pixel(300, 80), 1);
    EXPECT_EQ(again.row(15), "");
    EXPECT_EQ(p.at_read(thirds.consider).row(21), "CONSIDERIAMO  60  DELLE  144  FRAZIONI");
    EXPECT_EQ(p.at_read(quarters.consider).row(21), "CONSIDERIAMO  80  DELLE  192  FRAZIONI");
    EXPECT_EQ(p.at_read(quarters.equal).text(15, 72, 4), "0.42");

    // After the third refinement a new cycle asks for N on a cleared screen.
    const auto& next = p.last();
    EXPECT_TRUE(asks_step(next));
    EXPECT_EQ(next.pixel(100, 30), 0);
    EXPECT_EQ(next.text(23, 22, 16), "R=FINE   M=MENU ");
}

// The word must match whole: "Si" is refused although "si" and "SI" pass. Refusing it neither
// beeps nor counts, while each wrong numerator or denominator does both.
TEST(Equality, YesNoIsAskedUntilRightUncountedAndWrongTermsAreCounted) {
    Script s;
    // The last four blanks answer the pause after the filling and the three INVIO reads that come
    // before the yes/no question.
    s.type_all({"", "8", "10", "20", "", "", "", ""});
    const std::size_t mixed = s.type("Si");
    const std::size_t wrong_word = s.type("no");
    s.type_all({"si", ""});
    const std::size_t wrong_numerator = s.type("39");
    s.type("40");
    const std::size_t wrong_denominator = s.type("95");
    const std::size_t right = s.type("96");
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(mixed + 1).text(20, 1, 32), "le frazioni sono uguali?(si/no) ");
    EXPECT_EQ(p.at_read(wrong_word + 1).text(20, 1, 32), "le frazioni sono uguali?(si/no) ");
    EXPECT_EQ(p.at_read(wrong_word + 1).beeps, 0);
    EXPECT_EQ(p.at_read(wrong_word + 1).row(22), "");

    const auto& again = p.at_read(wrong_numerator + 1);
    EXPECT_EQ(again.beeps, 1);
    EXPECT_EQ(again.text(22, 40, 10), "errori  1 ");
    EXPECT_EQ(again.cursor_row, 20);
    EXPECT_EQ(again.text(20, 23, 6), "      ");  // the wrong numerator is wiped for the next try
    const auto& denominator = p.at_read(wrong_denominator + 1);
    EXPECT_EQ(denominator.beeps, 2);
    EXPECT_EQ(denominator.text(22, 40, 10), "errori  2 ");
    EXPECT_EQ(denominator.cursor_row, 22);
    // Moving on to 144 fractions proves that 96 was accepted after the wrong 95.
    EXPECT_EQ(p.at_read(right + 1).row(21), "dividiamo il IL SECONDO RETTANGOLO in  144  FRAZIONI");
}

TEST(Equality, UnequalLastBitsOfAFractionalKAskNoAndWhichIsBigger) {
    // With 2-pixel fractions and K = 0.7, cutting in thirds gives a second quotient one bit
    // smaller than the first although both print as 0.00.
    Script s;
    s.type_all({"", "8", "2", "0.7", ""});
    // Multiplying both terms by 2 or 4 changes only their binary exponents, so the quotient keeps
    // every bit and the answer is "si". Multiplying by 3 can round, and that is where the
    // quotients part.
    const Refinement halves = refine(s, "si", "1.4", "480");
    // The second refinement is typed by hand, since the refused "si" and the question of the
    // bigger fraction add reads that refine() has no place for.
    s.type_all({"", "", ""});
    const std::size_t yes = s.type("si");
    const std::size_t no = s.type("no");
    const std::size_t second = s.type("2");
    const std::size_t first = s.type("1");
    s.type_all({"", "2.1", "720"});
    const Refinement quarters = refine(s, "si", "2.8", "960");
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.beeps(), 0);
    EXPECT_EQ(p.at_read(halves.equal).text(15, 72, 4), "0.00");
    const auto& asked = p.at_read(yes);
    EXPECT_EQ(asked.text(4, 72, 4), "0.00");
    EXPECT_EQ(asked.text(15, 72, 4), "0.00");
    EXPECT_EQ(p.at_read(yes + 1).text(20, 1, 32), "le frazioni sono uguali?(si/no) ");
    EXPECT_EQ(p.at_read(no + 1).text(1, 1, 37), "è più grande la fraz 1 o la fraz 2 ? ");
    // The 2 is refused because the first quotient is the bigger one, by its last bit.
    EXPECT_EQ(p.at_read(second + 1).text(1, 1, 37), "è più grande la fraz 1 o la fraz 2 ? ");
    EXPECT_EQ(p.at_read(first + 1).text(22, 1, 21), "giusto  ---> INVIO   ");
    EXPECT_TRUE(asks_step(p.at_read(quarters.denominator + 1)));
}

TEST(Equality, RefusesStepsThatDoNotCutTheScaleEvenlyAndPartsOutsideTheRectangle) {
    Script s;
    s.type_all({"", "8"});
    const std::size_t first = s.next_read();
    // The 1 divides 480 and is refused all the same, so being a divisor is not enough. The word
    // and the negative number bring the question back too.
    for (const char* refused : {"7", "1", "960", "0", "dieci", "-10"}) s.type(refused);
    const std::size_t whole = s.type("480");
    // With a step of 480 there is one fraction, so 1.5 is too many and 1 is the largest count
    // accepted.
    for (const char* refused : {"0", "-1", "1.5", ""}) s.type(refused);
    const std::size_t one = s.type("1");
    s.type("");
    const Refinement halves = refine(s, "si", "2", "2");
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    // The bound is inclusive because the read that receives the valid 480 still shows the
    // question, after six refusals.
    for (std::size_t n = first; n <= whole; ++n) EXPECT_TRUE(asks_step(p.at_read(n))) << n;
    for (std::size_t n = whole + 1; n <= one; ++n) {
        EXPECT_EQ(p.at_read(n).text(1, 1, 18), "quante parti vuoi ") << n;
        EXPECT_EQ(p.at_read(n).text(9, 65, 3), " 1 ");
    }
    // One fraction of 480 pixels, filled whole; 2/2 is 1.00.
    const auto& equal = p.at_read(halves.equal);
    EXPECT_EQ(equal.pixel(489, 30), 1);
    EXPECT_EQ(equal.pixel(489, 100), 1);
    EXPECT_EQ(equal.text(4, 72, 4), "1.00");
    EXPECT_EQ(equal.text(15, 72, 4), "1.00");
    EXPECT_EQ(p.at_read(halves.numerator).text(22, 10, 3), " 1 ");
}

TEST(Equality, ErrorsGoOnFromBeforeTheExercise) {
    // A wrong answer in the tank, then back to the menu and into the equality exercise.
    Script s;
    // In the tank, N = 480 and K = 1 are followed by the four pauses of the filling. The 9 is
    // wrong, as one fraction holds 10 litres, and "R" at the next pause returns to the menu. The
    // 41 typed later, where 40 is expected, is therefore the second error.
    s.type_all(
        {"", "9", "480", "1", "", "", "", "", "9", "R", "8", "10", "20", "", "", "", "", "si", ""});
    const std::size_t wrong = s.type("41");
    Playthrough p(s.lines());
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.at_read(wrong + 1).text(22, 40, 10), "errori  2 ");
}

}  // namespace
