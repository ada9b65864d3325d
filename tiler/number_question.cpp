// SPDX-License-Identifier: GPL-3.0-or-later
// The routine every question of the solution goes through, and the screen that shows a wrong
// answer beside the right one.
#include <string>

#include "tiler_problem.hpp"

namespace tiler {

float TilerProblem::amount(Amount a) const {
    const TilerNumbers& n = numbers;
    switch (a) {
        case Amount::One:
            return 1.0f;
        case Amount::DaysToFinish:
            return n.days_to_finish;
        case Amount::DaysWorked:
            return n.days_worked;
        case Amount::TilesPerDay:
            return n.tiles_per_day;
        case Amount::TilesLaid:
            return n.tiles_laid;
        case Amount::DayWorth:
            return n.day_worth;
        case Amount::AllDays:
            return n.day_worth * n.days_to_finish;
        case Amount::Whole:
            return n.whole;
        case Amount::DaysLeft:
            return n.days_to_finish - n.days_worked;
        case Amount::StillNeeded:
            return n.whole - n.tiles_laid;
        case Amount::TilesForDaysLeft:
            return (n.days_to_finish - n.days_worked) * n.day_worth;
    }
    return 0.0f;
}

void TilerProblem::print_lead_line(const LeadLine& line) {
    switch (line.kind) {
        case LeadLine::Kind::Unused:
            return;
        case LeadLine::Kind::ClearRow1:
            clear_row_1();
            return;
        case LeadLine::Kind::Legend:
            frame.show_legend();
            return;
        case LeadLine::Kind::Say:
            break;
    }
    screen.locate(static_cast<float>(line.row), static_cast<float>(line.col));
    for (std::size_t i = 0; i < line.pieces.size(); ++i) {
        const Piece& piece = line.pieces[i];
        if (piece.kind == Piece::Kind::Unused) break;
        const bool last =
            i + 1 == line.pieces.size() || line.pieces[i + 1].kind == Piece::Kind::Unused;
        const cf::End end = last ? cf::End::NewLine : cf::End::Stay;
        switch (piece.kind) {
            case Piece::Kind::Text:
                screen.print_text(piece.text, end);
                break;
            case Piece::Kind::Number:
                screen.print_number(amount(piece.amount), end);
                break;
            case Piece::Kind::Unit:
                screen.print_text(unit, end);
                break;
            case Piece::Kind::Unused:
                break;
        }
    }
}

void TilerProblem::ask_number(const NumberQuestion& q) {
    const float right = amount(q.right_answer);
    for (;;) {
        for (const LeadLine& line : q.lead_in) print_lead_line(line);
        if (q.legend) frame.show_legend();
        if (q.field.count > 0) cf::blank_at(screen, q.field.row, q.field.col, q.field.count);

        screen.locate(static_cast<float>(q.read.row), static_cast<float>(q.read.col));
        float value = 0.0f;
        if (q.read.kind == ReadKind::Text) {
            frame.answer.text = screen.read_answer(q.read.prompt, false);
            value = cf::Screen::value_of(frame.answer.text);
            if (q.read.navigation) frame.check_navigation();
        } else {
            value = screen.read_number(q.read.prompt, false);
        }
        if (q.after_read.count > 0) {
            cf::blank_at(screen, q.after_read.row, q.after_read.col, q.after_read.count);
        }

        if (value == right) {
            frame.score.count_right();
            return;
        }
        wrong_answer_screen(right, value);
    }
}

void TilerProblem::wrong_answer_screen(float right, float value) {
    // An empty line is neither right nor wrong: the question is simply asked again. After a
    // number read the answer line still holds the line read as text before it.
    if (frame.answer.text.empty()) return;

    frame.score.count_wrong();
    screen.beep();
    frame.score.count_error();
    cf::say_at(screen, 14, 65, "ERRORI >", frame.score.errors, "<-");
    cf::say_at(screen, 19, 55, "IL TUO ERRORE E'->", value);
    cf::say_at(screen, 20, 55, "giusto è ", right);
    frame.show_legend();
    screen.locate(22.0f, 1.0f);
    frame.ask_text(" I N V I O ", false);

    // The pause prompt and the wrong-answer area go; the legend on row 22 is cut with them until
    // the next question prints it again.
    cf::blank_at(screen, 22, 1, 13);
    for (int row = 19; row <= 22; ++row) cf::blank_at(screen, row, 55, 25);
}

}  // namespace tiler
