// SPDX-License-Identifier: GPL-3.0-or-later
// The complete path from its first questions: with or without the help tables, with random
// numbers or numbers the pupil chooses; then the lesson, which starts again after a wrong number,
// the recap, the new unit values and the word problem.
#include "problem_modes.hpp"

namespace problems {

void ProblemModes::complete_path() {
    opening_questions();
    draw_numbers();
    if (state.own_choice) own_numbers();
    screen.clear();
    for (;;) {
        try {
            lesson();
            recap();
            unit_value_choices();
            word_problem();
            return;
        } catch (const RestartLesson&) {
            // The same numbers, the lesson from its beginning.
        }
    }
}

void ProblemModes::opening_questions() {
    print_at(screen, 10.0f, 1.0f, " LAVORO SULLE FRAZIONI CON PROBLEMA");
    show_legend();
    screen.locate(12.0f, 10.0f);
    state.with_help = cf::is_letter_answer(frame.ask_text("CON AIUTO ? (S/N) ", false), 'S');
    screen.clear();
    show_legend();
    screen.locate(12.0f, 10.0f);
    state.own_choice =
        cf::is_letter_answer(frame.ask_text("scelta personale ? (S/N) ", false), 'S');
    screen.clear();
}

float ProblemModes::read_own_number(const std::string& prompt,
                                    bool (*fits)(float value, float denominator)) {
    print_at(screen, 4.0f, 1.0f, prompt);
    for (;;) {
        blank_cells(screen, 6.0f, 1.0f, 38.0f);
        show_legend();
        screen.locate(6.0f, 1.0f);
        const std::string& line = frame.read_plain(" ", false);
        if (line.empty()) continue;
        frame.check_navigation();
        const float value = cf::Screen::value_of(line);
        // Own numbers have one digit.
        if (value > 9.0f) continue;
        if (fits(value, state.numbers.denominator)) return value;
    }
}

void ProblemModes::own_numbers() {
    ProblemNumbers& p = state.numbers;
    auto at_least_three = [](float value, float) { return value >= 3.0f; };
    p.unit_value = read_own_number("scrivi un numero >2 e < 10", at_least_three);
    p.denominator =
        read_own_number("scrivi un altro numero >2 e < 10 (DENOMINATORE)", at_least_three);
    p.total = p.unit_value * p.denominator;
    print_at(screen, 15.0f, 12.0f, p.denominator);
    print_at(screen, 14.0f, 12.0f, "---  di ", p.total);
    // The numerator makes a proper fraction with at least two parts taken.
    p.numerator = read_own_number(
        " (NUMERATORE) scrivi un numero    >1   e       <" + number_text(p.denominator),
        [](float value, float denominator) {
            return value >= 2.0f && value <= denominator - 1.0f;
        });
    p.rest = p.denominator - p.numerator;
    print_at(screen, 13.0f, 12.0f, p.numerator);
    pause_line();
}

}  // namespace problems
