// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "first_exercises_run.hpp"

namespace {

using namespace first_exercises_test;

// Plays the exercise on sums of fractions, in which a wall of six columns and three rows of tiles
// is partly tiled and the pupil then counts the tiles. As in the other exercises, a queued line
// gives the number of its read, and the kSums offsets from the first read name the pages of a run
// without mistakes. Two kinds of error panel are covered: a wrong choice of columns shows a panel
// by the wall and waits for Enter, while wrong tile counts show one in the top rows and are asked
// again at once. Finishing the exercise leads back to the menu.
TEST(Sums, FourColumnsOfEighteenTilesAsAFractionOfASet) {
    Script s;
    s.choose("4");
    const std::size_t sums = s.type_all(sums_answers("4", "2", "12"));
    const std::size_t after = s.next_read();
    // The clock moves 10 seconds for each typed line, which makes the minutes and seconds below
    // exact.
    WorkshopRun run(s, 10.0f);
    EXPECT_EQ(run.play(), Outcome::InputEnded);

    const auto& title = run.at(sums + kSumsTitle);
    EXPECT_EQ(title.mode, cf::GraphicsMode::Colour320);
    EXPECT_EQ(title.text(10, 5, 31), "SOMME E SOTTRAZIONI DI FRAZIONI");
    EXPECT_EQ(title.row(14), "INVIO");
    EXPECT_EQ(title.text(23, 22, 16), "R=FINE   M=MENU ");

    const auto& divide = run.at(sums + kSumsDivide);
    EXPECT_EQ(divide.row(1), "dividiamo il muro in *  6 * parti");
    EXPECT_EQ(divide.row(2), "uguali cioè -->FRAZIONI <-- I N V I O");
    EXPECT_EQ(divide.pixel(130, 20), 1);
    EXPECT_EQ(divide.pixel(130, 140), 3);
    EXPECT_EQ(divide.text(23, 22, 16), "R=FINE   M=MENU ");

    const auto& choice = run.at(sums + kSumsTiled);
    EXPECT_EQ(choice.row(1), "quante frazioni di muro PIASTRELLATE ?");
    EXPECT_EQ(choice.row(2), "SCEGLI UN NUMERO DA 1 A 6");
    EXPECT_EQ(choice.cursor_col, 28);
    EXPECT_EQ(choice.row(17), "    1    2    3    4    5    6");
    EXPECT_EQ(choice.pixel(170, 130), 3);

    const auto& marked = run.at(sums + kSumsInvio);
    EXPECT_EQ(marked.text(6, 35, 5), "-----");
    EXPECT_EQ(marked.text(10, 20, 3), " 4 ");
    // The tiled part ends at 10 + 4 * 40 = 170; 210 would be the end of a fifth column. The fill
    // comes only on the next pages.
    EXPECT_EQ(marked.pixel(170, 50), 3);
    EXPECT_EQ(marked.pixel(210, 50), 0);

    // Six columns and three rows of tiles: row lines at y 20, 45, 70 and 95 in colour 3, the
    // tiled part red up to x 170.
    const auto& tiles = run.at(sums + kSumsTilesPage);
    for (int y : {20, 45, 70, 95}) {
        // One point lies in the tiled part and one in the untiled part, so the row lines have to
        // cross the whole wall.
        EXPECT_EQ(tiles.pixel(30, y), 3) << "tile row line at y=" << y;
        EXPECT_EQ(tiles.pixel(230, y), 3) << "tile row line at y=" << y;
    }
    // Six columns need seven lines, from x = 10 to x = 250.
    for (int x = 10; x <= 250; x += 40) EXPECT_EQ(tiles.pixel(x, 60), 3) << "column at x=" << x;
    // The points lie in the first, fourth and fifth columns: the fill must reach the last tiled
    // column and not enter the next. The point at y = 44 checks that it goes right down to the row
    // line at 45.
    EXPECT_EQ(tiles.pixel(30, 30), 2);
    EXPECT_EQ(tiles.pixel(150, 30), 2);
    EXPECT_EQ(tiles.pixel(190, 30), 0);
    EXPECT_EQ(tiles.pixel(30, 44), 2);

    const auto& sum = run.at(sums + kSumsSumNumerator);
    EXPECT_EQ(sum.row(14), "      4     2");
    EXPECT_EQ(sum.row(15), "     --- + ---  =   ---");
    // Errors and time from the start of this exercise: twelve lines, 120 seconds.
    const auto& score = run.at(sums + kSumsScoreWait);
    EXPECT_EQ(score.text(19, 25, 10), "ERRORI  0 ");
    EXPECT_EQ(score.text(19, 2, 10), "MINUTI  2 ");
    EXPECT_EQ(score.text(20, 2, 11), "SECONDI  0 ");
    EXPECT_EQ(score.text(22, 34, 5), "invio");

    const auto& whole = run.at(sums + kSumsWholeWall);
    EXPECT_EQ(whole.row(14), "QUANTE PIASTRELLE SERVONO PER TUTTO IL");
    EXPECT_EQ(whole.row(15), " MURO ?");
    EXPECT_EQ(whole.row(19), "");
    const auto& placed = run.at(sums + kSumsPlaced);
    EXPECT_EQ(placed.row(14), " 6");
    // Six sixths of 18 are all 18 tiles; the line for the part below takes four sixths, 18 / 6 * 4
    // = 12.
    EXPECT_EQ(placed.row(15), "-- DI 18 = 18 PIASTR.  -- INSIEME --");
    EXPECT_EQ(placed.row(16), " 6");
    EXPECT_EQ(placed.row(18), "QUANTE PIASTRELLE SISTEMATE ?");
    const auto& division = run.at(sums + kSumsDivision);
    EXPECT_EQ(division.row(18), " 4");
    EXPECT_EQ(division.row(19), "-- DI 18 =  12  PIASTR.      - PARTE -");
    EXPECT_EQ(division.row(20), " 6");
    EXPECT_EQ(division.row(21), " 18 : 6 =");
    EXPECT_EQ(division.cursor_col, 10);
    const auto& product = run.at(sums + kSumsMultiplication);
    // The 3 is the pupil's own quotient, left in place as the first factor of the product.
    EXPECT_EQ(product.row(21), " 18 : 6 =3 X 4 =");
    EXPECT_EQ(product.cursor_col, 20);

    // The last score in the top rows, without a wait: eighteen lines, three minutes.
    const auto& last = run.at(sums + kSumsFinalInvio);
    EXPECT_EQ(last.text(1, 1, 6), "INVIO ");
    EXPECT_EQ(last.text(2, 1, 10), "ERRORI  0 ");
    EXPECT_EQ(last.text(1, 25, 10), "MINUTI  3 ");
    EXPECT_EQ(last.text(2, 25, 11), "SECONDI  0 ");

    const auto& menu = run.at(after);
    EXPECT_TRUE(shows_menu(menu));
    // The menu comes in the 40-column mode of this exercise, whereas the road exercise leaves it
    // in 80 columns.
    EXPECT_EQ(menu.mode, cf::GraphicsMode::Colour320);
    // This point belonged to the wall on the page that divides it, so the drawing has gone.
    EXPECT_EQ(menu.pixel(130, 20), 0);
}

TEST(Sums, TilesPlacedAreThreeForEveryTiledColumn) {
    struct Case {
        const char* tiled;
        const char* untiled;
        const char* placed;
    };
    // The two column counts add up to 6, and the tiles are 18 / 6 = 3 for each tiled column. A
    // part of a column is allowed: 2.5 columns give 7.5 tiles.
    for (const Case& c : {Case{"1", "5", "3"}, Case{"6", "0", "18"}, Case{"2.5", "3.5", "7.5"}}) {
        Script s;
        s.choose("4");
        const std::size_t sums = s.type_all(sums_answers(c.tiled, c.untiled, c.placed));
        const std::size_t after = s.next_read();
        WorkshopRun run(s);
        EXPECT_EQ(run.play(), Outcome::InputEnded) << c.tiled;
        // The cursor on row 21 means that the count of placed tiles was accepted and the division
        // is being asked.
        EXPECT_EQ(run.at(sums + kSumsDivision).cursor_row, 21) << c.tiled;
        // A refused answer would take a further line, and the script would then end before the
        // menu.
        EXPECT_TRUE(shows_menu(run.at(after))) << c.tiled;
        EXPECT_EQ(run.w.frame.score.errors, 0.0f) << c.tiled;
    }
}

TEST(Sums, WrongCountsShowTheHeaderPanelAndAreAskedAgainAtOnce) {
    Script s;
    s.choose("4");
    std::vector<std::string> answers = sums_answers("4", "2", "12");
    // Keeps the answers up to, but not including, the question for the whole wall. Answer i goes
    // with read sums + i, so the wrong ones can be queued from there on, and the assertion on six
    // below checks that the two still meet.
    answers.resize(kSumsWholeWall);
    const std::size_t sums = s.type_all(answers);
    const std::size_t six = s.type("6");
    const std::size_t empty = s.type("");
    s.type("18");
    const std::size_t placed = s.type("8");
    s.type("12");
    const std::size_t division = s.type("2");
    s.type("3");
    const std::size_t product = s.type("7");
    s.type("12");
    const std::size_t last = s.type("");
    const std::size_t after = s.next_read();
    WorkshopRun run(s, 10.0f);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    ASSERT_EQ(sums + kSumsWholeWall, six);

    const auto& panel = run.at(six + 1);
    // The panel takes the top two rows and leaves the question on row 14 in place. The time is 150
    // seconds, fifteen lines of 10.
    EXPECT_EQ(panel.row(1), "IL TUO ERRORE E'   6    MINUTI  2");
    EXPECT_EQ(panel.row(2), "ERRORI  1               SECONDI  30");
    EXPECT_EQ(panel.row(14), "QUANTE PIASTRELLE SERVONO PER TUTTO IL");
    EXPECT_EQ(panel.cursor_row, 15);
    EXPECT_EQ(panel.cursor_col, 9);
    EXPECT_EQ(run.at(empty + 1).text(2, 1, 10), "ERRORI  1 ");  // Enter alone is not counted
    EXPECT_EQ(run.at(placed + 1).text(1, 1, 21), "IL TUO ERRORE E'   8 ");
    EXPECT_EQ(run.at(placed + 1).row(18), "QUANTE PIASTRELLE SISTEMATE ?");
    EXPECT_EQ(run.at(placed + 1).text(2, 1, 10), "ERRORI  2 ");
    // The division is written again and asked; the panel stays in the top rows.
    const auto& division_again = run.at(division + 1);
    EXPECT_EQ(division_again.row(21), " 18 : 6 =");  // the line written again wipes the 2
    EXPECT_EQ(division_again.cursor_col, 10);
    EXPECT_EQ(division_again.text(1, 19, 3), " 2 ");
    // Only the wrong product is wiped; the quotient 3, already accepted, stays in the line.
    EXPECT_EQ(run.at(product + 1).row(21), " 18 : 6 =3 X 4 =");
    EXPECT_EQ(run.at(product + 1).text(1, 19, 3), " 7 ");
    // The four are 6, 8, 2 and 7. The empty line was asked again without being counted.
    EXPECT_EQ(run.at(product + 1).text(2, 1, 10), "ERRORI  4 ");
    EXPECT_EQ(run.p.beeps(), 0);
    // The final score shows the four errors; the menu after it starts from none.
    EXPECT_EQ(run.at(last).text(2, 1, 10), "ERRORI  4 ");
    EXPECT_TRUE(shows_menu(run.at(after)));
    EXPECT_EQ(run.w.frame.score.errors, 0.0f);
}

TEST(Sums, LongWrongAnswersStayWholeInBothPanels) {
    Script s;
    s.choose("4");
    s.type_all({"", ""});
    const std::size_t choice = s.type("1234");
    const std::size_t wait = s.type("");
    std::vector<std::string> answers = sums_answers("4", "2", "12");
    answers.resize(kSumsWholeWall);
    // The title and the division page have already had their Enter, so the first kSumsTiled
    // answers are skipped. Giving them again would put every later answer one question or more out
    // of step.
    s.type_all(std::vector<std::string>(answers.begin() + kSumsTiled, answers.end()));
    const std::size_t whole = s.type("123456");
    const std::size_t shorter = s.type("5");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    EXPECT_EQ(run.at(choice).row(2), "SCEGLI UN NUMERO DA 1 A 6");
    // The wall panel: its wait follows the answer, and after Enter both are wiped.
    EXPECT_EQ(run.at(wait).text(22, 30, 11), " 1234invio ");
    EXPECT_EQ(run.at(wait + 1).row(22), "");
    EXPECT_EQ(run.at(wait + 1).text(23, 22, 16), "R=FINE   M=MENU ");
    // The header panel: the time follows a long answer; a shorter one after it stands alone.
    ASSERT_EQ(run.at(whole).row(14), "QUANTE PIASTRELLE SERVONO PER TUTTO IL");
    // The answer fills columns 20 to 25 and pushes "MINUTI" from column 25 to 26, while the row
    // below keeps its place. The count is 2 because the refused 1234 came first.
    EXPECT_EQ(run.at(whole + 1).row(1), "IL TUO ERRORE E'   123456MINUTI  0");
    EXPECT_EQ(run.at(whole + 1).row(2), "ERRORI  2               SECONDI  0");
    // After a short answer the minutes are back at column 25 and no digit of 123456 remains.
    EXPECT_EQ(run.at(shorter + 1).row(1), "IL TUO ERRORE E'   5    MINUTI  0");
    EXPECT_EQ(run.at(shorter + 1).row(2), "ERRORI  3               SECONDI  0");
}

TEST(Sums, WrongChoiceWaitsAtTheWallPanelAndEnterAloneAsksAgain) {
    Script s;
    s.choose("4");
    s.type_all({"", ""});
    const std::size_t empty = s.type("");
    const std::size_t zero = s.type("0");
    const std::size_t wait = s.type("");
    const std::size_t again = s.type("9");
    s.type("m");  // the program ends from the wait
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::Ended);
    EXPECT_EQ(run.at(empty + 1).row(2), "SCEGLI UN NUMERO DA 1 A 6");
    EXPECT_EQ(run.at(empty + 1).cursor_col, 28);
    // An empty answer brings up no error panel and no wait; the choice is simply asked again.
    EXPECT_EQ(run.at(empty + 1).row(21), "");
    EXPECT_EQ(run.at(zero).text(23, 22, 16), "R=FINE   M=MENU ");
    const auto& panel = run.at(wait);
    EXPECT_EQ(panel.text(21, 20, 16), "IL TUO ERRORE E'");
    EXPECT_EQ(panel.text(22, 30, 3), " 0 ");
    EXPECT_EQ(panel.text(19, 25, 10), "ERRORI  1 ");
    EXPECT_EQ(panel.text(22, 34, 5), "invio");
    // The 23 blanks of this variant do not fit in what is left of row 22: they start row 23
    // and wipe the front of the legend, which the wait then shows again.
    EXPECT_EQ(panel.text(23, 1, 24), std::string(23, ' ') + "F");
    // After the wait the legend is shown again and the choice is asked from the start.
    const auto& back = run.at(again);
    EXPECT_EQ(back.text(23, 22, 16), "R=FINE   M=MENU ");
    EXPECT_EQ(back.row(21), "");
    EXPECT_EQ(back.row(1), "quante frazioni di muro PIASTRELLATE ?");
    EXPECT_EQ(back.cursor_row, 2);
    EXPECT_EQ(run.at(again + 1).text(22, 30, 3), " 9 ");
    // The 0 and the 9 are counted, the empty line is not.
    EXPECT_EQ(run.w.frame.score.errors, 2.0f);
}

}  // namespace
