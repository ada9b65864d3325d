// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/launcher.hpp"
#include "problem_modes.hpp"

// Gives the launcher a name, a title and a callback that builds ProblemModes on the supplied
// screen and enters its run loop.
int main(int argc, char** argv) {
    return cf::run_program(argc, argv, {"problem_modes", "Problemi sulle frazioni"},
                           [](cf::Screen& screen) {
                               problems::ProblemModes program(screen);
                               program.run();
                           });
}
