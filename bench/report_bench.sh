#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real fractions_report over a school year of a large school: 100,000 rows from 1,000
# pupils, split over 20 machines' files in one folder, made into the page and into the merged
# table, each timed over a few runs (the best and the mean wall-clock time); then a school of
# 600 pupils with 40 rows each, its page's bytes and time, and how long the system's Chromium
# takes to load that page (when Chromium and the web tests' npm package are there).
# Usage: bench/report_bench.sh path/to/fractions_report [runs]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/raccolta"
awk -v dir="$work/raccolta" 'BEGIN {
    header = "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine"
    split("exercise_workshop level_path problem_modes whole_from_part", program, " ")
    split("ESERCIZIO |Livello |MODO |Problema ", prefix, "|")
    split("9 13 4 4", count, " ")
    split("completata completata R completata M chiusa", ending, " ")
    for (m = 0; m < 20; m++) print header > (dir "/pc" m ".csv")
    for (i = 0; i < 100000; i++) {
        minute = i * 3
        month = 1 + (8 + int(minute / 13440)) % 12
        year = month >= 9 ? 2026 : 2027
        p = i % 4 + 1
        errors = (i * 7) % 6
        points = p == 4 ? 10 * (10 - errors) : ""
        pupil = (i * 37) % 1000
        printf "%04d-%02d-%02dT%02d:%02d:%02d+01:00,Alunno %04d,%s,%s%d,%d,%d,%d,%s,%d,%s\n",
            year, month, 1 + int(minute / 480) % 28, 8 + int(minute / 60) % 8, minute % 60, i % 60,
            pupil, program[p], prefix[p], 1 + int(i / 4) % count[p], 10 - errors, errors, errors,
            points, 60 + (i * 13) % 900, ending[i % 6 + 1] > (dir "/pc" (pupil % 20) ".csv")
    }
}'
echo "input: $(cat "$work"/raccolta/*.csv | wc -l) lines in 20 files, $(du -sh "$work/raccolta" | cut -f1)"
time_runs() {  # the command's arguments
    local best=0 total=0 start end ms
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$program" "$@" >/dev/null
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        total=$((total + ms))
        if [ "$best" -eq 0 ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "best ${best} ms, mean $((total / runs)) ms over $runs runs"
}
echo "page:         $(time_runs "$work/raccolta" -o "$work/report.html")"
echo "  page size:  $(du -h "$work/report.html" | cut -f1)"
echo "merged table: $(time_runs --csv "$work/raccolta" -o "$work/merged.csv")"
echo "  rows out:   $(($(wc -l <"$work/merged.csv") - 1))"

# 600 pupils in 20 classes, 40 rows each: as classes work (three programs each, activities in
# order, tried again until completed), and with every pupil anywhere among the 34 activities.
for kind in classi ovunque; do
    python3 "$here/../report/tests/class_rows.py" 600 40 20 1 "$kind" >"$work/scuola-$kind.csv"
    echo "600 pupils x 40 rows ($kind): $(time_runs "$work/scuola-$kind.csv" -o "$work/scuola-$kind.html")"
    echo "  page size:  $(wc -c <"$work/scuola-$kind.html") bytes"
done
tests=$here/../web/tests
if command -v chromium >/dev/null && [ -d "$tests/node_modules/playwright-core" ]; then
    for kind in classi ovunque; do
        echo "Chromium, 600 pupils ($kind): $(cd "$tests" && node report_load_bench.mjs "$work/scuola-$kind.html" "$runs")"
    done
else
    echo "Chromium load time: left out (needs chromium and 'npm ci' in web/tests)"
fi
