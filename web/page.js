// Runs suma-diagonala in a terminal on the page, as a console runs it: the
// terminal echoes what is typed, Backspace deletes, Enter hands a line to
// the program, and Ctrl+D hands over what is typed, or on an empty line
// ends the input (xterm-pty's line discipline). Ctrl+V pastes, as if the
// text were typed; Ctrl+C copies what is selected, and with nothing
// selected interrupts the program, as a console does. When the program
// ends, the page says so and offers to run it again, a fresh run in a
// fresh screen.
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

  // The text lives in the DOM, where screen readers find it, and what they
  // say of the terminal is said in Romanian. One font and one row height in
  // every browser.
  Terminal.strings.promptLabel = 'Intrarea programului';
  Terminal.strings.tooMuchOutput = 'Prea mult text de citit deodata: citeste randurile ecranului unul cate unul';
  var terminal = new Terminal({
    screenReaderMode: true,
    fontFamily: '"DejaVu Sans Mono", Menlo, Consolas, "Liberation Mono", monospace',
    fontSize: 15,
    lineHeight: 1.2,
  });
  var fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(screen);
  screen.querySelector('.xterm-accessibility-tree').setAttribute('aria-label', 'Ecranul programului');
  // The terminal fills what the page leaves it, whatever the window, and
  // whether or not the end of a run is shown below it.
  new ResizeObserver(function () { fit.fit(); }).observe(screen);
  // A tap on the terminal opens a tablet's keyboard: it needs the focus
  // given by the tap itself.
  screen.addEventListener('click', function () { terminal.focus(); });

  var field = terminal.textarea;

  // Keys that the browser, not the terminal, should handle: xterm.js would
  // send Ctrl+V as a control character of its own, which the line
  // discipline takes for "literal next". Left to the browser, the paste
  // keys paste, through the paste handler below. The copy keys copy what
  // is selected on the screen: browsers copy at Ctrl+C but not at
  // Ctrl+Shift+C, so the page copies at both. Ctrl+C with nothing selected
  // stays the terminal's, and Ctrl+Shift+C then does nothing.
  //
  // Tab and Shift+Tab move the focus, as everywhere on a page, and type
  // nothing: blanks separate the numbers, so a tab was never needed.
  terminal.attachCustomKeyEventHandler(function (event) {
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey) return false;
    var key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    var paste = (event.ctrlKey && !event.altKey && !event.metaKey && key === 'v') ||
      (event.shiftKey && !event.ctrlKey && !event.altKey && key === 'Insert');
    var copy = (event.ctrlKey && !event.altKey && !event.metaKey && (key === 'c' || key === 'Insert')) &&
      (terminal.hasSelection() || event.shiftKey);
    if (copy && event.type === 'keydown') {
      event.preventDefault();
      if (terminal.hasSelection()) copySelection();
    }
    return !paste && !copy;
  });

  // Copies what is selected on the screen: the browser copies from a
  // selected text field, here the terminal's own.
  function copySelection() {
    field.value = terminal.getSelection();
    field.select();
    document.execCommand('copy');
    field.value = '';
  }

  // Some tablets' keyboards, and dictation, give text as input events with
  // no key events at all. xterm.js takes none of those in its screen-reader
  // mode, which keeps the terminal's text in the DOM, so they are taken
  // here, before the field changes: text, a line break, or a deletion that
  // no key press came with. Key presses, and composition (IME), are
  // xterm.js's own.
  var keyDown = false;
  field.addEventListener('keydown', function () { keyDown = true; }, true);
  // The key that ends a run is let go on the page's button.
  document.addEventListener('keyup', function () { keyDown = false; }, true);
  field.addEventListener('blur', function () { keyDown = false; });
  // Keyboards that send key code 229 outside a composition give their text
  // in the input events that follow. xterm.js would look for it in the
  // field once, a moment later, and miss what comes after that moment; so
  // such a key goes no further than here, and its text is taken below.
  screen.addEventListener('keydown', function (event) {
    if (event.keyCode === 229 && !event.isComposing) event.stopPropagation();
  }, true);
  var softKeys = {insertLineBreak: '\r', insertParagraph: '\r', deleteContentBackward: '\x7f'};
  field.addEventListener('beforeinput', function (event) {
    if (keyDown || event.isComposing) return;
    var data = event.inputType === 'insertText' ? event.data : softKeys[event.inputType];
    if (!data) return;
    event.preventDefault();
    terminal.input(data);
  });

  // A paste is given to the terminal as if typed, a line at a time: the
  // line discipline copies each piece it is given, and each line, in one
  // call, which a megabyte overflows. A line is cut at 4095 characters, as
  // a Linux terminal cuts it.
  var lineLimit = 4095;
  screen.addEventListener('paste', function (event) {
    event.preventDefault();
    event.stopPropagation();
    var text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    var lines = text.split(/\r\n|\r|\n/);
    for (var k = 0; k < lines.length; k++) {
      var line = lines[k].slice(0, lineLimit) + (k < lines.length - 1 ? '\r' : '');
      if (line) terminal.input(line);
    }
    field.value = '';
  }, true);

  var master = null;

  // The end of a run: nothing typed or pasted reaches the terminal after
  // it, Ctrl+C included.
  function end(text, status) {
    terminal.options.disableStdin = true;
    endedText.textContent = text;
    ended.hidden = false;
    screen.dataset.status = String(status);
    again.focus();
  }

  function run() {
    var pty = openpty();
    if (master) master.dispose();
    master = pty.master;
    terminal.reset();
    terminal.options.disableStdin = false;
    terminal.loadAddon(master);
    ended.hidden = true;
    delete screen.dataset.status;
    screen.dataset.waits = '0';
    terminal.focus();
    // Ctrl+C with nothing selected: the line discipline signals SIGINT, and
    // the run ends as a console's does, with 128 + 2. The program, asleep in
    // its read, is left to the garbage collector.
    pty.slave.onSignal(function (signal) {
      if (signal === 'SIGINT') {
        end('Programul a fost intrerupt cu Ctrl+C (starea de iesire 130).', 130);
      }
    });
    createProgram({
      pty: pty.slave,
      onWaitForInput: function () {
        screen.dataset.waits = String(Number(screen.dataset.waits) + 1);
      },
      onExit: function (status) {
        end('Programul s-a incheiat (starea de iesire ' + status + ').', status);
      },
    });
  }

  again.addEventListener('click', run);
  run();
})();
