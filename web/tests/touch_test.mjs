// SPDX-License-Identifier: GPL-3.0-or-later
// The pages by touch alone, in the system's Chromium emulating an iPad held both ways, an Android
// phone held both ways and a 4K whiteboard:
//   - the workshop played with taps only, from its credits through the menu and one answer to the
//     end on "m", once with the device's keyboard (text inserted, a composition, Android's key
//     229) and once with the page's keypad; the focus never leaves the typing field; the orders
//     in which browsers hand over a composition, Enter in the middle of one among them; the keypad
//     comes up by itself on a touch device and is remembered when turned off;
//   - with the device's keyboard up (the visible part of the page 40% shorter, or the page itself
//     made shorter) the cursor's row stays in sight;
//   - after each button the focus is back in the typing field, and a tap on the band around the
//     picture puts it there too;
//   - every control is at least 44 by 44 CSS pixels, and larger on the whiteboard;
//   - the 80-column screens ask a phone held upright to be turned, and fill its height once turned;
//   - on the whiteboard the picture is scaled by whole numbers, near the 4:3 shape;
//   - axe-core finds nothing against WCAG 2.1 A and AA on any page, in two states each.
//   node touch_test.mjs [SITE_DIR]
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium } from './system_chromium.mjs';
import { check, cursorRow, finish, PROGRAMS, site, WAIT, waitForText } from './checks.mjs';

const DEVICES = {
  'iPad landscape': { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  'iPad portrait': { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  'phone': { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  'phone turned': { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
  '4K board': { viewport: { width: 3840, height: 2160 }, deviceScaleFactor: 1, hasTouch: true },
};
const MENU = "ATTIVITA' SULLE FRAZIONI";
const base = pathToFileURL(site).href;
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// A page of the site on a device, with the keypad as the device would have it unless `keypad`
// says 'on' or 'off' (as if the pupil had chosen it before), handed to `body`; then a check that
// the page raised no error. A step that fails or times out fails the check named `label`.
async function onPage(browser, device, program, { keypad, initScript } = {}, label, body) {
  const context = await browser.newContext(DEVICES[device]);
  if (keypad) await context.addInitScript(v => localStorage.setItem('fractions-suite.keypad', v), keypad);
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  try {
    await page.goto(`${base}/${program}.html`);
    if (program !== 'index') await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    // Counts the times the typing field loses the focus, once it has had it.
    await page.evaluate(() => {
      const field = document.getElementById('typing');
      if (field) { window.fieldBlurs = 0; field.addEventListener('blur', () => { window.fieldBlurs++; }); }
    });
    const result = await body(page, context);
    check(errors.length === 0, `${label}: no error in the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
    return result;
  } catch (e) {
    const screen = await page.evaluate(() => window.Fractions ? Fractions.state.text : null).catch(() => null);
    check(false, `${label}: ${e.message.split('\n')[0]}${screen ? ' (screen: ' + JSON.stringify(screen) + ')' : ''}`);
    return null;
  } finally {
    await context.close();
  }
}

const focusedId = page => page.evaluate(() => document.activeElement && document.activeElement.id);

// The device's own keyboard, as Chromium's input layer gives its text to the page.
function deviceKeyboard(page, cdp) {
  return {
    // A keyboard that hands over whole text (iOS, most keyboards for digits).
    insert: text => cdp.send('Input.insertText', { text }),
    // A word composed letter by letter, left in composition.
    compose: async text => {
      for (let i = 1; i <= text.length; i++) {
        await cdp.send('Input.imeSetComposition', { text: text.slice(0, i), selectionStart: i, selectionEnd: i });
      }
    },
    // Android's keyboards: every key comes as key code 229, its text after it.
    android: async text => {
      for (const ch of text) {
        const key = { key: 'Unidentified', keyCode: 229, windowsVirtualKeyCode: 229 };
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
        await cdp.send('Input.insertText', { text: ch });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
      }
    },
    enter: () => page.keyboard.press('Enter'),
  };
}

// The row the cursor is on ends with `text` (the program echoes what is typed).
async function echoed(page, text) {
  await page.waitForFunction(t => {
    const row = Fractions.state.text.split('\n')[Fractions.state.cursor.row - 1] || '';
    return row.trimEnd().endsWith(t);
  }, text, WAIT);
}

// The workshop with taps and the device's keyboard: credits, menu, exercise 1 and its first
// answer, back to the menu, and "m" still in composition when Enter comes.
async function playWithDeviceKeyboard(browser, device) {
  const label = `${device}, device keyboard`;
  await onPage(browser, device, 'exercise_workshop', { keypad: 'off' }, label, async (page, context) => {
    const keys = deviceKeyboard(page, await context.newCDPSession(page));
    await page.locator('#screen').tap();
    check(await focusedId(page) === 'typing', `${label}: a tap on the picture readies the typing field`);
    await keys.enter();
    await waitForText(page, MENU);
    await keys.insert('1');
    await echoed(page, '1');
    await keys.enter();
    await waitForText(page, 'scegli tra');
    // A composition committed as it ends (the keyboard's suggestion taken).
    await keys.compose('2');
    await echoed(page, '2');
    await keys.insert('2');
    await keys.enter();
    await waitForText(page, 'quante frazioni');
    check(!(await cursorRow(page)).includes('2'), `${label}: a committed composition is typed once`);
    await keys.android('24');
    await echoed(page, '24');
    await keys.enter();
    await page.waitForFunction(() => Fractions.state.reading && Fractions.state.text.includes('invio'), null, WAIT);
    check(true, `${label}: the answer typed through key 229 is read (the road is marked)`);
    await keys.enter();
    await waitForText(page, 'divisa la strada');
    // Enter in the middle of a composition: the line ends with what the pupil sees, and nothing
    // of it is left for the next question.
    await keys.compose('r');
    await echoed(page, 'r');
    check(true, `${label}: a letter being composed is echoed at the prompt`);
    await keys.enter();
    await waitForText(page, MENU);
    await page.waitForTimeout(200);
    check(!/r\s*$/.test(await cursorRow(page)), `${label}: Enter during a composition sends the composed "r" (back to the menu), and the next question starts empty`);
    await keys.android('m');
    // The field gives the focus up only when the program ends, to the end message.
    check(await page.evaluate(() => window.fieldBlurs) === 0, `${label}: the typing field kept the focus throughout`);
    await keys.enter();
    await page.waitForFunction(() => Fractions.state.ended, null, WAIT);
    check(true, `${label}: "m" ends the program`);
  });
}

// The orders in which browsers hand over a composition, as events on the typing field at the
// menu, step by step: what the prompt shows after each step (the letters echoed while they are
// composed), and after an Enter in the middle of a composition, that the line is read and that
// nothing of it lands in the next question when the composition ends later.
const READ = Symbol('a new read');
const COMPOSITIONS = [
  { order: 'committed, then its last input (Chrome)',
    steps: [[['compositionstart'], ['input', 'x', true]], 'x', [['compositionend', 'x']], 'x'] },
  { order: 'ended before its last input (Safari)',
    steps: [[['compositionstart'], ['input', 'x', true]], 'x', [['compositionend', 'x'], ['input', undefined, false]], 'x'] },
  { order: 'a letter changed while composing',
    steps: [[['compositionstart'], ['input', 'x', true], ['input', 'xy', true]], 'xy', [['input', 'xz', true]], 'xz',
            [['compositionend', 'xz']], 'xz'] },
  { order: 'Enter while composing, the composition ending after it',
    steps: [[['compositionstart'], ['input', 'x', true]], 'x', [['enter']], READ, [['compositionend', 'x']], ''] },
];

async function compositionOrders(browser) {
  const label = 'composition orders';
  await onPage(browser, 'iPad landscape', 'exercise_workshop', { keypad: 'off' }, label, async page => {
    await page.locator('#screen').tap();
    await page.keyboard.press('Enter');
    await waitForText(page, MENU);
    const start = await page.evaluate(() => Fractions.state.cursor.col);
    const typed = async () => (await cursorRow(page)).slice(start - 1).trimEnd();
    const send = events => page.evaluate(events => {
      const field = document.getElementById('typing');
      for (const [type, value, composing] of events) {
        if (value !== undefined) field.value = value;
        if (type === 'enter') {
          field.dispatchEvent(new InputEvent('beforeinput', { bubbles: true, cancelable: true, inputType: 'insertLineBreak' }));
        } else if (type === 'input') {
          field.dispatchEvent(new InputEvent('input', { bubbles: true, isComposing: composing, data: value,
                                                        inputType: composing ? 'insertCompositionText' : 'insertText' }));
        } else {
          field.dispatchEvent(new CompositionEvent(type, { bubbles: true, data: value || '' }));
        }
      }
    }, events);
    for (const { order, steps } of COMPOSITIONS) {
      const seen = [];
      for (let i = 0; i < steps.length; i += 2) {
        const reads = await page.evaluate(() => Fractions.state.reads);
        await send(steps[i]);
        if (steps[i + 1] === READ) {
          await page.waitForFunction(n => Fractions.state.reads > n && Fractions.state.reading, reads, WAIT);
          seen.push('(read)');
        } else {
          await page.waitForTimeout(100);
          seen.push(await typed());
        }
      }
      const wanted = steps.filter((_, i) => i % 2).map(w => w === READ ? '(read)' : w);
      check(JSON.stringify(seen) === JSON.stringify(wanted),
            `${label}: ${order}: the prompt shows ${JSON.stringify(seen)} step by step (${JSON.stringify(wanted)} wanted)`);
      const left = (await typed()).length;
      for (let i = 0; i < left; i++) await page.keyboard.press('Backspace');
      await page.waitForFunction(s => (Fractions.state.text.split('\n')[Fractions.state.cursor.row - 1] || '').slice(s - 1).trim() === '',
                                 start, WAIT);
    }
  });
}

// The same play on the page's keypad: taps on its keys only.
async function playWithKeypad(browser, device) {
  const label = `${device}, keypad`;
  await onPage(browser, device, 'exercise_workshop', {}, label, async page => {
    const toggle = page.locator('#keypad-toggle');
    const coarse = await page.evaluate(() => matchMedia('(pointer: coarse)').matches);
    check(await page.evaluate(() => Fractions.state.keypad) === coarse,
          `${label}: the keypad is ${coarse ? 'on' : 'off'} at first, as the pointer is ${coarse ? 'coarse' : 'fine'}`);
    if (!coarse) await toggle.tap();
    check(await page.locator('#keypad').isVisible() && await toggle.getAttribute('aria-pressed') === 'true',
          `${label}: "Tastierino" shows the keypad`);
    check(await page.locator('#typing').getAttribute('inputmode') === 'none',
          `${label}: with the keypad shown the device's keyboard stays down`);
    const tap = async (...names) => {
      for (const name of names) await page.getByRole('button', { name, exact: true }).tap();
    };
    await tap('Invio');
    await waitForText(page, MENU);
    check(await focusedId(page) === 'typing', `${label}: after a key the focus is in the typing field`);
    await tap('1');
    await echoed(page, '1');
    await tap('Invio');
    await waitForText(page, 'scegli tra');
    await tap('2', 'Invio');
    await waitForText(page, 'quante frazioni');
    await tap('2', '5', 'Cancella', '4');
    await echoed(page, '24');
    check(true, `${label}: digits and Cancella type as a keyboard does`);
    await tap('Invio');
    await page.waitForFunction(() => Fractions.state.reading && Fractions.state.text.includes('invio'), null, WAIT);
    await tap('Invio');
    await waitForText(page, 'divisa la strada');
    await tap('ABC');
    check(await page.getByRole('button', { name: 'à', exact: true }).isVisible() &&
          await page.getByRole('button', { name: 'apostrofo' }).isVisible() &&
          await page.getByRole('button', { name: 'spazio' }).isVisible(),
          `${label}: the letters carry the accented vowels, the apostrophe and the space`);
    await tap('R', 'Invio');
    await waitForText(page, MENU);
    await tap('M');
    await echoed(page, 'm');
    check(await page.evaluate(() => window.fieldBlurs) === 0, `${label}: no key took the focus from the typing field`);
    await tap('Invio');
    await page.waitForFunction(() => Fractions.state.ended, null, WAIT);
    check(true, `${label}: "M" and Invio on the keypad end the program`);
  });
}

// On a touch device the keypad is there at first; turned off, it stays off when the page comes
// back, the device's keyboard comes up again, and turned on again it is remembered on.
async function keypadRemembered(browser) {
  const label = 'iPad landscape, "Tastierino"';
  await onPage(browser, 'iPad landscape', 'exercise_workshop', {}, label, async page => {
    const shown = () => page.evaluate(() => ({
      seen: !document.getElementById('keypad').hidden, mode: document.getElementById('typing').inputMode,
      pressed: document.getElementById('keypad-toggle').getAttribute('aria-pressed') }));
    const reload = async () => {
      await page.reload();
      await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    };
    check(JSON.stringify(await shown()) === JSON.stringify({ seen: true, mode: 'none', pressed: 'true' }),
          `${label}: on at first on a touch device`);
    await page.locator('#keypad-toggle').tap();
    await reload();
    check(JSON.stringify(await shown()) === JSON.stringify({ seen: false, mode: 'text', pressed: 'false' }),
          `${label}: turned off, it stays off when the page comes back, and the device's keyboard is used (${JSON.stringify(await shown())})`);
    await page.locator('#keypad-toggle').tap();
    await reload();
    check((await shown()).seen, `${label}: turned on again, it is remembered on`);
  });
}

// Where the cursor's row is on the screen, and the part of the page the pupil sees.
async function cursorInSight(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen'), r = canvas.getBoundingClientRect();
    const rowHeight = r.height * 8 / canvas.height, row = Fractions.state.cursor.row;
    const v = window.visualViewport;
    const top = r.top + (row - 1) * rowHeight, bottom = r.top + row * rowHeight;
    return { row, top: Math.round(top), bottom: Math.round(bottom), seenTop: v.offsetTop,
             seenBottom: v.offsetTop + v.height, in: top >= v.offsetTop - 0.5 && bottom <= v.offsetTop + v.height + 0.5 };
  });
}

// A visual viewport the test can shrink, as a device's keyboard does where it covers the page
// without making it smaller.
function shrinkableViewport() {
  const target = new EventTarget();
  let share = 1;
  const view = {
    get width() { return window.innerWidth; }, get height() { return Math.round(window.innerHeight * share); },
    offsetTop: 0, offsetLeft: 0, pageTop: 0, pageLeft: 0, scale: 1,
    addEventListener: target.addEventListener.bind(target),
    removeEventListener: target.removeEventListener.bind(target),
  };
  Object.defineProperty(window, 'visualViewport', { value: view, configurable: true });
  window.keyboardUp = covered => { share = 1 - covered; target.dispatchEvent(new Event('resize')); };
}

const settle = page => page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));

async function keyboardUp(browser, device) {
  const label = `${device}, keyboard up`;
  await onPage(browser, device, 'exercise_workshop', { keypad: 'off', initScript: shrinkableViewport }, label, async page => {
    const meta = await page.locator('meta[name=viewport]').getAttribute('content');
    check(/interactive-widget=resizes-content/.test(meta), `${label}: the page asks the keyboard to resize it (${meta})`);
    await page.locator('#screen').tap();
    for (const [what, next] of [['the credits', MENU], ['the menu', null]]) {
      await page.evaluate(() => window.keyboardUp(0.4));
      await settle(page);
      const seen = await cursorInSight(page);
      check(seen.in, `${label}: at ${what}, the cursor's row ${seen.row} is in sight with 40% covered (${seen.top}-${seen.bottom} in ${seen.seenTop}-${seen.seenBottom})`);
      await page.evaluate(() => window.keyboardUp(0));
      if (next) { await page.keyboard.press('Enter'); await waitForText(page, next); }
    }
    // Where the keyboard makes the page itself shorter.
    const { width, height } = DEVICES[device].viewport;
    await page.setViewportSize({ width, height: Math.round(height * 0.6) });
    await settle(page);
    const seen = await cursorInSight(page);
    check(seen.in, `${label}: with the page made 40% shorter, the cursor's row is in sight (${seen.top}-${seen.bottom} in ${seen.seenTop}-${seen.seenBottom})`);
    check(await focusedId(page) === 'typing', `${label}: the typing field keeps the focus`);
  });
}

// Every button of the page gives the focus back to the typing field; so does a tap on the band
// around the picture, and "no" to leaving.
async function focusAfterButtons(browser, device) {
  const label = `${device}, focus`;
  await onPage(browser, device, 'exercise_workshop', { keypad: 'off' }, label, async page => {
    await page.evaluate(() => document.body.focus());
    const band = await page.evaluate(() => {
      const s = document.getElementById('stage').getBoundingClientRect();
      const c = document.getElementById('screen').getBoundingClientRect();
      return c.top - s.top > c.left - s.left ? { x: s.left + s.width / 2, y: s.top + 4 } : { x: s.left + 4, y: s.top + s.height / 2 };
    });
    await page.touchscreen.tap(band.x, band.y);
    check(await focusedId(page) === 'typing', `${label}: a tap on the band around the picture readies the typing field`);
    const buttons = await page.locator('header button:visible, #listen button:visible').evaluateAll(bs => bs.map(b => b.id));
    for (const id of buttons) {
      await page.evaluate(() => document.getElementById('leave').focus());
      await page.locator(`#${id}`).tap();
      const after = await focusedId(page);
      check(after === 'typing', `${label}: after "${id}" the focus is in the typing field (${after})`);
      // A switch goes back as it was; the full screen keeps the buttons, and its button leaves it.
      if (await page.locator(`#${id}`).getAttribute('aria-pressed') === 'true') await page.locator(`#${id}`).tap();
      if (await page.evaluate(() => Boolean(document.fullscreenElement))) {
        await page.locator(`#${id}`).tap();
        await page.waitForFunction(() => !document.fullscreenElement, null, WAIT);
        check(await focusedId(page) === 'typing', `${label}: "${id}" leaves the full screen it made, the focus in the typing field`);
      }
    }
    page.once('dialog', d => d.dismiss());
    await page.locator('#leave').tap();
    check(await focusedId(page) === 'typing', `${label}: after "no" to leaving the focus is in the typing field`);
  });
}

// The controls shown now that are smaller than 44 by 44 CSS pixels.
async function smallTargets(page) {
  return page.evaluate(() => {
    const small = [];
    for (const e of document.querySelectorAll('a[href], button, input, select, textarea, summary')) {
      if (e.id === 'typing') continue;  // the field the device's keyboard types into, never seen
      if (!e.checkVisibility({ visibilityProperty: true })) continue;
      const r = e.getBoundingClientRect();
      if (r.width < 44 || r.height < 44) small.push(`${e.tagName.toLowerCase()}${e.id ? '#' + e.id : ''} "${e.textContent.trim().slice(0, 20)}" ${Math.round(r.width)}x${Math.round(r.height)}`);
    }
    return small;
  });
}

async function targetSizes(browser, device) {
  const label = `${device}, targets`;
  return onPage(browser, device, 'exercise_workshop', { keypad: 'on' }, label, async page => {
    const small = await smallTargets(page);
    await page.getByRole('button', { name: 'ABC' }).tap();
    small.push(...await smallTargets(page));
    check(small.length === 0, `${label}: every control of a program page, digits and letters, is at least 44x44${small.length ? ' (' + small.join('; ') + ')' : ''}`);
    const voice = await page.locator('#voice').boundingBox();
    await page.goto(`${base}/index.html`);
    await page.locator('#risultati > summary').tap();
    const onIndex = await smallTargets(page);
    check(onIndex.length === 0, `${label}: every control of the index is at least 44x44${onIndex.length ? ' (' + onIndex.join('; ') + ')' : ''}`);
    const cards = await page.locator('#programmi > li').evaluateAll(lis => lis.map(li => {
      const a = li.querySelector('a'), r = li.getBoundingClientRect(), ra = a.getBoundingClientRect();
      return ra.left <= r.left + 1 && ra.top <= r.top + 1 && ra.right >= r.right - 1 && ra.bottom >= r.bottom - 1;
    }));
    check(cards.length === 5 && cards.every(Boolean), `${label}: each program's whole card is its link`);
    return voice.height;
  });
}

// The picture's scale on each axis, in the screen's pixels.
async function scale(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen'), r = c.getBoundingClientRect(), s = document.getElementById('stage');
    return { x: r.width * devicePixelRatio / c.width, y: r.height * devicePixelRatio / c.height,
             shape: r.width / r.height, width: r.width, height: r.height, across: c.width,
             room: { width: s.clientWidth, height: s.clientHeight } };
  });
}

async function wholeScales(browser) {
  const label = '4K board';
  for (const [program, columns] of [['exercise_workshop', 40], ['tiler_problem', 80]]) {
    await onPage(browser, label, program, { keypad: 'off' }, `${label}, ${program}`, async page => {
      if (columns === 80) {
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.getElementById('screen').width === 640, null, WAIT);
      }
      await settle(page);
      const s = await scale(page);
      const whole = Number.isInteger(s.x) && Number.isInteger(s.y);
      check(whole && Math.abs(s.shape / (4 / 3) - 1) <= 0.1 && s.height >= 0.75 * s.room.height,
            `${label}: the ${columns}-column picture is scaled ${s.x.toFixed(2)}x${s.y.toFixed(2)}, whole numbers, shape ${s.shape.toFixed(3)} near 4:3, ${Math.round(s.width)}x${Math.round(s.height)} in a room of ${s.room.width}x${s.room.height}`);
    });
  }
}

// The phone held upright asks to be turned for an 80-column screen, not for a 40-column one;
// turned, the picture takes the phone's whole height.
async function turnThePhone(browser) {
  const label = 'phone';
  await onPage(browser, label, 'tiler_problem', {}, label, async page => {
    const turn = page.locator('#turn');
    check(!(await turn.isVisible()), `${label}: a 40-column screen (the credits) fits upright`);
    const upright = await scale(page);
    check(upright.width >= 412 - 20, `${label}: upright, the 40-column picture takes the width (${Math.round(upright.width)} px)`);
    await page.locator('#screen').tap();
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('screen').width === 640, null, WAIT);
    check(await turn.isVisible() && (await turn.innerText()).trim() === 'Gira il telefono',
          `${label}: upright, the 80-column screen asks "Gira il telefono"`);
    await page.setViewportSize({ width: 915, height: 412 });
    await settle(page);
    const turned = await scale(page);
    check(!(await turn.isVisible()) && turned.height >= 412 - 20 && turned.width > 1.25 * upright.width,
          `${label}: turned, the question goes and the picture takes the whole height (${Math.round(turned.width)}x${Math.round(turned.height)})`);
  });
}

// A double tap on the picture does not zoom: the area around it says so to the browser.
async function noDoubleTapZoom(browser) {
  const label = 'touch-action';
  await onPage(browser, 'iPad landscape', 'exercise_workshop', {}, label, async page => {
    const action = await page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      const actions = [];
      for (let e = hit; e; e = e.parentElement) actions.push(getComputedStyle(e).touchAction);
      return actions;
    });
    check(action.some(a => a === 'manipulation' || a === 'none'),
          `${label}: the picture's area takes taps without double-tap zoom (${action.join(' < ')})`);
  });
}

// axe-core against WCAG 2.1 A and AA, on the page as it is now.
async function axeViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
    return result.violations.map(v => `${v.id}: ${v.nodes.map(n => n.target.join(' ')).join(', ')}`);
  });
}

async function accessibility(browser) {
  const label = 'axe';
  for (const program of PROGRAMS.filter(p => existsSync(path.join(site, `${p}.html`)))) {
    await onPage(browser, 'iPad landscape', program, {}, `${label}, ${program}`, async page => {
      const first = await axeViolations(page);
      // The second state: the next screen, the keypad on its letters.
      await page.getByRole('button', { name: 'Invio', exact: true }).tap();
      await page.waitForFunction(() => Fractions.state.reads >= 2, null, WAIT);
      await page.getByRole('button', { name: 'ABC' }).tap();
      const second = await axeViolations(page);
      check(first.length === 0 && second.length === 0,
            `${label}: ${program} has no violation at its credits or its next screen${[...first, ...second].length ? ': ' + [...first, ...second].join(' | ') : ''}`);
    });
  }
  await onPage(browser, 'iPad landscape', 'index', {}, label, async page => {
    const first = await axeViolations(page);
    const fixture = readFileSync(new URL('../../report/tests/fixtures/class_of_two.csv', import.meta.url), 'utf8');
    await page.evaluate(text => localStorage.setItem('fractions-suite.results', text), fixture);
    await page.reload();
    await page.waitForFunction(() => Index.state.ready, null, WAIT);
    await page.locator('#risultati > summary').tap();
    await page.waitForFunction(() => Index.state.shown > 0, null, WAIT);
    const second = await axeViolations(page);
    check(first.length === 0 && second.length === 0,
          `${label}: the index has no violation, as it opens or showing results${[...first, ...second].length ? ': ' + [...first, ...second].join(' | ') : ''}`);
  });
}

if (!existsSync(path.join(site, 'exercise_workshop.html'))) {
  console.error(`no workshop page in ${site}: build it with cmake --preset web && cmake --build --preset web`);
  process.exit(2);
}
const browser = await launchChromium();
try {
  const voiceHeights = {};
  for (const device of Object.keys(DEVICES)) {
    await playWithDeviceKeyboard(browser, device);
    await playWithKeypad(browser, device);
    await focusAfterButtons(browser, device);
    voiceHeights[device] = await targetSizes(browser, device);
  }
  check(voiceHeights['4K board'] >= 1.6 * voiceHeights['iPad landscape'],
        `targets: the controls grow on the whiteboard ("Voce" ${Math.round(voiceHeights['4K board'])} px high, on the iPad ${Math.round(voiceHeights['iPad landscape'])} px)`);
  await compositionOrders(browser);
  await keypadRemembered(browser);
  await keyboardUp(browser, 'iPad landscape');
  await keyboardUp(browser, 'iPad portrait');
  await turnThePhone(browser);
  await wholeScales(browser);
  await noDoubleTapZoom(browser);
  await accessibility(browser);
} finally {
  await browser.close();
}
finish('all touch checks passed');
