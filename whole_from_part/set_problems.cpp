// SPDX-License-Identifier: GPL-3.0-or-later
// The problem bank. Each statement reads as one sentence with the fraction written in column
// form in the middle: the digits stand alone on rows 15 and 17, over and under a bar of five
// hyphens on row 16. The blanks that pad the lines are part of the texts: they wipe whatever a
// shorter line would leave behind.
#include <array>

#include "set_problem.hpp"

namespace whole_from_part {

namespace {

// A digit of the fraction in column 23, and the bar in columns 21 to 25 under or over it.
constexpr std::string_view kDigit2 = "                      2          ";
constexpr std::string_view kDigit3 = "                      3          ";
constexpr std::string_view kDigit4 = "                      4          ";
constexpr std::string_view kDigit5 = "                      5          ";
constexpr std::string_view kDigit7 = "                      7          ";
constexpr std::string_view kDigit8 = "                      8          ";
constexpr std::string_view kDigit9 = "                      9          ";
constexpr std::string_view kBar = "                    -----        ";

constexpr std::string_view kGrossWeight = "del peso totale,quanto sarà il peso lordo ?";

constexpr StatementLine kWine[] = {
    {14.0f, "Marco ha spillato dalla botte i  "},
    {15.0f, kDigit3},
    {16.0f, kBar},
    {17.0f, kDigit4},
    {18.0f, "del vino, cioè 120 litri. Quanto vino conteneva la botte?"},
};

constexpr StatementLine kTax[] = {
    {14.0f, "Con  15.800 euro ho saldato  i  "},
    {15.0f, kDigit2},
    {16.0f, kBar},
    {17.0f, kDigit3},
    {18.0f, "di una tassa. L'intera tassa ammontava a euro ?"},
};

constexpr StatementLine kTerrace[] = {
    {14.0f, "Sono state usate 128 piastrelle per coprire i "},
    {15.0f, kDigit4},
    {16.0f, kBar},
    {17.0f, kDigit7},
    {18.0f, "del terrazzo. Per l'intero terrazzo occorrono n......piastrelle."},
};

constexpr StatementLine kTrack[] = {
    {14.0f, "800 metri sono i                              "},
    {15.0f, kDigit4},
    {16.0f, kBar},
    {17.0f, kDigit5},
    {18.0f, "della lunghezza di una pista. Quanto è lunga la pista?          "},
};

// This one sets its fraction further left, with the rest of the sentence beside the bar.
constexpr StatementLine kSchool[] = {
    {14.0f, "300 bambini sono                              "},
    {15.0f, "               2          "},
    {16.0f, "              -----  degli alunni di una scuola."},
    {17.0f, "               3          "},
    {18.0f, " Quanti sono i bambini frequentanti la scuola ?"},
};

// The two cases start higher, on row 12, and leave row 14 empty.
constexpr StatementLine kWater[] = {
    {12.0f, "L'acqua di una cassa piena di bottiglie di acqua minerale pesa "},
    {13.0f, "                 20 kg.                       "},
    {15.0f, kDigit4},
    {16.0f, "Se l'acqua è i      -----        "},
    {17.0f, kDigit5},
    {18.0f, kGrossWeight},
};

constexpr StatementLine kPasta[] = {
    {12.0f, "La pasta di una cassa pesa"},
    {13.0f, "                 32 kg.                       "},
    {15.0f, kDigit8},
    {16.0f, "Se la pasta è       -----        "},
    {17.0f, kDigit9},
    {18.0f, kGrossWeight},
};

constexpr std::array<SetProblem, 7> kBank = {{
    {kWine, 3.0f, 4.0f, 120.0f, "litri"},
    {kTax, 2.0f, 3.0f, 15800.0f, "Euro"},
    {kTerrace, 4.0f, 7.0f, 128.0f, "piastrelle"},
    {kTrack, 4.0f, 5.0f, 800.0f, "metri     "},
    {kSchool, 2.0f, 3.0f, 300.0f, "bambini   "},
    {kWater, 4.0f, 5.0f, 20.0f, "kg   "},
    {kPasta, 8.0f, 9.0f, 32.0f, "kg   "},
}};

}  // namespace

std::span<const SetProblem> set_problem_bank() { return kBank; }

}  // namespace whole_from_part
