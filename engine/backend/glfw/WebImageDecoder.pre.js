// Part of kivalor.js (linked with --pre-js, so it sees emscripten's FS and run dependencies): the
// browser decodes the atlas pages while the WebAssembly is still being compiled. Once the preloaded
// files are in the virtual file system, each PNG under /assets/atlas is handed to
// createImageBitmap, exactly as stored (no premultiplying, no colour conversion); the game starts
// when all of them are decoded or have failed, and engine/backend/glfw/WebImageDecoder.cpp takes
// them from Module.kivalorImages into their textures. A page that failed is decoded by the game.
(function () {
  'use strict';
  var folder = '/assets/atlas';
  if (typeof createImageBitmap !== 'function') return;
  if (!Module.preRun) Module.preRun = [];
  if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];
  Module.kivalorImages = {};
  Module.preRun.push(function () {
    addRunDependency('kivalor-images');
    var pending = 0;
    function done() {
      if (--pending === 0) removeRunDependency('kivalor-images');
    }
    function decodeAll() {
      var names = [];
      try {
        names = FS.readdir(folder);
      } catch (e) {
        // no atlas: nothing to decode
      }
      names = names.filter(function (n) { return n.slice(-4).toLowerCase() === '.png'; });
      pending = names.length + 1;
      names.forEach(function (n) {
        var path = folder + '/' + n;
        createImageBitmap(new Blob([FS.readFile(path)], { type: 'image/png' }),
                          { premultiplyAlpha: 'none', colorSpaceConversion: 'none' })
          .then(function (image) { Module.kivalorImages[path] = image; }, function () {})
          .then(done);
      });
      done();
    }
    // The preloaded files arrive through their own run dependency: wait until the atlas index is there.
    (function waitForFiles(tries) {
      if (FS.analyzePath(folder + '/atlas.toml').exists || tries > 500) decodeAll();
      else setTimeout(function () { waitForFiles(tries + 1); }, 2);
    })(0);
  });
})();
