// SPDX-License-Identifier: GPL-3.0-or-later
// The answer routine every question of a problem goes through: the read with its navigation
// answers, points, the smiling faces, the time panel and the screen that shows a wrong answer.

#include "whole_from_part.hpp"

namespace whole_from_part {

namespace {
constexpr float kPointsPerAnswer = 10.0f;
constexpr int kFieldWidth = 7;
}  // namespace

void WholeFromPart::ask_number(const NumberQuestion& q) {
    screen.locate(q.question_row, q.question_col);
    screen.print_text(q.text, cf::End::NewLine);
    for (;;) {
        // A fresh field for each try.
        screen.locate(q.answer_row, q.answer_col);
        screen.print_text(std::string(kFieldWidth, ' '), cf::End::NewLine);
        std::string typed;
        do {
            frame.show_legend();
            screen.locate(q.answer_row, q.answer_col);
            typed = frame.ask_text("", false);
            if (show_answers) {
                // The pupil asked to see the answers: it is written in the field, nothing counts.
                screen.locate(q.answer_row, q.answer_col);
                screen.print_number(q.right_answer, cf::End::NewLine);
                return;
            }
        } while (typed.empty());  // an empty line is neither right nor wrong
        if (cf::Screen::value_of(typed) == q.right_answer) {
            frame.score.count_right();
            frame.score.points += kPointsPerAnswer;
            right_answer_panel();
            return;
        }
        // The points may dip below zero here; the points panel shows them clamped at 0. A pupil
        // who leaves the problem at the wrong answer's prompt skips that panel, and the next
        // right answer starts from the points as they stood.
        frame.score.count_wrong();
        frame.score.points -= kPointsPerAnswer;
        wrong_answer_screen(q);
        show_points();
    }
}

void WholeFromPart::right_answer_panel() {
    cf::say_at(screen, 16, 70, cf::kFilledFace);
    const cf::Elapsed time = frame.score.elapsed();
    cf::say_at(screen, 19, 68, "MINUTI ", time.minutes);
    cf::say_at(screen, 20, 68, "SECONDI ", time.seconds);
    cf::say_at(screen, 21, 65, "problema n. ", problem_index + 1.0f);
    cf::say_at(screen, 17, 68, "ERRORI ", frame.score.errors);
    show_points();
}

void WholeFromPart::show_points() {
    if (frame.score.points < 0.0f) frame.score.points = 0.0f;
    cf::say_at(screen, 18, 68, "PUNTI ", frame.score.points);
}

void WholeFromPart::wrong_answer_screen(const NumberQuestion& q) {
    frame.score.count_error();
    cf::say_at(screen, 16, 70, cf::kHollowFace);
    cf::say_at(screen, 17, 68, "ERRORI ", frame.score.errors);
    cf::say_at(screen, 12, 55, "giusto--> ", q.right_answer);
    cf::say_at(screen, 13, 55, "HAI SCRITTO -> ", frame.answer.text);
    frame.show_legend();
    screen.locate(14.0f, 55.0f);
    frame.ask_text("INVIO --> ", false);
    // The right and the wrong answer go; what the statement had on these rows goes with them.
    for (int row = 12; row <= 14; ++row) cf::blank_at(screen, row, 55, 25);
}

}  // namespace whole_from_part
