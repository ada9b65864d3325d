// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_display.hpp"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string_view>
#include <vector>

#include "../utf8.hpp"
#include "beep_tone.hpp"
#include "headless_display.hpp"
#include "window_geometry.hpp"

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

std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

// The colour the text is written in: the cursor has it too.
int ink_index(GraphicsMode mode) { return mode == GraphicsMode::Colour320 ? 3 : 1; }

class WindowDisplay final : public Display {
public:
    WindowDisplay(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window),
          renderer_(renderer),
          report_first_frame_(set("FRACTIONS_REPORT_FIRST_FRAME")) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(renderer_, &info) == 0) {
            can_enlarge_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
            max_texture_width_ = info.max_texture_width > 0 ? info.max_texture_width : 1 << 14;
            max_texture_height_ = info.max_texture_height > 0 ? info.max_texture_height : 1 << 14;
        }
        SDL_StartTextInput();
    }

    WindowDisplay(const WindowDisplay&) = delete;
    WindowDisplay& operator=(const WindowDisplay&) = delete;

    ~WindowDisplay() override {
        SDL_StopTextInput();
        if (audio_ != 0) SDL_CloseAudioDevice(audio_);
        drop_textures();
        SDL_DestroyRenderer(renderer_);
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
        const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<float>(wait));
        // A present waits for the monitor's refresh: short pauses in a row present at most once
        // a refresh, so an animation of many short strokes keeps the pace it asks for.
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

    // Closing the window is the pupil's way out: the program ends normally.
    int input_ended() override { return 0; }

private:
    // Brings the window up to date with the image, presenting only if something changed.
    void show(const ScreenImage& image) {
        poll_events();
        if (!have_plane_ || image.version != version_ || image.mode != mode_ ||
            image.background != background_) {
            convert(image);
            upload();
        }
        const bool cursor_moved = image.reading != reading_ || image.cursor_row != cursor_row_ ||
                                  image.cursor_col != cursor_col_;
        if (cursor_moved || (image.reading && plane_changed_)) {
            // Show the cursor at once where typing goes on, then let it blink from there.
            reading_ = image.reading;
            cursor_row_ = image.cursor_row;
            cursor_col_ = image.cursor_col;
            cursor_on_ = true;
            next_blink_ = Clock::now() + kBlinkHalfPeriod;
            dirty_ = true;
        }
        plane_changed_ = false;
        if (dirty_) draw();
    }

    // The plane in the colours the pupil sees, kept so the textures can be rebuilt at any time.
    void convert(const ScreenImage& image) {
        std::uint32_t colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i] = opaque(palette_rgb(image.mode, image.background, i));
        rgb_.resize(image.pixels.size());
        std::transform(image.pixels.begin(), image.pixels.end(), rgb_.begin(),
                       [&](std::uint8_t index) { return colours[index]; });
        if (image.width != plane_width_ || image.height != plane_height_) drop_textures();
        plane_width_ = image.width;
        plane_height_ = image.height;
        mode_ = image.mode;
        background_ = image.background;
        version_ = image.version;
        ink_ = palette_rgb(image.mode, image.background, ink_index(image.mode));
        have_plane_ = true;
        plane_changed_ = true;
    }

    void upload() {
        if (plane_ == nullptr) {
            plane_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, plane_width_, plane_height_);
            if (plane_ == nullptr) return;
            SDL_SetTextureScaleMode(plane_, SDL_ScaleModeNearest);
        }
        SDL_UpdateTexture(plane_, nullptr, rgb_.data(),
                          plane_width_ * static_cast<int>(sizeof(std::uint32_t)));
        enlarged_fresh_ = false;
        dirty_ = true;
    }

    void drop_textures() {
        if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
        if (plane_ != nullptr) SDL_DestroyTexture(plane_);
        enlarged_ = nullptr;
        plane_ = nullptr;
        enlarged_size_ = {};
        enlarged_fresh_ = false;
    }

    // The plane with each pixel made a block, ready to be shrunk smoothly onto area; nullptr
    // when the renderer cannot draw into textures, and the plane is then scaled directly.
    SDL_Texture* enlarged_for(const PixelRect& area) {
        if (!can_enlarge_ || plane_ == nullptr) return nullptr;
        const Enlargement factor = sharp_enlargement(area, plane_width_, plane_height_);
        const PixelRect size{0, 0, plane_width_ * factor.x, plane_height_ * factor.y};
        if (size.w > max_texture_width_ || size.h > max_texture_height_) return nullptr;
        if (enlarged_ == nullptr || !(size == enlarged_size_)) {
            if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
            enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, size.w, size.h);
            enlarged_size_ = size;
            enlarged_fresh_ = false;
            if (enlarged_ == nullptr) {
                can_enlarge_ = false;
                return nullptr;
            }
            SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
        }
        if (!enlarged_fresh_) {
            SDL_SetRenderTarget(renderer_, enlarged_);
            SDL_RenderCopy(renderer_, plane_, nullptr, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
            enlarged_fresh_ = true;
        }
        return enlarged_;
    }

    bool visible() const {
        return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    }

    void draw() {
        if (!visible()) return;  // stays dirty: drawn when the window is shown again
        if (plane_ == nullptr && have_plane_) upload();
        dirty_ = false;
        int width = 0, height = 0;
        if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
        const PixelRect area = picture_area(width, height);
        SDL_Texture* source = enlarged_for(area);
        if (source == nullptr) source = plane_;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        if (source != nullptr) {
            const SDL_Rect target{area.x, area.y, area.w, area.h};
            SDL_RenderCopy(renderer_, source, nullptr, &target);
        }
        if (reading_ && cursor_on_ && have_plane_) {
            const PixelRect r = plane_to_output(area, plane_width_, plane_height_,
                                                cursor_underline(cursor_row_, cursor_col_));
            const SDL_Rect underline{r.x, r.y, r.w, r.h};
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(ink_ >> 16),
                                   static_cast<Uint8>(ink_ >> 8), static_cast<Uint8>(ink_), 255);
            SDL_RenderFillRect(renderer_, &underline);
        }
        SDL_RenderPresent(renderer_);
        if (report_first_frame_ && have_plane_) {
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
            dirty_ = true;
        }
        if (dirty_) draw();
        const Clock::time_point wake = blinking ? std::min(deadline, next_blink_) : deadline;
        int timeout = kIdleWaitMs;
        if (wake != Clock::time_point::max()) {
            now = Clock::now();
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
            timeout = static_cast<int>(std::clamp<long long>(ms, 0, kIdleWaitMs));
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout) != 0) {
            handle(event);
            poll_events();
        }
        if (dirty_) draw();
    }

    void poll_events() {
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
                        dirty_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
                enlarged_fresh_ = false;
                dirty_ = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                drop_textures();  // lost with the device; rebuilt from the kept plane at the next
                                  // draw
                dirty_ = true;
                break;
            case SDL_TEXTINPUT:
                for (char32_t c : decode_utf8(event.text.text))
                    keys_.push_back(Key{Key::Kind::Character, c});
                break;
            case SDL_KEYDOWN:
                key_pressed(event.key);
                break;
            default:
                break;
        }
    }

    void key_pressed(const SDL_KeyboardEvent& key) {
        const SDL_Keycode code = key.keysym.sym;
        const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
        if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
            if (key.repeat == 0) toggle_fullscreen();
            return;
        }
        if (code == SDLK_BACKSPACE) {
            keys_.push_back(Key{Key::Kind::Backspace, 0});
        } else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && key.repeat == 0) {
            // A held Enter would race through the following prompts: one line per press.
            keys_.push_back(Key{Key::Kind::Enter, 0});
        }
    }

    void toggle_fullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
            SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
        }
        dirty_ = true;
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
    SDL_Renderer* renderer_;
    SDL_Texture* plane_ = nullptr;     // the plane at its own size
    SDL_Texture* enlarged_ = nullptr;  // the plane enlarged by whole factors
    PixelRect enlarged_size_;
    bool enlarged_fresh_ = false;
    bool can_enlarge_ = false;
    int max_texture_width_ = 0;
    int max_texture_height_ = 0;

    std::vector<std::uint32_t> rgb_;
    bool have_plane_ = false;
    bool plane_changed_ = false;
    int plane_width_ = 0;
    int plane_height_ = 0;
    GraphicsMode mode_ = GraphicsMode::Colour320;
    int background_ = 0;
    std::uint64_t version_ = 0;
    std::uint32_t ink_ = 0;

    bool reading_ = false;
    int cursor_row_ = 1;
    int cursor_col_ = 1;
    bool cursor_on_ = true;
    Clock::time_point next_blink_{};
    Clock::time_point last_pause_present_{};
    bool dirty_ = false;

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

}  // namespace

bool graphical_display_available() { return set("DISPLAY") || set("WAYLAND_DISPLAY"); }

std::unique_ptr<Display> open_window_display(const WindowOptions& options) {
    // Ctrl+C and kill work on the program as on any other, and the desktop may blank the
    // screen of a pupil who walked away.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetMainReady();
#ifdef __linux__
    // Without a Wayland desktop, only X (or, with no desktop at all, the console's own
    // screen) can show the window: try that alone, so a failure says so in one line and does
    // not go on to the others, which complain on their own.
    if (!set("SDL_VIDEODRIVER") && !set("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, set("DISPLAY") ? "x11" : "kmsdrm");
    }
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    if (!on_a_screen()) {
        SDL_Quit();
        std::fprintf(stderr, "cannot open a window: no desktop to show it on\n");
        return nullptr;
    }
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = SDL_Rect{};
    const PixelRect size = default_window_size(desktop.w, desktop.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
    SDL_Renderer* renderer = nullptr;
    if (window != nullptr) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    }
    if (renderer == nullptr) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    if (options.fullscreen) SDL_ShowCursor(SDL_DISABLE);
    return std::make_unique<WindowDisplay>(window, renderer);
}

}  // namespace cf
