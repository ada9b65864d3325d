// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/number_text.hpp"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace cf {
namespace {

// A magnitude as decimal digits: value = 0.d1d2d3... × 10^(point), no trailing zeros.
struct Decimal {
    std::string digits;  // empty for zero
    int point = 0;       // how many digits stand before the decimal point
};

// The value to 7 significant digits, as the screen shows numbers.
Decimal seven_digits(float magnitude) {
    Decimal d;
    if (magnitude == 0.0f) return d;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(magnitude));
    // buffer: d.dddddde±XX
    std::string text(buffer);
    const auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.point = std::stoi(text.substr(e + 1)) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds a decimal to `decimals` places after the point, halves away from zero.
Decimal round_to(Decimal d, int decimals) {
    const int keep = d.point + decimals;  // digits kept
    if (keep < 0) return Decimal{};      // below half of the last place: rounds to zero
    if (static_cast<int>(d.digits.size()) <= keep) return d;
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.point = 0;
    return d;
}

// Digit i of the decimal counted from the most significant (position 0 is 10^(point-1)).
char digit_at(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                             : '0';
}

float finite_or_largest(float x) {
    if (std::isnan(x)) return 0.0f;
    if (std::isinf(x)) return x < 0 ? -FLT_MAX : FLT_MAX;
    return x;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The characters of a number as value_of reads them, blanks removed: how far they go and
// whether the mantissa had any digit.
struct Scan {
    std::string cleaned;
    std::size_t consumed = 0;  // characters of the text used, blanks included
    bool has_digits = false;
    long long exponent_hint = 0;  // integer digits plus exponent: tells overflow from underflow
};

// The cleaned characters (sign, digits, point, exponent) as a double.
std::errc parse_cleaned(const std::string& cleaned, double& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value).ec;
#else
    // Standard libraries without from_chars for floating point (the web build's) read the same
    // characters with strtod: the cleaned text holds nothing a locale could change.
    errno = 0;
    char* end = nullptr;
    value = std::strtod(cleaned.c_str(), &end);
    if (end == cleaned.c_str()) return std::errc::invalid_argument;
    return errno == ERANGE ? std::errc::result_out_of_range : std::errc();
#endif
}

Scan scan_number(std::string_view text) {
    Scan s;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && is_blank(text[i])) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') s.cleaned += '-';
        ++i;
        skip();
    }
    bool leading = true;
    long long integer_digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        if (text[i] != '0') leading = false;
        if (!leading) ++integer_digits;
        s.cleaned += text[i];
        s.has_digits = true;
        ++i;
        skip();
    }
    if (i < text.size() && text[i] == '.') {
        s.cleaned += '.';
        ++i;
        skip();
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            s.cleaned += text[i];
            s.has_digits = true;
            ++i;
            skip();
        }
    }
    s.consumed = i;
    if (s.has_digits && i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        while (j < text.size() && is_blank(text[j])) ++j;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent += text[j];
            ++j;
            while (j < text.size() && is_blank(text[j])) ++j;
        }
        bool exponent_digits = false;
        long long value = 0;
        const bool negative = exponent.size() > 1 && exponent[1] == '-';
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
            exponent += text[j];
            if (value < 100000) value = value * 10 + (text[j] - '0');
            exponent_digits = true;
            ++j;
            while (j < text.size() && is_blank(text[j])) ++j;
        }
        s.consumed = j;  // the letter counts as read even without digits
        if (exponent_digits) {
            s.cleaned += exponent;
            s.exponent_hint = negative ? -value : value;
        }
    }
    s.exponent_hint += integer_digits;
    while (s.consumed < text.size() && is_blank(text[s.consumed])) ++s.consumed;
    return s;
}

}  // namespace

std::string format_number(float x) {
    x = finite_or_largest(x);
    std::string out = std::signbit(x) && x != 0.0f ? "-" : " ";
    const Decimal d = seven_digits(std::fabs(x));
    if (d.digits.empty()) return out + "0 ";
    if (d.point > 7) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        const int exponent = d.point - 1;  // at most 38 for a single value
        out += "E+";
        out += static_cast<char>('0' + exponent / 10);
        out += static_cast<char>('0' + exponent % 10);
    } else if (d.point > 0) {
        for (int i = 0; i < d.point; ++i) out += digit_at(d, i);
        if (static_cast<int>(d.digits.size()) > d.point) {
            out += '.';
            out.append(d.digits, static_cast<std::size_t>(d.point));
        }
    } else {
        out += ".";
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    }
    return out + " ";
}

std::string format_using(std::string_view picture, float x) {
    x = finite_or_largest(x);
    const auto point = picture.find('.');
    const int width = static_cast<int>(picture.size());
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
    const Decimal d = round_to(seven_digits(std::fabs(x)), decimals);
    std::string whole;
    for (int i = 0; i < d.point; ++i) whole += digit_at(d, i);
    std::string fraction;
    for (int i = 0; i < decimals; ++i) fraction += digit_at(d, d.point + i);
    const bool negative = std::signbit(x) && !d.digits.empty();
    std::string tail;
    if (point != std::string_view::npos) {
        tail += '.';
        tail += fraction;
    }
    // A 0 stands before the point when there is room for it (always when there is no point).
    const std::size_t plain = (negative ? 1u : 0u) + whole.size() + tail.size();
    if (whole.empty() && (static_cast<int>(plain) < width || tail.empty())) whole.push_back('0');
    std::string text;
    if (negative) text += '-';
    text += whole;
    text += tail;
    if (static_cast<int>(text.size()) > width) return text.insert(0, 1, '%');
    return text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
}

float value_of(std::string_view text) {
    const Scan s = scan_number(text);
    if (!s.has_digits) return 0.0f;
    double value = 0.0;
    const std::errc error = parse_cleaned(s.cleaned, value);
    const bool negative = !s.cleaned.empty() && s.cleaned[0] == '-';
    if (error == std::errc::result_out_of_range) {
        if (s.exponent_hint > 0) return negative ? -FLT_MAX : FLT_MAX;
        return negative ? -0.0f : 0.0f;
    }
    if (error != std::errc()) return 0.0f;
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) return negative ? -FLT_MAX : FLT_MAX;
    return static_cast<float>(value);
}

bool is_number(std::string_view text) {
    const Scan s = scan_number(text);
    return s.has_digits && s.consumed == text.size();
}

std::string plain_number(float x) {
    std::string out;
    for (const char c : format_number(x)) {
        if (c != ' ') out += c;
    }
    const std::size_t point = out.find('.');
    if (point == 0 || (point == 1 && out[0] == '-')) out.insert(point, "0");
    return out;
}

std::string counted(float n, std::string_view one, std::string_view many) {
    return plain_number(n) + " " + std::string(n == 1.0f ? one : many);
}

}  // namespace cf
