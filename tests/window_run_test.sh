#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop in a real window on a virtual X server: the credits are drawn 4:3 and letterboxed
# whatever the window's shape, the cursor blinks at the prompt, typed keys reach the program and
# F1, F2 and F3 type nothing, "m" at the menu ends it with status 0, and so does closing the
# window, which still keeps the row of the exercise under way, as a signal from outside or the X
# server dying do; with no desktop to show it on, the window is refused at once.
# Usage: window_run_test.sh PROGRAM WINDOW_PROBE. Set WINDOW_TEST_SHOTS=DIR to keep screenshots.
set -u
program=$1
probe=$2
shots=${WINDOW_TEST_SHOTS:-}
work=$(mktemp -d)
export XDG_STATE_HOME="$work/state"  # the pupil's results of these runs stay in the scratch folder
xvfb_pid=
program_pid=

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    [ -n "$shots" ] && "$probe" shot "$shots/failure.png" 2>/dev/null
    [ -s "$work/stderr" ] && { echo "--- program stderr"; cat "$work/stderr"; }
    exit 1
}

# A virtual screen on a free display number; Xvfb writes the number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
export SDL_AUDIODRIVER=dummy
ulimit -c 0  # a quit signal leaves no core file behind
# Under the address sanitizer the desktop libraries may report leaks of their own at exit,
# which would hide the program's status.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A job started in the background by a script ignores interrupt and quit, and a program keeps a
# signal ignored as it finds it: the program is given their default actions, as from a terminal.
start_program() {
    env --default-signal=INT,QUIT "$program" --window 2>"$work/stderr" &
    program_pid=$!
    read -r window wx wy ww wh < <("$probe" find "$program_pid" 30) || fail "no window appeared"
}

# Closes the window and waits for the program to end normally, with status 0; the argument says
# where the pupil was, for the message.
close_and_expect_normal_end() {
    "$probe" close "$window"
    eventually 10 bash -c "! kill -0 $program_pid 2>/dev/null" ||
        fail "the program did not end when its window was closed$1"
    wait "$program_pid"
    local status=$?
    program_pid=
    [ "$status" -eq 0 ] || fail "exit status $status after closing the window$1, expected 0"
}

# Window position and size now (after a resize the server may take a moment).
locate_window() {
    read -r window wx wy ww wh < <("$probe" find "$program_pid" 10) || fail "window lost"
}

# The 4:3 area the plane fills inside the window, centred with black bars around it.
picture_area() {
    if (( ww * 3 >= wh * 4 )); then
        ah=$wh; aw=$(( wh * 4 / 3 ))
    else
        aw=$ww; ah=$(( ww * 3 / 4 ))
    fi
    ax=$(( (ww - aw) / 2 )); ay=$(( (wh - ah) / 2 ))
}

# Screen coordinates of the middle of plane pixel (x, y) of the 320x200 plane.
screen_point() {
    echo "$(( wx + ax + (2 * $1 + 1) * aw / 640 )) $(( wy + ay + (2 * $2 + 1) * ah / 400 ))"
}

# Colour classes, loose enough for a screen of fewer colours.
channel() { echo $(( 16#${1:$2:2} )); }
is_colour() {  # RRGGBB class
    local r g b
    r=$(channel "$1" 0); g=$(channel "$1" 2); b=$(channel "$1" 4)
    case $2 in
    red) (( r > 200 && g < 140 && b < 140 )) ;;
    blue) (( b > 140 && r < 60 && g < 60 )) ;;
    yellow) (( r > 200 && g > 200 && b < 140 )) ;;
    black) (( r < 30 && g < 30 && b < 30 )) ;;
    *) return 1 ;;
    esac
}

# True when every "x y class" triple of plane points has its colour class now.
plane_shows() {
    picture_area
    while [ $# -ge 3 ]; do
        local colour x y
        read -r x y < <(screen_point "$1" "$2")
        colour=$("$probe" pixels "$x" "$y") || return 1
        is_colour "$colour" "$3" || return 1
        shift 3
    done
}

# True when window point (x, y) has the colour class.
window_shows() {
    local colour
    colour=$("$probe" pixels $(( wx + $1 )) $(( wy + $2 ))) || return 1
    is_colour "$colour" "$3"
}

# Retries a check until it holds or the seconds run out.
eventually() {
    local seconds=$1
    shift
    local tries=$(( seconds * 10 ))
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

shot() { [ -n "$shots" ] && "$probe" shot "$shots/$1.png"; }

# The credits: red title bar, blue background, the rest of the first bar around the title text.
credits=(150 15 red 60 45 red 240 12 red 10 190 blue 300 100 blue 160 70 blue)

start_program
eventually 20 plane_shows "${credits[@]}" || fail "the credits screen was not shown in ${ww}x${wh}"
shot credits

# The prompt "INVIO " at row 21, column 25 leaves the cursor in the cell of column 31: its
# underline comes and goes.
eventually 5 plane_shows 243 167 yellow || fail "the cursor was never shown"
eventually 5 plane_shows 243 167 blue || fail "the cursor does not blink"

# Resizes the window and waits until the server has done it.
resize() {
    "$probe" resize "$window" "$1" "$2"
    eventually 10 bash -c "'$probe' find $program_pid 1 | grep -q ' $1 $2\$'" || fail "resize to $1x$2"
    locate_window
}

# A wide window: bars left and right; a tall one: bars above and below.
resize 1000 500
wide_credits() { plane_shows "${credits[@]}" && window_shows 10 250 black && window_shows 990 250 black; }
eventually 10 wide_credits || fail "credits in a 1000x500 window: not 4:3 between black bars left and right"
shot credits-wide
resize 600 700
tall_credits() { plane_shows "${credits[@]}" && window_shows 300 10 black && window_shows 300 690 black; }
eventually 10 tall_credits || fail "credits in a 600x700 window: not 4:3 between black bars above and below"
resize 960 720

# F1, F2 and F3 ask to hear the whole screen, the question or the picture again and type
# nothing: the "m" typed after them is echoed in the cursor's cell, and the cursor blinks in the
# next one.
"$probe" focus "$window"
{ "$probe" key F1 && "$probe" key F2 && "$probe" key F3 && "$probe" type m; } || fail "cannot type"
eventually 5 plane_shows 251 167 yellow || fail "after F1, F2, F3 and m the cursor is not one cell on"
eventually 5 plane_shows 251 167 blue || fail "after F1, F2, F3 and m the cursor does not blink one cell on"
shot typed-after-f1-f2

# Any answer at the credits leads to the menu; "m" there ends the program.
"$probe" key Return || fail "cannot type"
credits_gone() { ! plane_shows 150 15 red && plane_shows 10 190 blue; }
eventually 10 credits_gone || fail "the menu did not replace the credits"
shot menu
{ "$probe" type m && "$probe" key Return; } || fail "cannot type"
eventually 10 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end after m"
wait "$program_pid"
status=$?
program_pid=
[ "$status" -eq 0 ] || fail "exit status $status after m, expected 0"
[ -s "$work/stderr" ] && fail "the program wrote to standard error"

# Closing the window at a prompt ends the program normally.
start_program
eventually 20 plane_shows "${credits[@]}" || fail "the credits screen was not shown (second run)"
close_and_expect_normal_end ""
[ -s "$work/stderr" ] && fail "the program wrote to standard error"

# The program started and led to its first exercise; the argument says which run, for the
# messages.
in_exercise() {
    start_program
    eventually 20 plane_shows "${credits[@]}" || fail "the credits screen was not shown ($1)"
    "$probe" focus "$window"
    "$probe" key Return || fail "cannot type"
    eventually 10 credits_gone || fail "the menu did not replace the credits ($1)"
    { "$probe" type 1 && "$probe" key Return; } || fail "cannot type"
    eventually 10 plane_shows 10 190 black || fail "exercise 1 did not start ($1)"
}

# Closing the window in the middle of an exercise: its row is in the pupil's results.
in_exercise "third run"
close_and_expect_normal_end " in an exercise"
results="$XDG_STATE_HOME/fractions-suite/results.csv"
[[ "$(tail -n 1 "$results" 2>/dev/null)" =~ ,exercise_workshop,"1 - NOMENCLATURA",0,0,0,,[0-9]+,chiusa,$ ]] ||
    fail "no row for the exercise under way when the window closed: $(cat "$results" 2>&1)"

# Ended from outside in the middle of an exercise: by each signal that asks a program to end,
# and by its X server dying. Each keeps exactly one row "chiusa" for the exercise; a signal ends
# the program with that signal's status, a server gone with status 1 and a word on standard
# error.
chiusa_rows() { grep -c ',chiusa,$' "$results" 2>/dev/null; }
expect_end() {  # what ended it, the status expected
    eventually 10 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end ($1)"
    { wait "$program_pid"; } 2>/dev/null  # the shell's word on how the job ended is not wanted here
    local status=$?
    program_pid=
    [ "$status" -eq "$2" ] || fail "exit status $status after $1, expected $2"
    [ "$(chiusa_rows)" -eq $((before + 1)) ] || fail "$1: not one row chiusa: $(cat "$results")"
    [[ "$(tail -n 1 "$results")" =~ ,exercise_workshop,"1 - NOMENCLATURA",0,0,0,,[0-9]+,chiusa,$ ]] ||
        fail "$1: the row of the exercise: $(tail -n 1 "$results")"
}
for case in HUP:129 TERM:143 INT:130 QUIT:131; do
    in_exercise "SIG${case%%:*}"
    before=$(chiusa_rows)
    kill -"${case%%:*}" "$program_pid"
    expect_end "SIG${case%%:*}" "${case##*:}"
done
in_exercise "X server killed"
before=$(chiusa_rows)
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
expect_end "the X server died" 1
grep -q "X server" "$work/stderr" || fail "the X server gone is not said: $(cat "$work/stderr")"

# Where no desktop answers, --window ends at once with status 1 and a short word on standard
# error, instead of waiting in a window no one can see.
no_window() {
    local status
    timeout 20 env "$@" "$program" --window >/dev/null 2>"$work/stderr" </dev/null
    status=$?
    [ "$status" -eq 1 ] || fail "no desktop ($*): status $status, expected 1"
    [ "$(wc -l <"$work/stderr")" -le 2 ] || fail "no desktop ($*): more than a short message"
}
no_window DISPLAY=:65535
no_window -u DISPLAY -u WAYLAND_DISPLAY

echo "window run: ok"
