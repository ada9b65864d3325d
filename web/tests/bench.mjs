// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements of the web pages in the system's headless Chromium:
//   - the size of each page (and gzipped, as a static host may send it), held to the budget
//     the README states;
//   - time from the start of loading to the first frame the program draws (median, worst), on
//     this machine and on a phone (its screen and touch, the processor slowed down 4 times),
//     held to a budget too;
//   - processor time while a program waits at a prompt for 5 s: the page's own main-thread
//     work (Chromium's TaskDuration metric) and the processor time of all the browser's
//     processes, beside the same browser showing the static index page;
//   - the pace of an animation (the workshop's road marked stroke by stroke, 240 strokes of
//     20 ms) and whether the page stays live during it (animation frames, long tasks).
// It exits with status 1 when a page is over its budget.
//   node bench.mjs [SITE_DIR] [RUNS]
import { existsSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { launchChromium } from './system_chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '..', '..', 'build', 'site'));
const runs = Number(process.argv[3] || 10);
const PROGRAMS = ['exercise_workshop', 'level_path', 'problem_modes', 'whole_from_part', 'tiler_problem']
  .filter(p => existsSync(path.join(site, `${p}.html`)));
const base = pathToFileURL(site).href;
const WAIT = { timeout: 20000 };
const ticks = 100;  // clock ticks per second of /proc/<pid>/stat (USER_HZ on Linux)
// What the README promises for each page; a page over it makes the benchmark fail.
const BUDGET = { kib: 480, gzipKib: 150, phoneFirstFrameMs: 750 };
// An Android phone held upright, as the touch test emulates it.
const PHONE = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const over = [];

const median = v => { const s = [...v].sort((a, b) => a - b); const m = s.length >> 1;
                      return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2; };
const kib = n => (n / 1024).toFixed(1);

// Processor time (seconds) of all the descendants of a process (the browser this script
// started, with its renderer and helper processes), from /proc.
function treeCpuSeconds(rootPid) {
  const children = new Map();
  const cpu = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const ppid = Number(fields[1]);
      cpu.set(Number(name), (Number(fields[11]) + Number(fields[12])) / ticks);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(name));
    } catch { /* the process went away meanwhile */ }
  }
  let total = 0;
  const todo = [...(children.get(rootPid) || [])];
  while (todo.length) {
    const pid = todo.pop();
    total += cpu.get(pid) || 0;
    todo.push(...(children.get(pid) || []));
  }
  return total;
}

async function taskSeconds(client) {
  const { metrics } = await client.send('Performance.getMetrics');
  return metrics.find(m => m.name === 'TaskDuration').value;
}

console.log('== page sizes');
for (const p of PROGRAMS) {
  const file = path.join(site, `${p}.html`);
  const bytes = statSync(file).size;
  const gz = gzipSync(readFileSync(file), { level: 9 }).length;
  const within = bytes <= BUDGET.kib * 1024 && gz <= BUDGET.gzipKib * 1024;
  if (!within) over.push(`${p}: ${kib(bytes)} KiB, gzip ${kib(gz)} KiB`);
  console.log(`${p.padEnd(18)} ${kib(bytes).padStart(7)} KiB   gzip ${kib(gz).padStart(6)} KiB   ${within ? 'within' : 'OVER'} ${BUDGET.kib} KiB / gzip ${BUDGET.gzipKib} KiB`);
}

const browser = await launchChromium();
const browserPid = process.pid;  // the browser's processes are this script's descendants
try {
  console.log(`\n== load to first frame (${runs} loads each, fresh page, file://)`);
  for (const p of PROGRAMS) {
    const times = [];
    for (let i = 0; i < runs; i++) {
      const page = await browser.newPage();
      await page.goto(`${base}/${p}.html`);
      await page.waitForFunction(() => Fractions.state.firstFrameAt !== null, null, WAIT);
      times.push(await page.evaluate(() => Fractions.state.firstFrameAt));
      await page.close();
    }
    console.log(`${p.padEnd(18)} median ${median(times).toFixed(1).padStart(6)} ms   worst ${Math.max(...times).toFixed(1).padStart(6)} ms`);
  }

  console.log(`\n== load to first frame on a phone, processor 4 times slower (${runs} loads each, file://)`);
  const phone = await browser.newContext(PHONE);
  for (const p of PROGRAMS) {
    const times = [];
    for (let i = 0; i < runs; i++) {
      const page = await phone.newPage();
      const client = await phone.newCDPSession(page);
      await client.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await page.goto(`${base}/${p}.html`);
      await page.waitForFunction(() => Fractions.state.firstFrameAt !== null, null, WAIT);
      times.push(await page.evaluate(() => Fractions.state.firstFrameAt));
      await page.close();
    }
    const within = median(times) <= BUDGET.phoneFirstFrameMs;
    if (!within) over.push(`${p}: first frame on a phone ${median(times).toFixed(0)} ms`);
    console.log(`${p.padEnd(18)} median ${median(times).toFixed(1).padStart(6)} ms   worst ${Math.max(...times).toFixed(1).padStart(6)} ms   ${within ? 'within' : 'OVER'} ${BUDGET.phoneFirstFrameMs} ms`);
  }
  await phone.close();

  console.log('\n== processor time over 5 s waiting at a prompt');
  const idle = async (url, ready) => {
    const page = await browser.newPage();
    const client = await page.context().newCDPSession(page);
    await client.send('Performance.enable');
    await page.goto(url);
    if (ready) await page.waitForFunction(ready, null, WAIT);
    await page.waitForTimeout(1000);  // let start-up work settle
    const task0 = await taskSeconds(client), cpu0 = treeCpuSeconds(browserPid), t0 = Date.now();
    await page.waitForTimeout(5000);
    const task1 = await taskSeconds(client), cpu1 = treeCpuSeconds(browserPid);
    const wall = (Date.now() - t0) / 1000;
    await page.close();
    return { task: (task1 - task0) / wall * 100, cpu: (cpu1 - cpu0) / wall * 100 };
  };
  const still = await idle(`${base}/index.html`, null);
  console.log(`index page (nothing running)    page main thread ${still.task.toFixed(2)} %   all browser processes ${still.cpu.toFixed(2)} %`);
  const waiting = await idle(`${base}/exercise_workshop.html`, () => Fractions.state.reading);
  console.log(`workshop at its credits prompt  page main thread ${waiting.task.toFixed(2)} %   all browser processes ${waiting.cpu.toFixed(2)} %`);

  if (PROGRAMS.includes('exercise_workshop')) {
    console.log('\n== animation: the road marked in 240 strokes of 20 ms (exercise 1, stretches of 2 pixels)');
    const page = await browser.newPage();
    await page.goto(`${base}/exercise_workshop.html`);
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    const answer = async (line, after) => {
      await page.keyboard.type(line);
      await page.keyboard.press('Enter');
      if (after) await page.waitForFunction(after, null, WAIT);
    };
    await answer('', () => Fractions.state.text.includes('ATTIVITA'));
    await answer('1', () => Fractions.state.text.includes('scegli tra'));
    await answer('2', () => Fractions.state.text.includes('quante frazioni'));
    // Count every frame shown and every animation frame of the page from the Enter that starts
    // the marking to the prompt after it.
    await page.keyboard.type('240');
    await page.evaluate(() => {
      const seen = window.benchSeen = { presents: [], animationFrames: 0, longTasks: 0 };
      const present = Fractions.present;
      Fractions.present = function () { seen.presents.push(performance.now()); return present.apply(this, arguments); };
      (function tick() { seen.animationFrames++; requestAnimationFrame(tick); })();
      new PerformanceObserver(list => { seen.longTasks += list.getEntries().length; })
        .observe({ entryTypes: ['longtask'] });
      seen.start = performance.now();
    });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Fractions.state.reading && Fractions.state.text.includes('invio'), null, WAIT);
    const seen = await page.evaluate(() => window.benchSeen);
    const strokes = seen.presents.slice(0, -1);  // the last frame is the next prompt
    const gaps = strokes.slice(1).map((t, i) => t - strokes[i]);
    const span = (seen.presents[seen.presents.length - 1] - seen.start) / 1000;
    console.log(`${strokes.length} strokes in ${span.toFixed(2)} s: ${median(gaps).toFixed(1)} ms between strokes (median; 20 ms asked), longest ${Math.max(...gaps).toFixed(1)} ms`);
    console.log(`${seen.animationFrames} animation frames of the page meanwhile (${(seen.animationFrames / span).toFixed(0)} a second), ${seen.longTasks} long tasks (over 50 ms)`);
    await page.close();
  }
} finally {
  await browser.close();
}
if (over.length) {
  console.log(`\nover budget: ${over.join('; ')}`);
  process.exit(1);
}
