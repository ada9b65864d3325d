#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop in a text terminal, run under tmux and read back with capture-pane: the credits
# texts at their places, the pictures in block characters, the menu after Enter, a smaller
# window asking to be enlarged and taking no key meanwhile, and the terminal given back as it
# was after "m", after Ctrl+C and after each signal that ends a program from outside; an
# exercise cut off by Ctrl+C, by a signal or by a closed pane still has its row in the pupil's
# results.
set -u
program=$1
work=$(mktemp -d)
session=none
# shellcheck source=terminal_pane.sh
source "$(dirname "$0")/terminal_pane.sh"
ulimit -c 0  # a quit signal leaves no core file behind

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

# --- Every way of ending the program from outside, with an exercise under way: a hangup (the
# terminal or an SSH session closed), terminate (logging out, shutting down), interrupt and
# quit sent by another program. Each keeps exactly one row "chiusa" for the exercise, gives the
# terminal back and ends by its signal.
chiusa_rows() { grep -c ',chiusa,$' "$results" 2>/dev/null; }
for case in HUP:129 TERM:143 INT:130 QUIT:131; do
    signal=${case%%:*} status=${case##*:}
    start "signal-$signal"
    wait_for "credits (SIG$signal run)" shows 4 12 "PROGETTO  TALVO"
    t send-keys -t "$session" Enter
    wait_for "menu (SIG$signal run)" shows 3 1 "ATTIVITA' SULLE FRAZIONI"
    t send-keys -t "$session" 1 Enter
    wait_for "exercise 1 (SIG$signal run)" has_text "scegli tra  questi numeri"
    before=$(chiusa_rows)
    kill -"$signal" "$(cat "$work/pid.$session")"
    wait_for "status $status and line mode back after SIG$signal" restored "$status"
    modes_back
    [ "$(chiusa_rows)" -eq $((before + 1)) ] || fail "SIG$signal: not one row chiusa: $(cat "$results")"
    [[ "$(tail -n 1 "$results")" =~ ,exercise_workshop,"1 - NOMENCLATURA",0,0,0,,[0-9]+,chiusa,$ ]] ||
        fail "SIG$signal: the row of the exercise: $(tail -n 1 "$results")"
done

# --- A pane closed under an interactive shell that started the program: the shell passes the
# hangup on, and the exercise under way is kept.
session=closed
t new-session -d -s closed -x 80 -y 25 "env -i PATH=/usr/bin:/bin TERM=screen LC_ALL=C.UTF-8 XDG_STATE_HOME='$work/state' bash --norc --noprofile -i" ||
    fail "tmux did not start"
t send-keys -t closed "exec 2>'$work/closed.err'; '$program' --terminal" Enter
wait_for "credits (closed pane)" shows 4 12 "PROGETTO  TALVO"
t send-keys -t closed Enter
wait_for "menu (closed pane)" shows 3 1 "ATTIVITA' SULLE FRAZIONI"
t send-keys -t closed 1 Enter
wait_for "exercise 1 (closed pane)" has_text "scegli tra  questi numeri"
before=$(chiusa_rows)
t kill-pane -t closed
one_more() { [ "$(chiusa_rows)" -eq $((before + 1)) ]; }
for _ in $(seq 1 100); do one_more && break; sleep 0.1; done
one_more || { echo "FAIL: a closed pane kept no row chiusa: $(cat "$results")"; exit 1; }

# --- A results file that cannot be written: the pupil's screen stays clean, and the notice
# comes once after the terminal has been given back.
cat >"$work/run-full.sh" <<EOF
#!/bin/sh
"$program" --terminal --record=/dev/full
echo "DONE \$?"
exec sleep 120
EOF
chmod +x "$work/run-full.sh"
session=full
t new-session -d -s full -x 80 -y 25 "$work/run-full.sh" || fail "tmux did not start"
wait_for "credits (results nowhere)" shows 4 12 "PROGETTO  TALVO"
t send-keys -t full Enter
wait_for "menu (results nowhere)" shows 3 1 "ATTIVITA' SULLE FRAZIONI"
t send-keys -t full 1 Enter
wait_for "exercise 1 (results nowhere)" has_text "scegli tra  questi numeri"
t send-keys -t full r Enter
wait_for "menu after r (results nowhere)" has_text "9 - MOLTIPLICAZIONI DI FRAZIONI"
has_text "cannot be kept" && fail "the results notice was drawn over the pupil's screen"
t send-keys -t full m Enter
wait_for "status 0 after m (results nowhere)" has_line "DONE 0"  # nothing else on its line
[ "$(t capture-pane -p -J -t full | grep -cxF "exercise_workshop: the results cannot be kept in /dev/full: it is not a regular file")" -eq 1 ] ||
    fail "the results notice is not there once after the run"

echo "terminal run under tmux: ok"
