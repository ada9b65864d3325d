// SPDX-License-Identifier: GPL-3.0-or-later
// The second half of the solution: on a fresh picture the days worked are filled, a black arrow
// runs through the part tiled and a white one through the part still to tile; the pupil counts
// the tiles laid, the tiles of the whole and those still needed, works the last out as days left
// times the tiles of one day, and fills in a table of four fractions with their worth.
#include <array>
#include <string>

#include "common_frame/number_text.hpp"
#include "terrace_picture.hpp"
#include "tiler_problem.hpp"

namespace tiler {

using namespace picture;

namespace {

enum Question : std::size_t {
    TilesLaid,          // the tiles laid so far: T
    TilesOfWhole,       // the whole
    TilesStillNeeded,   // whole − T, copied into the part still to tile
    DaysLeft,           // D − N, on the dots of the formula
    FormulaResult,      // (D − N) × K′ at the end of the formula
    RowOneResult,       // the same at the end of the question on row 1
    PictureResult,      // the same on the picture
    WorthOfOneDay,      // 1/D = K′
    WorthOfDaysWorked,  // N/D = T
    WorthOfDaysLeft,    // (D − N)/D = whole − T
    WorthOfWhole,       // D/D = whole
    QuestionCount,
};

// Every question here is a text read with the navigation check and the legend after its lead-in.
constexpr ReadPlace text_read(int row, int col, std::string_view prompt) {
    return {row, col, prompt, ReadKind::Text, true};
}

// Each question: its lead-in; the legend after it; the field of blanks before the read; the read
// (row, column, prompt); the right answer; blanks after the read.
// clang-format off
constexpr std::array<NumberQuestion, QuestionCount> kQuestions = {{
    {{}, true, {6, 13, 40}, text_read(13, 40, "  "), Amount::TilesLaid, kNoBlanks},

    {{lead::at(14, 1, {txt("Quante ne servono in tutto  ? ")})},
     true, {39, 14, 40}, text_read(14, 40, "  "), Amount::Whole, kNoBlanks},

    // The question line already shows the subtraction and its result; the pupil copies the
    // result into the part still to tile.
    {{lead::at(15, 1, {txt("Quante servono ancora  ? "), num(Amount::Whole), txt("-"),
                       num(Amount::TilesLaid), txt(" = "), num(Amount::StillNeeded)})},
     true, {6, 5, 56}, text_read(5, 56, "  "), Amount::StillNeeded, kNoBlanks},

    {{lead::at(20, 1, {num(Amount::DayWorth), txt("x.... =      PIASTRELLE da mettere")}),
      lead::clear_row_1,
      lead::at(1, 1, {txt("  "), num(Amount::DaysLeft), txt("/"), num(Amount::DaysToFinish),
                      txt(" = "), kUnit, txt(" ? ")})},
     true, kNoBlanks, text_read(20, 8, "  "), Amount::DaysLeft, kNoBlanks},

    {{}, true, {8, 20, 14}, text_read(20, 14, "=  "), Amount::TilesForDaysLeft, kNoBlanks},

    {{}, true, {8, 1, 24}, text_read(1, 24, "  "), Amount::TilesForDaysLeft, kNoBlanks},

    {{lead::at(5, 56, {txt("     ")})},
     true, kNoBlanks, text_read(5, 56, "  "), Amount::TilesForDaysLeft, kNoBlanks},

    // The table of four fractions, one per row, each followed by its worth in tiles.
    {{lead::at(10, 2, {txt("1 /"), num(Amount::DaysToFinish)})},
     true, {8, 10, 14}, text_read(10, 12, "= "), Amount::DayWorth, kNoBlanks},

    {{lead::at(12, 2, {num(Amount::DaysWorked), txt("/"), num(Amount::DaysToFinish)})},
     true, {8, 12, 12}, text_read(12, 12, "= "), Amount::TilesLaid, kNoBlanks},

    {{lead::at(14, 2, {num(Amount::DaysLeft), txt("/"), num(Amount::DaysToFinish)})},
     true, {8, 14, 12}, text_read(14, 12, "= "), Amount::StillNeeded, kNoBlanks},

    {{lead::at(16, 2, {num(Amount::DaysToFinish), txt("/"), num(Amount::DaysToFinish)})},
     true, {8, 16, 12}, text_read(16, 12, "= "), Amount::Whole, kNoBlanks},
}};
// clang-format on

struct Segment {
    float x1, y1, x2, y2, colour;
};

}  // namespace

void TilerProblem::second_stage() {
    const float d = numbers.days_to_finish;
    const float n = numbers.days_worked;
    const float w = numbers.day_width;
    const float edge = kLeft + n * w;  // the right edge of the part tiled

    // A fresh picture: the statement goes, the days worked are marked and filled.
    screen.clear();
    draw_set();
    draw_day_lines(0.0f, d * w, kRulerY, kTickTop, 1.0f, true);
    draw_day_lines(0.0f, (n + 1.0f) * w, kTop, kBottom, 1.0f, true);
    screen.locate(10.0f, n * w / 8.0f + 1.0f);
    cf::say(screen, n);
    cf::say_at(screen, 3, 64, numbers.whole);
    cf::say_at(screen, 10, 64, d);
    screen.fill_box(kLeft, kTop, edge, kBottom, 1.0f);

    // Each arrow is its shaft, one barb, the shaft again and the other barb: a black one through
    // the part tiled, a white one through the part still to tile.
    const std::array<Segment, 8> arrows = {{
        {kLeft, 40.0f, edge, 40.0f, 0.0f},
        {edge, 40.0f, edge - 6.0f, 37.0f, 0.0f},
        {kLeft, 40.0f, edge, 40.0f, 0.0f},
        {edge, 40.0f, edge - 6.0f, 43.0f, 0.0f},
        {edge, 43.0f, kRight, 43.0f, 1.0f},
        {kRight, 43.0f, 484.0f, 46.0f, 1.0f},
        {edge, 43.0f, kRight, 43.0f, 1.0f},
        {kRight, 43.0f, 484.0f, 40.0f, 1.0f},
    }};
    for (const Segment& s : arrows) screen.draw_line(s.x1, s.y1, s.x2, s.y2, s.colour);
    describe_terrace(
        n, "piastrellata", "piastrellate",
        cf::counted(d - n, "parte è", "parti sono") + " ancora da piastrellare. " +
            "Una freccia nera corre nella parte piastrellata, una bianca in quella da "
            "piastrellare; nella parte piastrellata c'è il numero delle piastrelle messe.");

    screen.locate(5.0f, n * w / 8.0f - 8.0f);
    cf::say(screen, numbers.tiles_laid);
    frame.show_legend();
    screen.locate(1.0f, 40.0f);
    frame.ask_text("INVIO ", false);

    // The names of the two parts: "PARTE" over "PIASTRELLATA" on the left, "PARTE", "DA",
    // "PIASTRELLARE" down the rows on the right.
    constexpr std::array<cf::TextPlace, 5> labels = {{
        {2, 50, "PARTE"},
        {3, 50, "DA   "},
        {4, 50, "PIASTRELLARE"},
        {4, 3, "PIASTRELLATA"},
        {2, 3, "PARTE"},
    }};
    for (const cf::TextPlace& label : labels) cf::say_at(screen, label.row, label.col, label.text);
    clear_row_1();
    cf::say_at(screen, 13, 1, "Quanto piastrelle sono state messe  ? ");

    ask_number(kQuestions[TilesLaid]);
    ask_number(kQuestions[TilesOfWhole]);
    ask_number(kQuestions[TilesStillNeeded]);
    ask_number(kQuestions[DaysLeft]);

    cf::say_at(screen, 20, 1, numbers.day_worth, "x", d - n,
               "                     PIASTRELLE da mettere");
    ask_number(kQuestions[FormulaResult]);
    ask_number(kQuestions[RowOneResult]);
    ask_number(kQuestions[PictureResult]);

    // Questions, formula, legend and the wrong-answer area go; the picture stays for the table.
    for (int row = 11; row <= 22; ++row) cf::blank_at(screen, row, 1, 80);
    ask_number(kQuestions[WorthOfOneDay]);
    ask_number(kQuestions[WorthOfDaysWorked]);
    ask_number(kQuestions[WorthOfDaysLeft]);
    ask_number(kQuestions[WorthOfWhole]);
}

}  // namespace tiler
