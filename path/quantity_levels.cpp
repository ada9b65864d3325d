// SPDX-License-Identifier: GPL-3.0-or-later
// Levels 8 to 12: from the fraction of the containers to the fraction of the items they hold.
// Each container holds K items; the pupil writes the fraction of the green containers and how
// many items they hold (N x K), the same for the red ones ((D-N) x K), and the items in all
// (D x K).

#include <string_view>

#include "levels.hpp"

namespace level_path {

namespace {

constexpr std::string_view kNumerator = "numeratore? ";
constexpr std::string_view kDenominator = "denominatore? ";
constexpr std::string_view kChooseQuestion = "Scegli tu il numero";
constexpr float kRowWidth = 40.0f;

void blank_rows(PathProgram& path, float first, float last) {
    for (float row = first; row <= last; row += 1.0f) path.blank(row, 1.0f, kRowWidth);
}

// The pause between the fraction of the containers and the items they hold.
void pause_before_items(PathProgram& path) {
    path.blank(20.0f, 1.0f, 27.0f);
    path.pause_at(20.0f, 1.0f);
    path.blank(20.0f, 1.0f, 10.0f);
    path.state.question.text = "";
    path.blank(18.0f, 1.0f, 17.0f);
}

// The fraction of the containers of one colour, written under each other from column `col`.
void ask_container_fraction(PathProgram& path, float count, float col) {
    PathState& state = path.state;
    path.at(14.0f, col, "---", "  ");
    path.pause_at(18.0f, 1.0f);
    path.blank(18.0f, 1.0f, 15.0f);
    path.ask(count, 13.0f, col);
    state.question.text = kDenominator;
    path.ask(state.numbers.parts, 15.0f, col);
}

// One colour of the quantity block: its fraction, then how many items its containers hold.
void quantity_half(PathProgram& path, std::string_view colour, std::string_view question,
                   float count) {
    PathState& state = path.state;
    state.question.text = kNumerator;
    path.at(11.0f, 1.0f, state.words.container, colour);
    ask_container_fraction(path, count, 4.0f);
    path.at(16.0f, 1.0f, state.words.item, " delle ", state.words.container, question);
    pause_before_items(path);
    path.ask(count * state.numbers.per_container, 16.0f, 34.0f);
    blank_rows(path, 11.0f, 22.0f);
}

void quantity_block(PathProgram& path) {
    PathState& state = path.state;
    const TurnNumbers& n = state.numbers;
    quantity_half(path, " verdi", " verdi ?", n.green);
    quantity_half(path, " rosse", " rosse ?", n.red);
    path.at(12.0f, 1.0f, state.words.item, " delle ", state.words.container, "(tutte)?");
    path.ask(n.parts * n.per_container, 12.0f, 34.0f);
}

// The pupil finds K (or, in level 12, chooses it), then the fractions side by side on a green
// and a red field.
void choice_block(PathProgram& path) {
    PathState& state = path.state;
    cf::Screen& screen = path.screen;
    const TurnNumbers& n = state.numbers;
    state.question.text = state.choose_mode ? kChooseQuestion : "";
    path.at(12.0f, 1.0f, state.words.item, " di ciascuna delle ", state.words.container, "?");
    path.ask(n.per_container, 13.0f, 30.0f);
    if (state.choose_mode) {
        screen.locate(2.0f, 1.0f);
        screen.print_text(" In  ciascuna delle ", cf::End::Stay);
        screen.print_text(state.words.container, cf::End::Stay);
        path.at(3.0f, 1.0f, " ci sono ", n.per_container, " ", state.words.item, ".");
    } else {
        path.at(4.0f, 1.0f, n.per_container);
    }
    state.choose_mode = false;
    blank_rows(path, 12.0f, 13.0f);
    state.question.text = kNumerator;
    // Text rows 11 to 17 stand on the two fields.
    screen.fill_box(1.0f, 80.0f, 150.0f, 130.0f, 1.0f);
    screen.fill_box(150.0f, 130.0f, 300.0f, 80.0f, 2.0f);

    path.at(11.0f, 1.0f, state.words.container, " verdi");
    ask_container_fraction(path, n.green, 4.0f);
    screen.locate(16.0f, 1.0f);
    screen.print_text(state.words.item, cf::End::Stay);
    pause_before_items(path);
    path.ask(n.green * n.per_container, 16.0f, 13.0f);

    state.question.text = kNumerator;
    path.at(11.0f, 21.0f, state.words.container, " rosse");
    ask_container_fraction(path, n.red, 24.0f);
    screen.locate(16.0f, 24.0f);
    screen.print_text(state.words.item, cf::End::Stay);
    pause_before_items(path);
    path.ask(n.red * n.per_container, 16.0f, 35.0f);

    path.at(18.0f, 1.0f, state.words.item, " delle ", state.words.container, " ?");
    path.ask(n.parts * n.per_container, 18.0f, 34.0f);
}

}  // namespace

void contents_each_level(PathProgram& path) {
    path.place_question(20.0f, 1.0f);
    quantity_block(path);
}

void contents_total_level(PathProgram& path) {
    PathState& state = path.state;
    path.place_question(20.0f, 1.0f);
    // K first, from the total of the contents line; the question text is the one left over.
    path.at(12.0f, 1.0f, state.words.item, " di ciascuna delle ", state.words.container, "?");
    path.ask(state.numbers.per_container, 13.0f, 30.0f);
    path.at(4.0f, 1.0f, state.numbers.per_container);
    blank_rows(path, 12.0f, 13.0f);
    quantity_block(path);
}

void choice_level(PathProgram& path) {
    path.place_question(20.0f, 1.0f);
    choice_block(path);
}

void chosen_contents_level(PathProgram& path) {
    path.place_question(20.0f, 1.0f);
    tell_story(path);
    choice_block(path);
}

}  // namespace level_path
