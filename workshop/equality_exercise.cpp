// SPDX-License-Identifier: GPL-3.0-or-later
// Equality of fractions: a first rectangle is cut into D fractions of which the pupil fills K; a
// second rectangle of the same size is then cut 2, 3 and 4 times finer and the same length is
// filled. Each time the pupil says whether the two fractions are equal (their decimal values
// are shown) and writes the equivalent fraction K*m / m*D. Then a new choice of N and K.
#include <string>

#include "common_frame/workshop_panels.hpp"
#include "exercises.hpp"
#include "picture_words.hpp"
#include "row_wipe.hpp"
#include "scale_choice.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

constexpr float kLeft = 10.0f;
constexpr float kRight = 490.0f;
// How many times finer the second rectangle is cut, one refinement after the other: the shared
// turn counter counts the refinements of the cycle.
constexpr float kRefinements = 3.0f;

// A bar of the picture: its outline, the scale under it and its filled part.
struct Bar {
    float top;
    float bottom;
    float scale_y;   // the scale line
    float tick_top;  // ticks run from the scale line up to here
};
constexpr Bar kFirstBar = {10.0f, 50.0f, 70.0f, 60.0f};
constexpr Bar kSecondBar = {80.0f, 120.0f, 140.0f, 130.0f};

class EqualityExercise {
public:
    explicit EqualityExercise(Workshop& w)
        : w_(w), screen_(w.screen), frame_(w.frame), step_(w.scale_step) {}

    void run() {
        for (;;) cycle();
    }

private:
    void cycle() {
        screen_.clear();
        frame_.show_legend();
        screen_.hide_key_line();
        split_factor_ = 1.0f;
        w_.turn_count = 0.0f;
        screen_.set_mode(cf::GraphicsMode::Mono640);
        frame_.show_legend();
        draw_bar(kFirstBar);
        first_look_ = {};
        second_look_ = {};
        describe(false);
        cf::say_at(screen_, 11, 1, kScaleChoices);
        choose_step();
        draw_ticks(kFirstBar, step_);
        cf::say_at(screen_, 9, 65, kScaleLength / step_);
        first_parts_ = kScaleLength / step_;
        first_look_.parts = first_parts_;
        describe(false);
        wipe_rows(screen_, 11, 12);
        choose_filled_parts();
        draw_strokes(kFirstBar, step_, filled_parts_);
        first_look_ = {first_parts_, filled_parts_, kMarked};
        describe(false);
        // The number of filled fractions just right of them, and the fraction K/D at the right.
        screen_.locate(6.0f, (filled_parts_ * step_ + 8.0f) / 8.0f + 2.0f);
        cf::say(screen_, filled_parts_);
        cf::say_at(screen_, 3, 65, filled_parts_);
        cf::say_at(screen_, 4, 65, "--- ");
        cf::say_at(screen_, 5, 65, first_parts_);
        wipe_rows(screen_, 1, 1);
        screen_.locate(1, 1);
        frame_.ask_text("invio   ", false);
        fill_bar(kFirstBar, filled_parts_ * step_);
        first_look_.look = kColoured;
        describe(false);
        do {
            refinement();
        } while (w_.turn_count != kRefinements);
    }

    void choose_step() {
        for (;;) {
            wipe_rows(screen_, 1, 1);
            screen_.locate(1, 1);
            step_ = frame_.ask_value("NUMERO SCELTO ?", false);
            if (cuts_scale_evenly(step_)) return;
        }
    }

    void choose_filled_parts() {
        for (;;) {
            wipe_rows(screen_, 1, 1);
            screen_.locate(1, 1);
            filled_parts_ = frame_.ask_value("quante parti vuoi ", false);
            if (filled_parts_ > 0.0f && filled_parts_ <= first_parts_) return;
        }
    }

    void refinement() {
        split_factor_ += 1.0f;
        w_.turn_count += 1.0f;
        draw_second_bar();
        cf::say_at(screen_, 21, 1, "dividiamo il IL SECONDO RETTANGOLO in ",
                   split_factor_ * first_parts_, " FRAZIONI");
        frame_.show_legend();
        screen_.locate(22, 1);
        frame_.ask_text("INVIO", false);
        wipe_rows(screen_, 19, 22);

        split_step_ = step_ / split_factor_;
        draw_ticks(kSecondBar, split_step_);
        split_parts_ = kScaleLength / split_step_;
        second_look_ = {split_parts_, 0.0f, kColoured};
        describe(true);
        cf::say_at(screen_, 20, 65, split_parts_);
        wipe_rows(screen_, 1, 1);
        cf::say_at(screen_, 21, 1, "CONSIDERIAMO ", filled_parts_ * split_factor_, " DELLE ",
                   split_factor_ * first_parts_, " FRAZIONI ");
        screen_.locate(22, 1);
        frame_.ask_text("INVIO", false);
        wipe_rows(screen_, 19, 22);

        split_filled_ = filled_parts_ * split_factor_;
        draw_strokes(kSecondBar, split_step_, split_filled_);
        second_look_ = {split_parts_, split_filled_, kMarked};
        describe(true);
        screen_.locate(15.0f, (split_filled_ * split_step_ + 8.0f) / 8.0f + 2.0f);
        cf::say(screen_, split_filled_);
        cf::say_at(screen_, 14, 65, split_filled_);
        cf::say_at(screen_, 15, 65, "---");
        cf::say_at(screen_, 16, 65, split_parts_);
        wipe_rows(screen_, 1, 1);
        screen_.locate(21, 1);
        frame_.ask_text("invio   ", false);
        wipe_rows(screen_, 19, 22);
        fill_bar(kSecondBar, split_filled_ * split_step_);
        second_look_.look = kColoured;
        describe(true);

        compare_values();
        screen_.locate(22, 1);
        frame_.ask_text("giusto  ---> INVIO   ", false);
        wipe_rows(screen_, 19, 22);
        ask_equivalent_fraction();
        // The second rectangle goes with its texts and comes back empty for the next cut.
        wipe_rows(screen_, 11, 22);
        draw_second_bar();
    }

    // The decimal values of both fractions, and the questions whether they are equal and, when
    // they are not, which is the bigger. These answers are asked again until right, uncounted.
    void compare_values() {
        first_value_ = filled_parts_ / first_parts_;
        second_value_ = split_filled_ / split_parts_;
        screen_.locate(4, 70);
        screen_.print_text("=", cf::End::Stay);
        screen_.locate(4, 72);
        screen_.print_using("#.##", first_value_);
        cf::say_at(screen_, 15, 70, "=");
        screen_.locate(15, 72);
        screen_.print_using("#.##", second_value_);
        if (first_value_ > second_value_) w_.bigger_fraction = 1.0f;
        if (first_value_ < second_value_) w_.bigger_fraction = 2.0f;

        const bool equal = first_value_ == second_value_;
        const char* const upper = equal ? "SI" : "NO";
        const char* const lower = equal ? "si" : "no";
        for (;;) {
            wipe_rows(screen_, 20, 20);
            wipe_rows(screen_, 1, 1);
            screen_.locate(20, 1);
            const std::string& answer = frame_.ask_text("le frazioni sono uguali?(si/no) ", false);
            if (answer == upper || answer == lower) break;
        }
        if (equal) return;
        for (;;) {
            wipe_rows(screen_, 1, 1);
            screen_.locate(1, 1);
            if (frame_.ask_value("è più grande la fraz 1 o la fraz 2 ? ", false) ==
                w_.bigger_fraction) {
                return;
            }
        }
    }

    // K/D = ?/? : the numerator and then the denominator, each asked until right, every wrong
    // one counted.
    void ask_equivalent_fraction() {
        cf::say_at(screen_, 20, 10, filled_parts_);
        cf::say_at(screen_, 21, 10, "---");
        cf::say_at(screen_, 22, 10, first_parts_);
        cf::say_at(screen_, 21, 20, "=  ---");
        ask_until(20, 6, split_filled_);
        ask_until(22, 5, split_parts_);
    }

    void ask_until(int row, int blanks, float expected) {
        for (;;) {
            cf::blank_at(screen_, row, 23, blanks);
            screen_.locate(static_cast<float>(row), 23.0f);
            const float typed = frame_.ask_value("", false);
            if (typed == expected) return;
            frame_.report_wrong_value(cf::panels::equality, typed);
        }
    }

    void draw_bar(const Bar& bar) {
        screen_.draw_box(kLeft, bar.top, kRight, bar.bottom, 1.0f);
        screen_.draw_line(kLeft, bar.scale_y, kRight, bar.scale_y, 1.0f);
    }

    void draw_second_bar() {
        draw_bar(kSecondBar);
        cf::say_at(screen_, 10, 1, std::string(70, '*'));
        second_look_ = {};
        describe(true);
    }

    // The first rectangle and, once it is drawn, the second, as the picture shows them now.
    void describe(bool with_second) {
        std::string words = bar_words("Il primo rettangolo", first_look_);
        if (with_second) words += " " + bar_words("Il secondo rettangolo", second_look_);
        frame_.describe_picture(words);
    }

    void draw_ticks(const Bar& bar, float step) {
        for (float x = kLeft; x <= kRight; x += step) {
            screen_.draw_line(x, bar.scale_y, x, bar.tick_top, 1.0f);
        }
    }

    // The dividing lines of the filled fractions, one by one. The loop runs to one fraction past
    // the filled ones, measured from 0 rather than from the left edge, so with fractions
    // narrower than 10 pixels the last few lines are not drawn; the fill that follows covers them.
    void draw_strokes(const Bar& bar, float step, float parts) {
        for (float x = step + kLeft; x <= parts * step + step; x += step) {
            screen_.draw_line(x, bar.top, x, bar.bottom, 1.0f);
            frame_.stroke_pause();
        }
    }

    void fill_bar(const Bar& bar, float length) {
        screen_.fill_box(kLeft, bar.top, length + kLeft, bar.bottom, 1.0f);
    }

    Workshop& w_;
    cf::Screen& screen_;
    cf::ProgramFrame& frame_;
    float& step_;                // N, the workshop's scale step
    float first_parts_ = 0.0f;   // D
    float filled_parts_ = 0.0f;  // K
    float split_factor_ = 1.0f;  // m
    float split_step_ = 0.0f;    // s
    float split_parts_ = 0.0f;   // P
    float split_filled_ = 0.0f;  // F
    float first_value_ = 0.0f;   // X
    float second_value_ = 0.0f;  // Y
    BarLook first_look_;
    BarLook second_look_;
};

}  // namespace

void equality_exercise(Workshop& w) { EqualityExercise(w).run(); }

}  // namespace workshop
