#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What reading aloud costs the window, as the pupil feels it: the time from Enter at the credits
# to the menu on the screen (a pixel of the credits' title bar turning from red to blue), on a
# virtual X server, in three ways, alternated run by run:
#   - silent (no --voice);
#   - --voice beside a speech service of the benchmark's own, speaking with its Italian
#     synthesizer (sound goes to a null device); Enter comes while the credits are being read;
#   - --voice with no speech service at all.
# Prints the median and the 90th percentile of each, in milliseconds.
# Usage: bench/speech_frame_bench.sh path/to/exercise_workshop [runs] [path/to/window_probe]
# The window probe is the one the tests build (build/<preset>/tests/window_probe by default).
# Needs Xvfb, speech-dispatcher with speech-dispatcher-espeak-ng, and the X11 test extension's
# development files (for the key tool, built here with g++).
set -eu
export LC_ALL=C
program=$1
runs=${2:-20}
probe=${3:-$(dirname "$program")/../tests/window_probe}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb_pid=
service_pid=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
[ -x "$probe" ] || { echo "no window probe at $probe (build the tests, or give its path)"; exit 1; }

g++ -std=c++20 -O2 "$here/key_to_frame.cpp" -o "$work/key_to_frame" -lX11 -lXtst

# A home of the benchmark's own: sound goes to a null device, and no speech service is started
# on the program's behalf.
# shellcheck source=../tests/private_speech_home.sh
source "$here/../tests/private_speech_home.sh"

mkdir -p "$work/service"
cat >"$work/service/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule "espeak-ng"
EOF
socket=$work/service.socket
speech-dispatcher -s -t 0 -C "$work/service" -S "$socket" -P "$work/service.pid" -L "$work" \
    >"$work/service.log" 2>&1 &
service_pid=$!
for _ in $(seq 200); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "the speech service did not start"; cat "$work/service.log"; exit 1; }

# A screen larger than the default window, so the program opens 960x720.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

notice="nessun servizio di sintesi vocale"
# One run: start, wait for the first frame, let half a second of the credits pass (being read
# aloud, with a voice), press Enter, print the milliseconds to the menu.
enter_to_menu() {  # address or "silent"
    : >"$work/err"
    if [ "$1" = silent ]; then
        FRACTIONS_REPORT_FIRST_FRAME=1 "$program" --window >/dev/null 2>"$work/err" &
    else
        FRACTIONS_REPORT_FIRST_FRAME=1 SPEECHD_ADDRESS="$1" "$program" --window --voice \
            >/dev/null 2>"$work/err" &
    fi
    pid=$!
    for _ in $(seq 1000); do
        grep -q 'first frame at' "$work/err" && break
        sleep 0.01
    done
    grep -q 'first frame at' "$work/err" || { echo "no first frame" >&2; cat "$work/err" >&2; exit 1; }
    local window wx wy ww wh
    read -r window wx wy ww wh < <("$probe" find "$pid" 10)
    [ "$ww" -eq 960 ] && [ "$wh" -eq 720 ] || { echo "window ${ww}x${wh}, expected 960x720" >&2; exit 1; }
    "$probe" focus "$window"
    sleep 0.5
    # Plane pixel (150, 15) of 320x200: the credits' red title bar, blue on the menu.
    "$work/key_to_frame" $((wx + 301 * 960 / 640)) $((wy + 31 * 720 / 400)) Return 10
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    pid=
    # The runs are only what they claim when the voice found the service, or found none.
    case $1 in
    silent) ;;
    "unix_socket:$socket") ! grep -q "$notice" "$work/err" || { echo "the voice found no service" >&2; exit 1; } ;;
    *) grep -q "$notice" "$work/err" || { echo "a service answered where none should" >&2; exit 1; } ;;
    esac
}

median_p90() {
    sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        p = v[int(NR * 0.9 + 0.999)]
        printf "median %.1f ms, 90th percentile %.1f ms", m, p }'
}

for _ in 1 2; do  # warm the caches
    enter_to_menu silent >/dev/null
    enter_to_menu "unix_socket:$socket" >/dev/null
done
: >"$work/silent"
: >"$work/voice"
: >"$work/none"
for _ in $(seq "$runs"); do
    enter_to_menu silent >>"$work/silent"
    enter_to_menu "unix_socket:$socket" >>"$work/voice"
    enter_to_menu "unix_socket:$work/missing.socket" >>"$work/none"
done
echo "Enter at the credits to the menu on the screen ($runs runs each):"
echo "  silent:                  $(median_p90 <"$work/silent")"
echo "  --voice, service speaks: $(median_p90 <"$work/voice")"
echo "  --voice, no service:     $(median_p90 <"$work/none")"
