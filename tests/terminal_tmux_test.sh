#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop in a text terminal, run under tmux and read back with capture-pane: the credits
# texts at their places, the pictures in block characters, the menu after Enter, a smaller
# window asking to be enlarged, and the terminal given back as it was after "m", after Ctrl+C
# and after SIGTERM.
set -u
program=$1
export LC_ALL=C.UTF-8  # tmux draws characters outside ASCII only in a UTF-8 locale
unset COLORTERM NO_COLOR TMUX
work=$(mktemp -d)
# A server of its own, on a socket in the scratch folder.
t() { tmux -S "$work/tmux.socket" -f /dev/null "$@"; }
cleanup() {
    t kill-server 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- the terminal showed:"
    t capture-pane -p -t "$session" 2>/dev/null
    exit 1
}

# The program in a shell that stays: after the program it tells the exit status and the
# terminal's modes, so both can be read from the pane.
cat >"$work/run.sh" <<EOF
#!/bin/sh
sh -c 'echo \$\$ >"$work/pid.\$1"; exec "$program" --terminal' run "\$1"
echo "DONE \$?"
stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo|isig)\$' | sort | tr '\n' ' '
echo
exec sleep 120
EOF
chmod +x "$work/run.sh"

start() {
    session=$1
    t new-session -d -s "$session" -x 80 -y 25 "$work/run.sh $session" || fail "tmux did not start"
}

# Waits up to 20 s for a command to succeed on the pane's text.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 1 200); do
        screen=$(t capture-pane -p -t "$session")
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

# The text of a 40-column text row from a column: each text cell is two terminal columns,
# the character and a blank.
text_at() {
    local row=$1 col=$2 length=$3 line out="" i
    line=$(printf '%s\n' "$screen" | sed -n "${row}p")
    line=$(printf '%-80s' "$line")
    for ((i = 0; i < length; i++)); do
        out+="${line:$(((col - 1 + i) * 2)):1}"
        [ "${line:$(((col - 1 + i) * 2 + 1)):1}" = " " ] || out+="<no blank>"
    done
    printf '%s' "$out"
}
shows() { [ "$(text_at "$1" "$2" "${#3}")" = "$3" ]; }
terminal_char() {
    local line
    line=$(printf '%s\n' "$screen" | sed -n "${1}p")
    printf '%s' "${line:$(($2 - 1)):1}"
}
has_line() { printf '%s\n' "$screen" | grep -qx -- "$1"; }
restored() { has_line "DONE $1" && has_line "echo icanon isig"; }
modes_back() {
    [ "$(t display -p -t "$session" '#{alternate_on} #{cursor_flag}')" = "0 1" ] ||
        fail "alternate screen still on or cursor hidden: $(t display -p -t "$session" '#{alternate_on} #{cursor_flag}')"
}

# --- The credits, the menu, "m".
start main
wait_for "credits title" shows 4 12 "PROGETTO  TALVO"
credits=(
    "8 8 DIDATTICA DELLA MATEMATICA"
    "10 1 AUTORE :"
    "12 10 Gruppo di matematica"
    "15 1 DISTRIBUTORE"
    "17 10 Libera per le scuole"
    "21 25 INVIO"
)
for item in "${credits[@]}"; do
    read -r row col text <<<"$item"
    shows "$row" "$col" "$text" || fail "credits text '$text' at $row,$col: got '$(text_at "$row" "$col" "${#text}")'"
done
# The red box behind the title (pixels 50-250 across, 10-50 down) in quadrant blocks.
[ "$(terminal_char 2 13)" = "▐" ] || fail "left edge of the box"
[ "$(terminal_char 2 40)" = "█" ] || fail "inside of the box"
[ "$(terminal_char 7 13)$(terminal_char 7 14)" = "▝▀" ] || fail "bottom edge of the box"
[ "$(t display -p -t main '#{alternate_on} #{cursor_flag} #{cursor_x},#{cursor_y}')" = "1 1 60,20" ] ||
    fail "the cursor is not shown after the prompt (row 21, column 31)"
t capture-pane -p -e -t main | grep -q $'\e\\[48;5;19m' || fail "no blue background"

t send-keys -t main Enter
wait_for "menu title" shows 3 1 "ATTIVITA' SULLE FRAZIONI"
menu=(
    "5 1 1 - NOMENCLATURA"
    "8 1 4 - SOMME DI FRAZIONI E SOTTR"
    "13 1 9 - MOLTIPLICAZIONI DI FRAZIONI"
    "16 10 scegli l'esercizio (1 - 2 - 3 -"
    "17 1 4 - 5 - 6 - 7 - 8 - 9 )"
)
for item in "${menu[@]}"; do
    read -r row col text <<<"$item"
    shows "$row" "$col" "$text" || fail "menu line '$text' at $row,$col: got '$(text_at "$row" "$col" "${#text}")'"
done

# Keys that are not typed characters leave no trace; accented letters are echoed.
t send-keys -t main Left F1 Escape Up C-a
t send-keys -t main 'è'
wait_for "echo of an accented letter" shows 17 25 "è"
t send-keys -t main BSpace
wait_for "backspace" shows 17 24 "  "

# A smaller window asks to be enlarged; the screen comes back when it is large enough again.
t resize-window -t main -x 60 -y 20
wait_for "request for a larger window" has_line "Allarga la finestra: servono 80 colonne e 25 righe"
t resize-window -t main -x 80 -y 25
wait_for "menu after the window grew" shows 3 1 "ATTIVITA' SULLE FRAZIONI"

t send-keys -t main m Enter
wait_for "exit status 0 and line mode back after m" restored 0
modes_back

# --- Ctrl+C ends the program cleanly with status 130.
start interrupted
wait_for "credits (Ctrl+C run)" shows 4 12 "PROGETTO  TALVO"
t send-keys -t interrupted Enter
wait_for "menu (Ctrl+C run)" shows 3 1 "ATTIVITA' SULLE FRAZIONI"
t send-keys -t interrupted C-c
wait_for "status 130 and line mode back after Ctrl+C" restored 130
modes_back

# --- SIGTERM gives the terminal back and ends the program by that signal.
start terminated
wait_for "credits (SIGTERM run)" shows 4 12 "PROGETTO  TALVO"
kill -TERM "$(cat "$work/pid.terminated")"
wait_for "status 143 and line mode back after SIGTERM" restored 143
modes_back

echo "terminal run under tmux: ok"
