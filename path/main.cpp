// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/launcher.hpp"
#include "path_program.hpp"

int main(int argc, char** argv) {
    return cf::run_program(argc, argv, {"level_path", "Primo percorso sulle frazioni"},
                           [](cf::Screen& screen) {
                               // The program keeps a reference to this screen, so it must not
                               // outlive it.
                               level_path::PathProgram program(screen);
                               // This call never returns normally, so code placed after it would
                               // not run.
                               program.run();
                           });
}
