// Archers on a phone held sideways (844 x 390, by touch) in Chromium, in Portuguese: one archer's aim
// line filling over the dragons, photographed at a few moments of a day the built-in player plays.
// A tool, not a test: serve a web build whose day 7 holds archers (tests/scenario/archers-day.toml
// copied over data/days/day07.toml before the build) with tools/with-web-server.
//
// The same for another day the built-in player plays: --day N --name NAME (phone_NAME_SECONDS.png).
//
// usage: node tests/browser/archer-shots.mjs [--day N] [--name NAME] OUTPUT_DIR SECONDS...
import { join } from 'node:path';
import { mkdirSync } from 'node:fs';
import { launchBrowser, siteUrl, collectConsole, waitForConsole } from './lib/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at < 0 ? fallback : args.splice(at, 2)[1];
};
const day = option('--day', '7');
const name = option('--name', 'archers');
const [out, ...moments] = args;
if (!out || moments.length === 0) {
  console.error('usage: node tests/browser/archer-shots.mjs [--day N] [--name NAME] OUTPUT_DIR SECONDS...');
  process.exit(2);
}
mkdirSync(out, { recursive: true });
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

const b = await launchBrowser({ viewport: { width: 844, height: 390 }, touch: true });
try {
  await b.context.addInitScript(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'pt-BR' });
    Object.defineProperty(navigator, 'languages', { get: () => ['pt-BR'] });
  });
  const lines = collectConsole(b.page);
  await b.page.goto(siteUrl(`index.html?day=${day}&seed=1&autoplay=1`));
  await waitForConsole(lines, /scene \d+ '/, 60000);
  const start = Date.now();
  for (const s of moments.map(Number).sort((a, c) => a - c)) {
    await pause(Math.max(0, start + s * 1000 - Date.now()));
    await b.page.screenshot({ path: join(out, `phone_${name}_${s}.png`) });
    console.log(`archer-shots: saved phone_${name}_${s}.png`);
  }
} finally {
  await b.close();
}
