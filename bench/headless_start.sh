#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start of the real binary headless: to the first screen block, and a whole scripted
# credits → menu → end run, each timed over many runs.
# Usage: bench/headless_start.sh path/to/exercise_workshop [runs]
set -eu
program=$1
runs=${2:-200}
time_runs() {  # $1: input typed
    local start end
    start=$(date +%s%N)
    for _ in $(seq "$runs"); do printf '%b' "$1" | "$program" --headless --clock=36000 >/dev/null || true; done
    end=$(date +%s%N)
    echo "$(( (end - start) / runs / 1000 )) µs"
}
echo "start to first screen block (input ends there): $(time_runs '')"
echo "credits -> menu -> end:                         $(time_runs '\nr\nm\n')"
