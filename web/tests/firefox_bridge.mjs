#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands where the test driver expects the Firefox executable: starts the system's Firefox ESR
// with the same arguments and passes its WebDriver BiDi messages both ways, answering itself the
// few emulation commands this Firefox does not know yet (the driver sends them whatever the test
// asks, and the tests use none of them). Everything else goes through untouched.
import { spawn } from 'node:child_process';
import { WebSocket, WebSocketServer } from 'ws';

// Commands the driver always sends, each an override the tests never ask for.
const ANSWERED_HERE = new Set(['emulation.setMediaFeaturesOverride']);
const firefox = process.env.FIREFOX || '/usr/bin/firefox-esr';

const child = spawn(firefox, process.argv.slice(2), { stdio: ['ignore', 'inherit', 'pipe'] });
const end = code => { try { child.kill('SIGKILL'); } catch { /* already gone */ } process.exit(code); };
for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP']) process.on(signal, () => end(0));
child.on('exit', code => process.exit(code === null ? 1 : code));

let announced = false;
let pending = '';
child.stderr.on('data', chunk => {
  const text = chunk.toString();
  if (announced) { process.stderr.write(text); return; }
  pending += text;
  const match = pending.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
  if (!match) { if (pending.length > 65536) pending = pending.slice(-4096); return; }
  announced = true;
  const upstream = match[1];
  const server = new WebSocketServer({ host: '127.0.0.1', port: 0 });
  server.on('connection', (client, request) => {
    const browser = new WebSocket(upstream + request.url);
    const early = [];
    browser.on('open', () => { for (const m of early.splice(0)) browser.send(m); });
    browser.on('message', data => client.send(data.toString()));
    browser.on('close', () => client.close());
    browser.on('error', () => client.close());
    client.on('message', data => {
      const text = data.toString();
      let message = null;
      try { message = JSON.parse(text); } catch { /* passed on as it is */ }
      if (message && ANSWERED_HERE.has(message.method)) {
        client.send(JSON.stringify({ type: 'success', id: message.id, result: {} }));
      } else if (browser.readyState === WebSocket.OPEN) {
        browser.send(text);
      } else {
        early.push(text);
      }
    });
    client.on('close', () => browser.close());
  });
  server.on('listening', () => {
    process.stderr.write(pending.replace(upstream, `ws://127.0.0.1:${server.address().port}`));
  });
});
