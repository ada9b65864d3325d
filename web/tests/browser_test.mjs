// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' web pages in a real browser: each page draws its credits, the workshop goes from
// its credits to its menu and ends on "m", keys arrive both from the keyboard and from the field
// tablets type into, and no page asks anything of another host. The pages are opened straight
// from the folder (file://) and from a local static server.
// Given the native exercise_workshop too, the page's screens are compared with its headless run.
//   node browser_test.mjs [SITE_DIR] [NATIVE_EXERCISE_WORKSHOP]
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './system_chromium.mjs';
import { startSiteServer } from './site_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '..', '..', 'build', 'site'));
const PROGRAMS = ['exercise_workshop', 'level_path', 'problem_modes', 'whole_from_part', 'tiler_problem'];
const WAIT = { timeout: 15000 };

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The colour of a pixel of the program's screen, as 'rrggbb' (the canvas holds the screen at
// its own pixels, so model coordinates are canvas coordinates).
async function pixels(page, points) {
  return page.evaluate((points) => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return points.map(([x, y]) => {
      const i = (y * canvas.width + x) * 4;
      return [data[i], data[i + 1], data[i + 2]].map(v => v.toString(16).padStart(2, '0')).join('');
    });
  }, points);
}

// A fresh page that records what it asks for and what goes wrong in it.
async function openPage(browser, url) {
  const page = await browser.newPage({ viewport: { width: 1024, height: 700 } });
  const seen = { requests: [], errors: [] };
  page.on('request', r => seen.requests.push(r.url()));
  page.on('pageerror', e => seen.errors.push(e.message));
  page.on('console', m => { if (m.type() === 'error') seen.errors.push(m.text()); });
  await page.goto(url);
  return { page, seen };
}

// Every request stayed with the page's own origin (or was data carried inside the page).
function onlyOwnRequests(seen, base, label) {
  const foreign = seen.requests.filter(u => !u.startsWith(base) && !u.startsWith('data:'));
  check(foreign.length === 0, `${label}: no request to any other place${foreign.length ? ' (' + foreign.join(', ') + ')' : ''}`);
}

async function waitForText(page, text) {
  await page.waitForFunction(t => Fractions.state.text.includes(t), text, WAIT);
}

// The row of the mirror where the cursor stands.
async function cursorRow(page) {
  return page.evaluate(() => Fractions.state.text.split('\n')[Fractions.state.cursor.row - 1]);
}

// The credits, the menu, an accented letter typed and taken back, and the end on "m".
async function workshopRun(browser, base, label, typeOnTablet) {
  const { page, seen } = await openPage(browser, `${base}/exercise_workshop.html`);
  try {
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    const [bar, background] = await pixels(page, [[60, 20], [10, 190]]);
    check(bar === 'ff5555', `${label}: credits drawn, red bar at (60,20) is ${bar}`);
    check(background === '0000aa', `${label}: credits background at (10,190) is ${background}`);
    const box = await page.locator('#screen').boundingBox();
    check(Math.abs(box.width / box.height - 4 / 3) < 0.01 && box.width > 320,
          `${label}: the picture is scaled up at 4:3 (${box.width}x${box.height})`);

    await page.keyboard.press('Enter');
    await waitForText(page, "ATTIVITA' SULLE FRAZIONI");
    check(true, `${label}: Enter leads to the menu`);

    const before = await cursorRow(page);
    // An Italian keyboard's own key: the browser reports the letter itself as the key.
    await page.evaluate(() => document.getElementById('screen').dispatchEvent(
      new KeyboardEvent('keydown', { key: 'à', code: 'Quote', bubbles: true, cancelable: true })));
    await page.waitForFunction(() => Fractions.state.text.includes('à'), null, WAIT);
    check((await cursorRow(page)).endsWith('à'), `${label}: an accented letter is echoed at the prompt`);
    await page.keyboard.press('Backspace');
    await page.waitForFunction(() => !Fractions.state.text.includes('à'), null, WAIT);
    check((await cursorRow(page)) === before, `${label}: Backspace takes it back`);

    // Into exercise 1 and back with "r": the way back unwinds the program from inside a wait.
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await waitForText(page, 'scegli tra');
    await page.keyboard.type('r');
    await page.keyboard.press('Enter');
    await waitForText(page, "ATTIVITA' SULLE FRAZIONI");
    check(true, `${label}: "r" in an exercise leads back to the menu`);

    if (typeOnTablet) {
      // What a tablet's on-screen keyboard does: a tap on the picture, text into the field.
      await page.locator('#screen').click();
      check(await page.evaluate(() => document.activeElement.id === 'typing'),
            `${label}: a tap on the picture readies the typing field`);
      await page.keyboard.insertText('m');
    } else {
      await page.keyboard.type('m');
    }
    await page.waitForFunction(() => Fractions.state.text.includes('m'), null, WAIT);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Fractions.state.ended, null, WAIT);
    const notice = await page.locator('#notice').innerText();
    check(await page.locator('#notice').isVisible() && notice.includes('Il programma è finito.'),
          `${label}: "m" ends the program and the page says so`);
    check(await page.locator('#back').getAttribute('href') === 'index.html' &&
          await page.locator('#back').isVisible(), `${label}: the end message links back to the list`);
    // Keys typed after the end go nowhere and break nothing.
    await page.keyboard.press('Enter');
    check(seen.errors.length === 0, `${label}: no error in the page${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
    onlyOwnRequests(seen, base, label);
  } catch (e) {
    check(false, `${label}: ${e.message.split('\n')[0]} (screen: ${JSON.stringify(await page.evaluate(() => Fractions.state.text).catch(() => '?'))})`);
  } finally {
    await page.close();
  }
}

// Every other page starts and draws its credits.
async function creditsOf(browser, base, program) {
  const { page, seen } = await openPage(browser, `${base}/${program}.html`);
  try {
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    const [bar, background] = await pixels(page, [[60, 20], [10, 190]]);
    check(bar === 'ff5555' && background === '0000aa', `${program}: credits drawn (${bar}, ${background})`);
    check(seen.errors.length === 0, `${program}: no error in the page${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
    onlyOwnRequests(seen, base, program);
  } catch (e) {
    check(false, `${program}: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

// The same typed lines give the same screens in the page as in the headless run of the native
// program: the text of the screen at the start of every read, through an animation, an exercise
// left with "r" and the end on "m".
async function sameAsHeadless(browser, base, headless) {
  const lines = ['', '1', '2', '240', '', '9', 'r', '2', 'm'];
  const run = spawnSync(headless, ['--headless', '--clock=36000'], { input: lines.join('\n') + '\n', encoding: 'utf8' });
  const blocks = run.stdout.split(/^=== screen \d+ .*\n/m).slice(1)
    .map(b => b.split('\n').slice(0, 25).join('\n') + '\n');
  check(run.status === 0 && blocks.length === lines.length, `headless run: ${blocks.length} reads, exit ${run.status}`);
  const { page, seen } = await openPage(browser, `${base}/exercise_workshop.html`);
  try {
    const shown = [];
    for (let n = 1; n <= lines.length; n++) {
      await page.waitForFunction(n => Fractions.state.reads >= n, n, WAIT);
      shown.push(await page.evaluate(() => Fractions.state.text));
      await page.keyboard.type(lines[n - 1]);
      await page.keyboard.press('Enter');
    }
    await page.waitForFunction(() => Fractions.state.ended, null, WAIT);
    const first = shown.findIndex((t, i) => t !== blocks[i]);
    check(first < 0, `the page shows what the headless run shows at all ${lines.length} reads` +
                     (first < 0 ? '' : `; read ${first + 1} differs:\n${blocks[first]}--- page:\n${shown[first]}`));
    check(seen.errors.length === 0, `same run: no error in the page${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
  } catch (e) {
    check(false, `same run as headless: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

async function indexOf(browser, base) {
  const { page, seen } = await openPage(browser, `${base}/index.html`);
  const links = await page.locator('li a').evaluateAll(as => as.map(a => a.getAttribute('href')));
  const built = PROGRAMS.filter(p => existsSync(path.join(site, `${p}.html`)));
  check(JSON.stringify(links) === JSON.stringify(built.map(p => `${p}.html`)),
        `index lists every page built (${links.join(', ')})`);
  check(await page.locator('h1').innerText() !== '', 'index has its title');
  onlyOwnRequests(seen, base, 'index');
  await page.close();
}

if (!existsSync(path.join(site, 'index.html'))) {
  console.error(`no site in ${site}: build it with cmake --preset web && cmake --build --preset web`);
  process.exit(2);
}
// Each page carries its program inside it: nothing to fetch beside it.
for (const p of PROGRAMS.filter(p => existsSync(path.join(site, `${p}.html`)))) {
  const html = readFileSync(path.join(site, `${p}.html`), 'utf8');
  check(!/\b(src|href)=["']?https?:/i.test(html) && !/\.wasm["']/.test(html),
        `${p}.html refers to no file or host outside itself`);
}

const browser = await launchChromium();
const server = await startSiteServer(site);
try {
  const fileBase = pathToFileURL(site).href;
  await indexOf(browser, fileBase);
  await workshopRun(browser, fileBase, 'file://', false);
  await workshopRun(browser, server.origin, 'http://127.0.0.1', true);
  if (process.argv[3]) await sameAsHeadless(browser, fileBase, path.resolve(process.argv[3]));
  else console.log('(no native exercise_workshop given: the comparison with its headless run is left out)');
  for (const p of PROGRAMS.slice(1)) {
    if (existsSync(path.join(site, `${p}.html`))) await creditsOf(browser, fileBase, p);
    else check(false, `${p}.html was built`);
  }
} finally {
  await server.close();
  await browser.close();
}
console.log(failures.length ? `${failures.length} check(s) failed` : 'all browser checks passed');
process.exit(failures.length ? 1 : 0);
