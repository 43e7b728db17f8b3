// The web build's window in Chromium: the page loads and draws, clicks and taps reach the game at
// the right world coordinates (each once: no emulated mouse events after a touch), the canvas is
// sized by devicePixelRatio, a hidden tab reaches the game, and a preference stored through the
// browser's storage survives a reload. Runs the showcase scene (build index 99, a developer scene:
// dev=1) with the program's --test-input-echo, which prints "pointer: x y" for every press, in world
// units. What the showcase stores stays out of the player's preferences; without dev=1, or for a
// scene the game does not have, the page says why it does not start.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, siteUrl, collectConsole, waitForConsole } from './lib/browser.mjs';

const artifacts = process.env.KIVALOR_ARTIFACTS || tmpdir();
const page = 'index.html?scene=99&dev=1&echo=1';
// The camera shows -6..6 x -3.375..3.375 world units in a 16:9 view centred in the window.
const view = { w: 12, h: 6.75 };

function viewRect(width, height) {
  let w = width;
  let h = (width * 9) / 16;
  if (h > height) {
    h = height;
    w = (height * 16) / 9;
  }
  return { left: (width - w) / 2, top: (height - h) / 2, w, h };
}

// Where a world point is on the page, in CSS pixels from the top-left.
function pageAt(world, size) {
  const r = viewRect(size.width, size.height);
  return {
    x: r.left + ((world.x + view.w / 2) / view.w) * r.w,
    y: r.top + ((view.h / 2 - world.y) / view.h) * r.h,
  };
}

function pointerLines(lines) {
  return lines
    .filter((l) => l.startsWith('pointer: '))
    .map((l) => {
      const [x, y] = l.slice('pointer: '.length).split(' ').map(Number);
      return { x, y };
    });
}

async function waitForPointer(lines, count) {
  const start = Date.now();
  while (pointerLines(lines).length < count) {
    if (Date.now() - start > 15000) throw new Error(`waited for ${count} presses; saw:\n${lines.join('\n')}`);
    await new Promise((r) => setTimeout(r, 50));
  }
  // A moment more, so a duplicate press (an emulated mouse event) would show up too.
  await new Promise((r) => setTimeout(r, 300));
  return pointerLines(lines);
}

function assertNear(got, want, tolerance, what) {
  assert.ok(Math.abs(got.x - want.x) <= tolerance && Math.abs(got.y - want.y) <= tolerance,
    `${what}: the game got (${got.x}, ${got.y}), expected (${want.x}, ${want.y}) ± ${tolerance}`);
}

const targets = [
  { x: 0, y: 0 },
  { x: -4.5, y: -2.25 },  // the test square
  { x: 5.2, y: 2.9 },     // near the top-right corner of the view
];

test('desktop: clicks land at their world coordinates, a preference survives a reload', async () => {
  const size = { width: 1280, height: 720 };
  const b = await launchBrowser({ viewport: size });
  try {
    const lines = collectConsole(b.page);
    await b.page.goto(siteUrl(page));
    await waitForConsole(lines, /kivalor: first frame/, 60000);
    // The page heard of the first frame too: its loading screen is gone.
    await b.page.waitForFunction(() => window.kivalor && window.kivalor.ready === true, null, { timeout: 10000 });
    assert.ok(await b.page.locator('#loading').evaluate((e) => getComputedStyle(e).display === 'none'),
      'the loading screen is hidden once the game draws');
    const { firstFrameMs, runtimeReadyMs } = await b.page.evaluate(() => window.kivalor);
    console.log(`page load to first frame (1280x720): ${Math.round(firstFrameMs)} ms ` +
                `(files and WebAssembly ready at ${Math.round(runtimeReadyMs)} ms)`);
    const stored = Number((await waitForConsole(lines, /showcase: \d+ clicks stored/)).match(/(\d+) clicks/)[1]);

    const backing = await b.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(backing, [1280, 720], 'the canvas backing store matches the page at devicePixelRatio 1');

    for (let i = 0; i < targets.length; ++i) {
      const at = pageAt(targets[i], size);
      await b.page.mouse.click(at.x, at.y);
      const got = await waitForPointer(lines, i + 1);
      assert.equal(got.length, i + 1, 'one press per click');
      assertNear(got[i], targets[i], 0.02, `click ${i + 1} at page (${at.x}, ${at.y})`);
    }
    await waitForConsole(lines, new RegExp(`showcase: ${stored + targets.length} clicks stored`));

    // A hidden tab reaches the game (it pauses on it).
    await b.page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitForConsole(lines, /window: focus lost/);

    await b.page.screenshot({ path: join(artifacts, 'browser-desktop-1280x720.png') });

    // The clicks are kept apart from the player's own preferences.
    const storage = await b.page.evaluate(() => ({
      player: localStorage.getItem('kivalor.prefs'),
      developer: localStorage.getItem('kivalor.developer-prefs'),
    }));
    assert.ok(!(storage.player || '').includes('showcaseClicks'), `the player's preferences hold: ${storage.player}`);
    assert.ok((storage.developer || '').includes(`"showcaseClicks" = ${stored + targets.length}`),
      `the developer preferences hold: ${storage.developer}`);

    lines.length = 0;
    await b.page.reload();
    await waitForConsole(lines, /kivalor: first frame/, 60000);
    await waitForConsole(lines, new RegExp(`showcase: ${stored + targets.length} clicks stored`));
  } finally {
    await b.close();
  }
});

test('phone in landscape: taps drive the pointer once each and the canvas is sharp', async () => {
  const size = { width: 844, height: 390 };
  const b = await launchBrowser({ touch: true, viewport: size });
  try {
    const cdp = await b.context.newCDPSession(b.page);
    await cdp.send('Emulation.setDeviceMetricsOverride', { ...size, deviceScaleFactor: 3, mobile: true });
    const lines = collectConsole(b.page);
    await b.page.goto(siteUrl(page));
    await waitForConsole(lines, /kivalor: first frame/, 60000);
    const firstFrameMs = await b.page.evaluate(() => window.kivalor.firstFrameMs);
    console.log(`page load to first frame (844x390 at 3x): ${Math.round(firstFrameMs)} ms`);

    // The first frames may come before the page has its final size; give it a few.
    await b.page.waitForFunction(() => document.getElementById('canvas').width === 2532, null, { timeout: 10000 });
    const backing = await b.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(backing, [2532, 1170], 'the canvas backing store is CSS size times devicePixelRatio');

    for (let i = 0; i < targets.length; ++i) {
      const at = pageAt(targets[i], size);
      await b.page.touchscreen.tap(at.x, at.y);
      const got = await waitForPointer(lines, i + 1);
      assert.equal(got.length, i + 1, 'one press per tap: no emulated mouse press after it');
      assertNear(got[i], targets[i], 0.03, `tap ${i + 1} at page (${at.x}, ${at.y})`);
    }
    assert.ok(lines.some((l) => l === 'device: handheld'), 'touch marks the device as handheld');
    await b.page.screenshot({ path: join(artifacts, 'browser-phone-844x390.png') });
  } finally {
    await b.close();
  }
});

test('a scene the page may not open is refused with a message on the page', async () => {
  const cases = [
    { query: '?scene=999', says: /scene 999 is not in the build/ },
    { query: '?day=99', says: /scene 99 \('Showcase'\) is a developer scene: it opens only with --dev/ },
    { query: '?day=97&autoplay=1', says: /scene 97 .* is a developer scene/ },
    { query: '?scene=abc', says: /There is no scene "abc"/ },
  ];
  const b = await launchBrowser();
  try {
    for (const c of cases) {
      const lines = collectConsole(b.page);
      await b.page.goto(siteUrl('index.html' + c.query));
      await b.page.locator('#problem').waitFor({ state: 'visible', timeout: 60000 });
      const text = await b.page.locator('#problem-text').textContent();
      assert.match(text, c.says, `${c.query}: the page says "${text}"`);
      assert.ok(await b.page.locator('#loading').evaluate((e) => getComputedStyle(e).display === 'none'),
        `${c.query}: the loading screen gives way to the message`);
      assert.ok(!lines.some((l) => /kivalor: first frame/.test(l)), `${c.query}: no scene started`);
      await b.page.screenshot({ path: join(artifacts, `browser-refused-${c.query.replace(/\W+/g, '_')}.png`) });
    }
  } finally {
    await b.close();
  }
});
