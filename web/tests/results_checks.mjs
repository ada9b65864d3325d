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

// What a teacher reads in the fixture: attempts, best, last and time per pupil and activity.
const EXPECTED_CELLS = {
  'Anna Bianchi': {
    '8 - UGUAGLIANZA DI FRAZIONI': ['2 tentativi', 'migliore: 1 errore · completata',
                                    'ultimo: 1 errore · completata', 'tempo: 13 min 20 s'],
    'Livello 3': ['1 tentativo', 'migliore: 0 errori · completata', 'ultimo: 0 errori · completata',
                  'tempo: 4 min 10 s'],
    'Problema 2': ['2 tentativi', 'migliore: 0 errori, 70 punti · completata',
                   'ultimo: 1 errore, 50 punti · completata', 'tempo: 17 min 20 s'],
  },
  "Nicolò D'Angelo": {
    '8 - UGUAGLIANZA DI FRAZIONI': ['—'],
    'Livello 3': ['2 tentativi', 'migliore: 2 errori · completata', 'ultimo: 2 errori · completata',
                  'tempo: 16 min 10 s'],
    'Problema 2': ['1 tentativo', 'migliore: 2 errori, 30 punti · finita con M',
                   'ultimo: 2 errori, 30 punti · finita con M', 'tempo: 10 min 00 s'],
  },
};
// Per activity: pupils who tried it, pupils who completed it, median errors per attempt.
const EXPECTED_CLASS = {
  '8 - UGUAGLIANZA DI FRAZIONI': ['1', '1', '2,5'],
  'Livello 3': ['2', '2', '2'],
  'Problema 2': ['2', '1', '1'],
};
const EXPECTED_POINTS = { 'Anna Bianchi': 5, "Nicolò D'Angelo": 3 };

// The report as the page shows it, read from the sections under `root`.
async function readReport(page, root) {
  return page.evaluate((root) => {
    const box = document.querySelector(root);
    const table = box.querySelector('table.alunni');
    const heads = [...table.tHead.rows[1].cells].map(c => c.textContent);
    const cells = {}, points = {}, charts = [];
    for (const tr of table.tBodies[0].rows) {
      const name = tr.cells[0].textContent;
      cells[name] = {};
      [...tr.cells].slice(2).forEach((td, i) => {
        cells[name][heads[i]] = td.children.length ? [...td.children].map(d => d.textContent) : [td.textContent];
      });
      const svg = tr.cells[1].querySelector('svg');
      points[name] = svg ? svg.querySelectorAll('circle').length : 0;
      if (svg) {
        const box = svg.getBoundingClientRect();
        charts.push({ svg: svg instanceof SVGSVGElement, width: box.width, height: box.height,
                      line: svg.querySelector('polyline') !== null, label: svg.getAttribute('aria-label') });
      }
    }
    const klass = {};
    for (const tr of box.querySelector('table.classe').tBodies[0].rows) {
      klass[tr.cells[1].textContent] = [...tr.cells].slice(2).map(c => c.textContent);
    }
    return { cells, points, charts, klass, skipped: box.querySelector('footer .saltate b').textContent };
  }, root);
}

function same(a, b) { return JSON.stringify(a) === JSON.stringify(b); }

function checkReport(check, label, shown) {
  for (const [name, row] of Object.entries(EXPECTED_CELLS)) {
    check(same(shown.cells[name], row), `${label}: the cells of ${name}` +
          (same(shown.cells[name], row) ? '' : ` are ${JSON.stringify(shown.cells[name])}`));
  }
  check(Object.keys(shown.cells).length === 2, `${label}: two pupils, one row each`);
  check(same(shown.klass, EXPECTED_CLASS), `${label}: the class view ${JSON.stringify(shown.klass)}`);
  check(same(shown.points, EXPECTED_POINTS), `${label}: each chart has a point per attempt ${JSON.stringify(shown.points)}`);
  check(shown.charts.length === 2 && shown.charts.every(c => c.svg && c.line && c.width > 100 && c.height > 40),
        `${label}: two SVG charts drawn, each with its line (${JSON.stringify(shown.charts.map(c => [c.width, c.height]))})`);
  check(shown.charts.every(c => /^Errori per tentativo di /.test(c.label)), `${label}: the charts are labelled`);
  check(shown.skipped === '1', `${label}: the line cut short is skipped and counted (${shown.skipped})`);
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

// The index page: the name it keeps for the programs, the results view and the download.
export async function indexResultsChecks(browser, base, check, fromReportPage) {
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

    const [download] = await Promise.all([page.waitForEvent('download', WAIT), page.click('#scarica')]);
    const saved = readFileSync(await download.path(), 'utf8');
    check(download.suggestedFilename() === 'risultati.csv' && saved === STORED,
          `index "Scarica CSV": risultati.csv holds exactly the stored rows (${saved.length} of ${STORED.length} characters)`);

    // Names come from whoever typed them: they are shown as text and never run.
    const hostile = '<img src=x onerror="window.ran=1">';
    await page.evaluate(([k, v]) => localStorage.setItem(k, v), [RESULTS_KEY,
      FIXTURE.split('\n')[0] + '\n' +
      `2026-11-02T09:05:00+01:00,"${hostile.replaceAll('"', '""')}",level_path,<script>window.ran=2</script>,1,0,0,,60,R\n`]);
    await page.reload();
    await page.waitForFunction(() => Index.state.ready, null, WAIT);
    await page.click('#risultati > summary');
    await page.waitForFunction(() => Index.state.shown > 0, null, WAIT);
    const names = await page.locator('#vista-risultati th.nome').allInnerTexts();
    check(same(names, [hostile]) && await page.evaluate(() => window.ran === undefined) &&
          await page.locator('#vista-risultati img, #vista-risultati script').count() === 0,
          'index "Risultati": a name written as HTML is shown as text and runs nothing');

    await page.evaluate(k => localStorage.removeItem(k), RESULTS_KEY);
    await page.reload();
    await page.waitForFunction(() => Index.state.ready, null, WAIT);
    await page.click('#risultati > summary');
    await page.waitForFunction(() => Index.state.shown > 0, null, WAIT);
    check(await page.locator('#vista-risultati').innerText().then(t => t.includes('Nessun risultato da mostrare.')) &&
          await page.locator('#scarica').isDisabled(), 'index "Risultati": with nothing stored it says so and offers no download');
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
