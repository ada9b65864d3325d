// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop.hpp"

#include <array>

#include "exercises.hpp"

namespace workshop {

namespace {

struct MenuLine {
    int row;
    const char* text;
};

constexpr std::array<MenuLine, 9> kMenuLines = {{
    {5, "1 - NOMENCLATURA"},
    {6, "2 - CONFRONTO DI FRAZIONI"},
    {7, "3 - CONCETTO DI FRAZIONE"},
    {8, "4 - SOMME DI FRAZIONI E SOTTR"},
    {9, "5 - FRAZIONI COME SCALA (LINEA)"},
    {10, "6 - FRAZIONI COME SCALA (QUADRATO)"},
    {11, "7 - FRAZIONI COME SCALA (RETTANGOLO)"},
    {12, "8 - UGUAGLIANZA DI FRAZIONI"},
    {13, "9 - MOLTIPLICAZIONI DI FRAZIONI"},
}};

using Exercise = void (*)(Workshop&);

// Exercises 1 to 4 form one sequence: each one's end starts the next, and the end of the fourth
// brings the pupil back to the menu.
constexpr std::array<Exercise, 4> kChain = {road_exercise, comparison_exercise, wall_exercise,
                                            sums_exercise};

struct Choice {
    float value;
    Exercise exercise;  // for exercises outside the chain
    int chain_start;    // 1 to 4 for exercises of the chain, else 0
};

constexpr std::array<Choice, 9> kDispatch = {{
    {1.0f, nullptr, 1},
    {2.0f, nullptr, 2},
    {3.0f, nullptr, 3},
    {4.0f, nullptr, 4},
    {5.0f, scale_line_exercise, 0},
    {6.0f, scale_square_exercise, 0},
    {7.0f, scale_rectangle_exercise, 0},
    {8.0f, equality_exercise, 0},
    {9.0f, tank_exercise, 0},
}};

}  // namespace

cf::Navigator workshop_navigator(cf::Screen& screen) {
    return [&screen](const std::string& line) {
        if (cf::is_letter_answer(line, 'R')) throw BackToMenu{};
        cf::end_on_m(screen, line);
    };
}

Workshop::Workshop(cf::Screen& s) : screen(s), frame(s, cf::FrameStyle{}, workshop_navigator(s)) {}

void Workshop::run() {
    frame.show_credits();
    screen.clear();
    frame.show_legend();
    screen.hide_key_line();
    frame.score.reset_errors();
    for (;;) {
        try {
            menu_turn();
        } catch (const BackToMenu&) {
            // The menu comes again, in the mode the pupil left.
        }
    }
}

void Workshop::menu_turn() {
    screen.clear();
    cf::say_at(screen, 3, 1, "ATTIVITA' SULLE FRAZIONI");
    for (const MenuLine& line : kMenuLines) cf::say_at(screen, line.row, 1, line.text);
    frame.show_legend();
    screen.locate(16, 10);
    const float choice =
        frame.ask_value("scegli l'esercizio (1 - 2 - 3 -4 - 5 - 6 - 7 - 8 - 9 ) ", false);
    dispatch(choice);
}

void Workshop::dispatch(float choice) {
    const Choice* chosen = &kDispatch[0];  // every value that is not 2 to 9 starts exercise 1
    for (const Choice& c : kDispatch) {
        if (c.value == choice) chosen = &c;
    }
    // Each exercise is one activity, named by its line of the menu.
    auto run_exercise = [this](std::size_t index, Exercise exercise) {
        frame.activity(kMenuLines[index].text, [&] { exercise(*this); });
    };
    if (chosen->exercise) {
        run_exercise(static_cast<std::size_t>(chosen - kDispatch.data()), chosen->exercise);
        return;
    }
    for (auto i = static_cast<std::size_t>(chosen->chain_start - 1); i < kChain.size(); ++i) {
        run_exercise(i, kChain[i]);
    }
    screen.clear();
    frame.show_legend();
    screen.hide_key_line();
    frame.score.reset_errors();
}

}  // namespace workshop
