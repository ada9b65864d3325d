// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of the levels and the pictures they start from.

#include <string>
#include <string_view>

#include "path_program.hpp"

namespace level_path {

// The picture: D containers side by side, N green and D-N red, each with an arrow under it.
void draw_containers(PathProgram& path);
// What a listener hears of it: "Ci sono 9 confezioni: 4 verdi e 5 rosse."
std::string containers_words(float all, float green, float red, std::string_view container);
// K drawn at random and the line that tells what the containers hold.
void show_contents(PathProgram& path);

// Reading the fractions off the picture.
void level_one(PathProgram& path);
void level_two(PathProgram& path);
void fraction_bar_level(PathProgram& path);  // levels 3 to 6, by the current level number
void story_level(PathProgram& path);         // level 7: the numbers told, not drawn
// The three rows that tell D and D-N in a short story (levels 7 and 12).
void tell_story(PathProgram& path);

// From the fraction of the containers to the fraction of the items.
void contents_each_level(PathProgram& path);    // level 8
void contents_total_level(PathProgram& path);   // level 9
void choice_level(PathProgram& path);           // levels 10 and 11
void chosen_contents_level(PathProgram& path);  // level 12: the pupil chooses K

// The last level: 8 bags, 5 green and 3 red, with one more sticker in each at every turn.
[[noreturn]] void eighths_level(PathProgram& path);
void eighths_turn(PathProgram& path);

}  // namespace level_path
