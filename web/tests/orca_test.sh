#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pages read by a real screen reader: a desktop session of the test's own (a virtual X
# server, a session bus, the accessibility bus), the screen reader in it with a speech service of
# the test's own whose only voice writes each message it is given into a file, and Chromium with
# its accessibility on. What the checks are is in orca_check.mjs.
# Needs the Debian packages orca, at-spi2-core, dbus-x11 (with xvfb, speech-dispatcher, chromium).
# Usage: orca_test.sh SITE NATIVE_BUILD_DIR WINDOW_PROBE
set -u
here=$(cd "$(dirname "$0")" && pwd)
site=$1
build=$2
probe=$3
for tool in orca dbus-run-session Xvfb speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "screen reader test: $tool is missing"; exit 1; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "screen reader test: $launcher is missing (package at-spi2-core)"; exit 1; }

work=$(mktemp -d)
[ -n "${ORCA_TEST_KEEP:-}" ] && echo "work: $work"
xvfb_pid=
service_pid=
cleanup() {
    [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    [ -n "${ORCA_TEST_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: screen reader test: $*"
    [ -s "$work/orca.log" ] && { echo "--- screen reader log (last lines)"; tail -n 20 "$work/orca.log"; }
    exit 1
}

# shellcheck source=../../tests/private_speech_home.sh
source "$here/../../tests/private_speech_home.sh"

# The speech service, whose only voice writes each message it is given into $spoken, after a
# record separator (a message may hold several lines).
# shellcheck source=../../tests/recording_speech_service.sh
source "$here/../../tests/recording_speech_service.sh"
spoken=$work/spoken.txt
write_recording_service "$spoken" '\\036'
socket=$work/service.socket
speech-dispatcher -s -t 600 -C "$work/service" -S "$socket" -P "$work/service.pid" -L "$work" \
    >"$work/service.log" 2>&1 &
service_pid=$!
eventually 20 test -S "$socket" || fail "the speech service did not start"
export SPEECHD_ADDRESS="unix_socket:$socket"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
eventually 10 test -s "$work/display" || fail "Xvfb did not start"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# Inside the session: the accessibility bus, the screen reader (speech on, its own debug file,
# which has a "SPEECH OUTPUT" line for what it speaks), then the checks. The screen reader is
# ready once it has said that it is on.
export ORCA_TEST_WORK=$work ORCA_TEST_HERE=$here ORCA_TEST_SITE=$site ORCA_TEST_BUILD=$build ORCA_TEST_PROBE=$probe
dbus-run-session -- bash -c '
    work=$ORCA_TEST_WORK
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    bus=$!
    sleep 1
    orca -r --debug-file="$work/orca.debug" -e speech >"$work/orca.log" 2>&1 &
    orca=$!
    for _ in $(seq 200); do grep -qa "SPEECH OUTPUT" "$work/orca.debug" 2>/dev/null && break; sleep 0.1; done
    grep -qa "SPEECH OUTPUT" "$work/orca.debug" 2>/dev/null || { echo "the screen reader did not start"; kill $orca $bus; exit 1; }
    node "$ORCA_TEST_HERE/orca_check.mjs" "$ORCA_TEST_SITE" "$ORCA_TEST_BUILD" "$ORCA_TEST_PROBE" "$work/spoken.txt"
    status=$?
    # The screen reader may take a while to stop, or not stop on a plain request.
    kill $orca $bus 2>/dev/null
    for _ in $(seq 30); do kill -0 $orca 2>/dev/null || break; sleep 0.1; done
    kill -KILL $orca 2>/dev/null
    wait 2>/dev/null
    exit $status
' 2>"$work/session.log"
status=$?
if [ "$status" -ne 0 ]; then
    echo "--- what the screen reader spoke (its debug file)"
    grep -a "SPEECH OUTPUT" "$work/orca.debug" | tail -n 40
    fail "see above"
fi
echo "screen reader test: ok"
