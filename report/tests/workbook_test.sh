#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fractions_report --xlsx as a teacher uses it: the workbook of the test files read back by
# openpyxl against the merged table of the same files, one of them as a spreadsheet saves it
# back (';' between the fields, the Windows code page); a name longer than a cell holds; the
# workbook never left half written where it cannot go.
# Usage: workbook_test.sh FRACTIONS_REPORT PYTHON_WITH_OPENPYXL
set -u
program=$1
python=$2
source "$(dirname "$0")/scratch_and_fail.sh"
"$python" -c 'import openpyxl' 2>/dev/null || fail "$python has no openpyxl (Debian package python3-openpyxl)"
report() { "$program" "$@" >"$work/out" 2>"$work/err"; }

# The file with classes, saved back by a spreadsheet set up for Italian.
"$python" - "$fixtures/classes.csv" "$work/salvato.csv" <<'PY' || fail "cannot make the spreadsheet's copy"
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    rows = list(csv.reader(f))
with open(sys.argv[2], 'w', newline='', encoding='cp1252') as f:
    csv.writer(f, delimiter=';', lineterminator='\r\n').writerows(rows)
PY
inputs=("$fixtures/class_of_two.csv" "$fixtures/quoted_fields.csv" "$work/salvato.csv")
report --csv -o "$work/merged.csv" "${inputs[@]}" || fail "--csv exits $?"
grep -q "Niccolò D'Amico,level_path,Livello 1,4,1,1,20,96,completata,4B" "$work/merged.csv" ||
    fail "the spreadsheet's copy was not read as UTF-8 rows"
report --xlsx="$work/classe.xlsx" "${inputs[@]}" || fail "--xlsx exits $?"
[ "$(cat "$work/out")" = "$work/classe.xlsx" ] || fail "--xlsx prints '$(cat "$work/out")'"
"$python" "$here/read_workbook.py" "$work/classe.xlsx" "$work/merged.csv" || fail "the workbook does not read back"

# A name longer than a cell holds is cut there, and the rest of the workbook is written.
long=$(head -c 40000 /dev/zero | tr '\0' 'a')
printf 'data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe\n%s\n' \
    "2026-12-21T09:05:00+01:00,$long,level_path,Livello 1,4,1,1,20,96,completata,4B" >"$work/lungo.csv"
report --xlsx="$work/lungo.xlsx" "$work/lungo.csv" || fail "a long name: --xlsx exits $?"
"$python" - "$work/lungo.xlsx" <<'PY' || fail "a long name is not cut to one cell"
import sys, openpyxl
name = openpyxl.load_workbook(sys.argv[1])['Righe'].cell(2, 2).value
sys.exit(0 if len(name) == 32767 and name.endswith('a…') else 1)
PY

# With -o the page is written as well.
report --xlsx="$work/con-pagina.xlsx" -o "$work/pagina.html" "${inputs[@]}" || fail "--xlsx with -o exits $?"
[ "$(cat "$work/out")" = "$work/con-pagina.xlsx"$'\n'"$work/pagina.html" ] && grep -q '<html lang="it">' "$work/pagina.html" ||
    fail "--xlsx with -o: the page was not written too ($(cat "$work/out"))"

# Nowhere to go: status 1, the reason, and nothing left behind.
report --xlsx="$work/non/esiste/classe.xlsx" "${inputs[@]}"
[ $? -eq 1 ] && grep -q "cannot write $work/non/esiste/classe.xlsx" "$work/err" || fail "no folder: status and message"
report --xlsx= "${inputs[@]}"
[ $? -eq 2 ] || fail "--xlsx= with no file is a wrong option"
echo "fractions_report --xlsx: ok"
