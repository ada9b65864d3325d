// SPDX-License-Identifier: GPL-3.0-or-later
// What a scripted run costs: from a fresh screen to the first block written, and a whole
// credits → menu → end run, both in-process against the scripted display.
#include <benchmark/benchmark.h>

#include "common_frame/testing/playthrough.hpp"
#include "workshop.hpp"

namespace {

void first_screen(benchmark::State& state) {
    for (auto _ : state) {
        cf::testing::Playthrough p({});
        workshop::Workshop w(p.screen());
        p.run([&] { w.run(); });
        benchmark::DoNotOptimize(p.reads());
    }
}
BENCHMARK(first_screen);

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
