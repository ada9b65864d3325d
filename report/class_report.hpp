// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class at a glance: for each pupil and each activity how many attempts, the best and the
// last, the time spent; for each activity how many pupils completed it and the median errors.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "results_row.hpp"

namespace report {

struct Activity {
    std::size_t program = 0;  // index in kProgramTitles
    std::string name;         // as the program's screen names it
};

// What one pupil did in one activity.
struct Cell {
    std::size_t attempts = 0;
    const ResultRow* best = nullptr;
    const ResultRow* last = nullptr;
    float seconds = 0.0f;  // over every attempt
};

struct Pupil {
    std::string name;
    std::vector<const ResultRow*> attempts;  // every activity, in time order
    std::vector<Cell> cells;                 // one per activity of the report, in its order
};

struct ActivitySummary {
    std::size_t pupils_tried = 0;
    std::size_t pupils_completed = 0;  // with at least one attempt done to the end
    float median_errors = 0.0f;        // over every attempt
};

struct ClassReport {
    std::vector<Activity> activities;  // by program, then by name with numbers in number order
    std::vector<Pupil> pupils;         // by name
    std::vector<ActivitySummary> summaries;  // one per activity
};

// The programs as their desktop entries name them, in the suite's order.
struct ProgramTitle {
    std::string_view program;
    std::string_view title;
};
inline constexpr ProgramTitle kProgramTitles[] = {{"exercise_workshop", "Attività sulle frazioni"},
                                                  {"level_path", "Percorso sulle frazioni"},
                                                  {"problem_modes", "Problemi con le frazioni"},
                                                  {"whole_from_part", "Dalla parte all'intero"},
                                                  {"tiler_problem", "Il piastrellista"}};

// Which of two attempts at the same activity is the better: one completed beats one left,
// then fewer errors, more points, more right answers; at a tie the later one.
bool better_attempt(const ResultRow& a, const ResultRow& b);

// Orders names so that "Livello 2" comes before "Livello 10": runs of digits compare by value.
bool natural_less(std::string_view a, std::string_view b);

// The report over rows in time order (as ResultsReader::take_rows gives them). The rows must
// outlive the report: it points into them.
ClassReport build_class_report(const std::vector<ResultRow>& rows);

}  // namespace report
