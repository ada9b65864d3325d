#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A program run headless with --png through a pipe, followed by a reader that decodes each
# screen's picture the moment that screen's block arrives: every picture must already be whole.
# All the typed lines are there from the start, so the program never waits and runs ahead of
# the reader. Afterwards the folder holds the pictures and nothing else.
set -u
program=$1
follow=$2
dir=$(mktemp -d)
report=$(mktemp)
trap 'rm -rf "$dir" "$report"' EXIT
fail() { echo "FAIL: $*"; cat "$report"; exit 1; }

# Credits, the two intro screens, then level 1 with seven wrong answers and their prompts.
printf '\n\n1\n\n\n9\n\n9\n\n9\n\n9\n\n9\n\n9\n\n9\nm\n' |
    "$program" --headless --clock=36000 --png="$dir" | "$follow" "$dir" >"$report"
statuses=("${PIPESTATUS[@]}")
[ "${statuses[1]}" -eq 0 ] || fail "program exit status ${statuses[1]}, expected 0"
[ "${statuses[2]}" -eq 0 ] || fail "a picture was not whole when its block arrived"
screens=$(sed -n 's/^\([0-9]*\) screens followed.*/\1/p' "$report")
[ "${screens:-0}" -ge 15 ] || fail "expected at least 15 screens, followed ${screens:-0}"
pictures=$(find "$dir" -type f -name 'screen-[0-9][0-9][0-9][0-9].png' | wc -l)
others=$(find "$dir" -mindepth 1 ! -name 'screen-[0-9][0-9][0-9][0-9].png' | wc -l)
[ "$pictures" -eq "$screens" ] || fail "$pictures pictures for $screens screens"
[ "$others" -eq 0 ] || fail "left in the folder: $(ls -A "$dir")"
cat "$report"
