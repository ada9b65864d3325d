// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line messages of the programs and of the report, in English as written here and
// in the language of the user's locale when a translation is installed (Italian for now).
// Only the language of messages and the character set are taken from the locale: numbers are
// always read and written by the programs' own rules (the Italian locale's decimal comma would
// change them), and dates by the results' own format.

#include <string>

namespace cf {

// Takes the language of messages and the character set from the environment (LC_MESSAGES and
// LC_CTYPE, through LC_ALL and LANG as usual) and finds the translations: in share/locale beside
// the folder of the program, as installed (/usr/bin and /usr/share/locale) and as built (the
// build tree's share/locale). Call once, first thing in main.
void start_messages();

// The message in the user's language; the English text itself when there is no translation.
const char* tr(const char* english) __attribute__((format_arg(1)));

// The same for a message that names a number: the singular or the plural as the language
// wants it for n.
const char* tr_n(const char* singular, const char* plural, unsigned long n)
    __attribute__((format_arg(1))) __attribute__((format_arg(2)));

// Marks a text of a table for translation where it is written; tr() translates it where it is
// used.
constexpr const char* to_translate(const char* english) { return english; }

// A message of the user's language with its values, printf-style: message("cannot read %s",
// name). The translations keep the same conversions, in the same order (msgfmt checks them).
std::string message(const char* english_format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace cf
