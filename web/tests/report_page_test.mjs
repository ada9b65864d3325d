// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's report page as a teacher sees and prints it, in the system's Chromium: the marks
// of the grid cell by cell, the headers that stay in sight, long and right-to-left names, and
// printed on A4 landscape: the grid of a class of 30 on one sheet with its legend, and one
// pupil's section on one sheet.
// Usage: node report_page_test.mjs path/to/fractions_report
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './system_chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const CLASS_ROWS = path.join(here, '..', '..', 'report', 'tests', 'class_rows.py');
const HEADER = 'data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe';

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

function makePage(work, name, csv, args = []) {
  const input = path.join(work, `${name}.csv`), page = path.join(work, `${name}.html`);
  writeFileSync(input, csv);
  const run = spawnSync(process.argv[2], [input, '-o', page, ...args], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`fractions_report on ${name}: ${run.stderr}`);
  return pathToFileURL(page).href;
}

// Pages of a PDF as Chromium writes them: one page object each.
function pdfPages(pdf) {
  return (pdf.toString('latin1').match(/\/Type\s*\/Page(?![s\w])/g) || []).length;
}

// Prints the page with only what `keep` selects left in it (and the title), on A4 landscape.
async function printedPages(page, keep) {
  await page.evaluate((keep) => {
    const kept = new Set(document.querySelectorAll(keep));
    for (const el of [...document.querySelectorAll('body > h1, .risultati > *, .alunni > *')]) {
      if (![...kept].some(k => k === el || el.contains(k) || k.contains(el))) el.remove();
    }
  }, keep);
  return pdfPages(await page.pdf({ format: 'A4', landscape: true, printBackground: true, preferCSSPageSize: true }));
}

// Each cell of one pupil: what it shows and how. Rows of one pupil, one activity each.
const CELLS = [
  // activity row fields after the pupil         column heading      text   class
  ['level_path,Livello 1,5,0,0,50,60,completata', 'Livello 1', '●1', 'm3'],
  ['level_path,Livello 2,5,2,2,30,60,completata', 'Livello 2', '◐1', 'm2'],
  ['level_path,Livello 3,1,3,3,-20,60,R', 'Livello 3', '○1', 'm1'],
  ['problem_modes,VERIFICA GUIDATA,3,1,1,20,60,F', 'VERIFICA GUIDATA', '75%1', 'q'],
  ['exercise_workshop,6 - FRAZIONI COME SCALA (QUADRATO),0,0,0,,60,R', '6 - FRAZIONI COME SCALA (QUADRATO)', '○1', 'm1'],
  // Closed before any answer: no attempt, so the cell says "not tried".
  ['exercise_workshop,2 - CONFRONTO DI FRAZIONI,0,0,0,,3,chiusa', '2 - CONFRONTO DI FRAZIONI', '–', ''],
];

async function marks(browser, work) {
  const csv = [HEADER, ...CELLS.map((c, i) => `2026-10-0${i + 1}T09:00:00+02:00,Anna Bianchi,${c[0]},`)].join('\n') + '\n';
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(makePage(work, 'segni', csv));
  const shown = await page.evaluate(() => {
    const table = document.querySelector('table.griglia');
    const heads = [...table.tHead.rows[1].cells].map(c => c.title.replace(/^[^:]*: /, ''));
    const row = table.tBodies[0].rows[0];
    const cells = {};
    [...row.cells].slice(1).forEach((td, i) => {
      cells[heads[i]] = { text: td.textContent, cls: td.className, color: getComputedStyle(td).color };
    });
    return { cells, columns: heads.length };
  });
  check(shown.columns === 34, `the grid has a column for each of the 34 activities (${shown.columns})`);
  const colours = new Set();
  for (const [, heading, text, cls] of CELLS) {
    const c = shown.cells[heading];
    check(c.text === text && c.cls === cls, `cell ${heading}: ${JSON.stringify(c)}`);
    if (cls !== 'q') colours.add(`${cls || 'non provata'}=${c.color}`);
  }
  check(new Set([...colours].map(c => c.split('=')[1])).size === colours.size,
        `each mark has a colour of its own as well as its symbol (${[...colours].join(', ')})`);
  await page.close();
}

async function classOfThirty(browser, work) {
  const made = spawnSync('python3', [CLASS_ROWS, '30', '40', '1', '7', 'ovunque'], { encoding: 'utf8' });
  if (made.status !== 0) throw new Error(made.stderr);
  const long = 'Maria ' + 'Lunghissima'.repeat(450);
  const csv = made.stdout +
    `2026-10-20T09:00:00+02:00,${long},level_path,Livello 1,1,0,0,10,60,completata,\n` +
    `2026-10-20T09:00:00+02:00,\u202eOlaf Rovescio,level_path,Livello 1,1,0,0,10,60,completata,\n`;
  const url = makePage(work, 'classe', csv);
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(url);
  const look = await page.evaluate(() => {
    const table = document.querySelector('table.griglia');
    const names = [...table.tBodies[0].rows].map(r => r.cells[0]);
    const widest = Math.max(...names.map(th => th.getBoundingClientRect().width));
    const heads = [...table.tHead.rows[1].cells];
    window.scrollTo(0, table.getBoundingClientRect().top + window.scrollY + 400);
    const stuck = table.tHead.rows[1].cells[0].getBoundingClientRect().top;
    const rtl = [...document.querySelectorAll('bdi')].filter(b => b.textContent.includes('\u202e'));
    return {
      widest, tableWidth: table.getBoundingClientRect().width, stuck,
      titles: heads.every(h => h.title.includes(': ') && h.textContent.length <= 2),
      rtl: rtl.length, rtlAll: document.body.innerHTML.split('\u202e').length - 1,
      cut: getComputedStyle(names[0].querySelector('a')).textOverflow,
    };
  });
  check(look.widest < 260 && look.cut === 'ellipsis', `a 5,000-character name is cut with an ellipsis (name column ${Math.round(look.widest)} px)`);
  check(look.tableWidth < 1400, `the grid is about one screen wide (${Math.round(look.tableWidth)} px)`);
  check(Math.abs(look.stuck) < 40, `the headers stay in sight when the grid scrolls (${look.stuck})`);
  check(look.titles, 'each short heading has the full name on hover');
  check(look.rtl > 0 && look.rtl === look.rtlAll, `a right-to-left override stays inside its <bdi> (${look.rtl} of ${look.rtlAll})`);

  await page.emulateMedia({ media: 'print' });
  const legend = await page.evaluate(() => {
    const p = document.querySelector('.legenda');
    const spans = [...p.querySelectorAll('span')];
    return { text: p.textContent, shown: spans.every(s => s.getBoundingClientRect().width > 0 && getComputedStyle(s).visibility === 'visible') };
  });
  check(legend.shown && ['–', '○', '◐', '●'].every(s => legend.text.includes(s)),
        `the legend prints its symbols, not only colours (${legend.text.slice(0, 60)}…)`);
  const gridPages = await printedPages(page, 'h1, .periodo, .colpo-d-occhio');
  check(gridPages === 1, `the grid of 32 pupils and 34 activities prints on one A4 landscape page (${gridPages})`);
  await page.close();

  // The pupil with the most activities, alone.
  const one = await browser.newPage({ viewport: { width: 1280, height: 800 } });
  await one.goto(url);
  await one.emulateMedia({ media: 'print' });
  const fullest = await one.evaluate(() => {
    const sections = [...document.querySelectorAll('section.alunno')];
    sections.sort((a, b) => b.querySelectorAll('tr').length - a.querySelectorAll('tr').length);
    return { id: sections[0].id, rows: sections[0].querySelectorAll('tbody tr').length };
  });
  const pupilPages = await printedPages(one, `#${fullest.id}, svg.assi`);
  check(pupilPages === 1, `one pupil's section (${fullest.rows} lines) prints on one page (${pupilPages})`);
  // The pupil of the 5,000-character name too: the name takes a few lines at the most.
  await one.goto(url);
  await one.emulateMedia({ media: 'print' });
  const longest = await one.evaluate(() => [...document.querySelectorAll('section.alunno')]
    .find(s => s.querySelector('h3').textContent.length > 4000).id);
  const longPages = await printedPages(one, `#${longest}, svg.assi`);
  check(longPages === 1, `the section of the pupil with the longest name prints on one page (${longPages})`);
  await one.close();
}

const browser = await launchChromium();
const work = mkdtempSync(path.join(os.tmpdir(), 'report-page-'));
try {
  await marks(browser, work);
  await classOfThirty(browser, work);
} catch (e) {
  check(false, `report page: ${e.message.split('\n')[0]}`);
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
console.log(failures ? `report page: ${failures} failed` : 'report page in Chromium: ok');
process.exit(failures ? 1 : 0);
