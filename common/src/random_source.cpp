// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/random_source.hpp"

#include <cstring>

namespace cf {

void DefaultRandom::seed(float seed) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);  // the bits of the seed (the web build's library lacks bit_cast)
    state_ = 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(bits) << 17);
}

float DefaultRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // 24 random bits give every float in [0, 1) on a uniform grid, never 1 itself.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

}  // namespace cf
