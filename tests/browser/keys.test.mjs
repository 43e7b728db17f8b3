// The keyboard and a gamepad in the web build: on day 2 a number key presses the plant's egg button
// and the arrows and Enter lay the sprout on the back column, every press arriving through the
// pointer's own path at the right world point (the program's --test-input-echo prints "pointer: x
// y" for every press, in world units); a gamepad read through the browser's Gamepad API (a pad with
// the standard mapping, put in navigator.getGamepads before the game starts) does the same with its
// bumper, d-pad and A.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, siteUrl, collectConsole, waitForConsole } from './lib/browser.mjs';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

function presses(lines) {
  return lines.filter((l) => l.startsWith('pointer: ')).map((l) => {
    const [x, y] = l.slice('pointer: '.length).split(' ').map(Number);
    return { x, y };
  });
}

async function waitForPresses(lines, count) {
  const start = Date.now();
  while (presses(lines).length < count) {
    if (Date.now() - start > 20000) throw new Error(`waited for ${count} presses; saw:\n${lines.join('\n')}`);
    await pause(50);
  }
  return presses(lines);
}

function assertOn(got, want, what) {
  assert.ok(Math.abs(got.x - want.x) <= 0.1 && Math.abs(got.y - want.y) <= 0.1,
    `${what}: the press came at (${got.x}, ${got.y}), expected (${want.x}, ${want.y})`);
}

// The plant's egg button (the bar's first) stands near (3.4, 6.4); the cursor starts on (5, 3).
const plantButton = { x: 3.4, y: 6.4 };
const backColumn = { x: 1, y: 3 };

function assertPlaced(got) {
  assert.equal(got.length, 2, `two presses: the egg button, then the square; saw ${JSON.stringify(got)}`);
  assert.ok(Math.abs(got[0].x - plantButton.x) < 0.4 && Math.abs(got[0].y - plantButton.y) < 0.4,
    `the first press is on the plant's button: (${got[0].x}, ${got[0].y})`);
  assertOn(got[1], backColumn, 'the second press');
}

test('keys: a number key, the arrows and Enter lay an egg through the pointer', async () => {
  const b = await launchBrowser();
  try {
    const lines = collectConsole(b.page);
    await b.page.goto(siteUrl('index.html?day=2&seed=3&echo=1'));
    await waitForConsole(lines, /kivalor: first frame/, 60000);
    await pause(4000); // the bar comes in
    for (const key of ['1', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'Enter']) {
      await b.page.keyboard.press(key);
      await pause(150);
    }
    await pause(500);
    assertPlaced(await waitForPresses(lines, 2));
  } finally {
    await b.close();
  }
});

test('gamepad: the bumper, the d-pad and A do the same through the Gamepad API', async () => {
  const b = await launchBrowser();
  try {
    // A standard pad whose buttons the test holds by number (window.padHold).
    await b.context.addInitScript(() => {
      window.padHold = new Set();
      const pad = () => ({
        id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(),
        axes: [0, 0, 0, 0],
        buttons: Array.from({ length: 17 }, (_, i) => ({ pressed: window.padHold.has(i), touched: false,
          value: window.padHold.has(i) ? 1 : 0 })),
      });
      navigator.getGamepads = () => [pad(), null, null, null];
    });
    const lines = collectConsole(b.page);
    await b.page.goto(siteUrl('index.html?day=2&seed=3&echo=1'));
    await waitForConsole(lines, /kivalor: first frame/, 60000);
    await pause(4000);
    // 5: right bumper (the next egg button: the plant's), 14: d-pad left (four squares), 0: A.
    for (const button of [5, 14, 14, 14, 14, 0]) {
      await b.page.evaluate((n) => window.padHold.add(n), button);
      await pause(120);
      await b.page.evaluate((n) => window.padHold.delete(n), button);
      await pause(120);
    }
    await pause(500);
    assertPlaced(await waitForPresses(lines, 2));
  } finally {
    await b.close();
  }
});
