// SPDX-License-Identifier: GPL-3.0-or-later
// Any value through any picture of digit positions and a point: either the picture's width
// exactly, or "%" and the whole value.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common_frame/number_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float) + 2) return 0;
    float x;
    std::memcpy(&x, data, sizeof x);
    if (!std::isfinite(x)) return 0;
    const int before = data[4] % 8;
    const int after = data[5] % 6;
    std::string picture(static_cast<std::size_t>(before), '#');
    if (after > 0 || before == 0) picture += '.' + std::string(static_cast<std::size_t>(after), '#');
    const std::string text = cf::format_using(picture, x);
    if (text.empty()) std::abort();
    if (text.front() == '%') {
        if (text.size() <= picture.size()) std::abort();
    } else if (text.size() != picture.size()) {
        std::abort();
    }
    if (text.find_first_not_of(" %-.0123456789") != std::string::npos) std::abort();
    return 0;
}
