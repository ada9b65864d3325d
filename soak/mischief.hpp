// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines a pupil might type, and lines mischief might: right-looking and wrong numbers, words,
// the programs' own answers, empty lines, huge and tiny numbers, a sign or a point alone, commas
// and quotes, very long lines, control characters, broken UTF-8 and NUL bytes.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace soak {

class Mischief {
public:
    // `answers`: the program's own one-word answers besides "M" (navigation and the like).
    // `end_weight`: how often, in a thousand lines, "M" or "m" is typed.
    Mischief(std::uint64_t seed, std::vector<std::string> answers, int end_weight);
    std::string next_line();

private:
    std::string number();
    std::string noise(std::size_t length);

    std::mt19937_64 random_;
    std::vector<std::string> answers_;
    int end_weight_;
};

}  // namespace soak
