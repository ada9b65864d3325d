// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A question of the worked solution, described as data: what is printed before the field, where
// the answer is read and how, and which number of the turn is the right answer. The two stages
// of the solution are tables of these, asked one by one until each is answered right.

#include <array>
#include <string_view>

namespace tiler {

// A number of the turn that a question shows or expects; its value comes from the turn.
enum class Amount {
    One,               // the numerator of the unit fraction 1/D
    DaysToFinish,      // D
    DaysWorked,        // N
    TilesPerDay,       // K, as drawn
    TilesLaid,         // T = N × K
    DayWorth,          // K′ = floor(T / N), the tiles of one day as the solution works them out
    AllDays,           // K′ × D, the whole as the first stage works it out
    Whole,             // the tiles for the whole terrace
    DaysLeft,          // D − N
    StillNeeded,       // whole − T
    TilesForDaysLeft,  // (D − N) × K′
};

// One item of a printed line: a text, a number of the turn, or the unit ("piastrelle").
struct Piece {
    enum class Kind { Unused, Text, Number, Unit };
    Kind kind = Kind::Unused;
    std::string_view text = {};
    Amount amount = Amount::One;
};

constexpr Piece txt(std::string_view text) { return {Piece::Kind::Text, text, Amount::One}; }
constexpr Piece num(Amount amount) { return {Piece::Kind::Number, {}, amount}; }
inline constexpr Piece kUnit = {Piece::Kind::Unit, {}, Amount::One};

// The items of one line, in order; the unused ones at the end are not printed.
using Pieces = std::array<Piece, 8>;

// One step of what comes before a question's field.
struct LeadLine {
    enum class Kind { Unused, ClearRow1, Legend, Say };
    Kind kind = Kind::Unused;
    int row = 0;
    int col = 0;
    Pieces pieces = {};
};

namespace lead {
inline constexpr LeadLine clear_row_1 = {LeadLine::Kind::ClearRow1, 0, 0, {}};
inline constexpr LeadLine legend = {LeadLine::Kind::Legend, 0, 0, {}};
// At (row, col): the pieces on one line.
constexpr LeadLine at(int row, int col, Pieces pieces) {
    return {LeadLine::Kind::Say, row, col, pieces};
}
}  // namespace lead

// A run of blanks at a place; a count of 0 prints nothing.
struct Blanks {
    int count = 0;
    int row = 0;
    int col = 0;
};

inline constexpr Blanks kNoBlanks = {0, 0, 0};

enum class ReadKind {
    Text,    // the line goes to the answer line and is taken by its value
    Number,  // the read itself refuses what is not a number; the answer line stays as it was
};

struct ReadPlace {
    int row = 1;
    int col = 1;
    std::string_view prompt = {};  // printed as it is: no question mark is added
    ReadKind kind = ReadKind::Text;
    bool navigation = true;  // a text read followed by the check of "R" and "M"
};

struct NumberQuestion {
    std::array<LeadLine, 4> lead_in = {};  // done again before every try
    bool legend = true;                    // the legend after the lead-in
    Blanks field = kNoBlanks;              // blanks printed before the read
    ReadPlace read = {};
    Amount right_answer = Amount::One;
    Blanks after_read = kNoBlanks;  // blanks printed as soon as the line is read
};

}  // namespace tiler
