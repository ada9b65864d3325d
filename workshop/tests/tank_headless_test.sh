#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fuel tank run headless from the menu: one cycle with every answer right, then one with
# every answer wrong; each ends at the next cycle's first question, where "m" ends the program.
set -u
program=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }

# The lines of one cycle with 10-pixel fractions and 20 of them full: the choices, then a line
# for each read, the ten answers at the reads that ask a question and Enter at the pauses.
cycle() {
    local answers=("$@") read q=0
    printf '10\n20\n'
    for read in $(seq 3 51); do
        case $read in
        7 | 9 | 21 | 24 | 26 | 28 | 32 | 33 | 35 | 39)
            printf '%s\n' "${answers[$q]}"
            q=$((q + 1))
            ;;
        *) printf '\n' ;;
        esac
    done
}

# The screen block that the program wrote before its n-th read.
screen_block() {
    awk -v n="$1" '/^=== screen /{ on = ($3 == n) ; next } /^===/{ on = 0 } on' "$out"
}

run() {
    { printf '\n9\n'; cycle "$@"; printf 'm\n'; } | "$program" --headless --clock=36000 >"$out"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ "$(tail -n 1 "$out")" = "=== end" ] || fail "last line is not === end"
    # Credits, menu, 51 reads of the cycle and the first of the next one.
    [ "$(grep -c '^=== screen' "$out")" -eq 54 ] || fail "expected 54 screens"
    grep -q '^=== screen 54 mode=640x200 cursor=1,25$' "$out" || fail "next cycle's first question"
    screen_block 54 | head -n 1 | grep -q '^SCRIVI IL NUMERO SCELTO' || fail "next cycle asks N"
}

run 10 200 50 150 150 50 192 60 60 2.5
grep -q 'errori' "$out" && fail "right answers: an error was noted"
grep -q 'hai scritto' "$out" && fail "right answers: a wrong answer was noted"
screen_block 53 | grep -q '^ 3 / 4  di 20 / 48  di  480  litri = 60 / 192  di  480 litri' ||
    fail "right answers: the recap's last line"

run 9 199 49 149 149 49 191 59 59 2
screen_block 10 | grep -q 'hai scritto 9 *$' || fail "wrong answers: the note of the first"
screen_block 10 | grep -q '^ *errori  1 *$' || fail "wrong answers: the first count"
screen_block 10 | grep -q '^                    1 / 48  di  480 =10' ||
    fail "wrong answers: the first corrected in place"
screen_block 42 | grep -q 'errori  10 *$' || fail "wrong answers: ten counted"
screen_block 42 | grep -q '^ 1 / 192  DI 480 = 2.5 ' || fail "wrong answers: the last corrected"
echo "tank headless run: ok"
