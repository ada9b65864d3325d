// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results files on the disk: where the programs keep them, reading files and folders of
// them, and writing the report so that it is never seen half written.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "results_reader.hpp"

namespace report {

// $XDG_STATE_HOME/fractions-suite, or ~/.local/state/fractions-suite when that is not set (or
// not an absolute path); nothing when there is no home either.
std::optional<std::filesystem::path> suite_state_folder();

// What gathering found besides the rows: the files read and why others could not be.
struct Gathered {
    std::size_t files_read = 0;
    std::vector<std::string> problems;
    // Each file read, as the device and the file number the system knows it by.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> identities;
};

// True when `target` is one of the files read (the same file, whatever its name).
bool is_one_read(const std::filesystem::path& target, const Gathered& gathered);

// Reads every place into the reader: a file as it is, a folder as every *.csv file directly in
// it (*.CSV too), in the order of their names. A place that gives nothing stays in the reader's
// sources with the reason: not found, not readable, a folder without results files.
Gathered gather_results(const std::vector<std::filesystem::path>& places, ResultsReader& reader);

// Writes the whole text to `target` through a temporary file beside it, renamed over it at the
// end. Gives the reason when it cannot.
std::optional<std::string> write_whole_file(const std::filesystem::path& target,
                                            std::string_view text);

// A name for a message on the terminal: control characters (a file name can hold any) shown as
// '?', so that no name can move the cursor or change the terminal.
std::string printable(std::string_view text);

}  // namespace report
