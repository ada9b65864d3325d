#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What an absurdly long input costs: one headless line of 100 MB against one of the longest kept
# (4 kB), and the report over a file of 1 GB (sparse: zeros, as a disk can leave them, then a few
# rows) against one of 1 MB. For each the wall-clock time and the peak memory; the peak must not
# grow with the line or the file.
# Usage: bench/long_input_bench.sh path/to/exercise_workshop path/to/fractions_report
set -eu
program=$1
report=$2
[ -x /usr/bin/time ] || { echo "needs GNU time (Debian package time)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {  # label, input file, command...
    local label=$1 input=$2
    shift 2
    /usr/bin/time -f '%e %M' -o "$work/time" "$@" <"$input" >/dev/null 2>&1 || true
    read -r seconds kilobytes <"$work/time"
    printf '%-34s %8.2f s %8d kB peak\n' "$label" "$seconds" "$kilobytes"
}

line() {  # bytes, file: the credits' Enter, a menu answer of that many bytes, then "m"
    { printf '\n'; head -c "$1" /dev/zero | tr '\0' 7; printf '\nm\n'; } >"$2"
}
line 4096 "$work/short.txt"
line 100000000 "$work/long.txt"
measure "headless, a 4 kB line" "$work/short.txt" "$program" --headless --clock=36000
measure "headless, a 100 MB line" "$work/long.txt" "$program" --headless --clock=36000

rows() {
    printf '%s\n' 'data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine' \
        '2026-11-07T09:00:00+01:00,Luca Verdi,level_path,Livello 1,4,0,0,,80,completata'
}
sparse() {  # size, file
    rows >"$2"
    truncate -s "$1" "$2"
    printf '\n2026-11-07T09:20:00+01:00,Luca Verdi,level_path,Livello 2,3,1,1,,95,R\n' >>"$2"
}
sparse 1M "$work/small.csv"
sparse 1G "$work/big.csv"
measure "report, a 1 MB file" /dev/null "$report" "$work/small.csv" -o "$work/small.html"
measure "report, a 1 GB file" /dev/null "$report" "$work/big.csv" -o "$work/big.html"
grep -q '(2 righe, 1 saltate)' "$work/big.html" || { echo "the report did not read the 1 GB file's rows"; exit 1; }
