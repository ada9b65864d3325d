// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_geometry.hpp"

#include <algorithm>

namespace cf {

namespace {
constexpr int kAspectWidth = 4;
constexpr int kAspectHeight = 3;
constexpr int kDefaultWidth = 960;
constexpr int kDefaultHeight = 720;
constexpr int kSmallestWindowWidth = 320;
// What the desktop's frame and title bar may take around the window.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 64;

// a * b / c rounded down, in a width that cannot overflow for any window.
int scale(int a, int b, int c) { return static_cast<int>(static_cast<long long>(a) * b / c); }
}  // namespace

PixelRect picture_area(int output_width, int output_height) {
    if (output_width <= 0 || output_height <= 0) return {};
    PixelRect area;
    if (static_cast<long long>(output_width) * kAspectHeight >=
        static_cast<long long>(output_height) * kAspectWidth) {
        area.h = output_height;
        area.w = std::min(output_width, scale(output_height, kAspectWidth, kAspectHeight));
    } else {
        area.w = output_width;
        area.h = std::min(output_height, scale(output_width, kAspectHeight, kAspectWidth));
    }
    area.x = (output_width - area.w) / 2;
    area.y = (output_height - area.h) / 2;
    return area;
}

PixelRect plane_to_output(const PixelRect& area, int plane_width, int plane_height,
                          const PixelRect& on_plane) {
    const int left = area.x + scale(on_plane.x, area.w, plane_width);
    const int right = area.x + scale(on_plane.x + on_plane.w, area.w, plane_width);
    const int top = area.y + scale(on_plane.y, area.h, plane_height);
    const int bottom = area.y + scale(on_plane.y + on_plane.h, area.h, plane_height);
    return {left, top, std::max(1, right - left), std::max(1, bottom - top)};
}

PixelRect cursor_underline(int row, int col) { return {8 * (col - 1), 8 * row - 2, 8, 2}; }

int plane_pixel_at(int offset, int area_size, int plane_size) {
    // The span of plane pixel p is [floor(p * a / n), floor((p + 1) * a / n)): offset o lies in
    // it exactly when p * a < (o + 1) * n <= (p + 1) * a.
    const long long reach = static_cast<long long>(offset + 1) * plane_size;
    const auto p = static_cast<int>((reach + area_size - 1) / area_size) - 1;
    return std::clamp(p, 0, plane_size - 1);
}

PixelRect default_window_size(int desktop_width, int desktop_height) {
    const int room_width = desktop_width - kFrameWidth;
    const int room_height = desktop_height - kFrameHeight;
    if (desktop_width <= 0 || desktop_height <= 0 ||
        (room_width >= kDefaultWidth && room_height >= kDefaultHeight)) {
        return {0, 0, kDefaultWidth, kDefaultHeight};
    }
    PixelRect fit = picture_area(room_width, room_height);
    if (fit.w < kSmallestWindowWidth) {
        fit.w = kSmallestWindowWidth;
        fit.h = scale(kSmallestWindowWidth, kAspectHeight, kAspectWidth);
    }
    return {0, 0, fit.w, fit.h};
}

}  // namespace cf
