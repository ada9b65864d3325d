// SPDX-License-Identifier: GPL-3.0-or-later
#include "beep_tone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cf {

namespace {
constexpr float kLoudness = 0.25f;      // of full scale: clearly heard, never harsh
constexpr float kFadeSeconds = 0.005f;  // soft edges, so the tone starts and stops without a click
constexpr float kHighestHarmonic = 9000.0f;  // hertz; a square wave's odd harmonics up to here
}  // namespace

std::vector<std::int16_t> beep_tone(int sample_rate) {
    if (sample_rate <= 0) return {};
    const float rate = static_cast<float>(sample_rate);
    const auto count = static_cast<std::size_t>(std::lround(kBeepSeconds * rate));
    const float top = std::min(kHighestHarmonic, rate * 0.45f);
    const float fade = kFadeSeconds * rate;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        float wave = 0.0f;
        for (float k = 1.0f; k * kBeepFrequency < top; k += 2.0f) {
            wave += std::sin(2.0f * std::numbers::pi_v<float> * k * kBeepFrequency * t) / k;
        }
        wave *= 4.0f / std::numbers::pi_v<float>;  // a square wave of height 1
        const float from_edge = std::min(static_cast<float>(i), static_cast<float>(count - 1 - i));
        const float envelope = std::min(1.0f, from_edge / fade);
        const float value = std::clamp(wave * envelope * kLoudness, -1.0f, 1.0f);
        samples[i] = static_cast<std::int16_t>(std::lround(value * 32767.0f));
    }
    return samples;
}

}  // namespace cf
