// SPDX-License-Identifier: GPL-3.0-or-later
// The one routine every activity asks its numbers and words through: ten points for a right
// answer, ten taken away for a wrong one (never below 0), the right answer shown, and in the
// complete path the lesson started again.
#include <algorithm>

#include "problem_modes.hpp"

namespace problems {

// ask_number and ask_word fill the shared state.request and hand over to ask_answer, which keeps
// asking until a line matches. The message, the instruction and the feedback row are not set here,
// so callers must have them in the request beforehand. In the complete path a wrong number leaves
// through the exception thrown by restart_lesson, and the code after the question does not run.
void ProblemModes::show_points() { print_at(screen, 1.0f, 40.0f, "PUNTI ", frame.score.points); }

void ProblemModes::ask_number(float right, float row, float col) {
    AnswerRequest& request = state.request;
    request.word_mode = false;
    request.right_number = right;
    request.answer_row = row;
    request.answer_col = col;
    ask_answer();
}

void ProblemModes::ask_word(const std::vector<std::string>& accepted, float row, float col) {
    AnswerRequest& request = state.request;
    request.word_mode = true;
    request.accepted_count = 0.0f;
    for (const std::string& text : accepted) {
        // The request has room for three texts; further ones are dropped.
        if (request.accepted_count >= static_cast<float>(request.accepted.size())) break;
        request.accepted[static_cast<std::size_t>(request.accepted_count)] = text;
        request.accepted_count += 1.0f;
    }
    request.answer_row = row;
    request.answer_col = col;
    ask_answer();
    request.word_mode = false;
}

void ProblemModes::ask_answer() {
    const AnswerRequest& request = state.request;
    cf::ScoreBoard& score = frame.score;
    print_at(screen, request.message_row, request.message_col, request.message);
    print_at(screen, 23.0f, 1.0f, request.instruction);
    for (;;) {
        show_legend();
        screen.locate(request.answer_row, request.answer_col);
        const std::string line = frame.ask_text("", false);
        const float value = cf::Screen::value_of(line);
        // An empty line costs nothing: the question is simply asked again.
        if (line.empty()) continue;

        bool right = false;
        if (request.word_mode) {
            const auto first = request.accepted.begin();
            // Only the first accepted_count slots are searched, since later ones may still hold
            // texts of an earlier question.
            right = std::find(first, first + static_cast<std::ptrdiff_t>(request.accepted_count),
                              line) != first + static_cast<std::ptrdiff_t>(request.accepted_count);
        } else {
            right = value == request.right_number;
        }
        if (right) {
            score.count_right();
            score.points += 10.0f;
            show_points();
            return;
        }

        score.count_wrong();
        // With 0 points, 0 - 10 is raised back to 0.
        score.points = std::max(0.0f, score.points - 10.0f);
        show_points();
        if (!request.word_mode) {
            print_at(screen, request.feedback_row, 20.0f, " Giusto è ---> ", request.right_number);
            pause_line();
            // This call throws, so the blanking, the beep and the error count below happen only in
            // the other modes.
            if (state.mode == Mode::CompletePath) restart_lesson();
            blank_cells(screen, request.feedback_row, 20.0f, 20.0f);
        } else {
            const std::string& shown = request.accepted[0];
            print_at(screen, request.feedback_row, 20.0f, " Giusto è ---> ", shown);
            pause_line();
            // The lead-in takes 15 cells, so 20 plus the word's own cells clears both.
            blank_cells(screen, request.feedback_row, 20.0f, 20.0f + cells_of(shown));
        }

        // The error is counted and the pupil tries again in the same place.
        screen.beep();
        score.count_error();
        print_at(screen, 1.0f, 2.0f, "errori ", score.errors);
        blank_cells(screen, request.answer_row, request.answer_col, cells_of(line));
        print_at(screen, 23.0f, 1.0f, request.instruction);
    }
}

// Clears points and errors but leaves state.numbers alone, so the loop in complete_path, which
// catches the exception, runs the lesson on the same numbers.
void ProblemModes::restart_lesson() {
    show_legend();
    screen.clear();
    screen.locate(1.0f, 1.0f);
    frame.ask_text(" Ricominciamo il lavoro INVIO ", false);
    screen.clear();
    frame.score.points = 0.0f;
    frame.score.errors = 0.0f;
    state.request.message.clear();
    throw RestartLesson{};
}

}  // namespace problems
