// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_words.hpp"

#include "common_frame/number_text.hpp"

namespace workshop {

std::string divided_bar(std::string_view divided, float parts, float shown, const PartsLook& look) {
    std::string out =
        std::string(divided) + " in " + cf::counted(parts, "parte uguale", "parti uguali");
    // A count of exactly 1 takes "è" and look.one; any other positive count takes "sono" and
    // look.many.
    if (shown > 0.0f) {
        out += "; " + cf::counted(shown, "parte", "parti") +
               (shown == 1.0f ? " è " + std::string(look.one) : " sono " + std::string(look.many));
    }
    return out + ".";
}

std::string bar_words(std::string_view name, const BarLook& bar, std::string_view divided) {
    const std::string named(name);
    // Zero parts means not yet divided, so a default BarLook ends here and its shown and look are
    // ignored.
    if (bar.parts == 0.0f) return named + " non è ancora " + std::string(divided) + ".";
    return divided_bar(named + " è " + std::string(divided), bar.parts, bar.shown, bar.look);
}

std::string number_list(const std::vector<float>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The first number gets no separator and the last gets " e ": with three, i = 1 adds ", "
        // and i = 2 adds " e ". An empty list gives an empty string.
        if (i > 0) out += i + 1 == numbers.size() ? " e " : ", ";
        out += cf::plain_number(numbers[i]);
    }
    return out;
}

}  // namespace workshop
