// SPDX-License-Identifier: GPL-3.0-or-later
// A fraction as an Italian teacher reads it: the numerator as a numeral ("3", "un" for one) and
// the denominator as its ordinal, singular after one and plural after any other numerator.
// The ordinals up to ten have names of their own; from eleven up the ordinal is the number's
// word with "-esimo".

#include <array>
#include <string>

#include "common_frame/narration.hpp"

namespace cf {

namespace {

constexpr std::array<const char*, 20> kUnits = {
    "zero",        "uno",      "due",    "tre",         "quattro",  "cinque",    "sei",
    "sette",       "otto",     "nove",   "dieci",       "undici",   "dodici",    "tredici",
    "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
constexpr std::array<const char*, 10> kTens = {"",         "",          "venti",    "trenta",
                                               "quaranta", "cinquanta", "sessanta", "settanta",
                                               "ottanta",  "novanta"};
// The singular ordinals with names of their own, by denominator.
constexpr std::array<const char*, 11> kOwnOrdinals = {
    "", "", "mezzo", "terzo", "quarto", "quinto", "sesto", "settimo", "ottavo", "nono", "decimo"};

bool starts_with_vowel(const std::string& word) {
    return !word.empty() && (word[0] == 'u' || word[0] == 'o');
}

// A tens word before "uno" or "otto" loses its last vowel: "ventuno", "trentotto".
std::string below_hundred(std::int64_t n) {
    if (n < 20) return kUnits[static_cast<std::size_t>(n)];
    std::string word = kTens[static_cast<std::size_t>(n / 10)];
    const std::int64_t unit = n % 10;
    if (unit == 0) return word;
    const std::string unit_word = kUnits[static_cast<std::size_t>(unit)];
    if (starts_with_vowel(unit_word)) word.pop_back();
    return word + unit_word;
}

std::string below_thousand(std::int64_t n) {
    if (n < 100) return below_hundred(n);
    const std::int64_t hundreds = n / 100, rest = n % 100;
    std::string word =
        hundreds == 1 ? "cento" : std::string(kUnits[static_cast<std::size_t>(hundreds)]) + "cento";
    if (rest == 0) return word;
    const std::string rest_word = below_hundred(rest);
    if (rest_word.rfind("ott", 0) == 0) word.pop_back();  // "centottanta"
    return word + rest_word;
}

// The cardinal word, up to 999999.
std::string number_word(std::int64_t n) {
    if (n < 1000) return below_thousand(n);
    const std::int64_t thousands = n / 1000, rest = n % 1000;
    std::string word = thousands == 1 ? "mille" : below_thousand(thousands) + "mila";
    return rest == 0 ? word : word + below_thousand(rest);
}

bool ends_with(const std::string& word, const std::string& end) {
    return word.size() >= end.size() &&
           word.compare(word.size() - end.size(), end.size(), end) == 0;
}

std::string singular_ordinal(std::int64_t d) {
    if (d <= 10) return kOwnOrdinals[static_cast<std::size_t>(d)];
    std::string word = number_word(d);
    if (ends_with(word, "mila")) return word.substr(0, word.size() - 4) + "millesimo";
    // "ventitreesimo", "trentaseiesimo" keep their last vowel; the others lose it.
    if (!ends_with(word, "tre") && !ends_with(word, "sei")) word.pop_back();
    return word + "esimo";
}

}  // namespace

std::string fraction_words(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 2 || denominator > 999999 || numerator < 0) {
        return std::to_string(numerator) + " fratto " + std::to_string(denominator);
    }
    std::string ordinal = singular_ordinal(denominator);
    if (numerator == 1) return "un " + ordinal;
    ordinal.back() = 'i';  // "quarto" to "quarti", "dodicesimo" to "dodicesimi"
    return std::to_string(numerator) + " " + ordinal;
}

}  // namespace cf
