// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_event_wait.hpp"

#include <poll.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_syswm.h>

namespace cf {

WindowEventWait::WindowEventWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        connection_ = ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
}

void WindowEventWait::wait(int timeout_ms) const {
    if (connection_ < 0) {
        SDL_WaitEventTimeout(nullptr, timeout_ms);
        return;
    }
    // Moves everything the X library has already read into the queue, so that nothing is
    // left waiting behind the descriptor while the display sleeps on it.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) == SDL_TRUE) return;
    pollfd connection{connection_, POLLIN, 0};
    poll(&connection, 1, timeout_ms);
}

}  // namespace cf
