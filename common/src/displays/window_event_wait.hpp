// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sleeping until the desktop has something for the window. On X the display sleeps on its own
// connection to the server: the library's own wait would, for every event it receives while
// waiting, send a wake-up message to the window over a second connection, and a message still
// on its way when the window is closed and destroyed fails on the server, which the X library
// answers by ending the process with status 1 (seen when many tests run at once).

struct SDL_Window;

namespace cf {

class WindowEventWait {
public:
    explicit WindowEventWait(SDL_Window* window);

    // Returns once an event is waiting in the library's queue, a signal asks the program to
    // end, or after timeout_ms.
    void wait(int timeout_ms) const;

    // True once the X server has gone away (it died, or the connection to it broke). The X
    // library cannot go on then; the window display must not call it again.
    static bool server_gone();

private:
    int connection_ = -1;  // the X connection's descriptor; -1 elsewhere
};

}  // namespace cf
