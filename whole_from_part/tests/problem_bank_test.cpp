// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "playing.hpp"
#include "set_problem.hpp"

namespace {

using namespace whole_from_part;
using namespace whole_from_part::testing;

// The parentheses matter: braces would pick the list constructor and give two characters, one with
// code n and a space, instead of n spaces.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Returns the first statement line on the row, or null if the row has none. The pointer goes into
// the problem's own statement, so the bank must outlive it. Rows are floats compared exactly,
// which holds because the callers pass small whole numbers.
const StatementLine* line_on(const SetProblem& problem, float row) {
    for (const StatementLine& line : problem.statement) {
        if (line.row == row) return &line;
    }
    return nullptr;
}

// The padded lines, written out from their counts of blanks: the padding wipes what an earlier
// line left on the row, so a blank too few or too many shows on the screen.
TEST(ProblemBank, PaddedLinesHaveTheirRunsOfBlanks) {
    struct Case {
        std::size_t problem;
        float row;
        std::string text;
    };
    // The problem index is 0-based; the messages add 1. The counts include the blanks after the
    // text: in the first problem row 14 is 31 characters and 2 blanks, row 15 is 22 + 1 + 10 and
    // row 16 is 20 + 5 + 8, each 33 wide.
    const Case cases[] = {
        {0, 14, "Marco ha spillato dalla botte i" + blanks(2)},
        {0, 15, blanks(22) + "3" + blanks(10)},
        {0, 16, blanks(20) + "-----" + blanks(8)},
        {0, 17, blanks(22) + "4" + blanks(10)},
        {1, 14, "Con  15.800 euro ho saldato  i" + blanks(2)},
        {1, 15, blanks(22) + "2" + blanks(10)},
        {1, 16, blanks(20) + "-----" + blanks(8)},
        {1, 17, blanks(22) + "3" + blanks(10)},
        {2, 14, "Sono state usate 128 piastrelle per coprire i "},
        {2, 15, blanks(22) + "4" + blanks(10)},
        {2, 17, blanks(22) + "7" + blanks(10)},
        {3, 14, "800 metri sono i" + blanks(30)},
        {3, 17, blanks(22) + "5" + blanks(10)},
        {3, 18, "della lunghezza di una pista. Quanto è lunga la pista?" + blanks(10)},
        {4, 14, "300 bambini sono" + blanks(30)},
        {4, 15, blanks(15) + "2" + blanks(10)},
        {4, 16, blanks(14) + "-----  degli alunni di una scuola."},
        {4, 17, blanks(15) + "3" + blanks(10)},
        {5, 13, blanks(17) + "20 kg." + blanks(23)},
        {5, 15, blanks(22) + "4" + blanks(10)},
        {5, 16, "Se l'acqua è i" + blanks(6) + "-----" + blanks(8)},
        {5, 17, blanks(22) + "5" + blanks(10)},
        {6, 13, blanks(17) + "32 kg." + blanks(23)},
        {6, 15, blanks(22) + "8" + blanks(10)},
        {6, 16, "Se la pasta è" + blanks(7) + "-----" + blanks(8)},
        {6, 17, blanks(22) + "9" + blanks(10)},
    };
    const auto bank = set_problem_bank();
    for (const Case& c : cases) {
        const StatementLine* line = line_on(bank[c.problem], c.row);
        // The check must be fatal because the next line reads through the pointer; a missing row
        // therefore ends the test and leaves the later cases unchecked.
        ASSERT_NE(line, nullptr) << "problem " << c.problem + 1 << " row " << c.row;
        EXPECT_EQ(line->text, c.text) << "problem " << c.problem + 1 << " row " << c.row;
    }
}

TEST(ProblemBank, NumbersAndUnitsOfTheSevenProblems) {
    struct Expected {
        // The value v is what n/d of the set is worth, not the whole: in the first problem 3/4 are
        // 120, so the whole is 120 / 3 x 4 = 160.
        float n, d, v;
        std::string unit;
        std::size_t lines;
    };
    // The blanks that end some units are part of the expected text; "metri" and "bambini" are both
    // filled up to ten characters.
    const Expected expected[] = {
        {3, 4, 120, "litri", 5},      {2, 3, 15800, "Euro", 5},    {4, 7, 128, "piastrelle", 5},
        {4, 5, 800, "metri     ", 5}, {2, 3, 300, "bambini   ", 5}, {4, 5, 20, "kg   ", 6},
        {8, 9, 32, "kg   ", 6},
    };
    const auto bank = set_problem_bank();
    // Fatal, since the loop runs over the bank's size and a longer bank would index past the end
    // of the expected table.
    ASSERT_EQ(bank.size(), 7u);
    for (std::size_t i = 0; i < bank.size(); ++i) {
        SCOPED_TRACE("problem " + std::to_string(i + 1));
        EXPECT_EQ(bank[i].numerator, expected[i].n);
        EXPECT_EQ(bank[i].denominator, expected[i].d);
        EXPECT_EQ(bank[i].value, expected[i].v);
        EXPECT_EQ(bank[i].unit, expected[i].unit);
        // Five lines fill rows 14 to 18; six stand on rows 12, 13 and 15 to 18.
        EXPECT_EQ(bank[i].statement.size(), expected[i].lines);
        // The two cases with the weight on row 13 leave row 14 empty.
        if (expected[i].lines == 6) {
            EXPECT_EQ(line_on(bank[i], 14), nullptr);
        }
    }
}

// Each statement as the pupil reads it under the drawing, with the fraction in column form.
TEST(ProblemBank, EachStatementStandsOnRows12To18WithItsFraction) {
    struct Case {
        std::size_t problem;
        int first_row;
        std::string first_line;
        std::string last_line;
        // One more than the blanks before the digit, as columns count from 1: 22 blanks put it in
        // column 23, and 20 blanks start the bar in column 21.
        int digit_col;  // the column of the two digits
        int bar_col;    // where the bar of five hyphens starts
    };
    const Case cases[] = {
        {0, 14, "Marco ha spillato dalla botte i",
         "del vino, cioè 120 litri. Quanto vino conteneva la botte?", 23, 21},
        {1, 14, "Con  15.800 euro ho saldato  i", "di una tassa. L'intera tassa ammontava a euro ?",
         23, 21},
        {2, 14, "Sono state usate 128 piastrelle per coprire i",
         "del terrazzo. Per l'intero terrazzo occorrono n......piastrelle.", 23, 21},
        {3, 14, "800 metri sono i", "della lunghezza di una pista. Quanto è lunga la pista?", 23, 21},
        {4, 14, "300 bambini sono", " Quanti sono i bambini frequentanti la scuola ?", 16, 15},
        {5, 12, "L'acqua di una cassa piena di bottiglie di acqua minerale pesa",
         "del peso totale,quanto sarà il peso lordo ?", 23, 21},
        {6, 12, "La pasta di una cassa pesa", "del peso totale,quanto sarà il peso lordo ?", 23, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("problem " + std::to_string(c.problem + 1));
        // With no lines to type, the run stops at its first read, the first question, with the
        // statement just drawn. Each case has its own playthrough, so no earlier problem can leave
        // text behind.
        Playthrough p({});
        EXPECT_EQ(play_from(p, static_cast<float>(c.problem)), Outcome::InputEnded);
        // The run skips the credits, so the read within the problem is already the read of the run
        // and read_of would be one too far.
        const auto& s = p.at_read(kAskParts);
        for (int row = 3; row < c.first_row; ++row) EXPECT_EQ(s.row(row), "") << "row " << row;
        // A row is read without its trailing blanks, so the padding of the bank's line does not
        // appear in the expected text.
        EXPECT_EQ(s.row(c.first_row), c.first_line);
        EXPECT_EQ(s.row(18), c.last_line);
        const auto& problem = set_problem_bank()[c.problem];
        // Through int, because to_string of the float 3 would give "3.000000".
        const std::string n = std::to_string(static_cast<int>(problem.numerator));
        const std::string d = std::to_string(static_cast<int>(problem.denominator));
        // The blank on each side shows that the digit stands alone: for column 23, columns 22 to
        // 24 are read.
        EXPECT_EQ(s.text(15, c.digit_col - 1, 3), " " + n + " ");
        EXPECT_EQ(s.text(16, c.bar_col - 1, 7), " ----- ");
        EXPECT_EQ(s.text(17, c.digit_col - 1, 3), " " + d + " ");
        EXPECT_EQ(s.row(19), "");
    }
}

}  // namespace
