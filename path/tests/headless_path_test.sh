#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The path run headless from a script that plays like a pupil: it reads each screen the program
# writes, takes the two numbers of the sentence off the screen at every pause, and types them
# back when they are asked. It goes from the credits through level 1 into level 2, then ends
# with "m". The clock is fixed (and moves on a fixed step per line), so the run repeats.
set -u
program=$1
transcript=$(mktemp)
trap 'rm -f "$transcript"' EXIT
fail() { echo "FAIL: $*"; tail -n 80 "$transcript"; exit 1; }

coproc PATH_RUN { timeout 60 "$program" --headless --clock=36000+7; }
# Kept at once: the shell forgets PATH_RUN_PID as soon as the program has ended.
run_pid=$PATH_RUN_PID
to_program=${PATH_RUN[1]}
from_program=${PATH_RUN[0]}

first=""    # the numbers of the sentence on screen: the count, then D
second=""
answers=0
reached_level_two=0
ended=0
while IFS= read -r line <&"$from_program"; do
    printf '%s\n' "$line" >>"$transcript"
    case $line in
    "=== end") ended=1; break ;;
    "=== input ended") fail "the program wanted more input" ;;
    "=== screen "*) ;;
    *) continue ;;
    esac
    [[ $line =~ cursor=([0-9]+),([0-9]+)$ ]] || fail "no cursor in: $line"
    cursor_row=${BASH_REMATCH[1]}
    cursor_col=${BASH_REMATCH[2]}
    rows=()
    for ((r = 1; r <= 25; r++)); do
        IFS= read -r row <&"$from_program" || fail "screen cut short"
        printf '%s\n' "$row" >>"$transcript"
        rows[r]=$row
    done
    at_cursor=${rows[cursor_row]}
    [[ ${rows[23]} == *"giusto->"* ]] && fail "a wrong answer was shown"

    before=${at_cursor:0:cursor_col-1}
    before=${before%"${before##*[! ]}"}  # rows come without their trailing blanks
    if [[ $before == *"invio" || $before == *"INVIO" ]]; then
        # A pause (or the credits): the sentence of row 13 holds the numbers to be asked next.
        if [[ $cursor_row -ne 21 && ${rows[13]} =~ ^\ *([0-9]+)\ .*\ ([0-9]+)\  ]]; then
            first=${BASH_REMATCH[1]}
            second=${BASH_REMATCH[2]}
        fi
        answer=""
    elif [[ ${at_cursor} == "LIVELLO DI PARTENZA"* ]]; then
        answer="1"
    elif [[ $cursor_row -eq 13 && ( $cursor_col -eq 4 || $cursor_col -eq 20 ) ]]; then
        if [[ ${rows[23]} == *"Livello  2"* ]]; then
            reached_level_two=1
            answer="m"
        else
            [[ -n $first ]] || fail "a number was asked before it was shown"
            if [[ $cursor_col -eq 4 ]]; then answer=$first; else answer=$second; fi
            answers=$((answers + 1))
        fi
    else
        fail "unexpected screen at $cursor_row,$cursor_col"
    fi
    printf '%s\n' "$answer" >&"$to_program"
done
exec {to_program}>&-
wait "$run_pid"
status=$?

[ "$ended" -eq 1 ] || fail "the program did not end"
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
[ "$reached_level_two" -eq 1 ] || fail "level 2 was not reached"
# Two turns of level 1, three sentences of four numbers each.
[ "$answers" -eq 24 ] || fail "$answers answers typed, expected 24"
grep -q '^ CI SONO 13 LIVELLI  DI PERCORSO$' "$transcript" || fail "first intro screen"
grep -q '^=== screen 2 mode=640x200 cursor=18,6$' "$transcript" || fail "intro pause at 18,6 in 640x200"
grep -q 'PUNTI  240' "$transcript" || fail "240 points after level 1"
grep -q 'ERRORI  0' "$transcript" || fail "no errors shown"
echo "headless path run: ok ($answers answers)"
