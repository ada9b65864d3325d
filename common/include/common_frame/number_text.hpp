// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How numbers become text on the screen and how typed text becomes a number.

#include <string>
#include <string_view>

namespace cf {

// The text print_number shows: a minus sign or a blank, at most 7 significant digits, no
// trailing zeros, no point for whole values, no 0 before the point below 1, exponent form
// when more than 7 digits would stand before the point; then one blank.
std::string format_number(float x);

// A number as a sentence writes it: format_number's digits without its blanks, and a 0 before a
// point that would start it ("0.5", "-0.25", "15800").
std::string plain_number(float x);
// A count and its noun, singular for one: "1 parte", "3 parti".
std::string counted(float n, std::string_view one, std::string_view many);

// The text print_using shows for a picture such as "##.##": rounded to the picture's decimals,
// right-aligned in its width, "%" and the whole value when it does not fit.
std::string format_using(std::string_view picture, float x);

// The numeric value of a text: blanks are skipped anywhere; an optional sign, digits, a point
// and an exponent are read up to the first other character. No number gives 0; a value beyond
// single precision gives the largest single value with its sign.
float value_of(std::string_view text);

// True when the whole text (blanks aside) is one number as value_of reads it.
bool is_number(std::string_view text);

}  // namespace cf
