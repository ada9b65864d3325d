#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# problem_modes run headless from a script that reads each screen as a pupil would: the credits,
# the menu, the guided check (3); two exercises answered right with the numbers read off the
# screen; "F" back to the menu; "M" ends the program.
set -u
program=$1
log=$(mktemp)
prog_pid=
trap 'rm -f "$log"; [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null' EXIT
fail() { echo "FAIL: $*"; cat "$log"; exit 1; }

# The clock moves on at every line, so each exercise draws new numbers.
coproc PROG { "$program" --headless --clock=36000+7; }
# Kept at once: the shell forgets PROG_PID as soon as the program has ended.
prog_pid=$PROG_PID
exec 3<&"${PROG[0]}" 4>&"${PROG[1]}"

declare -a rows
header=""
# Reads up to the next screen block (or the end); leaves its 25 rows in rows[1..25].
next_screen() {
    local line
    while IFS= read -r -t 10 line <&3; do
        printf '%s\n' "$line" >>"$log"
        case $line in
        "=== beep") beeps=$((beeps + 1)) ;;
        "=== end" | "=== input ended") header=$line; return 0 ;;
        "=== screen "*)
            header=$line
            for r in $(seq 1 25); do
                IFS= read -r -t 10 line <&3 || fail "screen block cut short"
                printf '%s\n' "$line" >>"$log"
                rows[r]=$line
            done
            return 0 ;;
        esac
    done
    fail "no screen came"
}
type_line() { printf '%s\n' "$1" >&4; }
beeps=0

next_screen
[[ $header == "=== screen 1 mode=320x200 cursor=21,32" ]] || fail "credits: $header"
[[ ${rows[22]} == *"R=FINE   M=MENU"* ]] || fail "credits legend"
type_line ""
next_screen
[[ ${rows[2]} == "ATTIVITA' SULLE FRAZIONI" ]] || fail "menu title"
[[ $header == *"mode=640x200 cursor=14,24" ]] || fail "menu prompt: $header"
type_line "3"

# The header of an exercise: the numerator above, "--- di" the total, the denominator below.
for top in 4 8; do
    next_screen
    [[ $header == *"cursor=$((top + 1)),18" ]] || fail "exercise at row $top: $header"
    n=$(sed -E 's/^ *([0-9]+).*/\1/' <<<"${rows[top]}")
    t=$(sed -E 's/^ *--- di +([0-9]+) -->.*/\1/' <<<"${rows[top + 1]}")
    d=$(sed -E 's/^ *([0-9]+).*/\1/' <<<"${rows[top + 2]}")
    [[ $n =~ ^[0-9]+$ && $t =~ ^[0-9]+$ && $d =~ ^[0-9]+$ ]] || fail "numbers unreadable at row $top"
    (( d >= 2 && d <= 9 && n >= 1 && n < d && t % d == 0 )) || fail "numbers $n/$d of $t"
    k=$((t / d))
    answers=("$t" "$d" "$k" "$n" "$((n * k))")
    columns=(18 24 32 38 48)
    for i in 0 1 2 3 4; do
        if (( i > 0 )); then
            next_screen
            [[ $header == *"cursor=$((top + 1)),${columns[i]}" ]] || fail "question $i: $header"
        fi
        type_line "${answers[i]}"
    done
done

# The third exercise: "F" goes back to the menu.
next_screen
[[ $header == *"cursor=13,18" ]] || fail "third exercise: $header"
[[ ${rows[1]} == *"PUNTI  100"* ]] || fail "points after two exercises: ${rows[1]}"
[[ ${rows[1]} == *"esercizio n.  3"* ]] || fail "exercise number: ${rows[1]}"
type_line "F"
next_screen
[[ ${rows[2]} == "ATTIVITA' SULLE FRAZIONI" ]] || fail "menu after F"
[[ ${rows[1]} != *"PUNTI"* ]] || fail "menu shows points"
type_line "M"
next_screen
[[ $header == "=== end" ]] || fail "no end after M: $header"
wait "$prog_pid" 2>/dev/null
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
[ "$beeps" -eq 0 ] || fail "$beeps beeps: an answer was taken as wrong"
echo "headless problem_modes run: ok"
