#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The results of a headless run of the workshop: kept in the file given with --record, one row
# per exercise (done, left with "r", ended with "m", or cut off when the input ends), the screens
# the same as without it; a headless run without --record, and any run with --no-record, keep
# nothing and make no folder. Given the report program too, it reads every row back.
# Usage: results_record_test.sh EXERCISE_WORKSHOP [FRACTIONS_REPORT]
set -u
program=$1
report=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state"
export TZ=UTC0
fail() { echo "FAIL: $*"; [ -f "$work/results.csv" ] && cat "$work/results.csv"; exit 1; }

# Credits, exercise 1 with a width, "r" back to the menu, exercise 9 ended with "m".
lines=$'\n1\n40\nr\n9\nm\n'
printf '%s' "$lines" | "$program" --headless --clock=36000+5 >"$work/plain.out"
printf '%s' "$lines" | "$program" --headless --clock=36000+5 --record="$work/results.csv" \
    --pupil='Rossi, "Gigi"' --class=4B >"$work/recorded.out" 2>"$work/stderr"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
cmp -s "$work/plain.out" "$work/recorded.out" || fail "recording changed what the run shows"
[ -s "$work/stderr" ] && fail "the run wrote to standard error: $(cat "$work/stderr")"

mapfile -t rows <"$work/results.csv"
[ "${#rows[@]}" -eq 3 ] || fail "expected the header and 2 rows, found ${#rows[@]} lines"
[ "${rows[0]}" = "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe" ] ||
    fail "header: ${rows[0]}"
date='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\+00:00'
pupil='"Rossi, ""Gigi"""'
# The width was taken (right), "r" came 10 seconds after the exercise began.
[[ "${rows[1]}" =~ ^$date,$pupil,exercise_workshop,"1 - NOMENCLATURA",1,0,0,,10,R,4B$ ]] ||
    fail "row of exercise 1: ${rows[1]}"
[[ "${rows[2]}" =~ ^$date,$pupil,exercise_workshop,"9 - MOLTIPLICAZIONI DI FRAZIONI",0,0,0,,5,M,4B$ ]] ||
    fail "row of exercise 9: ${rows[2]}"
[ "$(stat -c %a "$work/results.csv")" = 600 ] || fail "the file is not private: $(stat -c %a "$work/results.csv")"

# The input ends inside an exercise: its row is written before the program stops; the next run
# appends to the same file under the login name.
printf '\n5\n' | "$program" --headless --record="$work/results.csv" >/dev/null
status=$?
[ "$status" -eq 3 ] || fail "input ended: status $status, expected 3"
mapfile -t rows <"$work/results.csv"
[ "${#rows[@]}" -eq 4 ] || fail "expected a fourth line, found ${#rows[@]}"
login=$(id -un)
[[ "${rows[3]}" =~ ^$date,$login,exercise_workshop,"5 - FRAZIONI COME SCALA (LINEA)",0,0,0,,[0-9]+,chiusa,$ ]] ||
    fail "row of the exercise cut off: ${rows[3]}"

# The teacher's report takes every row as it was written.
if [ -n "$report" ]; then
    "$report" --csv "$work/results.csv" >"$work/merged.csv" 2>"$work/report.err" ||
        fail "the report could not read the file: $(cat "$work/report.err")"
    # The same bytes after the byte order mark the table starts with.
    printf '\xEF\xBB\xBF' | cat - "$work/results.csv" | cmp -s - "$work/merged.csv" ||
        fail "the report's table differs from the file: $(diff "$work/results.csv" "$work/merged.csv")"
fi

# Nothing is kept without --record when headless, nor with --no-record.
printf '%s' "$lines" | "$program" --headless >/dev/null
printf '%s' "$lines" | "$program" --headless --no-record --record="$work/none.csv" >/dev/null
[ -e "$work/state" ] && fail "a headless run without --record made $work/state"
[ -e "$work/none.csv" ] && fail "--no-record still kept results"

"$program" --help | grep -q -- '--record=FILE' || fail "--record is not in the usage"
echo "results of a headless run: ok"
