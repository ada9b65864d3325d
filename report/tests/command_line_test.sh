#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fractions_report as a teacher runs it: on this computer's results, on a folder collected from
# several machines with a damaged line and a file of another kind in it, with --csv read back by
# Python's csv module, and with the options and messages around them.
# Usage: command_line_test.sh FRACTIONS_REPORT VERSION PYTHON
set -u
program=$1
version=$2
python=${3:-}
source "$(dirname "$0")/scratch_and_fail.sh"
[ -n "$python" ] || fail "no Python 3 interpreter found (Debian package python3)"
report() { "$program" "$@" >"$work/out" 2>"$work/err"; }

# Help, version, wrong options.
report --help || fail "--help exits $?"
grep -q -- '-o FILE' "$work/out" && grep -q 'report.html' "$work/out" || fail "--help says where the page goes"
report --version || fail "--version exits $?"
[ "$(cat "$work/out")" = "fractions_report $version" ] || fail "--version says '$(cat "$work/out")'"
# A wrong option or value is named on the first line, before the usage.
#    option               the first line of standard error, after "fractions_report: "
while IFS='|' read -r wrong said; do
    LC_ALL=C report "$wrong"
    status=$?
    [ "$status" -eq 2 ] || fail "$wrong: status $status, expected 2"
    [ "$(head -n 1 "$work/err")" = "fractions_report: $said" ] || fail "$wrong: the first line is not '$said'"
    grep -q '^Usage: fractions_report' "$work/err" || fail "$wrong: no usage on standard error"
done <<'CASES'
--colour|unknown option --colour
-x|unknown option -x
-o|-o: no file given
--output=|unknown option --output=
--days=0|--days: 0 is not a number of days from 1 to 99999
--from=2026-02-30|--from: 2026-02-30 is not a day (2026-10-01 or 01/10/2026)
CASES

# Nothing to read yet on this computer.
export XDG_STATE_HOME=$work/state HOME=$work/home
report
status=$?
[ "$status" -eq 1 ] || fail "no results file: status $status, expected 1"
grep -q "cannot read $work/state/fractions-suite/results.csv" "$work/err" &&
    grep -q 'no results file could be read' "$work/err" || fail "no results file: the message"

# This computer's results: the page beside them, its path printed.
mkdir -p "$work/state/fractions-suite"
cp "$fixtures/class_of_two.csv" "$work/state/fractions-suite/results.csv"
report || fail "default run exits $?"
page=$work/state/fractions-suite/report.html
[ "$(cat "$work/out")" = "$page" ] || fail "default run prints '$(cat "$work/out")'"
grep -q '<html lang="it">' "$page" && grep -q 'Anna Bianchi' "$page" || fail "default page content"
# Without XDG_STATE_HOME the results are under ~/.local/state.
mkdir -p "$work/home/.local/state/fractions-suite"
cp "$fixtures/quoted_fields.csv" "$work/home/.local/state/fractions-suite/results.csv"
XDG_STATE_HOME= report || fail "run with HOME only exits $?"
[ "$(cat "$work/out")" = "$work/home/.local/state/fractions-suite/report.html" ] || fail "HOME run prints '$(cat "$work/out")'"
grep -q 'Zoë Müller' "$work/home/.local/state/fractions-suite/report.html" || fail "HOME run read the HOME file"

# A folder of several machines' files: one line cut by a power failure, a class list that is
# no results file, a note that is no .csv at all.
mkdir "$work/raccolta"
cp "$fixtures/class_of_two.csv" "$work/raccolta/pc1.csv"
cp "$fixtures/quoted_fields.csv" "$work/raccolta/pc2.csv"
printf '%s\n' 'data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine' \
    '2026-11-07T09:00:00+01:00,Luca Verdi,level_path,Livello 1,4,0,0,,80,completata' \
    '2026-11-07T09:10:00+01:00,Luca Verdi,level_path,Liv' \
    '2026-11-07T09:20:00+01:00,Luca Verdi,level_path,Livello 2,3,1,1,,95,R' >"$work/raccolta/pc3.csv"
printf 'cognome,nome,classe\nBianchi,Anna,5A\nVerdi,Luca,5A\n' >"$work/raccolta/elenco.csv"
echo "portare le chiavette" >"$work/raccolta/note.txt"
report "$work/raccolta" -o "$work/classe.html" || fail "folder run exits $?"
[ "$(cat "$work/out")" = "$work/classe.html" ] || fail "folder run prints '$(cat "$work/out")'"
grep -q 'elenco.csv</bdi>: 0 righe lette, <b class="saltate">3 saltate</b>' "$work/classe.html" || fail "the foot names the foreign file"
grep -q 'pc3.csv</bdi>: 2 righe lette, <b class="saltate">1 saltata</b> (campi mancanti o in più: 1)' "$work/classe.html" ||
    fail "the foot names the damaged file and why"
grep -q 'Luca Verdi' "$work/classe.html" && ! grep -q 'note.txt' "$work/classe.html" || fail "folder run read the .csv files only"
ls -a "$work" | grep -q '^\.classe\.html\.' && fail "a temporary file was left beside the page"

# --csv: the merged table on standard output, read back by Python's csv module; lines it skips
# are told on standard error, file by file.
report --csv "$work/raccolta/pc3.csv" || fail "--csv of a damaged file exits $?"
grep -q "pc3.csv: 1 line skipped: too few or too many fields (1)" "$work/err" ||
    fail "--csv does not tell the line it skipped"
report --csv "$fixtures/class_of_two.csv" "$fixtures/quoted_fields.csv" || fail "--csv exits $?"
[ -s "$work/err" ] && fail "--csv of whole files wrote to standard error"
cp "$work/out" "$work/merged.csv"
# A byte order mark first, so that a spreadsheet reads the accents as UTF-8.
[ "$(head -c 3 "$work/merged.csv" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "--csv does not start with a byte order mark"
"$python" "$here/read_back.py" "$work/merged.csv" "$fixtures/class_of_two.csv" "$fixtures/quoted_fields.csv" ||
    fail "the merged table does not read back as the input rows"
# Merged again with one of its own inputs, every row still comes once.
report --csv "$work/merged.csv" "$fixtures/quoted_fields.csv" -o "$work/again.csv" || fail "--csv -o exits $?"
[ "$(cat "$work/out")" = "$work/again.csv" ] && cmp -s "$work/merged.csv" "$work/again.csv" ||
    fail "merging the merged table with a copy of its input changed it"

# Nothing usable: an empty folder, a folder of another kind of file, a page nowhere to go.
mkdir "$work/vuota" "$work/estranea"
cp "$work/raccolta/elenco.csv" "$work/estranea/"
report "$work/vuota"
[ $? -eq 1 ] && grep -q 'no .csv file in this folder' "$work/err" || fail "empty folder: status and message"
report "$work/estranea"
[ $? -eq 1 ] && grep -q 'no results rows in what was read (3 lines skipped' "$work/err" || fail "foreign folder: status and message"
report "$fixtures/class_of_two.csv" -o "$work/non/esiste/pagina.html"
[ $? -eq 1 ] && grep -q "cannot write $work/non/esiste/pagina.html" "$work/err" || fail "no folder for the page: status and message"
# A file name that holds a terminal escape is shown harmless in the messages.
report "$work/$(printf 'a\033[2Jb').csv"
[ $? -eq 1 ] && grep -q "cannot read $work/a?\[2Jb.csv" "$work/err" || fail "escape in a file name: the message"
# Every input in the foot of the page, with what it gave or why it gave nothing.
cases=$work/cases
mkdir -p "$cases/vuota" "$cases/maiuscole" "$cases/chiusa" "$work/pagine"
chmod 755 "$work"
chmod 777 "$work/pagine"
head -2 "$fixtures/class_of_two.csv" >"$cases/maiuscole/RISULTATI.CSV"
head -2 "$fixtures/class_of_two.csv" | tr ',' ';' >"$cases/foglio.csv"
cp "$fixtures/class_of_two.csv" "$cases/chiusa/pc.csv"
chmod 000 "$cases/chiusa"
#    input                 what the foot says of it
while IFS='|' read -r input foot; do
    # A folder closed to its reader is open to root: the report reads it as another user.
    as=()
    [ "$input" = chiusa ] && [ "$(id -u)" -eq 0 ] && as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    "${as[@]}" "$program" "$fixtures/class_of_two.csv" "$cases/$input" -o "$work/pagine/foot.html" >"$work/out" 2>"$work/err"
    grep -qF "$cases/$input</bdi>: $foot" "$work/pagine/foot.html" ||
        fail "$input: the foot does not say '$foot': $(grep -o "$cases/$input</bdi>[^<]*<[^<]*" "$work/pagine/foot.html")"
done <<'CASES'
manca.csv|<b class="problema">non trovato</b>
vuota|<b class="problema">cartella vuota</b>
chiusa|<b class="problema">non leggibile</b>
maiuscole/RISULTATI.CSV|1 riga letta
foglio.csv|1 riga letta
CASES
chmod 755 "$cases/chiusa"
# A folder whose one file is named in capitals is read.
report "$cases/maiuscole" -o "$work/maiuscole.html" || fail "a folder of RISULTATI.CSV exits $?"

# The period: --from and --to (in either form), --days counted back from today; a wrong day is
# a wrong option.
for wrong in --from=2026-02-30 --to=31/13/2026 --days=0 --days=x --from=ieri; do
    report "$wrong" "$fixtures/class_of_two.csv"
    [ $? -eq 2 ] || fail "$wrong: not refused as a wrong option"
done
report --from=03/11/2026 --to=2026-11-04 "$fixtures/class_of_two.csv" -o "$work/periodo.html" || fail "--from --to exits $?"
grep -q 'Periodo: dal 03/11/2026 al 04/11/2026' "$work/periodo.html" || fail "the page does not say its period"
report --csv --from=2026-11-03 --to=2026-11-04 "$fixtures/class_of_two.csv" || fail "--csv --from exits $?"
! cut -c1-10 "$work/out" | tail -n +2 | grep -qv '^2026-11-0[34]$' && [ "$(wc -l <"$work/out")" -gt 1 ] ||
    fail "--csv with a period gives other days: $(cat "$work/out")"
today=$(date +%Y-%m-%d)
printf '%s\n' 'data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine' \
    "${today}T09:00:00+01:00,Oggi Presente,level_path,Livello 1,4,0,0,,80,completata" \
    "2020-01-07T09:00:00+01:00,Tempo Fa,level_path,Livello 1,4,0,0,,80,completata" >"$work/giorni.csv"
report --days=7 "$work/giorni.csv" -o "$work/giorni.html" || fail "--days exits $?"
grep -q 'Oggi Presente' "$work/giorni.html" && ! grep -q 'Tempo Fa' "$work/giorni.html" ||
    fail "--days=7 does not keep only the last week"
# The page never goes over one of the files it reads, whatever name reaches it: status 2, the
# file as it was.
cp "$fixtures/class_of_two.csv" "$work/x.csv"
ln "$work/x.csv" "$work/same.csv"
for target in "$work/x.csv" "$work/same.csv"; do
    report "$work/x.csv" -o "$target"
    [ $? -eq 2 ] && grep -q "$target is one of the results files read" "$work/err" ||
        fail "-o $target over its input: status and message"
    cmp -s "$fixtures/class_of_two.csv" "$work/x.csv" || fail "-o $target changed the results file"
done
report --csv "$work/x.csv" -o "$work/x.csv"
[ $? -eq 2 ] && cmp -s "$fixtures/class_of_two.csv" "$work/x.csv" || fail "--csv -o over its input"

# A line longer than any row (here 3 MB of zeros, as a disk leaves after a crash, then 100 kB
# of text) is skipped and counted, and the rows around it are read; a name kept with the
# apostrophe that keeps a spreadsheet from running it is shown without it, and the merged
# table keeps it as the files do.
{
    printf '%s\n' 'data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine' \
        '2026-11-07T09:00:00+01:00,Luca Verdi,level_path,Livello 1,4,0,0,,80,completata'
    head -c 3000000 /dev/zero
    printf '\n'
    head -c 100000 /dev/zero | tr '\0' 'a'
    printf '\n%s\n' "2026-11-07T09:20:00+01:00,\"'=HYPERLINK(\"\"x\"\")\",level_path,Livello 2,3,1,1,,95,R"
} >"$work/lunga.csv"
report "$work/lunga.csv" -o "$work/lunga.html" || fail "long lines: exits $?"
grep -q 'lunga.csv</bdi>: 2 righe lette, <b class="saltate">2 saltate</b>' "$work/lunga.html" || fail "long lines: not 2 rows and 2 skipped"
grep -q '=HYPERLINK(&quot;x&quot;)' "$work/lunga.html" && ! grep -q "'=HYPERLINK" "$work/lunga.html" ||
    fail "the formula mark was not taken away on the page"
report --csv "$work/lunga.csv" || fail "long lines --csv: exits $?"
grep -qxF "2026-11-07T09:20:00+01:00,\"'=HYPERLINK(\"\"x\"\")\",level_path,Livello 2,3,1,1,,95,R," "$work/out" ||
    fail "the merged table does not keep the formula mark: $(cat "$work/out")"
echo "fractions_report on the command line: ok"
