// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/launcher.hpp"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common_frame/number_text.hpp"
#include "common_frame/results_log.hpp"
#include "common_frame/speech.hpp"
#include "displays/headless_display.hpp"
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
                 "Usage: %.*s [OPTION]...\n"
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
                 "the terminal, else runs headless.\n",
                 static_cast<int>(name.size()), name.data());
}

// "S" or "S+T", both plain numbers.
bool parse_clock(std::string_view text, HeadlessOptions& out) {
    const auto plus = text.find('+', 1);
    const std::string_view start = text.substr(0, plus);
    if (start.empty() || !is_number(start)) return false;
    out.clock_start = value_of(start);
    if (plus != std::string_view::npos) {
        const std::string_view step = text.substr(plus + 1);
        if (step.empty() || !is_number(step)) return false;
        out.clock_step = value_of(step);
    }
    return true;
}

std::optional<Options> parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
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
            if (!parse_clock(a.substr(8), o.headless)) return std::nullopt;
        } else if (a.starts_with("--png=") && a.size() > 6) {
            o.headless.png_dir = std::string(a.substr(6));
        } else if (a.starts_with("--record=") && a.size() > 9) {
            o.record_file = std::string(a.substr(9));
        } else if (a.starts_with("--pupil=")) {
            o.pupil = std::string(a.substr(8));
        } else if (a.starts_with("--class=")) {
            o.class_name = std::string(a.substr(8));
        } else {
            return std::nullopt;
        }
    }
    if (o.fullscreen && o.display == DisplayChoice::Automatic) o.display = DisplayChoice::Window;
    return o;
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
        std::fprintf(stderr, "%s: no home folder, so the results are not kept\n", program.c_str());
        return nullptr;
    }
    return with_class(std::make_unique<ResultsFile>(path, pupil, program, true));
#endif
}

}  // namespace

int run_program(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Screen&)>& program) {
    const auto options = parse_options(argc, argv);
    if (!options) {
        print_usage(stderr, info.name);
        return 2;
    }
    if (options->help) {
        print_usage(stdout, info.name);
        return 0;
    }
    if (options->version) {
        std::printf("%.*s %s\n", static_cast<int>(info.name.size()), info.name.data(), CF_VERSION);
        return 0;
    }
    OpenedDisplay opened = open_display(*options, info);
    std::unique_ptr<Display>& display = opened.display;
    if (!display) {
        std::fprintf(stderr, "%.*s: cannot open the chosen display\n",
                     static_cast<int>(info.name.size()), info.name.data());
        return 1;
    }
    const std::unique_ptr<Speech> speech = open_speech(*options, opened.kind, info);
    const std::unique_ptr<ResultsLog> results = open_results(*options, opened.kind, info);
    Screen screen(*display);
    screen.set_speech(speech.get());
    screen.set_results_log(results.get());
    try {
        program(screen);
    } catch (const ProgramEnded&) {
        return 0;
    } catch (const InputEnded&) {
        return display->input_ended();
    } catch (const std::exception& e) {
        display.reset();  // give the terminal back before saying what went wrong
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(), e.what());
        return 1;
    }
    return 0;
}

}  // namespace cf
