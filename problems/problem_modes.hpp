// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The problem program: a fraction of a quantity ("--- di" a total), reached through the value of
// the unit fraction. A menu offers four activities: the complete guided path, a word problem, a
// guided and an unguided check. Every answer goes through one routine that keeps points and
// errors and shows the right answer after a wrong one.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common_frame/program_frame.hpp"
#include "common_frame/screen.hpp"

namespace problems {

// "F" at any prompt: whatever is under way is abandoned and the menu comes again, the counters
// back at 0.
struct BackToMenu {};
// A wrong number in the complete path: the lesson starts again from its beginning with the same
// numbers.
struct RestartLesson {};

enum class Mode { CompletePath = 1, Problem = 2, GuidedCheck = 3, UnguidedCheck = 4 };

// The numbers of one problem: the total is split into `denominator` equal parts, one part (the
// unit fraction) is worth `unit_value`, and `numerator` parts are taken.
struct ProblemNumbers {
    float unit_value = 0.0f;   // K
    float denominator = 0.0f;  // D
    float numerator = 0.0f;    // N
    float rest = 0.0f;         // D - N, the parts not taken
    float total = 0.0f;        // K x D

    // What the parts taken are worth (N x K) and what the rest is worth ((D - N) x K).
    float taken_value() const { return numerator * unit_value; }
    float rest_value() const { return rest * unit_value; }
};

// One question of the answer routine. The fields stay from one question to the next: a caller
// sets only what changes.
struct AnswerRequest {
    std::string message;  // printed above the question, at its own place
    float message_row = 22.0f;
    float message_col = 60.0f;
    std::string instruction;  // printed at the start of row 23
    float answer_row = 1.0f;
    float answer_col = 1.0f;
    bool word_mode = false;
    float right_number = 0.0f;
    // In word mode: the texts taken as right, the first one shown as the right answer.
    std::array<std::string, 3> accepted = {};
    float accepted_count = 0.0f;
    float feedback_row = 2.0f;
};

// The values of one run of the program.
struct ProblemsState {
    float exercise_number = 0.0f;
    Mode mode = Mode::CompletePath;
    ProblemNumbers numbers;
    bool with_help = false;
    bool own_choice = true;
    float problem_count = 0.0f;
    std::vector<float> chosen_values;  // the new unit values chosen at the end of the path
    float subject_index = 1.0f;        // the subject of the word problem, 1, 4, ... 34
    AnswerRequest request;
};

// The steps of the computation chain the header row spells out, each with the blank the pupil
// fills next: the total, the divisor, the unit value, the numerator, the result.
enum class ChainStage { Start, Total, Divisor, UnitValue, Numerator, Result };

class ProblemModes {
public:
    explicit ProblemModes(cf::Screen& screen);
    // The navigator keeps a reference to this object: it stays where it was made.
    ProblemModes(const ProblemModes&) = delete;
    ProblemModes& operator=(const ProblemModes&) = delete;

    // The whole program: credits, start, then the menu until "M".
    [[noreturn]] void run();
    // The menu until a choice from 1 to 4, the set-up, then the activity chosen. Returns when the
    // activity is over.
    void menu_turn();
    void set_up();
    // Errors, points and exercise number back to 0, as the menu wants them after "F".
    void reset_counters();

    // The answer routine and the short waits between steps.
    void ask_answer();
    void ask_number(float right, float row, float col);
    void ask_word(const std::vector<std::string>& accepted, float row, float col);
    void pause_line();
    void show_legend();
    void show_points();

    // New random numbers for a problem.
    void draw_numbers();

    // The complete path: opening questions, the pupil's own numbers, the lesson, the recap and
    // the new unit values, then the word problem.
    void complete_path();
    void opening_questions();
    void own_numbers();
    void lesson();
    void recap();
    void unit_value_choices();

    // The word problem: four turns with subjects from the table, the closing question, the
    // summary.
    void word_problem();

    // The guided and unguided checks, one exercise after another, five to a screen.
    [[noreturn]] void checks();

    // Pictures of the lesson.
    void show_header(const std::string& middle, float row = 4.0f);
    void grow_arrow(float xa, float xb, float y, float colour);
    void box_outline(float k, float colour);
    void draw_boxes();
    // What a listener hears of the boxes: how many there are, then `more` (the arrows, the filled
    // boxes, the number missing).
    void describe_boxes(const std::string& more = "");

    cf::Screen& screen;
    cf::ProgramFrame frame;
    ProblemsState state;

private:
    [[noreturn]] void restart_lesson();
    float read_own_number(const std::string& prompt, bool (*fits)(float value, float denominator));
    float choose_unit_value();
    void word_turn();
    void choose_subject();
    void closing_question();
    void summary();
};

// The frame of this program: the legend at the top right, the credits with their own prompt and
// the navigation check.
cf::FrameStyle problems_style();

// A number as the header rows show it: a blank (a minus sign for negatives) and the digits, with
// no trailing blank.
std::string number_text(float x);

// The middle row of the header at one stage of the computation chain.
std::string chain_text(ChainStage stage, const ProblemNumbers& numbers);

// How many cells a typed or printed text takes on the screen (one per character).
float cells_of(std::string_view text);

// At (row, col): the items on one line, as cf::say prints them.
template <typename... Items>
void print_at(cf::Screen& screen, float row, float col, const Items&... items) {
    screen.locate(row, col);
    cf::say(screen, items...);
}

// At (row, col): n blanks.
void blank_cells(cf::Screen& screen, float row, float col, float n);
// Rows first to last each get n blanks from column col.
void blank_rows(cf::Screen& screen, float first, float last, float col, float n);

}  // namespace problems
