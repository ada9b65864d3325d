// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class at a glance: pupils as rows, every activity as a column under its program, a small
// mark in each cell; its legend, and the key of the short column headings.

#include <string>

#include "class_report.hpp"

namespace report {

// The symbol of each mark, so that the grid reads in black and white as in colour.
struct MarkSymbol {
    Mark mark;
    std::string_view css_class;
    std::string_view symbol;
    std::string_view meaning;
};
inline constexpr MarkSymbol kMarkSymbols[] = {
    {Mark::NotTried, "m0", "–", "non provata"},
    {Mark::NotFinished, "m1", "○", "provata, non finita"},
    {Mark::FinishedWithErrors, "m2", "◐", "finita con errori"},
    {Mark::FinishedWithoutErrors, "m3", "●", "finita senza errori"},
};

// The legend of the marks.
void put_grid_legend(std::string& out);
// One grid for the pupils of one class (report.classes[class_index]).
void put_grid(std::string& out, const ClassReport& report, std::size_t class_index);
// The short headings with the activities they stand for, program by program.
void put_key(std::string& out, const ClassReport& report);

// The anchor of a pupil's section: "a" and the pupil's place in the report.
void put_pupil_anchor(std::string& out, std::size_t pupil);
// The anchor of a class's grid: "c" and its place in the report.
void put_class_anchor(std::string& out, std::size_t class_index);

}  // namespace report
