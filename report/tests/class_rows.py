#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Results rows of a made-up school, as the programs write them: pupils with Italian names
# (accents, apostrophes, the same first name twice), in classes, each trying activities of all
# five programs over some weeks, with every ending, points below zero and attempts left before
# any answer. The same seed gives the same rows. Each class works with three of the programs and
# its pupils go through their activities in order, trying one again until they complete it, as
# a class does; with "ovunque" every pupil picks any of the 34 activities at random.
# Usage: class_rows.py PUPILS ROWS_PER_PUPIL [CLASSES] [SEED] [ovunque] > results.csv
import random
import sys

FIRST = ['Anna', 'Luca', 'Giulia', 'Marco', 'Sofia', 'Niccolò', 'Chiara', 'Matteo', 'Martina',
         'Tommaso', 'Aurora', 'Francesco', 'Alice', 'Lorenzo', 'Ginevra', 'Andrea', 'Beatrice',
         'Gabriele', 'Emma', 'Riccardo', 'Noemi', 'Pietro', 'Greta', 'Davide', 'Viola']
LAST = ['Rossi', 'Bianchi', "D'Amico", 'Esposito', 'Romano', 'Colombo', 'Ricci', 'Marino',
        'Greco', 'Bruno', 'Gallo', 'Conti', 'De Luca', 'Mancini', 'Costa', 'Giordano', 'Rizzo',
        'Lombardi', 'Moretti', 'Barbieri', 'Fontana', 'Santoro', 'Mariani', 'Rinaldi', 'Caruso']
ACTIVITIES = (
    [('exercise_workshop', n, False) for n in (
        '1 - NOMENCLATURA', '2 - CONFRONTO DI FRAZIONI', '3 - CONCETTO DI FRAZIONE',
        '4 - SOMME DI FRAZIONI E SOTTR', '5 - FRAZIONI COME SCALA (LINEA)',
        '6 - FRAZIONI COME SCALA (QUADRATO)', '7 - FRAZIONI COME SCALA (RETTANGOLO)',
        '8 - UGUAGLIANZA DI FRAZIONI', '9 - MOLTIPLICAZIONI DI FRAZIONI')]
    + [('level_path', f'Livello {n}', True) for n in range(1, 14)]
    + [('problem_modes', n, True) for n in (
        'PERCORSO COMPLETO', 'PROBLEMA', 'VERIFICA GUIDATA', 'VERIFICA NON GUIDATA')]
    + [('whole_from_part', f'problema n. {n}', True) for n in range(1, 8)]
    + [('tiler_problem', 'II PIASTRELLISTA', False)])
HEADER = 'data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe'


def main():
    pupils = int(sys.argv[1])
    per_pupil = int(sys.argv[2])
    classes = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    names = []
    for i in range(pupils):
        name = f'{FIRST[i % len(FIRST)]} {LAST[(i // len(FIRST) + i) % len(LAST)]}'
        if i >= len(FIRST) * len(LAST):
            name += f' {i}'
        names.append(name)
    anywhere = len(sys.argv) > 5 and sys.argv[5] == 'ovunque'
    programs = ['exercise_workshop', 'level_path', 'problem_modes', 'whole_from_part',
                'tiler_problem']
    rows = []
    for i, name in enumerate(names):
        class_number = i * classes // pupils
        used = [programs[(class_number + n) % 5] for n in range(3)]
        progress = {p: 0 for p in programs}
        klass = f'{4 + i * classes // pupils % 2}{"ABCDEFGHIJKLMNOPQRSTUVWXYZ"[i * classes // pupils // 2 % 26]}' if classes > 1 else ''
        for k in range(per_pupil):
            if anywhere:
                program, activity, points = rng.choice(ACTIVITIES)
            else:
                chosen = rng.choice(used)
                own = [a for a in ACTIVITIES if a[0] == chosen]
                program, activity, points = own[progress[own[0][0]] % len(own)]
            day = rng.randrange(0, 63)
            month, dom = (10, 1 + day) if day < 31 else (11, day - 30) if day < 61 else (12, day - 60)
            right = rng.randrange(0, 20)
            wrong = rng.randrange(0, 6)
            ending = rng.choice(['completata', 'completata', 'R', 'M', 'chiusa'])
            if program == 'problem_modes' and ending == 'R':
                ending = 'F'
            never_ends = activity[0] in '56789' or program == 'problem_modes'
            if never_ends and ending == 'completata':
                ending = 'F' if program == 'problem_modes' else 'R'
            if 'SCALA (QUADRATO)' in activity or 'SCALA (RETTANGOLO)' in activity:
                right = wrong = 0  # drawing boards: nothing judged
                ending = rng.choice(['R', 'M', 'chiusa'])
            if ending == 'completata':
                progress[program] += 1
            if rng.random() < 0.03:
                right = wrong = 0
                ending = 'chiusa'
            pts = str(10 * right - 10 * wrong) if points else ''
            rows.append((f'2026-{month:02d}-{dom:02d}T{8 + k % 6:02d}:{rng.randrange(60):02d}:'
                         f'{rng.randrange(60):02d}+01:00', name, program, activity, right, wrong,
                         wrong, pts, rng.randrange(20, 900), ending, klass))
    print(HEADER)
    for r in rows:
        name = r[1]
        print(','.join(str(f) for f in r[:1]) + ',' + name + ',' + ','.join(str(f) for f in r[2:]))


main()
