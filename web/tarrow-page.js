// The page around the game: the terminal (xterm.js, 100 x 50, its font
// scaled to the window), the keys typed at it, and the page's side of what
// the game's web back end asks for (see src/console/web_io.cpp). The game
// runs in a worker, started by index.html before this script: it tells the
// page by messages (web/pre.js) what to write, when it waits for a key and
// what it says to screen readers. The terminal is made once xterm.js,
// loaded after this script, is there: what the game writes before that
// waits for it.
'use strict';

(function () {
  const COLUMNS = 100;
  const ROWS = 50;
  const SMALLEST_FONT = 4;
  const FONT_FAMILY = '"DejaVu Sans Mono", "Liberation Mono", Consolas, Menlo, monospace';

  // The colours of the classic Windows console, for which the game's
  // screens were drawn, in the terminal's order (black, red, green,
  // yellow, blue, magenta, cyan, white, then the bright ones).
  const theme = {
    background: '#000000', foreground: '#c0c0c0', cursor: '#c0c0c0', cursorAccent: '#000000',
    black: '#000000', red: '#800000', green: '#008000', yellow: '#808000',
    blue: '#000080', magenta: '#800080', cyan: '#008080', white: '#c0c0c0',
    brightBlack: '#808080', brightRed: '#ff0000', brightGreen: '#00ff00',
    brightYellow: '#ffff00', brightBlue: '#0000ff', brightMagenta: '#ff00ff',
    brightCyan: '#00ffff', brightWhite: '#ffffff',
  };

  const notice = document.getElementById('notice');
  // The plain lines of each turn, for screen readers: a paragraph a batch,
  // added at the end of a polite live region (so each is announced once,
  // after what the reader is saying), the oldest removed beyond a few
  // dozen so that the page does not grow with the day.
  const plainStream = document.getElementById('plain-stream');
  const KEPT_NARRATIONS = 40;
  // Figures for the tests and the curious.
  const stats = {
    bytes: 0, writes: 0, prompts: 0, pauses: 0, pendingWrites: 0, firstFrameAt: 0, ended: false,
    narrations: 0,
  };
  // The game's worker (index.html).
  const game = window.tarrowGame;
  let term = null;
  let fitAddon = null;
  // What the game wrote before the terminal was there.
  let unwritten = [];

  // Calls window.tarrow's hook `name` once all that the game wrote is
  // shown, if `still` (when given) holds then. The tests may set a hook at
  // any moment, also after the game began to wait: it is looked up when
  // the call comes due.
  function whenShown(name, still) {
    const call = function () {
      const hook = window.tarrow[name];
      if (typeof hook === 'function' && (still === undefined || still())) hook();
    };
    if (term === null) {
      unwritten.push(['', call]);
    } else {
      term.write('', call);
    }
  }

  // The terminal takes the keys once the game's first frame is painted:
  // focusing lays the page out again, which can wait until then.
  function focusOnceShown() {
    requestAnimationFrame(function () {
      setTimeout(function () { term.focus(); }, 0);
    });
  }

  function write(text, done) {
    if (term === null) {
      unwritten.push([text, done]);
    } else {
      term.write(text, done);
    }
  }

  // What the terminal sends for the keys typed at it (and what is pasted),
  // as UTF-8 bytes, until the game reads them.
  const encoder = new TextEncoder();
  let typed = [];
  let waiting = null;  // the game's read, while nothing is typed

  function take(size) {
    const chunk = typed[0];
    if (chunk.length <= size) {
      typed.shift();
      return chunk;
    }
    typed[0] = chunk.subarray(size);
    return chunk.subarray(0, size);
  }

  function onTyped(data) {
    typed.push(encoder.encode(data));
    if (waiting !== null) {
      const read = waiting;
      waiting = null;
      clearTimeout(read.timer);
      read.resolve(take(read.size));
    }
  }

  // Up to `size` bytes typed, once there are any (or none, after
  // `timeoutMs` milliseconds when that is not negative).
  function nextTyped(size, timeoutMs) {
    if (typed.length > 0) return Promise.resolve(take(size));
    return new Promise(function (resolve) {
      const read = { size: size, resolve: resolve, timer: 0, forever: timeoutMs < 0 };
      if (timeoutMs >= 0) {
        read.timer = setTimeout(function () {
          waiting = null;
          resolve(new Uint8Array(0));
        }, timeoutMs);
      }
      waiting = read;
      // Only if the game still waits for this read by then.
      if (read.forever) whenShown('onIdle', window.tarrow.idle);
    });
  }

  // What the game tells the page (web/pre.js), a method a message, each
  // called with the message's value.
  let savesPending = true;
  const page = {
    // Terminal sequences from the game.
    write(text) {
      stats.bytes += text.length;
      stats.writes += 1;
      stats.pendingWrites += 1;
      write(text, function () {
        stats.pendingWrites -= 1;
        if (stats.firstFrameAt === 0) {
          stats.firstFrameAt = performance.now();
          focusOnceShown();
        }
      });
    },
    // The game waits for up to `size` bytes typed: they are its answer,
    // once there are any (or none, after `timeoutMs` milliseconds when that
    // is not negative).
    read([size, timeoutMs]) {
      nextTyped(size, timeoutMs).then(function (bytes) {
        const answer = bytes.slice();
        game.worker.postMessage(answer, [answer.buffer]);
      });
    },
    // The game's new text as plain lines (see web_io.cpp), each line a
    // paragraph of one batch that the live region announces.
    narrate(text) {
      const lines = text.split('\n').filter((line) => line.length > 0);
      if (lines.length === 0) return;
      const batch = document.createElement('div');
      for (const line of lines) {
        const paragraph = document.createElement('p');
        paragraph.textContent = line;
        batch.appendChild(paragraph);
      }
      plainStream.appendChild(batch);
      while (plainStream.childElementCount > KEPT_NARRATIONS) {
        plainStream.firstElementChild.remove();
      }
      stats.narrations += 1;
    },
    discardTyped() { typed = []; },
    waitingForLine() { stats.prompts += 1; },
    // The game pauses with its screen shown (a frame of an animation, a
    // moment to read): the tests may look at each such frame.
    pausing() {
      stats.pauses += 1;
      whenShown('onPause');
    },
    ended() {
      stats.ended = true;
      notice.textContent = 'The game has ended. Reload the page to play again.';
      whenShown('onEnded');
    },
    savesFailed(error) {
      notice.textContent = 'Saved days cannot be kept in this browser (' + error + ').';
    },
    // Whether a writing of the saved days is still to come.
    saves(pending) { savesPending = pending; },
    failed(error) { gameFailed(error); },
  };

  // The game could not start, or stopped on a fault of its own.
  function gameFailed(error) {
    notice.textContent = stats.writes === 0
      ? 'The game could not be loaded (' + error + ').'
      : 'The game stopped (' + error + '). Reload the page to play again.';
  }

  // The game's messages, and its failures; those that came before this
  // script ran wait in window.tarrowGame (index.html).
  function onGameEvent(event) {
    if (event.type === 'error') {
      gameFailed(event.message || 'its script could not be run');
      return;
    }
    const [what, value] = event.data;
    if (Object.prototype.hasOwnProperty.call(page, what)) page[what](value);
  }

  // The size of a character cell of the terminal's font at 100 pixels.
  function cellAt100() {
    const probe = document.createElement('span');
    probe.style.cssText = 'position:absolute;visibility:hidden;white-space:pre;line-height:normal;' +
      'font-size:100px;font-family:' + FONT_FAMILY;
    probe.textContent = 'W'.repeat(COLUMNS);
    document.body.appendChild(probe);
    const box = probe.getBoundingClientRect();
    probe.remove();
    return { width: box.width / COLUMNS, height: box.height };
  }

  // The largest whole font size at which the 100 x 50 cells fit the
  // window (or the smallest there is: a small screen gets a small font
  // rather than a request to resize), from the font's measure, checked
  // against the terminal's own.
  function fontSizeFor(cell) {
    const room = document.getElementById('terminal').getBoundingClientRect();
    const size = Math.floor(100 * Math.min(room.width / (COLUMNS * cell.width),
      room.height / (ROWS * cell.height)));
    return Math.max(SMALLEST_FONT, size);
  }

  function fits() {
    const room = fitAddon.proposeDimensions();
    return room !== undefined && room.cols >= COLUMNS && room.rows >= ROWS;
  }

  let cell = null;
  function fitFont() {
    let size = fontSizeFor(cell);
    if (term.options.fontSize !== size) term.options.fontSize = size;
    while (size > SMALLEST_FONT && !fits()) term.options.fontSize = --size;
    if (term.cols !== COLUMNS || term.rows !== ROWS) term.resize(COLUMNS, ROWS);
  }

  function startTerminal() {
    cell = cellAt100();
    term = new Terminal({
      cols: COLUMNS,
      rows: ROWS,
      scrollback: 0,
      fontFamily: FONT_FAMILY,
      fontSize: fontSizeFor(cell),
      theme: theme,
      // Screen readers hear the plain stream (index.html), each turn's new
      // text told once; the terminal's own reading of what is written to
      // it (its screen-reader mode) would tell it a second time, as the
      // raw text of the screen.
      screenReaderMode: false,
    });
    fitAddon = new FitAddon.FitAddon();
    term.loadAddon(fitAddon);
    term.open(document.getElementById('terminal'));
    fitFont();
    window.addEventListener('resize', fitFont);
    term.onData(onTyped);
    // The game's title is the page's.
    term.onTitleChange(function (title) { document.title = title; });
    window.tarrow.term = term;
    const early = unwritten;
    unwritten = [];
    for (const [text, done] of early) term.write(text, done);
  }
  document.addEventListener('DOMContentLoaded', startTerminal);

  // For the tests: the terminal, the figures, the rows as shown, and
  // whether the game waits for a key with nothing typed and everything it
  // wrote shown. The tests may set hooks, called once what the game wrote
  // is shown: onIdle (the game waits for a key, nothing is typed), onPause
  // (the game pauses), onEnded (the game is over).
  window.tarrow = {
    term: null,
    stats: stats,
    fitFont: function () { if (term !== null) fitFont(); },
    // The plain lines told so far and still kept, a line each.
    plainLines() {
      return Array.from(plainStream.querySelectorAll('p'), (p) => p.textContent);
    },
    // The rows' text, trailing blanks left out.
    rows() {
      const buffer = term.buffer.active;
      const rows = [];
      for (let y = 0; y < ROWS; ++y) {
        rows.push(buffer.getLine(y).translateToString(true).replace(/ +$/, ''));
      }
      return rows;
    },
    idle() {
      return term !== null && waiting !== null && waiting.forever && typed.length === 0 &&
        stats.pendingWrites === 0;
    },
    savesPending() { return savesPending; },
  };

  // The game's messages from here on, after those that came first.
  if (game.worker === null) {
    gameFailed(game.error);
  } else {
    const early = game.early;
    game.early = [];
    game.worker.onmessage = onGameEvent;
    game.worker.onerror = onGameEvent;
    early.forEach(onGameEvent);
  }
})();
