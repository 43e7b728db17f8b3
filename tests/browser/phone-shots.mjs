// The game on a phone held sideways (844 x 390, by touch) in Chromium, photographed at the moments
// the docs show: the start screen, an egg being placed, a fight, the night, a won day, a lost day
// and the notebook open on an enemy's page and on a dragon's, day 23's crystal screen, the Crystal
// dragon's cut-scene and headbutt, the Emerald sweeping a lane of day 5, the Topaz's cut-scene
// and the Topaz in battle, and the bards' and chemists' test days, in Portuguese. A tool, not a
// test: run it through tools/screenshots/take (which serves the web build).
//
// usage: [KIVALOR_SHOTS=NAME,...] [KIVALOR_TEST_DAY=KIND] node tests/browser/phone-shots.mjs OUTPUT_DIR
import { join } from 'node:path';
import { mkdirSync, readFileSync } from 'node:fs';
import { launchBrowser, siteUrl, collectConsole, waitForConsole } from './lib/browser.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node tests/browser/phone-shots.mjs OUTPUT_DIR');
  process.exit(2);
}
mkdirSync(out, { recursive: true });

const size = { width: 844, height: 390 };
const seenPrefs = readFileSync(new URL('../scenario/lesson-seen.prefs.toml', import.meta.url), 'utf8');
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

// The interface is laid out on a 1920 x 1080 canvas scaled by the geometric mean of the two ratios:
// a point of it on the page (from the canvas's lower-left corner).
function canvasAt(cx, cy) {
  const scale = Math.sqrt((size.width / 1920) * (size.height / 1080));
  return { x: cx * scale, y: size.height - cy * scale };
}

const notebookPrefs = '# kivalor preferences 1\n"levelDone" = 4\n"tutorialDone" = 4\n"notebookIndex" = 8\n' +
  '"gameLanguage" = 28\n# end: values=4 crc32=00000000\n';

const day4Prefs = '# kivalor preferences 1\n"levelDone" = 3\n"tutorialDone" = 3\n# end: values=2 crc32=00000000\n';

// The book's button (bottom-left corner) and a slot of its index (six to a row, 126 apart, on the
// right page of a 1760 x 800 book that stands 70 below the middle).
async function openNotebookOn(page, slot) {
  await pause(2000);
  const button = canvasAt(95, 95);
  await page.touchscreen.tap(button.x, button.y);
  await pause(2000);
  const w = size.width / Math.sqrt((size.width / 1920) * (size.height / 1080));
  const h = size.height / Math.sqrt((size.width / 1920) * (size.height / 1080));
  const indexTop = h / 2 - 70 - 360 + 30 + 3 * 126;
  const at = canvasAt(w / 2 + 440 + ((slot % 6) - 2.5) * 126, indexTop - Math.floor(slot / 6) * 126 - 62);
  await page.touchscreen.tap(at.x, at.y);
  await pause(2500);
}

// A player who has won day 8 (and met the archer) or day 9 (and seen the Tornado hatch).
const day9Prefs = '# kivalor preferences 1\n"levelDone" = 8\n"tutorialDone" = 8\n"notebookIndex" = 8\n' +
  '"gameLanguage" = 28\n# end: values=4 crc32=00000000\n';
const day10Prefs = '# kivalor preferences 1\n"levelDone" = 9\n"tutorialDone" = 9\n"notebookIndex" = 9\n' +
  '"gameLanguage" = 28\n# end: values=4 crc32=00000000\n';
// A player who has won day 15 (and met the red wizard).
const day16Prefs = '# kivalor preferences 1\n"levelDone" = 15\n"tutorialDone" = 15\n"notebookIndex" = 13\n' +
  '"gameLanguage" = 28\n# end: values=4 crc32=00000000\n';

const crystalPrefs = '# kivalor preferences 1\n"levelDone" = 22\n"tutorialDone" = 22\n"notebookIndex" = 12\n' +
  '"crystalConfig" = 102030\n"gameLanguage" = 28\n# end: values=5 crc32=00000000\n';

// Day 23's crystal screen (a panel 70 below the middle): the second crystal (600 left of the
// panel's middle, 60 above it) given to the meat plant by its egg card, then blue (170 right).
async function crystalsOnThePlant(page) {
  await pause(5500);
  const k = Math.sqrt((size.width / 1920) * (size.height / 1080));
  const w = size.width / k;
  const h = size.height / k;
  const second = canvasAt(w / 2 - 600, h / 2 - 70 + 60);
  await page.touchscreen.tap(second.x, second.y);
  await pause(500);
  await tap(page, 3.4, 6.35);
  await pause(500);
  const blue = canvasAt(w / 2 + 170, h / 2 - 70 + 60);
  await page.touchscreen.tap(blue.x, blue.y);
  await pause(1500);
}

// Day 7 by touch (a phone has no developer's keys): the Crystal dragon laid on lane 4 with the day's
// first meat, hard and shining as the wave's heavy soldier comes down that lane; the picture is taken
// just after its first headbutt (49.5 s into the day with this seed).
async function crystalHeadbutt(page) {
  await pause(4000);
  await tap(page, 6.16, 6.35); // the Crystal dragon's card
  await pause(400);
  await tap(page, 5, 1); // the first touch shows the square, the second sends the mascot
  await pause(300);
  await tap(page, 5, 1);
  await pause(48600); // the first wave's soldiers come down lane 1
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
      await tap(page, 4.32, 6.35); // the Ruby's egg, the mascot back home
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
    await waitForConsole(lines, /day 1 won/, 240000);
    await pause(8500);
  } },
  // The notebook on day 5 of a player who has met the knight (the prefs laid in the page's storage
  // before the game starts): its button in the corner, then a slot of the index, by touch.
  { name: 'notebook_enemy', query: '?day=5&seed=3', prefs: notebookPrefs, run: async (page) => {
    await openNotebookOn(page, 6); // the knight
  } },
  { name: 'notebook_dragon', query: '?day=5&seed=3', prefs: notebookPrefs, run: async (page) => {
    await openNotebookOn(page, 1); // the Ruby
  } },
  // The first day's lesson (its autoplayed timings, from the scene's start): the glowing squares at
  // 21.3-22.2 s, a conversation with the mascot close up at 12.5-15.5 s, the hand on the Ruby's button
  // at 72.8-73.8 s; and, for a player who has seen it, the window that offers it again.
  { name: 'lesson_square', query: '?day=1&seed=3&autoplay=1', run: async () => pause(21700) },
  { name: 'lesson_dialogue', query: '?day=1&seed=3&autoplay=1', run: async () => pause(13600) },
  { name: 'lesson_hand', query: '?day=1&seed=3&autoplay=1', run: async () => pause(73200) },
  { name: 'repeat_window', query: '?day=1&seed=3', prefs: seenPrefs, run: async () => pause(1500) },
  { name: 'crystals', query: '?day=23&seed=3', prefs: crystalPrefs, run: crystalsOnThePlant },
  // Day 3 won by the built-in player, then the Emerald's spew in the new-defender scene.
  { name: 'newdefender_emerald', query: '?day=3&seed=5&autoplay=1', run: async (page, lines) => {
    await waitForConsole(lines, /scene 32 '/, 240000);
    await pause(22000);
  } },
  // Day 6 won by the built-in player, then the Crystal dragon hard and shining in the new-defender
  // scene, between the mascot's two talks.
  { name: 'newdefender_crystal', query: '?day=6&seed=3&autoplay=1', run: async (page, lines) => {
    await waitForConsole(lines, /scene 32 '/, 330000);
    await pause(20700);
  } },
  { name: 'crystal_headbutt', query: '?day=7&seed=3', run: crystalHeadbutt },
  // Day 10: a Tornado laid on lane 4 (its card is the fifth) before the first soldier comes down it,
  // then its wind blowing the soldier back some 38 s in.
  { name: 'tornado_wind', query: '?day=10&seed=1', run: async (page) => {
    await pause(20000);
    await tap(page, 7.08, 6.35);
    await pause(400);
    await tap(page, 4, 4);
    await pause(300);
    await tap(page, 4, 4);
    await pause(17000);
  } },
  // Day 9 won by the built-in player, then the Tornado's wind blowing the mascot off in its scene.
  { name: 'newdefender_tornado', query: '?day=9&seed=1&autoplay=1', run: async (page, lines) => {
    await waitForConsole(lines, /scene 32 '/, 300000);
    await pause(23500);
  } },
  // Day 5: the Emerald's card touched once two soldiers walk down lane 2, then that lane (the first
  // touch shows the lane, the second sends the mascot), and the mascot sweeping it with its flames
  // towards them.
  { name: 'emerald_battle', query: '?day=5&seed=1', run: async (page) => {
    await pause(30000);
    await tap(page, 5.24, 6.35);
    await pause(400);
    await tap(page, 5, 2);
    await pause(300);
    await tap(page, 5, 2);
    await pause(3800);
  } },
  // Day 14 won by the built-in player, then the Topaz's big sneeze in the new-defender scene, its bolt
  // striking the mascot hovering in front of it.
  { name: 'newdefender_topaz', query: '?day=14&seed=2&autoplay=1', run: async (page, lines) => {
    await waitForConsole(lines, /scene 32 '/, 400000);
    await pause(25100);
  } },
  // Day 15 played by the built-in player: the Topaz it laid on lane 5 (on columns 4 and 5) among the
  // Rubies, its bolt's lane ahead of it.
  { name: 'topaz_battle', query: '?day=15&seed=4&autoplay=1', run: async () => pause(150000) },
  // Day 4's lesson: the built-in player opens the book the mascot tells of, some 10 s in.
  { name: 'lesson_day4_notebook', query: '?day=4&seed=5&autoplay=1', prefs: day4Prefs, run: async () => pause(11400) },
  // Day 9's long night, some 30 s after night fell: archers aiming in the dark (the built-in player).
  { name: 'night_day9', query: '?day=9&seed=1&autoplay=1', prefs: day9Prefs, run: async () => pause(70000) },
  // Day 10: archer squads aiming behind armour and a squad in a Tornado's wind (the built-in player).
  { name: 'squads_day10', query: '?day=10&seed=3&autoplay=1', prefs: day10Prefs, run: async () => pause(106500) },
  // The keys' cursor and focus ring on the phone (a keyboard joined to it): the plant's button by
  // its number, the cursor walked onto the back column; the same cursor at night over the built-in
  // player's day 3; the pause window (by its button) with the ring on its first button.
  { name: 'keys_cursor', query: '?day=2&seed=3', run: async (page) => {
    await pause(4000);
    for (const key of ['1', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowDown']) {
      await page.keyboard.press(key);
      await pause(150);
    }
    await pause(500);
  } },
  { name: 'keys_cursor_night', query: '?day=3&seed=3&autoplay=1', run: async (page) => {
    await pause(108000);
    for (const key of ['ArrowUp', 'ArrowLeft']) {
      await page.keyboard.press(key);
      await pause(60);
    }
  } },
  { name: 'keys_focus', query: '?day=2&seed=3', run: async (page) => {
    await pause(4000);
    const k = Math.sqrt((size.width / 1920) * (size.height / 1080));
    const pauseButton = canvasAt(size.width / k - 80, size.height / k - 80); // the top-right corner's
    await page.touchscreen.tap(pauseButton.x, pauseButton.y);
    await pause(1500);
    await page.keyboard.press('Tab');
    await pause(500);
  } },
  // Day 16's last night wave (the built-in player): rogues a shimmer in the dark among champions and knights.
  { name: 'night_day16', query: '?day=16&seed=5&autoplay=1', prefs: day16Prefs, run: async () => pause(218000) },
  // The test days of tests/scenario (KIND-day.toml played as day 7 by the built-in player, seed 1),
  // taken only from a site whose day 7 is that test day (KIVALOR_TEST_DAY=KIND, below): a bard at the
  // field's edge singing its second song, the soldiers buffed; three chemists aiming, their flight
  // lines filling; then the squares their bombs set burning.
  { name: 'bard_song', testDay: 'bards', query: '?day=7&seed=1&autoplay=1', run: async () => pause(42700) },
  { name: 'chemist_aim', testDay: 'chemists', query: '?day=7&seed=1&autoplay=1', run: async () => pause(31300) },
  { name: 'chemist_fire', testDay: 'chemists', query: '?day=7&seed=1&autoplay=1', run: async () => pause(35800) },
  // The screen fades to black and the window grows some 10 s after the defeat.
  { name: 'defeat', query: '?day=2&seed=3', run: async (page, lines) => {
    await waitForConsole(lines, /day 2 lost/, 150000);
    await pause(11000);
  } },
];

// KIVALOR_TEST_DAY=KIND: the site served is a web build whose data/days/day07.toml is
// tests/scenario/KIND-day.toml, and only that day's moments are taken (and only then).
const only = process.env.KIVALOR_SHOTS ? process.env.KIVALOR_SHOTS.split(',') : null;
const testDay = process.env.KIVALOR_TEST_DAY || undefined;
const chosen = moments.filter((m) => m.testDay === testDay && (!only || only.includes(m.name)));
if (chosen.length === 0) {
  console.error(`phone-shots: no moment to take (KIVALOR_TEST_DAY=${testDay ?? ''}, KIVALOR_SHOTS=${only ?? ''})`);
  process.exit(2);
}
await Promise.all(chosen.map(async (m) => {
  const b = await launchBrowser({ viewport: size, touch: true });
  try {
    await b.context.addInitScript(() => {
      Object.defineProperty(navigator, 'language', { get: () => 'pt-BR' });
      Object.defineProperty(navigator, 'languages', { get: () => ['pt-BR'] });
    });
    if (m.prefs) {
      await b.context.addInitScript((text) => {
        if (!sessionStorage.getItem('kivalor.shot')) {
          localStorage.setItem('kivalor.prefs', text);
          sessionStorage.setItem('kivalor.shot', '1');
        }
      }, m.prefs);
    }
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
