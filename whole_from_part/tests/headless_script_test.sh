#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# whole_from_part run headless from a script: the credits, the seven problems answered right,
# the closing screen, then "M" ends the program.
set -u
program=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }

answers=(
  "4 3 120 40 160 160"
  "3 2 15800 7900 23700 23700"
  "7 4 128 32 224 224"
  "5 4 800 200 1000 1000"
  "3 2 300 150 450 450"
  "5 4 20 5 25 25"
  "9 8 32 4 36 36"
)
{
  printf '\n'  # the credits
  for line in "${answers[@]}"; do
    read -r d n v p w1 w2 <<<"$line"
    # Each answer, with the pauses that follow it.
    printf '%s\n\n%s\n\n\n%s\n\n%s\n\n%s\n%s\n\n' "$d" "$n" "$v" "$p" "$w1" "$w2"
  done
  printf 'M\n'  # at the closing screen
} | "$program" --headless --clock=36000 >"$out"
status=$?

[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
[ "$(tail -n 1 "$out")" = "=== end" ] || fail "last line is not === end"
[ "$(grep -c '^=== screen' "$out")" -eq 86 ] || fail "expected 86 screens"
grep -q '^=== screen 1 mode=320x200 cursor=21,31$' "$out" || fail "credits block header"
grep -q '^DISTRIBUTORE:$' "$out" || fail "credits distributor label"
grep -q '^=== screen 2 mode=640x200 cursor=1,50$' "$out" || fail "first question block header"
grep -q "^in quante frazioni è diviso l'insieme?$" "$out" || fail "first question"
grep -q '^ 15800 : 2  =  7900  ' "$out" || fail "division of problem 2"
grep -q '^ 9 /  9   =  4 x 9 = 36  ' "$out" || fail "formula of problem 7"
grep -q 'PUNTI  420$' "$out" || fail "points after the seventh problem"
grep -q 'INVIO -->' "$out" && fail "a right answer was judged wrong"
closing=$(sed -n '/^=== screen 86 /,$p' "$out")
grep -q '^=== screen 86 mode=640x200 cursor=23,24$' <<<"$closing" || fail "closing block header"
grep -q '^arrivederci$' <<<"$closing" || fail "closing greeting"
grep -q '^hai fatto ----------> 7 PROBLEMI$' <<<"$closing" || fail "closing problems line"
grep -q '^hai fatto ----------> 0  ERRORI$' <<<"$closing" || fail "closing errors line"
grep -q '^invio per ricominciare$' <<<"$closing" || fail "closing prompt"
echo "headless whole_from_part run: ok"
