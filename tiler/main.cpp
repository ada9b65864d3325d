// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/launcher.hpp"
#include "tiler_problem.hpp"

// Hands the launcher a callback that builds a fresh TilerProblem on the screen it is given and
// runs it.
int main(int argc, char** argv) {
    return cf::run_program(argc, argv, {"tiler_problem", "Il piastrellista"},
                           [](cf::Screen& screen) {
                               tiler::TilerProblem program(screen);
                               program.run();
                           });
}
