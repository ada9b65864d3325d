#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tiler_problem run headless as a pupil would play it: every answer is worked out from the screen
# the program has just shown. One turn answered right, a second turn with one wrong answer, then
# "M" at the replay prompt ends the program.
set -u
program=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

coproc TILER { exec "$program" --headless --clock=36000+7; }
exec {from_program}<&"${TILER[0]}" {to_program}>&"${TILER[1]}"
program_pid=$TILER_PID

fail() {
    echo "FAIL: $*"
    tail -n 60 "$log"
    kill "$program_pid" 2>/dev/null
    exit 1
}

header=""   # the "=== screen" line of the screen now shown
cursor=""   # its cursor, "row,col"
beeps=0     # beeps heard since the program started
rows=()     # its 25 rows
laid_in_turns=()  # the tiles laid, as read off the statement of each turn

# Reads up to the next screen; returns 1 when the program ends or its input ends instead.
next_screen() {
    local line
    while IFS= read -r -t 20 line <&"$from_program"; do
        printf '%s\n' "$line" >>"$log"
        case $line in
        "=== beep") beeps=$((beeps + 1)) ;;
        "=== end" | "=== input ended") header=$line; return 1 ;;
        "=== screen "*)
            header=$line
            cursor=${line##*cursor=}
            rows=()
            local i
            for ((i = 0; i < 25; i++)); do
                IFS= read -r -t 20 line <&"$from_program" || fail "screen cut short"
                printf '%s\n' "$line" >>"$log"
                rows+=("$line")
            done
            return 0 ;;
        esac
    done
    fail "no screen from the program"
}

# The text of `length` cells of a row from a column, as the screen shows it.
cells() {
    local text=${rows[$(($1 - 1))]}
    text=$(printf '%-80s' "$text")
    printf '%s' "${text:$(($2 - 1)):$3}"
}

# The next screen must wait at the cursor given.
wait_at() {
    next_screen || fail "$2: the program stopped ($header)"
    [ "$cursor" = "$1" ] || fail "$2: cursor at $cursor, expected $1"
}

type_line() {
    printf '%s\n' "$1" >&"$to_program"
    printf '>>> %s\n' "$1" >>"$log"
}

answer_at() {
    wait_at "$1" "$3"
    type_line "$2"
}

trim() { local t=$1; t=${t#"${t%%[! ]*}"}; printf '%s' "${t%"${t##*[! ]}"}"; }

# One turn with d days to finish and n worked; a wrong answer first at the divisor when asked.
play_turn() {
    local d=$1 n=$2 wrong_divisor=$3
    answer_at 1,54 "$d" "days to finish"
    [ "$(cells 11 1 30)" = "        ** II PIASTRELLISTA **" ] || fail "the statement"
    answer_at 1,38 "$n" "days worked"
    answer_at 22,12 "" "pause after the choices"
    answer_at 1,12 "" "days marked"
    answer_at 1,76 "" "days filled"

    # The tiles laid have blinked into the statement.
    wait_at 1,52 "first question"
    local laid
    laid=$(trim "$(cells 12 26 8)")
    [[ $laid =~ ^[0-9]+$ ]] || fail "no tiles laid in the statement: '$laid'"
    local per_day=$((laid / n))
    [ $((per_day * n)) -eq "$laid" ] && [ "$per_day" -ge 10 ] && [ "$per_day" -le 99 ] ||
        fail "tiles laid $laid do not come from $n days of 10 to 99 tiles"
    local whole=$((per_day * d)) left=$((d - n))
    type_line "$laid"

    if [ "$wrong_divisor" = yes ]; then
        answer_at 20,10 99 "divisor, wrong"
        wait_at 22,12 "wrong-answer pause"
        [ "$(cells 14 65 13)" = "ERRORI > 1 <-" ] || fail "errors after the wrong divisor"
        [[ ${rows[18]} == *"IL TUO ERRORE E'-> 99" ]] || fail "wrong divisor shown: ${rows[18]}"
        [[ ${rows[19]} == *"giusto è  $n" ]] || fail "right divisor shown: ${rows[19]}"
        type_line ""
    fi
    answer_at 20,10 "$n" "divisor"
    answer_at 20,15 "$per_day" "tiles of one day"
    answer_at 1,62 "$per_day" "worth of one day"
    answer_at 21,30 "$whole" "whole in the formula"
    answer_at 4,69 "$whole" "whole on the picture"
    answer_at 1,46 "" "second picture"
    [ "$(trim "$(cells 3 64 6)")" = "$whole" ] || fail "whole on the second picture"
    answer_at 13,42 "$laid" "tiles laid"
    answer_at 14,42 "$whole" "tiles of the whole"

    # The subtraction stands on its row: its result is copied into the picture.
    wait_at 5,58 "tiles still needed"
    local row15 still
    row15=$(cells 15 1 60)
    still=$(trim "${row15##*=}")
    [ "$still" = $((whole - laid)) ] || fail "subtraction row: '$row15'"
    type_line "$still"

    answer_at 20,10 "$left" "days left"
    answer_at 20,17 $((left * per_day)) "tiles for the days left, formula"
    answer_at 1,26 $((left * per_day)) "tiles for the days left, row 1"
    answer_at 5,58 $((left * per_day)) "tiles for the days left, picture"
    answer_at 10,14 "$per_day" "table, 1/D"
    answer_at 12,14 "$laid" "table, N/D"
    answer_at 14,14 "$still" "table, (D-N)/D"
    answer_at 16,14 "$whole" "table, D/D"
    laid_in_turns+=("$laid")
}

answer_at 21,31 "" "credits"
[ "$(cells 15 1 13)" = "DISTRIBUTORE:" ] || fail "credits distributor label"

play_turn 4 3 no
[ "$beeps" -eq 0 ] || fail "beeps in a turn answered right"
answer_at 23,30 "" "fine of the first turn"
[ "$(cells 23 40 8)" = "fine    " ] || fail "fine"

play_turn 5 2 yes
[ "$beeps" -eq 1 ] || fail "$beeps beeps, expected the one of the wrong divisor"
answer_at 23,30 M "fine of the second turn"
next_screen && fail "a screen after M"
[ "$header" = "=== end" ] || fail "last line is '$header', expected === end"
wait "$program_pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
echo "headless tiler run: ok (tiles laid in the two turns: ${laid_in_turns[*]})"
