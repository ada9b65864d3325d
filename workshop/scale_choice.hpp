// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of the fraction width N on the 480-pixel scale of the equality and tank exercises:
// the widths offered to the pupil and the rule that accepts one.

#include <cmath>

namespace workshop {

inline constexpr float kScaleLength = 480.0f;

// Printed at (11, 1); it runs on into row 12.
inline constexpr const char* kScaleChoices =
    "scegli tra  questi numeri   2, 3, 4, 5 ,6 ,8 ,10, 12, 15, 16, 20, 24, 30, 32, 40, 48 ,60, "
    "80,96, 120, 160, 240 ";

// A width is taken when it is at least 2 pixels and cuts the scale into a whole number of
// fractions; a width that is not whole itself, such as 2.5, can do that too.
inline bool cuts_scale_evenly(float step) {
    const float parts = kScaleLength / step;
    return step >= 2.0f && !(parts > std::floor(parts));
}

}  // namespace workshop
