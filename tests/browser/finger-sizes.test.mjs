// Every control is big enough for a fingertip on a phone held sideways, by touch: the start
// screen, the day select, the options (and the language list), the about window, a battle with its
// egg bar, the pause window and its two questions, a dialogue and the success window, at 844 x 390
// and 740 x 360. The game lists its controls with the rectangles that take their presses
// (window.kivalor.hitAreas(), CSS pixels); the page's own fullscreen button is measured beside
// them. A control under 48 x 48, or two that cover each other, fails the test by name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, siteUrl, collectConsole, waitForConsole } from './lib/browser.mjs';

const artifacts = process.env.KIVALOR_ARTIFACTS || tmpdir();
const fingertip = 48;
const touching = 0.5; // rectangles that only share an edge lie side by side
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

function describe(a) {
  const caption = a.caption ? ` '${a.caption}'` : '';
  return `${a.name}${caption} (${a.w.toFixed(0)} x ${a.h.toFixed(0)} at ${a.x.toFixed(0)}, ${a.y.toFixed(0)})`;
}

function overlap(a, b) {
  return a.x + touching < b.x + b.w && b.x + touching < a.x + a.w &&
         a.y + touching < b.y + b.h && b.y + touching < a.y + a.h;
}

// The controls a finger can press now: the game's, and the page's fullscreen button when shown.
async function controls(page) {
  return page.evaluate(() => {
    const areas = window.kivalor.hitAreas();
    const button = document.getElementById('fullscreen');
    if (button && !button.hidden) {
      const r = button.getBoundingClientRect();
      areas.widgets.push({ name: 'page fullscreen button', caption: '', type: 'button', interactable: true,
                           fillsWindow: false, x: r.x, y: r.y, w: r.width, h: r.height });
    }
    return areas;
  });
}

function faults(where, areas) {
  const found = [];
  const list = areas.widgets;
  for (const a of list) {
    if (a.w < fingertip || a.h < fingertip) found.push(`${where}: too small: ${describe(a)}`);
  }
  for (let i = 0; i < list.length; ++i) {
    for (let j = i + 1; j < list.length; ++j) {
      if (list[i].fillsWindow || list[j].fillsWindow) continue;
      if (overlap(list[i], list[j])) found.push(`${where}: overlap: ${describe(list[i])} and ${describe(list[j])}`);
    }
  }
  return found;
}

for (const size of [{ width: 844, height: 390 }, { width: 740, height: 360 }]) {
  const tag = `${size.width}x${size.height}`;
  test(`${tag}: every control a fingertip wide, none over another`, { timeout: 420000 }, async () => {
    const b = await launchBrowser({ viewport: size, touch: true });
    const found = [];
    const seen = [];
    let smallest = null;
    try {
      await b.context.addInitScript(() => {
        Object.defineProperty(navigator, 'language', { get: () => 'pt-BR' });
        Object.defineProperty(navigator, 'languages', { get: () => ['pt-BR'] });
      });
      const lines = collectConsole(b.page);
      const check = async (where) => {
        const areas = await controls(b.page);
        assert.ok(areas.widgets.length > 0, `${where}: no control on screen`);
        found.push(...faults(where, areas));
        for (const a of areas.widgets) {
          seen.push(`${where}: ${describe(a)}`);
          if (!a.fillsWindow && a.name !== 'page fullscreen button' && (!smallest || Math.min(a.w, a.h) < Math.min(smallest.w, smallest.h))) {
            smallest = { ...a, where };
          }
        }
        await b.page.screenshot({ path: join(artifacts, `finger-sizes-${tag}-${where.replace(/ /g, '-')}.png`) });
        return areas;
      };
      const tap = async (name) => {
        const areas = await controls(b.page);
        const a = areas.widgets.find((w) => w.name === name);
        assert.ok(a, `no control '${name}' on screen; saw:\n${areas.widgets.map(describe).join('\n')}`);
        await b.page.touchscreen.tap(a.x + a.w / 2, a.y + a.h / 2);
      };

      await b.page.goto(siteUrl('index.html'));
      await waitForConsole(lines, /scene 0 'StartScreen'/, 60000);
      await pause(1500);
      await check('start screen');
      await tap('Title');
      await pause(4500);
      await check('day select');
      await tap('Options Button');
      await pause(1500);
      await check('options');
      await tap('Language');
      await pause(600);
      await check('language list');
      await tap('Language blocker');
      await pause(600);
      await tap('Close Options');
      await pause(1500);
      await tap('About Button');
      await pause(1500);
      await check('about');
      await tap('Close Info');
      await pause(1500);

      await tap('Day 1');
      await waitForConsole(lines, /scene 1 'Day 1'/, 30000);
      await pause(5000);
      const battle = await check('battle');
      // The battlefield's squares are colliders of the grid: a fingertip each too.
      const grid = battle.colliders.find((c) => c.name === 'Grid');
      assert.ok(grid, 'the battle has no grid');
      const square = { w: grid.w / 9, h: grid.h / 5 };
      console.log(`${tag}: grid squares ${square.w.toFixed(1)} x ${square.h.toFixed(1)} CSS px`);
      if (square.w < fingertip || square.h < fingertip) {
        found.push(`battle: grid squares too small: ${square.w.toFixed(1)} x ${square.h.toFixed(1)}`);
      }
      await tap('Pause Button');
      await pause(1500);
      await check('pause window');
      await tap('Restart');
      await pause(1200);
      await check('restart question');
      await tap('No');
      await pause(1200);
      await tap('Quit');
      await pause(1200);
      await check('quit question');
      await tap('No');
      await pause(1200);
      await tap('Resume');
      await pause(1500);
      // The success window, once the built-in player has won day 1 (the conversations' window is
      // the same kit, measured by the game's own tests). As a player who has seen the lesson, so the
      // built-in player answers the repeat window and plays the short day.
      await b.page.evaluate(() => localStorage.setItem('kivalor.prefs', '# kivalor preferences 1\n' +
        '"levelDone" = 1\n"tutorialDone" = 1\n# end: values=2 crc32=8612a44b\n'));
      await b.page.goto(siteUrl('index.html?day=1&seed=3&autoplay=1'));
      await waitForConsole(lines, /day 1 won/, 180000);
      await pause(8500);
      await check('success window');
      assert.ok(!lines.some((l) => l.startsWith('pageerror')), lines.join('\n'));
    } finally {
      await b.close();
    }
    console.log(`${tag}: smallest game control ${smallest ? describe(smallest) + ' on the ' + smallest.where : 'none'}`);
    assert.deepEqual(found, [], `${found.join('\n')}\n\nevery control seen:\n${seen.join('\n')}`);
  });
}
