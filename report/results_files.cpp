// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_files.hpp"

#include "common_frame/messages.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

namespace report {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> read_whole_file(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::string(std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::string(cf::tr("read error"));
    text = std::move(content).str();
    return std::nullopt;
}

void read_one(const fs::path& file, ResultsReader& reader, Gathered& gathered) {
    std::string text;
    if (const auto problem = read_whole_file(file, text)) {
        gathered.problems.push_back(printable(file.string()) + ": " + *problem);
        std::error_code error;
        reader.note_unread(file.string(), fs::exists(file, error) || error
                                              ? InputProblem::Unreadable
                                              : InputProblem::NotFound);
        return;
    }
    reader.read(text, file.string());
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
