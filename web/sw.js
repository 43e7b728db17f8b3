// The game's service worker: after the first visit the whole game (page, script, WebAssembly, data,
// icons) comes from one cache, so it plays with no network.
//
// The build (cmake/WebWorker.cmake) writes the bundle's file list into the line below: each file of
// the site with its SHA-256, and a version made from all of them. Each version keeps its own cache,
// "kivalor-<version>":
// - install fetches every file afresh and checks it against its hash; a file missing or different
//   (a server half-way through an upload) fails the install, and the version in use stays;
// - a page is only ever served from the cache of the version that controls it;
// - a new version waits, installed, until no page of the game is open (the browser's own rule: a
//   running game never changes version under it), then activates and deletes every older cache.
'use strict';

const BUNDLE = {"version": "", "files": {}};

const PREFIX = 'kivalor-';
const CACHE = PREFIX + BUNDLE.version;

function urlOf(name) {
  return new URL(name, self.registration.scope).toString();
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(name, sum) {
  // Revalidated with the server, so a file the browser keeps from an older version is never taken.
  const response = await fetch(new Request(urlOf(name), { cache: 'no-cache' }));
  if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
  const body = await response.arrayBuffer();
  const got = hex(await crypto.subtle.digest('SHA-256', body));
  if (got !== sum) throw new Error(`${name}: not the file of version ${BUNDLE.version} (SHA-256 ${got})`);
  const headers = { 'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream' };
  return new Response(body, { status: 200, headers });
}

async function install() {
  if (!BUNDLE.version) throw new Error('this worker was not filled in by the build');
  // Everything is fetched and checked before anything is stored, so a failed install leaves no cache.
  const names = Object.keys(BUNDLE.files);
  const responses = await Promise.all(names.map((name) => fetchChecked(name, BUNDLE.files[name])));
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(names.map((name, i) => cache.put(urlOf(name), responses[i])));
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(install().catch((e) => {
    console.warn(`kivalor: version ${BUNDLE.version} not installed: ${e.message}`);
    throw e;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n)));
    // The first visit's page is served by the network; from now on it comes from here.
    await self.clients.claim();
  })());
});

// The file of the bundle a request asks for, or null: the page's address (with any query) is the
// page, every other file is asked for by its own name.
function bundleFileOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '' && request.mode === 'navigate') name = 'index.html';
  if (!Object.prototype.hasOwnProperty.call(BUNDLE.files, name)) return null;
  if (url.search && request.mode !== 'navigate') return null;
  return name;
}

self.addEventListener('fetch', (event) => {
  const name = bundleFileOf(event.request);
  if (!name) return;
  event.respondWith((async () => {
    const hit = await caches.match(urlOf(name), { cacheName: CACHE });
    // Only a cache deleted under us (the browser clearing storage) leaves the network to ask.
    return hit || fetch(event.request);
  })());
});
