#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs and the report on an Italian machine (LANG=it_IT.UTF-8, whose numbers have a
# decimal comma): a playthrough of each program and the report's page, table and workbook give
# the same output as in the C locale, and only the command-line messages and --help change, to
# Italian. The Italian locale is made for the test with localedef (Debian package locales) in a
# folder of its own, so the machine's set-up is left as it is.
# Usage: italian_locale_test.sh FRACTIONS_REPORT PYTHON PROGRAM...
set -u
report=$1
python=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/../report/tests/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

command -v localedef >/dev/null || fail "localedef is missing (Debian package locales)"
mkdir -p "$work/locales"
localedef -i it_IT -f UTF-8 "$work/locales/it_IT.UTF-8" >"$work/localedef.log" 2>&1 ||
    fail "cannot make the it_IT.UTF-8 locale: $(cat "$work/localedef.log")"
export LOCPATH=$work/locales TZ=UTC0
unset LANGUAGE LC_ALL LC_MESSAGES LC_CTYPE LC_NUMERIC
# The C locale, the Italian one as a machine is set up, and every category Italian at once.
c() { env LANG=C "$@"; }
it() { env LANG=it_IT.UTF-8 "$@"; }
it_all() { env LC_ALL=it_IT.UTF-8 "$@"; }
it sh -c 'locale 2>&1' | grep -q 'Cannot set' && fail "the Italian locale made for the test does not load"

# What each program is played with: numbers with a decimal point and a comma, words, the way out.
script=$'\n\n1\n2\n3\n0.5\n1,5\n3/4\n\n4\n10\n\nr\n\n2\n\nm\n'
for program in "$@"; do
    name=$(basename "$program")
    for locale in c it it_all; do
        printf '%s' "$script" | "$locale" "$program" --headless --clock=36000+7 \
            --record="$work/$name.$locale.csv" --pupil='Niccolò' --class=4B >"$work/$name.$locale.out" 2>&1
        echo "status $?" >>"$work/$name.$locale.out"
        # The rows without their date (the real time of the run).
        cut -d, -f2- "$work/$name.$locale.csv" >"$work/$name.$locale.rows"
    done
    for locale in it it_all; do
        cmp -s "$work/$name.c.out" "$work/$name.$locale.out" ||
            fail "$name: the screens differ under $locale: $(diff "$work/$name.c.out" "$work/$name.$locale.out" | head -5)"
        cmp -s "$work/$name.c.rows" "$work/$name.$locale.rows" ||
            fail "$name: the results differ under $locale: $(diff "$work/$name.c.rows" "$work/$name.$locale.rows" | head -5)"
    done
    [ "$(wc -l <"$work/$name.c.rows")" -ge 2 ] || fail "$name: the playthrough kept no row"
    # The messages, in English and in Italian.
    c "$program" --help | grep -q "^Usage: $name \[OPTION\]" || fail "$name: --help in the C locale"
    it "$program" --help >"$work/help" || fail "$name: --help exits $? under Italian"
    grep -q "^Uso: $name \[OPZIONE\]" "$work/help" && grep -q -- '--class=NAME   conserva' "$work/help" ||
        fail "$name: --help is not in Italian: $(head -2 "$work/help")"
    c "$program" --colour 2>&1 | grep -q "^$name: unknown option --colour" || fail "$name: the English message"
    it "$program" --colour 2>&1 | grep -q "^$name: opzione sconosciuta --colour" ||
        fail "$name: the Italian message: $(it "$program" --colour 2>&1 | head -1)"
    it "$program" --headless --clock=99999 2>&1 | grep -q "^$name: --clock: 99999 non è un'ora del giorno" ||
        fail "$name: the clock's message in Italian"
done

# The report: the same page, table and workbook; its messages in Italian.
inputs=("$fixtures/class_of_two.csv" "$fixtures/classes.csv")
for locale in c it it_all; do
    "$locale" "$report" "${inputs[@]}" -o "$work/page.$locale.html" >/dev/null || fail "report page under $locale"
    "$locale" "$report" --csv "${inputs[@]}" >"$work/table.$locale.csv" || fail "report table under $locale"
    "$locale" "$report" --xlsx="$work/book.$locale.xlsx" "${inputs[@]}" >/dev/null || fail "workbook under $locale"
    # The sheets and their strings; the workbook's own time of making is left aside.
    "$python" - "$work/book.$locale.xlsx" >"$work/book.$locale.xml" <<'PY' || fail "cannot open the workbook made under $locale"
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as book:
    for name in sorted(book.namelist()):
        if name.startswith('xl/'):
            sys.stdout.write(name + '\n' + book.read(name).decode('utf-8') + '\n')
PY
done
for locale in it it_all; do
    cmp -s "$work/page.c.html" "$work/page.$locale.html" || fail "the report's page differs under $locale"
    cmp -s "$work/table.c.csv" "$work/table.$locale.csv" || fail "the report's table differs under $locale"
    cmp -s "$work/book.c.xml" "$work/book.$locale.xml" || fail "the workbook differs under $locale"
done
grep -q '<c r="F2" s="[0-9]*"><v>6</v></c>' "$work/book.c.xml" || fail "the workbook's numbers are not where expected"
it "$report" --help | grep -q '^Uso: fractions_report \[OPZIONE\]' || fail "the report's --help in Italian"
it "$report" "$work/nessuno.csv" 2>&1 | grep -q "^fractions_report: impossibile leggere $work/nessuno.csv" ||
    fail "the report's message in Italian: $(it "$report" "$work/nessuno.csv" 2>&1 | head -1)"
c "$report" "$work/nessuno.csv" 2>&1 | grep -q "^fractions_report: cannot read $work/nessuno.csv" ||
    fail "the report's message in English"
echo "the Italian locale: $# programs and the report, the same output, messages in Italian: ok"
