// SPDX-License-Identifier: GPL-3.0-or-later
#include "mischief.hpp"

#include <array>

namespace soak {

namespace {
// Values at the edges of number reading: close to the largest and smallest a float holds, too
// large even for a double (1E400), an exponent without digits, blanks around a digit, a decimal
// comma.
constexpr std::array<const char*, 22> kOddNumbers = {
    "1E38", "-1E38", "1E-45", "9999999", "0.1", "-", "+", ".", "-.", "1E", "1E400", "-0",
    "0", "09", "9.0", "2.5", "3.0", "1e+", "  7  ", "3 gatti", "1,5", "\"12\"",
};
constexpr std::array<const char*, 12> kWords = {
    "si", "no", "SI", "NO", "BANANE", "rimaste", "ciao", "RR", "Rr", "mm", "boh", "àèéìòù°",
};
}  // namespace

Mischief::Mischief(std::uint64_t seed, std::vector<std::string> answers, int end_weight)
    : random_(seed), answers_(std::move(answers)), end_weight_(end_weight) {}

std::string Mischief::number() {
    // Seven times in ten a plain number from 0 to 30; the other three kinds, up to 1000, negative
    // and with a decimal point, come once in ten each.
    std::uniform_int_distribution<int> small(0, 30), larger(0, 1000), kind(0, 9);
    switch (kind(random_)) {
    case 0:
        return std::to_string(larger(random_));
    case 1:
        return "-" + std::to_string(small(random_));
    case 2:
        return std::to_string(small(random_)) + "." + std::to_string(small(random_));
    default:
        return std::to_string(small(random_));
    }
}

// The result can be shorter than `length`, since a newline drawn is dropped and not replaced. NUL
// bytes stay in.
std::string Mischief::noise(std::size_t length) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s;
    for (std::size_t i = 0; i < length; ++i) {
        const int b = byte(random_);
        if (b != '\n') s += static_cast<char>(b);  // a newline would end the line
    }
    return s;
}

std::string Mischief::next_line() {
    std::uniform_int_distribution<int> pick(0, 999);
    const int p = pick(random_);
    if (p < end_weight_) return p % 2 ? "M" : "m";
    // The bands below are thousandths counted after the end weight. With a weight of 8, q runs
    // from 0 to 991, so the last band is the one that shrinks.
    const int q = p - end_weight_;
    std::uniform_int_distribution<std::size_t> any_odd(0, kOddNumbers.size() - 1),
        any_word(0, kWords.size() - 1);
    if (q < 420) return number();
    if (q < 520) return "";
    // Without answers this band falls through to the odd numbers, which then take 180 values of q
    // instead of 100.
    if (q < 600 && !answers_.empty()) {
        std::uniform_int_distribution<std::size_t> any(0, answers_.size() - 1);
        return answers_[any(random_)];
    }
    if (q < 700) return kOddNumbers[any_odd(random_)];
    if (q < 780) return kWords[any_word(random_)];
    if (q < 800) return std::string(300, static_cast<char>('0' + q % 10));
    if (q < 820) return "\"" + number() + ",\"" + (q % 2 ? "," : "");
    // F1, F2 and F3 too.
    if (q < 840) return std::string("\x1b[2J\x07\b\b\b\x11\x12\x13", 11) + number();
    // The literal is split because "\02" would be read as a single octal code, and the length is
    // given because the text would otherwise stop at the NUL.
    if (q < 860) return std::string("1\0" "2", 3);
    if (q < 880) return std::string("\xff\xfe\xc3", 3) + number();
    if (q < 900) return noise(40);
    return number() + std::string(static_cast<std::size_t>(q % 5), ' ');
}

}  // namespace soak
