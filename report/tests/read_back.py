#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The merged table read by Python's own csv module: the same header, and exactly the rows of
# the given input files, in time order (rows of the same moment in the order of the inputs).
# Input files written before classes were kept have no "classe": their class is empty.
# Usage: read_back.py MERGED.csv INPUT.csv...
import csv
import sys
from datetime import datetime

HEADER = ['data', 'alunno', 'programma', 'attività', 'giuste', 'sbagliate', 'errori', 'punti',
          'secondi', 'fine', 'classe']


def rows_of(path):
    with open(path, newline='', encoding='utf-8-sig') as f:
        rows = list(csv.reader(f, strict=True))
    if rows[0] not in (HEADER, HEADER[:-1]):
        sys.exit(f'{path}: header is {rows[0]}')
    return [row + [''] * (len(HEADER) - len(row)) for row in rows[1:]]


merged = rows_of(sys.argv[1])
expected = [row for path in sys.argv[2:] for row in rows_of(path)]
expected.sort(key=lambda row: datetime.fromisoformat(row[0].replace('Z', '+00:00')))
if merged != expected:
    print('merged rows:')
    for row in merged:
        print('  ', row)
    print('expected rows:')
    for row in expected:
        print('  ', row)
    sys.exit(1)
print(f'{len(merged)} rows read back as written')
