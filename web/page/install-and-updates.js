// Served from a web site, the page can be installed as an app and opens
// with no network once it has been seen: its manifest and its service
// worker. Opened from its folder, or where the browser offers neither,
// it is a plain page and asks for neither.
export function startInstallAndUpdates() {
  if ((location.protocol === 'https:' || location.protocol === 'http:') && 'serviceWorker' in navigator) {
    var manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    // A release that changes any of the page's files installs itself in
    // the background and serves the page from its next opening: the page
    // says so once it is ready. Its first installation says nothing.
    var controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (controlled) document.getElementById('update').hidden = false;
      controlled = true;
    });
    // The browser looks for a release when the page is opened, if it sees
    // fit, and never while the page stays open: a classroom's page, or an
    // app kept open on a tablet, asks itself, at load, every hour, and
    // whenever it comes back to the foreground. A check that fails
    // (offline, the site gone) changes nothing.
    navigator.serviceWorker.register('service-worker.js').then(function (registration) {
      var check = function () { registration.update().catch(function () {}); };
      check();
      setInterval(check, 60 * 60 * 1000);
      document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'visible') check();
      });
    }).catch(function () {});
  }
}
