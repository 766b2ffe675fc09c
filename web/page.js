// Runs suma-diagonala in a terminal on the page, as a console runs it: the
// terminal echoes what is typed, Backspace deletes, Enter hands a line to
// the program, and Ctrl+D hands over what is typed, or on an empty line
// ends the input (xterm-pty's line discipline). Ctrl+V pastes, as if the
// text were typed; Ctrl+C copies what is selected, and with nothing
// selected interrupts the program, as a console does. When the program
// ends, the page says so. Below the terminal, buttons do the same for a
// touch screen, which has no Ctrl key: "Oprește" interrupts, "Copiază"
// copies what is selected or else the whole dialogue, "Lipește" pastes,
// and "Pornește din nou" starts a fresh run at any time, below the earlier
// ones, as a console does: they stay above it, each with how it ended.
//
// Beside the terminal, the matrix fills as the program takes each element,
// from what the program hands the page (web/program.cpp), never from what
// was typed; under it, the diagonal's terms and the program's own sum.
//
// "Deschide un fișier", or a file dropped on the page, starts a run whose
// standard input is that file, as `suma-diagonala < date.in` at a console;
// "Salvează" downloads what that run wrote to standard output, as
// `> date.out` would hold it, or a typed run's dialogue.
//
// The page's own texts are Romanian with its letters; the program's, in the
// terminal, stay as the program writes them.
//
// The terminal's element carries, for tests, how many runs have started
// (data-runs), how many times the current one has waited for input
// (data-waits) and, once it has ended, its exit status (data-status).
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
  var starting = document.getElementById('starting');
  var result = document.getElementById('result');
  var sum = document.getElementById('sum');
  var openFile = document.getElementById('open');
  var save = document.getElementById('save');
  var fileInput = document.getElementById('file');

  // The text lives in the DOM, where screen readers find it, and what they
  // say of the terminal is said in Romanian. One font and one row height in
  // every browser.
  Terminal.strings.promptLabel = 'Intrarea programului';
  Terminal.strings.tooMuchOutput = 'Prea mult text de citit deodată: citește rândurile ecranului unul câte unul';
  // The text's size, from 15 px up to 40 px for a classroom's projector
  // (the page's own buttons; Ctrl+Plus and Ctrl+Minus stay the browser's
  // zoom): the size chosen is kept for the next visit, where the browser
  // lets the page keep it.
  var textSizes = [15, 18, 22, 26, 32, 40];
  var sizeKept = 'suma-diagonala: text size';
  var sizeAt = 0;
  try {
    sizeAt = Math.max(0, textSizes.indexOf(Number(localStorage.getItem(sizeKept))));
  } catch (error) {}
  // Light or dark, as the system prefers, and as the page around it is.
  var prefersDark = window.matchMedia ? window.matchMedia('(prefers-color-scheme: dark)') : {matches: true};
  var themes = {
    dark: {background: '#000000', foreground: '#ffffff', cursor: '#ffffff', cursorAccent: '#000000',
      selectionBackground: 'rgba(255, 255, 255, 0.3)'},
    light: {background: '#ffffff', foreground: '#000000', cursor: '#000000', cursorAccent: '#ffffff',
      selectionBackground: 'rgba(0, 0, 0, 0.25)'},
  };
  var terminal = new Terminal({
    screenReaderMode: true,
    fontFamily: '"DejaVu Sans Mono", Menlo, Consolas, "Liberation Mono", monospace',
    fontSize: textSizes[sizeAt],
    lineHeight: 1.2,
    theme: prefersDark.matches ? themes.dark : themes.light,
  });
  if (prefersDark.addEventListener) {
    prefersDark.addEventListener('change', function () {
      terminal.options.theme = prefersDark.matches ? themes.dark : themes.light;
    });
  }
  // The matrix goes beside the terminal where that leaves the terminal 60
  // columns at the text's size, else under it: on a phone, or at the
  // largest text on a small screen. There it folds, and so does the help,
  // so that the dialogue keeps its room (their summaries open them); back
  // beside, they open again.
  var work = document.getElementById('work');
  var matrixPanel = document.getElementById('matrix-panel');
  var help = document.getElementById('help');
  function placeMatrix() {
    var size = textSizes[sizeAt];
    matrixPanel.style.fontSize = size + 'px';
    var panelWidth = Math.min(0.4 * window.innerWidth, 30 * size);
    var under = window.innerWidth - panelWidth < 60 * 0.6 * size;
    if (under !== work.classList.contains('under')) {
      work.classList.toggle('under', under);
      matrixPanel.open = !under;
      help.open = !under;
    }
  }
  placeMatrix();
  window.addEventListener('resize', placeMatrix);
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
  // The browser itself scrolls the terminal's scroll bar when the terminal
  // changes size (a line below it shown or hidden, a soft keyboard), and
  // xterm.js takes that for the reader scrolling up: the output would go
  // on below the screen, out of sight, until a key is pressed. A scroll
  // that no wheel, finger or scroll-bar drag made leaves a terminal that
  // was at its bottom there.
  var viewport = screen.querySelector('.xterm-viewport');
  var movedByHand = 0;
  var held = false;
  ['wheel', 'touchmove'].forEach(function (type) {
    screen.addEventListener(type, function () { movedByHand = Date.now(); }, {capture: true, passive: true});
  });
  screen.addEventListener('pointerdown', function () { held = true; }, true);
  document.addEventListener('pointerup', function () { held = false; }, true);
  var wasAtBottom = true;
  screen.addEventListener('scroll', function () {
    wasAtBottom = terminal.buffer.active.viewportY === terminal.buffer.active.baseY;
  }, true);
  viewport.addEventListener('scroll', function () {
    if (wasAtBottom && !held && Date.now() - movedByHand > 1000) terminal.scrollToBottom();
  });
  var smaller = document.getElementById('smaller');
  var larger = document.getElementById('larger');
  function showSizeLimits() {
    smaller.setAttribute('aria-disabled', String(sizeAt === 0));
    larger.setAttribute('aria-disabled', String(sizeAt === textSizes.length - 1));
  }
  function resizeText(by) {
    var to = Math.min(Math.max(sizeAt + by, 0), textSizes.length - 1);
    if (to === sizeAt) return;
    sizeAt = to;
    terminal.options.fontSize = textSizes[sizeAt];
    placeMatrix();
    fit.fit();
    terminal.scrollToBottom();
    showSizeLimits();
    try {
      localStorage.setItem(sizeKept, String(textSizes[sizeAt]));
    } catch (error) {}
  }
  showSizeLimits();
  // Like the buttons below the terminal, these leave it the focus.
  document.getElementById('text-size').addEventListener('mousedown', function (event) {
    event.preventDefault();
  });
  smaller.addEventListener('click', function () { resizeText(-1); });
  larger.addEventListener('click', function () { resizeText(1); });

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

  // The whole dialogue of the current run, as text: a line that the
  // screen's width wrapped is one line again, and no line keeps the blanks
  // that end it, nor are the empty rows below the last line kept.
  function dialogueText() {
    var buffer = terminal.buffer.active;
    var lines = [];
    for (var y = Math.max(runStart ? runStart.line : 0, 0); y < buffer.length; y++) {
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
  // tablet's keyboard stays up; after "Oprește", "Copiază" and "Lipește"
  // the terminal has it again in any case, with the line being typed.
  function say(text) { message.textContent = text; }
  var controls = document.getElementById('controls');
  controls.addEventListener('mousedown', function (event) {
    event.preventDefault();
  });
  // Whether the last press was a finger's: a touch screen is told what it
  // can do, not which keys to press.
  var byTouch = false;
  controls.addEventListener('pointerdown', function (event) { byTouch = event.pointerType === 'touch'; }, true);
  document.addEventListener('keydown', function () { byTouch = false; }, true);
  // The same as Ctrl+C with nothing selected: the line discipline takes it.
  var stoppedByButton = false;
  stop.addEventListener('click', function () {
    say('');
    stoppedByButton = true;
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
      say('Browserul nu a permis paginii să citească clipboardul. ' + (byTouch
        ? 'Permite-i accesul la clipboard din setările site-ului și apasă din nou „Lipește”.'
        : 'Lipește cu Ctrl+V.'));
    }).then(function () { terminal.focus(); });
  });

  // The matrix as the program takes it, with the row and column numbers
  // as headers; the cell being asked is the current one. A fresh run
  // starts with none; the earlier run's stays below, folded, as it stood.
  var matrixTable = document.getElementById('matrix');
  var matrixHint = document.getElementById('matrix-hint');
  var matrixEmpty = document.getElementById('matrix-empty');
  var matrixState = document.getElementById('matrix-state');
  var matrixLegend = document.getElementById('matrix-legend');
  var terms = document.getElementById('terms');
  // The order taken, the table's cells, the diagonal's values and the
  // cell being asked; null before the program takes an order.
  var matrix = null;

  function element(name, text, attributes) {
    var made = document.createElement(name);
    if (text) made.textContent = text;
    for (var key in attributes) made.setAttribute(key, attributes[key]);
    return made;
  }

  function clearMatrix() {
    matrix = null;
    matrixHint.hidden = false;
    [matrixEmpty, matrixTable, terms, matrixLegend, matrixState].forEach(function (shown) { shown.hidden = true; });
    matrixTable.textContent = '';
    matrixTable.className = 'matrix';
  }

  // The earlier run's matrix, as it stood, under the current one; its
  // copy keeps no names of the current one's.
  var matrixEarlier = document.getElementById('matrix-earlier');
  function keepEarlierMatrix() {
    if (!matrix) return;
    while (matrixEarlier.lastChild.nodeName !== 'SUMMARY') matrixEarlier.removeChild(matrixEarlier.lastChild);
    [matrixEmpty, matrixTable, terms, matrixState].forEach(function (shown) {
      if (shown.hidden) return;
      var copy = shown.cloneNode(true);
      copy.removeAttribute('id');
      matrixEarlier.appendChild(copy);
    });
    matrixEarlier.hidden = false;
  }

  function drawMatrix(order) {
    matrix = {order: order, cells: [], diagonal: [], asked: null};
    matrixHint.hidden = true;
    matrixEmpty.hidden = order > 0;
    matrixTable.hidden = order <= 0;
    matrixLegend.hidden = order <= 0;
    if (order <= 0) {
      matrixEmpty.textContent = 'Programul a luat ordinul ' + order + ': matricea nu are niciun element.';
      return;
    }
    matrixTable.appendChild(element('caption', 'Matricea de ordin ' + order));
    var head = element('tr');
    head.appendChild(element('td'));
    for (var column = 1; column <= order; column++) {
      head.appendChild(element('th', String(column), {scope: 'col', 'aria-label': 'coloana ' + column}));
    }
    matrixTable.appendChild(element('thead')).appendChild(head);
    var body = matrixTable.appendChild(element('tbody'));
    for (var row = 1; row <= order; row++) {
      var line = body.appendChild(element('tr'));
      line.appendChild(element('th', String(row), {scope: 'row', 'aria-label': 'rândul ' + row}));
      var cells = [];
      for (column = 1; column <= order; column++) {
        var cell = line.appendChild(element('td'));
        cell.appendChild(element('span'));
        if (row === column) {
          cell.className = 'diagonal';
          cell.appendChild(element('span', ' (pe diagonala principală)', {'class': 'visually-hidden'}));
        }
        cells.push(cell);
      }
      matrix.cells.push(cells);
    }
    ask(0);
  }

  // The element asked for next, counted row by row from 0; none past the
  // last.
  function ask(count) {
    if (matrix.asked) matrix.asked.removeAttribute('aria-current');
    var order = matrix.order;
    matrix.asked = count < order * order ? matrix.cells[Math.floor(count / order)][count % order] : null;
    if (matrix.asked) matrix.asked.setAttribute('aria-current', 'true');
  }

  function fillMatrix(row, column, value) {
    matrix.cells[row][column].firstChild.textContent = String(value);
    if (row === column) matrix.diagonal[row] = value;
    ask(row * matrix.order + column + 1);
  }

  // The diagonal's terms, a negative one in brackets, and the program's own
  // sum: "1 + 5 + 9 = 15". A long line breaks between terms, never inside
  // one.
  function showTerms(programSum) {
    if (!matrix) return;
    terms.textContent = '';
    if (matrix.order <= 0) {
      terms.textContent = 'Nu are niciun termen: suma este ' + programSum + '.';
    } else {
      matrix.diagonal.forEach(function (value, k) {
        if (k > 0) terms.appendChild(document.createTextNode(' + '));
        terms.appendChild(element('span', value < 0 ? '(' + value + ')' : String(value)));
      });
      terms.appendChild(document.createTextNode(' = '));
      terms.appendChild(element('span', programSum));
    }
    terms.hidden = false;
  }

  // A run that ended before its matrix was whole leaves it as it stood,
  // marked, with how the run ended.
  function matrixLeft(how) {
    if (!matrix || !matrix.asked) return;
    ask(Infinity);
    matrixTable.className = 'matrix interrupted';
    matrixState.textContent = 'Matricea a rămas neterminată: ' + how;
    matrixState.hidden = false;
  }

  var master = null;
  // Where the current run's dialogue starts in the terminal (null: at the
  // top).
  var runStart = null;

  // The end of a run: nothing typed or pasted reaches the terminal after
  // it, Ctrl+C included. The focus stays in the terminal, however the run
  // ended: on "Pornește din nou", one Enter more than the last, or a held
  // one, would start a fresh run. Tab reaches the button. The buttons keep
  // their places: those of no use now only wait.
  function end(text, status) {
    matrixLeft(text.charAt(0).toLowerCase() + text.slice(1));
    terminal.options.disableStdin = true;
    endedText.textContent = text;
    ended.hidden = false;
    stop.disabled = true;
    paste.disabled = true;
    screen.dataset.status = String(status);
    terminal.focus();
  }

  // The sum, large below the terminal, once a run has ended well: taken
  // from the program's last line as it reaches the terminal, which may be
  // after the program's end, in pieces.
  var sumLine = /Suma elementelor de pe diagonala principala este (-?\d+)\s*$/;
  function showSum(written) {
    var found = sumLine.exec(written);
    if (!found) return;
    sum.textContent = found[1];
    result.hidden = false;
    showTerms(found[1]);
  }

  // Below the earlier run, and before the fresh one, a line that says how
  // the earlier one ended (its closing line, if it has one); one stopped by
  // the fresh one keeps what was typed on its last line. A run from a file
  // says which. The fresh run's dialogue starts after them.
  function separate(current, input) {
    var stopped = input ? 'Programul a fost oprit, ca să pornească din nou cu un fișier.'
      : 'Programul a fost oprit cu butonul „Pornește din nou”.';
    if (ended.hidden) matrixLeft(stopped.charAt(0).toLowerCase() + stopped.slice(1));
    var said = ended.hidden ? stopped : endedText.textContent;
    var newLine = terminal.buffer.active.cursorX > 0 ? '\r\n' : '';
    var from = input ? '\x1b[3m── Intrarea programului: fișierul „' + input.name + '” ──\x1b[23m\r\n' : '';
    terminal.write(newLine + '\x1b[3m── ' + said + ' ──\x1b[23m\r\n' + from, function () {
      if (!current()) return;
      if (runStart) runStart.dispose();
      runStart = terminal.registerMarker(0);
    });
  }

  // What "Salvează" saves of the current run: for a run from a file, the
  // file's name and what the program has written to standard output.
  var fromFile = null;

  // A fresh run, also while one is under way: that one is left, and
  // nothing it does later reaches the page. Its standard input is the
  // terminal, or a file's bytes (input: its name and bytes), read at once:
  // nothing can be typed to it.
  function run(input) {
    var pty = openpty();
    var earlier = master;
    master = pty.master;
    stoppedByButton = false;
    var current = function () { return master === pty.master; };
    if (earlier) {
      earlier.dispose();
      separate(current, input);
    }
    fromFile = input ? {name: input.name, output: []} : null;
    var output = fromFile && fromFile.output;
    keepEarlierMatrix();
    clearMatrix();
    // Nor does the line discipline stop the screen, suspend or quit for
    // those characters when a paste or a soft keyboard brings them: no flow
    // control, and the quit and suspend characters disabled (0).
    var termios = pty.slave.ioctl('TCGETS');
    var characters = termios.cc.slice();
    characters[Flags.VQUIT] = 0;
    characters[Flags.VSUSP] = 0;
    pty.slave.ioctl('TCSETS', {iflag: termios.iflag & ~Flags.IXON, oflag: termios.oflag, cflag: termios.cflag,
      lflag: termios.lflag, cc: characters});
    terminal.options.disableStdin = Boolean(input);
    terminal.loadAddon(master);
    // The last of what the run has written to the terminal, and whether it
    // has ended well.
    var written = '';
    var endedWell = false;
    master.onWrite(function (chunk) {
      if (!current()) return;
      written = (written + String.fromCharCode.apply(null, chunk[0])).slice(-100);
      if (endedWell) showSum(written);
    });
    ended.hidden = true;
    result.hidden = true;
    stop.disabled = Boolean(input);
    paste.disabled = Boolean(input);
    say('');
    delete screen.dataset.status;
    screen.dataset.waits = '0';
    screen.dataset.runs = String(Number(screen.dataset.runs || 0) + 1);
    terminal.focus();
    // Ctrl+C with nothing selected: the line discipline signals SIGINT, and
    // the run ends as a console's does, with 128 + 2. The program, asleep in
    // its read, is left to the garbage collector.
    pty.slave.onSignal(function (signal) {
      if (signal === 'SIGINT' && current()) {
        end(stoppedByButton ? 'Programul a fost oprit cu butonul „Oprește” (cod de ieșire 130).'
          : 'Programul a fost întrerupt cu Ctrl+C (cod de ieșire 130).', 130);
      }
    });
    createProgram({
      pty: pty.slave,
      input: input && input.bytes,
      onOutput: function (bytes) {
        if (output) Array.prototype.push.apply(output, bytes);
      },
      onOrderTaken: function (order) {
        if (current()) drawMatrix(order);
      },
      onElementTaken: function (row, column, value) {
        if (current()) fillMatrix(row, column, value);
      },
      // The WebAssembly compiled at the start of the page's script; the
      // program starts at once, and runs until it first waits for input.
      instantiateWasm: function (imports, receive) {
        var instance = new WebAssembly.Instance(sumaDiagonalaProgram, imports);
        receive(instance);
        return instance.exports;
      },
      onWaitForInput: function () {
        starting.hidden = true;
        if (current()) screen.dataset.waits = String(Number(screen.dataset.waits) + 1);
      },
      onExit: function (status) {
        starting.hidden = true;
        if (current()) {
          // The sum ends without a line break, as at a console, where the
          // shell's prompt goes on the next line: here the page moves the
          // cursor there, after all the program wrote. A larger text then
          // wraps the sum's line rather than cutting it, as xterm.js does
          // to the cursor's line.
          pty.slave.write('\n');
          endedWell = status === 0;
          if (endedWell) showSum(written);
          end((status === 0 ? 'Programul s-a încheiat cu succes' : 'Programul s-a încheiat cu o eroare') +
            ' (cod de ieșire ' + status + ').', status);
        }
      },
    });
  }

  again.addEventListener('click', function () { run(null); });
  run(null);

  // A file as the program's standard input: its bytes as they are, up to
  // 1 MiB. A larger one, or one the browser cannot read, starts nothing.
  var fileLimit = 1 << 20;
  function grouped(number) {
    return String(number).replace(/\B(?=(\d{3})+$)/g, '.');
  }
  function runFile(file) {
    say('');
    if (file.size > fileLimit) {
      say('Fișierul „' + file.name + '” are ' + grouped(file.size) + ' de octeți, mai mult de 1 MiB (' +
        grouped(fileLimit) + ' de octeți), cât ia pagina: programul nu a pornit.');
      return;
    }
    var reader = new FileReader();
    reader.onload = function () { run({name: file.name, bytes: new Uint8Array(reader.result)}); };
    reader.onerror = function () {
      say('Fișierul „' + file.name + '” nu a putut fi citit: programul nu a pornit.');
    };
    reader.readAsArrayBuffer(file);
  }
  openFile.addEventListener('click', function () { fileInput.click(); });
  fileInput.addEventListener('change', function () {
    var file = fileInput.files[0];
    // The same file may be chosen again.
    fileInput.value = '';
    if (file) runFile(file);
  });
  // A file dropped anywhere on the page; a text dropped stays the
  // terminal's.
  var page = document.querySelector('main');
  function carriesFile(event) {
    return event.dataTransfer && Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0;
  }
  document.addEventListener('dragover', function (event) {
    if (!carriesFile(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    page.classList.add('dropping');
  }, true);
  document.addEventListener('dragleave', function (event) {
    if (!event.relatedTarget) page.classList.remove('dropping');
  }, true);
  document.addEventListener('drop', function (event) {
    page.classList.remove('dropping');
    if (!carriesFile(event)) return;
    event.preventDefault();
    event.stopPropagation();
    if (event.dataTransfer.files[0]) runFile(event.dataTransfer.files[0]);
  }, true);

  // "Salvează": a download, which works from the folder, offline and in a
  // frame. A run from date.in saves date.out.
  function outputName(inputName) {
    return inputName.replace(/\.[^.]*$/, '') + '.out';
  }
  save.addEventListener('click', function () {
    var name = fromFile ? outputName(fromFile.name) : 'suma-diagonala-dialog.txt';
    var blob = fromFile ? new Blob([new Uint8Array(fromFile.output)], {type: 'application/octet-stream'})
      : new Blob([dialogueText()], {type: 'text/plain'});
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    say('Se descarcă fișierul „' + name + '”.');
    terminal.focus();
  });

  // Served from a web site, the page can be installed as an app and opens
  // with no network once it has been seen: its manifest and its service
  // worker. Opened from its folder, or where the browser offers neither,
  // it is a plain page and asks for neither.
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
})();
