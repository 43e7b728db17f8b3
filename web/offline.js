// Offline play: registers the service worker (sw.js) where browsers allow one (https, or this
// machine); elsewhere the page loads the game from the network as it always did. The worker is
// registered once the page has loaded, so on a first visit its downloads do not slow the game's.
(function () {
  'use strict';

  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('kivalor: offline play is not available: ' + (e && e.message || e));
    });
  });
})();
