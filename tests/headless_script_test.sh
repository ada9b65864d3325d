#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop run headless from a script: the credits, the menu, then "m" ends the program.
set -u
program=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '\nm\n' | "$program" --headless --clock=36000 >"$out"
status=$?
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
grep -q '^=== screen 1 mode=320x200 cursor=21,31$' "$out" || fail "credits block header"
grep -q '^           PROGETTO  TALVO$' "$out" || fail "credits title"
grep -q '^=== screen 2 mode=320x200 cursor=17,' "$out" || fail "menu block header"
grep -q "^ATTIVITA' SULLE FRAZIONI$" "$out" || fail "menu title"
[ "$(tail -n 1 "$out")" = "=== end" ] || fail "last line is not === end"
[ "$(grep -c '^=== screen' "$out")" -eq 2 ] || fail "expected two screens"
# The same program stops with status 3 when its input ends at a read.
printf '\n' | "$program" --headless >"$out"
status=$?
[ "$status" -eq 3 ] || fail "input ended: status $status, expected 3"
[ "$(tail -n 1 "$out")" = "=== input ended" ] || fail "last line is not === input ended"
# An unknown option is refused with the usage.
"$program" --colour 2>"$out" >/dev/null
status=$?
[ "$status" -eq 2 ] || fail "unknown option: status $status, expected 2"
grep -q -- '--headless' "$out" || fail "usage on standard error"
echo "headless script run: ok"
