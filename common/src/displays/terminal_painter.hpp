// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns terminal frames into the bytes that bring a terminal from the last frame drawn to the
// next one. Only cells that look different are written, colours are sent only when they change
// and the cursor is moved the short way, so the echo of a typed character costs a few bytes.
// Pure: it writes nothing itself, the display sends what it returns.

#include <string>

#include "terminal_frame.hpp"

namespace cf {

// Where the real cursor should be after a frame: shown at a cell of the 80x25 area while the
// pupil types, hidden otherwise.
struct CursorWish {
    bool visible = false;
    int row = 1;
    int col = 1;
};

class FramePainter {
public:
    explicit FramePainter(ColourDepth depth) : depth_(depth) {}

    ColourDepth depth() const { return depth_; }
    // The 80x25 area starts this many rows and columns from the terminal's top left corner.
    void set_origin(int rows_down, int cols_right);
    // The terminal's content, colours and cursor are no longer known (it was cleared or
    // resized, or something else was written): the next frame is drawn whole.
    void forget();
    // The bytes that show the frame and place the cursor.
    std::string paint(const TerminalFrame& next, const CursorWish& cursor);

private:
    void move_to(std::string& out, int row, int col);
    void set_pen(std::string& out, const TerminalCell& cell);
    void append_colour(std::string& out, bool background, std::uint32_t rgb) const;
    void set_cursor_visible(std::string& out, bool visible);

    ColourDepth depth_;
    int origin_row_ = 0;
    int origin_col_ = 0;
    TerminalFrame last_{};
    bool frame_known_ = false;
    bool fg_known_ = false;  // the colours the terminal draws with now
    bool bg_known_ = false;
    std::uint32_t pen_fg_ = 0;
    std::uint32_t pen_bg_ = 0;
    bool at_known_ = false;  // where the terminal's cursor is, in the area's coordinates
    int at_row_ = 1;
    int at_col_ = 1;
    bool visibility_known_ = false;
    bool cursor_visible_ = false;
};

}  // namespace cf
