// SPDX-License-Identifier: GPL-3.0-or-later
// The least a windowed program can do: open a 960x720 window, fill its own pixels with one
// colour and send them to the screen once, then wait for the window to be closed (or the given
// seconds to pass). The yardstick for the start-up time and memory of the window display,
// which draws the same way (no GL).
// Usage: minimal_sdl [SECONDS]. With FRACTIONS_REPORT_FIRST_FRAME set it writes "first frame
// at T ms" (T: the wall clock in milliseconds) to standard error once the frame is sent, as
// the window display does.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? std::strtof(argv[1], nullptr) : 0.0f;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 170));
    SDL_UpdateWindowSurface(window);
    if (std::getenv("FRACTIONS_REPORT_FIRST_FRAME") != nullptr) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "first frame at %.3f ms\n",
                     std::chrono::duration<double, std::milli>(now).count());
    }
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0f);
    bool open = true;
    while (open && SDL_GetTicks64() < end) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(end - SDL_GetTicks64())) != 0 &&
            event.type == SDL_QUIT) {
            open = false;
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
