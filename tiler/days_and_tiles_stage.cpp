// SPDX-License-Identifier: GPL-3.0-or-later
// The first half of the solution: the days worked are marked and filled on the terrace, T is
// written into the statement, and the pupil works out what the days worked are worth, the tiles
// of one day, and then, on a fresh picture with one day filled, the whole.
#include <array>
#include <cmath>

#include "terrace_picture.hpp"
#include "tiler_problem.hpp"

namespace tiler {

using namespace picture;

namespace {

// T blinks this many times into the statement, far more often than a monitor can show. So only
// one blink in kShownBlinkEvery is held on the screen, its blank look and its number look each
// for a few refreshes: the pupil sees T blink about twenty times in two seconds.
constexpr int kBlinks = 500;
constexpr int kShownBlinkEvery = 25;
constexpr float kBlinkLookSeconds = 0.05f;

enum Question : std::size_t {
    WorthOfDaysWorked,  // what N/D of the set is worth: T
    DaysToDivideBy,     // the divisor that gives the tiles of one day: N
    TilesOfOneDay,      // T : N, the tiles of one day: K
    WorthOfOneDay,      // what 1/D of the set is worth: K′
    WorthOfWhole,       // the whole, in the formula D/D = K′ × D
    WholeOnPicture,     // the whole again, beside the fraction on the picture
    QuestionCount,
};

using enum Amount;

// Each question: its lead-in; the legend after it; blanks before the read; the read (row,
// column, prompt, text or number, navigation check); the right answer; blanks after the read.
// clang-format off
constexpr std::array<NumberQuestion, QuestionCount> kQuestions = {{
    {{lead::clear_row_1,
      lead::at(1, 1, {txt("Quanto valgono "), num(DaysWorked), txt("/"), num(DaysToFinish),
                      txt(" dell'INSIEME  "), kUnit, txt("")})},
     true, kNoBlanks, {1, 50, "? ", ReadKind::Text, true}, TilesLaid, kNoBlanks},

    {{lead::at(20, 1, {num(TilesLaid), txt(":.... =      PIASTRELLE / GIORNO -->( 1  /"),
                       num(DaysToFinish), txt(")")}),
      lead::clear_row_1,
      lead::at(1, 1, {txt("Quanto vale  "), num(One), txt("/"), num(DaysToFinish),
                      txt(" dell' INSIEME "), kUnit, txt(" ? ")})},
     true, kNoBlanks, {20, 8, "? ", ReadKind::Text, true}, DaysWorked, kNoBlanks},

    // The answer of the division is read without the navigation check.
    {{lead::at(20, 1, {num(TilesLaid), txt(":"), num(DaysWorked),
                       txt(" =        PIASTRELLE / GIORNO ( 1  /"), num(DaysToFinish), txt(")")}),
      lead::clear_row_1,
      lead::at(1, 1, {txt("Quanto vale  "), num(One), txt("/"), num(DaysToFinish),
                      txt(" dell' INSIEME "), kUnit})},
     true, kNoBlanks, {20, 14, " ", ReadKind::Text, false}, TilesPerDay, kNoBlanks},

    {{lead::clear_row_1,
      lead::at(1, 1, {txt("Quanto vale  "), num(One), txt("/"), num(DaysToFinish),
                      txt(" dell' INSIEME "), kUnit})},
     true, kNoBlanks, {1, 60, "? ", ReadKind::Text, true}, DayWorth, kNoBlanks},

    // The answer disappears from the formula as soon as it is typed.
    {{lead::clear_row_1, lead::legend,
      lead::at(1, 1, {txt("Quanto vale l'INSIEME "), kUnit, txt(" ?")})},
     true, kNoBlanks, {21, 30, "", ReadKind::Text, true}, AllDays, {5, 21, 30}},

    // Read as a number beside D/D on the picture: no legend, no navigation answers.
    {{lead::at(4, 68, {txt("=       ")})},
     false, kNoBlanks, {4, 68, "=", ReadKind::Number, false}, AllDays, kNoBlanks},
}};
// clang-format on

}  // namespace

void TilerProblem::blink_tiles_laid() {
    for (int i = 0; i < kBlinks; ++i) {
        const bool shown = i % kShownBlinkEvery == 0;
        cf::blank_at(screen, 12, 26, 8);
        if (shown) screen.pause(kBlinkLookSeconds);
        cf::say_at(screen, 12, 26, numbers.tiles_laid);
        if (shown) screen.pause(kBlinkLookSeconds);
    }
}

void TilerProblem::first_stage() {
    const float d = numbers.days_to_finish;
    const float n = numbers.days_worked;
    const float w = numbers.day_width;

    // The days worked are marked across the rectangle, their count under the end of them.
    draw_day_lines(0.0f, (n + 1.0f) * w, kTop, kBottom, 1.0f, true);
    describe_terrace(n, "segnata", "segnate");
    screen.locate(9.0f, n * w / 8.0f + 2.0f);
    cf::say(screen, n);
    cf::say_at(screen, 3, 64, d);
    cf::say_at(screen, 4, 64, "-----");
    cf::say_at(screen, 5, 64, d);
    clear_row_1();
    frame.show_legend();
    screen.locate(1.0f, 1.0f);
    frame.ask_text(" I N V I O ", false);

    // The days worked are filled, and the tiles they took are told.
    screen.fill_box(kLeft, kTop, kLeft + n * w, kBottom, 1.0f);
    describe_terrace(n, "piastrellata", "piastrellate");
    cf::say_at(screen, 3, 2, n, "/", d);
    clear_row_1();
    cf::say_at(screen, 1, 1, "In  ", n, "giorni sono state usate ", numbers.tiles_laid, " ", unit);
    frame.show_legend();
    screen.locate(1.0f, 70.0f);
    frame.ask_text("INVIO ", false);

    // Black marks between the days inside the filled part, a white one at its right edge and
    // white marks between the days still to work.
    draw_day_lines(1.0f, d * w, kMarkTop, kBottom, 0.0f, false);
    draw_day_lines(n, d * w, kMarkTop, kBottom, 1.0f, true);
    blink_tiles_laid();

    ask_number(kQuestions[WorthOfDaysWorked]);
    cf::say_at(screen, 5, 2, numbers.tiles_laid, " p.");
    numbers.day_worth = std::floor(numbers.tiles_laid / n);
    ask_number(kQuestions[DaysToDivideBy]);
    ask_number(kQuestions[TilesOfOneDay]);
    ask_number(kQuestions[WorthOfOneDay]);

    // A fresh picture with one day filled, for the whole; the statement below stays.
    cf::blank_at(screen, 22, 1, 17);
    for (int row = 1; row <= 10; ++row) cf::blank_at(screen, row, 1, 80);
    draw_set();
    screen.fill_box(kLeft, kTop, kLeft + w, kBottom, 1.0f);
    cf::say_at(screen, 3, 2, 1.0f, "/", d);
    cf::say_at(screen, 5, 2, numbers.day_worth, "P.");
    cf::say_at(screen, 3, 64, d);
    cf::say_at(screen, 4, 64, "-----");
    cf::say_at(screen, 5, 64, d);
    cf::say_at(screen, 21, 1, d, "/ ", d, " = ", numbers.day_worth, "x", d,
               "=                INSIEME  piastrelle");
    cf::say_at(screen, 2, 62, "INSIEME ", unit);
    draw_day_lines(0.0f, d * w, kRulerY, kTickTop, 1.0f, true);
    describe_terrace(1.0f, "piastrellata", "piastrellate");
    ask_number(kQuestions[WorthOfWhole]);
    ask_number(kQuestions[WholeOnPicture]);

    numbers.whole = numbers.day_worth * d;
}

}  // namespace tiler
