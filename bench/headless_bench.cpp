// SPDX-License-Identifier: GPL-3.0-or-later
// What a scripted run costs: from a fresh screen to the first block written, silent and read
// aloud (the narration should add at most a few percent), and a whole credits → menu → end run,
// all in-process against the scripted display.
#include <benchmark/benchmark.h>

#include "common_frame/testing/playthrough.hpp"
#include "workshop.hpp"

namespace {

// state.range(0) is 1 when the screen speaks.
void first_screen(benchmark::State& state) {
    for (auto _ : state) {
        cf::testing::Playthrough p({});
        if (state.range(0) == 0) p.screen().set_speech(nullptr);
        workshop::Workshop w(p.screen());
        p.run([&] { w.run(); });
        benchmark::DoNotOptimize(p.reads());
    }
}
BENCHMARK(first_screen)->ArgName("spoken")->Arg(0)->Arg(1);

void credits_menu_end(benchmark::State& state) {
    for (auto _ : state) {
        cf::testing::Playthrough p({"", "r", "m"});
        workshop::Workshop w(p.screen());
        p.run([&] { w.run(); });
        benchmark::DoNotOptimize(p.reads());
    }
}
BENCHMARK(credits_menu_end);

}  // namespace

BENCHMARK_MAIN();
