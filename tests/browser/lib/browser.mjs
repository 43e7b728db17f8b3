// Launching Debian's chromium for the browser tests, the way that works on these machines:
// playwright-core drives it (never `npx playwright install`: no browser is downloaded), WebGL runs
// on SwiftShader through ANGLE, and the page comes from tools/with-web-server ($KIVALOR_URL).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

// The browser: $KIVALOR_CHROMIUM, else chromium (or a Chrome) found on PATH.
export function findChromium() {
  if (process.env.KIVALOR_CHROMIUM) return process.env.KIVALOR_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome-stable', 'google-chrome']) {
    try {
      const path = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (path && existsSync(path)) return path;
    } catch {
      // not on PATH: try the next name
    }
  }
  throw new Error('no chromium found: install Debian\'s chromium package or set KIVALOR_CHROMIUM');
}

// The address of the served web build, e.g. http://127.0.0.1:41234/ (set by tools/with-web-server).
export function siteUrl(path = '') {
  const base = process.env.KIVALOR_URL;
  if (!base) throw new Error('KIVALOR_URL is not set: run the test through ctest --preset web');
  return new URL(path, base).toString();
}

// launchBrowser({ touch, viewport, args }) → { context, page, close() }. A persistent context in a
// fresh profile folder, so localStorage survives a page reload inside one test; `touch: true` gives a
// phone-like context for page.touchscreen.tap(x, y); `args` adds command-line switches.
export async function launchBrowser({ touch = false, viewport = { width: 1280, height: 720 }, args: extra = [] } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'kivalor-chromium-'));
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader', ...extra,
  ];
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    args,
    // Playwright adds --no-sandbox itself when it runs as root.
    viewport,
    hasTouch: touch,
    isMobile: false,
  });
  const page = context.pages()[0] ?? (await context.newPage());
  return {
    context,
    page,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Collects the page's console lines, so a test reads the game's state from what it prints.
export function collectConsole(page) {
  const lines = [];
  page.on('console', (msg) => lines.push(msg.text()));
  page.on('pageerror', (err) => lines.push(`pageerror: ${err.message}`));
  return lines;
}

// Waits until some console line matches `pattern` (a RegExp), or throws after `timeoutMs`.
export async function waitForConsole(lines, pattern, timeoutMs = 30000) {
  const start = Date.now();
  for (;;) {
    const hit = lines.find((l) => pattern.test(l));
    if (hit) return hit;
    if (Date.now() - start > timeoutMs) {
      throw new Error(`no console line matched ${pattern} in ${timeoutMs} ms; saw:\n${lines.join('\n')}`);
    }
    await new Promise((r) => setTimeout(r, 100));
  }
}
