// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/launcher.hpp"
#include "whole_from_part.hpp"

// Hands the launcher a callback that plays the problem series on the screen it receives.
int main(int argc, char** argv) {
    return cf::run_program(argc, argv, {"whole_from_part", "L'intero da una sua parte"},
                           [](cf::Screen& screen) {
                               whole_from_part::WholeFromPart program(screen);
                               // Does not return normally: play() loops without end and catches
                               // only RestartProblem.
                               program.run();
                           });
}
