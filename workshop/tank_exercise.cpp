// SPDX-License-Identifier: GPL-3.0-or-later
// The fuel tank: the pupil chooses the fractions of 10 litres of a tank and how many are full
// at the start of a trip; three quarters of the fuel is consumed. This file is the exercise's
// entry and the first half of a cycle: the tank, its content written in four ways, and the
// consumed litres found as 3/4 of the content.
#include "exercises.hpp"
#include "row_wipe.hpp"
#include "scale_choice.hpp"
#include "tank_cycle.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {
constexpr const char* kStars = "*****             **************         *****";
}  // namespace

// The loop has no exit of its own, so control leaves it only when something called inside run()
// unwinds the stack or ends the program. Each turn builds a fresh TankCycle, whose own fields
// start again from zero.
void tank_exercise(Workshop& w) {
    for (;;) TankCycle(w).run();
}

// The order is fixed because each step reads fields and screen contents left by earlier ones.
// choose_fractions() sets N, D, K and the text column, and tell_the_trip() derives the sizes of
// the second bar that set_the_product() and the steps after it use.
void TankCycle::run() {
    choose_fractions();
    fill_the_tank();
    ask_tank_litres();
    tell_the_trip();
    write_four_ways();
    ask_consumed_litres();
    set_the_product();
    take_the_fractions();
    ask_small_part_litres();
    recap();
}

void TankCycle::choose_fractions() {
    screen_.clear();
    frame_.show_legend();
    screen_.hide_key_line();
    w_.turn_count = 0.0f;
    screen_.set_mode(cf::GraphicsMode::Mono640);
    frame_.show_legend();
    draw_tank();
    cf::say_at(screen_, 11, 1, kScaleChoices);
    // step_ refers to the workshop's own scale step, so even a refused number is stored there
    // until the next answer replaces it. Nothing may be derived from it before the loop ends.
    do {
        wipe_rows(screen_, 1, 1);
        screen_.locate(1, 1);
        step_ = frame_.ask_value("SCRIVI IL NUMERO SCELTO ", false);
    } while (!cuts_scale_evenly(step_));
    draw_tank_ticks();
    // With N = 40 the tank has 480 / 40 = 12 fractions, so capacity() gives 120 litres from here
    // on.
    tank_parts_ = kScaleLength / step_;
    describe_tank({tank_parts_, 0.0f, kColoured});
    cf::say_at(screen_, 9, 65, tank_parts_);
    cf::say_at(screen_, 16, 1, "il serbatoio può contenere ", capacity(), " litri");
    cf::say_at(screen_, 18, 1, "il serbatoio non è pieno ,scegli tu quante delle ", tank_parts_,
               "FRAZIONI  contiene");
    cf::say_at(screen_, 4, 65, capacity(), " litri");
    wipe_rows(screen_, 11, 12);
    // K must be above 0 and may equal D, which is a full tank; a fractional K such as 2.5 passes
    // too. The test is a negated acceptance, so a value that compares false with everything is
    // asked again.
    do {
        wipe_rows(screen_, 1, 1);
        screen_.locate(1, 1);
        filled_parts_ = frame_.ask_value("quante FRAZIONI  vuoi ", false);
    } while (!(filled_parts_ > 0.0f && filled_parts_ <= tank_parts_));
    // A text column is 8 pixels wide. With N = 40 and K = 3 the content is 120 pixels long and the
    // column is (120 + 8) / 8 + 2 = 18. The result can be fractional: N = 60 and K = 3 give 25.5.
    content_column_ = (filled_parts_ * step_ + 8.0f) / 8.0f + 2.0f;
}

void TankCycle::fill_the_tank() {
    fill_strokes();
    locate_by_content(6);
    cf::say(screen_, filled_parts_);
    short_pause();
    // The position is the same as for K alone, so the fraction K/D replaces the bare count.
    locate_by_content(6);
    cf::say(screen_, filled_parts_, "/", tank_parts_);
    // One fraction holds 10 litres, so the content is K times 10 litres.
    wipe_rows(screen_, 1, 1);
    wipe_with_legend(15, 22);
    cf::say_at(screen_, 1, 20, 1.0f, "/", tank_parts_, " di ", capacity(), "=");
    frame_.show_legend();
    short_pause();
    // The whole line is printed again because the column after the equals sign shifts with the
    // digits of D and of the capacity.
    cf::say_at(screen_, 1, 20, 1.0f, "/", tank_parts_, " di ", capacity(), "=", kFractionLitres);
    frame_.show_legend();
    short_pause();
    cf::say_at(screen_, 5, 3, content(), "litri");
    cf::say_at(screen_, 20, 1, "IL SERBATOIO CONTIENE  ", content(), " LITRI,", filled_parts_, "/",
               tank_parts_, "di", capacity(), "=", content());
    frame_.show_legend();
    short_pause();
}

// Each question is put once. A wrong answer only causes the solution to be written over the line,
// and the cycle goes on either way. With D = 12 and K = 3 the expected answers are 10 and then 30.
void TankCycle::ask_tank_litres() {
    // One fraction of the tank.
    wipe_with_legend(15, 22);
    cf::say_at(screen_, 19, 20, 1.0f, "/", tank_parts_, " di ", capacity(), "=");
    if (!ask(19, 40, "", kFractionLitres)) {
        // The 10 is fixed text here, so it has to change together with kFractionLitres. The blanks
        // after it cover what the pupil typed.
        cf::say_at(screen_, 19, 20, 1.0f, "/", tank_parts_, " di ", capacity(), "=10     ");
    }
    fill_first_fraction();
    // The trailing blanks cover the end of the longer content figure that fill_the_tank() left in
    // this place.
    cf::say_at(screen_, 5, 3, kFractionLitres, "litri    ");
    standard_pause();
    // K fractions of it: the content.
    wipe_with_legend(19, 22);
    cf::say_at(screen_, 19, 20, filled_parts_, "/", tank_parts_, " di ", capacity(),
               "=          litri");
    if (!ask(19, 43, "", content())) {
        cf::say_at(screen_, 19, 20, filled_parts_, "/", tank_parts_, " di ", capacity(), "=",
                   content(), " litri       ");
    }
    fill_content(1.0f);
    describe_tank({tank_parts_, filled_parts_, kFull});
    cf::say_at(screen_, 5, 3, content(), "litri");
    standard_pause();
    w_.turn_count += 1.0f;
}

void TankCycle::tell_the_trip() {
    wipe_with_legend(19, 22);
    cf::say_at(screen_, 16, 2, "dopo alcune ore di viaggio sono stati consumati");
    cf::say_at(screen_, 18, 2, "             -->     3 / 4     <---                ");
    cf::say_at(screen_, 19, 2, "                ( tre quarti   )                   ");
    cf::say_at(screen_, 21, 2, " dei litri contenuti nel serbatoio             ");
    standard_pause(13);
    wipe_with_legend(15, 22);
    // The second bar is cut four times finer than the tank; three quarters of the content are
    // 3*K of its fractions.
    small_parts_ = 4.0f * tank_parts_;
    // For N = 40 and K = 3 the second bar has 48 fractions of 10 pixels, and 9 of them are taken.
    // That is 90 pixels, three quarters of the 120 that the content covers.
    small_step_ = kScaleLength / small_parts_;
    taken_parts_ = 3.0f * filled_parts_;
    wipe_with_legend(19, 22);
    wipe_rows(screen_, 1, 9);
    describe_tank("Il serbatoio non si vede più.");
    standard_pause();
    fill_content(1.0f);
    describe_content(0.0f, 0.0f);
    cf::say_at(screen_, 19, 1,
               "questi erano i litri contenuti nel serbatoio all'inizio del viaggio");
    standard_pause();
}

void TankCycle::write_four_ways() {
    // The content was filled with colour 1, so the lines need colour 0 to show on it.
    draw_quarter_lines(0.0f);
    describe_content(4.0f, 0.0f);
    locate_by_content(2);
    cf::say(screen_, "4/4 dei litri contenuti nel serbatoio");
    standard_pause();
    locate_by_content(3);
    cf::say(screen_, filled_parts_, "/", tank_parts_, "di ", capacity(), " litri");
    standard_pause();
    locate_by_content(4);
    cf::say(screen_, filled_parts_, "/", tank_parts_, "del serbatoio");
    standard_pause();
    locate_by_content(6);
    cf::say(screen_, content(), "litri");
    wipe_with_legend(15, 22);
    cf::say_at(screen_, 18, 1, kStars);
    cf::say_at(screen_, 22, 1, kStars);
    cf::say_at(screen_, 20, 1, "ABBIAMO SCRITTO IN QUATTRO MODI DIVERSI IL MEDESIMO NUMERO");
    standard_pause();
    blink_consumed_part();
    wipe_with_legend(15, 22);
    cf::say_at(screen_, 16, 1, "la parte nera sono i litri consumati");
    standard_pause();
}

void TankCycle::ask_consumed_litres() {
    // The consumed part is black by now, so here the lines are drawn in colour 1.
    draw_quarter_lines(1.0f);
    cf::say_at(screen_, 5, 2, 3.0f, "/", 4.0f, " di", content());
    standard_pause();
    // A quarter of the content first, then three of them.
    quarter_litres_ = kFractionLitres * filled_parts_ / 4.0f;
    cf::say_at(screen_, 1, 1, 1.0f, "/", 4.0f, " di ", content(), "=", quarter_litres_);
    standard_pause();
    // The blanks wipe the result just shown, so the pupil has to give it from memory or work it
    // out.
    cf::say_at(screen_, 1, 1, 1.0f, "/", 4.0f, " di ", content(), "=            ");
    if (!ask(1, 20, "", quarter_litres_)) {
        cf::say_at(screen_, 1, 1, 1.0f, "/", 4.0f, " di ", content(), "=", quarter_litres_);
    }
    const float consumed = 3.0f * quarter_litres_;
    cf::say_at(screen_, 5, 1, quarter_litres_, "x", 3.0f, "=", consumed, "    ");
    wipe_with_legend(15, 22);
    standard_pause();
    cf::say_at(screen_, 19, 1, 3.0f, "/", 4.0f, " di", content(), " litri=", consumed,
               "litri consumati");
    standard_pause();
    cf::say_at(screen_, 19, 1, 3.0f, "/", 4.0f, " di", content(),
               " litri=           LITRI CONSUMATI");
    if (!ask(19, 25, "", consumed)) {
        cf::say_at(screen_, 19, 1, 3.0f, "/", 4.0f, " di", content(), " litri = ", consumed,
                   " litri consumati          ");
    }
    standard_pause();
    // The same two amounts asked as plain questions.
    wipe_with_legend(15, 22);
    // The prompt and the correction start at the same place, so after a wrong answer the solution
    // takes the place of the question.
    if (!ask(19, 1, "QUANTI LITRI SONO STATI CONSUMATI?", consumed)) {
        cf::say_at(screen_, 19, 1, "             SONO STATI CONSUMATI ", consumed, " LITRI");
    }
    standard_pause();
    wipe_with_legend(15, 22);
    if (!ask(19, 1, "QUANTI LITRI SONO RIMASTI ?", quarter_litres_)) {
        cf::say_at(screen_, 19, 1, "             SONO RIMASTI  ", quarter_litres_,
                   " LITRI, CIOE' 1/4 DI ", content());
    }
    standard_pause();
    wipe_with_legend(15, 22);
    cf::say_at(screen_, 19, 1, "ora calcoliamo diversamente il valore dei 3/4 di litri consumati");
    standard_pause();
}

}  // namespace workshop
