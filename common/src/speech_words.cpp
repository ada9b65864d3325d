// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech_words.hpp"

#include <array>

namespace cf {

namespace {

using Where = SpokenWord::Where;

// Longer words first where one begins another.
constexpr std::array kWords = {
    // Spelled out for the eye.
    SpokenWord{U"I N V I O", U"invio"},
    SpokenWord{U"i n v i o", U"invio"},
    // Shortened; the clock's labels stand apart from what is printed before them on their row.
    SpokenWord{U"SEC.", U"secondi", Where::OwnPhrase},
    SpokenWord{U"MIN.", U"minuti", Where::OwnPhrase},
    SpokenWord{U"min.", U"minimo"},
    SpokenWord{U"max", U"massimo"},
    SpokenWord{U"n.", U"numero", Where::BeforeNumber},
    SpokenWord{U"km", U"chilometri"},
    SpokenWord{U"kg", U"chilogrammi"},
    SpokenWord{U"hg", U"ettogrammi"},
    SpokenWord{U"1°", U"primo"},
    SpokenWord{U"2°", U"secondo"},
    SpokenWord{U"PIASTR.", U"PIASTRELLE"},
    SpokenWord{U"fraz", U"frazione"},
    SpokenWord{U"PIASTRELLE / GIORNO", U"PIASTRELLE AL GIORNO"},
    SpokenWord{U"(si/no)", U"sì o no"},
    SpokenWord{U"(S/N)", U"S o N"},
    // An apostrophe for the accent the screen cannot show.
    SpokenWord{U"GIA'", U"già"},
    // Misspelt or cut short on the screen.
    SpokenWord{U"LIVELL0", U"LIVELLO"},
    SpokenWord{U"II PIASTRELLISTA", U"IL PIASTRELLISTA"},
    SpokenWord{U"SOTTR", U"SOTTRAZIONI"},
    // The screen's own message for a typed line that is not a number, and the way in.
    SpokenWord{U"Redo from start", U"Numero non valido: riscrivilo; per i decimali usa il punto."},
};

}  // namespace

std::span<const SpokenWord> spoken_words() { return kWords; }

}  // namespace cf
