#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The results of a headless run of the workshop: kept in the file given with --record, one row
# per exercise (done, left with "r", ended with "m", or cut off when the input ends), the screens
# the same as without it; a headless run without --record, and any run with --no-record, keep
# nothing and make no folder; places that cannot take a row (a full disk, a device, a FIFO,
# someone else's link, a lock held) are said and left as they were, and names from outside are
# kept as UTF-8 text. Given the report program too, it reads every row back.
# Usage: results_record_test.sh EXERCISE_WORKSHOP [FRACTIONS_REPORT]
set -u
program=$1
report=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state"
export TZ=UTC0
fail() { echo "FAIL: $*"; [ -f "$work/results.csv" ] && cat "$work/results.csv"; exit 1; }

# Credits, exercise 1 with a width, "r" back to the menu, exercise 9 ended with "m".
lines=$'\n1\n40\nr\n9\nm\n'
printf '%s' "$lines" | "$program" --headless --clock=36000+5 >"$work/plain.out"
printf '%s' "$lines" | "$program" --headless --clock=36000+5 --record="$work/results.csv" \
    --pupil='Rossi, "Gigi"' --class=4B >"$work/recorded.out" 2>"$work/stderr"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
cmp -s "$work/plain.out" "$work/recorded.out" || fail "recording changed what the run shows"
[ -s "$work/stderr" ] && fail "the run wrote to standard error: $(cat "$work/stderr")"

mapfile -t rows <"$work/results.csv"
[ "${#rows[@]}" -eq 3 ] || fail "expected the header and 2 rows, found ${#rows[@]} lines"
[ "${rows[0]}" = "data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe" ] ||
    fail "header: ${rows[0]}"
date='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\+00:00'
pupil='"Rossi, ""Gigi"""'
# The width was taken (right), "r" came 10 seconds after the exercise began.
[[ "${rows[1]}" =~ ^$date,$pupil,exercise_workshop,"1 - NOMENCLATURA",1,0,0,,10,R,4B$ ]] ||
    fail "row of exercise 1: ${rows[1]}"
[[ "${rows[2]}" =~ ^$date,$pupil,exercise_workshop,"9 - MOLTIPLICAZIONI DI FRAZIONI",0,0,0,,5,M,4B$ ]] ||
    fail "row of exercise 9: ${rows[2]}"
[ "$(stat -c %a "$work/results.csv")" = 600 ] || fail "the file is not private: $(stat -c %a "$work/results.csv")"

# The input ends inside an exercise: its row is written before the program stops; the next run
# appends to the same file under the login name.
printf '\n5\n' | "$program" --headless --record="$work/results.csv" >/dev/null
status=$?
[ "$status" -eq 3 ] || fail "input ended: status $status, expected 3"
mapfile -t rows <"$work/results.csv"
[ "${#rows[@]}" -eq 4 ] || fail "expected a fourth line, found ${#rows[@]}"
login=$(id -un)
[[ "${rows[3]}" =~ ^$date,$login,exercise_workshop,"5 - FRAZIONI COME SCALA (LINEA)",0,0,0,,[0-9]+,chiusa,$ ]] ||
    fail "row of the exercise cut off: ${rows[3]}"

# The teacher's report takes every row as it was written.
if [ -n "$report" ]; then
    "$report" --csv "$work/results.csv" >"$work/merged.csv" 2>"$work/report.err" ||
        fail "the report could not read the file: $(cat "$work/report.err")"
    # The same bytes after the byte order mark the table starts with.
    printf '\xEF\xBB\xBF' | cat - "$work/results.csv" | cmp -s - "$work/merged.csv" ||
        fail "the report's table differs from the file: $(diff "$work/results.csv" "$work/merged.csv")"
fi

# A headless run ended by a signal while it waits for its next line: the exercise under way
# keeps one row "chiusa", and the program ends by that signal.
for case in HUP:129 TERM:143 INT:130 QUIT:131; do
    signal=${case%%:*}
    rm -f "$work/signal.csv" "$work/input"
    mkfifo "$work/input"
    env --default-signal=INT,QUIT "$program" --headless --record="$work/signal.csv" <"$work/input" >"$work/signal.out" &
    pid=$!
    exec 7>"$work/input"
    printf '\n1\n' >&7
    for _ in $(seq 100); do grep -q 'scegli tra' "$work/signal.out" && break; sleep 0.05; done
    kill -"$signal" "$pid"
    { wait "$pid"; } 2>/dev/null  # the shell's word on how the job ended is not wanted here
    status=$?
    exec 7>&-
    [ "$status" -eq "${case##*:}" ] || fail "SIG$signal: status $status, expected ${case##*:}"
    [ "$(grep -c ',1 - NOMENCLATURA,0,0,0,,[0-9]*,chiusa,$' "$work/signal.csv")" -eq 1 ] ||
        fail "SIG$signal: not one row chiusa: $(cat "$work/signal.csv")"
done

# Places a row must not or cannot go, and names that must be kept safe, one table. Each case
# makes its place and sets `path` to it; the run goes on to the end whatever the place, says so
# once on standard error with the reason, and leaves the place's bytes as they were; rows that
# do go in are read back by the report.
header='data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine'
old_row='2026-12-23T14:05:09+00:00,anna,level_path,Livello 2,1,0,0,0,3,R'
mounted=
lock_held=
cleanup_places() {
    [ -n "$lock_held" ] && exec 8>&-
    [ -n "$mounted" ] && umount "$mounted"
}
trap 'cleanup_places; rm -rf "$work"' EXIT
place_full() {  # a file system with no room left past the file's last block
    [ "$(id -u)" -eq 0 ] || { echo "skipped \"full disk\": only root can mount a small file system"; return 1; }
    command -v mount >/dev/null || { echo "skipped \"full disk\": no mount command"; return 1; }
    mkdir -p "$work/full"
    mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null ||
        { echo "skipped \"full disk\": no tmpfs can be mounted here"; return 1; }
    mounted=$work/full
    # The file ends 6 bytes short of its first 4 kB page: no new row fits in what is left.
    { echo "$header"; for _ in $(seq 60); do echo "$old_row"; done; } | head -n 60 >"$work/full/r.csv"
    local size
    size=$(stat -c %s "$work/full/r.csv")
    { head -c $((4090 - size - 1)) /dev/zero | tr '\0' x; echo; } >>"$work/full/r.csv"
    head -c 200000 /dev/zero >"$work/full/filler" 2>/dev/null
    path=$work/full/r.csv
}
place_device() { path=/dev/full; }
place_fifo() { path=$work/fifo.csv && mkfifo "$path"; }
place_symlink() {  # someone else's file, reached through a link
    printf '%s\n' "$header" "$old_row" >"$work/other.csv"
    [ "$(id -u)" -eq 0 ] && chown 65534:65534 "$work/other.csv"
    path=$work/link.csv && ln -s "$work/other.csv" "$path"
}
place_locked() {  # another program holds the file's lock for longer than the run
    printf '%s\n' "$header" "$old_row" >"$work/locked.csv"
    exec 8>>"$work/locked.csv"
    flock -x 8
    lock_held=1
    path=$work/locked.csv
}
place_plain() { path="$work/plain-$1.csv"; }
#  case | place | pupil | reason said ("-" for none) | rows added
while IFS='|' read -r name place pupil reason added; do
    [ "$pupil" = LATIN1 ] && pupil=$'Jos\xe9'
    "place_$place" "$name" || continue
    before=none
    [ -f "$path" ] && before=$(md5sum <"$path")
    start=$SECONDS
    printf '%s' "$lines" | timeout 30 "$program" --headless --clock=36000+5 --record="$path" \
        --pupil="$pupil" >"$work/case.out" 2>"$work/case.err"
    status=$?
    [ "$status" -eq 0 ] || fail "$name: exit status $status, expected 0: $(cat "$work/case.err")"
    [ $((SECONDS - start)) -le 8 ] || fail "$name: the run took $((SECONDS - start)) s"
    cmp -s "$work/plain.out" "$work/case.out" || fail "$name: the screens changed"
    if [ "$reason" = - ]; then
        [ -s "$work/case.err" ] && fail "$name: said $(cat "$work/case.err")"
    else
        [ "$(cat "$work/case.err")" = "exercise_workshop: the results cannot be kept in $path: $reason" ] ||
            fail "$name: said '$(cat "$work/case.err")', expected the reason '$reason' once"
    fi
    if [ "$added" = 0 ]; then
        after=none
        [ -f "$path" ] && after=$(md5sum <"$path")
        [ "$before" = "$after" ] || fail "$name: the place's bytes changed"
    else
        [ "$(grep -c ',exercise_workshop,' "$path")" -eq "$added" ] || fail "$name: not $added rows: $(cat "$path")"
        if [ -n "$report" ]; then
            "$report" --csv "$path" >"$work/merged.csv" 2>"$work/report.err" &&
                printf '\xEF\xBB\xBF' | cat - "$path" | cmp -s - "$work/merged.csv" ||
                fail "$name: the report does not read the rows back: $(cat "$work/report.err")"
        fi
    fi
    [ "$place" = symlink ] && { [ "$(cat "$work/other.csv")" = "$header"$'\n'"$old_row" ] || fail "$name: the file behind the link changed"; }
    cleanup_places
    mounted= lock_held=
done <<'CASES'
full disk|full|anna|No space left on device|0
device|device|anna|it is not a regular file|0
fifo|fifo|anna|it is not a regular file|0
someone else's symlink|symlink|anna|it is a symbolic link|0
lock held|locked|anna|another program holds it locked|0
latin-1 name|plain|LATIN1|-|2
formula name|plain|=HYPERLINK("http://x","y")|-|2
CASES
latin=$work/plain-latin-1\ name.csv
grep -q ',José,exercise_workshop,' "$latin" || fail "the Latin-1 name is not kept as UTF-8: $(cat "$latin")"
grep -qF ",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",exercise_workshop," "$work/plain-formula name.csv" ||
    fail "the formula name is not kept as text: $(cat "$work/plain-formula name.csv")"

# Nothing is kept without --record when headless, nor with --no-record.
printf '%s' "$lines" | "$program" --headless >/dev/null
printf '%s' "$lines" | "$program" --headless --no-record --record="$work/none.csv" >/dev/null
[ -e "$work/state" ] && fail "a headless run without --record made $work/state"
[ -e "$work/none.csv" ] && fail "--no-record still kept results"

"$program" --help | grep -q -- '--record=FILE' || fail "--record is not in the usage"
echo "results of a headless run: ok"
