// SPDX-License-Identifier: GPL-3.0-or-later
#include "common_frame/launcher.hpp"
#include "workshop.hpp"

// The workshop is built inside the callback because its constructor needs the screen, which exists
// only once the launcher passes it in.
int main(int argc, char** argv) {
    return cf::run_program(argc, argv, {"exercise_workshop", "Attività sulle frazioni"},
                           [](cf::Screen& screen) {
                               workshop::Workshop workshop(screen);
                               workshop.run();
                           });
}
