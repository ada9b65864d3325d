// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class at a glance: for each pupil and each activity how many attempts, the best and the
// last, the time spent, the mark of the grid; for each activity how many pupils completed it and
// the median errors. Pupils whose names differ only in capitals or blanks are one; they are in
// the order of the class register, class by class.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "results_row.hpp"

namespace report {

struct Activity {
    std::size_t program = 0;  // index in kProgramTitles
    std::string name;         // as the program's screen names it
    std::string label;        // the short heading of its column in the grid
    bool can_finish = true;   // false: it goes on until left, and is never completed
    bool judges = true;       // false: it takes every number typed, neither right nor wrong
};

// The mark of a cell of the grid.
enum class Mark { NotTried, NotFinished, FinishedWithErrors, FinishedWithoutErrors };

// What one pupil did in one activity.
struct Cell {
    std::size_t attempts = 0;  // attempts with at least one answer
    const ResultRow* best = nullptr;
    const ResultRow* last = nullptr;
    float seconds = 0.0f;  // over every attempt
    // Added up over the attempts, and the first of them.
    const ResultRow* first = nullptr;
    float right = 0.0f;
    float wrong = 0.0f;
    float errors = 0.0f;
    bool has_points = false;  // the program keeps points
    float points = 0.0f;
    std::size_t unanswered = 0;  // attempts left without a single answer, not counted above
    Mark mark = Mark::NotTried;
};

struct Pupil {
    std::string name;                          // the spelling met most often
    std::string class_name;                    // empty when the rows name no class
    std::vector<const ResultRow*> attempts;    // every activity, in time order
    std::vector<Cell> cells;                   // one per activity of the report, in its order
    std::vector<const ResultRow*> unanswered;  // attempts without an answer, in time order
};

struct ActivitySummary {
    std::size_t pupils_tried = 0;
    std::size_t pupils_completed = 0;  // with at least one attempt done to the end
    float median_errors = 0.0f;        // over every attempt
    float right = 0.0f;                // answers over every attempt
    float wrong = 0.0f;
};

// Names that differ only in capitals or blanks, taken as one pupil.
struct NameMerge {
    std::string shown;                  // the spelling the report uses
    std::vector<std::string> variants;  // the other spellings found, each once
};

// The pupils of one class: report.pupils[first] up to (not including) [first + count].
struct ClassGroup {
    std::string name;  // empty for the pupils whose rows name no class
    std::size_t first = 0;
    std::size_t count = 0;
};

// Which days the report covers: from and to as YYYY-MM-DD of the pupil's clock, both days
// included; empty for no limit on that side.
struct Period {
    std::string from;
    std::string to;
    bool contains(std::string_view date) const;
};

struct ClassReport {
    std::vector<Activity> activities;        // every activity of the programs, then any other found
    std::vector<Pupil> pupils;               // class by class, then by surname and first name
    std::vector<ActivitySummary> summaries;  // one per activity
    std::vector<NameMerge> merges;           // in the order of the pupils
    std::vector<ClassGroup> classes;         // in the order of the pupils
    Period period;
    std::size_t rows_outside_period = 0;  // rows read but not in the period
    // Over the attempts shown: the first and last moment, the most errors of one attempt
    // (the one scale of every pupil's chart).
    std::int64_t first_instant = 0;
    std::int64_t last_instant = 0;
    const ResultRow* first_row = nullptr;  // of those moments
    const ResultRow* last_row = nullptr;
    float most_errors = 0.0f;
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

// The report over rows in time order (as ResultsReader::take_rows gives them), of every day. The
// rows must outlive the report: it points into them.
ClassReport build_class_report(const std::vector<ResultRow>& rows);
// The same, over the rows of the period only.
ClassReport build_class_report(const std::vector<ResultRow>& rows, const Period& period);

// A name as pupils are told apart: small letters, blanks at the ends dropped, runs of blanks
// inside as one space.
std::string name_key(std::string_view name);

// Whether a pupil comes before another in the class register: by surname (the last word),
// then by the rest, capitals and accents aside.
bool register_less(std::string_view a, std::string_view b);

}  // namespace report
