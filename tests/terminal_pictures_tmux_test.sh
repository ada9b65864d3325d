#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures in a text terminal, run under tmux and read back from the pane's characters and
# colours: the pupil can count the boxes of the path's first level, the ticks of the workshop's
# road and the tiles of its wall. Each is checked in 256 colours, on the Linux console
# (TERM=linux: 16 colours, only the full and half blocks its fonts hold) and without colour
# (TERM=dumb: each colour a character of its own).
set -u
path_program=$1
workshop_program=$2
work=$(mktemp -d)
session=none
# shellcheck source=terminal_pane.sh
source "$(dirname "$0")/terminal_pane.sh"

# Starts a program with a TERM in a new 80x25 pane; all it writes is also kept in
# $work/<session>.out. The program waits for the copy to be set up before it starts.
start() {
    session=$1
    local term=$2 program=$3
    t new-session -d -s "$session" -x 80 -y 25 \
        "while [ ! -e '$work/go.$session' ]; do sleep 0.05; done; TERM=$term '$program' --terminal; sleep 120" ||
        fail "tmux did not start"
    t pipe-pane -t "$session" "cat >'$work/$session.out'"
    touch "$work/go.$session"
}
# Types lines, each followed by Enter.
type_lines() {
    local line
    for line in "$@"; do t send-keys -t "$session" -l "$line" && t send-keys -t "$session" Enter; done
}

# The letters of the areas for each way of drawing, in the colour mode and in the 80-column one.
set_looks() {
    local term=$1 mode=$2
    letter_of=()
    plain_areas=0
    case $term/$mode in
    xterm-256color/320) letter_of=([p:19]=b [p:83]=g [p:203]=r [p:227]=y) ;;
    xterm-256color/640) letter_of=([p:16]=b [p:231]=w) ;;
    # Bright colours behind a character show as their plain forms on the console.
    linux/320) letter_of=([c:4]=b [c:10]=g [c:2]=g [c:9]=r [c:1]=r [c:11]=y [c:3]=y) ;;
    linux/640) letter_of=([c:0]=b [c:15]=w [c:7]=w) ;;
    dumb/320) plain_areas=1 letter_of=([" "]=b ["#"]=g ["+"]=r ["."]=y) ;;
    dumb/640) plain_areas=1 letter_of=([" "]=b ["#"]=w) ;;
    esac
}

# The path's first level: D boxes, the first ones green and the others red, each apart from the
# next by a one-pixel line of background.
check_boxes() {
    local term=$1
    start "path-$term" "$term" "$path_program"
    wait_for "path credits ($term)" shows 4 12 "PROGETTO  TALVO"
    type_lines ""
    wait_for "path introduction ($term)" has_line " CI SONO 13 LIVELLI  DI PERCORSO"
    type_lines ""
    wait_for "choice of the first level ($term)" has_line "LIVELLO DI PARTENZA ? (1  oppure 11 ?)"
    type_lines 1
    wait_for "the boxes of level 1 ($term)" shows 22 1 "invio"
    local parts word
    read -r parts word <<<"$(text_at 9 27 13)"
    [[ $parts =~ ^[0-9]+$ && -n $word ]] || fail "no count of boxes on row 9 ($term)"
    set_looks "$term" 320
    local row boxes
    for row in 2 3 4; do
        areas_of_row "$row"
        boxes=$(shapes_of "$upper")
        [ "$(wc -w <<<"$boxes")" -eq "$parts" ] ||
            fail "$term: $parts boxes drawn, the pupil counts $(wc -w <<<"$boxes") on row $row: $upper"
        [[ " $boxes " =~ ^(\ g+)+(\ r+)+\ $ ]] ||
            fail "$term: boxes not green then red, one colour each, on row $row: $upper"
    done
    t kill-session -t "$session"
}

# The workshop's road cut into stretches of 20 pixels: 25 ticks on its scale.
check_road_ticks() {
    local term=$1
    start "road-$term" "$term" "$workshop_program"
    wait_for "workshop credits ($term)" shows 4 12 "PROGETTO  TALVO"
    type_lines "" 1
    wait_for "the road's first question ($term)" has_line "?"
    type_lines 20
    wait_for "the road's scale ($term)" has_line "hai diviso la strada in -----> 24 <---frazioni"
    set_looks "$term" 640
    areas_of_row 8  # pixels 56 to 63 down: the ticks reach up to 60
    [ "$(stretches "$lower" w)" -eq 25 ] || fail "$term: 25 ticks drawn, the pupil counts $(stretches "$lower" w): $lower"
    t kill-session -t "$session"
}

# The workshop's wall of six columns and three rows of tiles, the first four columns tiled in
# red, with yellow joints across the red.
check_wall_tiles() {
    local term=$1
    start "wall-$term" "$term" "$workshop_program"
    wait_for "workshop credits ($term)" shows 4 12 "PROGETTO  TALVO"
    type_lines "" 4 "" "" 4 "" 6 4 6 2 "" "" 6 6 "" ""
    wait_for "the whole wall in tiles ($term)" shows 14 1 "QUANTE PIASTRELLE SERVONO"
    set_looks "$term" 320
    areas_of_row 5  # pixels 32 to 35 down, inside the first row of tiles
    [ "$(stretches "$upper" r)" -eq 4 ] ||
        fail "$term: 4 tiled columns, the pupil counts $(stretches "$upper" r): $upper"
    # Pixels 170 to 249 across hold the two columns without tiles.
    [ "$(stretches "${upper:85:40}" b)" -eq 2 ] ||
        fail "$term: 2 untiled columns, the pupil counts $(stretches "${upper:85:40}" b): $upper"
    local down
    down=$(areas_down 18 left 3 12)  # pixels 68 and 69 across, in the second column
    [ "$(stretches "$down" r)" -eq 3 ] || fail "$term: 3 rows of tiles, the pupil counts $(stretches "$down" r): $down"
    down=$(areas_down 48 left 4 12)  # pixels 188 and 189 across, 24 to 95 down, in the fifth
    [ "$(stretches "${down:0:17}" b)" -eq 3 ] ||
        fail "$term: 3 rows on the untiled wall, the pupil counts $(stretches "${down:0:17}" b): $down"
    t kill-session -t "$session"
}

for term in xterm-256color linux dumb; do
    check_boxes "$term"
    check_road_ticks "$term"
    check_wall_tiles "$term"
done

# What the programs sent the Linux console: no 256-colour or 24-bit colour codes, no quadrants.
for out in "$work"/*-linux.out; do
    grep -aqE $'\e\\[([0-9;]*;)?[34]8;' "$out" && fail "$(basename "$out"): colour codes the console does not know"
    grep -aq '[▘▝▖▗▌▐▚▞▙▟▛▜]' "$out" && fail "$(basename "$out"): block characters the console fonts lack"
done
# Without colour, no colour codes at all (only the reset when the terminal is taken).
for out in "$work"/*-dumb.out; do
    grep -aoE $'\e\\[[0-9;]*m' "$out" | grep -qvxE $'\e\\[0?m' &&
        fail "$(basename "$out"): colour codes without colour"
done

echo "terminal pictures under tmux: ok"
