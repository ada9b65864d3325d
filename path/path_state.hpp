// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the path keeps for the whole run: where the pupil stands on the path, the numbers and
// words of the current turn, and the question being asked.

#include <string>
#include <string_view>

namespace level_path {

// The numbers of one turn: D containers, the first N green, the other D-N red, K items in each.
struct TurnNumbers {
    float parts = 0.0f;          // D, the denominator
    float green = 0.0f;          // N, the numerator
    float red = 0.0f;            // D - N
    float per_container = 0.0f;  // K
};

// The words that go with D: "quarti", "bustine", "figurine".
struct FractionWords {
    std::string_view fraction_name;
    std::string_view container;
    std::string_view item;
};

// One numeric question. The levels change only the fields that differ from the question before;
// the others keep their last values.
struct NumberQuestion {
    float right_answer = 0.0f;
    float answer_row = 1.0f;
    float answer_col = 1.0f;
    std::string text;
    float question_row = 20.0f;
    float question_col = 1.0f;
};

struct PathState {
    float turn_count = 0.0f;              // turns played in the current level
    float random_range = 10.0f;           // R: upper bound of the turn's random numbers
    float level = 0.0f;                   // the number shown after "Livello "
    float start_level = 0.0f;             // typed on the second intro screen
    bool choose_mode = false;             // the pupil chooses K
    bool contents_per_container = false;  // the contents line tells K, not the total
    bool show_answers = false;  // "p" shows the right answer at every question, "no" stops it
    TurnNumbers numbers;
    FractionWords words;
    NumberQuestion question;
    float box_counter = 0.0f;  // containers drawn so far in the turn's picture
    float fill_colour = 1.0f;  // colour of the next container drawn
};

}  // namespace level_path
