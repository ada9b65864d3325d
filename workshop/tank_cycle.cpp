// SPDX-License-Identifier: GPL-3.0-or-later
// The pauses, questions and pictures every step of the tank cycle uses.
#include "tank_cycle.hpp"

#include "common_frame/number_text.hpp"
#include "common_frame/workshop_panels.hpp"
#include "row_wipe.hpp"
#include "scale_choice.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

constexpr float kLeft = 10.0f;
constexpr float kRight = kLeft + kScaleLength;
constexpr float kTankTop = 10.0f;
constexpr float kTankBottom = 50.0f;
constexpr float kTankScale = 70.0f;  // the tank's scale line; its ticks reach up to 60
constexpr float kTankTicks = 60.0f;
constexpr float kBarTop = 80.0f;  // the second bar, as long as the tank
constexpr float kBarBottom = 120.0f;
constexpr float kBarScale = 140.0f;  // its scale line; its ticks reach up to 130
constexpr float kBarTicks = 130.0f;

// The consumed part blinks this many times; each of its two looks stays this long on the
// screen, so that the whole blink lasts about two seconds.
constexpr int kBlinks = 50;
constexpr float kBlinkSeconds = 0.02f;

}  // namespace

TankCycle::TankCycle(Workshop& w)
    : w_(w), screen_(w.screen), frame_(w.frame), step_(w.scale_step) {}

void TankCycle::standard_pause(int first_blanks) {
    cf::blank_at(screen_, 23, 1, first_blanks);
    screen_.locate(23, 1);
    frame_.ask_text("INVIO", false);
    cf::blank_at(screen_, 23, 1, 9);
}

void TankCycle::short_pause() {
    screen_.locate(23, 1);
    frame_.ask_text("invio   ", false);
}

bool TankCycle::ask(int row, int col, const char* prompt, float expected) {
    screen_.locate(static_cast<float>(row), static_cast<float>(col));
    const float typed = frame_.ask_value(prompt, false);
    if (typed == expected) return true;
    // Counted and noted at the right; the caller prints the right statement in place.
    frame_.report_wrong_value(cf::panels::tank, typed);
    return false;
}

void TankCycle::wipe_with_legend(int first, int last) {
    wipe_rows(screen_, first, last);
    frame_.show_legend();
}

void TankCycle::locate_by_content(int row) {
    screen_.locate(static_cast<float>(row), content_column_);
}

void TankCycle::describe_tank(const std::string& words) {
    tank_words_ = words;
    frame_.describe_picture(second_bar_words_.empty() ? tank_words_
                                                      : tank_words_ + " " + second_bar_words_);
}

void TankCycle::describe_second_bar(const BarLook& bar) {
    second_bar_words_ = bar_words("Sotto, la seconda barra", bar, "divisa");
    describe_tank(tank_words_);
}

void TankCycle::describe_content(float quarters, float black) {
    std::string words = "Del serbatoio resta solo il contenuto dell'inizio del viaggio, " +
                        cf::counted(filled_parts_, "parte piena", "parti piene") +
                        " senza divisioni";
    if (quarters > 0.0f) {
        words = "Del serbatoio resta solo il contenuto dell'inizio del viaggio, diviso in " +
                cf::counted(quarters, "quarto uguale", "quarti uguali");
        if (black > 0.0f) {
            words += ": " + cf::counted(black, "quarto è nero", "quarti sono neri") + " e " +
                     cf::counted(quarters - black, "quarto è pieno", "quarti sono pieni");
        }
    }
    describe_tank(words + ".");
}

void TankCycle::draw_tank() {
    screen_.draw_box(kLeft, kTankTop, kRight, kTankBottom, 1.0f);
    screen_.draw_line(kLeft, kTankScale, kRight, kTankScale, 1.0f);
    second_bar_words_.clear();
    describe_tank(BarLook{});
}

void TankCycle::draw_tank_ticks() {
    for (float x = kLeft; x <= kRight; x += step_) {
        screen_.draw_line(x, kTankScale, x, kTankTicks, 1.0f);
    }
}

void TankCycle::fill_content(float colour) {
    screen_.fill_box(kLeft, kTankTop, filled_parts_ * step_ + kLeft, kTankBottom, colour);
}

void TankCycle::draw_quarter_lines(float colour) {
    // At the start of the content, at its three quarter marks and at its end: five lines at most.
    // Counting them matters for a content so thin that a quarter of it added to 10 still gives
    // 10: the next line would never move on.
    const float quarter = filled_parts_ * step_ / 4.0f;
    const float end = filled_parts_ * step_ + kLeft;
    int lines = 0;
    for (float x = kLeft; x <= end && lines < 5; x += quarter, ++lines) {
        screen_.draw_line(x, kTankTop, x, kTankBottom, colour);
    }
}

void TankCycle::blink_consumed_part() {
    // Three quarters of the content, white and then black with a white border, fifty times over;
    // it ends black with its border.
    const float right = taken_parts_ * small_step_ + kLeft;
    for (int i = 0; i < kBlinks; ++i) {
        screen_.fill_box(kLeft, kTankTop, right, kTankBottom, 1.0f);
        screen_.pause(kBlinkSeconds);
        screen_.fill_box(kLeft, kTankTop, right, kTankBottom, 0.0f);
        screen_.draw_box(kLeft, kTankTop, right, kTankBottom, 1.0f);
        screen_.pause(kBlinkSeconds);
    }
    // The black part is three of the content's four quarters.
    describe_content(4.0f, 3.0f);
}

void TankCycle::draw_second_bar() {
    screen_.draw_box(kLeft, kBarTop, kRight, kBarBottom, 1.0f);
    screen_.draw_line(kLeft, kBarScale, kRight, kBarScale, 1.0f);
    describe_second_bar({});
}

void TankCycle::draw_second_bar_ticks() {
    for (float x = kLeft; x <= kRight; x += small_step_) {
        screen_.draw_line(x, kBarTicks, x, kBarScale, 1.0f);
    }
    describe_second_bar({small_parts_, 0.0f, kColoured});
}

void TankCycle::take_strokes() {
    // The dividing lines of the taken fractions, one by one, up to one fraction past them
    // measured from 0: with few narrow fractions no line is drawn, and the fill shows them.
    for (float x = small_step_ + kLeft; x <= small_step_ + taken_parts_ * small_step_;
         x += small_step_) {
        screen_.draw_line(x, kBarTop, x, kBarBottom, 1.0f);
        frame_.stroke_pause();
    }
    describe_second_bar({small_parts_, taken_parts_, kMarked});
}

void TankCycle::fill_taken_part() {
    screen_.fill_box(kLeft, kBarTop, taken_parts_ * small_step_ + kLeft, kBarBottom, 1.0f);
    describe_second_bar({small_parts_, taken_parts_, kColoured});
}

void TankCycle::fill_strokes() {
    // The full fractions appear one by one, a line at the end of each. The loop runs to one
    // fraction past them measured from 0, so with fractions narrower than 10 pixels the last
    // few lines are not drawn; the content filled later covers them.
    for (float x = step_ + kLeft; x <= filled_parts_ * step_ + step_; x += step_) {
        screen_.draw_line(x, kTankTop, x, kTankBottom, 1.0f);
        frame_.stroke_pause();
    }
    describe_tank({tank_parts_, filled_parts_, kMarked});
}

void TankCycle::fill_first_fraction() {
    screen_.fill_box(kLeft, kTankTop, step_ + kLeft, kTankBottom, 1.0f);
    describe_tank({tank_parts_, 1.0f, kFull});
}

}  // namespace workshop
