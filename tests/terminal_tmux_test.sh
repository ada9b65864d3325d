#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop in a text terminal, run under tmux and read back with capture-pane: the credits
# texts at their places, the pictures in block characters, the menu after Enter, a smaller
# window asking to be enlarged and taking no key meanwhile, and the terminal given back as it
# was after "m", after Ctrl+C and after SIGTERM; an exercise cut off by Ctrl+C still has its row
# in the pupil's results.
set -u
program=$1
work=$(mktemp -d)
session=none
# shellcheck source=terminal_pane.sh
source "$(dirname "$0")/terminal_pane.sh"

# The program in a shell that stays: after the program it tells the exit status and the
# terminal's modes, so both can be read from the pane.
cat >"$work/run.sh" <<EOF
#!/bin/sh
export XDG_STATE_HOME="$work/state"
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

terminal_char() {
    local line
    line=$(printf '%s\n' "$screen" | sed -n "${1}p")
    printf '%s' "${line:$(($2 - 1)):1}"
}
has_text() { printf '%s\n' "$screen" | grep -qF -- "$1"; }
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

# A smaller window asks to be enlarged and takes no key meanwhile: each key beeps, and the screen
# comes back as it was when the window is large enough again, nothing typed at the prompt.
t pipe-pane -t main "cat >'$work/main.out'"
t resize-window -t main -x 60 -y 20
wait_for "request for a larger window" has_line "Allarga la finestra: servono 80 colonne e 25 righe"
t send-keys -t main 1 Enter
bells() { [ "$(tr -cd '\a' <"$work/main.out" | wc -c)" -eq 2 ]; }
wait_for "a beep for each of the two keys typed while the window was too small" bells
t resize-window -t main -x 80 -y 25
wait_for "menu after the window grew" shows 3 1 "ATTIVITA' SULLE FRAZIONI"
shows 17 24 "  " || fail "a key typed while the window was too small was taken"
t pipe-pane -t main

t send-keys -t main m Enter
wait_for "exit status 0 and line mode back after m" restored 0
modes_back

# --- Ctrl+C ends the program cleanly with status 130.
start interrupted
wait_for "credits (Ctrl+C run)" shows 4 12 "PROGETTO  TALVO"
t send-keys -t interrupted Enter
wait_for "menu (Ctrl+C run)" shows 3 1 "ATTIVITA' SULLE FRAZIONI"
t send-keys -t interrupted 1 Enter
wait_for "exercise 1 (Ctrl+C run)" has_text "scegli tra  questi numeri"
t send-keys -t interrupted C-c
wait_for "status 130 and line mode back after Ctrl+C" restored 130
modes_back
results="$work/state/fractions-suite/results.csv"
[ "$(tail -n 1 "$results" 2>/dev/null)" ] || fail "no results kept in $results"
[[ "$(tail -n 1 "$results")" =~ ,exercise_workshop,"1 - NOMENCLATURA",0,0,0,,[0-9]+,chiusa,$ ]] ||
    fail "the row of the exercise cut off by Ctrl+C: $(cat "$results")"
[ "$(stat -c %a "$work/state/fractions-suite")" = 700 ] || fail "the results folder is not private"

# --- SIGTERM gives the terminal back and ends the program by that signal.
start terminated
wait_for "credits (SIGTERM run)" shows 4 12 "PROGETTO  TALVO"
kill -TERM "$(cat "$work/pid.terminated")"
wait_for "status 143 and line mode back after SIGTERM" restored 143
modes_back

echo "terminal run under tmux: ok"
