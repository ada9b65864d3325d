// SPDX-License-Identifier: GPL-3.0-or-later
// How long the system's Chromium takes to load a report page from the disk: from the request to
// the end of the load event, and to the first paint, over a few loads (the best and the mean).
// Usage: node report_load_bench.mjs PAGE.html [runs]
import { pathToFileURL } from 'node:url';
import { launchChromium } from './system_chromium.mjs';

const url = pathToFileURL(process.argv[2]).href;
const runs = Number(process.argv[3] || 5);
const browser = await launchChromium();
const loads = [], paints = [];
for (let i = 0; i < runs; i++) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  await page.goto(url, { waitUntil: 'load' });
  const t = await page.evaluate(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return { load: nav.loadEventEnd, paint: paint ? paint.startTime : NaN };
  });
  loads.push(t.load);
  paints.push(t.paint);
  await page.close();
}
await browser.close();
const best = a => Math.round(Math.min(...a)), mean = a => Math.round(a.reduce((x, y) => x + y, 0) / a.length);
console.log(`load best ${best(loads)} ms, mean ${mean(loads)} ms; first paint best ${best(paints)} ms over ${runs} loads`);
