// SPDX-License-Identifier: GPL-3.0-or-later
// A fraction with denominator 10 as a scale: ten tenths on a line are the unit, and every number
// X the pupil types draws a line of X tenths above or below it in one growing picture, compared
// with 10/10 by a sign. The first turns of the program show the sign; later ones ask for it.
#include <string>
#include <vector>

#include "common_frame/workshop_panels.hpp"
#include "exercises.hpp"
#include "picture_words.hpp"
#include "scale_turn.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

constexpr float kUnitTenths = 10.0f;
// The first turn that asks for the sign, counted over the whole program by the shared turn
// counter: the turns before it only show the sign.
constexpr float kFirstAskingTurn = 4.0f;

constexpr ScaleQuestion kTenthsQuestion = {.row = 22,
                                           .col = 1,
                                           .blanks = 38,
                                           .prompt = "scrivi un numero da 1 a 20 ",
                                           .tail_col = 0,
                                           .unit = kUnitTenths,
                                           .largest = 20.0f};

class ScaleLineExercise {
public:
    explicit ScaleLineExercise(Workshop& w) : w_(w), screen_(w.screen), frame_(w.frame) {}

    void run() {
        open_scale_exercise(w_);
        tenths_line(kUnitTenths, 1.0f, 2.0f);  // the unit, on the title screen only
        frame_.describe_picture("Una linea verde di 10 decimi, con un punto rosso a ogni decimo.");
        show_scale_title(w_);
        screen_.clear();
        frame_.show_legend();
        cf::say_at(screen_, 8, 25, kUnitTenths, " decimi");
        for (;;) turn();
    }

private:
    // A line of `tenths` tenths, each 15 pixels long and ending with a dot, at height 6 per tenth
    // so that lines of different lengths stand one above the other.
    void tenths_line(float tenths, float line_colour, float dot_colour) {
        const float y = 6.0f * tenths;
        const float end = 15.0f * tenths + 20.0f;
        screen_.draw_line(20.0f, y, end, y, line_colour);
        for (float x = 35.0f; x <= end; x += 15.0f) screen_.plot(x, y, dot_colour);
    }

    void turn() {
        const float tenths = ask_scale_number(w_, kTenthsQuestion);
        tenths_line(tenths, 2.0f, 1.0f);
        drawn_.push_back(tenths);
        frame_.describe_picture(
            (drawn_.size() == 1
                 ? "Una linea rossa di " + number_list(drawn_) + " decimi"
                 : "Linee rosse di " + number_list(drawn_) + " decimi, una sopra l'altra") +
            ", con un punto verde a ogni decimo.");
        show_comparison(tenths);
        w_.turn_count += 1.0f;
        if (w_.turn_count < kFirstAskingTurn) return;
        // The sign stays in sight until the pupil is ready, then it goes and must be typed.
        screen_.locate(22, 1);
        frame_.ask_text("invio                              ", false);
        cf::say_at(screen_, 22, 1, "scrivi il segno  <  >              ");
        ask_sign();
        frame_.show_score(cf::panels::scale);
    }

    // X/10 left and 10/10 right of the sign, which stands in column 29.
    void show_comparison(float tenths) {
        cf::say_at(screen_, 3, 25, kUnitTenths, "  ", kUnitTenths);
        cf::blank_at(screen_, 2, 25, 15);
        expected_sign_ = tenths > kUnitTenths ? ">" : "<";
        cf::say_at(screen_, 2, 25, tenths > kUnitTenths ? "--- > ---" : "--- < ---");
        cf::blank_at(screen_, 1, 25, 16);  // nothing of a longer number before stays beside it
        cf::say_at(screen_, 1, 25, tenths, "  ", kUnitTenths);
    }

    void ask_sign() {
        for (;;) {
            cf::blank_at(screen_, 2, 29, 2);
            screen_.locate(2, 29);
            const std::string& sign = frame_.ask_text("", false);
            if (sign == expected_sign_) return;
            frame_.report_wrong_text(cf::panels::scale, sign);
        }
    }

    Workshop& w_;
    cf::Screen& screen_;
    cf::ProgramFrame& frame_;
    std::string expected_sign_;
    std::vector<float> drawn_;  // the tenths of each line drawn, in order
};

}  // namespace

void scale_line_exercise(Workshop& w) { ScaleLineExercise(w).run(); }

}  // namespace workshop
