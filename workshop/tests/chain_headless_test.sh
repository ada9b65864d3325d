#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built workshop run headless through the chain of its first four exercises with right
# answers: credits, menu choice 1, the road, the comparison, the tiled wall, the sums on the
# wall, back to the menu, then "M". The answers are worked out here from the numbers typed.
set -u
program=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
fail() { echo "FAIL: $*"; cat "$out"; exit 1; }

# The road: stretches of 40 pixels, 3 travelled.
width=40; travelled=3; parts=$((480 / width))
# The comparison: 3 parts of 40 pixels against 3 of 60.
w1=40; k1=3; w2=60; k2=3
d1=$((480 / w1)); d2=$((480 / w2))
if [ $((k1 * d2)) -gt $((k2 * d1)) ]; then equal=no; bigger=1
elif [ $((k1 * d2)) -lt $((k2 * d1)) ]; then equal=no; bigger=2
else equal=si; bigger=; fi
# The wall and the sums: 4 of 6 columns tiled, 3 tiles to a column.
tiled=4; untiled=$((6 - tiled)); placed=$((18 / 6 * tiled))

lines=(""
       1
       "$width" "$travelled" "" "$parts" "$travelled" "" "" "$travelled" "$parts"
       NUMERATORE DENOMINATORE ""
       "$w1" "$k1" "" "$w2" "$k2" "" "$equal")
[ -n "$bigger" ] && lines+=("$bigger")
lines+=(""
        "" "" "$tiled" "" 6 "$tiled" 6 "$untiled" "" "" 6 6 "" "$untiled" 6 "" "" "" "$tiled" 6 "" ""
        "" "" "$tiled" "" 6 "$tiled" 6 "$untiled" "" "" 6 6 "" "" 18 "$placed" 3 "$placed" ""
        M)
printf '%s\n' "${lines[@]}" | "$program" --headless --clock=36000+1 >"$out"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
[ "$(tail -n 1 "$out")" = "=== end" ] || fail "last line is not === end"
# One screen for every line typed: no question was asked again.
screens=$(grep -c '^=== screen' "$out")
[ "$screens" -eq "${#lines[@]}" ] || fail "$screens screens for ${#lines[@]} lines"
! grep -q "IL TUO ERRORE E'" "$out" || fail "a right answer was reported wrong"
! grep -q '^=== beep' "$out" || fail "a beep"

grep -q "^hai diviso la strada in -----> $parts <---frazioni$" "$out" || fail "road parts"
grep -q '^=== screen [0-9]* mode=640x200 cursor=16,32$' "$out" || fail "end of the road"
grep -q '^ 3  /  12 DI STRADA$' "$out" || fail "road fraction"
grep -q '= .25 *$' "$out" || fail "first value"
grep -q '= .375 *$' "$out" || fail "second value"
grep -q '^giusto  ---> INVIO$' "$out" || fail "end of the comparison"
grep -q '^    CONCETTO DI FRAZIONE$' "$out" || fail "wall title"
grep -q '^     --- - ---  =   ---$' "$out" || fail "difference on the wall"
grep -q '^    SOMME E SOTTRAZIONI DI FRAZIONI$' "$out" || fail "sums title"
grep -q "^-- DI 18 =  $placed  PIASTR.      - PARTE -$" "$out" || fail "tiles placed"
grep -q '^ 18 : 6 =3 X 4 =   12$' "$out" || fail "division and product"

# The last screen is the menu again, in 40 columns.
last_block=$(awk '/^=== screen/{block=""} {block=block $0 "\n"} END{printf "%s", block}' "$out")
head -n 1 <<<"$last_block" | grep -q "^=== screen $screens mode=320x200 cursor=17," || fail "last screen header"
grep -q "^ATTIVITA' SULLE FRAZIONI$" <<<"$last_block" || fail "menu at the end"
echo "workshop chain headless run: ok"
