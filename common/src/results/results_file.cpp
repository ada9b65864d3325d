// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_file.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../ending/held_notices.hpp"
#include "common_frame/messages.hpp"

namespace cf {

namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr std::string_view kSuiteFolder = "/fractions-suite/results.csv";

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Writes all of the text; after a short write the rest is tried, which gives the reason (a
// full disk says ENOSPC).
bool write_whole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Another writer's turn is waited for this long at most, so the pupil's screen never waits
// on it; the row is kept and tried again at the next one.
constexpr int kLockTries = 20;
constexpr useconds_t kLockPauseUs = 50'000;

bool take_turn(int fd) {
    for (int attempt = 0;; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return true;  // locks not kept: appends stay whole
        if (attempt + 1 >= kLockTries) return false;
        usleep(kLockPauseUs);
    }
}

// Makes the file at `path` holding just the header. Another program that made it first is as
// good: the file is there with its header either way.
int create_with_header(const std::string& path) {
    std::string temp = folder_of(path) + "/.results-XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0) return errno;
    const bool written = write_whole(fd, kResultsHeader);
    int error = written ? 0 : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && link(temp.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        error = errno;
        if (error == EPERM || error == ENOTSUP || error == ENOSYS) {
            // A file system without hard links (a FAT stick): made in place instead.
            error = 0;
            const int made = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (made >= 0) {
                if (!write_whole(made, kResultsHeader)) error = errno;
                close(made);
            } else if (errno != EEXIST) {
                error = errno;
            }
        }
    }
    unlink(temp.c_str());
    return error;
}

}  // namespace

std::string default_results_path(const char* state_home, const char* home) {
    if (state_home && state_home[0] == '/')
        return std::string(state_home) + std::string(kSuiteFolder);
    if (home && home[0] == '/') {
        return std::string(home) + "/.local/state" + std::string(kSuiteFolder);
    }
    return {};
}

int make_private_folders(const std::string& path) {
    const std::string folder = folder_of(path);
    for (std::size_t end = 1; end <= folder.size(); ++end) {
        if (end < folder.size() && folder[end] != '/') continue;
        const std::string part = folder.substr(0, end);
        if (mkdir(part.c_str(), kPrivateFolder) != 0 && errno != EEXIST) return errno;
    }
    return 0;
}

std::string results_problem(int error) {
    switch (error) {
        case kNotARegularFile:
            return tr("it is not a regular file");
        case kSymbolicLink:
            return tr("it is a symbolic link");
        case kOtherOwner:
            return tr("it belongs to another user");
        case kLockedByAnother:
            return tr("another program holds it locked");
        default:
            return std::strerror(error);
    }
}

int append_results_line(const std::string& path, std::string_view line) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read and write: the last byte tells whether the file ends with a whole row. Not
        // through a symbolic link, and without waiting: a FIFO or a device is refused below,
        // before anything is written to it.
        const int fd = open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ELOOP) return kSymbolicLink;
            if (errno != ENOENT || attempt > 0) return errno;
            if (const int error = create_with_header(path)) return error;
            continue;
        }
        struct stat status {};
        if (fstat(fd, &status) != 0) {
            const int error = errno;
            close(fd);
            return error;
        }
        const int refused = !S_ISREG(status.st_mode)     ? kNotARegularFile
                            : status.st_uid != geteuid() ? kOtherOwner
                                                         : 0;
        if (refused != 0) {
            close(fd);
            return refused;
        }
        fcntl(fd, F_SETFL, O_APPEND);
        // Writers take turns, so the last byte read below belongs to a whole row, not to a row
        // another program is writing at this moment.
        if (!take_turn(fd)) {
            close(fd);
            return kLockedByAnother;
        }
        std::string text;
        if (fstat(fd, &status) == 0 && status.st_size == 0) {
            text = kResultsHeader;
        } else if (char last = '\n'; status.st_size > 0 &&
                   pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n') {
            // The last row was cut short (a power cut mid-write): it stays one damaged line,
            // and this row starts on a line of its own instead of being lost with it.
            text = "\n";
        }
        text += line;
        int error = write_whole(fd, text) ? 0 : errno;
        // What did get written is taken back: a row is in the file whole or not at all.
        if (error != 0 && ftruncate(fd, status.st_size) != 0) error = errno;
        close(fd);
        return error;
    }
    return ENOENT;
}

std::string login_name() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) return entry->pw_name;
    if (const char* name = getlogin()) return name;
    return {};
}

std::string home_folder() {
    // A relative HOME would put the results under whatever folder the program started in.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

ResultsFile::ResultsFile(std::string path, std::string pupil, std::string program,
                         bool make_folders, Now now)
    : path_(std::move(path)),
      pupil_(clean_pupil_name(pupil)),
      program_(std::move(program)),
      make_folders_(make_folders),
      now_(std::move(now)) {}

ResultsFile::~ResultsFile() { write_waiting(); }

void ResultsFile::record(const ActivityResult& result) {
    try {
        waiting_ += results_line({iso_local_time(now_()), pupil_, program_, result, class_name_});
        write_waiting();
    } catch (const std::exception&) {
        warn_once(ENOMEM);
    }
}

void ResultsFile::write_waiting() {
    if (waiting_.empty()) return;
    int error = make_folders_ ? make_private_folders(path_) : 0;
    // The rows waiting go in together: all of them or none.
    if (error == 0) error = append_results_line(path_, waiting_);
    if (error == 0) {
        waiting_.clear();
        return;
    }
    warn_once(error);
    // A file that is not the user's own will not become so: the rows are not kept for it.
    if (error == kNotARegularFile || error == kSymbolicLink || error == kOtherOwner)
        waiting_.clear();
}

void ResultsFile::warn_once(int error) {
    if (warned_) return;
    warned_ = true;
    give_notice(message("%s: the results cannot be kept in %s: %s\n", program_.c_str(),
                        path_.c_str(), results_problem(error).c_str()));
}

}  // namespace cf
