// SPDX-License-Identifier: GPL-3.0-or-later
// Presses one key through the X test extension, as a keyboard would, and measures how long the
// screen takes to answer: the milliseconds until the pixel at a given root point changes colour.
//
//   key_to_frame X Y KEY [SECONDS]   -> "<ms>" on standard output; status 1 if nothing changed
//
// The point should be one the blinking cursor never touches.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

unsigned long pixel_at(Display* display, int x, int y) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: key_to_frame X Y KEY [SECONDS]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const double seconds = argc > 4 ? std::atof(argv[4]) : 10.0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    const KeySym symbol = XStringToKeysym(argv[3]);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
        std::fprintf(stderr, "no key %s\n", argv[3]);
        return 1;
    }
    const unsigned long before = pixel_at(display, x, y);
    using Clock = std::chrono::steady_clock;
    const auto pressed = Clock::now();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    const auto deadline = pressed + std::chrono::duration<double>(seconds);
    int status = 1;
    while (Clock::now() < deadline) {
        if (pixel_at(display, x, y) != before) {
            const std::chrono::duration<double, std::milli> taken = Clock::now() - pressed;
            std::printf("%.2f\n", taken.count());
            status = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (status != 0) std::fprintf(stderr, "the pixel at %d,%d did not change\n", x, y);
    XCloseDisplay(display);
    return status;
}
