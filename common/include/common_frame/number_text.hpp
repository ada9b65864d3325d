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
