// The campaign's screens in Chromium, on a desktop-sized page and on a phone held sideways (by
// touch), in English and in Portuguese: the start screen, the title tapped, the day select, day 1
// loaded behind the curtain, and its pause window. The game says on the console which scene each
// load brought; the screenshots are left in the artifacts folder to be looked at.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, siteUrl, collectConsole, waitForConsole } from './lib/browser.mjs';

const artifacts = process.env.KIVALOR_ARTIFACTS || tmpdir();

// The menus are laid out on a 1920 x 1080 canvas scaled to the page by the geometric mean of the
// two ratios; canvas points are measured from the page's centre, y upwards.
function pageAt(canvas, size) {
  const scale = Math.sqrt((size.width / 1920) * (size.height / 1080));
  return { x: size.width / 2 + canvas.x * scale, y: size.height / 2 - canvas.y * scale };
}
// A point measured from the page's top-right corner in canvas units (the pause button).
function fromTopRight(offset, size) {
  const scale = Math.sqrt((size.width / 1920) * (size.height / 1080));
  return { x: size.width + offset.x * scale, y: -offset.y * scale };
}

const title = { x: 0, y: 60 };
const day1 = { x: -150, y: -61 };
const pauseButton = { x: -80, y: -80 };

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function press(b, at, touch) {
  if (touch) await b.page.touchscreen.tap(at.x, at.y);
  else await b.page.mouse.click(at.x, at.y);
}

for (const device of [
  { name: 'desktop', size: { width: 1280, height: 720 }, touch: false },
  { name: 'phone', size: { width: 844, height: 390 }, touch: true },
]) {
  for (const language of ['en-US', 'pt-BR']) {
    const tag = `${device.name}-${language.slice(0, 2)}`;
    test(`${tag}: start screen, day select, day 1 and its pause window`, async () => {
      const b = await launchBrowser({ viewport: device.size, touch: device.touch });
      try {
        await b.context.addInitScript((lang) => {
          Object.defineProperty(navigator, 'language', { get: () => lang });
          Object.defineProperty(navigator, 'languages', { get: () => [lang] });
        }, language);
        const lines = collectConsole(b.page);
        const shot = (what) => b.page.screenshot({ path: join(artifacts, `campaign-${tag}-${what}.png`) });
        await b.page.goto(siteUrl('index.html'));
        await waitForConsole(lines, /scene 0 'StartScreen'/, 60000);
        await pause(1500);
        await shot('start');
        await press(b, pageAt(title, device.size), device.touch);
        await pause(4500);
        await shot('day-select');
        await press(b, pageAt(day1, device.size), device.touch);
        await waitForConsole(lines, /scene 1 'Day 1'/, 30000);
        await pause(5000);
        await shot('day');
        await press(b, fromTopRight(pauseButton, device.size), device.touch);
        await pause(1500);
        await shot('pause');
        assert.ok(!lines.some((l) => l.startsWith('pageerror')), lines.join('\n'));
      } finally {
        await b.close();
      }
    });
  }
}
