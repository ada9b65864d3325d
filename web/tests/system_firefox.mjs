// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the Firefox ESR the system has installed (never a downloaded one), headless, driven over
// WebDriver BiDi through firefox_bridge.mjs.
import { firefox } from 'playwright-core';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export function firefoxPath() {
  return process.env.FIREFOX || '/usr/bin/firefox-esr';
}

export async function launchFirefox() {
  if (!existsSync(firefoxPath())) throw new Error(`no ${firefoxPath()} on this system (Debian package: firefox-esr)`);
  return firefox.launch({ channel: 'moz-firefox', executablePath: path.join(here, 'firefox_bridge.mjs'),
                          headless: true, env: { ...process.env, FIREFOX: firefoxPath() } });
}
