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
# With --voice the same run says each screen just before its block, and the blocks stay the same.
quiet=$(cat "$out")
printf '\nm\n' | "$program" --headless --voice --clock=36000 >"$out"
[ "$(grep -v '^=== say ' "$out")" = "$quiet" ] || fail "--voice changed the screens"
said_before_menu=$(sed -n '/^=== screen 1 /,/^=== screen 2 /p' "$out" | grep '^=== say ')
[ "$(echo "$said_before_menu" | head -n 1)" = "=== say ATTIVITA' SULLE FRAZIONI" ] || fail "menu title said first"
echo "$said_before_menu" | grep -qx '=== say R: fine. M: menu.' || fail "legend said as keys and meanings"
# The question, said last, is the prompt over its two rows.
[ "$(echo "$said_before_menu" | tail -n 2 | tr '\n' '|')" = \
  "=== say scegli l'esercizio (1 - 2 - 3 -|=== say 4 - 5 - 6 - 7 - 8 - 9 )|" ] || fail "the question last"
[ "$(sed -n 1p "$out")" = "=== say PROGETTO TALVO" ] || fail "credits said before their block"
# The same program stops with status 3 when its input ends at a read.
printf '\n' | "$program" --headless >"$out"
status=$?
[ "$status" -eq 3 ] || fail "input ended: status $status, expected 3"
[ "$(tail -n 1 "$out")" = "=== input ended" ] || fail "last line is not === input ended"
# A wrong option or value is refused by name, with the usage, before anything is shown.
while IFS='|' read -r option said; do
    "$program" --headless "$option" 2>"$out" >/dev/null </dev/null
    status=$?
    [ "$status" -eq 2 ] || fail "$option: status $status, expected 2"
    grep -qxF -- "$(basename "$program"): $said" "$out" || fail "$option: not named as \"$said\""
    grep -q -- '--headless' "$out" || fail "$option: usage on standard error"
done <<'CASES'
--colour|unknown option --colour
--clock=99999999999|--clock: 99999999999 is not a time of day from 0 to 86399
--clock=-5|--clock: -5 is not a time of day from 0 to 86399
--clock=86400|--clock: 86400 is not a time of day from 0 to 86399
--clock=36000+-1|--clock: -1 is not a step from 0 to 86399 seconds
--clock=36000+90000|--clock: 90000 is not a step from 0 to 86399 seconds
--clock=|--clock: no time of day given
--clock=5+|--clock: no step given after +
--record=|--record: no file given
--png=|--png: no folder given
CASES
# The last second of a day and the largest step are taken.
printf '\nm\n' | "$program" --headless --clock=86399+86399 >/dev/null || fail "--clock=86399+86399 refused"
echo "headless script run: ok"
