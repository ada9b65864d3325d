// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <system_error>
#include <utility>

#include "common_frame/messages.hpp"

namespace report {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPartSize = 1024 * 1024;

// Hands the reader the file in parts, each ending where a record ends (a line end outside
// quotes), so that memory stays the same whatever the size of the file. A line longer than
// any row is dropped as it is read, never held whole, and counted as skipped.
class PartsOfFile {
public:
    explicit PartsOfFile(ResultsReader& reader) : reader_(reader) {}

    void take(const char* bytes, std::size_t size) {
        if (dropping_) {
            const void* end = std::memchr(bytes, '\n', size);
            if (end == nullptr) return;
            const auto after = static_cast<std::size_t>(static_cast<const char*>(end) - bytes) + 1;
            bytes += after;
            size -= after;
            dropping_ = false;
        }
        std::size_t k = pending_.size();
        pending_.append(bytes, size);
        for (; k < pending_.size(); ++k) {
            const char c = pending_[k];
            if (c == '"') {
                quoted_ = !quoted_;
            } else if (c == '\n' && !quoted_) {
                boundary_ = k + 1;
            }
            if (k + 1 - boundary_ <= kLongestRow) continue;
            // Too long to be a row: the line goes, up to its end if that is here already.
            reader_.count_skipped(1);
            quoted_ = false;
            const std::size_t end = pending_.find('\n', k + 1);
            if (end == std::string::npos) {
                pending_.resize(boundary_);
                dropping_ = true;
                break;
            }
            pending_.erase(boundary_, end + 1 - boundary_);
            k = boundary_ - 1;  // the next line starts where this one did (k + 1 below; wraps at 0)
        }
        if (boundary_ > 0) {
            reader_.read_part(std::string_view(pending_).substr(0, boundary_));
            pending_.erase(0, boundary_);
            boundary_ = 0;
        }
    }

    // The last line, when the file does not end with a line end.
    void finish() {
        if (!pending_.empty()) reader_.read_part(pending_);
        pending_.clear();
    }

private:
    ResultsReader& reader_;
    std::string pending_;       // read, not yet handed over
    std::size_t boundary_ = 0;  // where the last whole record in pending_ ends
    bool quoted_ = false;
    bool dropping_ = false;  // inside a line too long to be a row
};

void read_one(const fs::path& file, ResultsReader& reader, Gathered& gathered) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || fstat(fd, &status) != 0) {
        const int error = errno;
        gathered.problems.push_back(printable(file.string()) + ": " + std::strerror(error));
        if (fd >= 0) ::close(fd);
        reader.note_unread(file.string(),
                           error == ENOENT ? InputProblem::NotFound : InputProblem::Unreadable);
        return;
    }
    gathered.identities.emplace_back(status.st_dev, status.st_ino);
    reader.begin_source(file.string());
    PartsOfFile parts(reader);
    std::vector<char> buffer(kPartSize);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            gathered.problems.push_back(printable(file.string()) + ": " + std::strerror(errno));
            break;
        }
        if (n == 0) break;
        parts.take(buffer.data(), static_cast<std::size_t>(n));
    }
    parts.finish();
    ::close(fd);
    ++gathered.files_read;
}

// "results.csv", and "RISULTATI.CSV" as a machine that writes names in capitals keeps it.
bool is_csv_name(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension.size() == 4 && extension[0] == '.' &&
           (extension[1] == 'c' || extension[1] == 'C') &&
           (extension[2] == 's' || extension[2] == 'S') &&
           (extension[3] == 'v' || extension[3] == 'V');
}

}  // namespace

std::optional<fs::path> suite_state_folder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && fs::path(state).is_absolute()) return fs::path(state) / "fractions-suite";
    const char* home = std::getenv("HOME");
    if (!home || !fs::path(home).is_absolute()) return std::nullopt;  // a relative HOME is ignored
    return fs::path(home) / ".local" / "state" / "fractions-suite";
}

Gathered gather_results(const std::vector<fs::path>& places, ResultsReader& reader) {
    Gathered gathered;
    for (const fs::path& place : places) {
        std::error_code error;
        if (!fs::is_directory(place, error)) {
            read_one(place, reader, gathered);
            continue;
        }
        std::vector<fs::path> files;
        for (fs::directory_iterator it(place, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code kind_error;
            if (is_csv_name(it->path()) && it->is_regular_file(kind_error))
                files.push_back(it->path());
        }
        if (error) {
            gathered.problems.push_back(printable(place.string()) + ": " + error.message());
            reader.note_unread(place.string(), InputProblem::Unreadable);
            continue;
        }
        if (files.empty()) {
            gathered.problems.push_back(printable(place.string()) + ": " +
                                        cf::tr("no .csv file in this folder"));
            reader.note_unread(place.string(), InputProblem::EmptyFolder);
            continue;
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) read_one(file, reader, gathered);
    }
    return gathered;
}

bool is_one_read(const fs::path& target, const Gathered& gathered) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) return false;
    const std::pair<std::uint64_t, std::uint64_t> identity(status.st_dev, status.st_ino);
    return std::find(gathered.identities.begin(), gathered.identities.end(), identity) !=
           gathered.identities.end();
}

std::optional<std::string> write_whole_file(const fs::path& target, std::string_view text) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return printable(target.string()) + ": " + std::strerror(errno);
    // mkstemp makes the file private; the report gets the usual permissions of a new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const std::string reason = std::strerror(errno);
            ::close(fd);
            std::remove(temporary.c_str());
            return printable(target.string()) + ": " + reason;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        return printable(target.string()) + ": " + reason;
    }
    return std::nullopt;
}

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // C1 controls arrive in UTF-8 as 0xC2 0x80..0x9F.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
    }
    return out;
}

}  // namespace report
