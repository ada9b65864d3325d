// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cycle of the fuel tank exercise. The pupil chooses how many fractions of 10 litres the
// tank has (through the width N of one fraction on the 480-pixel scale) and how many are full;
// three quarters of that fuel is consumed. The consumed litres are found first as 3/4 of the
// content on the tank, then as the product 3/4 x K/D on a second bar cut four times finer, and
// the cycle ends with a recap on the tank.

#include <string>

#include "common_frame/program_frame.hpp"
#include "picture_words.hpp"

namespace workshop {

class Workshop;

// Each fraction of the tank holds this many litres.
inline constexpr float kFractionLitres = 10.0f;

class TankCycle {
public:
    explicit TankCycle(Workshop& w);

    // The whole cycle, from the choice of N to the recap.
    void run();

private:
    // The tank and three quarters of its content.
    void choose_fractions();
    void fill_the_tank();
    void ask_tank_litres();
    void tell_the_trip();
    void write_four_ways();
    void ask_consumed_litres();
    // The product on the second bar, and the recap.
    void set_the_product();
    void take_the_fractions();
    void ask_small_part_litres();
    void recap();

    // Pauses: the pupil only presses Enter (or answers R or M).
    void standard_pause(int first_blanks = 7);
    void short_pause();
    // A question at (row, col): the typed value, or the wrong-answer note when it is not the
    // expected one. Returns whether it was right; a question is never asked twice.
    bool ask(int row, int col, const char* prompt, float expected);
    void wipe_with_legend(int first, int last);
    // At (row, content column).
    void locate_by_content(int row);
    float capacity() const { return kFractionLitres * tank_parts_; }   // litres of a full tank
    float content() const { return kFractionLitres * filled_parts_; }  // litres at the start

    // The picture.
    void draw_tank();
    void draw_tank_ticks();
    void fill_strokes();
    void fill_first_fraction();
    void fill_content(float colour);
    void draw_quarter_lines(float colour);
    void blink_consumed_part();
    void draw_second_bar();
    void draw_second_bar_ticks();
    void take_strokes();
    void fill_taken_part();
    // What the picture shows: the tank (or what is left of it) and the second bar.
    void describe_tank(const std::string& words);
    void describe_tank(const BarLook& tank) { describe_tank(bar_words("Il serbatoio", tank)); }
    void describe_second_bar(const BarLook& bar);
    // The content alone, the tank's outline and scale wiped: `quarters` 0 for no quarter lines,
    // and `black` quarters consumed.
    void describe_content(float quarters, float black);

    Workshop& w_;
    cf::Screen& screen_;
    cf::ProgramFrame& frame_;
    float& step_;                  // N, the workshop's scale step
    float tank_parts_ = 0.0f;      // D: fractions of 10 litres in the tank
    float filled_parts_ = 0.0f;    // K: fractions full at the start of the trip
    float quarter_litres_ = 0.0f;  // Q: a quarter of the content, what is left after the trip
    float small_parts_ = 0.0f;     // 4*D: fractions of the second bar
    float small_step_ = 0.0f;      // s: width in pixels of one of them
    float taken_parts_ = 0.0f;     // 3*K: those that stand for the consumed fuel
    float content_column_ = 0.0f;  // c: the text column just right of the content
    std::string tank_words_;       // the tank as the picture shows it now
    std::string second_bar_words_;  // the second bar, once drawn
};

}  // namespace workshop
