#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window display as the pupil and the school machine feel it, on a virtual X server, beside
# a minimal SDL program that opens a window of the same size and sends it one frame, and beside
# a PC emulator (DOSBox, when installed: Debian package `dosbox`, wanted by this benchmark
# alone) started empty at its own prompt:
#   - start to the mapped window (median of many runs, the programs taking turns), and for the
#     window display and the minimal program also start to the first frame;
#   - resident memory: peak (VmHWM) and now (VmRSS), after a second at the prompt;
#   - processor time used while each waits 10 s at its prompt with the cursor blinking, in ticks
#     of 1/CLK_TCK s and in milliseconds as the scheduler counts it, and the X server's in the
#     same time (drawing costs it too).
# Usage: bench/window_bench.sh path/to/exercise_workshop [runs]
# Needs Xvfb, the SDL2 and X11 development files (the minimal program and the X tool are built
# here with g++).
set -eu
export LC_ALL=C
program=$1
runs=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck disable=SC2046
g++ -std=c++20 -O2 "$here/minimal_sdl.cpp" -o "$work/minimal_sdl" $(pkg-config --cflags --libs sdl2)
g++ -std=c++20 -O2 "$here/../tests/window_probe.cpp" -o "$work/probe" -lX11 -lXtst -lpng
minimal=$work/minimal_sdl
probe=$work/probe
dosbox=$(command -v dosbox || true)
# The emulator keeps its settings in the home folder: give it one of its own, so it starts from
# its defaults and leaves nothing behind.
mkdir -p "$work/home"

# A screen larger than the default window, so the window display and the minimal program both
# open 960x720.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# Starts a program in the background (pid in $pid) and waits for its window to be mapped and,
# if it reports one, its first frame. Appends the milliseconds from just before the start to
# each to the files named in $mapped_to and $frame_to.
start_program() {
    "$probe" watch-map 30 >"$work/map" 2>/dev/null &
    local watcher=$!
    for _ in $(seq 500); do grep -q '^watching' "$work/map" && break; sleep 0.01; done
    : >"$work/err"
    local start=$EPOCHREALTIME
    FRACTIONS_REPORT_FIRST_FRAME=1 HOME="$work/home" "$@" >/dev/null 2>"$work/err" </dev/null &
    pid=$!
    wait "$watcher" || { echo "no window from $1" >&2; cat "$work/err" >&2; exit 1; }
    local mapped
    mapped=$(sed -n 's/^mapped at \([0-9.]*\) ms$/\1/p' "$work/map")
    awk -v s="$start" -v m="$mapped" 'BEGIN { printf "%.1f\n", m - s * 1000 }' >>"$mapped_to"
    [ -n "$frame_to" ] || return 0
    for _ in $(seq 1000); do
        grep -q 'first frame at' "$work/err" && break
        sleep 0.01
    done
    local frame
    frame=$(sed -n 's/^first frame at \([0-9.]*\) ms$/\1/p' "$work/err")
    [ -n "$frame" ] || { echo "no first frame from $1" >&2; cat "$work/err" >&2; exit 1; }
    awk -v s="$start" -v f="$frame" 'BEGIN { printf "%.1f\n", f - s * 1000 }' >>"$frame_to"
}
# Asks the program to end, and ends it if it has not within 3 s (the emulator does not always
# heed the request while it starts).
stop() {
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.01; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }  # utime + stime
# Processor time in microseconds, to the nanosecond the scheduler counts, over all threads.
cpu_us() { cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%d\n", n / 1000 }'; }
status_kib() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf (b > 0 ? "%.2f" : "-"), (b > 0 ? a / b : 0) }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

# The contenders: a name, then the command.
names=(window minimal)
commands_window=("$program" --window)
commands_minimal=("$minimal" 60)
commands_dosbox=("$dosbox")
[ -n "$dosbox" ] && names+=(dosbox)
command_of() { local -n c="commands_$1"; printf '%s\n' "${c[@]}"; }
run_named() {
    local -a command
    mapfile -t command < <(command_of "$1")
    start_program "${command[@]}"
}

# Warm the caches, then let the programs take turns.
mapped_to=/dev/null frame_to=
for _ in 1 2; do for name in "${names[@]}"; do run_named "$name"; stop; done; done
for name in "${names[@]}"; do : >"$work/$name.mapped"; : >"$work/$name.frame"; done
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        mapped_to=$work/$name.mapped
        frame_to=
        [ "$name" != dosbox ] && frame_to=$work/$name.frame
        run_named "$name"
        stop
    done
done

# Memory and the idle cost at the prompt, one program at a time.
tick=$(getconf CLK_TCK)
for name in "${names[@]}"; do
    mapped_to=/dev/null frame_to=
    run_named "$name"
    sleep 1
    declare "hwm_$name=$(status_kib "$pid" VmHWM)" "rss_$name=$(status_kib "$pid" VmRSS)"
    own_before=$(cpu_ticks "$pid") server_before=$(cpu_ticks "$xvfb_pid")
    own_us_before=$(cpu_us "$pid") server_us_before=$(cpu_us "$xvfb_pid")
    sleep 10
    own_after=$(cpu_ticks "$pid") server_after=$(cpu_ticks "$xvfb_pid")
    own_us_after=$(cpu_us "$pid") server_us_after=$(cpu_us "$xvfb_pid")
    declare "idle_$name=$(( own_after - own_before ))" "server_$name=$(( server_after - server_before ))"
    declare "idle_ms_$name=$(awk -v a="$own_us_before" -v b="$own_us_after" 'BEGIN { printf "%.1f", (b - a) / 1000 }')"
    declare "server_ms_$name=$(awk -v a="$server_us_before" -v b="$server_us_after" 'BEGIN { printf "%.1f", (b - a) / 1000 }')"
    stop
done

echo "window display: $program; $runs runs each; ticks of 1/$tick s"
printf '%-10s %12s %12s %10s %10s %11s %11s %9s %9s\n' "" "to mapped ms" "to frame ms" "VmHWM MiB" \
    "VmRSS MiB" "idle ticks" "idle cpu ms" "X ticks" "X cpu ms"
for name in "${names[@]}"; do
    mapped=$(median <"$work/$name.mapped")
    frame=-
    [ -s "$work/$name.frame" ] && frame=$(median <"$work/$name.frame")
    declare "mapped_$name=$mapped"
    hwm="hwm_$name" rss="rss_$name" idle="idle_$name" server="server_$name"
    idle_ms="idle_ms_$name" server_ms="server_ms_$name"
    printf '%-10s %12s %12s %10s %10s %11s %11s %9s %9s\n' "$name" "$mapped" "$frame" \
        "$(mib "${!hwm}")" "$(mib "${!rss}")" "${!idle}" "${!idle_ms}" "${!server}" "${!server_ms}"
done
if [ -n "$dosbox" ]; then
    echo "window display / DOSBox: start to mapped window $(ratio "$mapped_window" "$mapped_dosbox")," \
         "peak memory $(ratio "$hwm_window" "$hwm_dosbox"), resident memory" \
         "$(ratio "$rss_window" "$rss_dosbox"), idle ticks $(ratio "$idle_window" "$idle_dosbox")"
else
    echo "DOSBox is not installed (apt-get install dosbox): no comparison with it"
fi
echo "window display / minimal SDL: start to mapped window $(ratio "$mapped_window" "$mapped_minimal")," \
     "peak memory $(ratio "$hwm_window" "$hwm_minimal")"
