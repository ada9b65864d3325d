// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/typed_line.hpp"

namespace cf {

// Reduces a typed line to the single value it holds, or nullopt when a comma stands outside the
// quotes; an empty or all-blank line gives an empty string, not nullopt.
std::optional<std::string> accept_typed_line(std::string_view typed) {
    std::size_t start = 0;
    while (start < typed.size() && (typed[start] == ' ' || typed[start] == '\t')) ++start;
    std::string_view line = typed.substr(start);
    if (!line.empty() && line[0] == '"') {
        const auto close = line.find('"', 1);
        // A quote left open takes the rest of the line, commas and trailing blanks included.
        if (close == std::string_view::npos) return std::string(line.substr(1));
        if (line.substr(close + 1).find(',') != std::string_view::npos) return std::nullopt;
        return std::string(line.substr(1, close - 1));
    }
    if (line.find(',') != std::string_view::npos) return std::nullopt;
    std::size_t end = line.size();
    while (end > 0 && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
    return std::string(line.substr(0, end));
}

}  // namespace cf
