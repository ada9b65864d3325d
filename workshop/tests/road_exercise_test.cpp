// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "first_exercises_run.hpp"

namespace {

using namespace first_exercises_test;

// Plays the road exercise from a script of typed lines and checks the screens it leaves. Queuing a
// line gives the number of the read that will take it; the snapshot under that number is the
// screen waiting for the line, so the effect of an answer is seen one read later. The tests add
// the kRoad offsets to the first read of the exercise, which holds as long as no earlier answer
// was refused and asked again. Once a script contains wrong answers, it keeps the read numbers it
// needs instead. The final state of the workshop gives the error count.
constexpr const char* kWidthList =
    "scegli tra  questi numeri   2,3,4,6,8,10,12,15,16,20,24,30,32, 40,48 ,60,80,96,    "
    "120,160,240 ";

TEST(Road, FortyPixelStretchesMakeTwelveFractionsOfWhichThreeTravelled) {
    Script s;
    s.choose("1");
    const std::size_t road = s.type_all(road_answers("40", "3", "12"));
    const std::size_t after = s.next_read();
    WorkshopRun run(s);
    // The script ends while the following exercise is asking, so running out of input is the
    // expected end here; only a navigation answer gives Ended.
    EXPECT_EQ(run.play(), Outcome::InputEnded);

    const auto& width = run.at(road + kRoadWidth);
    EXPECT_EQ(width.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(width.text(23, 22, 16), "R=FINE   M=MENU ");
    const std::string list = kWidthList;
    // The list is longer than an 80-column row: the first 80 characters fill row 13 and the other
    // 15, three blanks and "120,160,240 ", go on in row 14. A changed list moves this split.
    ASSERT_EQ(list.size(), 95u);
    EXPECT_EQ(width.text(13, 1, 80), list.substr(0, 80));
    EXPECT_EQ(width.text(14, 1, 15), list.substr(80));
    // The width prompt is a bare question mark, so the answer starts at column 3.
    EXPECT_EQ(width.text(1, 1, 3), "?  ");
    EXPECT_EQ(width.cursor_col, 3);
    // The road's outline and the line of its scale, in colour 1.
    EXPECT_EQ(width.pixel(10, 30), 1);
    // The road runs from x = 10 to x = 490, which is 480 pixels; a width of 40 therefore gives 480
    // / 40 = 12 stretches.
    EXPECT_EQ(width.pixel(490, 30), 1);
    EXPECT_EQ(width.pixel(250, 10), 1);
    EXPECT_EQ(width.pixel(250, 50), 1);
    EXPECT_EQ(width.pixel(250, 30), 0);
    EXPECT_EQ(width.pixel(250, 70), 1);
    EXPECT_EQ(width.pixel(50, 65), 0);  // no scale yet

    const auto& travelled = run.at(road + kRoadTravelled);
    // Twelve stretches need thirteen ticks, at 10, 50, 90 and so on up to 490. The two checks
    // after the loop look halfway between ticks and just above one, where nothing may be drawn.
    for (int x = 10; x <= 490; x += 40) EXPECT_EQ(travelled.pixel(x, 62), 1) << "tick at x=" << x;
    EXPECT_EQ(travelled.pixel(30, 62), 0);
    EXPECT_EQ(travelled.pixel(50, 59), 0);
    EXPECT_EQ(travelled.text(9, 65, 4), " 12 ");
    // The list of widths has gone from rows 13 and 14 once a width is taken.
    EXPECT_EQ(travelled.row(13), "");
    EXPECT_EQ(travelled.row(14), "");
    EXPECT_EQ(travelled.row(15), "hai diviso la strada in -----> 12 <---frazioni");
    EXPECT_EQ(travelled.row(1), "quante frazioni di strada vuoi?");

    // Lines at the end of each travelled stretch, the count under the last and k over n.
    const auto& marked = run.at(road + kRoadInvio);
    // Stretch k ends at 10 + 40k, so three stretches give 50, 90 and 130; 170 would be the end of
    // a fourth.
    for (int x : {50, 90, 130}) EXPECT_EQ(marked.pixel(x, 30), 1) << "line at x=" << x;
    EXPECT_EQ(marked.pixel(170, 30), 0);
    EXPECT_EQ(marked.pixel(70, 30), 0);  // not filled before Enter
    EXPECT_EQ(marked.text(7, 22, 3), " 3 ");
    EXPECT_EQ(marked.text(5, 70, 3), " 3 ");
    EXPECT_EQ(marked.text(6, 70, 5), "-----");
    EXPECT_EQ(marked.text(7, 70, 4), " 12 ");
    EXPECT_EQ(marked.row(1), "invio");

    const auto& parts = run.at(road + kRoadParts);
    // The fill covers the three stretches from just inside the left edge up to x = 130 and stops
    // there, at 10 + 3 * 40.
    EXPECT_EQ(parts.pixel(11, 30), 1);
    EXPECT_EQ(parts.pixel(70, 30), 1);
    EXPECT_EQ(parts.pixel(130, 30), 1);
    EXPECT_EQ(parts.pixel(131, 30), 0);
    EXPECT_EQ(parts.row(1), "in quante frazioni è stata divisa la strada ?");

    const auto& percorse = run.at(road + kRoadPercorse);
    EXPECT_EQ(percorse.row(1), "QUANTE DELLE  12  frazioni SONO STATE PERCORSE");
    EXPECT_EQ(percorse.cursor_row, 1);
    EXPECT_EQ(percorse.cursor_col, 60);

    const auto& number = run.at(road + kRoadNumber);
    EXPECT_EQ(number.row(18), "SONO STATE PERCORSE  3  FRAZIONI DI STRADA");
    EXPECT_EQ(number.row(19), " 3  /  12 DI STRADA");
    EXPECT_EQ(number.row(12), "INVIO");

    const auto& terms = run.at(road + kRoadTerms);
    EXPECT_EQ(terms.row(13), "          3       NUMERATORE");
    EXPECT_EQ(terms.row(14), "         ----");
    EXPECT_EQ(terms.row(15), "          12       DENOMINATORE");
    // The pause of the page before stood on row 12; here it has moved to row 18.
    EXPECT_EQ(terms.row(12), "");
    EXPECT_EQ(terms.row(18), "INVIO");
    EXPECT_EQ(terms.row(19), "");  // rows 13 to 22 were emptied

    const auto& numerator = run.at(road + kRoadNumerator);
    // The numerator is blanked before the pupil is asked for it, while its name stays in sight as
    // a help.
    EXPECT_EQ(numerator.text(13, 10, 4), "    ");
    EXPECT_EQ(numerator.text(13, 14, 16), "     NUMERATORE ");
    EXPECT_EQ(numerator.text(18, 1, 6), "      ");
    const auto& name = run.at(road + kRoadNumeratorName);
    // Now the other way round: the number just typed stays at column 10 and the name is wiped, to
    // be typed from column 15.
    EXPECT_EQ(name.text(13, 10, 24), "3                       ");
    EXPECT_EQ(name.cursor_col, 15);
    const auto& next = run.at(road + kRoadNext);
    EXPECT_EQ(next.row(16), "altro esercizio ---> i n v i o");
    // This row is made of the pupil's own answers, the number at column 10 and the name at column
    // 15.
    EXPECT_EQ(next.row(15), "         12   DENOMINATORE");

    // The comparison of two fractions follows.
    EXPECT_EQ(run.at(after).row(1), "NUMERO SCELTO ?");
    EXPECT_EQ(run.w.scale_step, 40.0f);
    EXPECT_EQ(run.w.frame.score.errors, 0.0f);
}

TEST(Road, TakesOnlyWidthsThatCutTheRoadIntoWholeStretches) {
    struct Case {
        const char* typed;
        bool taken;
        const char* parts_row;  // row 15 once the width is taken
    };
    // A whole count of stretches is needed but not enough: 1 would give 480 and -40 would give
    // -12, and both are refused, while 960 gives only half a stretch. The printed list is not the
    // rule either, as 5, 2.5 and 3.2 are missing from it and are taken. 3.2 has no exact binary
    // form, yet its count must come out as 150.
    const Case cases[] = {
        {"2", true, "hai diviso la strada in -----> 240 <---frazioni"},
        {"5", true, "hai diviso la strada in -----> 96 <---frazioni"},
        {"240", true, "hai diviso la strada in -----> 2 <---frazioni"},
        {"480", true, "hai diviso la strada in -----> 1 <---frazioni"},
        {"2.5", true, "hai diviso la strada in -----> 192 <---frazioni"},
        {"3.2", true, "hai diviso la strada in -----> 150 <---frazioni"},
        {"1", false, ""},
        {"7", false, ""},
        {"0", false, ""},
        {"960", false, ""},
        {"-40", false, ""},
        {"venti", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        Script s;
        s.choose("1");
        const std::size_t width = s.type(c.typed);
        // The program takes "m" at either question, so the same script ends the run whether the
        // width was taken or asked again.
        s.type("m");
        WorkshopRun run(s);
        EXPECT_EQ(run.play(), Outcome::Ended) << c.typed;
        const auto& next = run.at(width + 1);
        EXPECT_EQ(next.row(15), c.parts_row) << c.typed;
        // A refused width brings back the bare question mark; a good one moves on to the next
        // question.
        EXPECT_EQ(next.row(1), c.taken ? "quante frazioni di strada vuoi?" : "?") << c.typed;
        // The scale reaches the end of the road, whatever the width.
        EXPECT_EQ(next.pixel(490, 62), c.taken ? 1 : 0) << c.typed;
        EXPECT_EQ(next.pixel(10, 62), c.taken ? 1 : 0) << c.typed;
        // Refused widths are not counted as errors.
        EXPECT_EQ(run.w.frame.score.errors, 0.0f) << c.typed;
    }
}

TEST(Road, TravelledOutsideTheRoadShowsTheRoadPanelEveryTime) {
    Script s;
    s.choose("1");
    s.type("40");
    const std::size_t zero = s.type("0");
    const std::size_t negative = s.type("-3");
    // With 40-pixel stretches the road has 12, so 13 is the first whole number too many.
    const std::size_t too_many = s.type("13");
    const std::size_t whole = s.type("12");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    struct Shown {
        std::size_t read;
        const char* errors;
        const char* value;
    };
    for (const Shown& shown :
         {Shown{zero + 1, "ERRORI  1 ", " 0 "}, Shown{negative + 1, "ERRORI  2 ", "-3 "},
          Shown{too_many + 1, "ERRORI  3 ", " 13 "}}) {
        const auto& panel = run.at(shown.read);
        EXPECT_EQ(panel.text(14, 50, 10), shown.errors);
        EXPECT_EQ(panel.text(17, 50, 16), "IL TUO ERRORE E'");
        // The value stands alone in the 23 cells wiped for it.
        std::string value = shown.value;
        // Padding to the full 23 cells makes the comparison fail if anything of a longer earlier
        // value is left behind.
        value.resize(23, ' ');
        EXPECT_EQ(panel.text(18, 50, 23), value);
        EXPECT_EQ(panel.row(1), "quante frazioni di strada vuoi?");  // asked again at once
    }
    // All twelve stretches are a valid answer; the last panel stays on screen.
    const auto& marked = run.at(whole + 1);
    EXPECT_EQ(marked.row(1), "invio");
    EXPECT_EQ(marked.text(17, 50, 16), "IL TUO ERRORE E'");
    EXPECT_EQ(marked.text(5, 70, 4), " 12 ");
    // x = 450 is the end of the eleventh stretch, 10 + 11 * 40; 470 lies inside the twelfth, which
    // is not filled yet.
    EXPECT_EQ(marked.pixel(450, 30), 1);
    EXPECT_EQ(marked.pixel(470, 30), 0);
    // Only the three refused counts are in the total; the valid 12 adds nothing.
    EXPECT_EQ(run.w.frame.score.errors, 3.0f);
    EXPECT_EQ(run.p.beeps(), 0);
}

TEST(Road, NarrowStretchesLeaveTheirLastLinesToTheFill) {
    // With 4-pixel stretches the lines stop at k widths plus one from the screen's edge: 3
    // stretches draw only the line at x = 14, and the count stands at row 7, column 4.
    Script s;
    s.choose("1");
    const std::size_t road = s.type_all({"4", "3", "", "120"});
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    const auto& marked = run.at(road + kRoadInvio);
    // The limit is (3 + 1) * 4 = 16: the line at 14 is within it, those due at 18 and 22 are not.
    // At width 40 the limit is 160 and the last line, at 130, is well inside. Because the road
    // starts at x = 10, only widths below 10 lose lines this way.
    EXPECT_EQ(marked.pixel(14, 30), 1);
    EXPECT_EQ(marked.pixel(18, 30), 0);
    EXPECT_EQ(marked.pixel(22, 30), 0);
    // The column comes from (3 * 4 + 4) / 8 + 2 = 4, with 8 pixels to a character.
    EXPECT_EQ(marked.text(7, 4, 3), " 3 ");
    const auto& filled = run.at(road + kRoadParts);
    // The fill still reaches the true end of the third stretch, 10 + 3 * 4 = 22, so the missing
    // lines do not change the length shown as travelled.
    EXPECT_EQ(filled.pixel(18, 30), 1);
    EXPECT_EQ(filled.pixel(22, 30), 1);
    EXPECT_EQ(filled.pixel(23, 30), 0);
}

TEST(Road, TravelledCountStaysWholeOnTheScreenNearTheRightEdge) {
    struct Case {
        const char* width;
        const char* travelled;
        int column;
        const char* label;
    };
    // The column is (travelled * width + width) / 8 + 2, held back so that the label ends at
    // column 80 at the latest. For 240 and 2 the sum gives 92, and a label of three cells is moved
    // to 78; " .5 " has four cells and so starts at 77.
    const Case cases[] = {
        {"40", "2.5", 20, " 2.5 "},  // (100 + 40) / 8 + 2 = 19.5, to the even 20
        {"120", "4", 77, " 4 "},     // fits as it is
        {"160", "3", 78, " 3 "},     // column 82 would be past the edge
        {"240", "2", 78, " 2 "},    {"480", "1", 78, " 1 "}, {"480", ".5", 77, " .5 "},
    };
    for (const Case& c : cases) {
        Script s;
        s.choose("1");
        const std::size_t road = s.type_all({c.width, c.travelled});
        WorkshopRun run(s);
        EXPECT_EQ(run.play(), Outcome::InputEnded);
        const auto& marked = run.at(road + kRoadInvio);
        const std::string label = c.label;
        EXPECT_EQ(marked.text(7, c.column, static_cast<int>(label.size())), label) << c.width;
        // A label running past column 80 would go on in row 8, so that row has to be blank.
        EXPECT_EQ(marked.text(8, 1, 80), std::string(80, ' ')) << c.width;
        EXPECT_EQ(marked.text(5, 70, static_cast<int>(label.size())), label) << c.width;
    }
}

TEST(Road, WrongWordsCountButLeaveTheShownErrorsAsTheyWere) {
    Script s;
    s.choose("1");
    // The 11 is refused and asked again, which puts the later reads one further on than the kRoad
    // offsets say. From here the script keeps its own read numbers.
    const std::size_t road = s.type_all({"40", "3", "", "11", "12"});
    const std::size_t percorse = s.type("5");  // asked again, not counted
    s.type("3");
    const std::size_t number = s.type("M");  // a number prompt: "M" is a word to redo
    s.type("R");
    // This Enter is the answer the number prompt accepts at last; the next one ends the pause on
    // the page of the two terms.
    s.type("");
    s.type("");
    const std::size_t numerator = s.type("4");
    s.type_all({"3", "12"});
    // The capital letter alone makes this name wrong; "numeratore" is accepted below.
    const std::size_t mixed = s.type("Numeratore");
    // At the question for the name, "R" is read as a wrong word and does not lead to the menu.
    const std::size_t letter = s.type("R");
    s.type_all({"numeratore", "denominatore"});
    const std::size_t next = s.type("");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::InputEnded);
    EXPECT_EQ(run.at(road + kRoadParts + 1).text(14, 50, 10), "ERRORI  1 ");
    EXPECT_EQ(run.at(percorse + 1).cursor_col, 60);
    EXPECT_EQ(run.at(percorse + 1).text(14, 50, 10), "ERRORI  1 ");
    // "M" and "R" at the number prompt are redone, not obeyed.
    EXPECT_EQ(run.at(number + 1).row(13), "Redo from start");
    EXPECT_EQ(run.at(number + 1).text(14, 1, 7), "INVIO  ");
    EXPECT_EQ(run.at(number + 1).cursor_row, 14);
    // Each refusal uses two rows, the message and the prompt again: the prompt goes from row 12 to
    // 14 and then to 16.
    EXPECT_EQ(run.at(number + 2).text(16, 1, 7), "INVIO  ");
    EXPECT_EQ(run.at(numerator + 1).text(14, 50, 10), "ERRORI  2 ");
    EXPECT_EQ(run.at(numerator + 1).text(18, 50, 4), " 4  ");
    // Wrong names: the panel shows the word, the errors line keeps its 2.
    const auto& after_mixed = run.at(mixed + 1);
    EXPECT_EQ(after_mixed.text(18, 50, 12), "Numeratore  ");
    EXPECT_EQ(after_mixed.text(14, 50, 10), "ERRORI  2 ");
    // The refused name is wiped over 18 cells, and the next try starts at column 15 again.
    EXPECT_EQ(after_mixed.text(13, 15, 18), std::string(18, ' '));
    EXPECT_EQ(after_mixed.cursor_col, 15);
    const auto& after_letter = run.at(letter + 1);
    EXPECT_EQ(after_letter.text(18, 50, 12), "R           ");
    EXPECT_EQ(after_letter.text(14, 50, 10), "ERRORI  2 ");
    EXPECT_EQ(after_letter.text(17, 50, 16), "IL TUO ERRORE E'");
    EXPECT_EQ(run.at(next).row(16), "altro esercizio ---> i n v i o");
    // Four answers were counted: 11, 4, "Numeratore" and "R". The errors line on the screen stayed
    // at 2 because the two wrong names raise the total without printing it.
    EXPECT_EQ(run.w.frame.score.errors, 4.0f);
}

TEST(Road, NavigationAnswersLeaveForTheMenuIn80ColumnsOrEnd) {
    Script s;
    s.choose("1");
    const std::size_t two_letters = s.type("Rr");  // not navigation: a refused width
    // Blanks around the letter and its case make no difference, unlike the doubled letter before
    // it.
    const std::size_t back = s.type(" r ");
    s.type_all({"1", "40", "3"});
    const std::size_t invio = s.type("R");
    // This line is read by the menu, and Enter alone there leads to the road's bare question mark,
    // where "m" then ends the program.
    s.type("");
    const std::size_t end = s.type("m");
    WorkshopRun run(s);
    EXPECT_EQ(run.play(), Outcome::Ended);
    EXPECT_EQ(run.at(two_letters + 1).row(1), "?");
    const auto& menu = run.at(back + 1);
    EXPECT_TRUE(shows_menu(menu));
    // Leaving the road keeps its 80-column mode, so the choice line of the menu fits in a single
    // row.
    EXPECT_EQ(menu.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(menu.row(16), "         scegli l'esercizio (1 - 2 - 3 -4 - 5 - 6 - 7 - 8 - 9 )");
    EXPECT_TRUE(shows_menu(run.at(invio + 1)));
    EXPECT_EQ(run.at(invio + 1).mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(run.at(end).row(1), "?");
    // Ending the program also clears the question that was on the screen.
    EXPECT_EQ(run.p.screen().text(1, 1, 80), std::string(80, ' '));
}

}  // namespace
