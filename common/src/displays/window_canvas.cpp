// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_canvas.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace cf {

namespace {

// Plane rows are compared in bands of one text row: a typed character or a redrawn label is
// then one rectangle, and a whole new screen at most 25.
constexpr int kBandRows = 8;
// More rectangles than this waiting at once are merged into the one that holds them all.
constexpr std::size_t kMostDueRects = 32;

// The colour the text is written in: the cursor has it too.
int ink_index(GraphicsMode mode) { return mode == GraphicsMode::Colour320 ? 3 : 1; }

// Right and bottom edges are exclusive, so rectangles that only touch share nothing: columns 0 to
// 7 and 8 to 15 give left 8 and right 8, and the default rectangle comes back.
PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), right = std::min(a.x + a.w, b.x + b.w);
    const int top = std::max(a.y, b.y), bottom = std::min(a.y + a.h, b.y + b.h);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool empty(const PixelRect& r) { return r.w <= 0 || r.h <= 0; }

// An empty rectangle would still stretch the result to its position, so mark hands over only
// non-empty ones.
PixelRect bounding(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), right = std::max(a.x + a.w, b.x + b.w);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

// One pixel of the target, in the byte order the target keeps its pixel values in.
template <int Bytes>
void store(std::uint8_t* at, std::uint32_t value) {
    // The size is chosen at compile time, so the pixel loops carry no branch. memcpy is used for
    // the wider pixels because a pixel's address need not be aligned for its integer type.
    if constexpr (Bytes == 1) {
        *at = static_cast<std::uint8_t>(value);
    } else if constexpr (Bytes == 2) {
        const auto half = static_cast<std::uint16_t>(value);
        std::memcpy(at, &half, 2);
    } else if constexpr (Bytes == 3) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        // The three low bytes of the value are kept: 0x00112233 is stored as 33 22 11 on a
        // little-endian machine and as 11 22 33 on a big-endian one, where the unused high byte
        // comes first and is skipped.
        std::memcpy(at, std::endian::native == std::endian::little ? bytes : bytes + 1, 3);
    } else {
        std::memcpy(at, &value, 4);
    }
}

// Calls paint with the pixel size of the target as a constant, so its loops stay tight.
template <typename Paint>
void by_pixel_size(int bytes_per_pixel, Paint paint) {
    switch (bytes_per_pixel) {
        case 1:
            paint(std::integral_constant<int, 1>{});
            break;
        case 2:
            paint(std::integral_constant<int, 2>{});
            break;
        case 3:
            paint(std::integral_constant<int, 3>{});
            break;
        default:
            paint(std::integral_constant<int, 4>{});
            break;
    }
}

void fill(const PixelTarget& target, const PixelRect& r, std::uint32_t value) {
    // Needed for bars of no height too: the first row is written before the loop over the others
    // looks at r.h.
    if (empty(r)) return;
    const int bytes = target.bytes_per_pixel;
    std::uint8_t* first = target.pixels + static_cast<std::ptrdiff_t>(r.y) * target.pitch +
                          static_cast<std::ptrdiff_t>(r.x) * bytes;
    by_pixel_size(bytes, [&](auto size) {
        constexpr int kBytes = decltype(size)::value;
        for (int x = 0; x < r.w; ++x) store<kBytes>(first + x * kBytes, value);
    });
    // Rows are copied one by one because pitch may be larger than the bytes of a row's pixels.
    for (int y = 1; y < r.h; ++y)
        std::memcpy(first + static_cast<std::ptrdiff_t>(y) * target.pitch, first,
                    static_cast<std::size_t>(r.w) * static_cast<std::size_t>(bytes));
}

}  // namespace

void WindowCanvas::take_plane(const ScreenImage& image) {
    const std::size_t size = static_cast<std::size_t>(std::max(0, image.width)) *
                             static_cast<std::size_t>(std::max(0, image.height));
    if (size == 0 || image.pixels.size() < size) return;  // no plane to show
    // The version alone does not decide: the same version with another size, mode or background
    // still has to be taken.
    const bool same_look = have_plane_ && image.width == width_ && image.height == height_ &&
                           image.mode == mode_ && image.background == background_;
    if (same_look && image.version == version_) return;
    version_ = image.version;
    if (!same_look) {
        plane_.assign(image.pixels.begin(),
                      image.pixels.begin() + static_cast<std::ptrdiff_t>(size));
        width_ = image.width;
        height_ = image.height;
        mode_ = image.mode;
        background_ = image.background;
        ink_rgb_ = palette_rgb(mode_, background_, ink_index(mode_));
        have_plane_ = true;
        // whole_ covers every rectangle, and those waiting were measured on the old plane, whose
        // size may have been different.
        due_.clear();
        whole_ = true;
        return;
    }
    const auto row_bytes = static_cast<std::size_t>(width_);
    for (int top = 0; top < height_; top += kBandRows) {
        // left starts past the last column and right before the first, so the first differing row
        // sets both; right still at -1 means the band is unchanged.
        int left = width_, right = -1, first = -1, last = -1;
        for (int y = top; y < std::min(top + kBandRows, height_); ++y) {
            const std::uint8_t* now = image.pixels.data() + y * row_bytes;
            std::uint8_t* was = plane_.data() + y * row_bytes;
            if (std::memcmp(now, was, row_bytes) == 0) continue;
            // These scans need no bounds check: memcmp has just shown that at least one pixel of
            // the row differs, so both stop there at the latest.
            int l = 0, r = width_ - 1;
            while (now[l] == was[l]) ++l;
            while (now[r] == was[r]) --r;
            left = std::min(left, l);
            right = std::max(right, r);
            if (first < 0) first = y;
            last = y;
            // The stored row is updated only after the scans, which need the old pixels; the next
            // call then compares with this image.
            std::memcpy(was, now, row_bytes);
        }
        // If rows 10 and 13 differ in columns 40 to 44 and 42 to 47, the band marks one rectangle
        // at (40, 10), 8 wide and 4 high.
        if (right >= 0) mark({left, first, right - left + 1, last - first + 1});
    }
}

void WindowCanvas::set_cursor(bool shown, int row, int col) {
    // A hidden cursor that stays hidden changes nothing on screen, so its new position is not even
    // stored; it is taken when the cursor is shown.
    if (shown == cursor_shown_ && (!shown || (row == cursor_row_ && col == cursor_col_))) return;
    // The old underline is marked before the fields are overwritten, so that paint restores the
    // plane's pixels there.
    if (cursor_shown_) mark(cursor_underline(cursor_row_, cursor_col_));
    if (shown) mark(cursor_underline(row, col));
    cursor_shown_ = shown;
    cursor_row_ = row;
    cursor_col_ = col;
}

void WindowCanvas::mark(const PixelRect& on_plane) {
    const PixelRect r = intersection(on_plane, {0, 0, width_, height_});
    // Before any plane is taken the width and height are 0, so everything clips to empty. With
    // whole_ set a rectangle would add nothing.
    if (empty(r) || whole_) return;
    if (due_.size() < kMostDueRects) {
        due_.push_back(r);
        return;
    }
    // The 33rd rectangle joins the 32 waiting into one. That may repaint unchanged pixels but
    // loses no changed one, and the list can grow again from there.
    PixelRect all = r;
    for (const PixelRect& d : due_) all = bounding(all, d);
    due_.assign(1, all);
}

std::vector<PixelRect> WindowCanvas::paint(const PixelTarget& target, const PixelEncoder& encode) {
    // What is due stays due when there is nothing to paint on, so a later call with a usable
    // target still draws it.
    if (target.pixels == nullptr || target.width <= 0 || target.height <= 0) return {};
    if (target.width != target_width_ || target.height != target_height_) whole_ = true;
    std::vector<PixelRect> changed;
    if (whole_) {
        // Comes first because the bars, the plane and the cursor all use the area and the encoded
        // colours it sets.
        prepare(target, encode);
        const PixelRect& a = area_;
        // The bars above and below span the full width, those at the sides only the area's height.
        // For an area of 800x600 at (100, 0) in a 1000x600 target, the first two are empty and the
        // side bars cover columns 0 to 99 and 900 to 999.
        fill(target, {0, 0, target.width, a.y}, black_);
        fill(target, {0, a.y + a.h, target.width, target.height - a.y - a.h}, black_);
        fill(target, {0, a.y, a.x, a.h}, black_);
        fill(target, {a.x + a.w, a.y, target.width - a.x - a.w, a.h}, black_);
        if (have_plane_) {
            paint_area(target, a);
            paint_cursor(target, a);
        } else {
            fill(target, a, black_);
        }
        changed.push_back({0, 0, target.width, target.height});
    } else {
        for (const PixelRect& on_plane : due_) {
            // Clipped to the area because paint_area looks up plane_column_, which has entries for
            // the area's columns only.
            const PixelRect r =
                intersection(plane_to_output(area_, width_, height_, on_plane), area_);
            if (empty(r)) continue;
            paint_area(target, r);
            // After the plane, which would otherwise cover the underline; both are limited to r,
            // so nothing outside the returned rectangles changes.
            paint_cursor(target, r);
            changed.push_back(r);
        }
    }
    whole_ = false;
    due_.clear();
    return changed;
}

void WindowCanvas::prepare(const PixelTarget& target, const PixelEncoder& encode) {
    target_width_ = target.width;
    target_height_ = target.height;
    area_ = picture_area(target.width, target.height);
    black_ = encode(0x000000);
    // The colours can wait: the first plane taken sets whole_, which brings paint back here.
    if (!have_plane_) return;
    // All 256 values get a colour, so paint_area can use any plane byte as an index without a
    // check.
    for (int i = 0; i < 256; ++i)
        colours_[static_cast<std::size_t>(i)] = encode(palette_rgb(mode_, background_, i));
    ink_ = encode(ink_rgb_);
    plane_column_.resize(static_cast<std::size_t>(std::max(0, area_.w)));
    for (int x = 0; x < area_.w; ++x)
        plane_column_[static_cast<std::size_t>(x)] = plane_pixel_at(x, area_.w, width_);
}

// Each window pixel of r (inside the area) takes the colour of the plane pixel under it; rows
// under the same plane row are copies of the first.
void WindowCanvas::paint_area(const PixelTarget& target, const PixelRect& r) const {
    if (empty(r)) return;
    const int bytes = target.bytes_per_pixel;
    const auto span = static_cast<std::size_t>(r.w) * static_cast<std::size_t>(bytes);
    // Shifted so that columns[0] belongs to r's first column: with the area at x 100 and r at x
    // 140, it starts at entry 40.
    const int* columns = plane_column_.data() + (r.x - area_.x);
    int painted_row = -1;
    const std::uint8_t* painted = nullptr;
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint8_t* out = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch +
                            static_cast<std::ptrdiff_t>(r.x) * bytes;
        const int plane_row = plane_pixel_at(y - area_.y, area_.h, height_);
        // Stretching puts several window rows on one plane row; only the first is looked up pixel
        // by pixel. The source row lies within r and was painted in this same call, before any
        // cursor was drawn over it.
        if (painted != nullptr && plane_row == painted_row) {
            std::memcpy(out, painted, span);
            continue;
        }
        const std::uint8_t* source =
            plane_.data() + static_cast<std::size_t>(plane_row) * static_cast<std::size_t>(width_);
        by_pixel_size(bytes, [&](auto size) {
            constexpr int kBytes = decltype(size)::value;
            for (int x = 0; x < r.w; ++x)
                store<kBytes>(out + x * kBytes, colours_[source[columns[x]]]);
        });
        painted_row = plane_row;
        painted = out;
    }
}

void WindowCanvas::paint_cursor(const PixelTarget& target, const PixelRect& within) const {
    if (!cursor_shown_ || !have_plane_) return;
    // Clipped on the plane before it is stretched, so a cell outside the plane draws nothing.
    const PixelRect on_plane =
        intersection(cursor_underline(cursor_row_, cursor_col_), {0, 0, width_, height_});
    if (empty(on_plane)) return;
    const PixelRect r = intersection(plane_to_output(area_, width_, height_, on_plane), area_);
    // Limited to the rectangle being repainted: when that touches only part of the underline, only
    // that part is drawn again.
    fill(target, intersection(r, within), ink_);
}

}  // namespace cf
