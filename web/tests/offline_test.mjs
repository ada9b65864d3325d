// SPDX-License-Identifier: GPL-3.0-or-later
// The site as an installed app: served from a local static server, the first visit to the index
// starts the service worker and the browser finds the manifest whole (name, start, icons in the
// sizes asked for, each one a PNG of its size) and the site installable; then, with the network
// off, the index reloads and the workshop, never opened before, plays its credits and menu and
// ends on "m", and every other page starts. The zip beside the site holds exactly the site.
//   node offline_test.mjs [SITE_DIR]
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchChromiumProfile } from './system_chromium.mjs';
import { startSiteServer } from './site_server.mjs';
import { check, finish, PROGRAMS, site, WAIT } from './checks.mjs';


// Every file of the site, as paths relative to it with forward slashes.
function siteFiles(dir, prefix = '') {
  return readdirSync(dir).flatMap(name => {
    const full = path.join(dir, name);
    return statSync(full).isDirectory() ? siteFiles(full, `${prefix}${name}/`) : [`${prefix}${name}`];
  }).sort();
}

// The zip a school copies holds the site's files at its top, no more and no fewer.
function zipMatchesSite() {
  const zips = readdirSync(path.dirname(site)).filter(n => /^fractions-suite-site-.+\.zip$/.test(n));
  check(zips.length === 1, `one zip of the site beside it (${zips.join(', ')})`);
  if (zips.length !== 1) return;
  const listing = spawnSync('cmake', ['-E', 'tar', 'tf', path.join(path.dirname(site), zips[0])], { encoding: 'utf8' });
  const inZip = listing.stdout.split('\n').filter(Boolean).filter(n => !n.endsWith('/')).sort();
  check(listing.status === 0 && JSON.stringify(inZip) === JSON.stringify(siteFiles(site)),
        `${zips[0]} holds the site's ${inZip.length} files`);
}

// Width and height of a PNG from its header, or null when the bytes are not a PNG.
function pngSize(bytes) {
  const signature = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];
  if (bytes.length < 24 || signature.some((b, i) => bytes[i] !== b)) return null;
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  return `${view.getUint32(16)}x${view.getUint32(20)}`;
}

async function manifestIsWhole(page, origin) {
  const cdp = await page.context().newCDPSession(page);
  const { url, errors, data } = await cdp.send('Page.getAppManifest');
  check(url === `${origin}/manifest.webmanifest`, `the index links its manifest (${url})`);
  check(errors.length === 0, `the browser reads the manifest without errors${errors.length ? ': ' + errors.map(e => e.message).join(' | ') : ''}`);
  const manifest = JSON.parse(data || '{}');
  check(Boolean(manifest.name && manifest.short_name), `the manifest names the app (${manifest.name} / ${manifest.short_name})`);
  check(new URL(manifest.start_url || '', url).href === `${origin}/index.html`,
        `the app starts at the index (${manifest.start_url})`);
  const icons = manifest.icons || [];
  for (const [size, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]) {
    const icon = icons.find(i => i.sizes === size && (i.purpose || 'any').split(' ').includes(purpose));
    check(Boolean(icon), `the manifest has an icon of ${size} for purpose ${purpose}`);
  }
  for (const icon of icons.filter(i => i.type === 'image/png')) {
    const response = await page.request.get(new URL(icon.src, url).href);
    const size = response.ok() ? pngSize(await response.body()) : null;
    check(size === icon.sizes, `${icon.src} is a PNG of ${icon.sizes} (${size})`);
  }
  const shortcuts = (manifest.shortcuts || []).map(s => s.url);
  const built = PROGRAMS.filter(p => existsSync(path.join(site, `${p}.html`)));
  check(JSON.stringify(shortcuts) === JSON.stringify(built.map(p => `${p}.html`)),
        `the installed app offers every program as a shortcut (${shortcuts.join(', ')})`);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        `Chromium may install the site as an app${installabilityErrors.length ? ': ' + installabilityErrors.map(e => e.errorId).join(', ') : ''}`);
  await cdp.detach();
}

async function offlineWorkshop(context, origin) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  try {
    const response = await page.goto(`${origin}/exercise_workshop.html`);
    check(response.ok() && response.fromServiceWorker(), 'offline: the workshop comes from the stored site');
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    const bar = await page.evaluate(() => {
      const d = document.getElementById('screen').getContext('2d').getImageData(60, 20, 1, 1).data;
      return [d[0], d[1], d[2]].map(v => v.toString(16).padStart(2, '0')).join('');
    });
    check(bar === 'ff5555', `offline: the workshop's credits are drawn (red bar ${bar})`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Fractions.state.text.includes("ATTIVITA' SULLE FRAZIONI"), null, WAIT);
    check(true, 'offline: Enter leads to the workshop menu');
    await page.keyboard.type('m');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Fractions.state.ended, null, WAIT);
    check(await page.locator('#notice').innerText().then(t => t.includes('Il programma è finito.')),
          'offline: "m" ends the workshop');
    check(errors.length === 0, `offline: no error in the workshop${errors.length ? ': ' + errors.join(' | ') : ''}`);
  } catch (e) {
    check(false, `offline workshop: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

async function offlineCredits(context, origin, program) {
  const page = await context.newPage();
  try {
    const response = await page.goto(`${origin}/${program}.html`);
    await page.waitForFunction(() => Fractions.state.reading, null, WAIT);
    check(response.fromServiceWorker(), `offline: ${program} starts from the stored site`);
  } catch (e) {
    check(false, `offline ${program}: ${e.message.split('\n')[0]}`);
  } finally {
    await page.close();
  }
}

if (!existsSync(path.join(site, 'index.html'))) {
  console.error(`no site in ${site}: build it with cmake --preset web && cmake --build --preset web`);
  process.exit(2);
}
zipMatchesSite();

const profile = mkdtempSync(path.join(tmpdir(), 'fractions-profile-'));
const server = await startSiteServer(site);
const context = await launchChromiumProfile(profile);
const requests = [];
context.on('request', r => requests.push(r.url()));
try {
  const origin = server.origin;
  const page = context.pages()[0] || await context.newPage();
  await page.goto(`${origin}/index.html`);
  // The worker has stored the site and looks after this page.
  const controlled = await page.evaluate(async (timeout) => {
    const ready = navigator.serviceWorker && navigator.serviceWorker.ready;
    const registration = await Promise.race([ready, new Promise(r => setTimeout(r, timeout, null))]);
    if (!registration) return 'no worker';
    if (!navigator.serviceWorker.controller) {
      await new Promise(resolve => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
    const worker = registration.active;
    if (worker.state !== 'activated') {
      await new Promise(resolve => worker.addEventListener('statechange', () => {
        if (worker.state === 'activated') resolve();
      }));
    }
    return registration.scope;
  }, WAIT.timeout);
  check(controlled === `${origin}/`, `the service worker is active for the whole site (${controlled})`);
  await manifestIsWhole(page, origin);

  await context.setOffline(true);
  try {
    const reloaded = await page.reload();
    check(reloaded.ok() && reloaded.fromServiceWorker() && (await page.locator('#programmi a').count()) === PROGRAMS.length,
          'offline: the index reloads with every program listed');
  } catch (e) {
    check(false, `offline: the index reloads: ${e.message.split('\n')[0]}`);
  }
  await offlineWorkshop(context, origin);
  for (const program of PROGRAMS.slice(1)) await offlineCredits(context, origin, program);
  await context.setOffline(false);

  const foreign = requests.filter(u => !u.startsWith(`${origin}/`) && !u.startsWith('data:'));
  check(foreign.length === 0, `no request to any other place${foreign.length ? ' (' + foreign.join(', ') + ')' : ''}`);
} finally {
  await context.close();
  await server.close();
  rmSync(profile, { recursive: true, force: true });
}
finish('all offline checks passed');
