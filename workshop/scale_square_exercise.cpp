// SPDX-License-Identifier: GPL-3.0-or-later
// Squares in scale: a first square of side 30, and for every side X the pupil types a new square
// from the same corner, with the ratio X/30 beside it. Nothing is judged: a drawing board.
#include "exercises.hpp"
#include "scale_figure.hpp"
#include "scale_turn.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

// A square of side S is drawn 4/3 wider than high (W = 4/3 H), so that it looks square on the
// screen: the first, of side 30, is 80 x 60 pixels.
constexpr float kFirstSide = 30.0f;
constexpr float kFirstWidth = 40.0f;

constexpr ScaleQuestion kSideQuestion = {.row = 21,
                                         .col = 3,
                                         .blanks = 31,
                                         .prompt = "scrivi un numero fino a 65 ",
                                         .tail_col = 37,
                                         .unit = kFirstSide,
                                         .largest = 65.0f};

class ScaleSquareExercise {
public:
    explicit ScaleSquareExercise(Workshop& w) : w_(w), screen_(w.screen) {}

    void run() {
        w_.frame.judge_nothing();
        open_scale_exercise(w_);
        show_scale_title(w_);
        screen_.clear();
        w_.frame.show_legend();
        cf::say_at(screen_, 22, 1, "lato 1° quadrato=30");
        scale_figure(screen_, width_, height_, 1.0f);
        cf::blank_at(screen_, 21, 3, 31);
        for (;;) turn();
    }

private:
    void turn() {
        const float side = ask_scale_number(w_, kSideQuestion);
        height_ = side;
        width_ = 4.0f * side / 3.0f;
        // X over 30 and the ratio, right of the title.
        cf::say_at(screen_, 2, 1, "lato ultimo quadrato=");
        cf::say_at(screen_, 3, 22, kFirstSide);
        cf::blank_at(screen_, 2, 25, 15);
        cf::say_at(screen_, 2, 22, "---=", side / kFirstSide);
        cf::blank_at(screen_, 1, 22, 19);  // nothing of a longer side before stays beside it
        cf::say_at(screen_, 1, 22, side);
        scale_figure(screen_, width_, height_, 2.0f);
    }

    Workshop& w_;
    cf::Screen& screen_;
    float height_ = kFirstSide;
    float width_ = kFirstWidth;
};

}  // namespace

void scale_square_exercise(Workshop& w) { ScaleSquareExercise(w).run(); }

}  // namespace workshop
