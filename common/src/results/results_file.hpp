// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results file on the desktop: where it is, how a row gets into it, and the log that keeps
// the rows there.

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "common_frame/results_log.hpp"

namespace cf {

// $XDG_STATE_HOME/fractions-suite/results.csv, or ~/.local/state/fractions-suite/results.csv
// when XDG_STATE_HOME is unset, empty or not an absolute path. Empty when there is no home, or
// when HOME is not an absolute path either.
std::string default_results_path(const char* state_home, const char* home);

// Creates the folders missing above the file at `path`, each with mode 0700 (pupils' data).
// Returns 0, or the errno of what failed.
int make_private_folders(const std::string& path);

// Appends one line to the file at `path` with a single write, so that rows written at once by
// several programs never mix. A missing file is made first with its header, and appears whole
// (header in a private temporary file, linked into place): two programs that make it at once
// still give one header. An empty file gets the header in the same write as the line. Returns 0,
// or the errno of what failed.
// The file is opened without following a symbolic link and without waiting, and must be a
// regular file owned by the user; another writer's lock is waited for about a second. After a
// short write the file is cut back to its length before, so the line is there whole or not at
// all.
int append_results_line(const std::string& path, std::string_view line);

// Reasons of append_results_line's own, beside the system's errno values.
inline constexpr int kNotARegularFile = -1;
inline constexpr int kSymbolicLink = -2;
inline constexpr int kOtherOwner = -3;
inline constexpr int kLockedByAnother = -4;

// The reason as the notice says it: the system's text for an errno value.
std::string results_problem(int error);

// The login name of the user running the program; empty when the system does not know it.
std::string login_name();
// $HOME when it is an absolute path, else the home folder the system gives the user; empty when
// there is none.
std::string home_folder();

class ResultsFile final : public ResultsLog {
public:
    using Now = std::function<std::time_t()>;
    // `make_folders`: the file is the default one, whose folders may not exist yet.
    ResultsFile(
        std::string path, std::string pupil, std::string program, bool make_folders,
        Now now = [] { return std::time(nullptr); });
    // Rows still waiting are tried a last time.
    ~ResultsFile() override;
    ResultsFile(const ResultsFile&) = delete;
    ResultsFile& operator=(const ResultsFile&) = delete;
    // A row that cannot be written is kept, and tried again with the next row and at the end.
    void record(const ActivityResult& result) override;
    // The class kept in every row from now on ("4B"); none by default.
    void set_class_name(std::string_view class_name) {
        class_name_ = clean_class_name(class_name);
    }

private:
    void write_waiting();
    void warn_once(int error);

    std::string path_;
    std::string pupil_;
    std::string program_;
    std::string class_name_;
    bool make_folders_;
    Now now_;
    bool warned_ = false;
    std::string waiting_;  // whole rows not written yet
};

}  // namespace cf
