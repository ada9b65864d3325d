// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The subjects of the word problem: a noun and the two parts the total is split into.

#include <array>
#include <string_view>

namespace problems {

struct WordSubject {
    float index;  // the number the pupil types to choose it: 1, 4, 7, ... 34
    std::string_view noun;
    std::string_view first_part;
    std::string_view second_part;
    bool feminine;  // asked with "QUANTE" and "QUELLE"
};

extern const std::array<WordSubject, 12> kWordSubjects;

// The subject chosen with a number whose nearest whole value is 1, 4, 7, ... 34.
const WordSubject& word_subject(float index);

}  // namespace problems
