// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text grid as the narration reads it. A stacked fraction (a whole number, a run of dashes
// right under it and a whole number right under that, overlapping in columns) is one Italian
// fraction said where its line of dashes stands; its numerator and denominator are not said
// again on their own rows.

#include <string>
#include <vector>

#include "common_frame/narration.hpp"

namespace cf {

// Cells of a row as read: the characters and the kind of each.
struct ReadText {
    std::u32string text;
    std::vector<CellKind> kinds;
};

class GridReading {
public:
    explicit GridReading(const TextGrid& grid);

    // The cells of a row from column `from` up to, not including, column `to`.
    ReadText row(int row, int from, int to) const;
    ReadText row(int row) const { return this->row(row, 1, grid_.columns + 1); }
    // The rows whose text is read on `row` as well: a fraction's numerator and denominator rows
    // for the row of its line.
    std::vector<int> rows_read_on(int row) const;

private:
    struct Fraction {
        int line_row;
        int line_col;     // where the words stand
        int line_length;  // the dashes, silent
        int top_row, top_col, top_length;
        int bottom_col, bottom_length;
        std::u32string words;
    };
    const Fraction* fraction_at(int row, int col) const;
    bool on_line(int row, int col) const;
    bool silent(int row, int col) const;

    TextGrid grid_;
    std::vector<Fraction> fractions_;
};

}  // namespace cf
