// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of the results files: one activity a pupil did, from its start to how it ended.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace report {

// The columns of a results file, in their order; the header line names them so. Files written
// before classes were kept end at "fine": their rows have one field less, and their class is
// empty.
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
    kClass,
    kColumnCount
};

inline constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "data",   "alunno", "programma", "attività", "giuste", "sbagliate",
    "errori", "punti",  "secondi",   "fine",     "classe"};

// How an activity ended: done to the end, left with R, the program ended with M, or the window
// (or the page) closed under it.
enum class Ending { Completed, LeftWithR, EndedWithM, Closed };

struct ResultRow {
    // The texts as the file holds them (unquoted), one after the other: field(c) is column c.
    // The merged table writes them back as they were.
    std::string text;
    std::array<std::uint32_t, kColumnCount + 1> starts{};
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

    std::string_view field(std::size_t column) const {
        return std::string_view(text).substr(starts[column], starts[column + 1] - starts[column]);
    }
    std::string_view date() const { return field(kDate); }
    std::string_view pupil() const { return field(kPupil); }
    std::string_view program() const { return field(kProgram); }
    std::string_view activity() const { return field(kActivity); }
    // The pupil's class ("4B"); empty when the program was given none, or the row is older.
    std::string_view class_name() const { return field(kClass); }
    // The same texts: the same row, read twice.
    bool same_fields(const ResultRow& other) const {
        return starts == other.starts && text == other.text;
    }
};

}  // namespace report
