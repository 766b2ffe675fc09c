// Runs suma-diagonala in a terminal on the page, as a console runs it: the
// terminal echoes what is typed, Backspace deletes, Enter hands a line to
// the program, and Ctrl+D hands over what is typed, or on an empty line
// ends the input (xterm-pty's line discipline). Ctrl+V pastes, as if the
// text were typed; Ctrl+C copies what is selected, and with nothing
// selected interrupts the program, as a console does. When the program
// ends, the page says so. Below the terminal, buttons do the same for a
// touch screen, which has no Ctrl key: "Opreste" interrupts, "Copiaza"
// copies what is selected or else the whole dialogue, "Lipeste" pastes,
// and "Porneste din nou" starts a fresh run in a fresh screen, at any time.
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
  var stop = document.getElementById('stop');
  var copy = document.getElementById('copy');
  var paste = document.getElementById('paste');
  var message = document.getElementById('message');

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
  // Fitted before it is first drawn, so that it is drawn once.
  fit.fit();
  screen.querySelector('.xterm-accessibility-tree').setAttribute('aria-label', 'Ecranul programului');
  // The terminal fills what the page leaves it, whatever the window, and
  // whether or not the end of a run is shown below it.
  new ResizeObserver(function () { fit.fit(); }).observe(screen);
  // A soft keyboard that covers part of the page leaves a smaller visual
  // viewport; where the browser does not make the page smaller itself, the
  // page is fitted to what is left, so that the cursor's row stays above
  // the keyboard.
  var visible = window.visualViewport;
  if (visible) {
    var fitToVisible = function () {
      document.body.style.height = visible.height + 'px';
      document.body.style.transform = 'translate(' + visible.offsetLeft + 'px, ' + visible.offsetTop + 'px)';
      terminal.scrollToBottom();
    };
    visible.addEventListener('resize', fitToVisible);
    visible.addEventListener('scroll', fitToVisible);
  }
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
  //
  // Ctrl+S, Ctrl+Q, Ctrl+Z and Ctrl+\ do nothing. A student knows them as
  // save, quit and undo, or Ctrl+Z as a Windows console's end of input; a
  // terminal takes them for flow control (Ctrl+S stops the screen while the
  // program reads on, and the sum may never show), suspend and quit (which
  // throw away the line being typed while the screen still shows it).
  terminal.attachCustomKeyEventHandler(function (event) {
    // Known by its code: WebKitGTK does not name Shift+Tab 'Tab'.
    if (event.keyCode === 9 && !event.ctrlKey && !event.altKey && !event.metaKey) return false;
    var key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    var ctrlAlone = event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
    if (ctrlAlone && (key === 's' || key === 'q' || key === 'z' || key === '\\')) {
      event.preventDefault();
      return false;
    }
    var pasteKeys = (event.ctrlKey && !event.altKey && !event.metaKey && key === 'v') ||
      (event.shiftKey && !event.ctrlKey && !event.altKey && key === 'Insert');
    var copyKeys = (event.ctrlKey && !event.altKey && !event.metaKey && (key === 'c' || key === 'Insert')) &&
      (terminal.hasSelection() || event.shiftKey);
    if (copyKeys && event.type === 'keydown') {
      event.preventDefault();
      if (terminal.hasSelection()) copyText(terminal.getSelection());
    }
    return !pasteKeys && !copyKeys;
  });

  // Puts a text on the clipboard: the browser copies from a selected text
  // field, here the terminal's own, which keeps the focus. Gives whether
  // the browser did.
  function copyText(text) {
    field.focus();
    field.value = text;
    field.select();
    try {
      return document.execCommand('copy');
    } catch (error) {
      return false;
    } finally {
      field.value = '';
    }
  }

  // The whole dialogue so far, screen and scroll-back, as text: a line that
  // the screen's width wrapped is one line again, and no line keeps the
  // blanks that end it, nor are the empty rows below the last line kept.
  function dialogueText() {
    var buffer = terminal.buffer.active;
    var lines = [];
    for (var y = 0; y < buffer.length; y++) {
      var row = buffer.getLine(y);
      var text = row.translateToString();
      if (row.isWrapped && lines.length > 0) lines[lines.length - 1] += text;
      else lines.push(text);
    }
    lines = lines.map(function (line) { return line.replace(/ +$/, ''); });
    while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
    return lines.join('\n');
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
  function pasteText(text) {
    var lines = text.split(/\r\n|\r|\n/);
    for (var k = 0; k < lines.length; k++) {
      var line = lines[k].slice(0, lineLimit) + (k < lines.length - 1 ? '\r' : '');
      if (line) terminal.input(line);
    }
  }
  screen.addEventListener('paste', function (event) {
    event.preventDefault();
    event.stopPropagation();
    pasteText(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
    field.value = '';
  }, true);

  // The buttons. A press does not take the focus from the terminal, so a
  // tablet's keyboard stays up; after "Opreste", "Copiaza" and "Lipeste"
  // the terminal has it again in any case, with the line being typed.
  function say(text) { message.textContent = text; }
  document.getElementById('controls').addEventListener('mousedown', function (event) {
    event.preventDefault();
  });
  // The same as Ctrl+C with nothing selected: the line discipline takes it.
  stop.addEventListener('click', function () {
    say('');
    terminal.input('\x03');
    terminal.focus();
  });
  copy.addEventListener('click', function () {
    var selected = terminal.hasSelection();
    var text = selected ? terminal.getSelection() : dialogueText();
    var done = selected ? 'Am copiat textul selectat.' : 'Am copiat tot dialogul.';
    var refused = 'Browserul nu a permis copierea.';
    say('');
    if (copyText(text)) {
      say(done);
    } else if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(function () { say(done); }, function () { say(refused); });
    } else {
      say(refused);
    }
    terminal.focus();
  });
  // What the clipboard holds, given as Ctrl+V gives it. Each press reads
  // it again, and the pastes keep the order of the presses.
  var pastes = Promise.resolve();
  paste.addEventListener('click', function () {
    say('');
    terminal.focus();
    var reading = navigator.clipboard && navigator.clipboard.readText
      ? navigator.clipboard.readText() : Promise.reject(new Error('no clipboard'));
    pastes = pastes.then(function () { return reading; }).then(function (text) {
      if (text === '') say('Clipboardul este gol: nu este nimic de lipit.');
      else pasteText(text);
    }, function () {
      say('Browserul nu a permis paginii sa citeasca clipboardul. Lipiti cu Ctrl+V.');
    }).then(function () { terminal.focus(); });
  });

  var master = null;

  // The end of a run: nothing typed or pasted reaches the terminal after
  // it, Ctrl+C included. The focus stays in the terminal, however the run
  // ended: on "Porneste din nou", one Enter more than the last, or a held
  // one, would start a fresh run and wipe the sum. Tab reaches the button.
  function end(text, status) {
    terminal.options.disableStdin = true;
    endedText.textContent = text;
    ended.hidden = false;
    stop.hidden = true;
    paste.hidden = true;
    screen.dataset.status = String(status);
    terminal.focus();
  }

  // A fresh run, also while one is under way: that one is left, and
  // nothing it does later reaches the page.
  function run() {
    var pty = openpty();
    if (master) {
      master.dispose();
      terminal.reset();
    }
    master = pty.master;
    var current = function () { return master === pty.master; };
    // Nor does the line discipline stop the screen, suspend or quit for
    // those characters when a paste or a soft keyboard brings them: no flow
    // control, and the quit and suspend characters disabled (0).
    var termios = pty.slave.ioctl('TCGETS');
    var characters = termios.cc.slice();
    characters[Flags.VQUIT] = 0;
    characters[Flags.VSUSP] = 0;
    pty.slave.ioctl('TCSETS', {iflag: termios.iflag & ~Flags.IXON, oflag: termios.oflag, cflag: termios.cflag,
      lflag: termios.lflag, cc: characters});
    terminal.options.disableStdin = false;
    terminal.loadAddon(master);
    ended.hidden = true;
    stop.hidden = false;
    paste.hidden = false;
    say('');
    delete screen.dataset.status;
    screen.dataset.waits = '0';
    terminal.focus();
    // Ctrl+C with nothing selected: the line discipline signals SIGINT, and
    // the run ends as a console's does, with 128 + 2. The program, asleep in
    // its read, is left to the garbage collector.
    pty.slave.onSignal(function (signal) {
      if (signal === 'SIGINT' && current()) {
        end('Programul a fost intrerupt cu Ctrl+C (starea de iesire 130).', 130);
      }
    });
    createProgram({
      pty: pty.slave,
      // The WebAssembly compiled at the start of the page's script; the
      // program starts at once, and runs until it first waits for input.
      instantiateWasm: function (imports, receive) {
        var instance = new WebAssembly.Instance(sumaDiagonalaProgram, imports);
        receive(instance);
        return instance.exports;
      },
      onWaitForInput: function () {
        if (current()) screen.dataset.waits = String(Number(screen.dataset.waits) + 1);
      },
      onExit: function (status) {
        if (current()) end('Programul s-a incheiat (starea de iesire ' + status + ').', status);
      },
    });
  }

  again.addEventListener('click', run);
  run();

  // Served from a web site, the page can be installed as an app and opens
  // with no network once it has been seen: its manifest and its service
  // worker. Opened from its folder, or where the browser offers neither,
  // it is a plain page and asks for neither.
  if ((location.protocol === 'https:' || location.protocol === 'http:') && 'serviceWorker' in navigator) {
    var manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    navigator.serviceWorker.register('service-worker.js').catch(function () {});
  }
})();
