// A static web server for the site folder, on 127.0.0.1 only: what
// scripts/play_web.sh serves the game with, and what the browser tests load
// it from.
//
//   node web/serve.mjs SITE-FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves the files of `root` on 127.0.0.1:`port` (0: any free port); the
// promise gives the server once it listens.
export function serve(root, port = 0) {
  const folder = resolve(root);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== folder && !file.startsWith(folder + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolvePromise(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [root, port = '8000'] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node serve.mjs SITE-FOLDER [PORT]');
    process.exit(2);
  }
  serve(root, Number(port)).then(
    (server) => {
      console.log(`Tarrow is served on http://127.0.0.1:${server.address().port}/ ` +
        '(open it in a browser; Ctrl-C stops the server)');
    },
    (error) => {
      console.error(`tarrow: cannot serve on 127.0.0.1:${port}: ${error.message}`);
      process.exit(1);
    });
}
