// The web game as an installed app, on a phone held sideways: Chromium finds the manifest and the
// page installable; after the first visit the service worker serves every file of the bundle from
// its cache, so day 1 is played to its end with the network off; a new version of the site replaces
// the old cache whole (never while a page of the game runs, and never from a half-uploaded site);
// and where a browser allows no service worker the game starts as before.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, appendFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, siteUrl, collectConsole, waitForConsole } from './lib/browser.mjs';
import { startSiteServer } from './lib/site-server.mjs';

const artifacts = process.env.KIVALOR_ARTIFACTS || tmpdir();
const site = process.env.KIVALOR_SITE;
const phone = { width: 844, height: 390 };
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
// A returning player: the built-in player declines the lesson and plays the short day.
const returningPlayer = '# kivalor preferences 1\n"levelDone" = 1\n"tutorialDone" = 1\n' +
  '# end: values=2 crc32=8612a44b\n';

// The bundle the build wrote into a site's worker: { version, files: { name: sha256 } }.
function bundleOf(dir) {
  const m = readFileSync(join(dir, 'sw.js'), 'utf8').match(/^const BUNDLE = (\{.*\});$/m);
  assert.ok(m, `${dir}/sw.js has no bundle line`);
  return JSON.parse(m[1]);
}

// Every cache of the origin with the files it holds.
function cachesOf(page) {
  return page.evaluate(async () => {
    const out = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      out[name] = (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    }
    return out;
  });
}

async function waitForControl(page) {
  await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null,
                             { timeout: 120000 });
}

// Evaluates `fn` in the page until it returns something truthy, across the page's own reloads.
async function waitInPage(page, fn, what, lines = [], timeoutMs = 120000) {
  const start = Date.now();
  for (;;) {
    try {
      const value = await page.evaluate(fn);
      if (value) return value;
    } catch {
      // the page is between two documents
    }
    if (Date.now() - start > timeoutMs) throw new Error(`timed out waiting for ${what}; the page said:\n${lines.join('\n')}`);
    await pause(250);
  }
}

// Asks the browser to look for a new version now; resolves with what became of it: 'installed'
// (waiting), 'redundant' (its install failed), or 'none' (the served worker is the one in use).
function checkForUpdate(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    let failed = false;
    try {
      await registration.update();
    } catch {
      failed = true; // the new version's install failed before update() settled
    }
    const worker = registration.installing || registration.waiting;
    if (!worker) return failed ? 'redundant' : 'none';
    const settled = () => worker.state === 'installed' || worker.state === 'redundant';
    if (settled()) return worker.state;
    return new Promise((resolve) => worker.addEventListener('statechange', () => {
      if (settled()) resolve(worker.state);
    }));
  });
}

test('installable; after the first visit day 1 plays to its end offline', { timeout: 420000 }, async () => {
  assert.ok(site, 'KIVALOR_SITE is not set: run the test through ctest --preset web');
  const bundle = bundleOf(site);
  const b = await launchBrowser({ viewport: phone, touch: true });
  try {
    const lines = collectConsole(b.page);
    await b.page.goto(siteUrl('index.html'));
    await waitForControl(b.page);

    // What Chromium makes of the manifest: no parse errors, nothing that stops an install.
    const cdp = await b.context.newCDPSession(b.page);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], JSON.stringify(manifest.errors));
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.name, 'Kivalor');
    assert.equal(parsed.orientation, 'landscape');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], JSON.stringify(installabilityErrors));
    const icons = await b.page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
      const image = new Image();
      image.src = icon.src;
      await image.decode();
      return `${icon.sizes} ${image.naturalWidth}x${image.naturalHeight}`;
    })), parsed.icons);
    for (const line of icons) {
      const [asked, got] = line.split(' ');
      assert.equal(got, asked, `an icon of the manifest is ${got}, not ${asked}`);
    }

    // The worker's cache holds every file of this build, and nothing of any other.
    const cache = `kivalor-${bundle.version}`;
    await waitInPage(b.page, async () => (await caches.keys()).length > 0, 'the cache');
    assert.deepEqual(await cachesOf(b.page), { [cache]: Object.keys(bundle.files).sort() });

    // No network: the page, the game and its data all come from the worker.
    await b.page.evaluate((prefs) => localStorage.setItem('kivalor.prefs', prefs), returningPlayer);
    await b.context.setOffline(true);
    assert.equal(await b.page.evaluate(() => fetch('not-in-the-bundle.txt').then(() => 'online', () => 'offline')),
                 'offline', 'the page still reaches the network');
    const response = await b.page.goto(siteUrl('index.html?day=1&seed=3&autoplay=1'));
    assert.ok(response.fromServiceWorker(), 'the page did not come from the service worker');
    await waitForConsole(lines, /scene 1 'Day 1'/, 120000);
    await pause(3000);
    await b.page.screenshot({ path: join(artifacts, 'offline-day1.png') });
    await waitForConsole(lines, /day 1 won/, 240000);
    await pause(6000);
    await b.page.screenshot({ path: join(artifacts, 'offline-day1-won.png') });
    assert.ok(!lines.some((l) => l.startsWith('pageerror')), lines.join('\n'));
  } finally {
    await b.close();
  }
});

test('a new version replaces the old cache whole, once no page of the game is open', { timeout: 420000 }, async () => {
  assert.ok(site, 'KIVALOR_SITE is not set: run the test through ctest --preset web');
  const work = mkdtempSync(join(tmpdir(), 'kivalor-versions-'));
  const server = await startSiteServer(join(work, 'a'));
  const b = await launchBrowser({ viewport: phone, touch: true });
  try {
    // Version A is this build; version B is the same with a changed page script, its worker made
    // by the build's own step; "half" is B's worker on a server still holding A's page script.
    cpSync(site, join(work, 'a'), { recursive: true });
    cpSync(site, join(work, 'b'), { recursive: true });
    appendFileSync(join(work, 'b', 'shell.js'), "\nwindow.kivalorSiteMark = 'B';\n");
    const cmake = process.env.KIVALOR_CMAKE || 'cmake';
    const root = new URL('../..', import.meta.url).pathname;
    execFileSync(cmake, [`-DSITE=${join(work, 'b')}`, `-DTEMPLATE=${join(root, 'web/sw.js')}`,
                         '-P', join(root, 'cmake/WebWorker.cmake')]);
    cpSync(join(work, 'b'), join(work, 'half'), { recursive: true });
    cpSync(join(work, 'a', 'shell.js'), join(work, 'half', 'shell.js'));
    const a = bundleOf(join(work, 'a'));
    const bv = bundleOf(join(work, 'b'));
    assert.notEqual(a.version, bv.version);
    const cacheA = `kivalor-${a.version}`;
    const cacheB = `kivalor-${bv.version}`;

    const lines = collectConsole(b.page);
    await b.page.goto(`${server.url}index.html`);
    await waitForControl(b.page);
    await waitForConsole(lines, /kivalor: ready/, 120000);
    await waitInPage(b.page, async () => (await caches.keys()).length > 0, 'the cache', lines);
    assert.deepEqual(Object.keys(await cachesOf(b.page)), [cacheA]);

    // Half uploaded: B's worker finds A's shell.js, refuses to install, and A goes on as it was.
    server.root = join(work, 'half');
    assert.equal(await checkForUpdate(b.page), 'redundant');
    assert.deepEqual(Object.keys(await cachesOf(b.page)), [cacheA]);

    // Fully uploaded: B installs beside A and waits while A's page runs, through a reload too.
    server.root = join(work, 'b');
    assert.equal(await checkForUpdate(b.page), 'installed');
    assert.deepEqual(Object.keys(await cachesOf(b.page)).sort(), [cacheA, cacheB].sort());
    lines.length = 0;
    await b.page.reload();
    await waitForConsole(lines, /kivalor: ready/, 120000);
    assert.equal(await b.page.evaluate(() => window.kivalorSiteMark), undefined);
    assert.deepEqual(Object.keys(await cachesOf(b.page)).sort(), [cacheA, cacheB].sort());

    // The game closed (its only page), B takes over: the browser reports it active.
    const blank = await b.context.newPage();
    const cdp = await b.context.newCDPSession(blank);
    const versions = new Map();
    cdp.on('ServiceWorker.workerVersionUpdated', (e) => {
      for (const v of e.versions) versions.set(v.versionId, v.status);
    });
    await cdp.send('ServiceWorker.enable');
    const waitFor = async (what, ok) => {
      const start = Date.now();
      while (!ok()) {
        assert.ok(Date.now() - start < 60000, `${what}: ${JSON.stringify([...versions])}`);
        await pause(200);
      }
    };
    const waitingId = () => [...versions].find(([, status]) => status === 'installed')?.[0];
    await waitFor('the browser reports no waiting version', () => waitingId() !== undefined);
    const idB = waitingId();
    await b.page.close();
    await waitFor('the new version did not take over', () => versions.get(idB) === 'activated');

    // Started again, the game is B's alone: A's cache is gone, B's holds exactly B's files.
    const page = blank;
    const after = collectConsole(page);
    await page.goto(`${server.url}index.html`);
    await waitForConsole(after, /kivalor: ready/, 120000);
    assert.equal(await page.evaluate(() => window.kivalorSiteMark), 'B');
    assert.deepEqual(await cachesOf(page), { [cacheB]: Object.keys(bv.files).sort() });
    const cachedShell = await page.evaluate(async (name) => (await (await caches.open(name)).match('shell.js')).text(), cacheB);
    assert.match(cachedShell, /kivalorSiteMark = 'B'/);
    await page.screenshot({ path: join(artifacts, 'offline-version-b.png') });
    assert.ok(![...lines, ...after].some((l) => l.startsWith('pageerror')), [...lines, ...after].join('\n'));
  } finally {
    await b.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
});

test('where service workers are not allowed the game starts as before', { timeout: 300000 }, async () => {
  // The same server under a name that is neither https nor this machine: not a secure origin.
  const port = new URL(siteUrl()).port;
  const b = await launchBrowser({ viewport: phone, touch: true,
                                  args: ['--host-resolver-rules=MAP kivalor.test 127.0.0.1'] });
  try {
    const lines = collectConsole(b.page);
    await b.page.goto(`http://kivalor.test:${port}/index.html`);
    await waitForConsole(lines, /kivalor: ready/, 120000);
    assert.deepEqual(await b.page.evaluate(() => [window.isSecureContext, 'serviceWorker' in navigator]),
                     [false, false]);
    assert.ok(!lines.some((l) => l.startsWith('pageerror') || /offline play/.test(l)), lines.join('\n'));
  } finally {
    await b.close();
  }
});
