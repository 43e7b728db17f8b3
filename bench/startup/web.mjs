// The web page's start-up, in headless chromium on loopback: from files loaded (WebAssembly
// compiled and the preloaded files in) to the first frame, from navigation to the first frame, and
// the size of the game's WebAssembly memory at that frame. Loads the page RUNS times (a fresh
// browser profile each time, so nothing is cached) and prints min / median / max of each figure;
// with a second site (KIVALOR_BASE_URL, the build to compare with) it loads the two in turn and
// prints the ratio of the medians (this / base). Run through bench/startup/web.
import { launchBrowser } from '../../tests/browser/lib/browser.mjs';

const runs = Number(process.env.RUNS ?? 7);
const sites = [['this', process.env.KIVALOR_URL]];
if (process.env.KIVALOR_BASE_URL) sites.push(['base', process.env.KIVALOR_BASE_URL]);
if (!sites[0][1]) throw new Error('KIVALOR_URL is not set: run through bench/startup/web');

async function loadOnce(url) {
  const browser = await launchBrowser();
  try {
    const { page } = browser;
    await page.goto(url);
    await page.waitForFunction(() => window.kivalor && (window.kivalor.ready || window.kivalor.error), null,
                               { timeout: 60000 });
    const s = await page.evaluate(() => window.kivalor);
    if (s.error) throw new Error(`the page reported: ${s.error}`);
    return {
      loaded: s.firstFrameMs - s.runtimeReadyMs,
      navigation: s.firstFrameMs,
      heap: s.heapBytesAtFirstFrame / 1e6,
    };
  } finally {
    await browser.close();
  }
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const results = Object.fromEntries(sites.map(([name]) => [name, []]));
for (let i = 0; i < runs; ++i) {
  for (const [name, url] of sites) results[name].push(await loadOnce(url));
}

const figures = [
  ['files loaded -> first frame', 'loaded', 'ms'],
  ['navigation -> first frame', 'navigation', 'ms'],
  ['WebAssembly memory at first frame', 'heap', 'MB'],
];
console.log(`web start-up, ${runs} loads each, headless chromium on loopback`);
for (const [label, key, unit] of figures) {
  const line = [`${label.padEnd(36)}`];
  for (const [name] of sites) {
    const xs = results[name].map((r) => r[key]);
    const d = unit === 'ms' ? 0 : 1;
    line.push(`${name}: median ${median(xs).toFixed(d)} ${unit} (min ${Math.min(...xs).toFixed(d)}, ` +
              `max ${Math.max(...xs).toFixed(d)})`);
  }
  if (sites.length === 2) {
    const ratio = median(results.this.map((r) => r[key])) / median(results.base.map((r) => r[key]));
    line.push(`ratio this/base ${ratio.toFixed(3)}`);
  }
  console.log(line.join('  '));
}
