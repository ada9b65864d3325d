#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The terminal display as the pupil's terminal feels it, on a pseudo terminal of 80x25: bytes of
# the first screens, bytes for the echo of one typed character (aim: under 64) and processor
# time while the workshop waits 5 s at its menu prompt (aim: none to speak of), for each
# colour depth.
# Usage: bench/terminal_bench.sh path/to/exercise_workshop
set -eu
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra "$here/terminal_pty_probe.cpp" -o "$work/probe"

run() {
    echo "== $1"
    shift
    env -u COLORTERM -u NO_COLOR "$@" "$work/probe" "$program" --terminal
}
run "256 colours (TERM=xterm-256color)" TERM=xterm-256color
run "24-bit colour (COLORTERM=truecolor)" TERM=xterm-256color COLORTERM=truecolor
run "Linux console (TERM=linux)" TERM=linux
run "no colour (NO_COLOR=1)" TERM=xterm-256color NO_COLOR=1
