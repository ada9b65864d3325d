// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the order of the problems, the closing screen with its replay, and the navigation
// answers of the program.
#include <cstddef>
#include <string>

#include "whole_from_part.hpp"

namespace whole_from_part {

cf::FrameStyle whole_from_part_style() {
    cf::FrameStyle style;
    style.legend = {22, 60, "R=FINE   M=MENU "};
    style.credits.distributor_label = "DISTRIBUTORE:";
    style.keeps_points = true;
    style.answers = cf::AnswerJudge::Routine;
    return style;
}

WholeFromPart::WholeFromPart(cf::Screen& s)
    : screen(s), frame(s, whole_from_part_style(), navigator()) {}

cf::Navigator WholeFromPart::navigator() {
    return [this](const std::string& line) {
        if (cf::is_letter_answer(line, 'R')) throw RestartProblem{};
        cf::end_on_m(screen, line);
        if (cf::is_letter_answer(line, 'P')) {
            show_answers = true;
        } else if (line == "no" || line == "NO") {
            show_answers = false;
        }
    };
}

void WholeFromPart::run() {
    frame.show_credits();
    start_up();
    play();
}

void WholeFromPart::start_up() {
    screen.set_mode(cf::GraphicsMode::Mono640);
    screen.clear();
    screen.hide_key_line();
    frame.score.reset_errors();
    problem_index = 0.0f;
    frame.score.start_clock();
}

void WholeFromPart::play() {
    for (;;) {
        try {
            problem_turn();
        } catch (const RestartProblem&) {
            // The same problem again from its statement; errors, points and time run on.
        }
    }
}

void WholeFromPart::problem_turn() {
    screen.clear();
    if (problem_index >= kProblemCount) {
        closing_screen();
        return;
    }
    const SetProblem& problem = set_problem_bank()[static_cast<std::size_t>(problem_index)];
    // Each problem is one activity, named as the time panel names it; it is done when its last
    // question is answered.
    const std::string name = "problema n. " + std::to_string(static_cast<int>(problem_index) + 1);
    frame.activity(name, [&] {
        // The statement stays below the drawing while the problem is worked through.
        for (const StatementLine& line : problem.statement) {
            screen.locate(line.row, 1.0f);
            screen.print_text(line.text, cf::End::NewLine);
        }
        solve_on_set(problem);
    });
    // The pupil looks at the finished solution; whatever is typed just goes on.
    screen.locate(23.0f, 10.0f);
    screen.read_answer("          ---> I N V I O ", false);
    problem_index += 1.0f;
}

void WholeFromPart::closing_screen() {
    screen.clear();
    cf::say_at(screen, 1, 1, "arrivederci");
    for (int i = 0; i < 4; ++i) screen.print_text("", cf::End::NewLine);
    cf::say(screen, "hai fatto ----------> 7 PROBLEMI");
    cf::say(screen, "hai fatto ---------->", frame.score.errors, " ERRORI");
    frame.show_legend();
    frame.ask_text("invio per ricominciare ", false);
    // The series again from the first problem, with the counters running on.
    problem_index = 0.0f;
}

}  // namespace whole_from_part
