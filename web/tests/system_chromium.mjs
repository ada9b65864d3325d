// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the Chromium the system has installed (never a downloaded one), headless.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync('/bin/sh', ['-c', 'command -v chromium || command -v chromium-browser'],
                        { encoding: 'utf8' }).trim().split('\n')[0];
  } catch {
    throw new Error('no chromium on this system (Debian package: chromium)');
  }
}

export function chromiumArgs() {
  // No background traffic of the browser's own: the pages must be the only ones asking.
  const args = ['--disable-gpu', '--disable-dev-shm-usage', '--no-first-run',
                '--no-default-browser-check', '--disable-extensions', '--mute-audio',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--disable-quic'];
  // Chromium refuses to run as root with its sandbox on.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

export async function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumArgs() });
}

// A browser with a profile of its own on disk, as a pupil's is: only there does Chromium offer to
// install a site as an app (a passing, private profile never may).
export async function launchChromiumProfile(profileDir) {
  return chromium.launchPersistentContext(profileDir, {
    executablePath: chromiumPath(), headless: true, args: chromiumArgs(),
    viewport: { width: 1024, height: 700 } });
}
