// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the Firefox ESR the system has installed (never a downloaded one), headless, driven over
// WebDriver BiDi through firefox_bridge.mjs. Its driver reports no downloads: the files the pages
// give are handed to the test by the pages themselves, as download events.
import { firefox } from 'playwright-core';
import { existsSync, mkdtempSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export function firefoxPath() {
  return process.env.FIREFOX || '/usr/bin/firefox-esr';
}

// In the page: a link with a download name hands its file to the test instead of the browser,
// whether a pupil clicks it or the page's script does.
function handOverDownloads() {
  document.addEventListener('click', e => {
    const link = e.target.closest && e.target.closest('a[download]');
    if (!link) return;
    e.preventDefault();
    fetch(link.href).then(r => r.arrayBuffer()).then(bytes => {
      let text = '';
      for (const b of new Uint8Array(bytes)) text += String.fromCharCode(b);
      window.fractionsSaved(link.download, btoa(text));
    });
  }, true);
}

// Firefox's driver reports no downloads: each page's files reach the test as download events,
// with the name and the bytes the page gave, saved where a download would be.
async function withDownloads(context) {
  const waiting = [];
  const folder = mkdtempSync(path.join(os.tmpdir(), 'firefox-downloads-'));
  let count = 0;
  await context.exposeBinding('fractionsSaved', ({ page }, name, base64) => {
    const file = path.join(folder, `${++count}`);
    writeFileSync(file, Buffer.from(base64, 'base64'));
    const download = { suggestedFilename: () => name, path: async () => file, page: () => page };
    for (const w of waiting.splice(0)) if (w.page === page) w.resolve(download); else waiting.push(w);
  });
  await context.addInitScript(handOverDownloads);
  context.on('page', page => {
    const waitForEvent = page.waitForEvent.bind(page);
    page.waitForEvent = (event, options) => {
      if (event !== 'download') return waitForEvent(event, options);
      const timeout = (options && options.timeout) || 30000;
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`no download within ${timeout} ms`)), timeout);
        waiting.push({ page, resolve: download => { clearTimeout(timer); resolve(download); } });
      });
    };
  });
  return context;
}

export async function launchFirefox() {
  if (!existsSync(firefoxPath())) throw new Error(`no ${firefoxPath()} on this system (Debian package: firefox-esr)`);
  const browser = await firefox.launch({ channel: 'moz-firefox', executablePath: path.join(here, 'firefox_bridge.mjs'),
                                         headless: true, env: { ...process.env, FIREFOX: firefoxPath() } });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async options => withDownloads(await newContext(options));
  return browser;
}
