// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the lesson: the header rows with the computation chain, the boxes that stand
// for the equal parts of the total, and the arrows that grow over them.
#include "common_frame/number_text.hpp"
#include "problem_modes.hpp"

namespace problems {

namespace {
// How long the pupil sees each new column of a growing arrow.
constexpr float kArrowColumnSeconds = 0.004f;
}  // namespace

std::string chain_text(ChainStage stage, const ProblemNumbers& p) {
    const std::string start = "--- di " + number_text(p.total) + " -->";
    const std::string split = start + " " + number_text(p.total);
    switch (stage) {
        case ChainStage::Start:
            return start;
        case ChainStage::Total:
            return start + "      : . . ---->. . . x . . --> . .";
        case ChainStage::Divisor:
            return split + " :     ---->. . . x . . --> . .";
        case ChainStage::UnitValue:
            return split + "   : " + number_text(p.denominator) + "---->      x . . --> . .";
        case ChainStage::Numerator:
            return split + "   : " + number_text(p.denominator) + "   --->" +
                   number_text(p.unit_value) + " x    --> . .";
        case ChainStage::Result:
            return split + "   : " + number_text(p.denominator) + "---->" +
                   number_text(p.unit_value) + " x " + number_text(p.numerator) + " --> ";
    }
    return start;
}

void ProblemModes::show_header(const std::string& middle, float row) {
    blank_rows(screen, row, row + 2.0f, 1.0f, 80.0f);
    print_at(screen, row, 2.0f, state.numbers.numerator);
    print_at(screen, row + 1.0f, 2.0f, middle);
    print_at(screen, row + 2.0f, 2.0f, state.numbers.denominator);
}

void ProblemModes::grow_arrow(float xa, float xb, float y, float colour) {
    // A bar five pixels thick grows to the right one column at a time, then gets its head.
    for (float x = xa; x <= xb; x += 1.0f) {
        screen.pause(kArrowColumnSeconds);
        screen.fill_box(x, y + 2.0f, x + 1.0f, y - 2.0f, colour);
    }
    const float tip = xb + 5.0f;
    screen.draw_line(tip, y, xb - 2.0f, y + 6.0f, colour);
    screen.draw_line(tip, y, xb - 2.0f, y - 6.0f, colour);
}

void ProblemModes::box_outline(float k, float colour) {
    const float left = 10.0f + 48.0f * (k - 1.0f);
    screen.draw_box(left, 100.0f, left + 48.0f, 160.0f, colour);
}

void ProblemModes::draw_boxes() {
    for (float k = 1.0f; k <= state.numbers.denominator; k += 1.0f) {
        box_outline(k, 1.0f);
        print_at(screen, 22.0f, 6.0f * k, k);
    }
    describe_boxes();
}

void ProblemModes::describe_boxes(const std::string& more) {
    const std::string d = cf::plain_number(state.numbers.denominator);
    frame.describe_picture("Ci sono " + d + " scatole uguali, numerate da 1 a " + d + "." +
                           (more.empty() ? "" : " " + more));
}

}  // namespace problems
