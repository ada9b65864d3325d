// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_painter.hpp"

#include "../utf8.hpp"

namespace cf {

namespace {
// Redraws larger than this hide the cursor meanwhile, so it does not run across the screen.
constexpr int kQuietRedraw = 8;
}  // namespace

// The offsets enter only absolute moves, so the remembered cursor position and frame no longer
// match the screen; forgetting them makes the next paint redraw every cell at the new place.
void FramePainter::set_origin(int rows_down, int cols_right) {
    origin_row_ = rows_down;
    origin_col_ = cols_right;
    forget();
}

// last_ and the pen values stay but are not consulted until paint, set_pen and move_to set them
// again.
void FramePainter::forget() {
    frame_known_ = false;
    fg_known_ = false;
    bg_known_ = false;
    at_known_ = false;
    visibility_known_ = false;
}

// Row and column are 1-based within the frame. Along a known row the move is relative and needs no
// origin: from column 10 to 14 it sends ESC [ 4 C, and for one column the count is left out, as 1
// is the default.
void FramePainter::move_to(std::string& out, int row, int col) {
    if (at_known_ && at_row_ == row && at_col_ == col) return;
    if (at_known_ && at_row_ == row) {  // along the row: forward or back
        const int n = col > at_col_ ? col - at_col_ : at_col_ - col;
        out += "\x1b[";
        if (n > 1) out += std::to_string(n);
        out += col > at_col_ ? 'C' : 'D';
    } else {
        out += "\x1b[";
        out += std::to_string(row + origin_row_);
        out += ';';
        out += std::to_string(col + origin_col_);
        out += 'H';
    }
    at_known_ = true;
    at_row_ = row;
    at_col_ = col;
}

void FramePainter::append_colour(std::string& out, bool background, std::uint32_t rgb) const {
    // set_pen has just opened the sequence, so out is never empty here; a second colour in the
    // same sequence needs the separator.
    if (out.back() != '[') out += ';';
    if (depth_ == ColourDepth::Console16) {
        // Bright ink is the bold form of the first 8 colours; the console has no bright colours
        // behind characters.
        const int index = console_index(rgb);
        // Index 9 as ink gives 1;31 and index 1 gives 22;31: the 22 ends the bold that an earlier
        // bright ink may have left on.
        if (background)
            out += '4';
        else
            out += index >= 8 ? "1;3" : "22;3";
        out += static_cast<char>('0' + index % 8);
        return;
    }
    out += background ? "48;" : "38;";
    if (depth_ == ColourDepth::TrueColour) {
        out += "2;";
        out += std::to_string((rgb >> 16) & 0xFF);
        out += ';';
        out += std::to_string((rgb >> 8) & 0xFF);
        out += ';';
        out += std::to_string(rgb & 0xFF);
    } else {
        out += "5;";
        out += std::to_string(palette256_index(rgb));
    }
}

void FramePainter::set_pen(std::string& out, const TerminalCell& cell) {
    if (depth_ == ColourDepth::Plain) return;
    // A blank shows no ink, so its foreground is neither sent nor recorded; pen_fg_ keeps what the
    // terminal really has for the next visible glyph.
    const bool new_fg = cell.glyph != U' ' && (!fg_known_ || pen_fg_ != cell.fg);
    const bool new_bg = !bg_known_ || pen_bg_ != cell.bg;
    if (!new_fg && !new_bg) return;
    out += "\x1b[";
    if (new_fg) {
        append_colour(out, false, cell.fg);
        pen_fg_ = cell.fg;
        fg_known_ = true;
    }
    if (new_bg) {
        append_colour(out, true, cell.bg);
        pen_bg_ = cell.bg;
        bg_known_ = true;
    }
    out += 'm';
}

void FramePainter::set_cursor_visible(std::string& out, bool visible) {
    if (visibility_known_ && cursor_visible_ == visible) return;
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    visibility_known_ = true;
    cursor_visible_ = visible;
}

std::string FramePainter::paint(const TerminalFrame& next, const CursorWish& cursor) {
    std::string out;
    int changed = 0;
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (!frame_known_ || !next[i].looks_like(last_[i])) ++changed;
    }
    // The count comes first because hiding must precede the drawing: 8 changed cells leave the
    // cursor alone, 9 hide it.
    if (changed > kQuietRedraw) set_cursor_visible(out, false);
    for (int row = 1; row <= kTerminalRows; ++row) {
        for (int col = 1; col <= kTerminalColumns; ++col) {
            const TerminalCell& cell = cell_at(next, row, col);
            if (frame_known_ && cell.looks_like(cell_at(last_, row, col))) continue;
            // Within a run of changed cells this sends nothing, since at_col_ advances with each
            // glyph; that holds only while every glyph is one column wide.
            move_to(out, row, col);
            set_pen(out, cell);
            append_utf8(out, cell.glyph);
            // The last column leaves the cursor where terminals disagree: place it anew.
            if (col == kTerminalColumns)
                at_known_ = false;
            else
                ++at_col_;
        }
    }
    last_ = next;
    frame_known_ = true;
    if (cursor.visible) {
        // The cursor is placed before it is shown, so it does not appear where drawing ended.
        move_to(out, cursor.row, cursor.col);
        set_cursor_visible(out, true);
    } else {
        set_cursor_visible(out, false);
    }
    return out;
}

}  // namespace cf
