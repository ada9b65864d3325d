// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_display.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>

#include "../ending/ending_signal.hpp"
#include "common_frame/screen.hpp"
#include "headless_display.hpp"
#include "terminal_frame.hpp"
#include "terminal_keys.hpp"
#include "terminal_painter.hpp"

namespace cf {

namespace {

// Alternate screen, colours reset, no automatic wrap at the right edge, cursor hidden, cleared.
constexpr std::string_view kTakeSequence = "\x1b[?1049h\x1b[0m\x1b[?7l\x1b[?25l\x1b[2J";
// The way back: CAN first ends any sequence a signal may have cut in half, then colours reset,
// wrapping on again, the alternate screen left and the cursor shown.
constexpr std::string_view kGiveBackSequence = "\x18\x1b[0m\x1b[?7h\x1b[?1049l\x1b[?25h";
constexpr std::string_view kClearSequence = "\x1b[0m\x1b[2J";
constexpr std::string_view kTooSmallMessage = "Allarga la finestra: servono 80 colonne e 25 righe";
constexpr std::string_view kBell = "\a";
// How long the bytes after Escape may take before it counts as the Escape key on its own.
constexpr int kEscapeWaitMs = 50;
// The longest pause waited for, in seconds.
constexpr float kLongestPause = 60.0f;
// Keys typed ahead (during an animation, or pasted) kept for the reads that follow.
constexpr std::size_t kMaxQueuedKeys = 256;
// Characters of one line taken before its Enter: past the longest answer each one only beeps,
// and past this many they are dropped as they are read, so a huge paste costs no more than this.
constexpr std::size_t kLongestTypedRun = 4 * static_cast<std::size_t>(kMaxTypedLength);
// Ctrl+C ends the program with the status a shell gives a process stopped by an interrupt.
constexpr int kInterruptedStatus = 130;
// The end of the terminal's input ends the program like the end of a script does headless.
constexpr int kInputClosedStatus = 3;

// What signal handlers need to give the terminal back or to wake the waiting display. A handler
// cannot reach an object, so this one record is shared with them; it is also why only one
// terminal display can be open at a time. Written only while the handled signals cannot touch
// it inconsistently: the handlers read `taken` before anything else.
struct SharedWithSignals {
    volatile sig_atomic_t open = 0;       // a terminal display exists
    volatile sig_atomic_t taken = 0;      // the terminal is in raw mode on the alternate screen
    volatile sig_atomic_t resized = 0;    // the window changed size
    volatile sig_atomic_t continued = 0;  // the process went on after being stopped
    termios saved{};                      // the terminal's modes as they were found
    int wake_read = -1;                   // a pipe that wakes the display's wait
    int wake_write = -1;
};
SharedWithSignals shared;

void write_all_raw(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Restores the terminal as it was found. Safe inside a signal handler.
void give_back_terminal() {
    if (!shared.taken) return;
    shared.taken = 0;
    write_all_raw(kGiveBackSequence);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &shared.saved);
}

void wake_display() {
    if (shared.wake_write >= 0) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t n = ::write(shared.wake_write, &byte, 1);
    }
}

// Signals that stop or abort the process: the terminal is given back first, then the signal
// does what it would have done. The signals that ask the program to end (a closed terminal,
// a logout, a kill) are only noted, and end it through its own path.
constexpr std::array<int, 2> kLeavingSignals = {SIGABRT, SIGTSTP};
constexpr std::array<int, 2> kWakingSignals = {SIGWINCH, SIGCONT};

extern "C" void on_leaving_signal(int signal_number) {
    const int saved_errno = errno;
    give_back_terminal();
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(signal_number, &plain, nullptr);
    ::raise(signal_number);  // delivered as soon as this handler returns
    // A stop is dropped when nothing could start the process again (no shell with job
    // control): the display must then take the terminal back at once. After a real stop it
    // wakes on going on.
    if (signal_number == SIGTSTP) wake_display();
    errno = saved_errno;
}

extern "C" void on_waking_signal(int signal_number) {
    const int saved_errno = errno;
    if (signal_number == SIGWINCH) shared.resized = 1;
    if (signal_number == SIGCONT) shared.continued = 1;
    wake_display();
    errno = saved_errno;
}

struct TerminalSize {
    int rows = kTerminalRows;
    int columns = kTerminalColumns;
};

TerminalSize measure_terminal() {
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        return {ws.ws_row, ws.ws_col};
    }
    return {};
}

// The message for a window smaller than 80x25, broken into lines that fit its width.
std::string too_small_screen(const TerminalSize& size) {
    std::string out(kClearSequence);
    const auto width = static_cast<std::size_t>(std::max(size.columns, 1));
    std::string_view rest = kTooSmallMessage;
    int row = 1;
    while (!rest.empty() && row <= size.rows) {
        std::size_t take = rest.size();
        if (take > width) {
            take = rest.rfind(' ', width);
            if (take == std::string_view::npos || take == 0) take = width;
        }
        out += "\x1b[" + std::to_string(row) + ";1H";
        out += rest.substr(0, take);
        rest.remove_prefix(take);
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        ++row;
    }
    return out;
}

class TerminalDisplay final : public Display {
public:
    explicit TerminalDisplay(ColourDepth depth) : painter_(depth) {
        watch_ending_signals();
        install_handlers(true);
        take_terminal();
    }

    ~TerminalDisplay() override {
        give_back_terminal();
        for (std::size_t i = 0; i < kLeavingSignals.size(); ++i) {
            ::sigaction(kLeavingSignals[i], &old_leaving_[i], nullptr);
        }
        for (std::size_t i = 0; i < kWakingSignals.size(); ++i) {
            ::sigaction(kWakingSignals[i], &old_waking_[i], nullptr);
        }
        ::close(shared.wake_read);
        ::close(shared.wake_write);
        shared.wake_read = shared.wake_write = -1;
        shared.open = 0;
    }

    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;

    Key next_key(const ScreenImage& image) override {
        // While the window is too small the pupil sees only the request to enlarge it: no key
        // is taken then, so nothing happens that the pupil cannot see.
        if (keys_.empty() || too_small_) {
            show(image);
            while ((keys_.empty() || too_small_) && !interrupted_ && !input_closed_ &&
                   ending_signal() == 0) {
                wait_round(image, -1);
            }
        }
        if (interrupted_ || ending_signal() != 0 || keys_.empty() || too_small_)
            return {Key::Kind::Closed, 0};
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }

    void pause(const ScreenImage& image, float seconds) override {
        show(image);
        // No program pauses for long; a value out of reason must not wait for ever.
        const float wait = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongestPause) : 0.0f;
        // The time passes only while the picture is on the screen: an animation waits behind
        // the request for a larger window and goes on when the pupil can see it again.
        using Clock = std::chrono::steady_clock;
        float left_ms = wait * 1000.0f;
        auto last = Clock::now();
        for (;;) {
            if (interrupted_ || ending_signal() != 0) throw InputEnded{};
            if (left_ms <= 0.0f) break;
            const bool held = too_small_ && !input_closed_;
            wait_round(image, held ? -1 : static_cast<int>(std::ceil(left_ms)));
            const auto now = Clock::now();
            if (!held) left_ms -= std::chrono::duration<float, std::milli>(now - last).count();
            last = now;
        }
    }

    void beep() override { send(kBell); }

    float clock_seconds() override { return time_of_day_seconds(); }

    void program_ended() override {
        ended_ = true;
        give_back_terminal();
    }

    int input_ended() override { return interrupted_ ? kInterruptedStatus : kInputClosedStatus; }

private:
    // The first time, the actions found are kept to be put back at the end.
    void install_handlers(bool keep_old) {
        struct sigaction leaving {};
        leaving.sa_handler = on_leaving_signal;
        sigemptyset(&leaving.sa_mask);
        for (std::size_t i = 0; i < kLeavingSignals.size(); ++i) {
            ::sigaction(kLeavingSignals[i], &leaving, keep_old ? &old_leaving_[i] : nullptr);
        }
        struct sigaction waking {};
        waking.sa_handler = on_waking_signal;
        waking.sa_flags = SA_RESTART;
        sigemptyset(&waking.sa_mask);
        for (std::size_t i = 0; i < kWakingSignals.size(); ++i) {
            ::sigaction(kWakingSignals[i], &waking, keep_old ? &old_waking_[i] : nullptr);
        }
    }

    // Raw mode: keys one by one, no echo, no signals from the keyboard (Ctrl+C is read as a key
    // and ends the program cleanly), no translation of what is written.
    void take_terminal() {
        termios raw = shared.saved;
        raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                              ICRNL | IXON);
        raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
        raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
        raw.c_cflag |= CS8;
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        shared.taken = 1;
        send(kTakeSequence);
        lay_out();
    }

    // Places the 80x25 area in the middle of the window, or asks for a larger window.
    void lay_out() {
        const TerminalSize size = measure_terminal();
        too_small_ = size.rows < kTerminalRows || size.columns < kTerminalColumns;
        painter_.forget();
        if (too_small_) {
            send(too_small_screen(size));
        } else {
            send(kClearSequence);
            painter_.set_origin((size.rows - kTerminalRows) / 2,
                                (size.columns - kTerminalColumns) / 2);
        }
    }

    void show(const ScreenImage& image) {
        if (too_small_ || !shared.taken) return;
        const CursorWish cursor{image.reading, image.cursor_row,
                                terminal_column(image, image.cursor_col)};
        send(painter_.paint(render_frame(image, painter_.depth()), cursor));
    }

    // Waits once for keys, a signal or the end of the time (milliseconds, -1 for none), and
    // takes in what came.
    void wait_round(const ScreenImage& image, int timeout_ms) {
        int wait_ms = timeout_ms;
        bool escape_wait = false;
        if (decoder_.pending() && (timeout_ms < 0 || timeout_ms > kEscapeWaitMs)) {
            wait_ms = kEscapeWaitMs;
            escape_wait = true;
        }
        std::array<pollfd, 3> fds{};
        fds[0] = {shared.wake_read, POLLIN, 0};
        fds[1] = {input_closed_ ? -1 : STDIN_FILENO, POLLIN, 0};
        fds[2] = {ending_signal_descriptor(), POLLIN, 0};
        const int ready = ::poll(fds.data(), fds.size(), wait_ms);
        if (ready == 0 && escape_wait) decoder_.give_up();
        if (ready <= 0 || ending_signal() != 0) {
            handle_signals(image);
            return;
        }
        if (fds[0].revents & POLLIN) {
            char drain[64];
            while (::read(shared.wake_read, drain, sizeof drain) > 0) {
            }
        }
        handle_signals(image);
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) read_keys();
    }

    void handle_signals(const ScreenImage& image) {
        if (ended_) return;
        if (shared.continued || !shared.taken) {
            shared.continued = 0;
            shared.resized = 0;
            install_handlers(false);  // stopping put the default action back
            take_terminal();
            show(image);
        }
        if (shared.resized) {
            shared.resized = 0;
            lay_out();
            show(image);
        }
    }

    void read_keys() {
        unsigned char bytes[256];
        const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) {
            input_closed_ = true;
            return;
        }
        for (ssize_t i = 0; i < n; ++i) {
            const auto key = decoder_.feed(bytes[i]);
            if (!key) continue;
            if (key->kind == Key::Kind::Closed) {
                interrupted_ = true;
                keys_.clear();
                return;
            }
            if (too_small_) {
                send(kBell);  // not taken: the pupil sees only the request for a larger window
                continue;
            }
            if (key->kind == Key::Kind::Enter) {
                typed_run_ = 0;
            } else if (key->kind == Key::Kind::Character && ++typed_run_ > kLongestTypedRun) {
                continue;
            }
            if (keys_.size() < kMaxQueuedKeys) keys_.push_back(*key);
        }
    }

    void send(std::string_view bytes) {
        if (!shared.taken || output_broken_) return;
        while (!bytes.empty()) {
            const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            // A terminal that takes nothing more must not keep a program asked to end: the
            // sequence cut here is ended by the way back.
            if (n < 0 && errno == EINTR && ending_signal() != 0) return;
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno == EAGAIN) {
                pollfd out{STDOUT_FILENO, POLLOUT, 0};
                ::poll(&out, 1, -1);
                continue;
            }
            if (n <= 0) {
                output_broken_ = true;  // the terminal is gone: nothing more to show
                return;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    FramePainter painter_;
    KeyDecoder decoder_;
    std::deque<Key> keys_;
    std::size_t typed_run_ = 0;  // characters since the last Enter
    bool interrupted_ = false;   // Ctrl+C was typed
    bool input_closed_ = false;  // the terminal will send no more bytes
    bool too_small_ = false;
    bool output_broken_ = false;
    bool ended_ = false;  // the program ended and gave the terminal back
    std::array<struct sigaction, kLeavingSignals.size()> old_leaving_{};
    std::array<struct sigaction, kWakingSignals.size()> old_waking_{};
};

}  // namespace

bool terminal_available() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1; }

std::unique_ptr<Display> open_terminal_display() {
    if (!terminal_available() || shared.open) return nullptr;
    termios saved{};
    if (::tcgetattr(STDIN_FILENO, &saved) != 0) return nullptr;
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
    shared.saved = saved;
    shared.wake_read = wake[0];
    shared.wake_write = wake[1];
    shared.resized = 0;
    shared.continued = 0;
    shared.open = 1;
    const ColourDepth depth =
        colour_depth_for(std::getenv("TERM"), std::getenv("COLORTERM"), std::getenv("NO_COLOR"));
    return std::make_unique<TerminalDisplay>(depth);
}

}  // namespace cf
