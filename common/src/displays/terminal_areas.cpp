// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_areas.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace cf {

namespace {

constexpr std::uint32_t kWide = std::numeric_limits<std::uint32_t>::max();

// What one colour has in an area: its pixels, and how thin the thinnest of them is (kWide when
// none is thin).
struct ColourInArea {
    int pixels = 0;
    std::uint32_t thinnest = kWide;
};

// True when colour a, present in the area, should show rather than colour b. A thin colour wins
// over a wide one and the thinner over the thicker; between wide colours the one with more
// pixels. Among equals the colour with more pixels wins, then ink over the background (an edge
// through the middle of an area keeps the shape whole), then the lower colour.
bool shows_before(int a, int b, const std::array<ColourInArea, 4>& in_area) {
    const ColourInArea& l = in_area[a];
    const ColourInArea& r = in_area[b];
    if (l.thinnest != r.thinnest) return l.thinnest < r.thinnest;
    if (l.pixels != r.pixels) return l.pixels > r.pixels;
    if ((a == 0) != (b == 0)) return b == 0;
    return a < b;
}

}  // namespace

PictureAreas::PictureAreas(const ScreenImage& image, int columns, int rows,
                           std::span<const bool> shows_text)
    : columns_(columns), colours_(static_cast<std::size_t>(columns * rows)) {
    const int width = image.width, height = image.height;
    const int area_w = width / columns, area_h = height / rows;
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    // The colours as they count here: those of the text cells (8x8 pixels) as background.
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool text = shows_text[static_cast<std::size_t>((y / 8) * image.columns + x / 8)];
            plane[at(x, y)] = text ? 0 : image.pixel(x, y) & 3;
        }
    }
    const auto colour = [&](int x, int y) { return plane[at(x, y)]; };

    // How thin each pixel's stroke is: the shorter of the runs of its colour through it, across
    // and down, each measured as run * the other side of an area so that both are in the same
    // unit. A run that fills a whole area somewhere along it shows by itself and counts as wide;
    // a shorter one may fall across areas without filling any, where the most common colour
    // would lose it. The picture's edge ends a run, so a line along it stays thin.
    const auto thickness = [](int start, int end, int side, int other_side) {
        const int first_whole = (start + side - 1) / side * side;
        return first_whole + side <= end ? kWide
                                         : static_cast<std::uint32_t>((end - start) * other_side);
    };
    std::vector<std::uint32_t> thinness(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && colour(end, y) == colour(x, y)) ++end;
            const std::uint32_t run = thickness(x, end, area_w, area_h);
            for (; x < end; ++x) thinness[at(x, y)] = run;
        }
    }
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height;) {
            int end = y + 1;
            while (end < height && colour(x, end) == colour(x, y)) ++end;
            const std::uint32_t run = thickness(y, end, area_h, area_w);
            for (; y < end; ++y) thinness[at(x, y)] = std::min(thinness[at(x, y)], run);
        }
    }

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::array<ColourInArea, 4> in_area{};
            for (int y = row * area_h; y < (row + 1) * area_h; ++y) {
                for (int x = column * area_w; x < (column + 1) * area_w; ++x) {
                    ColourInArea& c = in_area[colour(x, y)];
                    ++c.pixels;
                    c.thinnest = std::min(c.thinnest, thinness[at(x, y)]);
                }
            }
            int best = -1;
            for (int c = 0; c < 4; ++c) {
                if (in_area[c].pixels == 0) continue;
                if (best < 0 || shows_before(c, best, in_area)) best = c;
            }
            colours_[static_cast<std::size_t>(row * columns + column)] =
                static_cast<std::uint8_t>(best);
        }
    }
}

}  // namespace cf
