// SPDX-License-Identifier: GPL-3.0-or-later
// The start of the program, its menu of four activities and the set-up every activity begins
// with.
#include <array>
#include <string_view>

#include "problem_modes.hpp"

namespace problems {

namespace {

// Shows the credits once, then goes round without end: menu, choice, set-up, activity, counters
// back to zero. Typed lines pass through the hook given to the frame in the constructor, where "F"
// throws BackToMenu and so leaves an activity from any depth of calls. run() catches it and the
// menu comes again. The mode is stored and the state reset before an activity starts, because the
// activities take no arguments and work on that shared state.
struct MenuLine {
    float row;
    const char* text;
};

constexpr std::array<MenuLine, 5> kMenuLines = {{
    {2.0f, "ATTIVITA' SULLE FRAZIONI"},
    {4.0f, "PERCORSO COMPLETO           1"},
    {6.0f, "PROBLEMA                    2"},
    {8.0f, "VERIFICA GUIDATA            3"},
    {10.0f, "VERIFICA NON GUIDATA       4"},
}};

// 2, 3 and 4 pick those activities; 1 and every other value from 1 to 4 the complete path.
Mode mode_for(float choice) {
    if (choice == 2.0f) return Mode::Problem;
    if (choice == 3.0f) return Mode::GuidedCheck;
    if (choice == 4.0f) return Mode::UnguidedCheck;
    return Mode::CompletePath;
}

// Each activity as its line of the menu names it.
std::string_view activity_name(Mode mode) {
    switch (mode) {
        case Mode::CompletePath:
            return "PERCORSO COMPLETO";
        case Mode::Problem:
            return "PROBLEMA";
        case Mode::GuidedCheck:
            return "VERIFICA GUIDATA";
        case Mode::UnguidedCheck:
            return "VERIFICA NON GUIDATA";
    }
    return "PERCORSO COMPLETO";
}

}  // namespace

cf::FrameStyle problems_style() {
    cf::FrameStyle style;
    style.legend = {1, 60, "F =FINE   M =MENU "};
    style.credits.prompt = "INVIO  ";
    style.credits.legend_before_read = cf::TextPlace{22, 10, "R=FINE   M=MENU "};
    style.credits.checks_navigation = true;
    style.keeps_points = true;
    style.answers = cf::AnswerJudge::Routine;
    // The same letter as the constructor's hook tests for; the two have to stay alike.
    style.back_word = "F";
    return style;
}

// The hook captures this, so the object must stay where it was built as long as its frame is in
// use. "F" is tested first and throws, so end_on_m gets only the other lines.
ProblemModes::ProblemModes(cf::Screen& s)
    : screen(s), frame(s, problems_style(), [this](const std::string& line) {
          if (cf::is_letter_answer(line, 'F')) throw BackToMenu{};
          cf::end_on_m(screen, line);
      }) {}

void ProblemModes::run() {
    try {
        frame.show_credits();
    } catch (const BackToMenu&) {
        // "F" at the credits leads to the menu like the plain Enter does.
    }
    screen.set_mode(cf::GraphicsMode::Mono640);
    reset_counters();
    // The loop has no exit of its own: an exception other than BackToMenu, or the end of the
    // program, leaves it.
    for (;;) {
        try {
            menu_turn();
        } catch (const BackToMenu&) {
            // The activity is abandoned; the menu comes again.
        }
        // Reached after a finished activity and after an abandoned one, so the next set_up()
        // starts again at exercise 0 + 1 = 1.
        reset_counters();
    }
}

void ProblemModes::reset_counters() {
    frame.score.errors = 0.0f;
    frame.score.points = 0.0f;
    state.exercise_number = 0.0f;
}

void ProblemModes::menu_turn() {
    float choice = 0.0f;
    do {
        screen.set_mode(cf::GraphicsMode::Mono640);
        screen.clear();
        for (const MenuLine& line : kMenuLines) print_at(screen, line.row, 1.0f, line.text);
        show_legend();
        screen.locate(14.0f, 1.0f);
        // Fractions are not rounded: 1.5 is accepted, while 4.5 draws the whole menu again.
        choice = frame.ask_value("SCEGLI (1 / 2 / 3 / 4) ", false);
    } while (choice < 1.0f || choice > 4.0f);
    state.mode = mode_for(choice);
    set_up();
    frame.activity(activity_name(state.mode), [this] {
        switch (state.mode) {
            case Mode::CompletePath:
                complete_path();
                break;
            case Mode::Problem:
                draw_numbers();
                word_problem();
                break;
            case Mode::GuidedCheck:
            case Mode::UnguidedCheck:
                checks();
        }
    });
}

void ProblemModes::set_up() {
    screen.clear();
    state.exercise_number += 1.0f;
    AnswerRequest& request = state.request;
    request.message.clear();
    state.problem_count = 0.0f;
    request.word_mode = false;
    request.message_row = 22.0f;
    request.message_col = 60.0f;
    state.with_help = false;
    // Values left from an earlier path would be refused as already chosen and would count towards
    // the four that end unit_value_choices().
    state.chosen_values.clear();
    state.own_choice = true;
    request.feedback_row = 2.0f;
    screen.set_mode(cf::GraphicsMode::Mono640);
}

void ProblemModes::show_legend() { frame.show_legend(); }

void ProblemModes::pause_line() {
    show_legend();
    screen.locate(23.0f, 71.0f);
    frame.ask_text("invio", false);
    // Wipes columns 71 to 79, the prompt and what was typed after it. "F" throws before this, but
    // the menu clears the screen anyway.
    blank_cells(screen, 23.0f, 71.0f, 9.0f);
}

}  // namespace problems
