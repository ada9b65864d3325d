// SPDX-License-Identifier: GPL-3.0-or-later
// The word problem: the pupil picks a subject, the program writes a short problem with it (a
// total of which N/D went one way and the rest the other) and asks its numbers and words back,
// blanking them one by one. Four turns with the same numbers, then a closing question that
// spells the problem as sentences and a summary to solve in the exercise book.
#include <cmath>
#include <string>

#include "problem_modes.hpp"
#include "word_subjects.hpp"

namespace problems {

namespace {

constexpr float kTurns = 4.0f;
constexpr const char* kThereAre = "CI SONO ";

std::string in_capitals(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string in_small_letters(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The sentences of the closing question and of the summary.
struct Sentences {
    std::string how_many;  // "QUANTE " or "QUANTI "
    std::string those;     // "QUELLE " or "QUELLI"
    std::string first;     // those of the first part are ...
    std::string second;    // how many are those of the second part
};

Sentences sentences_for(const WordSubject& subject) {
    Sentences s;
    s.how_many = subject.feminine ? "QUANTE " : "QUANTI ";
    s.those = subject.feminine ? "QUELLE " : "QUELLI";
    s.first = s.those + " " + std::string(subject.first_part) + " SONO";
    s.second = s.how_many + " SONO " + s.those + " " + std::string(subject.second_part);
    return s;
}

// Indexes 1, 4, 7, ... 34: the nearest whole value leaves 1 when divided by 3.
bool is_subject_index(float value) {
    return value <= 34.0f && std::fmod(std::nearbyint(value), 3.0f) == 1.0f;
}

}  // namespace

void ProblemModes::word_problem() {
    AnswerRequest& request = state.request;
    request.message_row = 10.0f;
    request.message_col = 2.0f;
    request.instruction.clear();
    do {
        word_turn();
        state.problem_count += 1.0f;
    } while (state.problem_count < kTurns);
    closing_question();
    summary();
}

void ProblemModes::choose_subject() {
    for (const WordSubject& subject : kWordSubjects) {
        print_at(screen, std::nearbyint(3.0f + subject.index / 3.0f), 60.0f, subject.index, "  ",
                 subject.noun);
    }
    print_at(screen, 21.0f, 60.0f, "SCEGLI UN NUMERO");
    float value = 0.0f;
    for (;;) {
        blank_cells(screen, 22.0f, 58.0f, cells_of(frame.answer.text) + 4.0f);
        screen.locate(22.0f, 60.0f);
        const std::string& line = frame.ask_text(" ", false);
        value = cf::Screen::value_of(line);
        if (!line.empty() && is_subject_index(value)) break;
    }
    state.subject_index = std::nearbyint(value);
    blank_rows(screen, 3.0f, 22.0f, 58.0f, 20.0f);
}

void ProblemModes::word_turn() {
    AnswerRequest& request = state.request;
    const ProblemNumbers& p = state.numbers;
    pause_line();
    blank_rows(screen, 2.0f, 10.0f, 1.0f, 80.0f);
    request.instruction.clear();
    blank_cells(screen, 23.0f, 1.0f, 37.0f);
    choose_subject();
    const WordSubject& subject = word_subject(state.subject_index);
    const std::string noun(subject.noun);
    const std::string second(subject.second_part);

    // The problem, three lines.
    print_at(screen, 3.0f, 2.0f, p.total, "   ", noun);
    print_at(screen, 5.0f, 2.0f, "...   ", noun, "  ", subject.first_part, "  ", p.numerator, " / ",
             p.denominator, " di ", p.total);
    print_at(screen, 7.0f, 2.0f, "...   ", noun, "  ", second);
    pause_line();
    // The numbers the complete path left beside its boxes go.
    blank_cells(screen, 20.0f, 4.0f, 3.0f);
    blank_cells(screen, 12.0f, 6.0f * p.denominator - 2.0f, 6.0f);
    blank_cells(screen, 14.0f, 6.0f * p.numerator - 2.0f, 3.0f);
    blank_cells(screen, 17.0f, 6.0f * p.denominator - 3.0f, 3.0f);
    if (state.mode == Mode::CompletePath)
        describe_boxes("Le frecce sono rimaste, senza i loro numeri.");

    // The numbers in place of the dots, then the fraction of the rest.
    request.message = "SCRIVI IL NUMERO";
    ask_number(p.taken_value(), 5.0f, 1.0f);
    ask_number(p.rest_value(), 7.0f, 1.0f);
    const std::string rest_line =
        number_text(p.rest_value()) + "     " + noun + "    " + second + "  " + "       / ";
    print_at(screen, 7.0f, 1.0f, rest_line, p.denominator, " di ", p.total);
    ask_number(p.rest, 7.0f, cells_of(rest_line) - 5.0f);

    // The words, blanked one after the other.
    request.message = "SCRIVI LA PAROLA SCOMPARSA";
    const float noun_length = cells_of(noun);
    blank_cells(screen, 7.0f, 7.0f, noun_length + 2.0f);
    ask_word({noun, in_capitals(noun), in_small_letters(noun)}, 7.0f, 8.0f);
    blank_cells(screen, 7.0f, 8.0f + noun_length, cells_of(second) + 5.0f);
    ask_word({second, in_capitals(second), in_small_letters(second)}, 7.0f,
             8.0f + noun_length + 2.0f);
}

void ProblemModes::closing_question() {
    AnswerRequest& request = state.request;
    const ProblemNumbers& p = state.numbers;
    const WordSubject& subject = word_subject(state.subject_index);
    const Sentences s = sentences_for(subject);
    blank_rows(screen, 8.0f, 22.0f, 1.0f, 80.0f);
    print_at(screen, 12.0f, 2.0f, kThereAre);
    request.message = "SCRIVI IL NUMERO ";
    ask_number(p.total, 12.0f, 12.0f);
    request.message = "SCRIVI LA PAROLA";
    const std::string noun = std::string(subject.noun) + ".";
    ask_word({in_capitals(noun), in_small_letters(noun)}, 12.0f, 18.0f);
    request.message = "SCRIVI IL NUMERO ";
    print_at(screen, 14.0f, 1.0f, s.first, "      /", p.denominator, ".");
    ask_number(p.numerator, 14.0f, cells_of(s.first) + 4.0f);
    pause_line();
    print_at(screen, 16.0f, 1.0f, s.second, "?");
    pause_line();
}

void ProblemModes::summary() {
    const ProblemNumbers& p = state.numbers;
    const WordSubject& subject = word_subject(state.subject_index);
    const Sentences s = sentences_for(subject);
    screen.clear();
    print_at(screen, 2.0f, 2.0f, kThereAre, " ", p.total, " ", subject.noun, ".");
    print_at(screen, 4.0f, 2.0f, s.first, " ", p.numerator, " / ", p.denominator, ".");
    print_at(screen, 6.0f, 1.0f, s.second, " ?", " E ", s.those, " ", subject.first_part, " ?");
    print_at(screen, 8.0f, 30.0f, "****   Risolvo  ****");
    // The problem again with empty places for the pupil's own working.
    print_at(screen, 9.0f, 2.0f, "...   ", subject.noun);
    print_at(screen, 11.0f, 2.0f, "...   ", subject.noun, "  ", subject.first_part, "  ",
             ".... /....   di .....");
    print_at(screen, 13.0f, 2.0f, "...   ", subject.noun, "  ", subject.second_part);
    print_at(screen, 20.0f, 1.0f, "Prova a risolvere il problema sul tuo quaderno");
    pause_line();
    pause_line();
}

}  // namespace problems
