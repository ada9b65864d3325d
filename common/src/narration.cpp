// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/narration.hpp"

#include <algorithm>

#include "utf8.hpp"

namespace cf {

namespace {

bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void add_if_spoken(std::vector<std::string>& out, std::u32string_view text) {
    std::string spoken = clean_for_speech(text);
    if (!spoken.empty()) out.push_back(std::move(spoken));
}

// A row with nothing printed in it, or only blanks, says nothing.
bool blank_row(const TextGrid& grid, int row) {
    const auto at = grid.cells.begin() + static_cast<std::ptrdiff_t>((row - 1) * grid.columns);
    return std::all_of(at, at + grid.columns, [](char32_t c) { return c == 0 || c == U' '; });
}

bool same_row(const TextGrid& a, const TextGrid& b, int row) {
    // A grid of another shape (or none yet) has nothing in common with this one.
    if (a.columns != b.columns || row > a.rows() || row > b.rows()) return false;
    const auto at = static_cast<std::size_t>((row - 1) * a.columns);
    const auto n = static_cast<std::size_t>(a.columns);
    return std::equal(a.cells.begin() + static_cast<std::ptrdiff_t>(at),
                      a.cells.begin() + static_cast<std::ptrdiff_t>(at + n),
                      b.cells.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::u32string TextGrid::row_text(int row, int end_col) const {
    std::u32string text;
    if (row < 1 || row > rows()) return text;
    const int last = std::min(end_col - 1, columns);
    text.reserve(static_cast<std::size_t>(std::max(last, 0)));
    for (int col = 1; col <= last; ++col) {
        const char32_t c = cells[static_cast<std::size_t>((row - 1) * columns + (col - 1))];
        // The faces keep their codes (the cleanup silences them); other control codes and
        // cells never printed are blanks.
        text += (c == 1 || c == 2) ? c : (c == 0 || is_control(c)) ? U' ' : c;
    }
    return text;
}

std::vector<std::string> question_rows(const TextGrid& now, const PromptPlace& prompt) {
    std::vector<std::string> out;
    const int first = std::max(1, std::min(prompt.prompt_row, prompt.cursor_row));
    for (int row = first; row <= prompt.cursor_row && row <= now.rows(); ++row) {
        add_if_spoken(out, row == prompt.cursor_row ? now.row_text(row, prompt.cursor_col)
                                                    : now.row_text(row));
    }
    return out;
}

std::vector<std::string> picture_rows(std::string_view description) {
    std::vector<std::string> out;
    add_if_spoken(out, decode_utf8(description));
    return out;
}

std::vector<std::string> narration_rows(const TextGrid& before, const TextGrid& now,
                                        const PromptPlace& prompt, std::string_view picture) {
    std::vector<std::string> out;
    const int first = std::max(1, std::min(prompt.prompt_row, prompt.cursor_row));
    for (int row = 1; row <= now.rows(); ++row) {
        if (row >= first && row <= prompt.cursor_row) continue;  // the question, said last
        if (!blank_row(now, row) && !same_row(before, now, row)) add_if_spoken(out, now.row_text(row));
    }
    if (!picture.empty()) add_if_spoken(out, decode_utf8(picture));
    for (std::string& q : question_rows(now, prompt)) out.push_back(std::move(q));
    return out;
}

std::vector<std::string> whole_screen_rows(const TextGrid& now) {
    std::vector<std::string> out;
    for (int row = 1; row <= now.rows(); ++row) {
        if (!blank_row(now, row)) add_if_spoken(out, now.row_text(row));
    }
    return out;
}

}  // namespace cf
