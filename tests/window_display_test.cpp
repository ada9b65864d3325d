// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the window display that need no window: where the picture lands and the beep.

#include <gtest/gtest.h>

#include <cstdlib>

#include "displays/beep_tone.hpp"
#include "displays/window_geometry.hpp"
#include "displays/window_keys.hpp"

namespace cf {
namespace {

TEST(PictureArea, FillsTheLargestCentredFourByThreeArea) {
    struct Case {
        int width, height;
        PixelRect area;
    };
    const Case cases[] = {
        {960, 720, {0, 0, 960, 720}},     // exactly 4:3
        {1000, 500, {167, 0, 666, 500}},  // wide: bars left and right
        {600, 700, {0, 125, 600, 450}},   // tall: bars above and below
        {1920, 1080, {240, 0, 1440, 1080}}, {1, 1, {0, 0, 1, 0}}, {0, 720, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture_area(c.width, c.height), c.area) << c.width << "x" << c.height;
    }
}

TEST(PictureArea, PlanePixelsAreStretchedToTheArea) {
    // 320x200 on a 960x720 area: 3 wide and 3.6 high; the cursor underline of cell (21, 31)
    // is plane rows 166 and 167.
    const PixelRect area{20, 10, 960, 720};
    EXPECT_EQ(cursor_underline(21, 31), (PixelRect{240, 166, 8, 2}));
    EXPECT_EQ(plane_to_output(area, 320, 200, cursor_underline(21, 31)),
              (PixelRect{740, 607, 24, 7}));
    EXPECT_EQ(plane_to_output(area, 640, 200, {0, 0, 640, 200}), area);
    // Never thinner than one output pixel, however small the window.
    EXPECT_EQ(plane_to_output({0, 0, 100, 75}, 640, 200, {0, 0, 1, 1}), (PixelRect{0, 0, 1, 1}));
}

TEST(PictureArea, EachWindowPixelShowsThePlanePixelStretchedOverIt) {
    // Larger and smaller areas than the plane, even and uneven factors.
    const int sizes[][2] = {{960, 320}, {720, 200}, {666, 320}, {1440, 640}, {320, 640}, {97, 200}};
    for (const auto& [area_size, plane_size] : sizes) {
        for (int offset = 0; offset < area_size; ++offset) {
            const int p = plane_pixel_at(offset, area_size, plane_size);
            ASSERT_GE(p, 0);
            ASSERT_LT(p, plane_size);
            const PixelRect span =
                plane_to_output({0, 0, area_size, area_size}, plane_size, plane_size, {p, p, 1, 1});
            ASSERT_GE(offset, span.x) << area_size << " over " << plane_size << " at " << offset;
            ASSERT_LT(offset, span.x + span.w)
                << area_size << " over " << plane_size << " at " << offset;
        }
    }
}

TEST(DefaultWindowSize, IsNineSixtyBySevenTwentyOrFitsTheDesktop) {
    EXPECT_EQ(default_window_size(1920, 1040), (PixelRect{0, 0, 960, 720}));
    EXPECT_EQ(default_window_size(1024, 784), (PixelRect{0, 0, 960, 720}));
    // Smaller desktops keep room for the frame and title bar: 64 pixels high, 16 wide.
    EXPECT_EQ(default_window_size(1280, 720), (PixelRect{0, 0, 874, 656}));
    EXPECT_EQ(default_window_size(816, 800), (PixelRect{0, 0, 800, 600}));
    EXPECT_EQ(default_window_size(0, 0), (PixelRect{0, 0, 960, 720}));  // desktop unknown
    EXPECT_EQ(default_window_size(200, 100), (PixelRect{0, 0, 320, 240}));
}

TEST(BeepTone, IsAQuarterSecondAtEightHundredHertzWithSoftEdges) {
    for (const int rate : {32000, 44100, 48000}) {
        const auto tone = beep_tone(rate);
        ASSERT_EQ(tone.size(), static_cast<std::size_t>(rate / 4)) << rate;
        int rises = 0, peak = 0;
        for (std::size_t i = 1; i < tone.size(); ++i) {
            if (tone[i - 1] < 0 && tone[i] >= 0) ++rises;
            peak = std::max(peak, std::abs(static_cast<int>(tone[i])));
        }
        EXPECT_NEAR(rises, 200, 2) << rate;  // 800 periods a second for 0.25 s
        EXPECT_GT(peak, 6000) << rate;
        EXPECT_LT(peak, 16000) << rate;
        EXPECT_LT(std::abs(static_cast<int>(tone.front())), 200) << rate;
        EXPECT_LT(std::abs(static_cast<int>(tone.back())), 200) << rate;
    }
    EXPECT_TRUE(beep_tone(0).empty());
}

TEST(WindowKeys, KeysThatTypeNothingHaveTheirMeaning) {
    using Meaning = WindowKeyMeaning;
    const Meaning fullscreen{Meaning::Kind::ToggleFullscreen, {}};
    const auto program = [](Key::Kind kind) {
        return Meaning{Meaning::Kind::ForTheProgram, {kind, 0}};
    };
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        bool repeated;
        Meaning meaning;
    };
    const Case cases[] = {
        {SDLK_F1, KMOD_NONE, false, program(Key::Kind::RepeatAll)},
        {SDLK_F2, KMOD_NONE, false, program(Key::Kind::RepeatQuestion)},
        {SDLK_F3, KMOD_NONE, false, program(Key::Kind::DescribePicture)},
        {SDLK_F3, KMOD_NONE, true, {}},
        {SDLK_F1, KMOD_NONE, true, {}},  // held: the screen is not started over and over
        {SDLK_RETURN, KMOD_NONE, false, program(Key::Kind::Enter)},
        {SDLK_KP_ENTER, KMOD_NONE, false, program(Key::Kind::Enter)},
        {SDLK_RETURN, KMOD_NONE, true, {}},  // held: one line per press
        {SDLK_BACKSPACE, KMOD_NONE, false, program(Key::Kind::Backspace)},
        {SDLK_BACKSPACE, KMOD_NONE, true, program(Key::Kind::Backspace)},
        {SDLK_F11, KMOD_NONE, false, fullscreen},
        {SDLK_RETURN, KMOD_LALT, false, fullscreen},
        {SDLK_KP_ENTER, KMOD_RALT, false, fullscreen},
        {SDLK_F11, KMOD_NONE, true, {}},
        {SDLK_a, KMOD_NONE, false, {}},  // characters come as text
        {SDLK_F4, KMOD_NONE, false, {}},
    };
    for (const auto& c : cases) {
        SDL_Keysym key{};
        key.sym = c.sym;
        key.mod = c.mod;
        const Meaning got = window_key_meaning(key, c.repeated);
        EXPECT_EQ(got, c.meaning) << SDL_GetKeyName(c.sym) << " mod " << c.mod
                                  << (c.repeated ? " repeated" : "");
    }
}

}  // namespace
}  // namespace cf
