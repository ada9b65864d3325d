// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the complete path: the four results beside the boxes are blanked and asked again,
// then the pupil gives the unit fraction four new values, each different from the earlier ones,
// and the same results are asked with each.
#include <algorithm>
#include <string>

#include "common_frame/number_text.hpp"
#include "problem_modes.hpp"

namespace problems {

namespace {
// How many new unit values end the path, and how many of the earlier ones a new one is checked
// against.
constexpr float kChoices = 4.0f;
constexpr std::size_t kCompared = 3;
}  // namespace

void ProblemModes::recap() {
    const ProblemNumbers& p = state.numbers;
    // Each number beside the boxes goes in turn; the picture tells which one is missing.
    const auto missing = [&](const std::string& where) {
        describe_boxes("Manca il numero " + where + ".");
    };
    blank_cells(screen, 12.0f, 6.0f * p.denominator - 2.0f, 6.0f);
    missing("alla fine della freccia che copre tutte le " + cf::plain_number(p.denominator) +
            " scatole");
    ask_number(p.total, 12.0f, 6.0f * p.denominator);
    // With one part taken its value is the unit value, asked just below.
    if (p.numerator != 1.0f) {
        blank_cells(screen, 14.0f, 6.0f * p.numerator - 2.0f, 2.0f);
        missing("alla fine della freccia che copre le prime " + cf::plain_number(p.numerator));
        ask_number(p.taken_value(), 14.0f, 6.0f * p.numerator - 2.0f);
    }
    blank_cells(screen, 20.0f, 4.0f, 3.0f);
    missing("sotto la prima scatola");
    ask_number(p.unit_value, 20.0f, 4.0f);
    blank_cells(screen, 17.0f, 6.0f * p.denominator - 3.0f, 3.0f);
    missing("alla fine della freccia che copre le ultime " + cf::plain_number(p.rest));
    ask_number(p.rest_value(), 17.0f, 6.0f * p.denominator - 3.0f);
    describe_boxes("Sotto la prima e alla fine di ogni freccia c'è il suo valore.");
}

float ProblemModes::choose_unit_value() {
    for (;;) {
        blank_rows(screen, 2.0f, 10.0f, 1.0f, 80.0f);
        blank_cells(screen, 4.0f, 5.0f, 28.0f);
        screen.locate(4.0f, 5.0f);
        const float value = frame.ask_value("SCEGLI UN NUMERO > 2 E < 11  ", false);
        if (value <= 2.0f || value > 10.0f) continue;

        std::array<float, kCompared> earlier = {};  // choices not yet made show as 0
        std::copy_n(state.chosen_values.begin(), std::min(kCompared, state.chosen_values.size()),
                    earlier.begin());
        if (std::find(earlier.begin(), earlier.end(), value) == earlier.end()) return value;
        print_at(screen, 10.0f, 1.0f, "NON VALE, NUMERO GIA' SCELTI : ", earlier[0], earlier[1],
                 earlier[2]);
        pause_line();
    }
}

void ProblemModes::unit_value_choices() {
    ProblemNumbers& p = state.numbers;
    for (;;) {
        p.unit_value = choose_unit_value();
        p.total = p.unit_value * p.denominator;
        print_at(screen, 8.0f, 5.0f, " ATTENZIONE !!!                     ");
        print_at(screen, 10.0f, 2.0f, " ORA **  L'UNITA' FRAZIONARIA ** VALE ", p.unit_value);
        print_at(screen, 20.0f, 4.0f, p.unit_value);
        blank_cells(screen, 12.0f, 6.0f * p.denominator - 2.0f, 6.0f);
        blank_cells(screen, 14.0f, 6.0f * p.numerator - 2.0f, 3.0f);
        blank_cells(screen, 17.0f, 6.0f * p.denominator - 3.0f, 3.0f);
        recap();
        // A choice counts once its results have all been given right.
        state.chosen_values.push_back(p.unit_value);
        // More than four only after the lesson started again from the word problem: the path
        // then ends with this choice.
        if (static_cast<float>(state.chosen_values.size()) >= kChoices) return;
    }
}

}  // namespace problems
