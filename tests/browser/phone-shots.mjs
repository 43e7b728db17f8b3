// The game on a phone held sideways (844 x 390, by touch) in Chromium, photographed at the moments
// the docs show: the start screen, an egg being placed, a fight, the night, a won day and a lost
// day, in Portuguese. A tool, not a test: run it through tools/screenshots/take (which serves the web build).
//
// usage: node tests/browser/phone-shots.mjs OUTPUT_DIR
import { join } from 'node:path';
import { mkdirSync } from 'node:fs';
import { launchBrowser, siteUrl, collectConsole, waitForConsole } from './lib/browser.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node tests/browser/phone-shots.mjs OUTPUT_DIR');
  process.exit(2);
}
mkdirSync(out, { recursive: true });

const size = { width: 844, height: 390 };
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The camera shows world x -0.5..11.5 and y 0..6.75 in a 16:9 picture letterboxed on the page.
function pageAt(wx, wy) {
  const scale = Math.min(size.width / 12, size.height / 6.75);
  const left = (size.width - 12 * scale) / 2;
  const top = (size.height - 6.75 * scale) / 2;
  return { x: left + (wx + 0.5) * scale, y: top + (6.75 - wy) * scale };
}

async function tap(page, wx, wy) {
  const p = pageAt(wx, wy);
  await page.touchscreen.tap(p.x, p.y);
}

// Each moment: the page's query, then what to do (seconds count from the scene's start).
const moments = [
  { name: 'start', query: '', run: async () => pause(4000) },
  {
    name: 'placing', query: '?day=2&seed=3',
    run: async (page) => {
      await pause(6000);
      await tap(page, 3.4, 6.35); // the meat plant's card
      await pause(400);
      await tap(page, 1, 3); // the first touch shows the square, the second sends the mascot
      await pause(300);
      await tap(page, 1, 3);
      await pause(3800);
      await tap(page, 4.2125, 6.35); // the Ruby's egg, the mascot back home
      await pause(400);
      await tap(page, 3, 3);
      await pause(300);
      await tap(page, 3, 3);
      await pause(900); // the mascot carries the egg over the square
    },
  },
  { name: 'fight', query: '?day=3&seed=3&autoplay=1', run: async () => pause(56000) },
  { name: 'night', query: '?day=3&seed=3&autoplay=1', run: async () => pause(108000) },
  // The success window opens some 6 s after the win and stays 4 s before the player goes on.
  { name: 'victory', query: '?day=1&seed=3&autoplay=1', run: async (page, lines) => {
    await waitForConsole(lines, /day 1 won/, 150000);
    await pause(8500);
  } },
  // The screen fades to black and the window grows some 10 s after the defeat.
  { name: 'defeat', query: '?day=2&seed=3', run: async (page, lines) => {
    await waitForConsole(lines, /day 2 lost/, 150000);
    await pause(11000);
  } },
];

const only = process.env.KIVALOR_SHOTS ? process.env.KIVALOR_SHOTS.split(',') : null;
await Promise.all(moments.filter((m) => !only || only.includes(m.name)).map(async (m) => {
  const b = await launchBrowser({ viewport: size, touch: true });
  try {
    await b.context.addInitScript(() => {
      Object.defineProperty(navigator, 'language', { get: () => 'pt-BR' });
      Object.defineProperty(navigator, 'languages', { get: () => ['pt-BR'] });
    });
    const lines = collectConsole(b.page);
    await b.page.goto(siteUrl('index.html' + m.query));
    await waitForConsole(lines, /scene \d+ '/, 60000);
    await m.run(b.page, lines);
    await b.page.screenshot({ path: join(out, `phone_${m.name}.png`) });
    console.log(`phone-shots: saved phone_${m.name}.png`);
  } finally {
    await b.close();
  }
}));
