// SPDX-License-Identifier: GPL-3.0-or-later
#include "ending_signal.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>

namespace cf {

namespace {

constexpr std::array<int, 4> kEndingSignals = {SIGHUP, SIGTERM, SIGINT, SIGQUIT};

// A handler cannot reach an object: what it notes lives here, written by it alone.
volatile sig_atomic_t noted_signal = 0;
int wake_read = -1;
int wake_write = -1;

extern "C" void on_ending_signal(int signal_number) {
    const int saved_errno = errno;
    if (noted_signal == 0) noted_signal = signal_number;
    const char byte = 0;
    [[maybe_unused]] const ssize_t n = ::write(wake_write, &byte, 1);
    errno = saved_errno;
}

}  // namespace

void watch_ending_signals() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        int wake[2];
        if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return;
        wake_read = wake[0];
        wake_write = wake[1];
        struct sigaction noting {};
        noting.sa_handler = on_ending_signal;
        sigemptyset(&noting.sa_mask);
        for (int s : kEndingSignals) sigaddset(&noting.sa_mask, s);
        for (int s : kEndingSignals) {
            struct sigaction old {};
            ::sigaction(s, nullptr, &old);
            // A signal ignored by whoever started the program (nohup) stays ignored.
            if (old.sa_handler == SIG_IGN) continue;
            ::sigaction(s, &noting, nullptr);
        }
    });
}

int ending_signal() { return noted_signal; }

int ending_signal_descriptor() { return wake_read; }

void end_by_noted_signal() {
    const int s = noted_signal;
    if (s == 0) return;
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(s, &plain, nullptr);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, s);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(s);
    // SIGQUIT's default action writes a core where core files are on; either way it ends here.
    ::_exit(128 + s);
}

}  // namespace cf
