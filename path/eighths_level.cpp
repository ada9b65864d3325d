// SPDX-License-Identifier: GPL-3.0-or-later
// The last level, without end: 8 bags ("bustine"), 5 green and 3 red, each holding K stickers,
// with K one more at every turn. The pupil tells how many stickers are 3/8, 1/8, 5/8 and 8/8
// of the bags, first by the arrows of the picture, then as a part of the total.

#include <array>
#include <string>
#include <string_view>

#include "common_frame/number_text.hpp"
#include "levels.hpp"

namespace level_path {

namespace {

constexpr float kBags = 8.0f;
constexpr float kGreenBags = 5.0f;
constexpr float kMostStickers = 20.0f;
constexpr float kBagWidth = 25.0f;
constexpr float kPictureWidth = 200.0f;

// A horizontal arrow from xa to xb at height y, its head at xb.
struct Arrow {
    float xa;
    float xb;
    float y;
    float colour;
};

constexpr std::array<Arrow, 7> kArrows = {{
    {1.0f, 200.0f, 8.0f, 3.0f},     // all 8 bags
    {1.0f, 125.0f, 45.0f, 3.0f},    // the 5 green bags
    {1.0f, 25.0f, 30.0f, 3.0f},     // one bag
    {125.0f, 200.0f, 55.0f, 3.0f},  // the 3 red bags
    {1.0f, 200.0f, 113.0f, 2.0f},   // all 8 bags
    {1.0f, 125.0f, 80.0f, 2.0f},    // the 5 green bags
    {125.0f, 200.0f, 98.0f, 2.0f},  // the 3 red bags
}};

// Which stickers a question asks for.
enum class Share { Red, One, Green, All };

struct EighthsQuestion {
    float numerator;
    bool of_total;          // "di" the total, rather than an arrow to the stickers
    std::string_view tail;  // what follows on row 19
    Share answer;
    float answer_col;
};

constexpr std::array<EighthsQuestion, 8> kQuestions = {{
    {3.0f, false, "---  --->figurine ", Share::Red, 22.0f},
    {1.0f, false, "---  --->figurine ", Share::One, 22.0f},
    {5.0f, false, "---  --->figurine ", Share::Green, 22.0f},
    {8.0f, false, "---  --->figurine ", Share::All, 22.0f},
    {3.0f, true, "=                  ", Share::Red, 18.0f},
    {1.0f, true, "=       ", Share::One, 18.0f},
    {5.0f, true, "=       ", Share::Green, 18.0f},
    {8.0f, true, "=       ", Share::All, 18.0f},
}};

void draw_arrow(cf::Screen& screen, const Arrow& a) {
    screen.draw_line(a.xa, a.y, a.xb, a.y, a.colour);
    screen.draw_line(a.xb, a.y, a.xb - 5.0f, a.y - 5.0f, a.colour);
    screen.draw_line(a.xb, a.y, a.xb - 5.0f, a.y + 5.0f, a.colour);
}

void draw_bags(PathProgram& path) {
    cf::Screen& screen = path.screen;
    PathState& state = path.state;
    screen.set_mode(cf::GraphicsMode::Colour320);
    screen.set_background(1.0f);
    state.fill_colour = 1.0f;
    float greens = 0.0f, reds = 0.0f;  // the bags as they are drawn
    for (float x = 1.0f; x <= kPictureWidth; x += kBagWidth) {
        screen.fill_box(x, 10.0f, x + kBagWidth, 60.0f, state.fill_colour);
        (state.fill_colour == 1.0f ? greens : reds) += 1.0f;
        screen.draw_box(x, 10.0f, x + kBagWidth, 60.0f, 0.0f);
        state.box_counter += 1.0f;
        if (state.box_counter == state.numbers.green) state.fill_colour = 2.0f;
    }
    for (const Arrow& a : kArrows) draw_arrow(screen, a);
    path.frame.describe_picture(
        containers_words(greens + reds, greens, reds, state.words.container));
}

}  // namespace

void eighths_level(PathProgram& path) {
    path.state.numbers.per_container = 1.0f;
    for (;;) eighths_turn(path);
}

void eighths_turn(PathProgram& path) {
    PathState& state = path.state;
    TurnNumbers& n = state.numbers;
    path.screen.clear();
    n.parts = kBags;
    n.green = kGreenBags;
    n.red = kBags - kGreenBags;
    n.per_container += 1.0f;
    if (n.per_container > kMostStickers) n.per_container = 1.0f;
    state.box_counter = 0.0f;
    state.words = *words_for(kBags);

    draw_bags(path);
    path.frame.show_legend();
    path.pause_at(22.0f, 1.0f);
    path.blank(22.0f, 1.0f, 12.0f);

    const float total = n.per_container * n.parts;
    const float green = n.per_container * n.green;
    const float red = n.per_container * n.red;
    // The numbers beside the arrows.
    path.at(3.0f, 1.0f, n.per_container);
    path.at(6.0f, 10.0f, green);
    path.at(1.0f, 10.0f, total);
    path.at(7.0f, 19.0f, red);
    path.at(3.0f, 27.0f, state.words.item);
    path.at(12.0f, 27.0f, state.words.container);
    path.at(10.0f, 12.0f, n.green);
    path.at(12.0f, 20.0f, n.red);
    path.at(14.0f, 20.0f, n.parts);
    // The arrows tie each number to its bags; a listener hears the ties in words.
    const std::string item(state.words.item);
    path.frame.describe_picture(
        containers_words(n.parts, n.green, n.red, state.words.container) +
        " Le frecce portano ai numeri delle " + item + ": " + cf::plain_number(total) +
        " in tutte le " + cf::plain_number(n.parts) + ", " + cf::plain_number(green) + " nelle " +
        cf::plain_number(n.green) + " verdi, " + cf::plain_number(red) + " nelle " +
        cf::plain_number(n.red) + " rosse, " + cf::plain_number(n.per_container) + " in una sola.");

    path.frame.score.reset_errors();
    state.level = 13.0f;
    path.place_question(20.0f, 1.0f);
    path.frame.show_legend();
    path.pause_at(22.0f, 1.0f);

    for (const EighthsQuestion& q : kQuestions) {
        path.at(18.0f, 2.0f, q.numerator);
        path.at(20.0f, 2.0f, kBags);
        if (q.of_total) {
            path.at(19.0f, 2.0f, "---  di ", total, q.tail);
        } else {
            path.at(19.0f, 2.0f, q.tail);
        }
        state.question.text = "";
        float right = total;
        switch (q.answer) {
            case Share::Red:
                right = red;
                break;
            case Share::One:
                right = n.per_container;
                break;
            case Share::Green:
                right = green;
                break;
            case Share::All:
                right = total;
                break;
        }
        path.ask(right, 19.0f, q.answer_col);
    }
}

}  // namespace level_path
