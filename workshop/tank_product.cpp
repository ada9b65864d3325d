// SPDX-License-Identifier: GPL-3.0-or-later
// The second half of a tank cycle: the consumed litres found again as the product of the
// fractions 3/4 x K/D = 3K/4D on a second bar, as long as the tank and cut into 4*D fractions of
// 2.5 litres each; then a recap on the tank that writes the consumed litres in three ways.
#include <string>

#include "row_wipe.hpp"
#include "tank_cycle.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {
constexpr const char* kFractionsArrows = " FRAZIONI ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^";
}  // namespace

void TankCycle::set_the_product() {
    wipe_with_legend(19, 22);
    draw_second_bar();
    // A row of stars just above the bar.
    cf::say_at(screen_, 10, 1, std::string(70, '*'));
    cf::say_at(screen_, 20, 2, "cioè moltiplichiamo  3/4 per ", filled_parts_, "/", tank_parts_,
               std::string(20, ' '));
    standard_pause();
    // 3/4 x K/D = ---: the answers go above and below the third bar of the operation.
    wipe_with_legend(19, 22);
    cf::say_at(screen_, 21, 2, " facciamo questa operazione ---  x --- = ---");
    cf::say_at(screen_, 20, 30, 3.0f, "    ", filled_parts_);
    cf::say_at(screen_, 22, 30, 4.0f, "    ", tank_parts_);
    if (!ask(22, 43, "", small_parts_)) cf::say_at(screen_, 22, 43, small_parts_, "   ");
}

void TankCycle::take_the_fractions() {
    cf::say_at(screen_, 10, 1, "dividiamo il serbatoio in ", small_parts_, kFractionsArrows);
    draw_second_bar_ticks();
    cf::say_at(screen_, 17, 65, small_parts_);
    if (!ask(20, 43, "", taken_parts_)) cf::say_at(screen_, 20, 43, taken_parts_, "   ");
    cf::say_at(screen_, 10, 1, "prendiamo ", taken_parts_, "frazioni dellle ", small_parts_,
               kFractionsArrows);
    standard_pause();
    cf::say_at(screen_, 10, 1, "prendiamo        frazioni dellle ", small_parts_, kFractionsArrows);
    if (!ask(10, 12, "", taken_parts_)) {
        cf::say_at(screen_, 10, 1, "prendiamo ", taken_parts_, "frazioni dellle ", small_parts_,
                   kFractionsArrows);
    }
    take_strokes();
    wipe_with_legend(19, 22);
    // 3K/4D just right of the taken part.
    screen_.locate(14.0f, (taken_parts_ * small_step_ + 8.0f) / 8.0f + 2.0f);
    cf::say(screen_, taken_parts_, "/", small_parts_);
    standard_pause();
}

void TankCycle::ask_small_part_litres() {
    // The litres of one small fraction: the same for every tank.
    const float small_part_litres = capacity() / small_parts_;
    cf::say_at(screen_, 10, 1, 1.0f, "/", small_parts_, " DI", capacity(), "=", small_part_litres,
               std::string(38, ' '));
    fill_taken_part();
    standard_pause();
    wipe_rows(screen_, 1, 9);
    describe_tank("Sopra la seconda barra non c'è più nulla.");
    standard_pause();
    cf::say_at(screen_, 10, 1, 1.0f, "/", small_parts_, " DI", capacity(),
               "=" + std::string(51, ' '));
    if (!ask(10, 20, "", small_part_litres)) {
        cf::say_at(screen_, 10, 1, 1.0f, "/", small_parts_, " DI", capacity(), "=",
                   small_part_litres, std::string(38, ' '));
    }
    wipe_rows(screen_, 1, 9);
    standard_pause();
    // Inside the second bar: the consumed litres as so many small fractions.
    cf::say_at(screen_, 13, 1, small_part_litres, "X", taken_parts_, "=",
               small_part_litres * taken_parts_, "litri");
    wipe_rows(screen_, 1, 9);
    standard_pause();
}

void TankCycle::recap() {
    fill_content(1.0f);
    describe_content(0.0f, 0.0f);
    standard_pause();
    draw_quarter_lines(0.0f);
    describe_content(4.0f, 0.0f);
    standard_pause();
    locate_by_content(4);
    cf::say(screen_, filled_parts_, "/", tank_parts_, "di ", capacity(), " litri");
    locate_by_content(6);
    cf::say(screen_, content(), "litri");
    standard_pause();
    blink_consumed_part();
    standard_pause();
    draw_quarter_lines(1.0f);
    cf::say_at(screen_, 3, 2, 3.0f, "/", 4.0f, " di", content());
    standard_pause();
    quarter_litres_ = kFractionLitres * filled_parts_ / 4.0f;
    cf::say_at(screen_, 1, 1, 1.0f, "/", 4.0f, " di ", content(), "=", quarter_litres_);
    standard_pause();
    const float consumed = 3.0f * quarter_litres_;
    cf::say_at(screen_, 5, 1, quarter_litres_, "x", 3.0f, "=", consumed);
    wipe_with_legend(19, 22);
    standard_pause();
    // The consumed litres three ways: 3/4 of the content, 3K/4D of the tank, 3/4 of K/D of it.
    cf::say_at(screen_, 19, 1, 3.0f, "/", 4.0f, " di", content(), " litri=", consumed, "litri");
    standard_pause();
    cf::say_at(screen_, 21, 1, taken_parts_, "/", small_parts_, "di", capacity(),
               " litri = ", consumed, " litri");
    standard_pause();
    cf::say_at(screen_, 22, 1, 3.0f, "/", 4.0f, " di", filled_parts_, "/", tank_parts_, " di ",
               capacity(), " litri =", taken_parts_, "/", small_parts_, " di ", capacity(),
               "litri");
    standard_pause();
}

}  // namespace workshop
