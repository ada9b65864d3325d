// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_text.hpp"

#include "common_frame/screen.hpp"
#include "utf8.hpp"

namespace cf {

// Turns the cell grid into text row by row, swapping codes for printable characters before
// trimming. Control codes at a row's end therefore vanish with the blanks, and an empty row still
// yields its newline, keeping row numbers aligned.
std::string screen_text_rows(const ScreenImage& image) {
    std::string out;
    for (int row = 1; row <= kRows; ++row) {
        std::u32string line;
        for (int col = 1; col <= image.columns; ++col) {
            char32_t c = image.cell(row, col);
            if (c == 1) c = U'\u263A';
            else if (c == 2) c = U'\u263B';
            else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) c = U' ';
            line += c;
        }
        while (!line.empty() && line.back() == U' ') line.pop_back();
        out += encode_utf8(line);
        out += '\n';
    }
    return out;
}

}  // namespace cf
