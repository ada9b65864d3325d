#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every row the programs write is read back by the teacher's report, none skipped: the rows of
# every playthrough of each program's tests, of the soak's mischievous typing, and of each
# program run headless with --record; the merged table holds them all and the page's foot counts
# no skipped line.
# Usage: results_round_trip_test.sh FRACTIONS_REPORT SOAK COMMON_TESTS PROGRAM:TESTS:BINARY...
set -u
report=$1
soak=$2
common_tests=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=UTC0
fail() { echo "FAIL: $*"; exit 1; }
header='data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine'

# The playthroughs: each test program's rows under its own program's name.
run_playthroughs() {  # PROGRAM TEST_BINARY
    local rows=$work/playthroughs-$1.csv
    echo "$header" >"$rows"
    FRACTIONS_PLAYTHROUGH_ROWS=$rows FRACTIONS_PLAYTHROUGH_PROGRAM=$1 "$2" --gtest_brief=1 >"$work/tests.out" 2>&1 ||
        fail "$2 failed: $(tail -5 "$work/tests.out")"
    [ "$(wc -l <"$rows")" -gt 1 ] || fail "the playthroughs of $1 wrote no row"
}
run_playthroughs exercise_workshop "$common_tests"
for entry in "$@"; do
    IFS=: read -r program tests binary <<<"$entry"
    run_playthroughs "$program" "$tests"
    # The soak's typing, two seeds.
    "$soak" --program="$program" --seeds=1..2 --lines=600 --rows="$work/soak-$program.csv" >/dev/null ||
        fail "the soak of $program failed"
    # The real program headless: numbers, words, the navigation answers, empty lines, until "m";
    # then a run cut off when the input ends.
    printf '\n1\n4\n40\n7\nR\nr\nF\nf\n3\n12\n\n2\nno\np\nx\n5\n100\n6\n9\n8\n2\nm\n' |
        "$binary" --headless --clock=36000+3 --record="$work/headless-$program.csv" --pupil='Rossi, "Gigi"' >/dev/null
    printf '\n2\n3\n' | "$binary" --headless --record="$work/headless-$program.csv" >/dev/null
done

# Rows written twice in the same second (a headless run is quick) are one row for the report.
# The header of either form (the programs' files end theirs with "classe").
written=$(cat "$work"/*.csv | grep -v "^$header\(,classe\)\?\$" | sort -u | grep -c .)
[ "$written" -gt 100 ] || fail "only $written rows written"
"$report" --csv "$work"/*.csv >"$work/merged.csv" 2>"$work/err" || fail "the report failed: $(cat "$work/err")"
[ -s "$work/err" ] && fail "the report skipped lines: $(cat "$work/err")"
read_back=$(($(python3 -c 'import csv,sys; print(sum(1 for _ in csv.reader(open(sys.argv[1], newline=""))))' "$work/merged.csv") - 1))
[ "$read_back" -eq "$written" ] || fail "$written rows written, $read_back read back"
"$report" "$work" -o "$work/page.html" >/dev/null 2>"$work/err" || fail "the page failed: $(cat "$work/err")"
grep -q 'saltat' "$work/page.html" && fail "the page's foot counts skipped lines: $(grep -o '<li>[^/]*saltat[^/]*' "$work/page.html")"
echo "every row of $# programs' playthroughs, soak and headless runs read back: $written rows"
