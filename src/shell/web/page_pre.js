// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of start-up: options from the address, the data directory
// loaded from IndexedDB before main reads it, the download shown as it
// arrives, and the time of the first frame.

// ?bane=N&sprog=CODE as on the command line.  (Full screen needs a key
// press or a click first, so it is not an option here.)
Module['arguments'] = (function () {
  var query = new URLSearchParams(location.search), args = [];
  ['bane', 'sprog'].forEach(function (name) {
    if (query.has(name)) args.push('--' + name, query.get(name));
  });
  return args;
})();

Module['preRun'] = (Module['preRun'] || []).concat(function () {
  // The same path as on the desktop under emscripten's HOME, /home/web_user.
  var dir = '/home/web_user/.local/share/snovari';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('snovari-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('snovari: no stored data files', error);
    removeRunDependency('snovari-data');
  });
});

// Streams the wasm so the page can show how much has arrived.
Module['instantiateWasm'] = function (imports, receive) {
  fetch('index.wasm', {credentials: 'same-origin'}).then(function (response) {
    var total = +response.headers.get('Content-Length') || 0, seen = 0;
    var reader = response.body.getReader();
    var counted = new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (part) {
          if (part.done) return controller.close();
          seen += part.value.length;
          if (Module['onProgress']) Module['onProgress'](seen, total);
          controller.enqueue(part.value);
        });
      }
    });
    var wasm = new Response(counted, {headers: {'Content-Type': 'application/wasm'}});
    return WebAssembly.instantiateStreaming(wasm, imports);
  }).then(function (result) {
    receive(result.instance, result.module);
  }, function (error) {
    if (Module['onFailure']) Module['onFailure'](error);
  });
  return {};
};
