// Runs inside the game's module (emcc --pre-js), before the game starts.
// The game runs in a worker of its own (index.html starts it), so that it
// gets ready while the page makes the terminal; it talks to the page
// (web/tarrow-page.js) by messages, each an array [what, value].
//
// The game's command line names the data files' folder (packed beside the
// game, see cmake/web.cmake) and the folder of saved days, which is the
// browser's IndexedDB (IDBFS): read in before the game starts, and written
// back after every change to it. The page asks for a still title (the
// player's browser asks for reduced motion) in the worker's address:
// tarrow.js?still.
var tarrowSaveFolder = '/saves';
Module['arguments'] = ['--data', '/gamefiles', '--save-dir', tarrowSaveFolder].concat(
  /[?&]still(&|$)/.test(self.location.search) ? ['--no-animation'] : []);

function tarrowTell(what, value) {
  postMessage([what, value]);
}

// The module stops on a fault (its WebAssembly not loaded, among others):
// the page tells the player.
Module['onAbort'] = function (what) { tarrowTell('failed', String(what)); };

// The page's side as the game's web back end calls it (see
// src/console/web_io.cpp): each call a message to the page. A read asks
// the page for the bytes typed; the page answers with them (an empty
// answer when the time given ran out), one read at a time.
var tarrowRead = null;
addEventListener('message', function (event) {
  var resolve = tarrowRead;
  tarrowRead = null;
  if (resolve !== null) resolve(event.data);
});
Module['tarrowPage'] = {
  write: function (text) { tarrowTell('write', text); },
  read: function (size, timeoutMs) {
    return new Promise(function (resolve) {
      tarrowRead = resolve;
      tarrowTell('read', [size, timeoutMs]);
    });
  },
  narrate: function (text) { tarrowTell('narrate', text); },
  discardTyped: function () { tarrowTell('discardTyped'); },
  waitingForLine: function () { tarrowTell('waitingForLine'); },
  pausing: function () { tarrowTell('pausing'); },
  ended: function () { tarrowTell('ended'); },
  savesFailed: function (error) { tarrowTell('savesFailed', String(error)); },
};

// The folder's writing back: asked for by every change, done one at a time.
// The page hears whether a writing is still to come (['saves', true]) or
// all is written (['saves', false]); it holds that all is to come until
// the folder has been read in.
var tarrowSaves = {
  mount: null, write: null, changed: false, scheduled: false, running: false, told: true,
};

function tarrowTellSaves() {
  var pending = tarrowSaves.changed || tarrowSaves.scheduled || tarrowSaves.running;
  if (pending === tarrowSaves.told) return;
  tarrowSaves.told = pending;
  tarrowTell('saves', pending);
}

function tarrowWriteSaves() {
  tarrowSaves.scheduled = false;
  tarrowSaves.changed = false;
  tarrowSaves.running = true;
  tarrowSaves.write(tarrowSaves.mount, false, function (error) {
    tarrowSaves.running = false;
    if (error) Module['tarrowPage'].savesFailed(error);
    if (tarrowSaves.changed) tarrowScheduleSaves();
    tarrowTellSaves();
  });
}

// The writing starts at the worker's next turn, once the game waits (for
// a key, right after the turn that wrote): all of a turn's changes go in
// one write, and the game shows its screen without waiting for the disk.
function tarrowScheduleSaves() {
  tarrowSaves.changed = true;
  tarrowTellSaves();
  if (tarrowSaves.scheduled || tarrowSaves.running) return;
  tarrowSaves.scheduled = true;
  setTimeout(tarrowWriteSaves, 0);
}

function tarrowInSaves(path) {
  return typeof path === 'string' &&
    (path === tarrowSaveFolder || path.indexOf(tarrowSaveFolder + '/') === 0);
}

// What asks for the writing back: the game's fsync of a file it wrote or
// of the folder (it syncs every saved day it writes, and the folder after
// the new name), which reaches the file system as a sync of the folder;
// and a file or a folder removed.
function tarrowWatchSaves() {
  tarrowSaves.mount = FS.lookupPath(tarrowSaveFolder).node.mount;
  tarrowSaves.write = IDBFS.syncfs;
  IDBFS.syncfs = function (mount, populate, callback) {
    if (populate || mount !== tarrowSaves.mount) {
      tarrowSaves.write.apply(IDBFS, arguments);
      return;
    }
    tarrowScheduleSaves();
    callback(null);
  };
  ['unlink', 'rmdir'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (path) {
      var result = original.apply(FS, arguments);
      if (tarrowInSaves(path)) tarrowScheduleSaves();
      return result;
    };
  });
}

Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir(tarrowSaveFolder);
  FS.mount(IDBFS, {}, tarrowSaveFolder);
  addRunDependency('tarrow-saves');
  FS.syncfs(true, function (error) {
    if (error) Module['tarrowPage'].savesFailed(error);
    tarrowWatchSaves();
    tarrowTellSaves();
    removeRunDependency('tarrow-saves');
  });
}]);
