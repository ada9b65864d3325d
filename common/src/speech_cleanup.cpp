// SPDX-License-Identifier: GPL-3.0-or-later
// The rules that turn a row of the screen into what a voice should read. They are applied in
// the order of the table; each is a pattern and what a match becomes.

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>
#include <string>

#include "common_frame/narration.hpp"
#include "utf8.hpp"

namespace cf {

namespace {

// Stands for a pause while the rules run; becomes a comma and a blank at the end, which every
// voice reads as a short breath. A control code, so no printed character can be mistaken for it.
constexpr char kPause = '\x1F';

using Replace = std::string (*)(const std::smatch&);

struct SpeechRule {
    const char* what;     // what the rule is for
    const char* pattern;  // an ECMAScript pattern over the row's UTF-8 text
    Replace replace;
};

std::string nothing(const std::smatch&) { return {}; }
std::string pause(const std::smatch&) { return std::string(1, kPause); }
std::string blank(const std::smatch&) { return " "; }

// "R=FINE" is the key R and what it does: "R: fine."
std::string key_and_meaning(const std::smatch& m) {
    std::string meaning = m[3].str();
    std::transform(meaning.begin(), meaning.end(), meaning.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return m[1].str() + m[2].str() + ": " + meaning + ".";
}

// "1.5" is read "1,5"; a point before the first digit gets its zero: ".5" is "0,5".
std::string decimal_comma(const std::smatch& m) {
    return m[1].str() + (m[2].matched && m[2].length() > 0 ? m[2].str() : "0") + "," + m[3].str();
}

const std::array kRules = {
    SpeechRule{"the two faces say nothing", "\x01|\x02|\xE2\x98\xBA|\xE2\x98\xBB", nothing},
    SpeechRule{"control codes are blanks", "[\x03-\x1E\x7F]", blank},
    SpeechRule{"a legend key and its meaning", "(^|[ \t])([A-Z0-9])=([A-Za-z][A-Za-z']*)",
               key_and_meaning},
    SpeechRule{"a decimal point inside a number is a comma", "(^|[^0-9.])([0-9]*)\\.([0-9])",
               decimal_comma},
    SpeechRule{"arrows and runs of drawing characters are pauses",
               "<?[-=]{2,}>?|<[-=]+|[-=]+>|\\*{2,}|_{2,}|~{2,}|\\.( ?\\.)+", pause},
    SpeechRule{"blanks collapse to one", "[ \t]+", blank},
};

// A regex replace with a computed replacement.
std::string replace_all(const std::string& text, const std::regex& re, Replace replace) {
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), re), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        out += replace(*it);
        last = (*it)[0].second;
    }
    out.append(last, text.cend());
    return out;
}

bool closes_a_phrase(char c) { return c == '?' || c == '.' || c == '!' || c == ':' || c == ';' || c == ','; }

// Pauses side by side are one; none at the ends of a row or before a mark that closes a phrase
// (the mark is its own pause). Blanks around a pause go with it.
std::string settle_pauses(const std::string& text) {
    std::string out;
    bool pending = false;
    for (const char c : text) {
        if (c == kPause) {
            pending = true;
            continue;
        }
        if (c == ' ' && (pending || out.empty() || out.back() == ' ')) continue;
        if (pending) {
            while (!out.empty() && out.back() == ' ') out.pop_back();
            if (!out.empty() && !closes_a_phrase(c)) out += ", ";
            pending = false;
        }
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

std::string clean_for_speech(std::u32string_view row) {
    // Compiled once: the table is fixed for the life of the program.
    static const auto compiled = [] {
        std::array<std::regex, kRules.size()> res;
        for (std::size_t i = 0; i < kRules.size(); ++i) res[i] = std::regex(kRules[i].pattern);
        return res;
    }();
    std::string text = encode_utf8(row);
    for (std::size_t i = 0; i < kRules.size(); ++i) text = replace_all(text, compiled[i], kRules[i].replace);
    return settle_pauses(text);
}

}  // namespace cf
