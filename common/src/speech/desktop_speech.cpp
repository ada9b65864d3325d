// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_speech.hpp"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

#include "speech_worker.hpp"
#include "speechd_channel.hpp"

namespace cf {

namespace {

// While the terminal display holds the terminal (keys one by one, no echo), standard error is
// the pupil's screen: a line written there would land in the picture and vanish with it.
bool terminal_held() {
    termios modes{};
    return ::isatty(STDERR_FILENO) == 1 && ::tcgetattr(STDERR_FILENO, &modes) == 0 &&
           (modes.c_lflag & ICANON) == 0;
}

// A line kept for the end of the program, when the terminal has been given back. It belongs to
// the process rather than to an object, because only the process's exit comes after the display.
struct LineForTheEnd {
    std::mutex mutex;
    std::string line;
};

LineForTheEnd& line_for_the_end() {
    static LineForTheEnd kept;
    return kept;
}

void write_line_for_the_end() {
    LineForTheEnd& kept = line_for_the_end();
    const std::lock_guard lock(kept.mutex);
    std::fputs(kept.line.c_str(), stderr);
}

void keep_for_the_end(std::string line) {
    LineForTheEnd& kept = line_for_the_end();
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(write_line_for_the_end); });
    const std::lock_guard lock(kept.mutex);
    kept.line = std::move(line);
}

}  // namespace

std::unique_ptr<Speech> open_desktop_speech(std::string_view program_name) {
    std::string notice(program_name);
    notice += ": nessun servizio di sintesi vocale: si continua senza voce\n";
    auto say_no_service = [notice = std::move(notice)] {
        if (terminal_held()) {
            keep_for_the_end(notice);
        } else {
            std::fputs(notice.c_str(), stderr);
        }
    };
    return std::make_unique<SpeechWorker>(speechd_channel(std::string(program_name)),
                                          std::move(say_no_service));
}

}  // namespace cf
