// Figures of the web page, measured in headless Chromium on 127.0.0.1 (not
// a test: times depend on the machine). Prints one line per figure and
// exits 1 when a figure misses its target:
// - the page's load to the game's first frame, against the time the same
//   browser takes just to fetch every file of the site and compile its
//   WebAssembly and scripts (each run in a fresh context, no cache; the
//   medians of several runs, taken turn about in the same run);
// - the bytes written to the terminal for a quiet wait typed at once (as a
//   terminal sends a pasted line) and key by key;
// - the site's bytes, gzip-compressed.
//
//   node tests/web/measure.mjs [RUNS]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import {
  input, openGame, site, start, stats, waitForPrompt, waitForRow, watchRow,
} from './browser.mjs';

const runs = Number(process.argv[2] || 5);
let failed = false;

function report(what, value, target, unit) {
  const ok = value <= target;
  if (!ok) failed = true;
  console.log(`${what.padEnd(44)} ${value.toFixed(1).padStart(9)} ${unit.padEnd(6)} ` +
    `(target <= ${target}) ${ok ? 'ok' : 'MISSED'}`);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Milliseconds from the start of the navigation to the game's first frame
// shown, and to the title menu waiting for a choice.
async function loadToFirstFrame(run) {
  const context = await run.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto(run.base, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.tarrow && window.tarrow.stats.firstFrameAt > 0,
    { polling: 'raf' });
  const first = await page.evaluate(() => window.tarrow.stats.firstFrameAt);
  await context.close();
  return first;
}

// Milliseconds to fetch every file of the site and compile the
// WebAssembly and the scripts, in a fresh page of the same origin.
async function fetchAndCompile(run, files) {
  const context = await run.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.goto(run.base + 'no-such-page', { waitUntil: 'domcontentloaded' });
  const elapsed = await page.evaluate(async (names) => {
    const start = performance.now();
    const bodies = await Promise.all(names.map(async (name) => {
      const response = await fetch(name, { cache: 'no-store' });
      return { name, bytes: await response.arrayBuffer() };
    }));
    for (const { name, bytes } of bodies) {
      if (name.endsWith('.wasm')) await WebAssembly.compile(bytes);
      // eslint-disable-next-line no-new-func
      if (name.endsWith('.js')) new Function(new TextDecoder().decode(bytes));
    }
    return performance.now() - start;
  }, files);
  await context.close();
  return elapsed;
}

async function quietWait(run, byKeys) {
  const { close, page } = await openGame(run);
  await waitForPrompt(page, 1);
  await input(page, '1\r');
  await waitForPrompt(page, 2);
  await input(page, 'wait\r');
  await waitForPrompt(page, 3);
  const before = (await stats(page)).bytes;
  if (byKeys) {
    await page.keyboard.type('wait');
    await page.keyboard.press('Enter');
  } else {
    await input(page, 'wait\r');
  }
  await waitForRow(page, watchRow('9:10 am'), 21);
  const bytes = (await stats(page)).bytes - before;
  close();
  return bytes;
}

const run = await start();
try {
  const files = readdirSync(site).sort();
  const loads = [];
  const fetches = [];
  for (let i = 0; i < runs; ++i) {
    loads.push(await loadToFirstFrame(run));
    fetches.push(await fetchAndCompile(run, files));
  }
  const load = median(loads);
  const fetch = median(fetches);
  console.log(`page load to the first frame, ms: ${loads.map((t) => t.toFixed(0)).join(' ')}`);
  console.log(`fetch and compile the site, ms:   ${fetches.map((t) => t.toFixed(0)).join(' ')}`);
  report('load to first frame / fetch and compile', load / fetch, 2, 'times');
  report('quiet wait, typed at once', await quietWait(run, false), 64, 'bytes');
  console.log(`quiet wait, typed key by key: ${await quietWait(run, true)} bytes`);
  let total = 0;
  for (const name of files) total += gzipSync(readFileSync(join(site, name)), { level: 9 }).length;
  report('site, gzip-compressed', total / 1000, 400, 'KB');
} finally {
  await run.close();
}
process.exit(failed ? 1 : 0);
