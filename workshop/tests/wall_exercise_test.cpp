// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "first_exercises_run.hpp"

namespace {

using namespace first_exercises_test;

// Follows one faultless pass through the wall exercise. The position of the first typed line, plus
// an offset named after a pause or question, picks the screen to check. That screen is the one
// standing while the read waits, before its own line is taken.
TEST(Wall, FourOfSixColumnsTiledNamedAndSummed) {
    Script s;
    s.choose("3");
    const std::size_t wall = s.type_all(wall_answers("4", "2"));
    // The script holds no line for this read, so play ends there with InputEnded. The screen is
    // still recorded and shows what follows the exercise.
    const std::size_t after = s.next_read();
    WorkshopRun run(s, 10.0f);  // ten seconds for every line typed
    EXPECT_EQ(run.play(), Outcome::InputEnded);

    const auto& title = run.at(wall + kWallTitle);
    EXPECT_EQ(title.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(title.text(10, 5, 20), "CONCETTO DI FRAZIONE");
    EXPECT_EQ(title.row(14), "INVIO");
    EXPECT_EQ(title.text(23, 22, 16), "R=FINE   M=MENU ");

    // The wall in 40 columns: outline in colour 1, the scale line in colour 3.
    const auto& divide = run.at(wall + kWallDivide);
    EXPECT_EQ(divide.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(divide.row(1), "dividiamo il muro in **  6 **parti");
    EXPECT_EQ(divide.row(2), "uguali cioè -->FRAZIONI <-- I N V I O");
    EXPECT_EQ(divide.text(23, 22, 16), "R=FINE   M=MENU ");
    // One point on each side of the outline: the wall runs from x 10 to 250 and from y 20 to 95.
    // Its 240 pixels give six columns of 40.
    for (auto [x, y] : {std::pair{10, 50}, {250, 50}, {130, 20}, {130, 95}}) {
        EXPECT_EQ(divide.pixel(x, y), 1) << x << "," << y;
    }
    EXPECT_EQ(divide.pixel(130, 50), 0);
    EXPECT_EQ(divide.pixel(130, 140), 3);
    EXPECT_EQ(divide.pixel(50, 130), 0);

    const auto& tiled = run.at(wall + kWallTiled);
    // Six columns need seven ticks, both ends included: 10, 50, 90 and so on to 250. x = 30 lies
    // halfway between two ticks and must stay empty.
    for (int x = 10; x <= 250; x += 40) EXPECT_EQ(tiled.pixel(x, 125), 3) << "tick at x=" << x;
    EXPECT_EQ(tiled.pixel(30, 125), 0);
    // A character is 8 pixels wide in this mode, so a 40-pixel column spans five characters and
    // number k stands at text column 5k: 1 at 5, 6 at 30.
    EXPECT_EQ(tiled.row(17), "    1    2    3    4    5    6");
    EXPECT_EQ(tiled.row(1), "quante frazioni di muro PIASTRELLATE ?");
    EXPECT_EQ(tiled.pixel(50, 50), 0);  // no columns drawn yet

    const auto& marked = run.at(wall + kWallInvio);
    // Four tiled columns put lines at 10 + 40k for k = 1 to 4, the last at 170. The fifth, at 210,
    // must not be there yet.
    for (int x : {50, 90, 130, 170}) EXPECT_EQ(marked.pixel(x, 50), 3) << "line at x=" << x;
    EXPECT_EQ(marked.pixel(210, 50), 0);
    EXPECT_EQ(marked.text(10, 20, 3), " 4 ");
    // The three rows at column 35 form the fraction 6/6, the whole wall.
    EXPECT_EQ(marked.text(5, 35, 3), " 6 ");
    EXPECT_EQ(marked.text(6, 35, 4), "--- ");
    EXPECT_EQ(marked.text(7, 35, 3), " 6 ");

    // The tiled columns in red from x 10 to 170, over their dividing lines.
    const auto& parts = run.at(wall + kWallParts);
    EXPECT_EQ(parts.pixel(11, 50), 2);
    // x = 50 was a dividing line in colour 3 on the previous screen. Reading 2 here shows that the
    // fill covers the lines, and 170 and 171 fix its last pixel.
    EXPECT_EQ(parts.pixel(50, 50), 2);
    EXPECT_EQ(parts.pixel(170, 50), 2);
    EXPECT_EQ(parts.pixel(171, 50), 0);
    EXPECT_EQ(parts.row(1), "in quante frazioni è stato diviso il");
    EXPECT_EQ(parts.row(2), " muro  ?");

    const auto& count = run.at(wall + kWallTiledCount);
    EXPECT_EQ(count.row(1), "QUANTE DELLE  6");
    EXPECT_EQ(count.row(2), " frazioni sono state PIASTRELLATE");
    EXPECT_EQ(count.cursor_row, 2);
    EXPECT_EQ(count.cursor_col, 35);
    // The fraction is built as the answers come in: the bar and the denominator 6 stand here
    // already, while the numerator 4 is checked on the next question's screen, once it has been
    // answered.
    EXPECT_EQ(count.text(8, 4, 3), "---");
    EXPECT_EQ(count.text(9, 4, 3), " 6 ");

    const auto& untiled = run.at(wall + kWallUntiledCount);
    EXPECT_EQ(untiled.text(7, 4, 3), " 4 ");
    EXPECT_EQ(untiled.row(2), " frazioni sono SENZA PIASTRELLE");
    EXPECT_EQ(untiled.text(8, 29, 3), "---");
    EXPECT_EQ(untiled.text(9, 29, 3), " 6 ");
    EXPECT_EQ(run.at(wall + kWallInvio2).text(7, 29, 3), " 2 ");

    // All six columns drawn again over the tiles.
    const auto& sum_page = run.at(wall + kWallSumPage);
    // The lines are back in colour 3 over the red. x = 70 is inside the second column, which is
    // tiled, and x = 190 inside the fifth, which is not, so redrawing the lines must leave both
    // interiors as they were.
    for (int x = 10; x <= 250; x += 40) EXPECT_EQ(sum_page.pixel(x, 50), 3) << x;
    EXPECT_EQ(sum_page.pixel(70, 50), 2);
    EXPECT_EQ(sum_page.pixel(190, 50), 0);
    EXPECT_EQ(sum_page.row(17), "");  // rows 14 to 22 emptied

    const auto& sum = run.at(wall + kWallSumNumerator);
    EXPECT_EQ(sum.row(14), "      4     2");
    EXPECT_EQ(sum.row(15), "     --- + ---  =   ---");
    EXPECT_EQ(sum.row(16), "      6     6");
    EXPECT_EQ(sum.cursor_row, 14);
    // The bar of the result covers columns 21 to 23, so the numerator is typed over its middle.
    EXPECT_EQ(sum.cursor_col, 22);
    const auto& difference = run.at(wall + kWallDiffNumerator);
    // The sum 4 + 2 is followed by two differences from the whole: 6 - 4 here takes away the tiled
    // part, and 6 - 2 further on the untiled one.
    EXPECT_EQ(difference.row(14), "      6     4");
    EXPECT_EQ(difference.row(15), "     --- - ---  =   ---");
    const auto& second_difference = run.at(wall + kWallDiff2Numerator);
    EXPECT_EQ(second_difference.row(14), "      6     2");

    // Errors and the time from the title screen: fifteen lines typed since, 150 seconds.
    const auto& score = run.at(wall + kWallScoreWait);
    EXPECT_EQ(score.text(19, 25, 10), "ERRORI  0 ");
    EXPECT_EQ(score.text(19, 2, 10), "MINUTI  2 ");
    EXPECT_EQ(score.text(20, 2, 12), "SECONDI  30 ");
    EXPECT_EQ(score.text(22, 34, 5), "invio");
    EXPECT_EQ(score.cursor_col, 39);
    const auto& last_score = run.at(wall + kWallScore2Wait);
    // The clock is not restarted between the two scores: 3 minutes 20 are 200 seconds, five more
    // lines at ten seconds each after the 150 of the first score.
    EXPECT_EQ(last_score.text(19, 2, 10), "MINUTI  3 ");
    EXPECT_EQ(last_score.text(20, 2, 12), "SECONDI  20 ");

    EXPECT_EQ(run.at(after).text(10, 5, 31), "SOMME E SOTTRAZIONI DI FRAZIONI");
    EXPECT_EQ(run.w.frame.score.errors, 0.0f);
}

// The upper limit of the tiled count. The untiled count is then 0, which has to pass as a right
// answer here, although 0 is an error at the question about tiled columns.
TEST(Wall, TheWholeWallTiledLeavesNoneWithoutTiles) {
    Script s;
    s.choose("3");
    const std::size_t wall = s.type_all(wall_answers("6", "0"));
    const std::size_t after = s.next_read();
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    const auto& marked = run.at(wall + kWallInvio);
    // Six columns are 240 pixels, and (240 + 8) / 8 - 1 = 30 gives the column of the label.
    EXPECT_EQ(marked.text(10, 30, 3), " 6 ");
    EXPECT_EQ(marked.pixel(250, 50), 3);
    EXPECT_EQ(run.at(wall + kWallParts).pixel(249, 50), 2);
    EXPECT_EQ(run.at(wall + kWallInvio2).text(7, 29, 3), " 0 ");
    EXPECT_EQ(run.at(wall + kWallDiff2Numerator).row(14), "      6     0");
    EXPECT_EQ(run.at(after).text(10, 5, 31), "SOMME E SOTTRAZIONI DI FRAZIONI");
    EXPECT_EQ(run.w.frame.score.errors, 0.0f);
}

// The label column is (width + 8) / 8 - 1 with width = 40 times the count, which comes to five
// times the count. Halves go to the even neighbour, so 12.5 goes down to 12 but 17.5 goes up to
// 18. The fill ends at x = 10 + width: for 2.5 columns that is 10 + 100 = 110. Counts that are not
// whole are accepted and shown without a leading zero.
TEST(Wall, CountOfTiledColumnsGoesUnderTheEndOfTheTiles) {
    struct Case {
        const char* tiled;
        int column;
        const char* label;
        int fill_end;
    };
    const Case cases[] = {
        {"1", 5, " 1 ", 50},
        {"0.5", 2, " .5 ", 30},     // (20 + 8) / 8 - 1 = 2.5, to the even 2
        {"2.5", 12, " 2.5 ", 110},  // 12.5 to 12
        {"3.5", 18, " 3.5 ", 150},  // 17.5 to 18
    };
    for (const Case& c : cases) {
        Script s;
        s.choose("3");
        // The four lines answer the title, the division page, the tiled count and the pause after
        // it. Input then runs out at the question about the parts, where the fill is already on
        // the screen.
        const std::size_t wall = s.type_all({"", "", c.tiled, ""});
        WorkshopRun run(s);
        EXPECT_EQ(run.play(), Outcome::InputEnded);
        const std::string label = c.label;
        EXPECT_EQ(run.at(wall + kWallInvio).text(10, c.column, static_cast<int>(label.size())),
                  label)
            << c.tiled;
        const auto& filled = run.at(wall + kWallParts);
        EXPECT_EQ(filled.pixel(c.fill_end, 50), 2) << c.tiled;
        EXPECT_EQ(filled.pixel(c.fill_end + 1, 50), 0) << c.tiled;
    }
}

TEST(Wall, WrongAnswerWaitsAtThePanelAndRThereShowsTheMenuIn40Columns) {
    Script s;
    s.choose("3");
    s.type_all({"", ""});
    // The position of the wrong answer itself, so the screen there still shows the question; the
    // error panel appears at the next read.
    const std::size_t seven = s.type("7");
    const std::size_t wait = s.type("R");
    WorkshopRun run(s, 10.0f);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    const auto& panel = run.at(wait);
    EXPECT_EQ(panel.text(21, 20, 16), "IL TUO ERRORE E'");
    // The number is printed from column 30 with a blank on each side, which puts the 7 in column
    // 31.
    EXPECT_EQ(panel.text(22, 20, 14), std::string(11, ' ') + "7  ");
    EXPECT_EQ(panel.text(22, 34, 5), "invio");
    EXPECT_EQ(panel.cursor_row, 22);
    EXPECT_EQ(panel.cursor_col, 39);
    EXPECT_EQ(panel.text(19, 25, 10), "ERRORI  1 ");
    EXPECT_EQ(panel.text(23, 22, 16), "R=FINE   M=MENU ");  // 18 blanks stay in row 22
    EXPECT_EQ(panel.text(19, 2, 10), "MINUTI  0 ");
    // Three lines have been typed since the title screen, two empty ones and the 7, so the panel
    // shows 30 seconds.
    EXPECT_EQ(panel.text(20, 2, 12), "SECONDI  30 ");
    EXPECT_EQ(run.p.beeps(), 0);
    EXPECT_EQ(run.at(seven).row(1), "quante frazioni di muro PIASTRELLATE ?");
    const auto& menu = run.last();
    EXPECT_TRUE(shows_menu(menu));
    EXPECT_EQ(menu.mode, cf::GraphicsMode::Colour320);
    // Going back to the menu with R leaves the error count as it was.
    EXPECT_EQ(run.w.frame.score.errors, 1.0f);
}

TEST(Wall, ALongWrongAnswerStaysWholeAndTheWaitFollowsIt) {
    // The wait stands at column 34 while the answer leaves it free; past that it follows the
    // answer, and on the 40-column row it cannot go past column 36, where "invio" still fits.
    struct Case {
        const char* typed;
        const char* shown;  // row 22 from column 30, with the wait's prompt
        int wait_col;
    };
    // The answer starts at column 30 with a leading blank. "123" ends at column 33 and the wait
    // stays at 34; "1234" ends at 34 and pushes it to 35; "12345" pushes it to 36. "123456" would
    // need 37, so the wait stays at 36 and its prompt covers the last digit.
    for (const Case& c : {Case{"123", " 123invio", 34}, Case{"1234", " 1234invio", 35},
                          Case{"-0.125", "-.125invio", 35}, Case{"12345", " 12345invio", 36},
                          Case{"123456", " 12345invio", 36}}) {
        Script s;
        s.choose("3");
        s.type_all({"", ""});
        s.type(c.typed);
        const std::size_t wait = s.type("");
        WorkshopRun run(s);
        EXPECT_EQ(run.play(), Outcome::InputEnded) << c.typed;
        const auto& panel = run.at(wait);
        // The expected text is padded to 11 characters, columns 30 to 40, so anything left over
        // after the prompt would fail too.
        EXPECT_EQ(panel.text(22, 30, 11), c.shown + std::string(11 - std::strlen(c.shown), ' '))
            << c.typed;
        EXPECT_EQ(panel.text(22, c.wait_col, 5), "invio") << c.typed;
        // With the wait at column 36 the prompt fills row 22 to its last column, and the line
        // below must stay intact.
        EXPECT_EQ(panel.row(23), "                     R=FINE   M=MENU") << c.typed;
        // After Enter the answer and the prompt are wiped to the end of the prompt.
        const auto& again = run.at(wait + 1);
        EXPECT_EQ(again.row(22), "") << c.typed;
        EXPECT_EQ(again.row(21), "") << c.typed;
        EXPECT_EQ(again.row(1), "quante frazioni di muro PIASTRELLATE ?") << c.typed;
    }
}

TEST(Wall, EnterAloneAsksAgainWithoutAnErrorAndZeroIsAnError) {
    Script s;
    s.choose("3");
    s.type_all({"", ""});
    const std::size_t empty = s.type("");
    const std::size_t blanks = s.type("   ");
    s.type("0");
    const std::size_t wait = s.type("");
    // Gets past the tiling question with a right 4, the pause after it and the 6 parts, to reach
    // the count of tiled columns.
    s.type_all({"4", "", "6"});
    const std::size_t count = s.type("");
    const std::size_t wrong_count = s.type("5");
    s.type("");
    const std::size_t right_count = s.type("4");
    s.type("M");  // "M" at a question with the navigation check ends the program
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::Ended);
    // Each of these is the read after an empty or blank line: the question is up again and row 21,
    // where the error message would stand, is empty.
    for (std::size_t n : {empty + 1, blanks + 1}) {
        EXPECT_EQ(run.at(n).row(1), "quante frazioni di muro PIASTRELLATE ?") << n;
        EXPECT_EQ(run.at(n).row(21), "") << n;
    }
    EXPECT_EQ(run.at(wait).text(22, 30, 3), " 0 ");
    EXPECT_EQ(run.at(wait).text(19, 25, 10), "ERRORI  1 ");
    // After the wait the message and the value are wiped and the question comes back.
    const auto& again = run.at(wait + 1);
    EXPECT_EQ(again.row(21), "");
    EXPECT_EQ(again.row(22), "");
    EXPECT_EQ(again.text(19, 25, 10), "ERRORI  1 ");
    EXPECT_EQ(again.text(23, 22, 16), "R=FINE   M=MENU ");
    EXPECT_EQ(again.row(1), "quante frazioni di muro PIASTRELLATE ?");
    // Enter alone at the count is asked again in row 2 with the question left as it was.
    const auto& recount = run.at(count + 1);
    EXPECT_EQ(recount.cursor_row, 2);
    EXPECT_EQ(recount.cursor_col, 35);
    EXPECT_EQ(recount.row(1), "QUANTE DELLE  6");
    EXPECT_EQ(recount.text(19, 25, 10), "ERRORI  1 ");
    EXPECT_EQ(run.at(wrong_count + 1).text(19, 25, 10), "ERRORI  2 ");
    EXPECT_EQ(run.at(wrong_count + 1).text(22, 30, 3), " 5 ");
    EXPECT_EQ(run.at(right_count).row(1), "QUANTE DELLE  6");
    EXPECT_EQ(run.at(right_count).cursor_col, 35);
    // The 0 and the 5 are counted; the empty line, the blanks and the empty line at the count are
    // not.
    EXPECT_EQ(run.w.frame.score.errors, 2.0f);
    EXPECT_EQ(run.p.screen().text(1, 1, 40), std::string(40, ' '));
}

TEST(Wall, WrongResultIsWipedBeforeItIsAskedAgain) {
    Script s;
    s.choose("3");
    std::vector<std::string> answers = wall_answers("4", "2");
    // Keeps the right answers up to the numerator of the sum, so that the next line typed lands on
    // that question. The check against the numerator's position below confirms it.
    answers.resize(kWallSumNumerator);
    const std::size_t wall = s.type_all(answers);
    const std::size_t numerator = s.type("5");
    s.type("");
    s.type("6");
    const std::size_t denominator = s.type("66");
    s.type("");
    const std::size_t again = s.type("6");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    EXPECT_EQ(wall + kWallSumNumerator, numerator);
    // Two reads after the wrong 5: the first is the wait at the panel, the second the repeated
    // question, with its place blank and the cursor back at the start.
    EXPECT_EQ(run.at(numerator + 2).text(14, 22, 5), "     ");
    EXPECT_EQ(run.at(numerator + 2).cursor_col, 22);
    EXPECT_EQ(run.at(denominator + 1).text(22, 30, 4), " 66 ");
    // Same check for the denominator, with a two-digit answer so that more than one character has
    // to be wiped.
    EXPECT_EQ(run.at(again).text(16, 22, 5), "     ");
    EXPECT_EQ(run.at(again).cursor_row, 16);
    EXPECT_EQ(run.at(again).cursor_col, 22);
    EXPECT_EQ(run.at(again + 1).row(1), "INVIO");  // the next page
    EXPECT_EQ(run.w.frame.score.errors, 2.0f);
}

}  // namespace
