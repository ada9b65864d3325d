// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangles in scale: the first has sides 30 and 40 and area 1200; for every number X the pupil
// types, the ratio X/30 is shown with the sides and the area of the rectangle scaled by it, and
// a new figure is drawn. Nothing is judged.
#include <cmath>

#include "exercises.hpp"
#include "scale_figure.hpp"
#include "scale_turn.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

constexpr float kShortSide = 30.0f;
constexpr float kLongSide = 40.0f;

// The question reads on from "scrivi un numero" printed just above it.
constexpr ScaleQuestion kRatioQuestion = {.row = 21,
                                          .col = 27,
                                          .blanks = 11,
                                          .prompt = "< 90   ",
                                          .tail_col = 37,
                                          .unit = kShortSide,
                                          .largest = 89.0f};

class ScaleRectangleExercise {
public:
    explicit ScaleRectangleExercise(Workshop& w) : w_(w), screen_(w.screen) {}

    void run() {
        w_.frame.judge_nothing();
        open_scale_exercise(w_);
        show_scale_title(w_);
        screen_.clear();
        w_.frame.show_legend();
        cf::say_at(screen_, 21, 1, "lati 1° rettangolo");
        cf::say_at(screen_, 22, 1, "30  e 40 ** area= 1200");
        scale_figure(screen_, kShortSide, kShortSide, 1.0f);
        cf::say_at(screen_, 20, 21, "scrivi un numero");
        for (;;) turn();
    }

private:
    void turn() {
        const float x = ask_scale_number(w_, kRatioQuestion);
        // X over 30, the equals sign and the ratio, right of the title.
        cf::say_at(screen_, 2, 1, "rapporto lati ult. rett.");
        cf::say_at(screen_, 3, 25, kShortSide);
        cf::blank_at(screen_, 2, 25, 15);
        const float ratio = x / kShortSide;
        screen_.locate(2, 25);
        screen_.print_text("--- =", cf::End::Stay);
        screen_.locate(2, 30);
        screen_.print_using("##.##", ratio);
        // Rows 1 and 10 are wiped before their numbers so that nothing of a longer one before
        // stays beside them.
        cf::blank_at(screen_, 1, 25, 16);
        cf::say_at(screen_, 1, 25, x);
        // The sides and the area of the scaled rectangle, the area rounded down.
        cf::say_at(screen_, 9, 30, "area    ");
        cf::blank_at(screen_, 15, 30, 8);
        cf::blank_at(screen_, 14, 30, 8);
        cf::say_at(screen_, 13, 30, "lati");
        const float long_side = kLongSide * ratio;
        screen_.locate(15, 30);
        screen_.print_using("###.##", long_side);
        const float short_side = kShortSide * ratio;
        screen_.locate(14, 30);
        screen_.print_using("###.##", short_side);
        cf::blank_at(screen_, 10, 30, 11);
        cf::say_at(screen_, 10, 30, std::floor(long_side * short_side));
        // Unlike the squares, the figure is not stretched: the printed sides tell the scale.
        scale_figure(screen_, x, x, 2.0f);
    }

    Workshop& w_;
    cf::Screen& screen_;
};

}  // namespace

void scale_rectangle_exercise(Workshop& w) { ScaleRectangleExercise(w).run(); }

}  // namespace workshop
