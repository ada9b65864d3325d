// SPDX-License-Identifier: GPL-3.0-or-later
// What one terminal frame costs to work out and to paint: the display does it for every key the
// pupil types, so the echo of a character waits on it. The picture is a bar of ten boxes with
// its arrows and text, in the colour mode, at each colour depth.
#include <benchmark/benchmark.h>

#include "common_frame/testing/playthrough.hpp"
#include "displays/terminal_frame.hpp"
#include "displays/terminal_painter.hpp"

namespace {

void draw_bar(cf::Screen& s) {
    s.set_mode(cf::GraphicsMode::Colour320);
    s.set_background(1);
    s.clear();
    for (float x = 1.0f; x <= 200.0f; x += 20.0f) {
        s.fill_box(x, 1.0f, x + 20.0f, 40.0f, x < 120.0f ? 1.0f : 2.0f);
        s.draw_box(x, 1.0f, x + 20.0f, 40.0f, 0.0f);
        s.draw_line(x, 70.0f, x + 20.0f, 70.0f, 3.0f);
        s.draw_line(x + 10.0f, 55.0f, x + 10.0f, 70.0f, 3.0f);
    }
    s.locate(9, 26);
    s.print_text(" 10 scatole", cf::End::NewLine);
}

void frame_of_a_picture(benchmark::State& state) {
    const auto depth = static_cast<cf::ColourDepth>(state.range(0));
    cf::testing::Playthrough p({});
    draw_bar(p.screen());
    for (auto _ : state) {
        const cf::TerminalFrame frame = cf::render_frame(p.screen().image(), depth);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(frame_of_a_picture)
    ->Arg(static_cast<int>(cf::ColourDepth::Palette256))
    ->Arg(static_cast<int>(cf::ColourDepth::Console16))
    ->Arg(static_cast<int>(cf::ColourDepth::Plain));

void echo_of_a_key(benchmark::State& state) {
    // A frame worked out and painted after one more character on the prompt row.
    cf::testing::Playthrough p({});
    draw_bar(p.screen());
    cf::FramePainter painter(cf::ColourDepth::Palette256);
    painter.paint(cf::render_frame(p.screen().image(), cf::ColourDepth::Palette256), {});
    char32_t c = U'0';
    for (auto _ : state) {
        p.screen().locate(17, 10);
        p.screen().print_text(std::string(1, static_cast<char>(c)), cf::End::Stay);
        c = c == U'9' ? U'0' : c + 1;
        const std::string out = painter.paint(
            cf::render_frame(p.screen().image(), cf::ColourDepth::Palette256), {true, 17, 21});
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(echo_of_a_key);

}  // namespace

BENCHMARK_MAIN();
