// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up of a turn: two random numbers, the denominator D and the numerator N below it,
// and the words that name the fraction, the containers and their items.

#include <array>
#include <cmath>

#include "path_program.hpp"

namespace level_path {

namespace {

struct WordsRow {
    float parts;
    FractionWords words;
};

constexpr std::array<WordsRow, 9> kWords = {{
    {2.0f, {"mezzi", "scatole", "caramelle"}},
    {3.0f, {"terzi", "confezioni", "lattine"}},
    {4.0f, {"quarti", "bustine", "figurine"}},
    {5.0f, {"quinti", "confezioni", "lattine"}},
    {6.0f, {"sesti", "scatole", "caramelle"}},
    {7.0f, {"settimi", "bustine", "figurine"}},
    {8.0f, {"ottavi", "bustine", "figurine"}},
    {9.0f, {"noni", "confezioni", "lattine"}},
    {10.0f, {"decimi", "scatole", "caramelle"}},
}};

}  // namespace

const FractionWords* words_for(float parts) {
    for (const WordsRow& row : kWords) {
        if (row.parts == parts) return &row.words;
    }
    return nullptr;
}

void PathProgram::new_turn() {
    state.turn_count += 1.0f;
    screen.seed_random(screen.clock_seconds());
    TurnNumbers& n = state.numbers;
    const float range = state.random_range;
    // Both numbers are drawn again together until the numerator is below the denominator, so
    // there are always green and red containers.
    do {
        n.parts = std::floor(screen.random() * range) + 1.0f;
        n.green = std::floor(screen.random() * range) + 1.0f;
    } while (!(n.green < n.parts));
    n.red = n.parts - n.green;
    // Past ten parts (the story level, where the range grows) the words of the turn before stay.
    if (const FractionWords* words = words_for(n.parts)) state.words = *words;
    state.box_counter = 0.0f;
}

}  // namespace level_path
