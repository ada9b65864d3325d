// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "levels.hpp"
#include "path_playing.hpp"

namespace {

using cf::testing::Outcome;
using path_testing::Session;

// One pixel of the picture and the colour number expected there: 1 inside a green box, 2 inside a
// red one, 0 on the outlines, 3 on the arrows and the closing tick.
struct Sample {
    int x;
    int y;
    int colour;
};

// Puts the path in the state of a fresh turn without playing a level. `parts` must be a D that
// words_for has words for, since its result is dereferenced unchecked. K starts at 0 because
// show_contents draws it, and the box counter goes back to 0 because drawing leaves it at D.
void set_turn(level_path::PathProgram& path, float parts, float green) {
    path.state.numbers = {parts, green, parts - green, 0.0f};
    path.state.words = *level_path::words_for(parts);
    path.state.box_counter = 0.0f;
}

TEST(PathContainerPicture, GreenThenRedBoxesWithArrowsAndAClosingTick) {
    struct Case {
        float parts;
        float green;
        const char* label;  // row 9 from column 26
        std::vector<Sample> samples;
    };
    // The boxes share 200 pixels from x = 1. With D = 10 each is 20 wide, so x = 170 falls in the
    // ninth box, x = 190 in the tenth, and x = 181 on the outline between them. The colour must
    // change right after box N.
    const Case cases[] = {
        // Boxes 66.67 pixels wide from x = 1, 67.67 and 134.33; outlines at 1, 68, 134, 201.
        {3.0f, 2.0f, " 3 confezioni", {{30, 20, 1},  {100, 20, 1}, {160, 20, 2}, {1, 20, 0},
                                       {68, 20, 0},  {134, 20, 0}, {201, 20, 0}, {100, 1, 0},
                                       {100, 40, 0}, {100, 70, 3}, {34, 60, 3},  {34, 50, 3},
                                       {30, 55, 3},  {38, 55, 3},  {34, 45, 0},  {101, 60, 3},
                                       {201, 68, 3}, {201, 72, 3}, {201, 73, 0}, {202, 70, 0}}},
        // Only the last box is red.
        {10.0f,
         9.0f,
         " 10 scatole",
         {{10, 20, 1}, {170, 20, 1}, {190, 20, 2}, {181, 20, 0}, {201, 70, 3}}},
        {4.0f,
         1.0f,
         " 4 bustine",
         {{25, 20, 1}, {75, 20, 2}, {175, 20, 2}, {26, 60, 3}, {201, 70, 3}}},
    };
    for (const Case& c : cases) {
        Session s({});
        set_turn(s.path, c.parts, c.green);
        // The session has no lines to type, so the run ends at the pause under the picture, and
        // last() holds the screen as the pupil sees it there.
        EXPECT_EQ(s.run([&] { level_path::draw_containers(s.path); }), Outcome::InputEnded);
        const auto& picture = s.play.last();
        EXPECT_EQ(picture.mode, cf::GraphicsMode::Colour320);
        EXPECT_EQ(picture.background, 1);
        for (const Sample& p : c.samples) {
            EXPECT_EQ(picture.pixel(p.x, p.y), p.colour)
                << "D " << c.parts << " at " << p.x << "," << p.y;
        }
        EXPECT_EQ(picture.text(9, 26, static_cast<int>(std::strlen(c.label))), c.label);
        EXPECT_EQ(picture.text(22, 10, 16), "R=FINE   M=MENU ");
        EXPECT_EQ(picture.row(22).substr(0, 5), "invio");
        EXPECT_EQ(s.path.state.box_counter, c.parts);
    }
}

TEST(PathContainerPicture, ContentsLineTellsKOrTheTotal) {
    struct Case {
        bool per_container;
        int row4_col;
        const char* row4;
        const char* row6;
    };
    // Both cases have D = 10 and K = 9. Told per container, K stands at column 1 of row 4;
    // otherwise the total, 10 x 9 = 90, stands at column 35.
    const Case cases[] = {
        {true, 1, " 9 ", "In ciascuna delle scatole  9  caramelle"},
        {false, 35, " 90 ", "Contenuto  delle scatole  90  caramelle"},
    };
    for (const Case& c : cases) {
        Session s({});
        set_turn(s.path, 10.0f, 3.0f);
        s.path.state.contents_per_container = c.per_container;
        // The first draw would give one item in each container: it is drawn again.
        s.play.fix_random({0.05f, 0.99f});
        // Unlike the drawing, this returns with no line typed, so the checks look at the current
        // screen.
        EXPECT_EQ(s.run([&] { level_path::show_contents(s.path); }), Outcome::Returned);
        EXPECT_EQ(s.path.state.numbers.per_container, 9.0f);
        const cf::Screen& screen = s.play.screen();
        EXPECT_EQ(screen.text(4, c.row4_col, static_cast<int>(std::strlen(c.row4))), c.row4);
        // The padding checks that the rest of the row is blank too. `row6` must not pass 40
        // characters, because the subtraction is unsigned and would wrap.
        EXPECT_EQ(screen.text(6, 1, 40),
                  std::string(c.row6) + std::string(40 - std::strlen(c.row6), ' '));
    }
}

TEST(PathContainerPicture, ItemsPerContainerStayBetweenTwoAndNine) {
    // The smallest and the largest draws of the generator.
    for (float draw : {0.0f, 0.11f, 0.12f, 0.999999f}) {
        Session s({});
        set_turn(s.path, 4.0f, 1.0f);
        // The 0.5 is there for a second draw, needed when the first one is refused.
        s.play.fix_random({draw, 0.5f});
        s.run([&] { level_path::show_contents(s.path); });
        const float k = s.path.state.numbers.per_container;
        EXPECT_GE(k, 2.0f) << draw;
        EXPECT_LE(k, 9.0f) << draw;
    }
}

}  // namespace
