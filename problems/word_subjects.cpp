// SPDX-License-Identifier: GPL-3.0-or-later
#include "word_subjects.hpp"

#include <cmath>

namespace problems {

// Holds the wording of the word problems in a constant table and finds an entry by the number
// typed, with a linear search that falls back to the first entry.
const std::array<WordSubject, 12> kWordSubjects = {{
    {1.0f, "BANANE", "VENDUTE", "RIMASTE", true},
    {4.0f, "PALLINE", "ROSSE", "GIALLE", true},
    {7.0f, "km", "percorsi", "da percorrere", false},
    {10.0f, "litri", "di aranciata", "di pompelmo", false},
    {13.0f, "CARAMELLE", "ALLA MENTA", "ALLA FRAGOLA", true},
    {16.0f, "kg", "DI MELE", "DI KIWI", false},
    {19.0f, "hg", "DI PROSCIUTTO", "DI FORMAGGIO", false},
    {22.0f, "cl", "versati", "rimasti", false},
    {25.0f, "libri", "gialli", "di avventure", false},
    {28.0f, "PELUCHES", "GATTI", "ORSI", false},
    {31.0f, "BRIOCHES", "ALLA CIOCCOLATA", "ALLA MARMELLATA", true},
    {34.0f, "CIOCCOLATINI", "AL LATTE", "FONDENTI", false},
}};

const WordSubject& word_subject(float index) {
    // The indexes are whole floats, so after rounding == is exact: 3.6 becomes 4 and finds
    // PALLINE.
    const float whole = std::nearbyint(index);
    for (const WordSubject& subject : kWordSubjects) {
        if (subject.index == whole) return subject;
    }
    // A number between entries, such as 5, gets BANANE.
    return kWordSubjects.front();
}

}  // namespace problems
