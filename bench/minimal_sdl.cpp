// SPDX-License-Identifier: GPL-3.0-or-later
// The least a windowed program can do: open a 960x720 window with a renderer, present one
// frame, then wait for the window to be closed (or the given seconds to pass). The yardstick
// for the start-up time and memory of the window display.
// Usage: minimal_sdl [SECONDS] [picture]. With "picture" the frame is a 320x200 texture
// stretched over the window, as any program showing a picture draws it; without, a plain fill.
// With FRACTIONS_REPORT_FIRST_FRAME set it writes "first frame at T ms" (T: the wall clock in
// milliseconds) to standard error once the frame is presented, as the window display does.

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    const float seconds = argc > 1 ? std::strtof(argv[1], nullptr) : 0.0f;
    const bool picture = argc > 2 && std::strcmp(argv[2], "picture") == 0;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 170, 255);
    SDL_RenderClear(renderer);
    if (picture) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, 320, 200);
        if (texture == nullptr) return 1;
        std::vector<Uint32> pixels(320 * 200);
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (i / 320) % 8 < 4 ? 0xFF0000AAu : 0xFFFFFF55u;
        SDL_UpdateTexture(texture, nullptr, pixels.data(), 320 * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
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
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
