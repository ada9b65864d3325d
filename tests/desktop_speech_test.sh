#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop read aloud beside a real window, through a speech service of the test's own whose
# only voice writes each message it is given into a file, with the language it was asked for:
#   - the credits and the menu are said as the headless run says them, in Italian, in order;
#     F1 says the whole menu again, top to bottom, and F2 its question;
#   - when the service goes away during the run, the program goes on and ends normally;
#   - with no service at all, the program runs as before, says so in one line on standard
#     error, and ends with status 0; in a text terminal that line comes after the terminal has
#     been given back, not over the pupil's screen;
#   - with something else at the address (garbage, silence, a hang-up), the same as with none.
# Usage: desktop_speech_test.sh PROGRAM WINDOW_PROBE
set -u
program=$1
probe=$2
name=$(basename "$program")
work=$(mktemp -d)
xvfb_pid=
program_pid=
service_pid=
fake_pid=
said=$work/said.txt

t() { tmux -S "$work/tmux.socket" -f /dev/null "$@"; }
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null
    t kill-server 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- the service was given:"
    cat "$said" 2>/dev/null
    [ -s "$work/stderr" ] && { echo "--- program stderr"; cat "$work/stderr"; }
    [ -s "$work/service.log" ] && { echo "--- service log (last lines)"; tail -n 20 "$work/service.log"; }
    exit 1
}

# Retries a check until it holds or the seconds run out.
eventually() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A home of the test's own: sound goes nowhere (no sound server here), and no speech service
# may be started on the program's behalf, so "no service" means none.
# shellcheck source=private_speech_home.sh
source "$(dirname "$0")/private_speech_home.sh"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The service: one output module, of the generic kind, whose command appends "LANGUAGE|TEXT".
# No default language is set, so a message not asked for in Italian shows as "en|".
mkdir -p "$work/service/modules"
cat >"$work/service/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "record" "sd_generic" "record.conf"
DefaultModule "record"
EOF
{
    printf '%s\n' "GenericExecuteSynth \"printf '%s|%s\\\\n' '\$LANGUAGE' \\'\$DATA\\' >>$said\""
    cat <<'EOF'
# Each message whole on one line, not cut at its full stops (no screen has a tilde).
GenericDelimiters "~"
GenericLanguage "it" "it" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "it" "MALE1" "it"
AddVoice "en" "MALE1" "en"
DefaultVoice "it"
EOF
} >"$work/service/modules/record.conf"
socket=$work/service.socket

start_service() {
    rm -f "$socket"
    speech-dispatcher -s -t 60 -C "$work/service" -S "$socket" -P "$work/service.pid" \
        -L "$work" >"$work/service.log" 2>&1 &
    service_pid=$!
    eventually 20 test -S "$socket" || fail "the speech service did not start"
}
stop_service() {
    kill "$service_pid" 2>/dev/null
    wait "$service_pid" 2>/dev/null
    service_pid=
}

# What the headless run says before its first two screens: the credits, then the menu.
headless=$(printf '\nm\n' | "$program" --headless --voice --clock=36000)
said_before() {  # screen number
    printf '%s\n' "$headless" | awk -v n="$1" '
        /^=== screen / { if (++seen == n) exit; delete lines; count = 0; next }
        /^=== say / { lines[++count] = substr($0, 9) }
        END { for (i = 1; i <= count; i++) print "it|" lines[i] }'
}
credits_said=$(said_before 1)
menu_said=$(said_before 2)
[ "$(wc -l <<<"$credits_said")" -ge 3 ] || fail "the headless run says too little: $headless"
[ "$(wc -l <<<"$menu_said")" -ge 5 ] || fail "the headless run says too little on the menu"
# The menu says its rows top to bottom, except the legend below the question: the legend comes
# before the question, which is said last. F1 reads the screen top to bottom; F2 the question.
legend=$(grep -F 'menu.' <<<"$menu_said") || fail "no legend said on the menu"
question=$(awk -v legend="$legend" 'after; $0 == legend { after = 1 }' <<<"$menu_said")
[ -n "$question" ] || fail "no question said after the legend on the menu"
whole_menu=$(grep -vxF "$legend" <<<"$menu_said"; echo "$legend")

notice="$name: nessun servizio di sintesi vocale: si continua senza voce"
stderr_is() { [ "$(cat "$work/stderr")" = "$1" ]; }
said_is() { [ "$(cat "$said" 2>/dev/null)" = "$1" ]; }
expect_said() {  # what, lines
    eventually 20 said_is "$2" || fail "$1: the service was not given what was expected:"$'\n'"$2"
}

# A virtual screen on a free display number; Xvfb writes the number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
eventually 10 test -s "$work/display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

start_program() {  # environment assignments for the program
    : >"$work/stderr"
    env "$@" "$program" --window --voice 2>"$work/stderr" &
    program_pid=$!
    # The probe can trip over a window that goes while it looks (the program's own, being
    # replaced as it starts): it looks again.
    window=
    for _ in 1 2 3 4 5; do
        read -r window _ < <("$probe" find "$program_pid" 30 2>/dev/null) && break
    done
    [ -n "$window" ] || fail "no window appeared"
    "$probe" focus "$window"
}
key() { "$probe" key "$1" || fail "cannot press $1"; }
end_with_m() {
    { "$probe" type m && "$probe" key Return; } || fail "cannot type"
    eventually 10 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "the program did not end after m"
    wait "$program_pid"
    local status=$?
    program_pid=
    [ "$status" -eq 0 ] || fail "exit status $status after m, expected 0"
}

# --- Read aloud: the credits, Enter, the menu, F1, F2.
start_service
start_program SPEECHD_ADDRESS="unix_socket:$socket"
expect_said "the credits" "$credits_said"
key Return
expect_said "the menu after Enter" "$credits_said"$'\n'"$menu_said"
key F1
expect_said "F1 at the menu" "$credits_said"$'\n'"$menu_said"$'\n'"$whole_menu"
key F2
expect_said "F2 at the menu" "$credits_said"$'\n'"$menu_said"$'\n'"$whole_menu"$'\n'"$question"
end_with_m
[ -s "$work/stderr" ] && fail "the program wrote to standard error with a speech service there"

# --- The service goes away while the program runs: the next screens come all the same.
: >"$said"
start_program SPEECHD_ADDRESS="unix_socket:$socket"
expect_said "the credits (second run)" "$credits_said"
stop_service
key Return
key F1
# The menu's narration finds the service gone and none to connect to again; F1 after that
# finds the program silent.
running() { kill -0 "$program_pid" 2>/dev/null; }
noticed_or_ended() { stderr_is "$notice" || ! running; }
eventually 10 noticed_or_ended
running || fail "the program died when the speech service went away"
stderr_is "$notice" || fail "no notice once the speech service had gone"
end_with_m

# --- No service: a missing socket.
: >"$said"
start_program SPEECHD_ADDRESS="unix_socket:$work/missing.socket"
eventually 10 test -s "$work/stderr" || fail "nothing said about the missing speech service"
key Return
end_with_m
stderr_is "$notice" || fail "standard error is not the one line: $(cat "$work/stderr")"
[ -s "$said" ] && fail "something was said with no service"

# --- No service, in a text terminal: the line waits until the terminal is given back.
export LC_ALL=C.UTF-8
unset COLORTERM NO_COLOR TMUX
cat >"$work/run.sh" <<EOF
#!/bin/sh
SPEECHD_ADDRESS="unix_socket:$work/missing.socket" "$program" --terminal --voice
echo "DONE \$?"
exec sleep 120
EOF
chmod +x "$work/run.sh"
t new-session -d -s speech -x 80 -y 25 "$work/run.sh" || fail "tmux did not start"
pane() { t capture-pane -p -t speech; }
pane_has() { pane | grep -qF -- "$1"; }  # a text cell is two columns: "I N V I O"
eventually 20 pane_has "I N V I O" || fail "the credits were not shown in the terminal: $(pane)"
sleep 1  # time enough for the speech thread to give up
pane_has "nessun servizio" && fail "the notice was written over the pupil's screen: $(pane)"
t send-keys -t speech Enter
eventually 20 pane_has "F R A Z I O N I" || fail "the menu was not shown in the terminal: $(pane)"
t send-keys -t speech m Enter
eventually 20 pane_has "DONE 0" || fail "the terminal run did not end with status 0: $(pane)"
[ "$(pane | grep -cxF "$notice")" -eq 1 ] || fail "the notice is not there once after the terminal run: $(pane)"

# --- Services that are not speech services, each against a terminal run: one that answers
# garbage as a web server would, one that takes the connection and never answers, one that
# hangs up at once. The program runs as without a service and gives the terminal back.
cat >"$work/fake_service.py" <<'EOF'
import socket, sys
kind, where = sys.argv[1], sys.argv[2]
if kind == "garbage":
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    open(where + ".port", "w").write(str(server.getsockname()[1]))
else:
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(where)
server.listen(8)
held = []
while True:
    client, _ = server.accept()
    if kind == "garbage":
        client.recv(4096)
        client.sendall(b"HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n")
        client.close()
    elif kind == "silent":
        held.append(client)
    else:
        client.close()
EOF
for kind in garbage silent hangs-up; do
    fake=$work/fake-$kind
    python3 "$work/fake_service.py" "$kind" "$fake" &
    fake_pid=$!
    if [ "$kind" = garbage ]; then
        eventually 10 test -s "$fake.port" || fail "the fake service ($kind) did not start"
        address="inet_socket:127.0.0.1:$(cat "$fake.port")"
    else
        eventually 10 test -S "$fake" || fail "the fake service ($kind) did not start"
        address="unix_socket:$fake"
    fi
    cat >"$work/run-$kind.sh" <<EOF
#!/bin/sh
SPEECHD_ADDRESS="$address" "$program" --terminal --voice
echo "DONE \$?"
stty -a | tr ' ;' '\n\n' | grep -E '^-?(icanon|echo)\$' | sort | tr '\n' ' '
echo
exec sleep 120
EOF
    chmod +x "$work/run-$kind.sh"
    t new-session -d -s "$kind" -x 80 -y 25 "$work/run-$kind.sh" || fail "tmux did not start ($kind)"
    pane() { t capture-pane -p -t "$kind"; }
    eventually 20 pane_has "I N V I O" || fail "$kind: the credits were not shown: $(pane)"
    t send-keys -t "$kind" Enter
    eventually 20 pane_has "F R A Z I O N I" || fail "$kind: the menu was not shown: $(pane)"
    pane_has "libspeechd" && fail "$kind: the speech library wrote over the pupil's screen: $(pane)"
    # A silent service counts as none once it has had two seconds to answer.
    [ "$kind" = silent ] && sleep 3
    t send-keys -t "$kind" m Enter
    eventually 20 pane_has "DONE 0" || fail "$kind: the terminal run did not end with status 0: $(pane)"
    pane_has "echo icanon" || fail "$kind: the terminal was not given back: $(pane)"
    [ "$(t display -p -t "$kind" '#{alternate_on}')" = 0 ] || fail "$kind: still on the alternate screen"
    [ "$(pane | grep -cxF "$notice")" -eq 1 ] || fail "$kind: the notice is not there once: $(pane)"
    kill "$fake_pid" 2>/dev/null
    wait "$fake_pid" 2>/dev/null
    fake_pid=
done

echo "desktop speech: ok"
