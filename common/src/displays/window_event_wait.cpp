// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_event_wait.hpp"

#include <dlfcn.h>
#include <poll.h>

#include <algorithm>
#include <array>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_syswm.h>

#include "../ending/ending_signal.hpp"
#include "common_frame/screen.hpp"

namespace cf {

namespace {

// How long a wait without the X connection to sleep on looks again for a signal.
constexpr int kSignalLookMs = 200;

bool gone = false;  // set by the X library's handler below, on the program's own thread

#if defined(SDL_VIDEO_DRIVER_X11)
// The X library calls this when the connection to the server breaks, and ends the process if
// it returns. It is called from inside the library's own calls on the program's thread, so the
// program leaves from here as from a closed input: the activity under way is kept as "chiusa"
// and the launcher ends the program with the window display's status.
extern "C" int on_server_gone(::Display*) {
    gone = true;
    throw InputEnded{};
}

// The library is loaded by the window library at run time, not linked: its handler is set
// through the copy already loaded.
void catch_server_gone() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    using Handler = int (*)(::Display*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler")))
        set(on_server_gone);
    dlclose(x11);
}
#endif

}  // namespace

bool WindowEventWait::server_gone() { return gone; }

WindowEventWait::WindowEventWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        connection_ = ConnectionNumber(info.info.x11.display);
    if (connection_ >= 0) catch_server_gone();
#else
    (void)window;
#endif
}

void WindowEventWait::wait(int timeout_ms) const {
    if (connection_ < 0) {
        SDL_WaitEventTimeout(nullptr,
                             timeout_ms < 0 ? kSignalLookMs : std::min(timeout_ms, kSignalLookMs));
        return;
    }
    // Moves everything the X library has already read into the queue, so that nothing is
    // left waiting behind the descriptor while the display sleeps on it.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) == SDL_TRUE) return;
    std::array<pollfd, 2> fds{};
    fds[0] = {connection_, POLLIN, 0};
    fds[1] = {ending_signal_descriptor(), POLLIN, 0};
    poll(fds.data(), fds.size(), timeout_ms);
}

}  // namespace cf
