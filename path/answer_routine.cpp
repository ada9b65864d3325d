// SPDX-License-Identifier: GPL-3.0-or-later
// How every numeric question of the path is asked and answered: the field, the read, the
// showing of the right answer when the pupil asked for it, the choice of K in level 12, and
// the faces, counters and time after a right or a wrong answer.

#include "common_frame/number_text.hpp"
#include "path_program.hpp"

namespace level_path {

namespace {
constexpr float kPointsPerAnswer = 10.0f;
constexpr float kFieldWidth = 4.0f;
constexpr float kQuestionRowWidth = 40.0f;
constexpr float kSmallestChoice = 2.0f;
// The row under the picture where a wrong answer is met: the right answer, the prompt to go on
// and the level's label.
constexpr float kAnswerRow = 23.0f;
constexpr int kPromptColumn = 14;
constexpr std::string_view kPrompt = "INVIO --> ";
constexpr int kLevelColumn = 26;

// A right answer is the expected real itself, or the number the pupil sees written for it: a
// product of a chosen K with decimals, such as 3 x 2.1, may fall beside the real that its
// written form (6.3) reads as, and the pupil could never type it right.
bool is_right(float value, float right_answer) {
    return value == right_answer || value == cf::value_of(cf::format_number(right_answer));
}
}  // namespace

void PathProgram::ask(float right_answer, float row, float col) {
    state.question.right_answer = right_answer;
    state.question.answer_row = row;
    state.question.answer_col = col;
    ask_number(state.question);
}

void PathProgram::ask_number(const NumberQuestion& q) {
    at(kAnswerRow, static_cast<float>(kLevelColumn), "Livello ", state.level);
    screen.locate(q.question_row, q.question_col);
    screen.print_text(q.text);
    for (;;) {
        blank(q.answer_row, q.answer_col, kFieldWidth);
        float value = 0.0f;
        // An empty line is neither right nor wrong: the same field is read again.
        do {
            frame.show_legend();
            screen.locate(q.answer_row, q.answer_col);
            value = cf::Screen::value_of(frame.read_plain("", false));
            frame.check_navigation();
            if (state.show_answers) {
                screen.locate(q.answer_row, q.answer_col);
                screen.print_number(q.right_answer);
                return;
            }
        } while (frame.answer.text.empty());

        if (state.choose_mode) {
            // Any number from 2 up is the pupil's own K; smaller ones are refused silently.
            if (value >= kSmallestChoice) {
                state.numbers.per_container = value;
                blank(q.question_row, q.question_col, kQuestionRowWidth);
                return;
            }
            continue;
        }
        if (is_right(value, q.right_answer)) {
            frame.score.count_right();
            frame.score.points += kPointsPerAnswer;
            right_answer_panel();
            return;
        }
        frame.score.count_wrong();
        frame.score.points -= kPointsPerAnswer;
        wrong_answer_screen(q.right_answer);
    }
}

void PathProgram::right_answer_panel() {
    at(2.0f, 30.0f, cf::kFilledFace);
    const cf::Elapsed time = frame.score.elapsed();
    at(19.0f, 30.0f, "MIN. ", time.minutes);
    at(20.0f, 30.0f, "SEC. ", time.seconds);
    at(1.0f, 30.0f, "ERRORI ", frame.score.errors);
    // Wrong answers take points away, but the pupil never sees fewer than none.
    if (frame.score.points < 0.0f) frame.score.points = 0.0f;
    at(21.0f, 28.0f, "PUNTI ", frame.score.points);
}

void PathProgram::wrong_answer_screen(float right_answer) {
    frame.score.count_error();
    at(2.0f, 30.0f, cf::kHollowFace);
    at(1.0f, 30.0f, "ERRORI ", frame.score.errors);
    screen.locate(kAnswerRow, 1.0f);
    screen.print_text("giusto-> ", cf::End::Stay);
    const cf::ShownAnswer shown = cf::show_answer(screen, right_answer, cf::End::NewLine);
    frame.show_legend();
    // A long right answer pushes the prompt to its right: the pupil reads it whole.
    const int prompt_col =
        shown.column_for(static_cast<int>(kAnswerRow), kPromptColumn, cf::cells_of(kPrompt));
    screen.locate(kAnswerRow, static_cast<float>(prompt_col));
    frame.ask_text(kPrompt, false);
    blank(kAnswerRow, 1.0f, 25.0f);
    blank(17.0f, 1.0f, 40.0f);
    // A prompt pushed that far covered the front of the level's label: it is written again.
    if (prompt_col + cf::cells_of(kPrompt) > kLevelColumn) {
        at(kAnswerRow, static_cast<float>(kLevelColumn), "Livello ", state.level);
    }
}

void PathProgram::pause_at(float row, float col) {
    screen.locate(row, col);
    frame.ask_text("invio", false);
}

}  // namespace level_path
