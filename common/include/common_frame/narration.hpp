// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screen says at a read, the same on every display: the rows whose text changed since
// the previous read, top to bottom, then the question (the prompt's rows, from the start of the
// row where the prompt begins up to the cursor). Each row is cleaned for speech first, so that a
// voice reads words and numbers, not drawing characters.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cf {

// One row of text cleaned for a voice: blanks collapsed, drawing runs and arrows made pauses,
// the faces silent, decimal points spoken as the Italian decimal comma, legend keys spoken as a
// key and its meaning. Empty when nothing is left to say.
std::string clean_for_speech(std::u32string_view row);

// A text grid as the screen holds it: rows of `columns` code points, 0 for a cell never printed.
struct TextGrid {
    std::span<const char32_t> cells;
    int columns = 40;
    int rows() const { return columns > 0 ? static_cast<int>(cells.size()) / columns : 0; }
    // The cells of a row (from 1) up to, not including, column `end_col`.
    std::u32string row_text(int row, int end_col) const;
    std::u32string row_text(int row) const { return row_text(row, columns + 1); }
};

// Where a read's prompt stands: it begins on prompt_row and the cursor waits at
// (cursor_row, cursor_col).
struct PromptPlace {
    int prompt_row = 1;
    int cursor_row = 1;
    int cursor_col = 1;
};

// The question: the prompt's rows up to the cursor, cleaned, empty rows left out.
std::vector<std::string> question_rows(const TextGrid& now, const PromptPlace& prompt);
// What a read says. `before` is the grid of the previous read (empty cells for the first read
// and after a clear or a change of mode); rows outside the prompt are said when their text
// differs from it, then the description of the picture when one is given (the caller gives it
// when it is new since the previous read), and the question comes last.
std::vector<std::string> narration_rows(const TextGrid& before, const TextGrid& now,
                                        const PromptPlace& prompt, std::string_view picture = {});
// The program's description of its picture as it is said: one row, cleaned as any row is.
std::vector<std::string> picture_rows(std::string_view description);
// The whole screen, top to bottom, cleaned, empty rows left out.
std::vector<std::string> whole_screen_rows(const TextGrid& now);

}  // namespace cf
