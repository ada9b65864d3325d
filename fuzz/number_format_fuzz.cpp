// SPDX-License-Identifier: GPL-3.0-or-later
// Any single value printed as a number: a sign or blank first, one blank last, and reading it
// back gives the value to seven significant digits.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common_frame/number_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float)) return 0;
    float x;
    std::memcpy(&x, data, sizeof x);
    if (!std::isfinite(x)) return 0;
    const std::string text = cf::format_number(x);
    if (text.size() < 3 || (text.front() != ' ' && text.front() != '-') || text.back() != ' ') std::abort();
    if (text.find_first_not_of(" -+.0123456789E") != std::string::npos) std::abort();
    const float back = cf::value_of(text);
    if (std::fabs(x) >= FLT_MIN) {
        const double relative = std::fabs(static_cast<double>(back) - x) / std::fabs(static_cast<double>(x));
        if (relative > 5.7e-7) std::abort();  // half a unit of the 7th digit, and the single rounding
    }
    if (x != 0.0f && std::signbit(back) != std::signbit(x)) std::abort();
    return 0;
}
