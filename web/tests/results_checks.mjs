// SPDX-License-Identifier: GPL-3.0-or-later
// The results in a real browser, on one fixture of two pupils and three activities: the page
// fractions_report writes, and the index page's "Nome" field and "Risultati" view with its
// "Scarica CSV" download. Both must show the same table, since both come from the same code.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const FIXTURE = readFileSync(path.join(here, '..', '..', 'report', 'tests', 'fixtures', 'class_of_two.csv'), 'utf8');
// The fixture as a machine would have it after a power failure cut its last line short.
const STORED = FIXTURE + '2026-11-07T09:00:00+01:00,Anna Bianchi,level_path,Liv';
const PUPIL_KEY = 'fractions-suite.pupil';
const RESULTS_KEY = 'fractions-suite.results';
const WAIT = { timeout: 15000 };

// What a teacher reads in the fixture: the grid's marks (empty where not tried), and each
// pupil's section line by line.
const EXPECTED_CELLS = {
  'Anna Bianchi': { '8 - UGUAGLIANZA DI FRAZIONI': '75%2', 'Livello 3': '●1', 'Problema 2': '●2' },
  "Nicolò D'Angelo": { 'Livello 3': '◐2', 'Problema 2': '○1' },
};
const EXPECTED_LINES = {
  'Anna Bianchi': [
    ['8 - UGUAGLIANZA DI FRAZIONI', '02/11', '2', '15', '5', '5', '', '13 min', 'completata'],
    ['Livello 3', '03/11', '1', '12', '0', '0', '', '4 min', 'completata'],
    ['Problema 2', '05/11–06/11', '2', '13', '1', '1', '120', '17 min', 'completata']],
  "Nicolò D'Angelo": [
    ['Livello 3', '02/11–04/11', '2', '18', '6', '6', '', '16 min', 'completata'],
    ['Problema 2', '04/11', '1', '5', '2', '2', '30', '10 min', 'finita con M']],
};
// Per activity: pupils who tried it, who completed it, the share of right answers, median
// errors per attempt.
const EXPECTED_CLASS = {
  '8 - UGUAGLIANZA DI FRAZIONI': ['1', 'non finisce', '75%', '2,5'],
  'Livello 3': ['2', '2', '83%', '2'],
  'Problema 2': ['2', '1', '86%', '1'],
};
const EXPECTED_POINTS = { 'Anna Bianchi': 5, "Nicolò D'Angelo": 3 };

// The report as the page shows it, read from the sections under `root`.
async function readReport(page, root) {
  return page.evaluate((root) => {
    const box = document.querySelector(root);
    const table = box.querySelector('table.griglia');
    const heads = [...table.tHead.rows[1].cells].map(c => c.title.replace(/^[^:]*: /, ''));
    const cells = {};
    for (const tr of table.tBodies[0].rows) {
      const name = tr.cells[0].textContent;
      cells[name] = {};
      [...tr.cells].slice(1).forEach((td, i) => { if (td.textContent !== '–') cells[name][heads[i]] = td.textContent; });
    }
    const lines = {}, points = {}, charts = [];
    for (const section of box.querySelectorAll('section.alunno')) {
      const name = section.querySelector('h3 bdi').textContent;
      lines[name] = [...section.querySelectorAll('table.storia tbody tr:not(.programma)')]
        .map(tr => [...tr.cells].map(c => c.textContent));
      const svg = section.querySelector('svg.andamento');
      points[name] = [...svg.querySelectorAll('path')].reduce((n, p) => n + (p.getAttribute('d').match(/M/g) || []).length, 0);
      const size = svg.getBoundingClientRect();
      charts.push({ width: size.width, height: size.height, axes: svg.querySelector('use') !== null,
                    label: svg.getAttribute('aria-label') });
    }
    const klass = {};
    for (const tr of box.querySelector('table.classe').tBodies[0].rows) {
      if (tr.cells[2].textContent !== '0') klass[tr.cells[1].textContent] = [...tr.cells].slice(2).map(c => c.textContent);
    }
    const skipped = [...box.querySelectorAll('footer .saltate')].map(b => b.textContent).join(' ');
    return { cells, lines, points, charts, klass, skipped };
  }, root);
}

function same(a, b) { return JSON.stringify(a) === JSON.stringify(b); }

function checkReport(check, label, shown) {
  for (const [name, row] of Object.entries(EXPECTED_CELLS)) {
    check(same(shown.cells[name], row), `${label}: the grid's marks for ${name}` +
          (same(shown.cells[name], row) ? '' : ` are ${JSON.stringify(shown.cells[name])}`));
    check(same(shown.lines[name], EXPECTED_LINES[name]), `${label}: the section of ${name}` +
          (same(shown.lines[name], EXPECTED_LINES[name]) ? '' : ` says ${JSON.stringify(shown.lines[name])}`));
  }
  check(Object.keys(shown.cells).length === 2, `${label}: two pupils, one row each`);
  check(same(shown.klass, EXPECTED_CLASS), `${label}: the class view ${JSON.stringify(shown.klass)}`);
  check(same(shown.points, EXPECTED_POINTS), `${label}: each chart has a point per attempt ${JSON.stringify(shown.points)}`);
  check(shown.charts.length === 2 && shown.charts.every(c => c.axes && c.width > 100 && c.height > 20),
        `${label}: two SVG charts drawn on the shared axes (${JSON.stringify(shown.charts.map(c => [c.width, c.height]))})`);
  check(shown.charts.every(c => c.label === 'Errori per tentativo'), `${label}: the charts are labelled`);
  check(shown.skipped === '1 saltata', `${label}: the line cut short is skipped and counted (${shown.skipped})`);
}

// Firefox's driver tells no requests of file:// pages.
const reportsFileRequests = page => page.context().browser().browserType().name() !== 'firefox';

// The page fractions_report writes, from the same rows the browser holds.
export async function reportPageChecks(browser, reportProgram, check) {
  const work = mkdtempSync(path.join(os.tmpdir(), 'report-'));
  try {
    writeFileSync(path.join(work, 'results.csv'), STORED);
    const page_file = path.join(work, 'report.html');
    const run = spawnSync(reportProgram, [path.join(work, 'results.csv'), '-o', page_file], { encoding: 'utf8' });
    check(run.status === 0 && run.stdout.trim() === page_file, `fractions_report wrote its page (exit ${run.status}${run.stderr ? ': ' + run.stderr.trim() : ''})`);
    const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
    const requests = [];
    page.on('request', r => requests.push(r.url()));
    const url = pathToFileURL(page_file).href;
    await page.goto(url);
    const shown = await readReport(page, '.risultati');
    checkReport(check, 'report page', shown);
    check(await page.evaluate(() => document.documentElement.lang === 'it' && document.scripts.length === 0),
          'report page: in Italian, with no script');
    if (reportsFileRequests(page)) check(same(requests, [url]), `report page: asks for nothing but itself (${requests.join(', ')})`);
    else console.log('(report page: this browser\'s driver reports no requests of file:// pages; checked in Chromium)');
    await page.close();
    return shown;
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The workbook the index page gave, read back by openpyxl against fractions_report's merged
// table of the same rows (the test of --xlsx does the same with the report's own workbook).
function workbookChecks(file, reportProgram, check) {
  const work = mkdtempSync(path.join(os.tmpdir(), 'workbook-'));
  try {
    writeFileSync(path.join(work, 'results.csv'), STORED);
    const merged = path.join(work, 'merged.csv');
    spawnSync(reportProgram, ['--csv', '-o', merged, path.join(work, 'results.csv')]);
    const script = path.join(here, '..', '..', 'report', 'tests', 'read_workbook.py');
    const read = spawnSync('/usr/bin/python3', [script, file, merged], { encoding: 'utf8' });
    check(read.status === 0, `index "Scarica per il foglio di calcolo": the workbook reads back as the report's rows (${(read.stdout + read.stderr).trim()})`);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The index page: the name it keeps for the programs, the results view and the downloads.
export async function indexResultsChecks(browser, base, check, fromReportPage, reportProgram) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  const errors = [], requests = [];
  page.on('pageerror', e => errors.push(e.message));
  page.on('request', r => requests.push(r.url()));
  try {
    await page.goto(`${base}/index.html`);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    check(await page.locator('label[for=nome]').innerText() === 'Nome', 'index: a field "Nome"');
    await page.fill('#nome', '  Anna Bianchi ');
    await page.reload();
    check(await page.inputValue('#nome') === 'Anna Bianchi' &&
          await page.evaluate(k => localStorage.getItem(k), PUPIL_KEY) === 'Anna Bianchi',
          `index: the name is kept for the programs in ${PUPIL_KEY}`);
    await page.fill('#nome', '');
    check(await page.evaluate(k => localStorage.getItem(k), PUPIL_KEY) === null, 'index: an emptied name is forgotten');
    check(await page.locator('label[for=classe]').innerText() === 'Classe', 'index: a field "Classe" beside "Nome"');
    await page.fill('#classe', ' 4B ');
    await page.reload();
    check(await page.inputValue('#classe') === '4B' &&
          await page.evaluate(() => localStorage.getItem('fractions-suite.class')) === '4B',
          'index: the class is kept for the programs in fractions-suite.class');

    await page.evaluate(([k, v]) => localStorage.setItem(k, v), [RESULTS_KEY, STORED]);
    await page.reload();
    await page.waitForFunction(() => Index.state.ready, null, WAIT);
    await page.click('#risultati > summary');
    await page.waitForFunction(() => Index.state.shown > 0, null, WAIT);
    const shown = await readReport(page, '#vista-risultati .risultati');
    checkReport(check, 'index "Risultati"', shown);
    if (fromReportPage) {
      check(same(shown.cells, fromReportPage.cells) && same(shown.klass, fromReportPage.klass) &&
            same(shown.points, fromReportPage.points), 'index "Risultati" shows the same table as the report page');
    }

    // The period: from the 4th of November four attempts of the two are left; "Tutto"
    // brings every day back.
    await page.fill('#dal', '2026-11-04');
    await page.dispatchEvent('#dal', 'change');
    const period = await page.evaluate(() => ({
      said: document.querySelector('#vista-risultati .periodo').textContent,
      pupils: [...document.querySelectorAll('#vista-risultati table.griglia tbody th')].map(th => th.textContent) }));
    check(period.said.startsWith('Periodo: dal 04/11/2026') && same(period.pupils, ['Anna Bianchi', "Nicolò D'Angelo"]),
          `index "Risultati": a period chosen is shown and said (${JSON.stringify(period)})`);
    await page.click('#tutto');
    check(await page.locator('#vista-risultati .periodo').innerText().then(t => t.startsWith('Periodo: tutti i risultati')),
          'index "Risultati": "Tutto" shows every day again');

    const [download] = await Promise.all([page.waitForEvent('download', WAIT), page.click('#scarica')]);
    const saved = readFileSync(await download.path(), 'utf8');
    check(download.suggestedFilename() === 'risultati.csv' && saved === '\uFEFF' + STORED,
          `index "Scarica CSV": risultati.csv holds a byte order mark and exactly the stored rows (${saved.length} of ${STORED.length} characters)`);

    const [sheet] = await Promise.all([page.waitForEvent('download', WAIT), page.click('#scarica-foglio')]);
    const sheetFile = await sheet.path();
    check(sheet.suggestedFilename() === 'risultati.xlsx' &&
          readFileSync(sheetFile).subarray(0, 4).equals(Buffer.from([0x50, 0x4B, 0x03, 0x04])),
          'index "Scarica per il foglio di calcolo": risultati.xlsx, a workbook');
    if (reportProgram) workbookChecks(sheetFile, reportProgram, check);

    // Names come from whoever typed them: they are shown as text and never run.
    const hostile = '<img src=x onerror="window.ran=1">';
    await page.evaluate(([k, v]) => localStorage.setItem(k, v), [RESULTS_KEY,
      FIXTURE.split('\n')[0] + '\n' +
      `2026-11-02T09:05:00+01:00,"${hostile.replaceAll('"', '""')}",level_path,<script>window.ran=2</script>,1,0,0,,60,R\n`]);
    await page.reload();
    await page.waitForFunction(() => Index.state.ready, null, WAIT);
    await page.click('#risultati > summary');
    await page.waitForFunction(() => Index.state.shown > 0, null, WAIT);
    const names = await page.locator('#vista-risultati table.griglia tbody th').allInnerTexts();
    check(same(names, [hostile]) && await page.evaluate(() => window.ran === undefined) &&
          await page.locator('#vista-risultati img, #vista-risultati script').count() === 0,
          'index "Risultati": a name written as HTML is shown as text and runs nothing');

    await page.evaluate(k => localStorage.removeItem(k), RESULTS_KEY);
    await page.reload();
    await page.waitForFunction(() => Index.state.ready, null, WAIT);
    await page.click('#risultati > summary');
    await page.waitForFunction(() => Index.state.shown > 0, null, WAIT);
    check(await page.locator('#vista-risultati').innerText().then(t => t.includes('Nessun risultato da mostrare.')) &&
          await page.locator('#scarica').isDisabled() && await page.locator('#scarica-foglio').isDisabled(),
          'index "Risultati": with nothing stored it says so and offers no download');
    check(errors.length === 0, `index: no error in the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
    // The download is made inside the page (a blob), not fetched.
    const foreign = requests.filter(u => !u.startsWith(base) && !u.startsWith('data:') && !u.startsWith('blob:'));
    check(foreign.length === 0, `index results: no request to any other place${foreign.length ? ' (' + foreign.join(', ') + ')' : ''}`);
  } catch (e) {
    check(false, `index results: ${e.message.split('\n')[0]}`);
  } finally {
    await page.evaluate(() => localStorage.clear()).catch(() => {});
    await page.close();
  }
}
