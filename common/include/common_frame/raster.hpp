// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rounding of real positions and clipping of lines and boxes to the pixel plane.

#include <cstdint>
#include <optional>

namespace cf {

// Nearest whole number, halves to the even neighbour; values far beyond the plane are kept
// within a range that no arithmetic on them can overflow.
std::int64_t to_whole(float v);

struct Segment {
    std::int64_t x1, y1, x2, y2;
};

// The part of a segment that lies in [0, width-1] x [0, height-1], in whole pixels, or nothing.
std::optional<Segment> clip_segment(Segment s, int width, int height);

// Visits every pixel of the segment (already clipped), Bresenham order.
template <typename Plot>
void rasterise(const Segment& s, Plot&& plot) {
    std::int64_t x = s.x1, y = s.y1;
    const std::int64_t dx = s.x2 > s.x1 ? s.x2 - s.x1 : s.x1 - s.x2;
    const std::int64_t dy = s.y2 > s.y1 ? s.y1 - s.y2 : s.y2 - s.y1;
    const std::int64_t sx = s.x1 < s.x2 ? 1 : -1, sy = s.y1 < s.y2 ? 1 : -1;
    std::int64_t err = dx + dy;
    for (;;) {
        plot(static_cast<int>(x), static_cast<int>(y));
        if (x == s.x2 && y == s.y2) break;
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

}  // namespace cf
