// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/screen.hpp"

#include <gtest/gtest.h>

#include "common_frame/testing/playthrough.hpp"

namespace {

using cf::End;
using cf::GraphicsMode;
using cf::testing::Outcome;
using cf::testing::Playthrough;

TEST(ScreenText, PrintsItemsWithTheirEndings) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    // The text starts at column 5 and the number takes three cells, a blank for the sign, the
    // digit and a blank after it. So "ab" fills columns 5-6, " 7 " columns 7-9 and "c" column 10.
    s.locate(3, 5);
    s.print_text("ab", End::Stay);
    s.print_number(7, End::Stay);
    s.print_text("c", End::NewLine);
    EXPECT_EQ(s.text(3, 5, 6), "ab 7 c");
    EXPECT_EQ(s.cursor_row(), 4);
    EXPECT_EQ(s.cursor_col(), 1);

    // Zones are 14 columns wide and start at columns 1, 15 and 29. A fourth would start at 43, so
    // the third item ends the row instead.
    s.print_text("x", End::NextZone);
    EXPECT_EQ(s.cursor_col(), 15);
    s.print_text("y", End::NextZone);
    EXPECT_EQ(s.cursor_col(), 29);
    s.print_text("z", End::NextZone);  // the next zone would start past column 40
    EXPECT_EQ(s.cursor_row(), 5);
    EXPECT_EQ(s.cursor_col(), 1);
}

TEST(ScreenText, AnItemThatDoesNotFitStartsOnTheNextRow) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    s.locate(2, 35);
    s.print_text("abcdefgh", End::Stay);  // 8 cells, 6 left: the item moves down whole
    EXPECT_EQ(s.text(2, 35, 6), "      ");
    EXPECT_EQ(s.text(3, 1, 8), "abcdefgh");

    s.locate(5, 35);
    s.print_number(123456, End::Stay);  // " 123456 " is 8 cells
    EXPECT_EQ(s.text(6, 1, 8), " 123456 ");

    // An item that no row could hold isn't moved down whole but fills what is left: 3 cells on row
    // 8, 40 on row 9 and the last 2 on row 10, 45 in all.
    s.locate(8, 38);
    const std::string longer(45, 'q');  // longer than a row: wraps at the edge
    s.print_text(longer, End::Stay);
    EXPECT_EQ(s.text(8, 38, 3), "qqq");
    EXPECT_EQ(s.text(9, 1, 40), std::string(40, 'q'));
    EXPECT_EQ(s.text(10, 1, 3), "qq ");
}

TEST(ScreenText, AFullRowEndedWithNewLineMovesDownOneRow) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    s.locate(4, 1);
    // The last star fills column 40. Reaching the edge and the line ending must together count as
    // one move down, or the cursor would be on row 6 and leave a blank row.
    s.print_text(std::string(40, '*'), End::NewLine);
    EXPECT_EQ(s.cursor_row(), 5);
    EXPECT_EQ(s.cursor_col(), 1);
}

TEST(ScreenText, PrintingPastRow24ScrollsTextAndPixels) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    s.locate(1, 1);
    s.print_text("top", End::NewLine);
    s.locate(2, 1);
    s.print_text("second", End::NewLine);
    // Row 2 covers y 8 to 15. Scrolling by one text row lifts the picture 8 pixels, so y 12 is
    // looked for at y 4 below.
    s.plot(3, 12, 2);  // a pixel in row 2
    // Row 25 stays out of the scrolling: its text must still be there after row 24 has moved up.
    s.locate(25, 1);
    s.print_text("key row", End::Stay);
    s.locate(24, 1);
    s.print_text("bottom", End::NewLine);
    EXPECT_EQ(s.text(1, 1, 6), "second");
    EXPECT_EQ(s.text(23, 1, 6), "bottom");
    EXPECT_EQ(s.text(24, 1, 6), "      ");
    EXPECT_EQ(s.text(25, 1, 7), "key row");
    EXPECT_EQ(s.pixel(3, 4), 2);
    EXPECT_EQ(s.cursor_row(), 24);
}

TEST(ScreenText, APrintedCharacterReplacesItsWholeCell) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    // The box covers the first two cells of row 1. Printing a blank in the first must clear its
    // 8x8 pixels to 0 and leave the second, from x 8 on, in colour 2.
    s.fill_box(0, 0, 15, 7, 2);
    s.locate(1, 1);
    s.print_text(" ", End::Stay);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(s.pixel(x, y), 0);
        EXPECT_EQ(s.pixel(8, y), 2);
    }
    s.print_text("A", End::Stay);
    s.print_text("B", End::Stay);
    s.fill_box(16, 0, 23, 6, 0);  // all but the last pixel row of B's cell: B is still there
    EXPECT_EQ(s.text(1, 3, 1), "B");
    // This also clears x 15, the last pixel column of A's cell. A cell's character is forgotten
    // only when the whole cell is covered, so A can still be read.
    s.fill_box(15, 0, 24, 8, 0);  // the whole of B's cell
    EXPECT_EQ(s.text(1, 3, 1), " ");
    EXPECT_EQ(s.text(1, 2, 1), "A");
    int ink = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 8; x < 16; ++x) ink += s.pixel(x, y) == 3;
    EXPECT_GT(ink, 8);  // text is drawn in the light colour 3
}

TEST(ScreenModes, ChangingModeEmptiesTheScreen) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    s.locate(5, 5);
    s.print_text("x", End::Stay);
    s.set_mode(GraphicsMode::Colour320);  // already in force: nothing changes
    EXPECT_EQ(s.text(5, 5, 1), "x");
    s.set_mode(GraphicsMode::Mono640);
    EXPECT_EQ(s.columns(), 80);
    EXPECT_EQ(s.width(), 640);
    EXPECT_EQ(s.text(5, 5, 1), " ");
    EXPECT_EQ(s.cursor_row(), 1);
    // Columns 79 and 80 are just enough for two characters, so the item stays on row 1.
    s.locate(1, 79);
    s.print_text("ab", End::Stay);
    EXPECT_EQ(s.text(1, 79, 2), "ab");
    s.draw_line(0, 199, 639, 199, 1);
    EXPECT_EQ(s.pixel(639, 199), 1);
}

TEST(ScreenDrawing, RoundsHalvesToEvenAndClips) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    // A half goes to the even neighbour: 132.5 becomes 132, while 5.5 further down becomes 6.
    s.draw_line(132.5f, 10, 132.5f, 20, 1);
    EXPECT_EQ(s.pixel(132, 15), 1);
    EXPECT_EQ(s.pixel(133, 15), 0);
    s.draw_line(377.5f, 0, 377.5f, 5, 2);  // off the 320-wide plane
    // Ends this far out must be clipped, not converted to pixel numbers as they are; the part that
    // crosses the plane is still drawn from x 0 to 319.
    s.draw_line(-1e30f, 50, 1e30f, 50, 2.5f);  // colour 2.5 is 2
    EXPECT_EQ(s.pixel(0, 50), 2);
    EXPECT_EQ(s.pixel(319, 50), 2);
    s.draw_box(10, 100, 20, 110, 1);
    EXPECT_EQ(s.pixel(10, 105), 1);
    EXPECT_EQ(s.pixel(20, 100), 1);
    EXPECT_EQ(s.pixel(15, 105), 0);
    s.fill_box(300, 190, 1e30f, 1e30f, 3);
    EXPECT_EQ(s.pixel(319, 199), 3);
    EXPECT_EQ(s.pixel(299, 199), 0);
    s.draw_box(-1e30f, -1e30f, 1e30f, 1e30f, 1);  // wholly around the plane: nothing drawn
    EXPECT_EQ(s.pixel(160, 0), 0);
    s.plot(-1, 5, 1);
    s.plot(5.5f, 5.5f, 1);  // to (6, 6)
    EXPECT_EQ(s.pixel(6, 6), 1);
}

TEST(ScreenReads, EchoesTypedKeysAndAppliesTheLineRules) {
    // Four typed lines serve three reads: the bare comma in "1,5" gets that line refused, and the
    // third read takes the quoted one as well.
    Playthrough p({"  12  ", "ab\bc", "1,5", "\"1,5\""});
    cf::Screen& s = p.screen();
    std::vector<std::string> got;
    p.run([&] {
        s.locate(2, 1);
        // With true the prompt gets "? " after it, so "quanti? " takes 8 cells and typing starts
        // at column 9. With false the prompt is printed as given.
        got.push_back(s.read_answer("quanti", true));
        got.push_back(s.read_answer("> ", false));
        got.push_back(s.read_answer("virgola", false));
    });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "12");
    EXPECT_EQ(got[1], "ac");
    EXPECT_EQ(got[2], "1,5");
    EXPECT_EQ(p.at_read(1).text(2, 1, 8), "quanti? ");
    EXPECT_EQ(p.at_read(1).cursor_col, 9);
    // The echo keeps the blanks as typed, though the answer comes back without them.
    EXPECT_EQ(s.text(2, 9, 6), "  12  ");
    EXPECT_EQ(s.text(3, 1, 4), "> ac");
    EXPECT_EQ(s.text(4, 1, 10), "virgola1,5");
    EXPECT_EQ(s.text(5, 1, 15), "Redo from start");
    EXPECT_EQ(s.text(6, 1, 13), "virgola\"1,5\" ");
    EXPECT_EQ(p.reads(), 4u);
}

TEST(ScreenReads, ReadNumberRefusesWordsAndGivesZeroForEmpty) {
    // The first read uses up three lines, two refused words and the empty one that gives 0. Each
    // refused line takes one row and its message the next, hence the messages on rows 2 and 4.
    Playthrough p({"tre", "M", "", "3.5"});
    cf::Screen& s = p.screen();
    std::vector<float> got;
    p.run([&] {
        got.push_back(s.read_number("n", false));
        got.push_back(s.read_number("n", false));
    });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], 0.0f);
    EXPECT_EQ(got[1], 3.5f);
    EXPECT_EQ(s.text(2, 1, 15), "Redo from start");
    EXPECT_EQ(s.text(4, 1, 15), "Redo from start");
}

TEST(ScreenReads, ALineHoldsAtMost255CharactersAndBeepsAfter) {
    Playthrough p({std::string(300, '7')});
    cf::Screen& s = p.screen();
    std::string got;
    p.run([&] { got = s.read_answer("", false); });
    EXPECT_EQ(got.size(), 255u);
    // 300 keys less the 255 kept leaves 45, one beep for each key refused.
    EXPECT_EQ(p.beeps(), 45);
}

TEST(ScreenReads, EchoWrapsAtTheEdgeAndBackspaceComesBack) {
    // There is one Backspace more than there are characters to delete. Typing starts at column 40,
    // so the second and third x land on row 2 and deleting them has to lead back over the edge.
    // The fourth Backspace must not touch the "b" printed before the read.
    Playthrough p({std::string(3, 'x') + "\b\b\b\b" + "yz"});
    cf::Screen& s = p.screen();
    std::string got;
    p.run([&] {
        s.locate(1, 38);
        s.print_text("ab", End::Stay);
        got = s.read_answer("", false);
    });
    EXPECT_EQ(got, "yz");
    EXPECT_EQ(s.text(1, 38, 3), "aby");
    EXPECT_EQ(s.text(2, 1, 2), "z ");
}

TEST(ScreenReads, EndOfInputIsReported) {
    Playthrough p({"1"});
    // The only line goes to the first read; the second finds none, which ends the run, but it
    // still counts as a read.
    EXPECT_EQ(p.run([&] {
        p.screen().read_answer("", false);
        p.screen().read_answer("", false);
    }),
              Outcome::InputEnded);
    EXPECT_EQ(p.reads(), 2u);
}

TEST(ScreenChance, RandomStaysInTheUnitRangeAndRepeatsForASeed) {
    Playthrough p({});
    cf::Screen& s = p.screen();
    s.seed_random(43210.5f);
    std::vector<float> first;
    for (int i = 0; i < 1000; ++i) {
        const float r = s.random();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    // Seeding again after 1000 draws must restart the sequence, whatever was drawn in between.
    s.seed_random(43210.5f);
    EXPECT_EQ(s.random(), first[0]);
    s.seed_random(43211.5f);
    EXPECT_NE(s.random(), first[0]);
}

}  // namespace
