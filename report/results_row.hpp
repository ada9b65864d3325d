// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the results files: one activity a pupil did, from its start to how it ended.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace report {

// The columns of a results file, in their order; the header line names them so.
enum Column : std::size_t {
    kDate,
    kPupil,
    kProgram,
    kActivity,
    kRight,
    kWrong,
    kErrors,
    kPoints,
    kSeconds,
    kEnding,
    kColumnCount
};

inline constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "data",      "alunno", "programma", "attività", "giuste",
    "sbagliate", "errori", "punti",     "secondi",  "fine"};

// How an activity ended: done to the end, left with R, the program ended with M, or the window
// (or the page) closed under it.
enum class Ending { Completed, LeftWithR, EndedWithM, Closed };

struct ResultRow {
    // The ten texts as the file holds them (unquoted); the merged table writes them back as they
    // were.
    std::array<std::string, kColumnCount> fields;
    // The moment of "data" as seconds since 1970-01-01T00:00:00Z, so that rows written on
    // machines in different offsets fall in one time order. Whole seconds: a float cannot hold a
    // date to the second.
    std::int64_t instant = 0;
    float right = 0.0f;
    float wrong = 0.0f;
    float errors = 0.0f;
    bool has_points = false;
    float points = 0.0f;
    float seconds = 0.0f;
    Ending ending = Ending::Completed;

    const std::string& date() const { return fields[kDate]; }
    const std::string& pupil() const { return fields[kPupil]; }
    const std::string& program() const { return fields[kProgram]; }
    const std::string& activity() const { return fields[kActivity]; }
};

}  // namespace report
