// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_reading.hpp"

#include <algorithm>
#include <optional>

#include "utf8.hpp"

namespace cf {

namespace {

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Columns count from 1, as everywhere in the grid, so the run covers col up to, not including, col
// + length.
struct Run {
    int col = 0;
    int length = 0;
};

// The first whole number on a row that shares a column with [col, col + length).
std::optional<Run> number_over(const TextGrid& grid, int row, int col, int length) {
    if (row < 1 || row > grid.rows()) return std::nullopt;
    // Outside the row this gives 0, which is neither digit nor separator, so the scans below stop
    // at the right edge without a bounds check of their own.
    const auto at = [&](int c) {
        return c < 1 || c > grid.columns
                   ? char32_t{0}
                   : grid.cells[static_cast<std::size_t>((row - 1) * grid.columns + c - 1)];
    };
    for (int c = 1; c <= grid.columns; ++c) {
        if (!is_digit(at(c))) continue;
        int end = c;
        while (is_digit(at(end))) ++end;
        // A run touching a point or comma is taken as part of a decimal: neither the 3 nor the 5
        // of "3,5" counts.
        const bool whole =
            at(c - 1) != U'.' && at(c - 1) != U',' && at(end) != U'.' && at(end) != U',';
        // With dashes in columns 10 to 12, a number in 9 and 10 overlaps (9 < 13, 11 > 10), while
        // one in 8 and 9 does not (its end, 10, is not past 10). Six digits is also the longest
        // denominator fraction_words puts into words.
        if (whole && c < col + length && end > col && end - c <= 6) return Run{c, end - c};
        c = end;
    }
    return std::nullopt;
}

// Expects a run from number_over: digits only and at most six, so the sum cannot overflow. "12"
// goes 0, 1, 12.
std::int64_t value_at(const TextGrid& grid, int row, Run run) {
    std::int64_t v = 0;
    for (int c = run.col; c < run.col + run.length; ++c) {
        v = v * 10 +
            (grid.cells[static_cast<std::size_t>((row - 1) * grid.columns + c - 1)] - U'0');
    }
    return v;
}

}  // namespace

GridReading::GridReading(const TextGrid& grid) : grid_(grid) {
    // The first and last rows are left out because a fraction needs a row above and below its
    // line.
    for (int row = 2; row < grid.rows(); ++row) {
        const char32_t* cells =
            grid.cells.data() + static_cast<std::ptrdiff_t>((row - 1) * grid.columns);
        for (int col = 1; col <= grid.columns; ++col) {
            if (cells[col - 1] != U'-') continue;
            int end = col;
            while (end <= grid.columns && cells[end - 1] == U'-') ++end;
            const int length = end - col;
            // An arrow is no fraction line.
            const bool arrow = (col > 1 && cells[col - 2] == U'<') ||
                               (end <= grid.columns && cells[end - 1] == U'>');
            // A single dash is never a fraction line, so a minus sign between two numbers stays as
            // it is.
            const auto top =
                length >= 2 && !arrow ? number_over(grid, row - 1, col, length) : std::nullopt;
            const auto bottom = top ? number_over(grid, row + 1, col, length) : std::nullopt;
            if (top && bottom) {
                fractions_.push_back(
                    {row, col, length, row - 1, top->col, top->length, bottom->col, bottom->length,
                     decode_utf8(fraction_words(value_at(grid, row - 1, *top),
                                                value_at(grid, row + 1, *bottom)))});
            }
            // The cell at end is not a dash, so the loop's own step may skip it.
            col = end;
        }
    }
}

// Matches only the first dash, so the words are said once per fraction.
const GridReading::Fraction* GridReading::fraction_at(int row, int col) const {
    for (const Fraction& f : fractions_) {
        if (f.line_row == row && f.line_col == col) return &f;
    }
    return nullptr;
}

// Leaves out the first dash, which fraction_at answers for.
bool GridReading::on_line(int row, int col) const {
    return std::any_of(fractions_.begin(), fractions_.end(), [&](const Fraction& f) {
        return row == f.line_row && col > f.line_col && col < f.line_col + f.line_length;
    });
}

bool GridReading::silent(int row, int col) const {
    const auto within = [&](int from, int length) { return col >= from && col < from + length; };
    return std::any_of(fractions_.begin(), fractions_.end(), [&](const Fraction& f) {
        return (row == f.line_row && within(f.line_col, f.line_length)) ||
               (row == f.top_row && within(f.top_col, f.top_length)) ||
               (row == f.top_row + 2 && within(f.bottom_col, f.bottom_length));
    });
}

// Text and kinds grow together, one kind per character, but a fraction's words make the result's
// positions differ from the grid's columns.
ReadText GridReading::row(int row, int from, int to) const {
    ReadText read;
    if (row < 1 || row > grid_.rows()) return read;
    const int last = std::min(to - 1, grid_.columns);
    for (int col = std::max(from, 1); col <= last; ++col) {
        if (!fractions_.empty()) {
            if (const Fraction* f = fraction_at(row, col)) {
                read.text += U' ' + f->words + U' ';
                read.kinds.push_back(CellKind::Text);
                read.kinds.insert(read.kinds.end(), f->words.size(), CellKind::Said);
                read.kinds.push_back(CellKind::Text);
                continue;
            }
            if (on_line(row, col)) continue;  // the words stand for the whole line
            // The line's cells are dealt with above, so this blanks the digits above and below it,
            // one space each, keeping their neighbours apart.
            if (silent(row, col)) {
                read.text += U' ';
                read.kinds.push_back(CellKind::Text);
                continue;
            }
        }
        const char32_t c =
            grid_.cells[static_cast<std::size_t>((row - 1) * grid_.columns + (col - 1))];
        // The faces keep their codes (the cleanup silences them); other control codes and
        // cells never printed are blanks.
        read.text += (c == 1 || c == 2) ? c : (c == 0 || is_control(c)) ? U' ' : c;
        read.kinds.push_back(grid_.kind(row, col));
    }
    return read;
}

// Two fractions on the same line give their rows twice: for row 5, the result is 4, 6, 4, 6.
std::vector<int> GridReading::rows_read_on(int row) const {
    std::vector<int> rows;
    for (const Fraction& f : fractions_) {
        if (f.line_row == row) {
            rows.push_back(f.top_row);
            rows.push_back(f.top_row + 2);
        }
    }
    return rows;
}

}  // namespace cf
