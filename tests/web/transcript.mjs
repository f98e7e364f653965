// The Linux game's plain transcript of a moves file, read as the screens a
// player saw: each screen with the number of lines typed before it, and
// whether a line was typed at it.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

const kRule = '-'.repeat(60) + ' ';

// Plays `movesPath` with the Linux game `game` and returns its transcript.
export function linuxTranscript(game, movesPath) {
  const played = spawnSync(game, [], { input: readFileSync(movesPath), maxBuffer: 1 << 26 });
  if (played.error) throw played.error;
  return played.stdout.toString('latin1');
}

// The typed lines and the screens of a transcript: screens as arrays of 50
// rows, each tagged with `typedBefore` and `prompt` (a line was typed at it).
export function readTranscript(text) {
  const lines = text.split('\n');
  if (lines.at(-1) === '') lines.pop();
  const screens = [];
  const typed = [];
  let current = null;
  for (const line of lines) {
    if (line === kRule + 'screen') {
      current = { rows: [], typedBefore: typed.length, prompt: false };
      screens.push(current);
    } else if (line.startsWith(kRule + 'typed: ')) {
      typed.push(line.slice((kRule + 'typed: ').length));
      if (current !== null) current.prompt = true;
      current = null;
    } else if (current !== null) {
      current.rows.push(line);
    }
  }
  for (const screen of screens) {
    while (screen.rows.length < 50) screen.rows.push('');
  }
  return { screens, typed };
}

// How many of two screens' 50 rows differ.
export function differingRows(a, b) {
  let count = 0;
  for (let row = 0; row < 50; ++row) if ((a[row] ?? '') !== (b[row] ?? '')) ++count;
  return count;
}
