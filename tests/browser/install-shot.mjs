// The web game in a Chromium window as wide as a phone held sideways (844 px, the page 844 x 390),
// once its service worker runs: the tab shows the game's icon and the address bar offers to
// install it as an app. A tool, not a test: it needs a display, so run it under tools/with-xvfb
// with the site served by tools/with-web-server, e.g.
//   tools/with-xvfb tools/with-web-server build/web/site node tests/browser/install-shot.mjs OUT.png
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { findChromium, siteUrl } from './lib/browser.mjs';

const out = process.argv[2];
if (!out || !process.env.DISPLAY) {
  console.error('usage (with DISPLAY set): node tests/browser/install-shot.mjs OUTPUT.png');
  process.exit(2);
}
// The browser's own bars take 87 pixels above the page.
const window = { width: 844, height: 390 + 87 };
const profile = mkdtempSync(join(tmpdir(), 'kivalor-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: findChromium(), headless: false, viewport: null,
  args: ['--test-type', '--disable-gpu', '--no-first-run', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         `--window-size=${window.width},${window.height}`, '--window-position=0,0'],
});
try {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(siteUrl('index.html'));
  await page.waitForFunction(() => navigator.serviceWorker.controller && window.kivalor.ready, null, { timeout: 120000 });
  // The address bar's install button appears once Chromium has checked the manifest and its icons.
  await new Promise((r) => setTimeout(r, 8000));
  execFileSync('import', ['-window', 'root', '-crop', `${window.width}x${window.height}+0+0`, '+repage', out]);
  console.log(`install-shot: ${out}`);
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
