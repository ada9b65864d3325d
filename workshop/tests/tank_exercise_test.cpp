// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "workshop_run.hpp"

namespace {

using cf::testing::Outcome;
using cf::testing::Playthrough;
using cf::testing::Snapshot;
using workshop_test::play;

// The reads of one tank cycle, counted from 1 at the choice of N: 2 is the choice of K, these
// are the ten questions, and every other read is a pause.
constexpr std::array<std::size_t, 10> kQuestionReads = {7, 9, 21, 24, 26, 28, 32, 33, 35, 39};
constexpr std::size_t kCycleReads = 51;
// The credits and the menu come first.
constexpr std::size_t kBeforeCycle = 2;

using Answers = std::array<std::string, 10>;

const Answers kRightFor10And20 = {"10", "200", "50", "150", "150", "50", "192", "60", "60", "2.5"};

std::vector<std::string> cycle_lines(const std::string& step, const std::string& parts,
                                     const Answers& answers) {
    std::vector<std::string> lines(kCycleReads, "");
    lines[0] = step;
    lines[1] = parts;
    for (std::size_t q = 0; q < answers.size(); ++q) lines[kQuestionReads[q] - 1] = answers[q];
    return lines;
}

// The credits, the menu choice 9, one cycle and as many reads of the next as given.
std::vector<std::string> from_menu(const std::vector<std::string>& cycle, std::size_t reads) {
    std::vector<std::string> lines = {"", "9"};
    lines.insert(lines.end(), cycle.begin(), cycle.begin() + static_cast<std::ptrdiff_t>(reads));
    return lines;
}

// The screen at read i of the first cycle.
const Snapshot& at(const Playthrough& p, std::size_t i) { return p.at_read(kBeforeCycle + i); }

TEST(Tank, OneCycleWithTenPixelFractionsAndTwentyFull) {
    Playthrough p(from_menu(cycle_lines("10", "20", kRightFor10And20), kCycleReads));
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), kBeforeCycle + kCycleReads + 1);
    EXPECT_EQ(p.beeps(), 0);
    for (std::size_t i = 1; i <= kCycleReads + 1; ++i) {
        EXPECT_FALSE(at(p, i).shows("errori")) << "read " << i << " of the cycle";
    }

    // The tank and its scale, the choices.
    const auto& step = at(p, 1);
    EXPECT_EQ(step.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(step.text(1, 1, 24), "SCRIVI IL NUMERO SCELTO ");
    EXPECT_EQ(step.text(11, 1, 26), "scegli tra  questi numeri ");
    for (auto [x, y] : {std::pair{250, 10}, {250, 50}, {10, 30}, {490, 30}, {250, 70}}) {
        EXPECT_EQ(step.pixel(x, y), 1) << "tank at (" << x << ", " << y << ")";
    }
    EXPECT_EQ(step.pixel(20, 65), 0);

    const auto& parts = at(p, 2);
    EXPECT_EQ(parts.text(1, 1, 22), "quante FRAZIONI  vuoi ");
    for (int x = 10; x <= 490; x += 10) EXPECT_EQ(parts.pixel(x, 65), 1) << "tick " << x;
    EXPECT_EQ(parts.pixel(15, 65), 0);
    EXPECT_EQ(parts.text(9, 65, 4), " 48 ");
    EXPECT_EQ(parts.text(4, 65, 11), " 480  litri");
    EXPECT_EQ(parts.row(16), "il serbatoio può contenere  480  litri");
    EXPECT_EQ(parts.row(18),
              "il serbatoio non è pieno ,scegli tu quante delle  48 FRAZIONI  contiene");
    EXPECT_EQ(parts.row(11), "");
    EXPECT_EQ(parts.row(12), "");

    // The full fractions appear line by line; their count and K/D beside them.
    const auto& filled = at(p, 3);
    EXPECT_EQ(filled.text(23, 1, 8), "invio   ");
    EXPECT_EQ(filled.pixel(20, 30), 1);
    EXPECT_EQ(filled.pixel(210, 30), 1);
    EXPECT_EQ(filled.pixel(15, 30), 0);
    EXPECT_EQ(filled.pixel(220, 30), 0);
    EXPECT_EQ(filled.text(6, 28, 4), " 20 ");
    EXPECT_EQ(at(p, 4).text(6, 28, 9), " 20 / 48 ");
    EXPECT_EQ(at(p, 4).text(1, 20, 18), " 1 / 48  di  480 =");
    EXPECT_EQ(at(p, 4).row(16), "");
    EXPECT_EQ(at(p, 5).text(1, 20, 22), " 1 / 48  di  480 = 10 ");
    EXPECT_EQ(at(p, 6).text(5, 3, 10), " 200 litri");
    EXPECT_EQ(at(p, 6).row(20), "IL SERBATOIO CONTIENE   200  LITRI, 20 / 48 di 480 = 200");

    // Question 1, one fraction; question 2, the content.
    const auto& q1 = at(p, 7);
    EXPECT_EQ(q1.text(19, 20, 18), " 1 / 48  di  480 =");
    EXPECT_EQ(q1.row(20), "");
    EXPECT_EQ(q1.cursor_row, 19);
    EXPECT_EQ(q1.cursor_col, 40);
    const auto& first_fraction = at(p, 8);
    EXPECT_EQ(first_fraction.pixel(15, 30), 1);
    EXPECT_EQ(first_fraction.pixel(25, 30), 0);
    EXPECT_EQ(first_fraction.text(5, 3, 13), " 10 litri    ");
    EXPECT_EQ(first_fraction.text(23, 1, 5), "INVIO");
    const auto& q2 = at(p, 9);
    EXPECT_EQ(q2.text(19, 20, 34), " 20 / 48  di  480 =          litri");
    EXPECT_EQ(q2.cursor_col, 43);
    const auto& content = at(p, 10);
    EXPECT_EQ(content.pixel(100, 30), 1);
    EXPECT_EQ(content.pixel(210, 30), 1);
    EXPECT_EQ(content.pixel(211, 30), 0);

    // The trip; the tank picture is wiped and its content drawn again.
    EXPECT_EQ(at(p, 11).row(16), " dopo alcune ore di viaggio sono stati consumati");
    EXPECT_EQ(at(p, 11).text(18, 2, 51), "             -->     3 / 4     <---                ");
    EXPECT_EQ(at(p, 12).pixel(100, 30), 0);
    EXPECT_EQ(at(p, 12).pixel(10, 30), 0);
    EXPECT_EQ(at(p, 12).row(16), "");
    EXPECT_EQ(at(p, 13).pixel(100, 30), 1);
    EXPECT_EQ(at(p, 13).pixel(300, 10), 0);
    EXPECT_EQ(at(p, 13).row(19),
              "questi erano i litri contenuti nel serbatoio all'inizio del viaggio");

    // The four ways, with the quarter lines in black across the content.
    const auto& four = at(p, 14);
    for (int x : {10, 60, 110, 160, 210}) EXPECT_EQ(four.pixel(x, 30), 0) << "quarter line " << x;
    EXPECT_EQ(four.pixel(61, 30), 1);
    EXPECT_EQ(four.text(2, 28, 37), "4/4 dei litri contenuti nel serbatoio");
    EXPECT_EQ(at(p, 15).text(3, 28, 23), " 20 / 48 di  480  litri");
    EXPECT_EQ(at(p, 16).text(4, 28, 22), " 20 / 48 del serbatoio");
    EXPECT_EQ(at(p, 17).text(6, 28, 10), " 200 litri");
    EXPECT_EQ(at(p, 17).row(18), "*****             **************         *****");
    EXPECT_EQ(at(p, 17).row(22), "*****             **************         *****");

    // After the blink the consumed part is black with a white border.
    const auto& consumed = at(p, 18);
    EXPECT_EQ(consumed.pixel(100, 30), 0);
    EXPECT_EQ(consumed.pixel(10, 30), 1);
    EXPECT_EQ(consumed.pixel(160, 30), 1);
    EXPECT_EQ(consumed.pixel(100, 10), 1);
    EXPECT_EQ(consumed.pixel(100, 50), 1);
    EXPECT_EQ(consumed.pixel(185, 30), 1);
    EXPECT_EQ(consumed.pixel(210, 30), 0);
    EXPECT_EQ(consumed.row(16), "la parte nera sono i litri consumati");
    EXPECT_EQ(at(p, 19).pixel(210, 30), 1);  // the quarter lines in white
    EXPECT_EQ(at(p, 19).pixel(60, 30), 1);
    EXPECT_EQ(at(p, 19).text(5, 2, 14), " 3 / 4  di 200");

    // 3/4 of the content: a quarter, then three.
    EXPECT_EQ(at(p, 20).row(1), " 1 / 4  di  200 = 50");
    const auto& q3 = at(p, 21);
    EXPECT_EQ(q3.text(1, 1, 29), " 1 / 4  di  200 =            ");
    EXPECT_EQ(q3.cursor_col, 20);
    EXPECT_EQ(at(p, 22).row(5), " 50 x 3 = 150");
    EXPECT_EQ(at(p, 23).row(19), " 3 / 4  di 200  litri= 150 litri consumati");
    EXPECT_EQ(at(p, 24).row(19), " 3 / 4  di 200  litri=           LITRI CONSUMATI");
    EXPECT_EQ(at(p, 24).cursor_col, 25);
    EXPECT_EQ(at(p, 26).text(19, 1, 34), "QUANTI LITRI SONO STATI CONSUMATI?");
    EXPECT_EQ(at(p, 26).cursor_col, 35);
    EXPECT_EQ(at(p, 28).text(19, 1, 27), "QUANTI LITRI SONO RIMASTI ?");
    EXPECT_EQ(at(p, 30).row(19),
              "ora calcoliamo diversamente il valore dei 3/4 di litri consumati");

    // The second bar and the product 3/4 x 20/48.
    const auto& bar = at(p, 31);
    EXPECT_EQ(bar.pixel(250, 80), 1);
    EXPECT_EQ(bar.pixel(250, 120), 1);
    EXPECT_EQ(bar.pixel(250, 140), 1);
    EXPECT_EQ(bar.row(10), std::string(70, '*'));
    EXPECT_EQ(bar.row(20), " cioè moltiplichiamo  3/4 per  20 / 48");
    const auto& q7 = at(p, 32);
    EXPECT_EQ(q7.row(21), "  facciamo questa operazione ---  x --- = ---");
    EXPECT_EQ(q7.text(20, 30, 11), " 3      20 ");
    EXPECT_EQ(q7.text(22, 30, 11), " 4      48 ");
    EXPECT_EQ(q7.cursor_row, 22);
    EXPECT_EQ(q7.cursor_col, 43);
    const auto& q8 = at(p, 33);
    EXPECT_EQ(q8.row(10),
              "dividiamo il serbatoio in  192  FRAZIONI ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^");
    EXPECT_EQ(q8.text(17, 65, 5), " 192 ");
    for (int x : {10, 12, 15, 18, 20, 490}) EXPECT_EQ(q8.pixel(x, 135), 1) << "tick " << x;
    EXPECT_EQ(q8.pixel(11, 135), 0);
    EXPECT_EQ(q8.cursor_row, 20);
    EXPECT_EQ(at(p, 34).row(10),
              "prendiamo  60 frazioni dellle  192  FRAZIONI ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^");
    EXPECT_EQ(at(p, 35).text(10, 1, 33), "prendiamo        frazioni dellle ");
    EXPECT_EQ(at(p, 35).cursor_col, 12);
    const auto& taken = at(p, 36);
    EXPECT_EQ(taken.pixel(12, 100), 1);
    EXPECT_EQ(taken.pixel(152, 100), 1);
    EXPECT_EQ(taken.pixel(155, 100), 0);
    EXPECT_EQ(taken.text(14, 22, 10), " 60 / 192 ");
    EXPECT_EQ(at(p, 37).text(10, 1, 24), " 1 / 192  DI 480 = 2.5  ");
    EXPECT_EQ(at(p, 37).pixel(100, 100), 1);
    EXPECT_EQ(at(p, 37).pixel(160, 100), 1);
    EXPECT_EQ(at(p, 37).pixel(161, 100), 0);
    EXPECT_EQ(at(p, 38).pixel(100, 30), 0);  // the tank wiped
    EXPECT_EQ(at(p, 39).text(10, 1, 24), " 1 / 192  DI 480 =      ");
    EXPECT_EQ(at(p, 39).cursor_col, 20);
    EXPECT_EQ(at(p, 41).text(13, 1, 22), " 2.5 X 60 = 150 litri ");

    // The recap on the tank.
    EXPECT_EQ(at(p, 42).pixel(100, 30), 1);
    EXPECT_EQ(at(p, 43).pixel(160, 30), 0);
    EXPECT_EQ(at(p, 44).text(4, 28, 23), " 20 / 48 di  480  litri");
    EXPECT_EQ(at(p, 44).text(6, 28, 10), " 200 litri");
    EXPECT_EQ(at(p, 45).pixel(100, 30), 0);
    EXPECT_EQ(at(p, 45).pixel(160, 30), 1);
    EXPECT_EQ(at(p, 46).text(3, 2, 14), " 3 / 4  di 200");
    EXPECT_EQ(at(p, 47).row(1), " 1 / 4  di  200 = 50");
    EXPECT_EQ(at(p, 48).row(5), " 50 x 3 = 150");
    EXPECT_EQ(at(p, 49).row(19), " 3 / 4  di 200  litri= 150 litri");
    EXPECT_EQ(at(p, 50).row(21), " 60 / 192 di 480  litri =  150  litri");
    EXPECT_EQ(at(p, 51).row(22), " 3 / 4  di 20 / 48  di  480  litri = 60 / 192  di  480 litri");

    // The next cycle starts on a cleared screen.
    const auto& next = at(p, kCycleReads + 1);
    EXPECT_EQ(next.text(1, 1, 24), "SCRIVI IL NUMERO SCELTO ");
    EXPECT_EQ(next.pixel(100, 100), 0);
    EXPECT_EQ(next.row(14), "");
}

TEST(Tank, EveryWrongAnswerIsCountedNotedAndCorrectedInPlace) {
    const Answers wrong = {"9", "199", "49", "149", "149", "49", "191", "59", "59", "2"};
    Playthrough p(from_menu(cycle_lines("10", "20", wrong), kCycleReads));
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), kBeforeCycle + kCycleReads + 1);
    EXPECT_EQ(p.beeps(), 0);
    for (std::size_t q = 0; q < wrong.size(); ++q) {
        // After questions 3 and 9 the rows of the note are wiped before the next read; the next
        // note shows their count.
        if (q == 2 || q == 8) continue;
        const auto& after = at(p, kQuestionReads[q] + 1);
        SCOPED_TRACE("question " + std::to_string(q + 1));
        const std::string errors = "errori  " + std::to_string(q + 1) + " ";
        EXPECT_EQ(after.text(22, 60, static_cast<int>(errors.size())), errors);
        EXPECT_EQ(after.text(20, 60, 12 + wrong[q].size() + 1), "hai scritto " + wrong[q] + " ");
    }
    // The right statement printed where the question was.
    EXPECT_EQ(at(p, 8).text(19, 20, 25), " 1 / 48  di  480 =10     ");
    EXPECT_EQ(at(p, 10).text(19, 20, 37), " 20 / 48  di  480 = 200  litri       ");
    EXPECT_EQ(at(p, 22).text(1, 1, 21), " 1 / 4  di  200 = 50 ");
    EXPECT_EQ(at(p, 25).text(19, 1, 46), " 3 / 4  di 200  litri =  150  litri consumati ");
    EXPECT_EQ(at(p, 27).text(19, 1, 45), "             SONO STATI CONSUMATI  150  LITRI");
    EXPECT_EQ(at(p, 29).row(19), "             SONO RIMASTI   50  LITRI, CIOE' 1/4 DI  200");
    EXPECT_EQ(at(p, 33).text(22, 43, 8), " 192    ");
    EXPECT_EQ(at(p, 34).text(20, 43, 7), " 60    ");
    EXPECT_EQ(at(p, 36).text(10, 1, 45), "prendiamo  60 frazioni dellle  192  FRAZIONI ");
    EXPECT_EQ(at(p, 40).text(10, 1, 24), " 1 / 192  DI 480 = 2.5  ");
    // A question is never asked twice: the cycle goes on to the next.
    EXPECT_EQ(at(p, kCycleReads + 1).text(1, 1, 24), "SCRIVI IL NUMERO SCELTO ");
}

TEST(Tank, AnOddNumberOfFullFractionsGivesHalfLitres) {
    const Answers right = {"10", "30", "7.5", "22.5", "22.5", "7.5", "192", "9", "9", "2.5"};
    Playthrough p(from_menu(cycle_lines("10", "3", right), kCycleReads));
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.reads(), kBeforeCycle + kCycleReads + 1);
    EXPECT_FALSE(p.last().shows("errori"));
    EXPECT_FALSE(at(p, kCycleReads).shows("errori"));
    EXPECT_EQ(at(p, 20).row(1), " 1 / 4  di  30 = 7.5");
    EXPECT_EQ(at(p, 22).row(5), " 7.5 x 3 = 22.5");
    EXPECT_EQ(at(p, 41).text(13, 1, 21), " 2.5 X 9 = 22.5 litri");
}

TEST(Tank, RefusesWidthsThatDoNotCutTheTankEvenlyAndContentsOutsideIt) {
    std::vector<std::string> lines = {"", "9", "7", "1", "960", "cento", "-10", "480"};
    const std::size_t refused_steps = 5;
    lines.insert(lines.end(), {"0", "-1", "1.01", "", "1"});
    const std::size_t refused_parts = 4;
    Playthrough p(lines);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.reads(), lines.size() + 1);
    for (std::size_t i = 1; i <= refused_steps + 1; ++i) {
        EXPECT_EQ(at(p, i).text(1, 1, 24), "SCRIVI IL NUMERO SCELTO ") << i;
    }
    for (std::size_t i = refused_steps + 2; i <= refused_steps + refused_parts + 2; ++i) {
        EXPECT_EQ(at(p, i).text(1, 1, 22), "quante FRAZIONI  vuoi ") << i;
        EXPECT_EQ(at(p, i).text(9, 65, 3), " 1 ");
        EXPECT_EQ(at(p, i).text(4, 65, 10), " 10  litri");
    }
    // One fraction of 480 pixels, full: the content label stands at column 63.
    EXPECT_EQ(p.last().text(6, 63, 3), " 1 ");
    EXPECT_EQ(p.last().text(23, 1, 8), "invio   ");
    EXPECT_EQ(p.beeps(), 0);
    EXPECT_FALSE(p.last().shows("errori"));
}

TEST(Tank, NonWholeWidthThatCutsTheTankEvenlyIsTaken) {
    Playthrough p({"", "9", "2.5"});
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.last().text(1, 1, 22), "quante FRAZIONI  vuoi ");
    EXPECT_EQ(p.last().text(9, 65, 5), " 192 ");
}

TEST(Tank, TwoPixelFractionsAllFull) {
    const Answers right = {"10", "2400", "600", "1800", "1800", "600", "960", "720", "720", "2.5"};
    Playthrough p(from_menu(cycle_lines("2", "240", right), 36));
    EXPECT_EQ(play(p), Outcome::InputEnded);
    // The filling stops short of the last lines: x = 12 ... 482 only.
    const auto& filled = at(p, 3);
    EXPECT_EQ(filled.pixel(12, 30), 1);
    EXPECT_EQ(filled.pixel(482, 30), 1);
    EXPECT_EQ(filled.pixel(484, 30), 0);
    EXPECT_EQ(filled.pixel(488, 30), 0);
    EXPECT_EQ(filled.pixel(11, 30), 0);
    EXPECT_EQ(filled.text(6, 63, 5), " 240 ");
    // The text at the content column does not fit in the row and starts on the next.
    EXPECT_EQ(at(p, 14).text(3, 1, 37), "4/4 dei litri contenuti nel serbatoio");
    EXPECT_EQ(at(p, 14).text(2, 63, 18), std::string(18, ' '));
    // Half-pixel fractions on the second bar: the ticks form a solid band.
    const auto& ticks = at(p, 33);
    for (int x = 10; x <= 490; ++x) ASSERT_EQ(ticks.pixel(x, 135), 1) << "x=" << x;
    // Three quarters of the whole tank: 360 pixels, the label at column 48.
    EXPECT_EQ(at(p, 36).text(14, 48, 11), " 720 / 960 ");
    EXPECT_FALSE(p.last().shows("errori"));
}

TEST(Tank, AContentTooThinForItsQuartersStillDrawsThemAndGoesOn) {
    // A quarter of 2e-7 pixels does not move 10 on in single precision.
    Playthrough p(from_menu(cycle_lines("2", "1E-7", kRightFor10And20), 16));
    EXPECT_EQ(play(p), Outcome::InputEnded);
    EXPECT_EQ(p.reads(), kBeforeCycle + 17);
}

TEST(Tank, TheConsumedPartBlinksForOneToThreeSeconds) {
    const auto cycle = cycle_lines("10", "20", kRightFor10And20);
    Playthrough before(from_menu(cycle, 16));  // ends at the pause just before the blink
    Playthrough after(from_menu(cycle, 17));   // ends at the pause just after it
    EXPECT_EQ(play(before), Outcome::InputEnded);
    EXPECT_EQ(play(after), Outcome::InputEnded);
    const float blink = after.display().paused() - before.display().paused();
    EXPECT_GE(blink, 1.0f);
    EXPECT_LE(blink, 3.0f);
}

TEST(Tank, RAtAPauseShowsTheMenuAndMAtAQuestionEnds) {
    Playthrough back({"", "9", "10", "20", "R", "m"});
    EXPECT_EQ(play(back), Outcome::Ended);
    EXPECT_EQ(back.at_read(6).row(3), "ATTIVITA' SULLE FRAZIONI");
    EXPECT_EQ(back.at_read(6).mode, cf::GraphicsMode::Mono640);  // the menu in the tank's mode

    auto lines = from_menu(cycle_lines("10", "20", kRightFor10And20), kQuestionReads[6] - 1);
    lines.push_back("M");
    Playthrough end(lines);
    EXPECT_EQ(play(end), Outcome::Ended);
    EXPECT_EQ(end.screen().text(21, 1, 80), std::string(80, ' '));
}

}  // namespace
