// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The beep of the window display: the short square-wave tone a PC speaker gave, made of its
// first odd harmonics so that it sounds clean at any sample rate.

#include <cstdint>
#include <vector>

namespace cf {

inline constexpr float kBeepFrequency = 800.0f;  // hertz
inline constexpr float kBeepSeconds = 0.25f;

// Mono signed 16-bit samples of one beep at this sample rate.
std::vector<std::int16_t> beep_tone(int sample_rate);

}  // namespace cf
