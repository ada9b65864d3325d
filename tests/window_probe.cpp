// SPDX-License-Identifier: GPL-3.0-or-later
// clang-format off
// A small X11 tool for the window end-to-end test: finds the window of a process, reads pixels
// off the screen, saves screenshots, resizes and closes the window, and types keys through the
// X test extension as a keyboard would.
//
//   window_probe find PID SECONDS           -> "WINDOW X Y WIDTH HEIGHT" of its window, in root
//                                              coordinates
//   window_probe pixels X Y [X Y]...        -> "RRGGBB" of each root pixel, one a line
//   window_probe shot FILE.png              -> the whole screen as a PNG
//   window_probe resize WINDOW WIDTH HEIGHT -> also moves it to the top left, all on the screen
//   window_probe close WINDOW               -> asks the window to close, as its close button does
//   window_probe focus WINDOW
//   window_probe type TEXT                  -> each ASCII character as a key press
//   window_probe key NAME                   -> one key by its X name (Return, BackSpace, F11...),
//                                              "shift+NAME" with Shift held
//   window_probe watch-map SECONDS          -> "watching" once it watches, then "mapped at T ms"
//                                              (T: the wall clock) when the next window appears

// clang-format on
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Found {
    Window window = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

std::optional<unsigned long> window_pid(Display* display, Window window) {
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
    if (pid_atom == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<unsigned long> pid;
    if (data != nullptr && count == 1 && format == 32)
        pid = *reinterpret_cast<unsigned long*>(data);
    if (data != nullptr) XFree(data);
    return pid;
}

std::optional<Found> search(Display* display, Window window, unsigned long pid) {
    XWindowAttributes attributes{};
    if (window != DefaultRootWindow(display) &&
        XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        window_pid(display, window) == pid) {
        Found found;
        Window child = 0;
        found.window = window;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &found.x, &found.y,
                              &child);
        found.width = attributes.width;
        found.height = attributes.height;
        return found;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<Found> result;
    for (unsigned int i = 0; i < count && !result; ++i) result = search(display, children[i], pid);
    if (children != nullptr) XFree(children);
    return result;
}

// Windows come and go while the tree is searched (the library opens short-lived ones as it
// starts): a request about a window that is gone fails, and the search goes on without it
// instead of ending the probe as the X library's own handler would.
int ignore_error(Display*, XErrorEvent*) { return 0; }

int find(Display* display, unsigned long pid, double seconds) {
    XSetErrorHandler(ignore_error);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto found = search(display, DefaultRootWindow(display), pid)) {
            std::printf("%lu %d %d %d %d\n", found->window, found->x, found->y, found->width,
                        found->height);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "no window of process %lu\n", pid);
    return 1;
}

// The colour of a pixel of an image read off the screen, as 0xRRGGBB.
unsigned long rgb_of(XImage* image, int x, int y) {
    const unsigned long pixel = XGetPixel(image, x, y);
    const auto channel = [pixel](unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        const unsigned long value = (pixel >> shift) & mask;
        return mask == 0 ? 0ul : value * 255 / mask;
    };
    return channel(image->red_mask) << 16 | channel(image->green_mask) << 8 |
           channel(image->blue_mask);
}

int pixels(Display* display, int count, char** coordinates) {
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    for (int i = 0; i + 1 < count; i += 2) {
        const int x = std::atoi(coordinates[i]), y = std::atoi(coordinates[i + 1]);
        if (x < 0 || y < 0 || x >= width || y >= height) {
            std::fprintf(stderr, "%d,%d is off the screen\n", x, y);
            return 1;
        }
        XImage* image =
            XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
        if (image == nullptr) return 1;
        std::printf("%06lX\n", rgb_of(image, 0, 0));
        XDestroyImage(image);
    }
    return 0;
}

int shot(Display* display, const char* path) {
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    std::vector<png_byte> rgb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                              3);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long colour = rgb_of(image, x, y);
            rgb[at++] = static_cast<png_byte>(colour >> 16);
            rgb[at++] = static_cast<png_byte>(colour >> 8);
            rgb[at++] = static_cast<png_byte>(colour);
        }
    }
    XDestroyImage(image);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&png, path, 0, rgb.data(), 0, nullptr);
    png_image_free(&png);
    return ok != 0 ? 0 : 1;
}

int close_window(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    return 0;
}

void press(Display* display, KeyCode code, bool shift) {
    const KeyCode shift_code = XKeysymToKeycode(display, XK_Shift_L);
    if (shift) XTestFakeKeyEvent(display, shift_code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(display, shift_code, False, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

int type(Display* display, const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c > 0x7E) {
            std::fprintf(stderr, "only printable ASCII can be typed\n");
            return 1;
        }
        const KeySym symbol = c;  // printable ASCII keysyms are the characters themselves
        const KeyCode code = XKeysymToKeycode(display, symbol);
        if (code == 0) {
            std::fprintf(stderr, "no key types '%c'\n", c);
            return 1;
        }
        // The key gives the character either plain or with Shift.
        const bool shift = XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
        press(display, code, shift);
    }
    return 0;
}

int key(Display* display, const char* name) {
    // "shift+Tab": the key with Shift held.
    const bool shift = std::strncmp(name, "shift+", 6) == 0;
    if (shift) name += 6;
    const KeySym symbol = XStringToKeysym(name);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
        std::fprintf(stderr, "no key %s\n", name);
        return 1;
    }
    press(display, code, shift);
    return 0;
}

// The next window shown at the top of the screen (not one that bypasses the window manager, as
// a menu does), for the benchmark's start-up time of any program, even one that says nothing.
int watch_map(Display* display, double seconds) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    std::printf("watching\n");
    std::fflush(stdout);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event{};
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf("mapped at %.3f ms\n",
                        std::chrono::duration<double, std::milli>(now).count());
            return 0;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    std::fprintf(stderr, "no window was shown\n");
    return 1;
}

int usage() {
    std::fprintf(
        stderr, "usage: window_probe find|pixels|shot|resize|close|focus|type|key|watch-map ...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    const std::string command = argv[1];
    int status = 2;
    if (command == "find" && argc == 4) {
        status = find(display, std::strtoul(argv[2], nullptr, 10), std::atof(argv[3]));
    } else if (command == "pixels" && argc % 2 == 0) {
        status = pixels(display, argc - 2, argv + 2);
    } else if (command == "shot" && argc == 3) {
        status = shot(display, argv[2]);
    } else if (command == "resize" && argc == 5) {
        XMoveResizeWindow(display, std::strtoul(argv[2], nullptr, 10), 0, 0,
                          static_cast<unsigned>(std::atoi(argv[3])),
                          static_cast<unsigned>(std::atoi(argv[4])));
        status = 0;
    } else if (command == "close" && argc == 3) {
        status = close_window(display, std::strtoul(argv[2], nullptr, 10));
    } else if (command == "focus" && argc == 3) {
        const Window window = std::strtoul(argv[2], nullptr, 10);
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        status = 0;
    } else if (command == "type" && argc == 3) {
        status = type(display, argv[2]);
    } else if (command == "key" && argc == 3) {
        status = key(display, argv[2]);
    } else if (command == "watch-map" && argc == 3) {
        status = watch_map(display, std::atof(argv[2]));
    }
    XSync(display, False);
    XCloseDisplay(display);
    return status == 2 ? usage() : status;
}
