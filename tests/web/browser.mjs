// What the web page's tests and measurements share: the site served on
// 127.0.0.1, headless Chromium driven through puppeteer-core, and a page of
// the game with the calls that wait for it.
//
// TARROW_SITE names the site folder (build-web/site by default).
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
export const root = join(here, '..', '..');
export const site = process.env.TARROW_SITE || join(root, 'build-web', 'site');

// The page's packages are installed in web/ (npm ci there).
const web = createRequire(join(root, 'web', 'package.json'));
const puppeteer = web('puppeteer-core');
const { serve } = await import(join(root, 'web', 'serve.mjs'));

// How long any one wait for the game may take before a test gives up (the
// game answers in milliseconds; the title and the deaths take seconds).
export const kPatience = 60_000;

// The site on a free port and a browser with a profile of its own; close()
// ends both and removes the profile.
export async function start() {
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'tarrow-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      // Each window's address bar would load its web pages of suggestions.
      '--disable-features=WebUIOmniboxPopup,PreloadTopChromeWebUI',
      `--user-data-dir=${profile}`],
  });
  const servers = new Set([server]);
  return {
    base,
    browser,
    // Pages that a test has given back (openGame), to be used again.
    unused: [],
    // The site (or another `folder`) served once more, on a port (an
    // origin) of its own.
    async serveAgain(folder = site) {
      const another = await serve(folder, 0);
      servers.add(another);
      return `http://127.0.0.1:${another.address().port}/`;
    },
    async close() {
      await browser.close();
      for (const each of servers) {
        each.closeAllConnections();
        await new Promise((resolve) => each.close(resolve));
      }
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of the game, `width` x `height` pixels, with no saved day of
// another test: in a browser context made for it, or given back by a test
// before (cheaper than a new one, which is a window with renderers of its
// own) and then opened on the site served on another port: another
// origin, whose IndexedDB holds nothing yet. The page is opened as for a
// player who asked for reduced motion (the title page and the credits
// shown at once, as with --no-animation) unless `animated`: the slide-ins
// cost the browser a few seconds of processor time a page, and one test
// that watches them is enough. `folder`, when given, is served in place of
// the site. close() gives the page back.
export async function openGame(run,
  { width = 1400, height = 1000, animated = false, folder = undefined } = {}) {
  let page = run.unused.pop();
  const fresh = page === undefined;
  if (fresh) {
    const context = await run.browser.createBrowserContext();
    page = await context.newPage();
  }
  const base = fresh && folder === undefined ? run.base : await run.serveAgain(folder);
  await page.setViewport({ width, height });
  await page.emulateMediaFeatures([
    { name: 'prefers-reduced-motion', value: animated ? 'no-preference' : 'reduce' }]);
  const errors = [];
  const onError = (error) => errors.push(error.message);
  const onConsole = (message) => {
    if (message.type() === 'error') errors.push(message.text());
  };
  page.on('pageerror', onError);
  page.on('console', onConsole);
  await page.goto(base, { waitUntil: 'domcontentloaded', timeout: kPatience });
  await page.waitForFunction(() => window.tarrow && window.tarrow.term, { timeout: kPatience });
  return {
    page,
    errors,
    close() {
      page.off('pageerror', onError);
      page.off('console', onConsole);
      run.unused.push(page);
    },
  };
}

// Waits until the game waits for a key with nothing typed and all it wrote
// shown, after at least `prompts` waits for a line in all.
export async function waitForPrompt(page, prompts) {
  await page.waitForFunction(
    (count) => window.tarrow && window.tarrow.stats.prompts >= count && window.tarrow.idle(),
    { timeout: kPatience, polling: 'raf' }, prompts);
}

// Waits until a row of the terminal reads `text` exactly (row -1: any row).
export async function waitForRow(page, text, row = -1) {
  await page.waitForFunction(
    (want, at) => window.tarrow && window.tarrow.idle() &&
      (at < 0 ? window.tarrow.rows().includes(want) : window.tarrow.rows()[at] === want),
    { timeout: kPatience, polling: 'raf' }, text, row);
}

// Waits until the terminal has the keyboard's focus (the page gives it
// once the game's first frame is painted): keys typed before then would
// go to the page, not to the game.
export async function waitForFocus(page) {
  await page.waitForFunction(
    () => window.tarrow && window.tarrow.term &&
      document.activeElement === window.tarrow.term.textarea,
    { timeout: kPatience, polling: 'raf' });
}

// The watch's row at `time` ("9:05 am"), the wallet at its column.
export function watchRow(time, wallet = '500.00') {
  return ` Your watch says: ${time}`.padEnd(63) + ` Wallet: $${wallet}`;
}

export async function rows(page) {
  return page.evaluate(() => window.tarrow.rows());
}

// Types at the terminal as its keyboard would (one burst, as a paste).
export async function input(page, text) {
  await page.evaluate((data) => window.tarrow.term.input(data), text);
}

export async function stats(page) {
  return page.evaluate(() => ({ ...window.tarrow.stats }));
}
