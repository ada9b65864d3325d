// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the programs against mischievous typing: for each seed a fresh stream of lines, the
// program started again whenever "M" ends it, until the lines are used up. Any crash, exception,
// broken screen or hang is reported with the seed that shows it.
//
//   soak [--program=NAME] [--seeds=FIRST..LAST] [--lines=N] [--rows=FILE]
//
// With --rows, the results rows of every activity the runs went through are written to FILE as
// a results file, for the report to read back.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "common_frame/results_log.hpp"
#include "mischief.hpp"
#include "programs.hpp"
#include "soak_display.hpp"

namespace {

struct Settings {
    std::string program;
    std::uint64_t first_seed = 1;
    std::uint64_t last_seed = 20;
    std::uint64_t lines = 2000;
    std::string rows_file;
};

// The rows of the runs, as a results file holds them, each a second after the one before.
class KeptRows final : public cf::ResultsLog {
public:
    explicit KeptRows(std::string program) : program_(std::move(program)) {}
    void record(const cf::ActivityResult& result) override {
        text += cf::results_line({cf::iso_local_time(moment_++), "soak", program_, result});
    }
    std::string text;

private:
    std::string program_;
    std::time_t moment_ = 1798000000;
};

bool parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.starts_with("--program=")) {
            s.program = std::string(a.substr(10));
        } else if (a.starts_with("--seeds=")) {
            const auto range = a.substr(8);
            const auto dots = range.find("..");
            if (dots == std::string_view::npos) return false;
            s.first_seed = std::stoull(std::string(range.substr(0, dots)));
            s.last_seed = std::stoull(std::string(range.substr(dots + 2)));
        } else if (a.starts_with("--lines=")) {
            s.lines = std::stoull(std::string(a.substr(8)));
        } else if (a.starts_with("--rows=")) {
            s.rows_file = std::string(a.substr(7));
        } else {
            return false;
        }
    }
    return s.first_seed <= s.last_seed;
}

// Ends the process when no read has been reached for this long: a hang.
class Watchdog {
public:
    Watchdog(const std::atomic<std::uint64_t>& heartbeat, std::string what)
        : heartbeat_(heartbeat), what_(std::move(what)), thread_([this] { watch(); }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }

private:
    void watch() {
        auto last = heartbeat_.load();
        auto since = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const auto now_beat = heartbeat_.load();
            const auto now = std::chrono::steady_clock::now();
            if (now_beat != last) {
                last = now_beat;
                since = now;
            } else if (now - since > std::chrono::seconds(20)) {
                std::fprintf(stderr, "HANG: %s: no question reached for 20 s\n", what_.c_str());
                std::_Exit(4);
            }
        }
    }
    const std::atomic<std::uint64_t>& heartbeat_;
    std::string what_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::fprintf(stderr,
                     "usage: soak [--program=NAME] [--seeds=FIRST..LAST] [--lines=N] "
                     "[--rows=FILE]\n");
        return 2;
    }
    std::uint64_t runs = 0, lines = 0, reads = 0, faults = 0;
    bool found = false;
    std::string rows(cf::kResultsHeader);
    for (const auto& program : soak::soak_programs()) {
        if (!settings.program.empty() && program.name != settings.program) continue;
        found = true;
        KeptRows kept(program.name);
        for (auto seed = settings.first_seed; seed <= settings.last_seed; ++seed) {
            soak::Mischief mischief(seed * 7919 + program.name.size(), program.answers, 8);
            // The clock starts a minute before midnight and moves on 7 s per line.
            soak::SoakDisplay display(mischief, settings.lines, 86340.0f, 7.0f);
            Watchdog watchdog(display.heartbeat, program.name + " seed " + std::to_string(seed));
            for (;;) {
                cf::Screen screen(display);
                screen.set_speech(&display);
                if (!settings.rows_file.empty()) screen.set_results_log(&kept);
                ++runs;
                try {
                    program.run(screen);
                    std::fprintf(stderr, "FAULT: %s seed %llu: the program returned\n",
                                 program.name.c_str(), static_cast<unsigned long long>(seed));
                    ++faults;
                    break;
                } catch (const cf::ProgramEnded&) {
                    continue;  // "M": the pupil starts the program again
                } catch (const cf::InputEnded&) {
                    break;
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "FAULT: %s seed %llu after %llu lines: %s\n",
                                 program.name.c_str(), static_cast<unsigned long long>(seed),
                                 static_cast<unsigned long long>(display.lines_typed()), e.what());
                    ++faults;
                    break;
                }
            }
            lines += display.lines_typed();
            reads += display.reads();
        }
        rows += kept.text;
    }
    if (!found) {
        std::fprintf(stderr, "soak: no program called %s\n", settings.program.c_str());
        return 2;
    }
    if (!settings.rows_file.empty()) {
        std::FILE* out = std::fopen(settings.rows_file.c_str(), "w");
        if (!out || std::fwrite(rows.data(), 1, rows.size(), out) != rows.size() ||
            std::fclose(out) != 0) {
            std::fprintf(stderr, "soak: cannot write %s\n", settings.rows_file.c_str());
            return 2;
        }
    }
    std::printf("soak: %llu runs, %llu lines typed, %llu questions reached, %llu faults\n",
                static_cast<unsigned long long>(runs), static_cast<unsigned long long>(lines),
                static_cast<unsigned long long>(reads), static_cast<unsigned long long>(faults));
    return faults == 0 ? 0 : 1;
}
