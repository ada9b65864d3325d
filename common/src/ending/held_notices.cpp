// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_notices.hpp"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace cf {

namespace {

// While the terminal display holds the terminal, keys come one by one without echo.
bool terminal_held() {
    termios modes{};
    return ::isatty(STDERR_FILENO) == 1 && ::tcgetattr(STDERR_FILENO, &modes) == 0 &&
           (modes.c_lflag & ICANON) == 0;
}

// The notices kept for the end. They belong to the process rather than to an object, because
// only the process's exit is sure to come after the display; and they are never destroyed, so
// that they are still there when the exit handler writes them.
struct HeldNotices {
    std::mutex mutex;
    std::string lines;
};

HeldNotices& held() {
    static HeldNotices* const kept = new HeldNotices;
    return *kept;
}

}  // namespace

void give_notice(const std::string& line) {
    if (!terminal_held()) {
        std::fputs(line.c_str(), stderr);
        return;
    }
    static std::once_flag registered;
    std::call_once(registered, [] { std::atexit(write_held_notices); });
    HeldNotices& kept = held();
    const std::lock_guard lock(kept.mutex);
    kept.lines += line;
}

void write_held_notices() {
    HeldNotices& kept = held();
    const std::lock_guard lock(kept.mutex);
    std::fputs(kept.lines.c_str(), stderr);
    std::fflush(stderr);
    kept.lines.clear();
}

}  // namespace cf
