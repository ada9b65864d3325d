// SPDX-License-Identifier: GPL-3.0-or-later
// The random numbers of a problem, and the way numbers and texts take their place on the screen.
#include <algorithm>
#include <cmath>

#include "common_frame/number_text.hpp"
#include "problem_modes.hpp"

namespace problems {

void ProblemModes::draw_numbers() {
    screen.seed_random(screen.clock_seconds());
    auto draw = [this](float range) { return std::floor(screen.random() * range) + 1.0f; };
    auto small_enough = [](float x) { return x >= 2.0f && x <= 9.0f; };
    ProblemNumbers& p = state.numbers;
    // The unit value and the denominator both from 2 to 9: a unit value outside is drawn again
    // before the denominator is drawn.
    for (;;) {
        do {
            p.unit_value = draw(10.0f);
        } while (!small_enough(p.unit_value));
        p.denominator = draw(10.0f);
        if (small_enough(p.denominator)) break;
    }
    p.total = p.unit_value * p.denominator;
    // A proper fraction: at least one part is left over.
    do {
        p.numerator = draw(p.denominator);
    } while (p.numerator == p.denominator);
    p.rest = p.denominator - p.numerator;
}

std::string number_text(float x) {
    std::string text = cf::format_number(x);
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

float cells_of(std::string_view text) {
    float cells = 0.0f;
    for (const char c : text) {
        // Every character but the continuation bytes of UTF-8 starts a cell.
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) cells += 1.0f;
    }
    return cells;
}

void blank_cells(cf::Screen& screen, float row, float col, float n) {
    screen.locate(row, col);
    screen.print_text(std::string(static_cast<std::size_t>(std::max(0.0f, n)), ' '));
}

void blank_rows(cf::Screen& screen, float first, float last, float col, float n) {
    for (float row = first; row <= last; row += 1.0f) blank_cells(screen, row, col, n);
}

}  // namespace problems
