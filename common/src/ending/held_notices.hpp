// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notices for whoever started the program (a results file that cannot be written, no speech
// service). While the terminal display holds the terminal, standard error is the pupil's
// screen: a line written there would land over the picture. Such notices wait until the
// terminal is given back; beside a window or headless they go to standard error at once.

#include <string>

namespace cf {

// Says `line` (ending with "\n") on standard error now, or keeps it for the end when the
// terminal is held. Safe from any thread.
void give_notice(const std::string& line);

// Writes the notices kept so far, each once. The launcher calls it once the display has given
// the terminal back; it also runs at the process's exit, for whatever came after.
void write_held_notices();

}  // namespace cf
