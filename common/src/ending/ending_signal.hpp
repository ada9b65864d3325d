// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signals that ask a program to end from outside: a closed terminal or SSH session (HUP),
// logging out or shutting down (TERM), an interrupt or quit sent by another program (INT,
// QUIT). The handler only notes the signal and wakes the display's wait; the display then
// gives the program no more keys, so the activity under way is kept as "chiusa" on the
// program's own path, and the launcher ends the process with the signal's own status.

namespace cf {

// Installs the handlers, once per process (later calls do nothing). A system call the signal
// interrupts returns EINTR rather than starting again, so a blocked read comes back at once.
void watch_ending_signals();

// The signal noted, or 0 when none came.
int ending_signal();

// A descriptor that becomes readable when a signal is noted; -1 before watch_ending_signals.
// Nothing needs to be read from it: it stays readable from then on.
int ending_signal_descriptor();

// Puts back the signal's default action and sends it again, so the process ends with the
// status a shell expects of that signal. Returns only when no signal was noted.
void end_by_noted_signal();

}  // namespace cf
