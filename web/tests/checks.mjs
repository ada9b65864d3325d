// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test of the site shares: where the built site is (the first argument, or
// build/site), the programs it holds, how long a page may take, the list of checks that prints
// each result and keeps the ones that failed, and what a program page shows.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const site = path.resolve(process.argv[2] || path.join(here, '..', '..', 'build', 'site'));
export const PROGRAMS = ['exercise_workshop', 'level_path', 'problem_modes', 'whole_from_part', 'tiler_problem'];
export const WAIT = { timeout: 15000 };

export const failures = [];
export function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// Waits until the program's screen shows `text`.
export async function waitForText(page, text) {
  await page.waitForFunction(t => Fractions.state.text.includes(t), text, WAIT);
}

// The row of the program's screen where the cursor stands.
export async function cursorRow(page) {
  return page.evaluate(() => Fractions.state.text.split('\n')[Fractions.state.cursor.row - 1]);
}

// Ends the test: how many checks failed, and the exit status that says it.
export function finish(allPassed) {
  console.log(failures.length ? `${failures.length} check(s) failed` : allPassed);
  process.exit(failures.length ? 1 : 0);
}
