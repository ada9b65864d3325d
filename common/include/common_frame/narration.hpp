// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screen says at a read, the same on every display: the rows whose text changed since
// the previous read, top to bottom, then the question (the prompt's rows, from the start of the
// row where the prompt begins up to the cursor, then what follows the cursor on its row). Each
// row is cleaned for speech first, so that a voice reads what a teacher would read aloud:
// fractions as Italian fractions, signs as words, numbers as numbers, no drawing characters.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cf {

// What wrote a cell: the program's own text, a number the program printed, or the pupil's typing.
// The narration reads a point in a number by it: a decimal comma in a printed number, a
// thousands point in a text. Said marks the words the narration itself put in (a fraction read
// across three rows), which no other rule changes.
enum class CellKind : std::uint8_t { Text, Number, Typed, Said };
// A pause, as the narration puts one in (with the kind Said): where the answer goes in a
// question. A control code, so no printed character can be mistaken for it.
inline constexpr char32_t kSpokenPause = 0x1F;

// One row of text cleaned for a voice: blanks collapsed, wide gaps and drawing runs made pauses,
// the faces silent, fractions and signs said as words, numbers as the Italian voice should read
// them, shortened and spelled words as the words meant, legend keys spoken as a key and its
// meaning. `kinds` holds the kind of each character (none: all program text). Empty when
// nothing is left to say.
std::string clean_for_speech(std::u32string_view row, std::span<const CellKind> kinds = {});

// A fraction in Italian words, the numerals kept as digits: "un mezzo", "3 quarti",
// "5 dodicesimi". A denominator below 2 is read "N fratto D".
std::string fraction_words(std::int64_t numerator, std::int64_t denominator);

// A text grid as the screen holds it: rows of `columns` code points, 0 for a cell never printed,
// and the kind of each cell (none: all program text).
struct TextGrid {
    std::span<const char32_t> cells;
    int columns = 40;
    std::span<const CellKind> kinds = {};
    int rows() const { return columns > 0 ? static_cast<int>(cells.size()) / columns : 0; }
    CellKind kind(int row, int col) const;
};

// Where a read's prompt stands: it begins on prompt_row and the cursor waits at
// (cursor_row, cursor_col).
struct PromptPlace {
    int prompt_row = 1;
    int cursor_row = 1;
    int cursor_col = 1;
};

// The question: the prompt's rows up to the cursor, then, after a pause where the answer goes,
// the program's text after the cursor on its row; cleaned, empty rows left out. A question
// without words (a field beside a fraction or a formula) is what the field completes: the
// fraction or formula left of the cursor, then "uguale?" or "quanto?".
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
