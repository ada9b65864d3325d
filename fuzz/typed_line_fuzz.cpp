// SPDX-License-Identifier: GPL-3.0-or-later
// Any line a pupil can type: the reading rules never fail, and what they accept obeys them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common_frame/typed_line.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const auto accepted = cf::accept_typed_line(typed);
    const bool quoted = typed.find_first_not_of(" \t") != std::string_view::npos &&
                        typed[typed.find_first_not_of(" \t")] == '"';
    if (!accepted) {
        // Refused only for a comma outside the quotes.
        if (typed.find(',') == std::string_view::npos) std::abort();
        return 0;
    }
    if (accepted->size() > typed.size()) std::abort();
    if (!quoted) {
        if (accepted->find(',') != std::string::npos) std::abort();
        if (!accepted->empty() && (accepted->front() == ' ' || accepted->back() == ' ')) std::abort();
        if (typed.find(*accepted) == std::string_view::npos) std::abort();
    } else if (accepted->find('"') != std::string::npos) {
        std::abort();
    }
    return 0;
}
