// SPDX-License-Identifier: GPL-3.0-or-later
// The worked solution of one problem on the picture of the set: the whole is a long rectangle
// (the "INSIEME") with a ruler under it. The pupil says into how many fractions it is divided,
// how many are considered, what they are worth, what one fraction is worth and what the whole
// is worth, and the picture grows with each answer.
#include <cmath>
#include <string>

#include "common_frame/number_text.hpp"
#include "whole_from_part.hpp"

namespace whole_from_part {

namespace {

constexpr float kLeft = 10.0f;  // left edge of the rectangle
constexpr float kUnit = 10.0f;  // unit of height
constexpr float kRulerY = 70.0f;
constexpr float kTickTop = 60.0f;
constexpr float kInk = 1.0f;
// The rectangle is 480 pixels wide but is cut as if it were 490: the last fraction comes out
// 10 pixels narrower than the others, and its right-hand boundary falls outside the picture.
constexpr float kCutWidth = 490.0f;

class WorkedSolution {
public:
    WorkedSolution(WholeFromPart& program, const SetProblem& problem)
        : program_(program),
          screen_(program.screen),
          problem_(problem),
          fraction_width_(kCutWidth / problem.denominator),
          part_value_(std::floor(problem.value / problem.numerator)),
          whole_(part_value_ * problem.denominator) {}

    void run() {
        divide_the_set();
        consider_fractions();
        worth_of_the_fractions();
        one_fraction();
        the_whole();
    }

private:
    void divide_the_set();
    void consider_fractions();
    void worth_of_the_fractions();
    void one_fraction();
    void the_whole();

    void draw_set();
    void draw_ruler_ticks();
    void clear_row_1();
    void whole_as_fraction();
    void pause_unchecked();
    void pause_checked();
    // The set as the picture shows it: cut into the fractions once its ruler is drawn, and how
    // many of them are marked or filled.
    void describe(float shown, std::string_view how);

    WholeFromPart& program_;
    cf::Screen& screen_;
    const SetProblem& problem_;
    float fraction_width_;
    float part_value_;  // the worth of one fraction
    float whole_;
    NumberQuestion question_;  // each question changes only what differs from the one before
};

void WorkedSolution::draw_set() {
    screen_.draw_box(kLeft, kUnit, 49.0f * kLeft, 5.0f * kUnit, kInk);
    screen_.draw_line(kLeft, kRulerY, 49.0f * kLeft, kRulerY, kInk);
    program_.frame.describe_picture("L'insieme è un rettangolo, non ancora diviso.");
}

void WorkedSolution::describe(float shown, std::string_view how) {
    std::string words = "L'insieme è diviso in " +
                        cf::counted(problem_.denominator, "frazione uguale", "frazioni uguali");
    if (shown > 0.0f) {
        words += "; " +
                 (shown == 1.0f ? std::string("la prima è ")
                                : "le prime " + cf::plain_number(shown) + " sono ") +
                 std::string(how);
    }
    program_.frame.describe_picture(words + ".");
}

// One tick per fraction, drawn one after the other so the pupil sees the set being divided.
void WorkedSolution::draw_ruler_ticks() {
    for (float x = kLeft; x <= problem_.denominator * fraction_width_; x += fraction_width_) {
        screen_.draw_line(x, kRulerY, x, kTickTop, kInk);
        program_.frame.stroke_pause();
    }
    describe(0.0f, "");
}

void WorkedSolution::clear_row_1() { cf::blank_at(screen_, 1, 1, 80); }

// The fraction D/D, the whole, right of the rectangle.
void WorkedSolution::whole_as_fraction() {
    cf::say_at(screen_, 3, 64, problem_.denominator);
    cf::say_at(screen_, 4, 64, "-----");
    cf::say_at(screen_, 5, 64, problem_.denominator);
}

// A pause to look at what was just said; any line, "R" and "M" too, goes on.
void WorkedSolution::pause_unchecked() {
    screen_.locate(22.0f, 1.0f);
    screen_.read_answer(" I N V I O ", false);
    cf::blank_at(screen_, 22, 1, 17);
}

// A pause at which the navigation answers count.
void WorkedSolution::pause_checked() {
    program_.frame.show_legend();
    screen_.locate(22.0f, 1.0f);
    program_.frame.ask_text(" I N V I O ", false);
    cf::blank_at(screen_, 22, 1, 17);
}

void WorkedSolution::divide_the_set() {
    const float d = problem_.denominator;
    draw_set();
    cf::say_at(screen_, 2, 63, "INSIEME ", problem_.unit);
    cf::blank_at(screen_, 1, 1, 57);
    question_ = {"in quante frazioni è diviso l'insieme?", 1.0f, 1.0f, d, 1.0f, 50.0f};
    program_.ask_number(question_);
    cf::say_at(screen_, 1, 1, "L'INSIEME è diviso in ", d, " frazioni                   ");
    pause_unchecked();
    draw_ruler_ticks();
    cf::say_at(screen_, 9, 65, d);  // at the right end of the ruler
}

void WorkedSolution::consider_fractions() {
    const float n = problem_.numerator;
    const float d = problem_.denominator;
    clear_row_1();
    question_.text = "quante frazioni consideri ?";
    question_.right_answer = n;
    program_.ask_number(question_);
    cf::say_at(screen_, 1, 1, " Consideriamo ", n, " frazionni                     ");
    pause_unchecked();
    // The boundaries of the fractions considered, one after the other across the rectangle.
    for (float x = kLeft; x <= (n + 1.0f) * fraction_width_; x += fraction_width_) {
        screen_.draw_line(x, kUnit, x, 5.0f * kUnit, kInk);
        program_.frame.stroke_pause();
    }
    describe(n, n == 1.0f ? "segnata" : "segnate");
    // Their count, inside the rectangle just right of the last line drawn.
    screen_.locate(5.0f, n * fraction_width_ / 8.0f + 2.0f);
    screen_.print_number(n, cf::End::NewLine);
    whole_as_fraction();
    clear_row_1();
    screen_.locate(1.0f, 1.0f);
    screen_.read_answer("invio   ", false);
    screen_.fill_box(kLeft, kUnit, kLeft + n * fraction_width_, 5.0f * kUnit, kInk);
    describe(n, n == 1.0f ? "colorata" : "colorate");
    cf::say_at(screen_, 3, 2, n, "/", d);
    // The count goes: the fraction N/D now names the filled part.
    screen_.locate(5.0f, n * fraction_width_ / 8.0f + 3.0f);
    screen_.print_text("   ", cf::End::NewLine);
}

void WorkedSolution::worth_of_the_fractions() {
    const float n = problem_.numerator;
    const float d = problem_.denominator;
    const float v = problem_.value;
    clear_row_1();
    cf::say_at(screen_, 1, 1, "Quanto valgono ", n, "/", d, " dell'INSIEME  ", problem_.unit, "");
    // The question stays on row 1; only the answer is asked for.
    question_.text = "";
    question_.right_answer = v;
    question_.answer_col = 50.0f;
    program_.ask_number(question_);
    clear_row_1();
    cf::say_at(screen_, 1, 1, n, "/", d, " dell'INSIEME  ", problem_.unit, " VALGONO ", v,
               "         ");
    pause_checked();
    cf::say_at(screen_, 5, 2, v, "", problem_.unit);  // inside the filled part
}

void WorkedSolution::one_fraction() {
    const float n = problem_.numerator;
    const float d = problem_.denominator;
    cf::say_at(screen_, 20, 1, problem_.value, ":", n, " = ", part_value_);
    clear_row_1();
    cf::say_at(screen_, 1, 1, "Quanto vale  ", 1.0f, "/", d, " DELL'INSIEME ", problem_.unit);
    question_.right_answer = part_value_;
    question_.answer_col = 60.0f;
    program_.ask_number(question_);
    clear_row_1();
    cf::say_at(screen_, 1, 1, "  1/", d, " DELL'INSIEME ", problem_.unit, " vale ", part_value_,
               "        ");
    pause_checked();
}

void WorkedSolution::the_whole() {
    const float d = problem_.denominator;
    // A fresh picture: the rows of the drawing are wiped, with whatever text stood on them.
    for (int row = 1; row <= 12; ++row) cf::blank_at(screen_, row, 1, 80);
    draw_set();
    screen_.fill_box(kLeft, kUnit, kLeft + fraction_width_, 5.0f * kUnit, kInk);
    cf::say_at(screen_, 3, 2, 1.0f, "/", d);
    cf::say_at(screen_, 5, 2, part_value_, " ", problem_.unit);
    whole_as_fraction();
    // The formula D/D = P x D = with its result still open.
    cf::say_at(screen_, 21, 1, d, "/ ", d, " = ", part_value_, "x", d, "=");
    cf::say_at(screen_, 2, 62, "INSIEME ", problem_.unit);
    draw_ruler_ticks();
    describe(1.0f, "colorata");
    cf::blank_at(screen_, 21, 40, 12);
    clear_row_1();
    cf::say_at(screen_, 1, 1, "Quanto vale l'INSIEME ", problem_.unit, " ?");
    question_.right_answer = whole_;
    question_.answer_row = 21.0f;
    question_.answer_col = 30.0f;
    program_.ask_number(question_);
    // The formula now carries its result.
    cf::say_at(screen_, 21, 1, d, "/ ", d, "  = ", part_value_, "x", d, "=", whole_, "       ");
    // The same worth beside the fraction D/D.
    question_.answer_row = 4.0f;
    question_.answer_col = 70.0f;
    program_.ask_number(question_);
    cf::say_at(screen_, 4, 68, "=", whole_, "    ");
}

}  // namespace

void WholeFromPart::solve_on_set(const SetProblem& problem) {
    WorkedSolution solution(*this, problem);
    solution.run();
}

}  // namespace whole_from_part
