// Runs inside the game's module (emcc --pre-js), before the game starts.
// The game's command line names the data files' folder (packed beside the
// game, see cmake/web.cmake) and the folder of saved days, which is the
// browser's IndexedDB (IDBFS): read in before the game starts, and written
// back after every change to it (see tarrowWatchSaves).
var tarrowSaveFolder = '/saves';
Module['arguments'] = ['--data', '/gamefiles', '--save-dir', tarrowSaveFolder].concat(
  Module['tarrowArguments'] || []);

var tarrowSaves = { changed: false, scheduled: false, running: false };

function tarrowSavesPending() {
  return tarrowSaves.changed || tarrowSaves.scheduled || tarrowSaves.running;
}
Module['tarrowSavesPending'] = tarrowSavesPending;

function tarrowWriteSaves() {
  tarrowSaves.scheduled = false;
  tarrowSaves.changed = false;
  tarrowSaves.running = true;
  FS.syncfs(false, function (error) {
    tarrowSaves.running = false;
    if (error) Module['tarrowPage'].savesFailed(error);
    if (tarrowSaves.changed) tarrowScheduleSaves();
  });
}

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

// A file is written to the browser's storage when the game syncs it to
// disk (fsync, as it does every saved day it writes and their folder);
// what is removed goes at the next turn of the browser.
function tarrowWatchSaves() {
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
