// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' web pages in a real browser: each page draws its credits, the workshop goes from
// its credits to its menu and ends on "m", keys arrive both from the keyboard and from the field
// tablets type into, and no page asks anything of another host. The pages are opened straight
// from the folder (file://) and from a local static server.
// For listeners: what the program says reaches the live region and, with "Voce" on, the voice;
// F1, F2 and the two repeat buttons say the screen or the question again; the focus stays on the
// program and leaving a running program asks first. The program's words for its picture are the
// canvas's description and reach the live region; F3 and "Descrivi il disegno" say them again.
// Given the native exercise_workshop too, the page's screens, its rows for screen readers and its
// announcements are compared with its headless run.
// The index's "Nome" field and "Risultati" view are checked on a fixture; given the native
// fractions_report, its page is checked on the same fixture and compared with the index's view.
// In the system's Chromium, or in its Firefox ESR with WEB_TEST_BROWSER=firefox.
//   node browser_test.mjs [SITE_DIR] [NATIVE_EXERCISE_WORKSHOP] [NATIVE_FRACTIONS_REPORT]
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './system_chromium.mjs';
import { launchFirefox } from './system_firefox.mjs';
import { startSiteServer } from './site_server.mjs';
import { indexResultsChecks, reportPageChecks } from './results_checks.mjs';
import { check, cursorRow, finish, PROGRAMS, site, WAIT, waitForText } from './checks.mjs';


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
// Firefox's driver reports no requests of file:// pages: those are checked in Chromium.
function onlyOwnRequests(seen, base, label) {
  if (inFirefox && base.startsWith('file:')) return;
  const foreign = seen.requests.filter(u => !u.startsWith(base) && !u.startsWith('data:'));
  check(foreign.length === 0, `${label}: no request to any other place${foreign.length ? ' (' + foreign.join(', ') + ')' : ''}`);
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
    // Keys typed after the end go nowhere and break nothing; the pupil's next Enter, still on
    // the keyboard, does not leave the page.
    check(await page.evaluate(() => document.activeElement.id !== 'back'),
          `${label}: after the end the focus is not on the link back`);
    const url = page.url();
    await page.keyboard.press('Enter');
    await page.waitForTimeout(200);
    check(page.url() === url, `${label}: Enter after the end stays on the page`);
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

// The headless run's reads: at each, the rows said ("=== say") and the 25 rows of the screen.
function headlessReads(stdout) {
  const reads = [];
  let said = [];
  const out = stdout.split('\n');
  for (let i = 0; i < out.length; i++) {
    if (out[i].startsWith('=== say ')) said.push(out[i].slice(8));
    else if (/^=== screen \d+ /.test(out[i])) {
      reads.push({ said, rows: out.slice(i + 1, i + 26).join('\n') + '\n' });
      said = [];
      i += 25;
    }
  }
  return reads;
}

// What the page offers screen readers now: the rows of the screen and the announcement.
async function forReaders(page) {
  return page.evaluate(() => ({
    rows: document.getElementById('text').textContent,
    spoken: [...document.querySelectorAll('#spoken > div')].flatMap(d => d.textContent.split('\n')),
    blocks: document.getElementById('spoken').children.length,
  }));
}

function firstDifference(page, headless, what) {
  const i = page.findIndex((t, n) => t !== headless[n]);
  return i < 0 ? '' : `; read ${i + 1} differs (${what}):\n${headless[i]}\n--- page:\n${page[i]}`;
}

// The same typed lines give the same screens in the page as in the headless run of the native
// program: the text of the screen at the start of every read, through an animation, an exercise
// left with "r" and the end on "m". The rows for screen readers are the same rows, and the live
// region announces what the headless run says; neither changes while the pupil types.
async function sameAsHeadless(browser, base, headless) {
  const lines = ['', '1', '2', '240', '', '9', 'r', '2', 'm'];
  const run = spawnSync(headless, ['--headless', '--voice', '--clock=36000'], { input: lines.join('\n') + '\n', encoding: 'utf8' });
  const reads = headlessReads(run.stdout);
  check(run.status === 0 && reads.length === lines.length, `headless run: ${reads.length} reads, exit ${run.status}`);
  const { page, seen } = await openPage(browser, `${base}/exercise_workshop.html`);
  try {
    const shown = [], rows = [], spoken = [];
    const stirred = [];  // reads where typing changed what screen readers are given
    for (let n = 1; n <= lines.length; n++) {
      await page.waitForFunction(n => Fractions.state.reads >= n, n, WAIT);
      const text = await page.evaluate(() => Fractions.state.text);
      const readers = await forReaders(page);
      shown.push(text);
      rows.push(readers.rows);
      spoken.push(readers.spoken.join('\n'));
      if (readers.blocks !== 1) stirred.push(`${n} (${readers.blocks} announcements kept)`);
      if (lines[n - 1] !== '') {
        const at = await page.evaluate(() => Fractions.state.cursor);
        await page.keyboard.type(lines[n - 1]);
        await page.waitForFunction(([at, len]) => Fractions.state.cursor.row !== at.row ||
                                   Fractions.state.cursor.col === at.col + len,
                                   [at, lines[n - 1].length], WAIT);
        if (JSON.stringify(await forReaders(page)) !== JSON.stringify(readers)) stirred.push(n);
      }
      await page.keyboard.press('Enter');
    }
    await page.waitForFunction(() => Fractions.state.ended, null, WAIT);
    check(firstDifference(shown, reads.map(r => r.rows), 'screen') === '',
          `the page shows what the headless run shows at all ${lines.length} reads` +
          firstDifference(shown, reads.map(r => r.rows), 'screen'));
    check(firstDifference(rows, reads.map(r => r.rows), 'rows for screen readers') === '',
          `the rows kept for screen readers are the headless rows at every read` +
          firstDifference(rows, reads.map(r => r.rows), 'rows for screen readers'));
    check(firstDifference(spoken, reads.map(r => r.said.join('\n')), 'announced') === '',
          `the live region announces what the headless run says at every read` +
          firstDifference(spoken, reads.map(r => r.said.join('\n')), 'announced'));
    check(stirred.length === 0, `typing changes neither the rows nor the announcement${stirred.length ? ' (reads ' + stirred.join(', ') + ')' : ''}`);
    check(seen.errors.length === 0, `same run: no error in the page${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
  } catch (e) {
    check(false, `same run as headless: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

// The menu's question as the workshop says it.
const MENU_QUESTION = ["scegli l'esercizio (1, 2, 3", '4, 5, 6, 7, 8, 9)'];

// The rows the live region announces now, once its announcement number `n` has arrived.
async function announced(page, n) {
  await page.waitForFunction(n => Fractions.state.says >= n, n, WAIT);
  return (await forReaders(page)).spoken;
}

// F1, F2 and the two buttons say the screen or the question again, type nothing, keep the keys
// from the browser and leave the focus on the program.
async function repeats(browser, base) {
  const { page, seen } = await openPage(browser, `${base}/exercise_workshop.html`);
  try {
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    await page.evaluate(() => window.addEventListener('keydown', e => { window.lastKeyKept = e.defaultPrevented; }));
    await page.keyboard.press('Enter');
    await waitForText(page, "ATTIVITA' SULLE FRAZIONI");
    const says = await page.evaluate(() => Fractions.state.says);
    const narration = await announced(page, says);
    const screen = await page.evaluate(() => Fractions.state.text);
    check(JSON.stringify(narration.slice(-2)) === JSON.stringify(MENU_QUESTION),
          `repeats: the menu's narration ends with its question (${JSON.stringify(narration.slice(-2))})`);

    // The menu comes on a cleared screen: its narration is the whole screen, in another order.
    await page.keyboard.press('F1');
    const all = await announced(page, says + 1);
    check(JSON.stringify([...all].sort()) === JSON.stringify([...narration].sort()) &&
          await page.evaluate(() => Fractions.state.said.why === 'all'),
          `repeats: F1 announces the whole screen (${all.length} rows)`);
    check(await page.evaluate(() => window.lastKeyKept), 'repeats: F1 is kept from the browser');

    await page.evaluate(() => { document.querySelector('#spoken > div').dataset.old = 'yes'; });
    await page.keyboard.press('F2');
    const question = await announced(page, says + 2);
    check(JSON.stringify(question) === JSON.stringify(MENU_QUESTION), `repeats: F2 announces the question (${JSON.stringify(question)})`);
    check(await page.evaluate(() => window.lastKeyKept), 'repeats: F2 is kept from the browser');
    await page.keyboard.press('F2');
    await announced(page, says + 3);
    check(await page.evaluate(() => !document.querySelector('#spoken > div').dataset.old),
          'repeats: the question asked again is a new announcement, so it is read again');

    await page.getByRole('button', { name: 'Ripeti tutto' }).click();
    const byButton = await announced(page, says + 4);
    check(JSON.stringify(byButton) === JSON.stringify(all), 'repeats: "Ripeti tutto" announces the whole screen');
    check(await page.evaluate(() => document.activeElement.id === 'typing'), 'repeats: after a button the focus is back in the typing field');
    await page.getByRole('button', { name: 'Ripeti domanda' }).click();
    check(JSON.stringify(await announced(page, says + 5)) === JSON.stringify(MENU_QUESTION),
          'repeats: "Ripeti domanda" announces the question');

    check(await page.evaluate(() => Fractions.state.text) === screen, 'repeats: the screen is as it was: nothing was typed');
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await waitForText(page, 'scegli tra');
    check(true, 'repeats: the answer typed after them is read as it was typed');
    check(seen.errors.length === 0, `repeats: no error in the page${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
  } catch (e) {
    check(false, `repeats: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

// The accessible description the browser gives an element, as assistive technology gets it.
// Firefox's driver has no accessibility tree to ask: there it is the text of the elements the
// element's aria-describedby names, which is what the browser builds the description from.
async function accessibleDescription(page, selector) {
  if (process.env.WEB_TEST_BROWSER === 'firefox') {
    return page.evaluate(s => (document.querySelector(s).getAttribute('aria-describedby') || '')
      .split(/\s+/).filter(Boolean).map(id => document.getElementById(id).textContent.trim()).join(' '), selector);
  }
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root } = await cdp.send('DOM.getDocument');
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    return nodes.length && nodes[0].description ? nodes[0].description.value : '';
  } finally {
    await cdp.detach();
  }
}

// The road of the first exercise: its description is the canvas's description from the read on,
// is announced with the narration before the question, and F3 and the button say it again
// without typing anything.
async function pictureDescribed(browser, base) {
  const ROAD = 'La strada non è ancora divisa.';
  const { page, seen } = await openPage(browser, `${base}/exercise_workshop.html`);
  try {
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    await page.evaluate(() => window.addEventListener('keydown', e => { window.lastKeyKept = e.defaultPrevented; }));
    check(await accessibleDescription(page, '#screen') === '', 'picture: the credits have no description');
    await page.keyboard.press('F3');
    const nothing = await page.waitForFunction(() => Fractions.state.said && Fractions.state.said.why === 'picture',
                                               null, WAIT);
    await nothing.dispose();
    check(JSON.stringify(await page.evaluate(() => Fractions.state.said.rows)) === JSON.stringify(['Nessun disegno da descrivere.']),
          'picture: F3 with no picture says there is none');
    await page.keyboard.press('Enter');
    await waitForText(page, "ATTIVITA' SULLE FRAZIONI");
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await waitForText(page, 'scegli tra');
    await page.waitForFunction(() => Fractions.state.said && Fractions.state.said.why === 'narration' &&
                               Fractions.state.said.rows.length > 1, null, WAIT);
    const narration = await page.evaluate(() => Fractions.state.said.rows);
    check(narration[narration.length - 2] === ROAD,
          `picture: the narration says the road before the question (${JSON.stringify(narration.slice(-2))})`);
    check(await page.evaluate(r => document.getElementById('spoken').textContent.includes(r), ROAD),
          'picture: the description reaches the live region');
    check(await page.evaluate(() => document.getElementById('screen').getAttribute('aria-describedby')) === 'picture' &&
          await page.evaluate(() => document.getElementById('picture').textContent) === ROAD,
          'picture: the canvas is described by the road');
    const described = await accessibleDescription(page, '#screen');
    check(described === ROAD, `picture: the canvas's accessible description is the road (${JSON.stringify(described)})`);

    const screen = await page.evaluate(() => Fractions.state.text);
    const says = await page.evaluate(() => Fractions.state.says);
    await page.keyboard.press('F3');
    check(JSON.stringify(await announced(page, says + 1)) === JSON.stringify([ROAD]) &&
          await page.evaluate(() => Fractions.state.said.why === 'picture'),
          'picture: F3 announces the description');
    check(await page.evaluate(() => window.lastKeyKept), 'picture: F3 is kept from the browser');
    await page.getByRole('button', { name: 'Descrivi il disegno' }).click();
    check(JSON.stringify(await announced(page, says + 2)) === JSON.stringify([ROAD]),
          'picture: "Descrivi il disegno" announces the description');
    check(await page.evaluate(() => document.activeElement.id === 'typing'),
          'picture: after the button the focus is back in the typing field');
    check(await page.evaluate(() => Fractions.state.text) === screen, 'picture: nothing was typed');
    await page.keyboard.type('m');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Fractions.state.ended, null, WAIT);
    check(await page.evaluate(() => document.getElementById('picture').textContent) === '',
          'picture: the description goes when the program ends');
    check(seen.errors.length === 0, `picture: no error in the page${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
  } catch (e) {
    check(false, `picture: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

// Stands in for the browser's speech: records what the page asks of it. Its voices arrive late,
// only when the test hands them over, as they do in real browsers.
function speechRecorder() {
  const log = [];
  let voices = [];
  const listeners = [];
  const synth = {
    speaking: false, pending: false, paused: false,
    speak(u) { log.push({ op: 'speak', text: u.text, lang: u.lang, voice: u.voice ? u.voice.name : null }); },
    cancel() { log.push({ op: 'cancel' }); },
    pause() {}, resume() {},
    getVoices() { return voices; },
    addEventListener(type, f) { if (type === 'voiceschanged') listeners.push(f); },
    removeEventListener() {},
  };
  Object.defineProperty(window, 'speechSynthesis', { value: synth, configurable: true });
  window.SpeechSynthesisUtterance = function (text) { this.text = text; this.lang = ''; this.voice = null; };
  window.speechLog = log;
  window.voicesArrive = () => {
    voices = [{ name: 'English', lang: 'en-US', localService: true, default: true },
              { name: 'Italiano in rete', lang: 'it-IT', localService: false },
              { name: 'Italiano', lang: 'it_IT', localService: true }];
    for (const f of listeners) f(new Event('voiceschanged'));
  };
}

// The rows spoken between two points of the log.
const spokenIn = (log) => log.filter(e => e.op === 'speak').map(e => e.text);

// "Voce": off at first; turned on, it speaks each narration in Italian, an Italian voice once the
// browser has one, cutting off what is still being said; the page remembers it.
async function voice(browser, base) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 700 } });
  await context.addInitScript(speechRecorder);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  const log = () => page.evaluate(() => window.speechLog.slice());
  try {
    await page.goto(`${base}/exercise_workshop.html`);
    await page.waitForFunction(() => Fractions.state.reading && Fractions.state.says >= 1, null, WAIT);
    const toggle = page.getByRole('button', { name: 'Voce' });
    check(await toggle.getAttribute('aria-pressed') === 'false' && spokenIn(await log()).length === 0,
          'voice: off at first, nothing spoken');

    await toggle.click();
    const credits = (await forReaders(page)).spoken;
    const first = await log();
    check(await toggle.getAttribute('aria-pressed') === 'true' &&
          JSON.stringify(spokenIn(first)) === JSON.stringify(credits),
          'voice: turned on, it says at once what was last said');
    check(first.filter(e => e.op === 'speak').every(e => e.lang === 'it-IT' && e.voice === null),
          'voice: before the browser has voices it speaks with lang it-IT');

    await page.evaluate(() => window.voicesArrive());
    await page.keyboard.press('Enter');
    await waitForText(page, "ATTIVITA' SULLE FRAZIONI");
    const menu = await announced(page, 2);
    const after = (await log()).slice(first.length);
    check(after.length > 0 && after[0].op === 'cancel' && JSON.stringify(spokenIn(after)) === JSON.stringify(menu),
          `voice: the next narration cuts off the last one and is spoken row by row (${spokenIn(after).length} rows)`);
    check(after.filter(e => e.op === 'speak').every(e => e.lang === 'it-IT' && e.voice === 'Italiano'),
          `voice: once voices arrive, the Italian voice of this machine speaks (${[...new Set(after.filter(e => e.op === 'speak').map(e => e.voice))].join(', ')})`);

    const before = (await log()).length;
    await page.keyboard.press('F2');
    await announced(page, 3);
    const repeated = (await log()).slice(before);
    check(repeated.length > 0 && repeated[0].op === 'cancel' &&
          JSON.stringify(spokenIn(repeated)) === JSON.stringify(MENU_QUESTION),
          'voice: F2 cuts off and says the question');

    // Remembered: the page comes back with the voice on and says its credits.
    await page.reload();
    await page.waitForFunction(() => Fractions.state.reading && Fractions.state.says >= 1, null, WAIT);
    check(await toggle.getAttribute('aria-pressed') === 'true' && spokenIn(await log()).length > 0,
          'voice: the page remembers it is on');

    await toggle.click();
    const off = (await log()).length;
    await page.keyboard.press('Enter');
    await waitForText(page, "ATTIVITA' SULLE FRAZIONI");
    await announced(page, 2);
    const silent = (await log()).slice(off - 1);
    check(await toggle.getAttribute('aria-pressed') === 'false' && silent[0].op === 'cancel' &&
          spokenIn(silent).length === 0 && (await forReaders(page)).spoken.length > 0,
          'voice: turned off, it stops at once and says nothing more, while the live region goes on');
    check(await page.evaluate(() => localStorage.getItem('fractions-suite.voice')) === 'off', 'voice: kept off for next time');
    check(errors.length === 0, `voice: no error in the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } catch (e) {
    check(false, `voice: ${e.message.split('\n')[0]}`);
  } finally {
    await context.close();
  }
}

// Where the focus is and what screen readers find: the focus starts on the program, shown by an
// outline around the picture that fits on the page; the first Tab lands on a visible control; the
// picture is labelled and the screen's rows are in the page as text; the header link asks before
// leaving a running program.
async function focusAndLeaving(browser, base) {
  const { page, seen } = await openPage(browser, `${base}/exercise_workshop.html`);
  try {
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    check(await page.evaluate(() => document.activeElement.id === 'program'), 'focus: the program has the focus at the start');
    const ring = await page.evaluate(() => {
      const program = document.getElementById('program');
      const style = getComputedStyle(program);
      const r = program.getBoundingClientRect(), stage = document.getElementById('stage').getBoundingClientRect();
      const out = parseFloat(style.outlineWidth) + parseFloat(style.outlineOffset);
      return { style: style.outlineStyle, width: parseFloat(style.outlineWidth), offset: parseFloat(style.outlineOffset),
               fits: r.left - out >= stage.left && r.top - out >= stage.top &&
                     r.right + out <= stage.right && r.bottom + out <= stage.bottom };
    });
    check(ring.style !== 'none' && ring.width >= 2 && ring.offset > 0 && ring.fits,
          `focus: an outline around the picture, outside it and within the stage (${JSON.stringify(ring)})`);

    const canvas = page.locator('#screen');
    check(await canvas.getAttribute('role') === 'img' && /\w/.test(await canvas.getAttribute('aria-label') || ''),
          'readers: the picture is an image with a label');
    const tree = await page.locator('body').ariaSnapshot();
    check(tree.includes('PROGETTO TALVO'), 'readers: the screen\'s rows are in the page as text for screen readers');
    check(await page.locator('#spoken').getAttribute('aria-live') === 'polite' &&
          (await forReaders(page)).spoken.includes('PROGETTO TALVO'), 'readers: the credits are announced politely');

    await page.keyboard.press('Tab');
    const tabbed = await page.evaluate(() => {
      const e = document.activeElement, r = e.getBoundingClientRect();
      return { id: e.id, tag: e.tagName, seen: e.checkVisibility({ opacityProperty: true, visibilityProperty: true }) && r.width > 4 && r.height > 4 };
    });
    check(tabbed.seen && tabbed.id !== 'typing', `focus: the first Tab lands on a visible control (${tabbed.tag}#${tabbed.id})`);

    // The header link, while the program runs: "no" keeps the pupil in the program.
    let asked = '';
    page.once('dialog', d => { asked = d.message(); d.dismiss(); });
    await page.locator('#leave').click();
    check(asked === 'Uscire dal programma?' && page.url().endsWith('exercise_workshop.html'),
          `leaving: the header link asks first ("${asked}") and "no" stays`);
    check(await page.evaluate(() => document.activeElement.id === 'typing'), 'leaving: after "no" the focus is back in the typing field');
    await page.keyboard.press('Enter');
    await waitForText(page, "ATTIVITA' SULLE FRAZIONI");
    check(true, 'leaving: the program goes on after "no"');
    // Enter on the link, then "yes": the list.
    page.once('dialog', d => { asked = d.message(); d.accept(); });
    await page.locator('#leave').focus();
    await Promise.all([page.waitForURL(/index\.html$/, WAIT), page.keyboard.press('Enter')]);
    check(true, 'leaving: Enter on the header link and "yes" lead to the list');
    check(seen.errors.length === 0, `focus: no error in the page${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
  } catch (e) {
    check(false, `focus: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

// Each finished activity leaves its row in the site's storage, under the name the index keeps.
async function resultsKept(browser, base) {
  const { page, seen } = await openPage(browser, `${base}/exercise_workshop.html`);
  try {
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    await page.evaluate(() => localStorage.setItem('fractions-suite.pupil', 'Rossi, "Gigi"'));
    await page.evaluate(() => localStorage.setItem('fractions-suite.class', '4B'));
    const kept = () => page.evaluate(() => localStorage.getItem('fractions-suite.results'));
    for (const line of ['', '1', '40']) {
      await page.keyboard.type(line);
      await page.keyboard.press('Enter');
    }
    await waitForText(page, 'quante frazioni di strada vuoi?');
    check(await kept() === null, 'results: nothing is kept while the exercise is under way');
    await page.keyboard.type('r');
    await page.keyboard.press('Enter');
    await waitForText(page, "ATTIVITA' SULLE FRAZIONI");
    await page.waitForFunction(() => localStorage.getItem('fractions-suite.results') !== null, null, WAIT);
    await page.keyboard.type('9');
    await page.keyboard.press('Enter');
    await waitForText(page, 'SCRIVI IL NUMERO SCELTO');
    await page.keyboard.type('m');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Fractions.state.ended, null, WAIT);
    const lines = (await kept()).split('\n');
    const date = '\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}[+-]\\d{2}:\\d{2}';
    const pupil = '"Rossi, ""Gigi"""';
    check(lines.length === 4 && lines[3] === '' &&
          lines[0] === 'data,alunno,programma,attività,giuste,sbagliate,errori,punti,secondi,fine,classe' &&
          new RegExp(`^${date},${pupil},exercise_workshop,1 - NOMENCLATURA,1,0,0,,\\d+,R,4B$`).test(lines[1]) &&
          new RegExp(`^${date},${pupil},exercise_workshop,9 - MOLTIPLICAZIONI DI FRAZIONI,0,0,0,,\\d+,M,4B$`).test(lines[2]),
          `results: the header and one row for each exercise left (${JSON.stringify(lines)})`);
    check(seen.errors.length === 0, `results: no error in the page${seen.errors.length ? ': ' + seen.errors.join(' | ') : ''}`);
  } catch (e) {
    check(false, `results: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

// Closing a page in the middle of an exercise still leaves the exercise's row.
async function resultsOfAClosedPage(browser, base) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(`${base}/level_path.html`);
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    for (const line of ['', '', '1']) {
      await page.keyboard.type(line);
      await page.keyboard.press('Enter');
    }
    await page.waitForFunction(() => Fractions.state.reads >= 4, null, WAIT);  // the first level's first pause
    await page.close();
    const later = await context.newPage();
    await later.goto(`${base}/index.html`);
    const kept = await later.evaluate(() => localStorage.getItem('fractions-suite.results')) || '';
    check(/^data,[^\n]*\n[-+:T\d]+,alunno,level_path,Livello 1,0,0,0,0,\d+,chiusa,\n$/.test(kept),
          `results: a page closed in a level keeps the level's row (${JSON.stringify(kept)})`);
  } catch (e) {
    check(false, `results of a closed page: ${e.message.split('\n')[0]}`);
  } finally {
    await context.close();
  }
}

async function indexOf(browser, base) {
  const { page, seen } = await openPage(browser, `${base}/index.html`);
  const links = await page.locator('#programmi a').evaluateAll(as => as.map(a => a.getAttribute('href')));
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

const inFirefox = process.env.WEB_TEST_BROWSER === 'firefox';
const browser = inFirefox ? await launchFirefox() : await launchChromium();
console.log(`(in ${inFirefox ? 'Firefox' : 'Chromium'} ${browser.version()})`);
const server = await startSiteServer(site);
try {
  const fileBase = pathToFileURL(site).href;
  await indexOf(browser, fileBase);
  let reportShown = null;
  if (process.argv[4]) reportShown = await reportPageChecks(browser, path.resolve(process.argv[4]), check);
  else console.log('(no native fractions_report given: its page is left out)');
  const reportProgram = process.argv[4] ? path.resolve(process.argv[4]) : null;
  await indexResultsChecks(browser, fileBase, check, reportShown, reportProgram);
  await indexResultsChecks(browser, server.origin, check, reportShown, reportProgram);
  await workshopRun(browser, fileBase, 'file://', false);
  await workshopRun(browser, server.origin, 'http://127.0.0.1', true);
  await repeats(browser, fileBase);
  await pictureDescribed(browser, fileBase);
  await voice(browser, fileBase);
  await focusAndLeaving(browser, fileBase);
  await resultsKept(browser, fileBase);
  // Firefox's driver closes a page in a way that, one time in a few, ends it before the page has
  // kept its row; this one is checked in Chromium only.
  if (inFirefox) console.log('(results of a closed page: checked in Chromium only)');
  else await resultsOfAClosedPage(browser, fileBase);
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
finish(`all browser checks passed in ${inFirefox ? 'Firefox' : 'Chromium'}`);
