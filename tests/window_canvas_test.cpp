// SPDX-License-Identifier: GPL-3.0-or-later
// The window's picture drawn into plain memory: stretched and letterboxed, and repainted after a
// change only where it changed, to the same pixels as a picture painted afresh.

#include "displays/window_canvas.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

namespace cf {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF5555;     // colour 2 of the colour mode
constexpr std::uint32_t kYellow = 0xFFFF55;  // colour 3: text and cursor
constexpr std::uint32_t kBlue = 0x0000AA;    // background 1

// The window's pixels in memory, in one of the layouts a desktop may hand over.
struct Pixels {
    int width, height, bytes;
    std::vector<std::uint8_t> memory;

    Pixels(int w, int h, int b)
        : width(w), height(h), bytes(b), memory(static_cast<std::size_t>(w * h * b + 3), 0xCD) {}
    PixelTarget target() { return {memory.data(), width, height, width * bytes, bytes}; }
    // Two bytes hold 5, 6 and 5 bits of red, green and blue; three and four hold them whole.
    PixelEncoder encoder() const {
        if (bytes != 2) return [](std::uint32_t rgb) { return rgb; };
        return [](std::uint32_t rgb) {
            return ((rgb >> 8) & 0xF800u) | ((rgb >> 5) & 0x07E0u) | ((rgb >> 3) & 0x001Fu);
        };
    }
    std::uint32_t at(int x, int y) const {
        std::uint32_t value = 0;
        std::memcpy(&value, memory.data() + (y * width + x) * bytes,
                    static_cast<std::size_t>(bytes));
        return value;
    }
    bool shows(int x, int y, std::uint32_t rgb) const { return at(x, y) == encoder()(rgb); }
};

// A screen of the colour or the mono mode whose pixels the test sets.
struct Plane {
    GraphicsMode mode;
    int width;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;
    int background = 1;
    int cursor_row = 21, cursor_col = 31;

    explicit Plane(GraphicsMode m)
        : mode(m),
          width(m == GraphicsMode::Colour320 ? 320 : 640),
          pixels(static_cast<std::size_t>(width * 200)) {
        // Detail down to single pixels, so a pixel stretched to the wrong place shows.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < width; ++x)
                set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3) % 4));
    }
    void set(int x, int y, std::uint8_t index) {
        pixels[static_cast<std::size_t>(y * width + x)] = index;
    }
    ScreenImage image() const {
        ScreenImage image;
        image.mode = mode;
        image.width = width;
        image.height = 200;
        image.columns = width / 8;
        image.pixels = pixels;
        image.background = background;
        image.version = version;
        return image;
    }
};

// What a canvas that never drew before paints for this plane and cursor.
Pixels painted_afresh(const Plane& plane, bool cursor, int width, int height, int bytes) {
    Pixels fresh(width, height, bytes);
    WindowCanvas canvas;
    canvas.take_plane(plane.image());
    canvas.set_cursor(cursor, plane.cursor_row, plane.cursor_col);
    canvas.paint(fresh.target(), fresh.encoder());
    return fresh;
}

bool inside(const std::vector<PixelRect>& rects, int x, int y) {
    for (const auto& r : rects)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

// Every pixel outside the rectangles is as before, and the picture is the one painted afresh.
void expect_repainted_only(const Pixels& before, const Pixels& now,
                           const std::vector<PixelRect>& rects, const Pixels& fresh,
                           const char* what) {
    int outside_changed = 0, wrong = 0;
    for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
            if (!inside(rects, x, y) && now.at(x, y) != before.at(x, y)) ++outside_changed;
            if (now.at(x, y) != fresh.at(x, y)) ++wrong;
        }
    }
    EXPECT_EQ(outside_changed, 0) << what << ": pixels changed outside the rectangles sent";
    EXPECT_EQ(wrong, 0) << what << ": pixels differ from the picture painted afresh";
    for (const auto& r : rects) {
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= now.width && r.y + r.h <= now.height)
            << what << ": a rectangle leaves the window";
    }
}

struct Layout {
    GraphicsMode mode;
    int width, height, bytes;
    friend std::ostream& operator<<(std::ostream& out, const Layout& l) {
        return out << (l.mode == GraphicsMode::Colour320 ? "320x200" : "640x200") << " in "
                   << l.width << "x" << l.height << ", " << l.bytes << " bytes a pixel";
    }
};

class WindowCanvasRepaint : public ::testing::TestWithParam<Layout> {};

TEST_P(WindowCanvasRepaint, SendsOnlyWhatChangedAndMatchesAFreshPicture) {
    const Layout layout = GetParam();
    Plane plane(layout.mode);
    Pixels pixels(layout.width, layout.height, layout.bytes);
    WindowCanvas canvas;
    canvas.take_plane(plane.image());
    canvas.set_cursor(true, plane.cursor_row, plane.cursor_col);
    const auto first = canvas.paint(pixels.target(), pixels.encoder());
    ASSERT_EQ(first, (std::vector<PixelRect>{{0, 0, layout.width, layout.height}}));
    EXPECT_EQ(pixels.memory.back(), 0xCD) << "painted past the window's pixels";

    // Nothing new: nothing painted, nothing sent; nor for a new version with the same pixels.
    EXPECT_TRUE(canvas.paint(pixels.target(), pixels.encoder()).empty());
    ++plane.version;
    canvas.take_plane(plane.image());
    canvas.set_cursor(true, plane.cursor_row, plane.cursor_col);
    EXPECT_TRUE(canvas.paint(pixels.target(), pixels.encoder()).empty());

    // A character typed in the cursor's cell: that cell and the cursor's new place.
    Pixels before = pixels;
    for (int y = 160; y < 168; ++y)
        for (int x = 240; x < 248; ++x) plane.set(x, y, (x + y) % 2 == 0 ? 3 : 0);
    ++plane.version;
    plane.cursor_col = 32;
    canvas.take_plane(plane.image());
    canvas.set_cursor(true, plane.cursor_row, plane.cursor_col);
    auto rects = canvas.paint(pixels.target(), pixels.encoder());
    EXPECT_LE(rects.size(), 3u);
    expect_repainted_only(before, pixels, rects,
                          painted_afresh(plane, true, layout.width, layout.height, layout.bytes),
                          "a typed character");

    // The cursor blinks off: only its underline is sent.
    before = pixels;
    canvas.set_cursor(false, plane.cursor_row, plane.cursor_col);
    rects = canvas.paint(pixels.target(), pixels.encoder());
    const PixelRect underline = plane_to_output(picture_area(layout.width, layout.height),
                                                plane.width, 200, cursor_underline(21, 32));
    EXPECT_EQ(rects, std::vector<PixelRect>{underline});
    expect_repainted_only(before, pixels, rects,
                          painted_afresh(plane, false, layout.width, layout.height, layout.bytes),
                          "the cursor blinking off");

    // A picture redrawn in every text row, twice before the window is painted (as while it is
    // hidden), and the cursor back on.
    before = pixels;
    for (const int first_row : {0, 5}) {
        for (int y = first_row; y < 200; y += 8)
            for (int x = y % 5; x < plane.width; x += 3) plane.set(x, y, 2);
        ++plane.version;
        canvas.take_plane(plane.image());
    }
    canvas.set_cursor(true, plane.cursor_row, plane.cursor_col);
    rects = canvas.paint(pixels.target(), pixels.encoder());
    expect_repainted_only(before, pixels, rects,
                          painted_afresh(plane, true, layout.width, layout.height, layout.bytes),
                          "a picture redrawn");
    EXPECT_EQ(pixels.memory.back(), 0xCD) << "painted past the window's pixels";
}

INSTANTIATE_TEST_SUITE_P(
    WindowsAndPixelLayouts, WindowCanvasRepaint,
    ::testing::Values(Layout{GraphicsMode::Colour320, 960, 720, 4},
                      Layout{GraphicsMode::Colour320, 1000, 500, 4},  // bars left and right
                      Layout{GraphicsMode::Colour320, 600, 700, 3},   // bars above and below
                      Layout{GraphicsMode::Mono640, 1283, 977, 2},    // uneven factors
                      Layout{GraphicsMode::Mono640, 320, 240, 4}));   // smaller than the plane

TEST(WindowCanvas, StretchesEachPlanePixelOverItsShareOfTheFourByThreeArea) {
    Plane plane(GraphicsMode::Colour320);
    std::fill(plane.pixels.begin(), plane.pixels.end(), std::uint8_t{2});
    plane.set(100, 50, 3);
    Pixels pixels(1000, 500, 4);
    WindowCanvas canvas;
    canvas.take_plane(plane.image());
    canvas.paint(pixels.target(), pixels.encoder());
    const PixelRect area{167, 0, 666, 500};
    const PixelRect block = plane_to_output(area, 320, 200, {100, 50, 1, 1});
    int yellow = 0, outside = 0;
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const bool in_area = x >= area.x && x < area.x + area.w;
            const bool in_block =
                x >= block.x && x < block.x + block.w && y >= block.y && y < block.y + block.h;
            const std::uint32_t expected = !in_area ? kBlack : in_block ? kYellow : kRed;
            if (pixels.shows(x, y, expected)) continue;
            ++outside;
        }
    }
    for (int y = block.y; y < block.y + block.h; ++y)
        for (int x = block.x; x < block.x + block.w; ++x) yellow += pixels.shows(x, y, kYellow);
    EXPECT_EQ(outside, 0) << "pixels with another colour than the stretched plane's";
    EXPECT_EQ(yellow, block.w * block.h);
    EXPECT_EQ(block, (PixelRect{375, 125, 2, 2}));
}

TEST(WindowCanvas, ANewSizeOrPaletteOrALostPicturePaintsTheWholeWindow) {
    Plane plane(GraphicsMode::Colour320);
    Pixels pixels(960, 720, 4);
    WindowCanvas canvas;
    canvas.take_plane(plane.image());
    canvas.paint(pixels.target(), pixels.encoder());
    plane.background = 4;  // another background colour: every colour-0 pixel changes
    ++plane.version;
    canvas.take_plane(plane.image());
    EXPECT_EQ(canvas.paint(pixels.target(), pixels.encoder()),
              (std::vector<PixelRect>{{0, 0, 960, 720}}));
    EXPECT_TRUE(pixels.shows(1, 0, 0xAA0000));  // plane pixel (0, 0) has colour 0
    canvas.invalidate();
    EXPECT_EQ(canvas.paint(pixels.target(), pixels.encoder()).size(), 1u);
    Pixels wider(1024, 720, 4);
    EXPECT_EQ(canvas.paint(wider.target(), wider.encoder()),
              (std::vector<PixelRect>{{0, 0, 1024, 720}}));
    EXPECT_TRUE(wider.shows(10, 360, kBlack));
    EXPECT_TRUE(wider.shows(1013, 360, kBlack));
}

TEST(WindowCanvas, ACursorOffThePlaneOrNoPlaneAtAllDrawsNothingWrong) {
    Pixels pixels(960, 720, 4);
    WindowCanvas canvas;
    canvas.set_cursor(true, 21, 31);  // before any plane: the window is black
    canvas.paint(pixels.target(), pixels.encoder());
    EXPECT_TRUE(pixels.shows(500, 600, kBlack));
    EXPECT_TRUE(pixels.shows(0, 0, kBlack));
    canvas.set_cursor(false, 21, 31);
    Plane plane(GraphicsMode::Colour320);
    canvas.take_plane(plane.image());
    canvas.paint(pixels.target(), pixels.encoder());
    const Pixels before = pixels;
    for (const auto& [row, col] : {std::pair{25, 41}, std::pair{26, 1}, std::pair{0, 0}}) {
        canvas.set_cursor(true, row, col);
        canvas.paint(pixels.target(), pixels.encoder());
        canvas.set_cursor(false, row, col);
        canvas.paint(pixels.target(), pixels.encoder());
    }
    EXPECT_EQ(pixels.memory, before.memory);
    EXPECT_TRUE(pixels.shows(0, 0, kBlue));  // plane pixel (0, 0): colour 0, the background
}

}  // namespace
}  // namespace cf
