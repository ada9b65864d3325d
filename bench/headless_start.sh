#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start of the real binary headless: to the first screen block, silent and read aloud, and a
# whole scripted credits → menu → end run, each timed over many runs. With valgrind, also the
# instructions to the first block, which do not depend on what else the machine is doing: the
# narration should add at most 5% to them.
# Usage: bench/headless_start.sh path/to/exercise_workshop [runs]
set -eu
program=$1
runs=${2:-200}
time_runs() {  # $1: input typed, then options
    local input=$1 start end
    shift
    start=$(date +%s%N)
    for _ in $(seq "$runs"); do printf '%b' "$input" | "$program" --headless --clock=36000 "$@" >/dev/null || true; done
    end=$(date +%s%N)
    echo "$(( (end - start) / runs / 1000 )) µs"
}
instructions() {  # options
    printf '' | valgrind --tool=callgrind --callgrind-out-file=/dev/null "$program" --headless \
        --clock=36000 "$@" 2>&1 >/dev/null | sed -n 's/.*Collected : //p'
}
echo "start to first screen block (input ends there): $(time_runs '')"
echo "the same, read aloud (--voice):                 $(time_runs '' --voice)"
echo "credits -> menu -> end:                         $(time_runs '\nr\nm\n')"
if command -v valgrind >/dev/null; then
    silent=$(instructions)
    spoken=$(instructions --voice)
    echo "instructions to the first block: $silent silent, $spoken read aloud" \
         "($(awk -v a="$silent" -v b="$spoken" 'BEGIN { printf "%+.2f%%", (b - a) * 100 / a }'))"
fi
