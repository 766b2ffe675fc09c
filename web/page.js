// Runs suma-diagonala in a terminal on the page, as a console runs it: the
// terminal echoes what is typed, Backspace deletes, Enter hands a line to
// the program, and Ctrl+D hands over what is typed, or on an empty line
// ends the input (xterm-pty's line discipline). When the program ends, the
// page says so and offers to run it again, a fresh run in a fresh screen.
//
// The terminal's element carries, for tests, how many times the program has
// waited for input (data-waits) and, once it has ended, its exit status
// (data-status).
(function () {
  'use strict';
  var screen = document.getElementById('terminal');
  var ended = document.getElementById('ended');
  var endedText = document.getElementById('ended-text');
  var again = document.getElementById('again');

  // The text lives in the DOM, where screen readers find it.
  var terminal = new Terminal({screenReaderMode: true});
  var fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(screen);
  // The terminal fills what the page leaves it, whatever the window, and
  // whether or not the end of a run is shown below it.
  new ResizeObserver(function () { fit.fit(); }).observe(screen);

  var master = null;

  function run() {
    var pty = openpty();
    if (master) master.dispose();
    master = pty.master;
    terminal.reset();
    terminal.loadAddon(master);
    ended.hidden = true;
    delete screen.dataset.status;
    screen.dataset.waits = '0';
    terminal.focus();
    createProgram({
      pty: pty.slave,
      onWaitForInput: function () {
        screen.dataset.waits = String(Number(screen.dataset.waits) + 1);
      },
      onExit: function (status) {
        endedText.textContent = 'Programul s-a incheiat (starea de iesire ' + status + ').';
        ended.hidden = false;
        screen.dataset.status = String(status);
        again.focus();
      },
    });
  }

  again.addEventListener('click', run);
  run();
})();
