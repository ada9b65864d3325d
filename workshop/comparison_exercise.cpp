// SPDX-License-Identifier: GPL-3.0-or-later
// Comparing two fractions. Two rectangles as long as the road, one above the other, are each cut
// into equal parts and partly filled as the pupil chooses; their values are shown as decimals and
// the pupil says whether the two fractions are equal and, if not, which one is bigger. Nothing
// here counts as an error: a wrong answer only brings its question back.
#include <cmath>
#include <string>
#include <string_view>

#include "exercises.hpp"
#include "picture_words.hpp"
#include "road_picture.hpp"
#include "workshop.hpp"

namespace workshop {

namespace {

constexpr std::string_view kWidthList =
    "scegli tra  questi numeri   2, 3, 4, 5 ,6 ,8 ,10, 12, 15, 16, 20, 24, 30, 32, 40, 48 ,60, "
    "80,96, 120, 160, 240 ";

// Where one rectangle stands and where its numbers go.
struct Rectangle {
    float top;
    float bottom;
    float scale_line;
    float tick_top;
    int parts_row;         // the number of parts, right of the scale
    int label_row;         // the number of chosen parts, under the end of the filled part
    int fraction_row;      // the fraction k over d on the right, from its numerator
    std::string_view bar;  // its fraction bar
};

constexpr Rectangle kFirst = {10.0f, 50.0f, 70.0f, 60.0f, 9, 6, 3, "--- "};
constexpr Rectangle kSecond = {100.0f, 140.0f, 160.0f, 150.0f, 20, 16, 15, "---"};
constexpr int kFractionColumn = 65;
constexpr int kValueColumn = 70;

// The chosen parts of one rectangle.
struct Fraction {
    float width = 0.0f;   // pixels of one part
    float parts = 0.0f;   // d
    float chosen = 0.0f;  // k
    float value() const { return chosen / parts; }
};

// The answer to "are they equal", as it may be typed.
struct YesNo {
    std::string_view capitals;
    std::string_view small;
};
constexpr YesNo kYes = {"SI", "si"};
constexpr YesNo kNo = {"NO", "no"};

class ComparisonExercise {
public:
    explicit ComparisonExercise(Workshop& w) : w_(w), screen_(w.screen), frame_(w.frame) {}

    void run() {
        screen_.clear();
        frame_.show_legend();
        screen_.hide_key_line();
        screen_.set_mode(cf::GraphicsMode::Mono640);
        frame_.show_legend();
        draw_two_roads();
        cf::say_at(screen_, 11, 1, kWidthList);

        first_.width = ask_width("NUMERO SCELTO ?", true);
        w_.scale_step = first_.width;
        divide(kFirst, first_);
        for (;;) {
            clear_question_row(screen_);
            screen_.locate(1, 1);
            // Read as a number: a word gets the screen's own message and the question again.
            first_.chosen = screen_.read_number("quante parti vuoi ", false);
            if (takes_parts(first_)) break;
        }
        mark_chosen(kFirst, first_);

        cf::say_at(screen_, 11, 1, kWidthList);
        second_.width = ask_width("NUMERO SCELTO PER IL SECONDO RETTANGOLO ", false);
        divide(kSecond, second_);
        for (;;) {
            clear_question_row(screen_);
            screen_.locate(1, 1);
            second_.chosen = frame_.ask_value("quante parti", false);
            if (takes_parts(second_)) break;
        }
        mark_chosen(kSecond, second_);

        compare();
        screen_.locate(22, 1);
        frame_.ask_text("giusto  ---> INVIO   ", false);
    }

private:
    void draw_two_roads() {
        for (const Rectangle& r : {kFirst, kSecond}) {
            screen_.draw_box(kRoadStart, r.top, kRoadEnd, r.bottom, kRoadColour);
            screen_.draw_line(kRoadStart, r.scale_line, kRoadEnd, r.scale_line, kRoadColour);
        }
        // A row of asterisks between the two, which the list of widths then covers.
        for (int col = 1; col <= 70; ++col) cf::say_at(screen_, 11, col, "*");
        describe();
    }

    // Both rectangles as they stand: their parts and the parts chosen, marked or filled.
    void describe() {
        frame_.describe_picture(bar_words("Il primo rettangolo", first_look_) + " " +
                                bar_words("Il secondo rettangolo", second_look_));
    }
    BarLook& look_of(const Rectangle& r) { return &r == &kFirst ? first_look_ : second_look_; }

    // The width of a part, from the list; any other value is asked again without a word. The
    // second question is asked over what row 1 still shows.
    float ask_width(std::string_view prompt, bool clear_first) {
        for (;;) {
            if (clear_first) clear_question_row(screen_);
            screen_.locate(1, 1);
            const float width = frame_.ask_value(prompt, false);
            if (cuts_road_evenly(width)) return width;
        }
    }

    // The scale of the rectangle and its number of parts; the list of widths goes.
    void divide(const Rectangle& r, Fraction& f) {
        draw_road_scale(screen_, f.width, r.tick_top, r.scale_line);
        f.parts = kRoadLength / f.width;
        look_of(r).parts = f.parts;
        describe();
        cf::say_at(screen_, r.parts_row, kFractionColumn, f.parts);
        cf::blank_at(screen_, 11, 1, 80);
        cf::blank_at(screen_, 12, 1, 80);
    }

    static bool takes_parts(const Fraction& f) { return f.chosen > 0.0f && f.chosen <= f.parts; }

    // The chosen parts are marked one by one, numbered, written as a fraction on the right and,
    // after Enter, filled.
    void mark_chosen(const Rectangle& r, const Fraction& f) {
        draw_travelled_lines(frame_, f.width, f.chosen, r.top, r.bottom);
        look_of(r) = {f.parts, f.chosen, kMarked};
        describe();
        const float label = std::nearbyint((f.chosen * f.width + 8.0f) / 8.0f + 2.0f);
        cf::say_at(screen_, r.label_row, static_cast<int>(label), f.chosen);
        cf::say_at(screen_, r.fraction_row, kFractionColumn, f.chosen);
        cf::say_at(screen_, r.fraction_row + 1, kFractionColumn, r.bar);
        cf::say_at(screen_, r.fraction_row + 2, kFractionColumn, f.parts);
        clear_question_row(screen_);
        screen_.locate(1, 1);
        frame_.ask_text("invio   ", false);
        fill_travelled(screen_, f.width, f.chosen, r.top, r.bottom);
        look_of(r) = {f.parts, f.chosen, kColoured};
        describe();
    }

    // The two values side by side with their fractions, then the questions: equal or not, and
    // if not, which one is bigger. Equal fractions such as 1/2 and 2/4 give the same value.
    void compare() {
        const float q1 = first_.value();
        const float q2 = second_.value();
        cf::say_at(screen_, kFirst.fraction_row + 1, kValueColumn, "=", q1);
        cf::say_at(screen_, kSecond.fraction_row + 1, kValueColumn, "=", q2);
        if (q1 > q2) w_.bigger_fraction = 1.0f;
        if (q1 < q2) w_.bigger_fraction = 2.0f;
        const YesNo& expected = q1 == q2 ? kYes : kNo;
        for (;;) {
            clear_question_row(screen_);
            screen_.locate(1, 1);
            // A word answer: "R" and "M" are only refused answers here.
            const std::string& typed = frame_.read_plain("le frazioni sono uguali? ", false);
            if (typed == expected.capitals || typed == expected.small) break;
        }
        if (q1 == q2) return;
        for (;;) {
            clear_question_row(screen_);
            screen_.locate(1, 1);
            if (frame_.ask_value("è più grande la fraz 1 o la fraz 2 ? ", false) ==
                w_.bigger_fraction) {
                break;
            }
        }
    }

    Workshop& w_;
    cf::Screen& screen_;
    cf::ProgramFrame& frame_;
    Fraction first_;
    Fraction second_;
    BarLook first_look_;
    BarLook second_look_;
};

}  // namespace

void comparison_exercise(Workshop& w) { ComparisonExercise(w).run(); }

}  // namespace workshop
