// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/launcher.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common_frame/messages.hpp"
#include "common_frame/number_text.hpp"
#include "common_frame/results_log.hpp"
#include "common_frame/speech.hpp"
#include "displays/headless_display.hpp"
#include "ending/ending_signal.hpp"
#include "ending/held_notices.hpp"
#include "speech/headless_speech.hpp"
#ifdef __EMSCRIPTEN__
#include "displays/browser_display.hpp"
#include "results/browser_results.hpp"
#include "speech/browser_speech.hpp"
#else
#include "displays/terminal_display.hpp"
#include "displays/window_display.hpp"
#include "results/results_file.hpp"
#include "speech/desktop_speech.hpp"
#endif

// The suite's one version number, given by the build from the top CMakeLists.txt.
#ifndef CF_VERSION
#error "CF_VERSION must be set by the build"
#endif

namespace cf {

namespace {

// Headless: the screens could not be written to standard output (closed, full, a broken pipe).
constexpr int kOutputFailedStatus = 4;

enum class DisplayChoice { Automatic, Window, Terminal, Headless };

struct Options {
    DisplayChoice display = DisplayChoice::Automatic;
    bool fullscreen = false;
    HeadlessOptions headless;
    bool voice = false;
    bool record = true;                      // --no-record turns it off
    std::optional<std::string> record_file;  // --record=FILE
    std::optional<std::string> pupil;        // --pupil=NAME
    std::string class_name;                  // --class=NAME
    bool help = false;
    bool version = false;
};

void print_usage(std::FILE* to, std::string_view name) {
    std::fprintf(to,
                 tr("Usage: %.*s [OPTION]...\n"
                 "  --window       show the program in a window\n"
                 "  --fullscreen   show the program on the whole screen (F11 or Alt+Enter toggles)\n"
                 "  --terminal     show the program in this text terminal\n"
                 "  --headless     read typed lines from standard input, write screens to standard output\n"
                 "  --clock=S      with --headless: the clock reads S seconds after midnight\n"
                 "  --clock=S+T    with --headless: starts at S, moves on T seconds per line read\n"
                 "  --png=DIR      with --headless: also write each screen as DIR/screen-NNNN.png\n"
                 "  --voice        read each screen aloud in Italian (F1: the whole screen again,\n"
                 "                 F2: the question again); with --headless, write what is said\n"
                 "  --pupil=NAME   keep the results under this name (by default the login name)\n"
                 "  --class=NAME   keep the pupil's class (for example 4B) with the results\n"
                 "  --record=FILE  keep the results in FILE (with --headless too)\n"
                 "  --no-record    keep no results\n"
                 "  --help         show this help and end\n"
                 "  --version      show the version and end\n"
                 "Without an option the program opens a window when a desktop is there, else uses\n"
                 "the terminal, else runs headless.\n"),
                 static_cast<int>(name.size()), name.data());
}

// The longest reading of the headless clock and the longest step: the clock stays within a day.
constexpr float kLastSecondOfDay = 86399.0f;

// A number from 0 to the last second of a day, as --clock takes its start and its step.
std::optional<float> second_of_day(std::string_view text) {
    if (text.empty() || !is_number(text)) return std::nullopt;
    const float value = value_of(text);
    if (!(value >= 0.0f && value <= kLastSecondOfDay)) return std::nullopt;
    return value;
}

// "S" or "S+T", both plain numbers within a day. Empty when taken, else what is wrong.
std::string parse_clock(std::string_view text, HeadlessOptions& out) {
    const auto plus = text.find('+', 1);
    const std::string_view start = text.substr(0, plus);
    const auto start_value = second_of_day(start);
    if (start.empty()) return tr("--clock: no time of day given");
    if (!start_value)
        return message("--clock: %s is not a time of day from 0 to 86399", std::string(start).c_str());
    out.clock_start = *start_value;
    if (plus != std::string_view::npos) {
        const std::string_view step = text.substr(plus + 1);
        const auto step_value = second_of_day(step);
        if (step.empty()) return tr("--clock: no step given after +");
        if (!step_value)
            return message("--clock: %s is not a step from 0 to 86399 seconds",
                           std::string(step).c_str());
        out.clock_step = *step_value;
    }
    return {};
}

// The options as given, or the reason the command line was not understood.
struct ParsedOptions {
    Options options;
    std::string error;  // empty when every option was understood
};

ParsedOptions parse_options(int argc, char** argv) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    for (int i = 1; i < argc && parsed.error.empty(); ++i) {
        const std::string_view a = argv[i];
        if (a == "--window") o.display = DisplayChoice::Window;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--terminal") o.display = DisplayChoice::Terminal;
        else if (a == "--headless") o.display = DisplayChoice::Headless;
        else if (a == "--help") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--voice") o.voice = true;
        else if (a == "--no-record") o.record = false;
        else if (a.starts_with("--clock=")) {
            parsed.error = parse_clock(a.substr(8), o.headless);
        } else if (a.starts_with("--png=")) {
            if (a.size() == 6) parsed.error = tr("--png: no folder given");
            o.headless.png_dir = std::string(a.substr(6));
        } else if (a.starts_with("--record=")) {
            if (a.size() == 9) parsed.error = tr("--record: no file given");
            o.record_file = std::string(a.substr(9));
        } else if (a.starts_with("--pupil=")) {
            o.pupil = std::string(a.substr(8));
        } else if (a.starts_with("--class=")) {
            o.class_name = std::string(a.substr(8));
        } else {
            parsed.error = message("unknown option %s", std::string(a).c_str());
        }
    }
    if (o.fullscreen && o.display == DisplayChoice::Automatic) o.display = DisplayChoice::Window;
    return parsed;
}

// The display that was opened, and which kind it is (the automatic choice resolved).
struct OpenedDisplay {
    std::unique_ptr<Display> display;
    DisplayChoice kind = DisplayChoice::Headless;
};

#ifdef __EMSCRIPTEN__
// In a web page the page itself is the display, whatever the options.
OpenedDisplay open_display(const Options&, const ProgramInfo&) {
    return {open_browser_display(), DisplayChoice::Window};
}
#else
OpenedDisplay open_display(const Options& o, const ProgramInfo& info) {
    const WindowOptions window{std::string(info.title), o.fullscreen};
    switch (o.display) {
    case DisplayChoice::Window:
        return {open_window_display(window), DisplayChoice::Window};
    case DisplayChoice::Terminal:
        return {open_terminal_display(), DisplayChoice::Terminal};
    case DisplayChoice::Headless:
        return {std::make_unique<HeadlessDisplay>(o.headless, stdin, stdout), DisplayChoice::Headless};
    case DisplayChoice::Automatic:
        break;
    }
    if (graphical_display_available()) {
        if (auto d = open_window_display(window)) return {std::move(d), DisplayChoice::Window};
    }
    if (terminal_available()) {
        if (auto d = open_terminal_display()) return {std::move(d), DisplayChoice::Terminal};
    }
    return {std::make_unique<HeadlessDisplay>(o.headless, stdin, stdout), DisplayChoice::Headless};
}
#endif

// The voice that goes with the display: the "=== say" lines of a headless run, the desktop's
// speech service beside a window or a terminal, the page's voice and live region in a browser.
std::unique_ptr<Speech> open_speech(const Options& o, DisplayChoice kind, const ProgramInfo& info) {
#ifdef __EMSCRIPTEN__
    (void)o;
    (void)kind;
    (void)info;
    return open_browser_speech();
#else
    if (!o.voice) return nullptr;
    if (kind == DisplayChoice::Headless) return std::make_unique<HeadlessSpeech>(stdout);
    return open_desktop_speech(info.name);
#endif
}

// Where the row of each finished activity goes: the page's storage in a browser; on the desktop
// the pupil's results file beside a window or a terminal, the file given with --record, and
// nothing for a headless run without it or with --no-record.
std::unique_ptr<ResultsLog> open_results(const Options& o, DisplayChoice kind,
                                         const ProgramInfo& info) {
    if (!o.record) return nullptr;
#ifdef __EMSCRIPTEN__
    (void)kind;
    return open_browser_results(info.name);
#else
    const std::string pupil = o.pupil ? *o.pupil : login_name();
    const std::string program(info.name);
    const auto with_class = [&](std::unique_ptr<ResultsFile> file) {
        file->set_class_name(o.class_name);
        return file;
    };
    if (o.record_file)
        return with_class(std::make_unique<ResultsFile>(*o.record_file, pupil, program, false));
    if (kind == DisplayChoice::Headless) return nullptr;
    const std::string path =
        default_results_path(std::getenv("XDG_STATE_HOME"), home_folder().c_str());
    if (path.empty()) {
        std::fprintf(stderr, tr("%s: no home folder, so the results are not kept\n"),
                     program.c_str());
        return nullptr;
    }
    return with_class(std::make_unique<ResultsFile>(path, pupil, program, true));
#endif
}

}  // namespace

int run_program(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Screen&)>& program) {
    start_messages();
    const ParsedOptions parsed = parse_options(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
                     parsed.error.c_str());
        print_usage(stderr, info.name);
        return 2;
    }
    const Options* options = &parsed.options;
    if (options->help) {
        print_usage(stdout, info.name);
        return 0;
    }
    if (options->version) {
        std::printf("%.*s %s\n", static_cast<int>(info.name.size()), info.name.data(), CF_VERSION);
        return 0;
    }
#ifndef __EMSCRIPTEN__
    // Standard output closed by whoever started the program: a file opened later would take its
    // place and receive the screens. A headless run has nowhere to show them.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        ::open("/dev/null", O_WRONLY | O_CLOEXEC);  // takes the free descriptor 1
        if (options->display == DisplayChoice::Headless ||
            (options->display == DisplayChoice::Automatic && !graphical_display_available())) {
            std::fprintf(stderr, tr("%.*s: cannot write the screens to standard output: %s\n"),
                         static_cast<int>(info.name.size()), info.name.data(),
                         std::strerror(EBADF));
            return kOutputFailedStatus;
        }
    }
    // A closed terminal, a logout or a kill ends the program through its own path below, and
    // headless output that cannot be written is reported rather than ending the process.
    watch_ending_signals();
    std::signal(SIGPIPE, SIG_IGN);
#endif
    OpenedDisplay opened = open_display(*options, info);
    std::unique_ptr<Display>& display = opened.display;
    if (!display) {
        std::fprintf(stderr, tr("%.*s: cannot open the chosen display\n"),
                     static_cast<int>(info.name.size()), info.name.data());
        return 1;
    }
    std::unique_ptr<Speech> speech = open_speech(*options, opened.kind, info);
    std::unique_ptr<ResultsLog> results = open_results(*options, opened.kind, info);
    int status = 0;
    {
        Screen screen(*display);
        screen.set_speech(speech.get());
        screen.set_results_log(results.get());
        try {
            program(screen);
        } catch (const ProgramEnded&) {
            status = 0;
        } catch (const InputEnded&) {
            status = display->input_ended();
        } catch (const std::exception& e) {
            display.reset();  // give the terminal back before saying what went wrong
            std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
                         e.what());
            status = 1;
        }
    }
    // Headless output that could not be written is a failure of its own, whatever the end.
    if (const std::string failure = display->output_failure(); !failure.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
                     failure.c_str());
        status = kOutputFailedStatus;
    }
    // The terminal is given back first; then rows still waiting are tried a last time, and
    // the notices held while the pupil's screen was there are said.
    display.reset();
    results.reset();
    speech.reset();
#ifndef __EMSCRIPTEN__
    write_held_notices();
    end_by_noted_signal();
#endif
    return status;
}

}  // namespace cf
