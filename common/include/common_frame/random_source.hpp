// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The source behind Screen::random. Programs seed it from the clock; tests put in their own.

#include <cstdint>

namespace cf {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(float seed) = 0;
    // Uniform in [0, 1).
    virtual float next() = 0;
};

// A small, fast generator (splitmix64) seeded from the bits of the seed value.
class DefaultRandom final : public RandomSource {
public:
    void seed(float seed) override;
    float next() override;

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace cf
