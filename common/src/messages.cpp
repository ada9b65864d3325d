// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/messages.hpp"

#include <cstdarg>
#include <cstdio>

namespace cf {

std::string message(const char* english_format, ...) {
    const char* format = tr(english_format);
    std::va_list values;
    va_start(values, english_format);
    std::va_list again;
    va_copy(again, values);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

}  // namespace cf

#ifdef __EMSCRIPTEN__

namespace cf {

// A web page has no command line: its messages stay as written.
void start_messages() {}
const char* tr(const char* english) { return english; }
const char* tr_n(const char* singular, const char* plural, unsigned long n) {
    return n == 1 ? singular : plural;
}

}  // namespace cf

#else

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <string>

namespace cf {

namespace {

// One catalogue for the whole suite: the programs share most of their messages.
constexpr const char* kDomain = "fractions-suite";

// share/locale beside the folder the running program is in.
std::string locale_folder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    path.resize(static_cast<std::size_t>(length));
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return {};
    return path.substr(0, slash) + "/../share/locale";
}

}  // namespace

void start_messages() {
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    const std::string folder = locale_folder();
    if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
}

const char* tr(const char* english) { return dgettext(kDomain, english); }

const char* tr_n(const char* singular, const char* plural, unsigned long n) {
    return dngettext(kDomain, singular, plural, n);
}

}  // namespace cf

#endif
