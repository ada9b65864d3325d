// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_display.hpp"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string_view>
#include <vector>

#include "../ending/ending_signal.hpp"
#include "../utf8.hpp"
#include "beep_tone.hpp"
#include "common_frame/messages.hpp"
#include "headless_display.hpp"
#include "window_canvas.hpp"
#include "window_event_wait.hpp"
#include "window_keys.hpp"

namespace cf {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kBlinkHalfPeriod = std::chrono::milliseconds(500);
// How long a wait with nothing to blink sleeps before it looks again (only events wake it).
constexpr int kIdleWaitMs = 60000;
constexpr int kSampleRate = 44100;
constexpr float kLongestPause = 3600.0f;  // seconds; a pause is a stroke of an animation
constexpr auto kRefreshInterval = std::chrono::milliseconds(16);  // one refresh of a monitor

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

class WindowDisplay final : public Display {
public:
    explicit WindowDisplay(SDL_Window* window)
        : window_(window),
          events_(window),
          report_first_frame_(set("FRACTIONS_REPORT_FIRST_FRAME")) {
        SDL_StartTextInput();
    }

    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    ~WindowDisplay() override {
        // With its server gone the X library can only end the process: nothing is closed.
        if (WindowEventWait::server_gone()) return;
        SDL_StopTextInput();
        if (audio_ != 0) SDL_CloseAudioDevice(audio_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    void line_wanted(const ScreenImage& image) override { show(image); }

    Key next_key(const ScreenImage& image) override {
        // Keys typed ahead are handed over at once; the screen is shown when the program
        // waits, not once for every echoed character of a burst.
        poll_events();
        if (keys_.empty()) show(image);
        while (keys_.empty() && !closed_) wait_for_events(Clock::time_point::max());
        if (keys_.empty()) return Key{Key::Kind::Closed, 0};
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }

    void pause(const ScreenImage& image, float seconds) override {
        if (closed_) return;  // nothing is shown any more: let the program reach its next read
        const float wait = seconds > 0.0f ? std::min(seconds, kLongestPause) : 0.0f;  // NaN: none
        const auto start = Clock::now();
        const auto deadline =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(wait));
        // The monitor shows a new picture once a refresh: short pauses in a row present at most
        // once a refresh, and an animation of many short strokes keeps the pace it asks for.
        if (start - last_pause_present_ >= kRefreshInterval) {
            show(image);
            last_pause_present_ = Clock::now();
        }
        while (!closed_ && Clock::now() < deadline) wait_for_events(deadline);
    }

    void beep() override {
        if (!audio_tried_) open_audio();
        if (audio_ == 0 || tone_.empty()) return;
        const auto tone_bytes = static_cast<Uint32>(tone_.size() * sizeof(tone_[0]));
        // A beep already sounding is enough: a burst of beeps must not queue seconds of tone.
        if (SDL_GetQueuedAudioSize(audio_) > tone_bytes / 2) return;
        SDL_QueueAudio(audio_, tone_.data(), tone_bytes);
    }

    float clock_seconds() override { return time_of_day_seconds(); }

    // Closing the window is the pupil's way out: the program ends normally. A server that went
    // away is a failure, said on standard error.
    int input_ended() override {
        if (!WindowEventWait::server_gone()) return 0;
        std::fputs(tr("cannot show the window any more: the connection to the X server broke\n"),
                   stderr);
        return 1;
    }

private:
    // Brings the window up to date with the image, sending it only what changed.
    void show(const ScreenImage& image) {
        poll_events();
        const std::uint64_t version_before = version_;
        const bool had_plane = canvas_.has_plane();
        canvas_.take_plane(image);
        const bool plane_changed = !had_plane || image.version != version_before;
        version_ = image.version;
        const bool cursor_moved = image.reading != reading_ || image.cursor_row != cursor_row_ ||
                                  image.cursor_col != cursor_col_;
        if (cursor_moved || (image.reading && plane_changed)) {
            // Show the cursor at once where typing goes on, then let it blink from there.
            reading_ = image.reading;
            cursor_row_ = image.cursor_row;
            cursor_col_ = image.cursor_col;
            cursor_on_ = true;
            next_blink_ = Clock::now() + kBlinkHalfPeriod;
        }
        present();
    }

    bool visible() const {
        return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    }

    // Paints what changed into the window's pixels and sends the server just those rectangles.
    void present() {
        canvas_.set_cursor(reading_ && cursor_on_, cursor_row_, cursor_col_);
        if (!canvas_.due()) return;
        if (!visible()) {
            canvas_.invalidate();  // painted whole when the window is shown again
            return;
        }
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) return;
        const PixelTarget target{static_cast<std::uint8_t*>(surface->pixels), surface->w,
                                 surface->h, surface->pitch, surface->format->BytesPerPixel};
        const SDL_PixelFormat* format = surface->format;
        const std::vector<PixelRect> changed = canvas_.paint(target, [format](std::uint32_t rgb) {
            return SDL_MapRGB(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                              static_cast<Uint8>(rgb));
        });
        if (changed.empty()) return;
        rects_.clear();
        for (const PixelRect& r : changed) rects_.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
        if (report_first_frame_ && canvas_.has_plane()) {
            report_first_frame_ = false;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr, "first frame at %.3f ms\n",
                         std::chrono::duration<double, std::milli>(now).count());
        }
    }

    // Sleeps until an event comes, the cursor blinks or the deadline passes, and handles what came.
    // A minimised or hidden window shows nothing: it neither blinks nor draws until it is back.
    void wait_for_events(Clock::time_point deadline) {
        const bool blinking = reading_ && visible();
        auto now = Clock::now();
        if (blinking && now >= next_blink_) {
            cursor_on_ = !cursor_on_;
            next_blink_ = now + kBlinkHalfPeriod;
        }
        present();
        const Clock::time_point wake = blinking ? std::min(deadline, next_blink_) : deadline;
        int timeout = kIdleWaitMs;
        if (wake != Clock::time_point::max()) {
            now = Clock::now();
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
            timeout = static_cast<int>(std::clamp<long long>(ms, 0, kIdleWaitMs));
        }
        events_.wait(timeout);
        poll_events();
        present();
    }

    void poll_events() {
        // A signal that asks the program to end closes the window, as the pupil would.
        if (ending_signal() != 0) window_closed();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) handle(event);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                window_closed();
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        window_closed();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                        canvas_.invalidate();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_TEXTINPUT:
                for (char32_t c : decode_utf8(event.text.text))
                    keys_.push_back(Key{Key::Kind::Character, c});
                break;
            case SDL_KEYDOWN: {
                const WindowKeyMeaning meaning =
                    window_key_meaning(event.key.keysym, event.key.repeat != 0);
                if (meaning.kind == WindowKeyMeaning::Kind::ForTheProgram) {
                    keys_.push_back(meaning.key);
                } else if (meaning.kind == WindowKeyMeaning::Kind::ToggleFullscreen) {
                    toggle_fullscreen();
                }
                break;
            }
            default:
                break;
        }
    }

    void toggle_fullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
            SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
        }
        canvas_.invalidate();
    }

    void window_closed() {
        if (closed_) return;
        closed_ = true;
        SDL_HideWindow(window_);
    }

    // The sound device is opened at the first beep, so a program that never beeps never
    // holds one; a machine without sound stays silent.
    void open_audio() {
        audio_tried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{};
        want.freq = kSampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 1024;
        SDL_AudioSpec have{};
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (audio_ == 0) return;
        tone_ = beep_tone(have.freq);
        SDL_PauseAudioDevice(audio_, 0);
    }

    SDL_Window* window_;
    WindowEventWait events_;
    WindowCanvas canvas_;
    std::vector<SDL_Rect> rects_;
    std::uint64_t version_ = 0;

    bool reading_ = false;
    int cursor_row_ = 1;
    int cursor_col_ = 1;
    bool cursor_on_ = true;
    Clock::time_point next_blink_{};
    Clock::time_point last_pause_present_{};

    std::deque<Key> keys_;
    bool closed_ = false;

    SDL_AudioDeviceID audio_ = 0;
    bool audio_tried_ = false;
    std::vector<std::int16_t> tone_;

    bool report_first_frame_;
};

// When no desktop answers, the library falls back on drivers that draw nowhere: a window
// there would wait for keys no one can type. They count only when asked for by name.
bool on_a_screen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    const std::string_view name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return wanted != nullptr && std::string_view(wanted).find(name) != std::string_view::npos;
}

// The library connects to the session's message bus as it starts, though the window needs
// nothing from it. Where the session has none (a bare X server, a remote display, an old
// desktop), the bus library would launch a helper program to start one, which takes longer
// than all the rest of opening the window and may leave a bus daemon running after the
// program: there the library is given, while it starts, an address that fails at once.
bool start_video() {
    constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    const bool no_bus =
        !set(kAddress) && (runtime == nullptr || runtime[0] == '\0' ||
                           !std::filesystem::exists(std::filesystem::path(runtime) / "bus", error));
    if (no_bus) setenv(kAddress, "unix:path=/dev/null", 1);
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (no_bus) unsetenv(kAddress);
    return started;
}

}  // namespace

bool graphical_display_available() { return set("DISPLAY") || set("WAYLAND_DISPLAY"); }

std::unique_ptr<Display> open_window_display(const WindowOptions& options) {
    // Ctrl+C and kill work on the program as on any other, and the desktop may blank the
    // screen of a pupil who walked away.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The picture is drawn by the processor into the window's own pixels: the library must
    // not bring in a GL driver (tens of megabytes, and a whole frame rendered for each blink
    // of the cursor with a software one) to copy them to the screen.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetMainReady();
#ifdef __linux__
    // Without a Wayland desktop, only X (or, with no desktop at all, the console's own
    // screen) can show the window: try that alone, so a failure says so in one line and does
    // not go on to the others, which complain on their own.
    if (!set("SDL_VIDEODRIVER") && !set("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, set("DISPLAY") ? "x11" : "kmsdrm");
    }
#endif
    if (!start_video()) {
        std::fprintf(stderr, tr("cannot open a window: %s\n"), SDL_GetError());
        return nullptr;
    }
    if (!on_a_screen()) {
        SDL_Quit();
        std::fputs(tr("cannot open a window: no desktop to show it on\n"), stderr);
        return nullptr;
    }
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = SDL_Rect{};
    const PixelRect size = default_window_size(desktop.w, desktop.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
    if (window == nullptr || SDL_GetWindowSurface(window) == nullptr) {
        std::fprintf(stderr, tr("cannot open a window: %s\n"), SDL_GetError());
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    return std::make_unique<WindowDisplay>(window);
}

}  // namespace cf
