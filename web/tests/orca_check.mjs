// SPDX-License-Identifier: GPL-3.0-or-later
// The pages read by a real screen reader. Run by orca_test.sh, inside the desktop session it
// starts (the virtual X server, the accessibility bus, the screen reader and its speech service):
//   - on the credits and after Enter, the screen reader says the rows the headless --voice run
//     says, as one announcement, in their order, on every program;
//   - a digit typed on the keyboard after one of the page's buttons reaches the program, and is
//     not taken by the screen reader for a command of its own.
// The keys go through the X server, as a keyboard's do, so that the screen reader sees them first.
// Usage: node orca_check.mjs SITE NATIVE_BUILD_DIR WINDOW_PROBE SPOKEN_RECORD
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumArgs, chromiumPath } from './system_chromium.mjs';
import { check, finish, PROGRAMS, site } from './checks.mjs';

const [, , , build, probe, record] = process.argv;
const NATIVE = {
  exercise_workshop: 'workshop/exercise_workshop', level_path: 'path/level_path',
  problem_modes: 'problems/problem_modes', whole_from_part: 'whole_from_part/whole_from_part',
  tiler_problem: 'tiler/tiler_problem',
};
const SPOKEN_WAIT_MS = 20000;

const sleep = (ms) => new Promise(r => setTimeout(r, ms));
// Everything the screen reader has given its speech service so far, one message each.
function spokenSoFar() {
  if (!existsSync(record)) return [];
  return readFileSync(record, 'utf8').split('\x1e').slice(1).map(m => m.replace(/^[^|]*\|/, '').trim());
}
// The screen reader may speak a long text in more than one message, parted anywhere: the
// messages are compared as one text, blanks aside.
const unspaced = (text) => text.replace(/\s+/g, '');

// The rows said at the first reads of a headless run given these lines.
function headlessSaid(program, input) {
  const run = spawnSync(path.join(build, NATIVE[program]), ['--headless', '--voice', '--clock=36000'],
                        { input, encoding: 'utf8' });
  const reads = [];
  let said = [];
  for (const line of run.stdout.split('\n')) {
    if (line.startsWith('=== say ')) said.push(line.slice(8));
    else if (line.startsWith('=== screen ')) { reads.push(said); said = []; }
  }
  return reads;
}

// Waits until what is spoken after the first `from` messages holds these rows side by side, in
// their order, with nothing between them: the narration read whole.
async function heardWhole(rows, from) {
  const wanted = unspaced(rows.join(''));
  const until = Date.now() + SPOKEN_WAIT_MS;
  while (Date.now() < until) {
    if (unspaced(spokenSoFar().slice(from).join('')).includes(wanted)) return true;
    await sleep(200);
  }
  return false;
}

function probeRun(...args) { return execFileSync(probe, args, { encoding: 'utf8' }); }

// A browser of the test's own, whose process is known: its window is found by it.
const server = await chromium.launchServer({
  executablePath: chromiumPath(), headless: false,
  args: [...chromiumArgs(), '--force-renderer-accessibility', '--window-position=0,0', '--window-size=1024,740'],
});
const browser = await chromium.connect(server.wsEndpoint());
const page = await browser.newPage({ viewport: { width: 1000, height: 640 } });
// The browser's window, given the keyboard's focus as a pupil's click would.
const found = probeRun('find', String(server.process().pid), '20').match(/^(\d+) /m);
check(!!found, 'screen reader: the browser has a window on the virtual screen');

try {
  for (const program of PROGRAMS) {
    const reads = headlessSaid(program, '\n');
    const before = spokenSoFar().length;
    await page.goto(pathToFileURL(path.join(site, `${program}.html`)).href);
    await page.waitForFunction(() => Fractions.state.reads >= 1 && Fractions.state.says >= 1, null, { timeout: 15000 });
    if (found) probeRun('focus', found[1]);
    check(await heardWhole(reads[0], before),
          `${program}: the screen reader says the credits whole, as the headless run's rows in their order`);
    const afterCredits = spokenSoFar().length;
    probeRun('key', 'Return');
    await page.waitForFunction(() => Fractions.state.reads >= 2, null, { timeout: 15000 });
    const next = await heardWhole(reads[1], afterCredits);
    check(next, `${program}: after Enter the screen reader says the next screen's rows whole, in their order`);
    if (!next) console.log(`  wanted: ${JSON.stringify(reads[1])}\n  heard: ${JSON.stringify(spokenSoFar().slice(afterCredits))}`);
  }

  // A digit after a button: the workshop's menu, "Ripeti domanda" pressed from the keyboard, a
  // Tab to "Voce" and back, then "1" and Enter typed.
  const reads = headlessSaid('exercise_workshop', '\n1\n');
  await page.goto(pathToFileURL(path.join(site, 'exercise_workshop.html')).href);
  await page.waitForFunction(() => Fractions.state.reads >= 1, null, { timeout: 15000 });
  if (found) probeRun('focus', found[1]);
  probeRun('key', 'Return');
  await page.waitForFunction(() => Fractions.state.reads >= 2, null, { timeout: 15000 });
  // To the button and onto it with the keyboard, as a pupil using the screen reader does.
  for (let i = 0; i < 20 && await page.evaluate(() => document.activeElement.id) !== 'repeat-question'; i++) {
    probeRun('key', 'Tab');
    await sleep(300);
  }
  check(await page.evaluate(() => document.activeElement.id) === 'repeat-question', 'Tab reaches "Ripeti domanda"');
  probeRun('key', 'Return');
  await page.waitForFunction(() => Fractions.state.said && Fractions.state.said.why === 'question', null, { timeout: 15000 });
  check(await page.evaluate(() => document.activeElement.id) === 'typing',
        'after "Ripeti domanda" the focus is in the typing field');
  // Then a Tab to the first button and back, as the pupil may do.
  for (let i = 0; i < 20 && await page.evaluate(() => document.activeElement.id) !== 'voice'; i++) {
    probeRun('key', 'Tab');
    await sleep(300);
  }
  probeRun('key', 'shift+Tab');
  await sleep(500);
  check(await page.evaluate(() => document.getElementById('program').contains(document.activeElement)),
        'a Tab to "Voce" and back returns to the program');
  await sleep(1500);  // the screen reader takes in the new focus
  const beforeDigit = spokenSoFar().length;
  probeRun('type', '1');
  probeRun('key', 'Return');
  const reached = await page.waitForFunction(
    () => Fractions.state.reads >= 3 && Fractions.state.text.includes('scegli tra'), null, { timeout: 15000 })
    .then(() => true, () => false);
  check(reached, 'after a button, a "1" typed on the keyboard reaches the program: exercise 1 begins');
  check(reached && await heardWhole(reads[2], beforeDigit), 'exercise 1 is read as the headless run says it');
} catch (e) {
  check(false, `screen reader: ${e.message.split('\n')[0]}`);
} finally {
  await browser.close();
  await server.close();
}
finish('screen reader: all checks passed');
