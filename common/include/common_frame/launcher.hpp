// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a program: the options, the choice of display, and the way out.

#include <functional>
#include <string_view>

#include "common_frame/screen.hpp"

namespace cf {

struct ProgramInfo {
    std::string_view name;   // the command name, e.g. "exercise_workshop"
    std::string_view title;  // the Italian title shown in the window bar
};

// Parses the options, opens the chosen display, runs the program on a fresh screen and returns
// the process exit status.
int run_program(int argc, char** argv, const ProgramInfo& info,
                const std::function<void(Screen&)>& program);

}  // namespace cf
