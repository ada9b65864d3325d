// SPDX-License-Identifier: GPL-3.0-or-later
// Levels 1 to 7: the pupil reads two fractions off the picture, the green containers (N out of
// D) and the red ones (D-N out of D). Every number is asked until it is typed right.

#include <array>
#include <string>
#include <string_view>

#include "levels.hpp"

namespace level_path {

namespace {

constexpr std::string_view kMissingNumber = "scrivi il numero scomparso";
constexpr std::string_view kNumerator = "numeratore? ";
constexpr std::string_view kDenominator = "denominatore? ";

// A sentence with its two numbers shown, then blanked one at a time for the pupil to type
// back: first for the green containers, then for the red ones.
void missing_number_pair(PathProgram& path, std::string_view link, std::string_view noun) {
    PathState& state = path.state;
    const TurnNumbers& n = state.numbers;
    const bool first_level = state.level == 1.0f;
    state.question.text = kMissingNumber;
    path.at(11.0f, 1.0f, state.words.container, " verdi");
    path.at(13.0f, 4.0f, n.green, link, n.parts, noun);
    if (first_level) path.frame.show_legend();
    path.pause_at(18.0f, 1.0f);
    path.blank(18.0f, 1.0f, 15.0f);
    path.ask(n.green, 13.0f, 4.0f);
    path.ask(n.parts, 13.0f, 20.0f);

    path.at(11.0f, 1.0f, state.words.container, " rosse");
    path.at(13.0f, 4.0f, n.red, link, n.parts, noun);
    path.blank(20.0f, 1.0f, 27.0f);
    path.pause_at(20.0f, 1.0f);
    path.blank(20.0f, 1.0f, 10.0f);
    path.blank(18.0f, 1.0f, 17.0f);
    path.ask(n.red, 13.0f, 4.0f);
    path.ask(n.parts, 13.0f, 20.0f);
    if (first_level) path.blank(20.0f, 1.0f, 27.0f);
}

// What a row of a fraction written with a bar shows.
enum class Shown {
    None,       // the row has no more items
    Container,  // the container word
    Count,      // the containers of the half: N for the green, D-N for the red
    Parts,      // D
    Text,
};

struct Item {
    Shown what = Shown::None;
    std::string_view text = {};
};

struct ShownRow {
    float row = 0.0f;  // 0: no more rows
    float col = 0.0f;
    std::array<Item, 3> items = {};
    bool stays = false;  // the cursor stays after the last item
};

// One half of the fraction (green or red): what is written, and the column of its numerator
// and denominator fields.
struct BarHalf {
    std::array<ShownRow, 4> rows;
    bool legend;
    float field_col;
};

struct BarLevel {
    float level;
    std::string_view numerator_question;
    std::string_view denominator_question;
    BarHalf green;
    BarHalf red;
};

constexpr Item container{Shown::Container};
constexpr Item count{Shown::Count};
constexpr Item parts{Shown::Parts};
constexpr Item text(std::string_view t) { return {Shown::Text, t}; }

constexpr std::string_view kGap = "        ";
constexpr std::string_view kEvery = "      ogni    ";

// The fraction is written on three rows from column 4: numerator on row 13, bar on row 14,
// denominator on row 15.
constexpr std::array<BarLevel, 4> kBarLevels = {{
    {3.0f,
     kMissingNumber,
     kMissingNumber,
     {{{{11.0f, 1.0f, {container, text(" verdi")}},
        {13.0f, 4.0f, {count, text(kGap), count}},
        {14.0f, 4.0f, {text("---"), text("  "), text(kEvery)}},
        {15.0f, 4.0f, {parts, text(kGap), parts}}}},
      true,
      4.0f},
     {{{{11.0f, 1.0f, {container, text(" rosse")}},
        {13.0f, 4.0f, {count, text(kGap), count}},
        {15.0f, 4.0f, {parts, text(kGap), parts}},
        {14.0f, 4.0f, {text("---"), text("  "), text(kEvery)}, true}}},
      false,
      4.0f}},
    // The numbers are shown beside their names.
    {4.0f,
     kNumerator,
     kDenominator,
     {{{{11.0f, 1.0f, {container, text(" verdi")}},
        {13.0f, 4.0f, {count, text(kGap), text("numeratore")}},
        {14.0f, 4.0f, {text("---"), text("  ")}},
        {15.0f, 4.0f, {parts, text(kGap), text("denominatore")}}}},
      false,
      4.0f},
     {{{{11.0f, 1.0f, {container, text(" rosse")}},
        {13.0f, 4.0f, {count, text(kGap), text("numeratore")}},
        {15.0f, 4.0f, {parts, text(kGap), text("denominatore")}, true},
        {14.0f, 4.0f, {text("---"), text("  ")}, true}}},
      false,
      4.0f}},
    // Only the names: the pupil counts the containers.
    {5.0f,
     kNumerator,
     kDenominator,
     {{{{11.0f, 1.0f, {container, text(" verdi")}},
        {13.0f, 4.0f, {text("    "), text("numeratore")}},
        {14.0f, 4.0f, {text("---"), text("  ")}},
        {15.0f, 4.0f, {text("    "), text("denominatore")}}}},
      false,
      4.0f},
     {{{{11.0f, 1.0f, {container, text(" rosse")}},
        {13.0f, 4.0f, {text("    "), text("numeratore")}},
        {15.0f, 4.0f, {text("    "), text("denominatore")}, true},
        {14.0f, 4.0f, {text("---"), text("  ")}, true}}},
      false,
      4.0f}},
    // Only the bar; the red fraction stands beside the green one.
    {6.0f,
     kNumerator,
     kDenominator,
     {{{{11.0f, 1.0f, {container, text(" verdi")}}, {14.0f, 4.0f, {text("---"), text("  ")}}}},
      false,
      4.0f},
     {{{{11.0f, 20.0f, {container, text(" rosse")}},
        {14.0f, 20.0f, {text("---"), text("  ")}, true}}},
      false,
      20.0f}},
}};

void show_rows(PathProgram& path, const BarHalf& half, float half_count) {
    cf::Screen& screen = path.screen;
    for (const ShownRow& row : half.rows) {
        if (row.row == 0.0f) break;
        screen.locate(row.row, row.col);
        std::size_t last = 0;
        while (last + 1 < row.items.size() && row.items[last + 1].what != Shown::None) ++last;
        for (std::size_t i = 0; i <= last; ++i) {
            const cf::End end = i == last && !row.stays ? cf::End::NewLine : cf::End::Stay;
            const Item& item = row.items[i];
            switch (item.what) {
                case Shown::None:
                    break;
                case Shown::Container:
                    screen.print_text(path.state.words.container, end);
                    break;
                case Shown::Count:
                    screen.print_number(half_count, end);
                    break;
                case Shown::Parts:
                    screen.print_number(path.state.numbers.parts, end);
                    break;
                case Shown::Text:
                    screen.print_text(item.text, end);
                    break;
            }
        }
    }
}

void ask_fraction(PathProgram& path, const BarLevel& level, float numerator, float col) {
    path.state.question.text = level.numerator_question;
    path.ask(numerator, 13.0f, col);
    path.state.question.text = level.denominator_question;
    path.ask(path.state.numbers.parts, 15.0f, col);
}

void play_bar_level(PathProgram& path, const BarLevel& level) {
    const TurnNumbers& n = path.state.numbers;
    path.state.question.text = level.numerator_question;
    show_rows(path, level.green, n.green);
    if (level.green.legend) path.frame.show_legend();
    path.pause_at(18.0f, 1.0f);
    path.blank(18.0f, 1.0f, 15.0f);
    ask_fraction(path, level, n.green, level.green.field_col);

    show_rows(path, level.red, n.red);
    path.blank(20.0f, 1.0f, 27.0f);
    path.pause_at(20.0f, 1.0f);
    path.blank(20.0f, 1.0f, 10.0f);
    path.blank(18.0f, 1.0f, 17.0f);
    ask_fraction(path, level, n.red, level.red.field_col);
}

const BarLevel& bar_level(float level) {
    for (const BarLevel& l : kBarLevels) {
        if (l.level == level) return l;
    }
    return kBarLevels.front();
}

}  // namespace

void level_one(PathProgram& path) {
    PathState& state = path.state;
    const TurnNumbers& n = state.numbers;
    path.place_question(20.0f, 1.0f);
    // The containers, then the same D parts called fractions, then by the fraction's name.
    missing_number_pair(path, "   delle       ", state.words.container);
    path.blank(13.0f, 1.0f, 40.0f);
    path.at(10.0f, 26.0f, n.parts, "frazioni");
    missing_number_pair(path, "   delle       ", "frazioni");
    path.at(11.0f, 26.0f, n.parts, state.words.fraction_name);
    path.blank(13.0f, 1.0f, 40.0f);
    const std::string_view link = n.parts == 8.0f ? "   degli       " : "   dei         ";
    missing_number_pair(path, link, state.words.fraction_name);
    path.frame.show_legend();
    path.pause_at(22.0f, 1.0f);
}

void level_two(PathProgram& path) {
    path.place_question(20.0f, 1.0f);
    missing_number_pair(path, "      ogni    ", "  " + std::string(path.state.words.fraction_name));
}

void fraction_bar_level(PathProgram& path) {
    path.place_question(20.0f, 1.0f);
    play_bar_level(path, bar_level(path.state.level));
}

void tell_story(PathProgram& path) {
    // The numbers told in words instead of a picture.
    const PathState& state = path.state;
    const TurnNumbers& n = state.numbers;
    path.at(4.0f, 1.0f, "Grande Puffo ha riempito ", n.parts, " ", state.words.container, ".");
    path.at(6.0f, 1.0f, "Le ", state.words.container, " rosse sono ", n.red, ".");
    path.at(8.0f, 1.0f, "Le altre ", state.words.container, " sono verdi.");
}

void story_level(PathProgram& path) {
    path.place_question(20.0f, 1.0f);
    tell_story(path);
    play_bar_level(path, bar_level(6.0f));
}

}  // namespace level_path
