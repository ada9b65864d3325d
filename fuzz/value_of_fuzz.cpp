// SPDX-License-Identifier: GPL-3.0-or-later
// Any text turned into a number: always a finite single value, the same with blanks removed.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common_frame/number_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const float v = cf::value_of(text);
    if (!std::isfinite(v)) std::abort();
    std::string packed;
    for (char c : text) {
        if (c != ' ' && c != '\t') packed += c;
    }
    const float w = cf::value_of(packed);
    if (!(v == w || (std::isnan(v) && std::isnan(w)))) std::abort();
    if (cf::is_number(text) && v != cf::value_of(std::string(text) + "x")) std::abort();
    return 0;
}
