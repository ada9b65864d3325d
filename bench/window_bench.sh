#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window display as the pupil feels it, on a virtual X server, beside a minimal SDL program
# that opens a window of the same size and presents one frame:
#   - start to the first presented frame (median of many runs) and the ratio of the two;
#   - processor time used while the workshop waits 5 s at its first prompt;
#   - peak resident memory (VmHWM) of each.
# With a software GL driver (Mesa's llvmpipe, as under Xvfb) drawing any texture compiles
# shaders, which touches more of the driver's code: the minimal program is therefore also
# measured showing one scaled picture.
# Usage: bench/window_bench.sh path/to/exercise_workshop [runs]
# Needs Xvfb and the SDL2 development files (for the minimal program, built here with g++).
set -eu
export LC_ALL=C
program=$1
runs=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck disable=SC2046
g++ -std=c++20 -O2 "$here/minimal_sdl.cpp" -o "$work/minimal_sdl" $(pkg-config --cflags --libs sdl2)
minimal=$work/minimal_sdl

# A screen larger than the default window, so both programs open 960x720.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
export SDL_AUDIODRIVER=dummy

# Starts a program in the background (pid in $pid) and waits for its first frame; prints the
# milliseconds from just before the start to the frame.
start_to_frame() {
    : >"$work/err"
    local start=$EPOCHREALTIME
    FRACTIONS_REPORT_FIRST_FRAME=1 "$@" >/dev/null 2>"$work/err" &
    pid=$!
    for _ in $(seq 1000); do
        grep -q 'first frame at' "$work/err" && break
        sleep 0.01
    done
    local frame
    frame=$(sed -n 's/^first frame at \([0-9.]*\) ms$/\1/p' "$work/err")
    [ -n "$frame" ] || { echo "no first frame from $1" >&2; cat "$work/err" >&2; exit 1; }
    awk -v s="$start" -v f="$frame" 'BEGIN { printf "%.1f\n", f - s * 1000 }'
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }  # utime + stime
switches() { cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
hwm_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

# Warm the caches, then alternate the two programs.
for _ in 1 2 3; do
    start_to_frame "$program" --window >/dev/null; stop
    start_to_frame "$minimal" 30 >/dev/null; stop
done
: >"$work/window_times"
: >"$work/minimal_times"
: >"$work/picture_times"
for _ in $(seq "$runs"); do
    start_to_frame "$program" --window >>"$work/window_times"; stop
    start_to_frame "$minimal" 30 >>"$work/minimal_times"; stop
    start_to_frame "$minimal" 30 picture >>"$work/picture_times"; stop
done
window_ms=$(median <"$work/window_times")
minimal_ms=$(median <"$work/minimal_times")
picture_ms=$(median <"$work/picture_times")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "start to first frame (median of $runs): window display $window_ms ms, minimal SDL $minimal_ms ms" \
     "(ratio $(ratio "$window_ms" "$minimal_ms")), minimal SDL showing a scaled picture $picture_ms ms" \
     "(ratio $(ratio "$window_ms" "$picture_ms"))"

tick=$(getconf CLK_TCK)
start_to_frame "$program" --window >/dev/null
sleep 1
ticks_before=$(cpu_ticks "$pid")
switches_before=$(switches "$pid")
sleep 5
ticks_after=$(cpu_ticks "$pid")
switches_after=$(switches "$pid")
window_hwm=$(hwm_kib "$pid")
stop
echo "waiting 5 s at the credits prompt: $(( (ticks_after - ticks_before) * 1000 / tick )) ms of processor time," \
     "$(( switches_after - switches_before )) context switches (the cursor blinks twice a second)"

start_to_frame "$minimal" 30 >/dev/null
sleep 1
minimal_hwm=$(hwm_kib "$pid")
stop
start_to_frame "$minimal" 30 picture >/dev/null
sleep 1
picture_hwm=$(hwm_kib "$pid")
stop
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
echo "peak memory (VmHWM): window display $(mib "$window_hwm"), minimal SDL $(mib "$minimal_hwm")" \
     "(difference $(mib $(( window_hwm - minimal_hwm )))), minimal SDL showing a scaled picture" \
     "$(mib "$picture_hwm") (difference $(mib $(( window_hwm - picture_hwm ))))"
