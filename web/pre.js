// Runs inside the game's module (emcc --pre-js), before the game starts.
// The game's command line names the data files' folder (packed beside the
// game, see cmake/web.cmake) and the folder of saved days, which is the
// browser's IndexedDB (IDBFS): read in before the game starts, and written
// back after every change to it.
var tarrowSaveFolder = '/saves';
Module['arguments'] = ['--data', '/gamefiles', '--save-dir', tarrowSaveFolder].concat(
  Module['tarrowArguments'] || []);

// The folder's writing back: asked for by every change, done one at a time.
var tarrowSaves = { mount: null, write: null, changed: false, scheduled: false, running: false };

Module['tarrowSavesPending'] = function () {
  return tarrowSaves.changed || tarrowSaves.scheduled || tarrowSaves.running;
};

function tarrowWriteSaves() {
  tarrowSaves.scheduled = false;
  tarrowSaves.changed = false;
  tarrowSaves.running = true;
  tarrowSaves.write(tarrowSaves.mount, false, function (error) {
    tarrowSaves.running = false;
    if (error) Module['tarrowPage'].savesFailed(error);
    if (tarrowSaves.changed) tarrowScheduleSaves();
  });
}

// The writing starts at the browser's next turn, once the game waits (for
// a key, right after the turn that wrote): all of a turn's changes go in
// one write, and the game shows its screen without waiting for the disk.
function tarrowScheduleSaves() {
  tarrowSaves.changed = true;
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
    removeRunDependency('tarrow-saves');
  });
}]);
