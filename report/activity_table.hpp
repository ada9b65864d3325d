// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every activity of the five programs, as the programs name them in their rows: the columns of
// the class grid, in the order the programs offer them, with the short label the grid shows and
// what the report may say of them.

#include <cstddef>
#include <string_view>

namespace report {

struct KnownActivity {
    std::size_t program;     // index in kProgramTitles
    std::string_view name;   // the "attività" field of its rows
    std::string_view label;  // the grid's column heading
    // An activity that ends when its last question is answered; the others go on turn after
    // turn until the pupil leaves them, so they are never "completata".
    bool can_finish = true;
    // Whether it takes answers as right or wrong; a drawing board takes every number.
    bool judges = true;
};

inline constexpr KnownActivity kKnownActivities[] = {
    {0, "1 - NOMENCLATURA", "1"},
    {0, "2 - CONFRONTO DI FRAZIONI", "2"},
    {0, "3 - CONCETTO DI FRAZIONE", "3"},
    {0, "4 - SOMME DI FRAZIONI E SOTTR", "4"},
    {0, "5 - FRAZIONI COME SCALA (LINEA)", "5", false},
    {0, "6 - FRAZIONI COME SCALA (QUADRATO)", "6", false, false},
    {0, "7 - FRAZIONI COME SCALA (RETTANGOLO)", "7", false, false},
    {0, "8 - UGUAGLIANZA DI FRAZIONI", "8", false},
    {0, "9 - MOLTIPLICAZIONI DI FRAZIONI", "9", false},
    {1, "Livello 1", "1"},
    {1, "Livello 2", "2"},
    {1, "Livello 3", "3"},
    {1, "Livello 4", "4"},
    {1, "Livello 5", "5"},
    {1, "Livello 6", "6"},
    {1, "Livello 7", "7"},
    {1, "Livello 8", "8"},
    {1, "Livello 9", "9"},
    {1, "Livello 10", "10"},
    {1, "Livello 11", "11"},
    {1, "Livello 12", "12"},
    {1, "Livello 13", "13"},
    {2, "PERCORSO COMPLETO", "PC", false},
    {2, "PROBLEMA", "PR", false},
    {2, "VERIFICA GUIDATA", "VG", false},
    {2, "VERIFICA NON GUIDATA", "VN", false},
    {3, "problema n. 1", "1"},
    {3, "problema n. 2", "2"},
    {3, "problema n. 3", "3"},
    {3, "problema n. 4", "4"},
    {3, "problema n. 5", "5"},
    {3, "problema n. 6", "6"},
    {3, "problema n. 7", "7"},
    {4, "II PIASTRELLISTA", "P"},
};

}  // namespace report
