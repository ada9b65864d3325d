// SPDX-License-Identifier: GPL-3.0-or-later
// The picture most turns start from: D containers side by side on a base line, the first N
// green and the others red, an arrow pointing up at each; and the line that tells what the
// containers hold.

#include <cmath>
#include <string>

#include "common_frame/number_text.hpp"
#include "levels.hpp"

namespace level_path {

namespace {
constexpr float kPictureWidth = 200.0f;
constexpr float kGreen = 1.0f;
constexpr float kRed = 2.0f;
constexpr float kOutline = 0.0f;
constexpr float kLight = 3.0f;
}  // namespace

std::string containers_words(float all, float green, float red, std::string_view container) {
    // The containers' names are all feminine: "scatole", "confezioni", "bustine".
    return "Ci sono " + cf::plain_number(all) + " " + std::string(container) + ": " +
           cf::counted(green, "verde", "verdi") + " e " + cf::counted(red, "rossa", "rosse") + ".";
}

void draw_containers(PathProgram& path) {
    cf::Screen& screen = path.screen;
    PathState& state = path.state;
    screen.set_mode(cf::GraphicsMode::Colour320);
    screen.set_background(1.0f);
    state.fill_colour = kGreen;
    const float width = kPictureWidth / state.numbers.parts;
    float x = 1.0f;
    float greens = 0.0f, reds = 0.0f;  // the containers as they are drawn
    for (; x <= kPictureWidth; x += width) {
        screen.fill_box(x, 1.0f, x + width, 40.0f, state.fill_colour);
        (state.fill_colour == kGreen ? greens : reds) += 1.0f;
        screen.draw_box(x, 1.0f, x + width, 40.0f, kOutline);
        screen.draw_line(x, 70.0f, x + width, 70.0f, kLight);
        const float middle = x + width / 2.0f;
        screen.draw_line(middle, 55.0f, middle, 70.0f, kLight);
        screen.draw_line(middle - 4.0f, 55.0f, middle, 50.0f, kLight);
        screen.draw_line(middle, 50.0f, middle + 4.0f, 55.0f, kLight);
        path.at(9.0f, 26.0f, state.numbers.parts, state.words.container);
        state.box_counter += 1.0f;
        if (state.box_counter == state.numbers.green) state.fill_colour = kRed;
    }
    // A short tick closes the base line after the last container.
    screen.draw_line(x, 72.0f, x, 68.0f, kLight);
    path.frame.describe_picture(
        containers_words(greens + reds, greens, reds, state.words.container));
    path.frame.show_legend();
    path.pause_at(22.0f, 1.0f);
    path.blank(22.0f, 1.0f, 12.0f);
}

void show_contents(PathProgram& path) {
    cf::Screen& screen = path.screen;
    PathState& state = path.state;
    TurnNumbers& n = state.numbers;
    screen.seed_random(screen.clock_seconds());
    // Between 2 and 9 items: a container with one item would make no fraction of items.
    do {
        n.per_container = std::floor(screen.random() * 9.0f) + 1.0f;
    } while (n.per_container == 1.0f);
    if (state.contents_per_container) {
        path.at(4.0f, 1.0f, n.per_container);
        path.at(6.0f, 1.0f, "In ciascuna delle ", state.words.container, " ", n.per_container, " ",
                state.words.item);
    } else {
        const float total = n.per_container * n.parts;
        path.at(4.0f, 35.0f, total);
        path.at(6.0f, 1.0f, "Contenuto  delle ", state.words.container, " ", total, " ",
                state.words.item);
    }
}

}  // namespace level_path
