// SPDX-License-Identifier: GPL-3.0-or-later
// The checks: one exercise after another with new random numbers, five to a screen. The guided
// check fills in the same computation chain as the lesson; the unguided one wants the result
// straight away.
#include <array>

#include "problem_modes.hpp"

namespace problems {

namespace {

// One blank of the chain the guided check asks: the header shown, the number wanted and the
// column of its field on the middle row.
struct ChainQuestion {
    ChainStage stage;
    float (*answer)(const ProblemNumbers&);
    float column;
};

constexpr std::array<ChainQuestion, 5> kGuidedChain = {{
    {ChainStage::Total, [](const ProblemNumbers& p) { return p.total; }, 18.0f},
    {ChainStage::Divisor, [](const ProblemNumbers& p) { return p.denominator; }, 24.0f},
    {ChainStage::UnitValue, [](const ProblemNumbers& p) { return p.unit_value; }, 32.0f},
    {ChainStage::Numerator, [](const ProblemNumbers& p) { return p.numerator; }, 38.0f},
    {ChainStage::Result, [](const ProblemNumbers& p) { return p.taken_value(); }, 48.0f},
}};

constexpr float kFirstRow = 4.0f;
constexpr float kRowsPerExercise = 4.0f;
constexpr float kLastRow = 20.0f;

}  // namespace

void ProblemModes::checks() {
    AnswerRequest& request = state.request;
    const ProblemNumbers& p = state.numbers;
    float row = kFirstRow;
    for (;;) {
        draw_numbers();
        if (state.mode == Mode::UnguidedCheck) {
            show_header(chain_text(ChainStage::Start, p), row);
            request.instruction = "Scrivi SUBITO il risultato della frazione e batti invio";
            print_at(screen, 4.0f, 40.0f, "verifica senza guida");
            ask_number(p.taken_value(), row + 1.0f, 18.0f);
        } else {
            bool first = true;
            for (const ChainQuestion& question : kGuidedChain) {
                show_header(chain_text(question.stage, p), row);
                if (first) {
                    request.instruction = "Scrivi  il numero   e batti invio";
                    print_at(screen, 4.0f, 40.0f, "verifica con  guida");
                    first = false;
                }
                ask_number(question.answer(p), row + 1.0f, question.column);
            }
        }
        row += kRowsPerExercise;
        state.exercise_number += 1.0f;
        print_at(screen, 1.0f, 20.0f, " esercizio n. ", state.exercise_number);
        // A full screen: the next exercise starts at the top of a clean one.
        if (row > kLastRow) {
            screen.clear();
            row = kFirstRow;
        }
    }
}

}  // namespace problems
