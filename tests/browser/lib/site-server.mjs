// A web server for tests that change what is served while the browser stays on one address: it
// serves the files of `root` (a site folder, flat as the build makes it) on 127.0.0.1, and the test
// swaps `server.root` between versions of the site. 127.0.0.1 counts as a secure origin, so service
// workers run there.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { join, extname } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// startSiteServer(root) → { url, root, requests, close() }; `requests` lists the paths asked for.
export async function startSiteServer(root) {
  const server = { root, requests: [] };
  const http = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    server.requests.push(path);
    const name = path === '/' ? 'index.html' : path.slice(1);
    if (!/^[A-Za-z0-9][A-Za-z0-9._-]*$/.test(name)) {
      res.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(join(server.root, name));
      res.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream',
                           'Cache-Control': 'no-cache' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((resolve) => http.listen(0, '127.0.0.1', resolve));
  server.url = `http://127.0.0.1:${http.address().port}/`;
  server.close = () => new Promise((resolve) => {
    http.closeAllConnections();
    http.close(resolve);
  });
  return server;
}
