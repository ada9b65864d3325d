// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each pupil did: one row per finished activity (an exercise, a level, a problem, a turn),
// kept on the pupil's own machine. The frame knows when an activity starts and how it ends; a
// results log only keeps the rows: in a CSV file, in the browser's storage, or nowhere. A log
// never stops, slows or fails the program.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace cf {

// How an activity ended.
enum class ActivityEnd {
    Completed,  // the pupil came to its end
    Back,       // left with the program's answer that goes back ("R", or "F" in the problems)
    Ended,      // the pupil ended the program with "M"
    Closed,     // the window, the terminal or the input closed while it was under way
};

// What the frame knows of one activity once it is over.
struct ActivityResult {
    std::string activity;         // as the screen names it, e.g. "8 - UGUAGLIANZA DI FRAZIONI"
    float right = 0.0f;           // answers the program took as right
    float wrong = 0.0f;           // answers it took as wrong
    float errors = 0.0f;          // errors the program counted during the activity
    std::optional<float> points;  // points won during the activity; none where a program has none
    float seconds = 0.0f;         // whole seconds spent
    ActivityEnd end = ActivityEnd::Completed;
    // The answer that goes back in this program, kept for ActivityEnd::Back: "R", or "F" in the
    // problems.
    std::string_view back_word = "R";
};

class ResultsLog {
public:
    virtual ~ResultsLog() = default;
    // Keeps the row of one finished activity. Never throws; a failure is said once on stderr.
    virtual void record(const ActivityResult& result) = 0;
};

// One row as it is kept: the activity with when, who and which program.
struct ResultRow {
    std::string date;  // ISO 8601, local time with its offset
    std::string pupil;
    std::string program;  // the command name, e.g. "level_path"
    ActivityResult result;
    std::string class_name{};  // the pupil's class, e.g. "4B"; empty when none was given
};

// The first line of every results file, with its "\n". The class came last, after the files
// had been in use: a file begun before it keeps its shorter header, and the rows added to it
// carry the class all the same (the report reads both).
inline constexpr std::string_view kResultsHeader =
    "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe\n";

// The word kept in the "fine" column: "completata", "R", "M" or "chiusa" (the result's own
// back_word, "F" in the problems, takes the place of "R" in its row).
std::string_view end_word(ActivityEnd end);

// One field as CSV holds it: quoted, its quotes doubled, when it holds a comma, a quote, CR or LF.
std::string csv_field(std::string_view text);

// A text field (the pupil, the program, the activity) as it is kept: valid UTF-8, a leading
// apostrophe when it begins with "=", "+", "-", "@", a tab or CR (so a spreadsheet never takes
// it as a formula), then quoted as csv_field does. Numbers are kept as they are, signs and all.
std::string csv_text_field(std::string_view text);

// The whole line of a row, ending with "\n".
std::string results_line(const ResultRow& row);

// A moment as ISO 8601 in local time with the offset, e.g. "2026-12-23T14:05:09+01:00".
std::string iso_local_time(std::time_t moment);

// The pupil's name as it is kept: read as UTF-8 (else Latin-1), control characters taken out (the
// name comes from outside: an option, the login, what the pupil typed in a page); "alunno" (or
// `when_empty`) when nothing is left.
std::string clean_pupil_name(std::string_view name, std::string_view when_empty = "alunno");
// The class as it is kept: cleaned the same way; empty when nothing is left.
inline std::string clean_class_name(std::string_view name) { return clean_pupil_name(name, {}); }

}  // namespace cf
