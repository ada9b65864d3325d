// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of both stages: the days marked and filled, the labels under the end of the days
// worked, the blink of T, the arrows through the two parts and the closing table.
#include <gtest/gtest.h>

#include <cmath>

#include "playing.hpp"

namespace tiler::testing {
namespace {

const Turn kFourThree = {4, 3, 40};

// The lines that answer the first stage right and stop at the pause of the second picture.
std::vector<std::string> to_second_picture(const Turn& t) {
    auto lines = right_turn(t);
    lines.resize(11);
    lines.insert(lines.begin(), "");
    return lines;
}

struct LabelCase {
    int d, n;
    int days_label;    // the count of the days worked on the ruler row of the first picture
    int second_label;  // the same under the ruler of the second picture
    int laid_label;    // T inside the part tiled
};

TEST(TilerPictures, LabelsStandUnderTheEndOfTheDaysWorked) {
    // Columns N × W / 8 + 2, + 1 and − 8, to the nearest column and halves to the even one.
    const LabelCase cases[] = {
        {3, 2, 43, 42, 33}, {4, 2, 33, 32, 23}, {4, 3, 48, 47, 38}, {5, 2, 26, 26, 16},
        {5, 3, 39, 38, 29}, {5, 4, 51, 50, 41}, {6, 2, 22, 21, 12}, {6, 3, 33, 32, 23},
        {6, 4, 43, 42, 33}, {6, 5, 53, 52, 43},
    };
    for (const LabelCase& c : cases) {
        const Turn t = {c.d, c.n, 40};
        Playthrough p(to_second_picture(t));
        play(p, 40);
        ASSERT_EQ(p.reads(), std::size_t{kArrowsPause}) << c.d << "/" << c.n;
        const std::string days = " " + str(c.n) + " ";
        EXPECT_EQ(p.at_read(kDaysMarkedPause).text(9, c.days_label, 3), days) << c.d << "/" << c.n;
        const auto& second = p.at_read(kArrowsPause);
        EXPECT_EQ(second.text(10, c.second_label, 3), days) << c.d << "/" << c.n;
        const std::string laid = " " + str(c.n * 40) + " ";
        EXPECT_EQ(second.text(5, c.laid_label, static_cast<int>(laid.size())), laid)
            << c.d << "/" << c.n;
    }
}

TEST(TilerPictures, TheFirstPictureMarksFillsAndRemarksTheDaysWorked) {
    Playthrough p(to_second_picture(kFourThree));
    play(p, 40);
    // N + 1 lines across the rectangle at 10, 132.5, 255 and 377.5 (to the even 132 and 378).
    const auto& marked = p.at_read(kDaysMarkedPause);
    for (int x : {10, 132, 255, 378}) EXPECT_EQ(marked.pixel(x, 20), 1) << x;
    EXPECT_EQ(marked.pixel(133, 20), 0);
    EXPECT_EQ(marked.text(3, 64, 3), " 4 ");
    EXPECT_EQ(marked.text(4, 64, 5), "-----");
    EXPECT_EQ(marked.text(5, 64, 3), " 4 ");
    EXPECT_EQ(marked.row(1), " I N V I O");

    const auto& filled = p.at_read(kFilledPause);
    EXPECT_EQ(filled.pixel(60, 12), 1);
    EXPECT_EQ(filled.pixel(377, 20), 1);
    EXPECT_EQ(filled.pixel(380, 20), 0);
    EXPECT_EQ(filled.text(3, 2, 6), " 3 / 4");
    EXPECT_EQ(filled.text(1, 1, 48), "In   3 giorni sono state usate  120  piastrelle ");
    EXPECT_EQ(filled.cursor_col, 76);

    // Black marks between the days inside the filled part, white at its edge; T in the statement.
    const auto& asked = p.at_read(kFirstQuestion);
    EXPECT_EQ(asked.pixel(132, 45), 0);
    EXPECT_EQ(asked.pixel(255, 45), 0);
    EXPECT_EQ(asked.pixel(132, 35), 1);
    EXPECT_EQ(asked.pixel(378, 45), 1);
    EXPECT_EQ(asked.text(12, 20, 25), " usato 120    piastrelle ");  // over the dots
    // The tiles of the days worked stand in the filled part once their worth is known.
    EXPECT_EQ(p.at_read(kFirstQuestion + 1).text(5, 2, 7), " 120  p");
}

TEST(TilerPictures, WhenTheDaysStillToWorkAreSeveralTheyKeepWhiteMarks) {
    const Turn t = {6, 2, 40};  // W = 81.67: boundaries at 92, 173, 255, 337, 418
    Playthrough p(to_second_picture(t));
    play(p, 40);
    const auto& asked = p.at_read(kFirstQuestion);
    EXPECT_EQ(asked.pixel(92, 45), 0);
    for (int x : {173, 255, 337, 418}) EXPECT_EQ(asked.pixel(x, 45), 1) << x;
    EXPECT_EQ(asked.pixel(255, 35), 0);
}

TEST(TilerPictures, TheWholeIsAskedOnAFreshPictureWithOneDayFilled) {
    Playthrough p(to_second_picture(kFourThree));
    play(p, 40);
    const auto& s = p.at_read(kWholeInFormula);
    EXPECT_EQ(s.pixel(131, 20), 1);
    EXPECT_EQ(s.pixel(140, 20), 0);
    EXPECT_EQ(s.pixel(255, 20), 0);  // the lines of the days worked are gone
    EXPECT_EQ(s.text(3, 2, 6), " 1 / 4");
    EXPECT_EQ(s.text(5, 2, 6), " 40 P.");
    EXPECT_EQ(s.text(2, 62, 18), "INSIEME piastrelle");
    EXPECT_EQ(s.text(4, 64, 5), "-----");
    EXPECT_EQ(s.row(21), " 4 /  4  =  40 x 4 =                INSIEME  piastrelle");
    EXPECT_EQ(s.row(1), "Quanto vale l'INSIEME piastrelle ?");
    // D ticks on the ruler, the first at its left end; the statement stays below.
    for (int x : {10, 132, 255, 378}) EXPECT_EQ(s.pixel(x, 62), 1) << x;
    EXPECT_EQ(s.pixel(490, 62), 0);
    EXPECT_EQ(s.text(12, 26, 5), " 120 ");
    EXPECT_EQ(s.text(20, 1, 5), " 120 ");
    EXPECT_EQ(s.text(22, 1, 17), std::string(17, ' '));
}

TEST(TilerPictures, TheSecondPictureShowsThePartTiledAndThePartStillToTile) {
    std::vector<std::string> lines = {""};
    append(lines, right_turn(kFourThree));
    Playthrough p(lines);
    play(p, 40);
    const auto& s = p.at_read(kArrowsPause);
    EXPECT_FALSE(s.shows("PIASTRELLISTA"));
    EXPECT_EQ(s.text(3, 64, 5), " 160 ");
    EXPECT_EQ(s.text(10, 64, 3), " 4 ");
    EXPECT_EQ(s.pixel(377, 20), 1);
    EXPECT_EQ(s.pixel(380, 20), 0);
    // The black arrow inside the part tiled, its barbs back from the edge.
    EXPECT_EQ(s.pixel(200, 40), 0);
    EXPECT_EQ(s.pixel(200, 39), 1);
    EXPECT_EQ(s.pixel(372, 37), 0);
    EXPECT_EQ(s.pixel(372, 43), 0);
    // The white arrow through the part still to tile, its barbs back from the right end.
    EXPECT_EQ(s.pixel(430, 43), 1);
    EXPECT_EQ(s.pixel(430, 42), 0);
    EXPECT_EQ(s.pixel(484, 46), 1);
    EXPECT_EQ(s.pixel(484, 40), 1);
    EXPECT_EQ(s.text(1, 40, 6), "INVIO ");

    const auto& asked = p.at_read(kTilesLaid);
    EXPECT_EQ(asked.text(2, 3, 5), "PARTE");
    EXPECT_EQ(asked.text(4, 3, 12), "PIASTRELLATA");
    EXPECT_EQ(asked.text(2, 50, 5), "PARTE");
    EXPECT_EQ(asked.text(3, 50, 5), "DA   ");
    EXPECT_EQ(asked.text(4, 50, 12), "PIASTRELLARE");
    EXPECT_EQ(asked.row(1), "");
    EXPECT_EQ(asked.text(13, 1, 41), "Quanto piastrelle sono state messe  ?    ");
    EXPECT_EQ(asked.cursor_col, 42);
}

TEST(TilerPictures, TheSubtractionStandsOnItsRowBeforeTheAnswerIsTyped) {
    std::vector<std::string> lines = {""};
    append(lines, right_turn(kFourThree));
    Playthrough p(lines);
    play(p, 40);
    const auto& s = p.at_read(kStillNeeded);
    EXPECT_EQ(s.row(15), "Quante servono ancora  ?  160 - 120  =  40");
    EXPECT_EQ(s.cursor_row, 5);
    EXPECT_EQ(s.cursor_col, 58);
}

TEST(TilerPictures, TheDaysLeftAreWorkedOutInTheFormulaAndTheTableClosesTheTurn) {
    std::vector<std::string> lines = {""};
    append(lines, right_turn(kFourThree));
    lines.push_back("M");
    Playthrough p(lines);
    EXPECT_EQ(play(p, 40), Outcome::Ended);
    const auto& formula = p.at_read(kTilesLaid + 4);
    EXPECT_EQ(formula.text(20, 1, 14), " 40 x 1      =");
    EXPECT_EQ(formula.text(20, 30, 21), "PIASTRELLE da mettere");
    EXPECT_EQ(formula.row(1).substr(0, 20), "   1 / 4  = piastrel");
    const auto& table = p.at_read(kTableFirst);
    for (int row = 11; row <= 21; ++row) EXPECT_EQ(table.row(row), "") << row;
    EXPECT_EQ(table.row(22), std::string(49, ' ') + "R=FINE   M=MENU");
    EXPECT_EQ(table.text(10, 2, 6), "1 / 4 ");
    const auto& fine = p.at_read(kFine);
    EXPECT_EQ(fine.text(10, 2, 14), "1 / 4     = 40");
    EXPECT_EQ(fine.text(12, 2, 15), " 3 / 4    = 120");
    EXPECT_EQ(fine.text(14, 2, 14), " 1 / 4    = 40");
    EXPECT_EQ(fine.text(16, 2, 15), " 4 / 4    = 160");
    EXPECT_EQ(fine.text(23, 40, 8), "fine    ");
}

// Records what the statement shows where T blinks, at every pause.
class BlinkWatcher final : public cf::Display {
public:
    cf::Key next_key(const cf::ScreenImage&) override { return {}; }
    void pause(const cf::ScreenImage& image, float seconds) override {
        std::string cells;
        for (int col = 26; col <= 30; ++col) {
            const char32_t c = image.cell(12, col);
            cells += c == 0 ? ' ' : static_cast<char>(c);
        }
        looks.push_back(cells);
        paused += seconds;
    }
    void beep() override {}
    float clock_seconds() override { return 0.0f; }

    std::vector<std::string> looks;
    float paused = 0.0f;
};

// The blink is held on the screen long enough to be seen, looks alternating, and lasts one to
// three seconds in all.
TEST(TilerPictures, TBlinksForAFewSecondsAndStays) {
    BlinkWatcher display;
    cf::Screen screen(display);
    screen.set_mode(cf::GraphicsMode::Mono640);
    TilerProblem program(screen);
    program.numbers.tiles_laid = 120.0f;
    program.blink_tiles_laid();
    ASSERT_GE(display.looks.size(), 20u);
    for (std::size_t i = 0; i < display.looks.size(); ++i) {
        EXPECT_EQ(display.looks[i], i % 2 == 0 ? "     " : " 120 ") << i;
    }
    // Each look stays for a few refreshes of a monitor, or the blink cannot be seen.
    EXPECT_GE(display.paused / static_cast<float>(display.looks.size()), 0.03f);
    EXPECT_GE(display.paused, 1.0f);
    EXPECT_LE(display.paused, 3.0f);
    EXPECT_EQ(screen.text(12, 26, 5), " 120 ");
}

}  // namespace
}  // namespace tiler::testing
