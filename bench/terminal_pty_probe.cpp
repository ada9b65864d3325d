// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program on a pseudo terminal of 80x25 and measures what the pupil's terminal gets:
// the bytes of the first screens, of the echo of one typed character and of a Backspace, and
// the processor time the program uses while it waits 5 s at a prompt.
// Usage: terminal_pty_probe PROGRAM [ARGUMENT]...   (the program's own environment is kept)

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Pty {
    int master = -1;
    pid_t child = -1;
};

Pty start(char** argv) {
    Pty p;
    p.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (p.master < 0 || grantpt(p.master) != 0 || unlockpt(p.master) != 0) {
        std::perror("pseudo terminal");
        std::exit(1);
    }
    const std::string slave_name = ptsname(p.master);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    ioctl(p.master, TIOCSWINSZ, &size);
    p.child = fork();
    if (p.child == 0) {
        setsid();
        const int slave = open(slave_name.c_str(), O_RDWR);  // becomes the controlling terminal
        if (slave < 0) _exit(127);
        dup2(slave, 0);
        dup2(slave, 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(slave);
        close(p.master);
        execv(argv[0], argv);
        _exit(127);
    }
    return p;
}

// Reads until the program has been silent this long; returns what came.
std::string read_until_quiet(const Pty& p, int quiet_ms) {
    std::string got;
    char buffer[65536];
    for (;;) {
        pollfd fd{p.master, POLLIN, 0};
        if (poll(&fd, 1, quiet_ms) <= 0) return got;
        const ssize_t n = read(p.master, buffer, sizeof buffer);
        if (n <= 0) return got;
        got.append(buffer, static_cast<std::size_t>(n));
    }
}

void type(const Pty& p, const std::string& keys) {
    if (write(p.master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
        std::perror("write");
}

// Processor time (user and system) used so far by a process, in milliseconds.
double cpu_ms(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::vector<std::string> f;
    for (std::string s; fields >> s;) f.push_back(s);
    const double ticks = std::stod(f.at(11)) + std::stod(f.at(12));  // utime, stime
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string visible(const std::string& bytes) {
    std::string out;
    for (const unsigned char c : bytes) {
        if (c == 0x1B)
            out += "\\e";
        else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT]...\n", argv[0]);
        return 2;
    }
    const Pty p = start(argv + 1);
    const std::string credits = read_until_quiet(p, 500);
    type(p, "\r");
    const std::string menu = read_until_quiet(p, 500);
    type(p, "7");
    const std::string echo = read_until_quiet(p, 300);
    type(p, "\x7f");
    const std::string erase = read_until_quiet(p, 300);

    const double before = cpu_ms(p.child);
    const auto start_wait = std::chrono::steady_clock::now();
    const std::string idle = read_until_quiet(p, 5000);
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_wait).count();
    const double idle_cpu = cpu_ms(p.child) - before;

    type(p, "m\r");
    read_until_quiet(p, 500);
    int status = 0;
    waitpid(p.child, &status, 0);

    std::printf("credits screen:            %zu bytes\n", credits.size());
    std::printf("menu screen:               %zu bytes\n", menu.size());
    std::printf("echo of one character:     %zu bytes  %s\n", echo.size(), visible(echo).c_str());
    std::printf("backspace:                 %zu bytes  %s\n", erase.size(), visible(erase).c_str());
    std::printf(
        "waiting at the prompt:     %.1f ms of processor time in %.1f s, %zu bytes written\n",
        idle_cpu, waited, idle.size());
    std::printf("exit status after m:       %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
