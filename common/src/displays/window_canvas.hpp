// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's picture, drawn by the processor: the plane stretched (each window pixel takes the
// plane pixel under it) onto the 4:3 area with black bars around it, and the cursor underline
// on top. It remembers what it last drew, so that after a change it repaints and hands back
// only the rectangles that differ: a blink of the cursor repaints just the underline.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common_frame/display.hpp"
#include "window_geometry.hpp"

namespace cf {

// The window's pixels: width x height, each bytes_per_pixel (1 to 4) bytes, rows pitch bytes
// apart.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int bytes_per_pixel = 4;
};

// A colour 0xRRGGBB as the target stores it.
using PixelEncoder = std::function<std::uint32_t(std::uint32_t rgb)>;

class WindowCanvas {
public:
    // Takes the image's plane: the pixels that differ from the last plane taken are due to be
    // repainted; another mode or palette makes everything due.
    void take_plane(const ScreenImage& image);
    bool has_plane() const { return have_plane_; }

    // The cursor underline shown (or not) in the cell at (row, col): where it was and where it
    // is become due when it changes.
    void set_cursor(bool shown, int row, int col);

    // Everything is due again: what the target showed was lost.
    void invalidate() { whole_ = true; }
    bool due() const { return whole_ || !due_.empty(); }

    // Paints what is due into the target and returns the rectangles of it that changed (none
    // when nothing was due). A target of another size than the last is painted whole; encode
    // is asked for the colours only then.
    std::vector<PixelRect> paint(const PixelTarget& target, const PixelEncoder& encode);

private:
    void mark(const PixelRect& on_plane);
    void prepare(const PixelTarget& target, const PixelEncoder& encode);
    void paint_area(const PixelTarget& target, const PixelRect& r) const;
    void paint_cursor(const PixelTarget& target, const PixelRect& within) const;

    // The plane as last taken.
    std::vector<std::uint8_t> plane_;
    int width_ = 0;
    int height_ = 0;
    GraphicsMode mode_ = GraphicsMode::Colour320;
    int background_ = 0;
    std::uint64_t version_ = 0;
    std::uint32_t ink_rgb_ = 0;
    bool have_plane_ = false;

    bool cursor_shown_ = false;
    int cursor_row_ = 1;
    int cursor_col_ = 1;

    std::vector<PixelRect> due_;  // in plane pixels
    bool whole_ = true;

    // How the plane lands on the last target.
    int target_width_ = 0;
    int target_height_ = 0;
    PixelRect area_;
    std::vector<int> plane_column_;  // for each column of the area
    std::array<std::uint32_t, 256> colours_{};
    std::uint32_t black_ = 0;
    std::uint32_t ink_ = 0;
};

}  // namespace cf
