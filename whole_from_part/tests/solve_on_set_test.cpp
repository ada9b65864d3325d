// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "playing.hpp"
#include "set_problem.hpp"

namespace {

using namespace whole_from_part;
using namespace whole_from_part::testing;
using cf::testing::Snapshot;

// The white pixels of one pixel row, left of the texts in column 64 (the set, its lines and its ruler).
std::vector<int> white_at(const Snapshot& s, int y) {
    std::vector<int> xs;
    for (int x = 0; x < 504; ++x) {
        if (s.pixel(x, y) == 1) xs.push_back(x);
    }
    return xs;
}

// Rows 20 and 21 left of the time panel: the division and the formula of the whole.
std::string left_part(const Snapshot& s, int row) {
    std::string text = s.text(row, 1, 50);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

constexpr int kTickY = 65;  // between the ruler (y = 70) and the top of the ticks (y = 60)
constexpr int kLineY = 20;  // inside the rectangle, above the texts on its rows
constexpr int kFillY = 45;  // inside the rectangle, on a row without texts

TEST(SolveOnSet, Problem1ThePictureGrowsWithTheAnswers) {
    std::vector<std::string> lines = {""};
    append(lines, right_lines(0));
    Playthrough p(lines);
    EXPECT_EQ(play(p), Outcome::InputEnded);
    ASSERT_EQ(p.reads(), read_of(1, kAskParts));

    // The set and its ruler, not yet divided.
    const auto& parts = p.at_read(read_of(0, kAskParts));
    EXPECT_EQ(parts.mode, cf::GraphicsMode::Mono640);
    EXPECT_EQ(parts.row(1), "in quante frazioni è diviso l'insieme?");
    EXPECT_EQ(parts.cursor_row, 1);
    EXPECT_EQ(parts.cursor_col, 50);
    EXPECT_EQ(parts.row(2), std::string(62, ' ') + "INSIEME litri");
    EXPECT_EQ(parts.text(22, 60, 16), "R=FINE   M=MENU ");
    EXPECT_EQ(white_at(parts, kLineY), (std::vector<int>{10, 490}));
    EXPECT_EQ(parts.pixel(250, 10), 1);
    EXPECT_EQ(parts.pixel(250, 50), 1);
    EXPECT_EQ(white_at(parts, 70).size(), 481u);  // the ruler from 10 to 490
    EXPECT_TRUE(white_at(parts, kTickY).empty());

    const auto& parts_said = p.at_read(read_of(0, kPartsPause));
    EXPECT_EQ(parts_said.row(1), "L'INSIEME è diviso in  4  frazioni");  // the typed 4 is gone
    EXPECT_EQ(parts_said.row(22).substr(0, 11), " I N V I O ");

    // Four ticks, at 10, 132.5, 255 and 377.5 (halves to the even pixel); none at 490.
    const auto& considered = p.at_read(read_of(0, kAskConsidered));
    EXPECT_EQ(white_at(considered, kTickY), (std::vector<int>{10, 132, 255, 378}));
    EXPECT_EQ(considered.text(9, 65, 3), " 4 ");
    EXPECT_EQ(considered.text(22, 1, 17), std::string(17, ' '));
    EXPECT_EQ(considered.row(1), "quante frazioni consideri ?");

    // The lines of the three fractions considered, the label 3 and the fraction D/D.
    const auto& lines_drawn = p.at_read(read_of(0, kLinesPause));
    EXPECT_EQ(white_at(lines_drawn, kLineY), (std::vector<int>{10, 132, 255, 378, 490}));
    EXPECT_EQ(lines_drawn.text(5, 48, 3), " 3 ");
    EXPECT_EQ(lines_drawn.text(3, 64, 3), " 4 ");
    EXPECT_EQ(lines_drawn.text(4, 64, 5), "-----");
    EXPECT_EQ(lines_drawn.text(5, 64, 3), " 4 ");
    EXPECT_EQ(lines_drawn.row(1), "invio");
    EXPECT_EQ(lines_drawn.cursor_col, 9);

    // The three fractions filled up to x = 377.5, named 3/4; the label is wiped.
    const auto& worth = p.at_read(read_of(0, kAskWorth));
    EXPECT_EQ(worth.pixel(10, kFillY), 1);
    EXPECT_EQ(worth.pixel(378, kFillY), 1);
    EXPECT_EQ(worth.pixel(379, kFillY), 0);
    EXPECT_EQ(worth.pixel(9, kFillY), 0);
    EXPECT_EQ(worth.text(3, 2, 7), " 3 / 4 ");
    EXPECT_EQ(worth.text(5, 48, 4), "    ");
    EXPECT_EQ(worth.row(1), "Quanto valgono  3 / 4  dell'INSIEME  litri");
    EXPECT_EQ(worth.cursor_col, 50);

    const auto& worth_said = p.at_read(read_of(0, kWorthPause));
    EXPECT_EQ(worth_said.row(1), " 3 / 4  dell'INSIEME  litri VALGONO  120");
    EXPECT_EQ(worth_said.text(22, 60, 16), "R=FINE   M=MENU ");

    const auto& one = p.at_read(read_of(0, kAskOne));
    EXPECT_EQ(one.text(5, 2, 11), " 120 litri ");
    EXPECT_EQ(left_part(one, 20), " 120 : 3  =  40");
    EXPECT_EQ(one.row(1), "Quanto vale   1 / 4  DELL'INSIEME litri");
    EXPECT_EQ(one.cursor_col, 60);

    EXPECT_EQ(p.at_read(read_of(0, kOnePause)).row(1), "  1/ 4  DELL'INSIEME litri vale  40");

    // A fresh picture: one fraction filled up to x = 132.5, the ticks again, the formula open.
    const auto& whole = p.at_read(read_of(0, kAskWholeFormula));
    EXPECT_EQ(whole.pixel(132, kFillY), 1);
    EXPECT_EQ(whole.pixel(133, kFillY), 0);
    EXPECT_EQ(whole.pixel(255, kLineY), 0);  // the lines of the fractions considered are gone
    EXPECT_EQ(whole.pixel(490, kLineY), 1);
    EXPECT_EQ(white_at(whole, kTickY), (std::vector<int>{10, 132, 255, 378}));
    EXPECT_EQ(whole.text(3, 2, 7), " 1 / 4 ");
    EXPECT_EQ(whole.text(5, 2, 11), " 40  litri ");
    EXPECT_EQ(whole.row(2), std::string(61, ' ') + "INSIEME litri");
    EXPECT_EQ(whole.text(9, 65, 3), "   ");
    EXPECT_EQ(whole.text(3, 64, 3), " 4 ");
    EXPECT_EQ(left_part(whole, 21), " 4 /  4  =  40 x 4 =");
    EXPECT_EQ(whole.row(1), "Quanto vale l'INSIEME litri ?");
    EXPECT_EQ(whole.cursor_row, 21);
    EXPECT_EQ(whole.cursor_col, 30);

    const auto& beside = p.at_read(read_of(0, kAskWholeBeside));
    EXPECT_EQ(left_part(beside, 21), " 4 /  4   =  40 x 4 = 160");
    EXPECT_EQ(beside.cursor_row, 4);
    EXPECT_EQ(beside.cursor_col, 70);

    const auto& done = p.at_read(read_of(0, kClosingPause));
    EXPECT_EQ(done.text(4, 64, 14), "----= 160     ");  // the typed 160 is overwritten
    EXPECT_EQ(done.text(23, 10, 25), "          ---> I N V I O ");
    EXPECT_EQ(done.text(18, 68, 10), "PUNTI  60 ");
    EXPECT_EQ(done.text(17, 68, 10), "ERRORI  0 ");

    // Then problem 2.
    EXPECT_EQ(p.at_read(read_of(1, kAskParts)).row(14), "Con  15.800 euro ho saldato  i");
}

TEST(SolveOnSet, EachProblemIsDividedLabelledAndWorkedOut) {
    struct Case {
        std::size_t ticks;
        std::size_t lines;  // lines of the fractions considered and the right edge
        int label_col;
        std::string label;
        int fill_end;
        std::string division;
        std::string formula;
        std::string beside;
    };
    const Case cases[] = {
        {4, 5, 48, " 3 ", 378, " 120 : 3  =  40", " 4 /  4   =  40 x 4 = 160", "= 160 "},
        {3, 4, 43, " 2 ", 337, " 15800 : 2  =  7900", " 3 /  3   =  7900 x 3 = 23700",
         "= 23700 "},
        {7, 6, 37, " 4 ", 290, " 128 : 4  =  32", " 7 /  7   =  32 x 7 = 224", "= 224 "},
        {5, 6, 51, " 4 ", 402, " 800 : 4  =  200", " 5 /  5   =  200 x 5 = 1000", "= 1000 "},
        {3, 4, 43, " 2 ", 337, " 300 : 2  =  150", " 3 /  3   =  150 x 3 = 450", "= 450 "},
        {5, 6, 51, " 4 ", 402, " 20 : 4  =  5", " 5 /  5   =  5 x 5 = 25", "= 25 "},
        {9, 10, 56, " 8 ", 446, " 32 : 8  =  4", " 9 /  9   =  4 x 9 = 36", "= 36 "},
    };
    std::vector<std::string> lines = {""};
    for (std::size_t i = 0; i < 7; ++i) append(lines, right_lines(i));
    lines.push_back("M");  // at the closing screen
    Playthrough p(lines);
    EXPECT_EQ(play(p), Outcome::Ended);
    ASSERT_EQ(p.reads(), read_of(6, kClosingPause) + 1);  // and the closing screen
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("problem " + std::to_string(i + 1));
        const Case& c = cases[i];
        EXPECT_EQ(white_at(p.at_read(read_of(i, kAskConsidered)), kTickY).size(), c.ticks);
        const auto& lines_drawn = p.at_read(read_of(i, kLinesPause));
        EXPECT_EQ(white_at(lines_drawn, kLineY).size(), c.lines);
        EXPECT_EQ(lines_drawn.text(5, c.label_col, 3), c.label);
        const auto& filled = p.at_read(read_of(i, kAskWorth));
        EXPECT_EQ(filled.pixel(c.fill_end, kFillY), 1);
        EXPECT_EQ(filled.pixel(c.fill_end + 1, kFillY), 0);
        EXPECT_EQ(filled.pixel(490, kFillY), 1);  // the right edge of the set
        EXPECT_EQ(left_part(p.at_read(read_of(i, kAskOne)), 20), c.division);
        const auto& done = p.at_read(read_of(i, kClosingPause));
        EXPECT_EQ(left_part(done, 21), c.formula);
        EXPECT_EQ(done.text(4, 68, static_cast<int>(c.beside.size())), c.beside);
        EXPECT_EQ(done.text(18, 68, 6), "PUNTI ");
    }
    EXPECT_EQ(p.at_read(read_of(6, kClosingPause)).text(18, 68, 11), "PUNTI  420 ");
}

TEST(SolveOnSet, Problem6AWrongFirstAnswerCutsTheStatementOnRow12) {
    // Reads: 1 the first question (wrong), 2 "INVIO --> ", then the problem answered right.
    std::vector<std::string> lines = {"7", ""};
    append(lines, right_lines(5));
    Playthrough p(lines);
    EXPECT_EQ(play_from(p, 5.0f), Outcome::InputEnded);
    const std::string statement(set_problem_bank()[5].statement[0].text);
    EXPECT_EQ(p.at_read(1).row(12), statement.substr(0, statement.size() - 1));
    const auto& wrong = p.at_read(2);
    EXPECT_EQ(wrong.text(12, 1, 54), statement.substr(0, 54));
    EXPECT_EQ(wrong.text(12, 55, 13), "giusto-->  5 ");
    const auto& after = p.at_read(3);
    EXPECT_EQ(after.text(12, 1, 54), statement.substr(0, 54));
    EXPECT_EQ(after.text(12, 55, 26), std::string(26, ' '));
    // The fresh picture for the whole wipes row 12 altogether.
    EXPECT_EQ(p.at_read(2 + kAskWholeFormula).row(12), "");
    EXPECT_EQ(p.at_read(2 + kAskWholeFormula).row(13), std::string(17, ' ') + "20 kg.");
}

}  // namespace
