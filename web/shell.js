// The page shell of the web game: checks the browser can run it, shows loading progress, starts
// kivalor.js, unlocks audio on the first gesture and offers fullscreen. The game pauses itself on
// a hidden tab through its own visibility listener.
(function () {
  'use strict';

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var loadingText = document.getElementById('loading-text');
  var fullscreenButton = document.getElementById('fullscreen');

  // What tests and tools can read: ready once the first frame is drawn.
  // heapBytesAtFirstFrame: the size of the game's WebAssembly memory then.
  var state = { ready: false, runtimeReadyMs: null, firstFrameMs: null, heapBytesAtFirstFrame: null, error: null };
  window.kivalor = state;

  function showProblem(text) {
    state.error = text;
    loading.classList.add('done');
    document.getElementById('problem-text').textContent = text;
    document.getElementById('problem').hidden = false;
    console.error('kivalor: ' + text);
  }

  function hasWebAssembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  function hasWebGL() {
    try {
      var probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  if (!hasWebAssembly()) {
    showProblem('This browser cannot run WebAssembly, which the game needs. ' +
                'Please open it in a current version of Firefox, Chrome, Edge or Safari.');
    return;
  }
  if (!hasWebGL()) {
    showProblem('This browser has WebGL turned off or unavailable, so the game cannot draw. ' +
                'Turn on hardware acceleration in the browser settings, or try another browser.');
    return;
  }

  // --- Loading progress (emscripten reports downloads through setStatus) ---------------------
  var totalDependencies = 0;
  function setProgress(fraction, text) {
    fill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    if (text) loadingText.textContent = text;
  }

  // --- Sound: browsers start audio suspended until the player touches the page ---------------
  // Every gesture tries again: the game may open its audio device after the first one. (The game
  // itself pauses, sound included, when the tab is hidden.)
  function resumeAudio() {
    if (document.hidden) return;
    var resume = window.Module && Module._kivalor_audio_resume;
    if (typeof resume === 'function') resume();
  }
  ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'keydown', 'mousedown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  document.addEventListener('visibilitychange', resumeAudio);

  // --- Fullscreen -----------------------------------------------------------------------------
  var root = document.documentElement;
  if (root.requestFullscreen || root.webkitRequestFullscreen) {
    fullscreenButton.hidden = false;
    fullscreenButton.addEventListener('click', function () {
      if (document.fullscreenElement || document.webkitFullscreenElement) {
        (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      } else {
        var request = root.requestFullscreen || root.webkitRequestFullscreen;
        var done = request.call(root);
        if (done && done.catch) done.catch(function () {});
      }
      canvas.focus();
    });
  }

  // --- The module -----------------------------------------------------------------------------
  var query = new URLSearchParams(window.location.search);
  var args = [];
  // Test and tool switches, e.g. ?day=2&autoplay=1 or ?scene=99&dev=1&echo=1 (only whole numbers and
  // known names pass). A scene asked for by anything but its number is refused here; the game
  // itself refuses a scene it does not have, or a developer scene without dev=1.
  var asked = ['scene', 'day'].filter(function (name) { return query.has(name); });
  for (var i = 0; i < asked.length; ++i) {
    var value = query.get(asked[i]);
    if (!/^\d{1,6}$/.test(value)) {
      showProblem('There is no scene "' + value + '": ?' + asked[i] + '= takes the number of a scene.');
      return;
    }
    args.push('--' + asked[i], value);
  }
  if (query.get('dev') === '1') args.push('--dev');
  if (query.get('autoplay') === '1') args.push('--autoplay');
  if (/^\d{1,9}$/.test(query.get('seed') || '')) args.push('--seed', query.get('seed'));
  if (query.get('echo') === '1') args.push('--test-input-echo');

  window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      if (!text) return;
      var m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) setProgress(parseFloat(m[1]) / parseFloat(m[2]), 'Loading… ' + Math.round(100 * m[1] / m[2]) + '%');
      else loadingText.textContent = text.replace('...', '…');
    },
    monitorRunDependencies: function (left) {
      totalDependencies = Math.max(totalDependencies, left);
      if (totalDependencies > 0 && left > 0) setProgress((totalDependencies - left) / totalDependencies);
    },
    // Files loaded and WebAssembly compiled: what follows until the first frame is the game's start-up.
    onRuntimeInitialized: function () {
      state.runtimeReadyMs = performance.now();
    },
    onFirstFrame: function (heapBytes) {
      state.ready = true;
      state.firstFrameMs = performance.now();
      state.heapBytesAtFirstFrame = heapBytes;
      setProgress(1);
      loading.classList.add('done');
      canvas.focus();
      console.log('kivalor: ready after ' + state.firstFrameMs.toFixed(0) + ' ms');
    },
    // The game refused to start (a scene it does not have, a developer scene without dev=1).
    onStartProblem: function (text) {
      showProblem('The game cannot start: ' + text + '.');
    },
    onAbort: function (what) {
      showProblem('The game stopped unexpectedly (' + what + '). Reloading the page may help.');
    },
  };

  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    showProblem('The graphics context was lost. Please reload the page.');
  }, false);

  var script = document.createElement('script');
  script.src = 'kivalor.js';
  script.async = true;
  script.onerror = function () {
    showProblem('The game files could not be loaded. Check the connection and reload the page.');
  };
  document.body.appendChild(script);
})();
