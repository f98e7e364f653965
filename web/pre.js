// Runs inside the game's module (emcc --pre-js), before the game starts.
// The game's command line names the data files' folder (packed beside the
// game, see cmake/web.cmake) and the folder of saved days, which is the
// browser's IndexedDB (IDBFS): read in before the game starts, and written
// back after every change to a file in it, as soon as the game gives the
// browser its turn (the game waits for a key after every turn).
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

// After each change to the folder: a file written and closed, renamed,
// removed, a folder made or removed.
function tarrowWatchSaves() {
  ['rename', 'unlink', 'rmdir', 'mkdir'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (path, other) {
      var result = original.apply(FS, arguments);
      if (tarrowInSaves(path) || tarrowInSaves(other)) tarrowScheduleSaves();
      return result;
    };
  });
  var close = FS.close;
  FS.close = function (stream) {
    var result = close.apply(FS, arguments);
    // Opened for writing: O_WRONLY or O_RDWR.
    if (stream && tarrowInSaves(stream.path) && (stream.flags & 3) !== 0) tarrowScheduleSaves();
    return result;
  };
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
