// The web page in headless Chromium: every moves file of tests/e2e typed
// into the page shows the Linux game's screens; a session with the
// keyboard (title, a new game, the editing keys, history and Tab, a save,
// the page reloaded, Continue); the terminal refitted to a resized window;
// the plain stream told to screen readers; a site without the game's
// WebAssembly or script saying that the game could not be loaded; the bytes of the site and of a
// quiet turn.
//
//   node --test tests/web/
//
// TARROW_SITE names the site folder (build-web/site by default),
// TARROW_LINUX_GAME the Linux game whose transcripts are the reference
// (build-test-gcc/tarrow by default).
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { after, before, describe, test } from 'node:test';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import {
  input, kPatience, openGame, root, rows, site, start, stats, waitForFocus, waitForPrompt,
  waitForRow, watchRow,
} from './browser.mjs';
import { differingRows, linuxTranscript, readTranscript } from './transcript.mjs';

const linuxGame = process.env.TARROW_LINUX_GAME || join(root, 'build-test-gcc', 'tarrow');
const movesFolder = join(root, 'tests', 'e2e');
const movesFiles = readdirSync(movesFolder).filter((name) => name.endsWith('.txt')).sort();

let run;
before(async () => { run = await start(); });
after(async () => { await run.close(); });

// Plays the lines of a transcript into a page, each typed as soon as the
// game waits for a new line with nothing typed; returns the screen at each
// of those waits, and the frames shown at pauses (with the number of lines
// typed before each), the last screen among them; and how many pauses the
// game made before its first wait for a line (the title page's frames,
// when it slides in). Driven from inside the page, by its hooks, so that a
// line goes in as soon as the game waits.
async function playInto(page, typed) {
  return page.evaluate((lines) => new Promise((resolve) => {
    const game = window.tarrow;
    const prompts = [];
    const pauses = [];
    let titlePauses = -1;
    let next = 0;
    const finish = () => {
      game.onIdle = game.onEnded = game.onPause = null;
      pauses.push({ typedBefore: lines.length, rows: game.rows() });
      resolve({ prompts, pauses, titlePauses });
    };
    game.onPause = () => pauses.push({ typedBefore: game.stats.prompts, rows: game.rows() });
    game.onEnded = finish;
    game.onIdle = () => {
      if (game.stats.prompts <= next) return;  // still at the line typed last
      if (titlePauses < 0) titlePauses = game.stats.pauses;
      if (next === lines.length) {
        finish();
        return;
      }
      prompts.push(game.rows());
      game.term.input(lines[next++] + '\r');
    };
    if (game.idle()) game.onIdle();
  }), typed);
}

// A few tests at a time, side by side: much of their time is the game's
// pauses (a moment to read a death, the credits standing), which cost the
// machine nothing.
describe('the web page', { concurrency: 2 }, () => {
  describe('every moves file shows the Linux game\'s screens', { concurrency: 6 }, () => {
    for (const name of movesFiles) {
      test(name, { timeout: 5 * kPatience }, async () => {
        const transcript = linuxTranscript(linuxGame, join(movesFolder, name));
        const { screens, typed } = readTranscript(transcript);
        assert.ok(typed.length > 0, 'the Linux game read the moves');
        // The title page and the end credits slide in on the winning route
        // only (the Linux transcript is the same either way).
        const { close, page, errors } =
          await openGame(run, { animated: name === 'winning_route.txt' });
        try {
          const shown = await playInto(page, typed);
          let differing = 0;
          const report = [];
          for (const screen of screens) {
            let best;
            if (screen.prompt) {
              const seen = shown.prompts[screen.typedBefore];
              best = differingRows(screen.rows, seen);
              const row = screen.rows.findIndex((text, i) => text !== seen[i]);
              if (row >= 0) {
                report.push(`row ${row}: ${JSON.stringify(screen.rows[row])} ` +
                  `shown as ${JSON.stringify(seen[row])}`);
              }
            } else {
              // A screen that went without a wait for a line: one of the
              // frames shown at a pause before the next line.
              best = 50;
              for (const frame of shown.pauses) {
                if (frame.typedBefore === screen.typedBefore) {
                  best = Math.min(best, differingRows(screen.rows, frame.rows));
                }
              }
            }
            if (best > 0) report.push(`screen before line ${screen.typedBefore + 1}: ${best} rows`);
            differing += best;
          }
          // The title page slid in (a frame a line), or stood at once.
          const titleFrames = shown.titlePauses;
          console.log(`${name}: ${screens.length} screens, ${typed.length} lines, ` +
            `${differing} differing rows, ${titleFrames} frames of the title`);
          if (name === 'winning_route.txt') {
            assert.ok(titleFrames > 10, `${titleFrames} frames of the title`);
          } else {
            assert.equal(titleFrames, 0);
          }
          assert.equal(differing, 0, report.slice(0, 5).join('\n'));
          assert.deepEqual(errors, []);
        } finally {
          close();
        }
      });
    }
  });

  test('a session at the keyboard: a new game, editing keys, history, Tab, save, reload, Continue',
    { timeout: 5 * kPatience }, async () => {
      const { close, page, errors } = await openGame(run);
      try {
        const keyboard = page.keyboard;
        const menu = '          1 New Game       2 Help Screen       3 Credits       4 Quit';
        await waitForRow(page, menu, 24);
        assert.equal(await page.title(), 'Tarrow');
        await waitForFocus(page);
        await keyboard.type('1');
        await keyboard.press('Enter');
        await waitForRow(page, watchRow('9:00 am'), 21);

        // "wt", Left, "ai": wait; a stray "x" taken back with Backspace.
        await keyboard.type('wt');
        await keyboard.press('ArrowLeft');
        await keyboard.type('aix');
        await keyboard.press('Backspace');
        await waitForRow(page, '>> wait', 22);
        await keyboard.press('End');
        await keyboard.press('Enter');
        await waitForRow(page, watchRow('9:05 am'), 21);
        assert.equal((await rows(page))[25], '5 minutes have passed.');

        // The line typed before, from the history.
        await keyboard.press('ArrowUp');
        await waitForRow(page, '>> wait', 22);
        await keyboard.press('Enter');
        await waitForRow(page, watchRow('9:10 am'), 21);

        // Tab completes the command word, then the thing looked at.
        await keyboard.type('lo');
        await keyboard.press('Tab');
        await waitForRow(page, '>> look', 22);
        await keyboard.type('news');
        await keyboard.press('Tab');
        await waitForRow(page, '>> look newspaper', 22);
        await keyboard.press('Enter');
        await waitForRow(page, '>>', 22);

        await keyboard.type('save');
        await keyboard.press('Enter');
        await waitForRow(page, 'Saved in /saves/default.save');
        await page.waitForFunction(() => !window.tarrow.savesPending(), { timeout: kPatience });

        // The page closed without quitting, and opened again.
        await page.reload({ waitUntil: 'domcontentloaded', timeout: kPatience });
        await waitForRow(page, '          5 Continue (9:10 am, Porch)', 26);
        await waitForFocus(page);
        await keyboard.type('5');
        await keyboard.press('Enter');
        await waitForRow(page, watchRow('9:10 am'), 21);
        assert.equal((await rows(page))[0], '[ Porch ]');
        await keyboard.type('restore');
        await keyboard.press('Enter');
        await waitForRow(page, 'Restored default: 9:10 am, Porch.');
        assert.deepEqual(errors, []);
      } finally {
        close();
      }
    });

  test('a resized window refits the terminal: 100 x 50 cells, the font scaled to the window',
    { timeout: 2 * kPatience }, async () => {
      const { close, page } = await openGame(run, { width: 1400, height: 1000 });
      try {
        await waitForPrompt(page, 1);
        const fit = () => page.evaluate(() => {
          const box = document.querySelector('.xterm-screen').getBoundingClientRect();
          return {
            font: window.tarrow.term.options.fontSize,
            cols: window.tarrow.term.cols,
            rows: window.tarrow.term.rows,
            inside: box.right <= window.innerWidth && box.bottom <= window.innerHeight,
          };
        });
        const large = await fit();
        assert.deepEqual([large.cols, large.rows, large.inside], [100, 50, true]);

        await page.setViewport({ width: 640, height: 480 });
        await page.waitForFunction((font) => window.tarrow.term.options.fontSize < font,
          { timeout: kPatience }, large.font);
        const small = await fit();
        assert.deepEqual([small.cols, small.rows, small.inside], [100, 50, true]);

        await page.setViewport({ width: 1400, height: 1000 });
        await page.waitForFunction((font) => window.tarrow.term.options.fontSize === font,
          { timeout: kPatience }, large.font);
        assert.equal((await fit()).inside, true);
      } finally {
        close();
      }
    });

  test('a quiet wait writes at most 64 bytes to the terminal', { timeout: 2 * kPatience },
    async () => {
      const { close, page } = await openGame(run);
      try {
        await waitForPrompt(page, 1);
        await input(page, '1\r');
        await waitForPrompt(page, 2);
        await input(page, 'wait\r');
        await waitForPrompt(page, 3);
        const before = (await stats(page)).bytes;
        await input(page, 'wait\r');
        await waitForRow(page, watchRow('9:10 am'), 21);
        const bytes = (await stats(page)).bytes - before;
        console.log(`quiet wait: ${bytes} bytes written to the terminal`);
        assert.ok(bytes <= 64, `${bytes} bytes`);
      } finally {
        close();
      }
    });

  test('the plain stream tells screen readers each turn\'s new text once',
    { timeout: 2 * kPatience }, async () => {
      const { close, page, errors } = await openGame(run);
      try {
        const region = await page.evaluate(() => {
          const stream = document.getElementById('plain-stream');
          return { live: stream.getAttribute('aria-live'), role: stream.getAttribute('role') };
        });
        assert.deepEqual(region, { live: 'polite', role: 'log' });
        const plainLines = () => page.evaluate(() => window.tarrow.plainLines());
        // The lines told from `from` on, once the game waits for line `prompts`.
        const toldAfter = async (from, prompts) => {
          await waitForPrompt(page, prompts);
          return (await plainLines()).slice(from);
        };

        await waitForPrompt(page, 1);
        const title = await plainLines();
        for (const choice of ['1 New Game', '2 Help Screen', '3 Credits', '4 Quit']) {
          assert.ok(title.includes(choice), choice);
        }
        await input(page, '1\r');
        const porch = await toldAfter(title.length, 2);
        assert.equal(porch[0], 'Porch');
        assert.ok(porch.includes('You can: look newspaper, use newspaper, look swing.'),
          porch.join('\n'));
        assert.deepEqual(porch.slice(-2), ['Your watch says: 9:00 am', 'Wallet: $500.00']);

        // Out and back: the porch by its name alone, and the watch.
        let told = title.length + porch.length;
        await input(page, 'north\r');
        told += (await toldAfter(told, 3)).length;
        await input(page, 'south\r');
        assert.deepEqual(await toldAfter(told, 4), ['Porch', 'Your watch says: 9:10 am']);
        told += 2;
        // A wait: its answer and the watch; nothing else.
        await input(page, 'wait\r');
        assert.deepEqual(await toldAfter(told, 5),
          ['5 minutes have passed.', 'Your watch says: 9:15 am']);
        // The screen shows the same turn.
        await waitForRow(page, watchRow('9:15 am'), 21);
        assert.deepEqual(errors, []);
      } finally {
        close();
      }
    });

  for (const [missing, why] of [['tarrow.wasm', /WebAssembly/],
    ['tarrow.js', /its script could not be run/]]) {
    test(`a site without ${missing} says that the game could not be loaded`,
      { timeout: 2 * kPatience }, async () => {
        const folder = mkdtempSync(join(tmpdir(), 'tarrow-site-'));
        for (const name of readdirSync(site)) {
          if (name !== missing) copyFileSync(join(site, name), join(folder, name));
        }
        const { close, page } = await openGame(run, { folder });
        try {
          await page.waitForFunction(() => document.getElementById('notice').textContent !== '',
            { timeout: kPatience });
          const notice = await page.evaluate(() => document.getElementById('notice').textContent);
          assert.match(notice, /^The game could not be loaded \(.+\)\.$/);
          assert.match(notice, why);
          assert.equal((await stats(page)).writes, 0);
        } finally {
          close();
          rmSync(folder, { recursive: true, force: true });
        }
      });
  }

  test('the site, gzip-compressed, is at most 400 KB', () => {
    let total = 0;
    const lines = [];
    for (const name of readdirSync(site).sort()) {
      const bytes = readFileSync(join(site, name));
      const gzipped = gzipSync(bytes, { level: 9 }).length;
      total += gzipped;
      const sizes = [bytes.length, gzipped].map((n) => String(n).padStart(8));
      lines.push(`${name.padEnd(16)} ${sizes.join(' ')}`);
    }
    console.log(['file             bytes     gzip', ...lines,
      `${'in all'.padEnd(25)} ${String(total).padStart(8)}`].join('\n'));
    for (const wanted of ['index.html', 'tarrow.js', 'tarrow.wasm', 'tarrow.data', 'xterm.js',
      'xterm.css', 'addon-fit.js', 'tarrow-page.js']) {
      assert.ok(lines.some((line) => line.startsWith(wanted + ' ')), wanted);
    }
    assert.ok(total <= 400 * 1000, `${total} bytes`);
  });
});
