#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The report's workbook read back by openpyxl (Debian's python3-openpyxl) against the merged
# table of the same rows: the sheets and their names, every row with its date as a date, its
# counts as numbers, its texts with their accents, the programs under their Italian names; the
# grid's marks and the class view's numbers.
# Usage: read_workbook.py WORKBOOK.xlsx MERGED.csv
import csv
import sys
from datetime import datetime

import openpyxl

TITLES = {'exercise_workshop': 'Attività sulle frazioni', 'level_path': 'Percorso sulle frazioni',
          'problem_modes': 'Problemi con le frazioni', 'whole_from_part': "Dalla parte all'intero",
          'tiler_problem': 'Il piastrellista'}
problems = []


def text_of(field):
    """A text field of the merged table as the pupil typed it: the table keeps an apostrophe
    before a text a spreadsheet would take as a formula; the workbook holds it as text."""
    return field[1:] if field[:1] == "'" and field[1:2] in ('=', '+', '-', '@', '\t', '\r') else field


def check(condition, what):
    if not condition:
        problems.append(what)


# Opened as a file, not by its name: a browser's download has no .xlsx on its name.
with open(sys.argv[1], 'rb') as f:
    book = openpyxl.load_workbook(f)
check(book.sheetnames == ['Righe', 'Griglia', 'La classe'], f'sheets: {book.sheetnames}')
with open(sys.argv[2], newline='', encoding='utf-8-sig') as f:
    table = list(csv.DictReader(f, strict=True))

rows = book['Righe']
check([c.value for c in rows[1]] == ['Data', 'Alunno', 'Classe', 'Programma', 'Attività', 'Giuste',
                                     'Sbagliate', 'Errori', 'Punti', 'Secondi', 'Fine'],
      f'heads of Righe: {[c.value for c in rows[1]]}')
check(rows.max_row == len(table) + 1, f'Righe has {rows.max_row - 1} rows for {len(table)}')
for n, (line, cells) in enumerate(zip(table, rows.iter_rows(min_row=2)), start=2):
    v = [c.value for c in cells]
    # The date as the machine that wrote the row showed it, a real date-time.
    shown = datetime.fromisoformat(line['data'].replace('Z', '+00:00')).replace(tzinfo=None)
    check(isinstance(v[0], datetime) and v[0] == shown and cells[0].is_date, f'row {n}: date {v[0]!r}')
    check(v[1] == text_of(line['alunno']).replace('\r\n', '\n'), f'row {n}: pupil {v[1]!r}')
    check(cells[1].data_type == 's', f'row {n}: the pupil is text, never a formula')
    check(v[2] == (text_of(line['classe']) or None), f'row {n}: class {v[2]!r}')
    check(v[3] == TITLES[line['programma']], f'row {n}: program {v[3]!r}')
    check(v[4] == text_of(line['attività']), f'row {n}: activity {v[4]!r}')
    for c, name in ((5, 'giuste'), (6, 'sbagliate'), (7, 'errori'), (9, 'secondi')):
        check(cells[c].data_type == 'n' and v[c] == int(line[name]), f'row {n}: {name} {v[c]!r}')
    check(v[8] == (int(line['punti']) if line['punti'] else None), f'row {n}: points {v[8]!r}')
    check(v[10] == line['fine'], f'row {n}: ending {v[10]!r}')

grid = book['Griglia']
check([grid.cell(1, 1).value, grid.cell(1, 2).value] == ['Alunno', 'Classe'], 'grid heads')
programs = [c.value for c in grid[1][2:] if c.value]
check(programs == [t for t in TITLES.values() if t in programs] and programs, f'grid programs {programs}')
# Up to the key: pupils, their class, a mark with the attempts or, for an activity that never
# ends, the share of right answers.
pupils = []
for row in grid.iter_rows(min_row=3):
    if row[0].value is None:
        break
    pupils.append(row)
classes = {text_of(line['alunno']): text_of(line['classe']) for line in table if line['classe']}
for row in pupils:
    check(row[1].value == classes.get(row[0].value), f'grid: class of {row[0].value!r} is {row[1].value!r}')
    for c in row[2:]:
        if c.value is None:
            continue
        if c.number_format == '"◇ "0%':
            check(0 <= c.value <= 1, f'grid: share {c.value!r}')
        else:
            check(c.number_format in ('"○ "0', '"◐ "0', '"● "0') and c.value >= 1,
                  f'grid: mark {c.number_format!r} {c.value!r}')
check(pupils, 'grid: no pupil row')
view = book['La classe']
check([c.value for c in view[1]] == ['Programma', 'Attività', "Alunni che l'hanno provata",
                                     "Alunni che l'hanno completata", 'Risposte giuste',
                                     'Errori per tentativo (mediana)'], 'class view heads')
for r in range(2, view.max_row + 1):
    tried, completed, share = (view.cell(r, c) for c in (3, 4, 5))
    check(tried.data_type == 'n' and tried.value >= 0, f'class view row {r}: tried {tried.value!r}')
    # An activity that never ends says so instead of a count of pupils who completed it.
    check(completed.value == 'non finisce' or (completed.data_type == 'n' and completed.value <= tried.value),
          f'class view row {r}: completed {completed.value!r}')
    check(share.value is None or (share.number_format == '0%' and 0 <= share.value <= 1),
          f'class view row {r}: share {share.value!r}')
check(any(view.cell(r, 4).value == 'non finisce' for r in range(2, view.max_row + 1)),
      'class view: the activities that never end')

if problems:
    print('\n'.join(problems))
    sys.exit(1)
print(f'workbook read back: {len(table)} rows, {grid.max_row} grid lines')
