// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sentences that tell a listener what the workshop's pictures show: a bar (the road, a
// rectangle, the wall, the tank) cut into equal parts with some of them marked or filled, and
// lists of the sizes drawn so far.

#include <string>
#include <string_view>
#include <vector>

namespace workshop {

// How the parts of a bar that the pupil chose stand in its picture, as "1 parte è colorata" and
// "3 parti sono colorate" say it.
struct PartsLook {
    std::string_view one;   // "colorata"
    std::string_view many;  // "colorate"
};
inline constexpr PartsLook kMarked = {"segnata", "segnate"};
inline constexpr PartsLook kColoured = {"colorata", "colorate"};
inline constexpr PartsLook kFull = {"piena", "piene"};

// "La strada è divisa in 12 parti uguali; 3 parti sono colorate." `divided` is the bar and its
// verb ("La strada è divisa"); with no parts shown only the division is told.
std::string divided_bar(std::string_view divided, float parts, float shown = 0.0f,
                        const PartsLook& look = kColoured);

// A bar by its name ("Il primo rettangolo", "La seconda barra") as its picture shows it: not yet
// divided until its scale is drawn, then its parts and those shown; `divided` agrees with the
// name ("diviso", "divisa").
struct BarLook {
    float parts = 0.0f;  // 0 until the scale cuts it
    float shown = 0.0f;
    PartsLook look = kColoured;
};
std::string bar_words(std::string_view name, const BarLook& bar,
                      std::string_view divided = "diviso");

// "14", "14 e 5", "14, 5 e 8": the sizes in the order they were drawn.
std::string number_list(const std::vector<float>& numbers);

}  // namespace workshop
