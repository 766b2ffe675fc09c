// The program's runs: each started afresh, at the page's opening, by
// "Pornește din nou" or by a file, below the earlier ones; and how each
// ends, which the page says.
import {openpty, Flags} from 'xterm-pty';
import {screen, terminal} from './terminal.js';
import {draw, terminalForARun} from './drawing.js';
import {say, announce, tellWhatTheProgramSays, tellWithTheFocus} from './telling.js';
import {clearMatrix, keepEarlierMatrix, drawMatrix, fillMatrix, showTerms, matrixLeft} from './matrix.js';
import {closingLine, endingTold} from './closing-lines.js';
import {startProgram} from './program.js';
import {spokenText} from './spoken-lines.js';

var ended = null;
var endedText = null;
var stop = null;
var paste = null;
var starting = null;
var result = null;
var sum = null;

// The same as Ctrl+C with nothing selected: the line discipline takes it.
var stoppedByButton = false;

var master = null;
// Where the current run's dialogue starts in the terminal (null: at the
// top).
export var runStart = null;

// The end of a run: nothing typed or pasted reaches the terminal after
// it, Ctrl+C included. The focus stays in the terminal, however the run
// ended: on "Pornește din nou", one Enter more than the last, or a held
// one, would start a fresh run. Tab reaches the button. The buttons keep
// their places: those of no use now only wait.
// A screen reader hears TOLD, how the run ended, when it ends.
function end(text, status, told) {
  matrixLeft(text.charAt(0).toLowerCase() + text.slice(1));
  terminal.options.disableStdin = true;
  endedText.textContent = text;
  ended.hidden = false;
  stop.disabled = true;
  paste.disabled = true;
  screen.dataset.status = String(status);
  announce(told);
  terminal.focus();
}

// The sum, large below the terminal, once a run has ended well: the one
// the program wrote, as it hands it over (web/program.cpp), whatever the
// terminal shows after it.
function showSum(written) {
  sum.textContent = written;
  result.hidden = false;
  showTerms(written);
}

// Below the earlier run, and before the fresh one, a line that says how
// the earlier one ended (its closing line, if it has one); one stopped by
// the fresh one keeps what was typed on its last line. A run from a file
// says which. The fresh run's dialogue starts after them.
function separate(current, input) {
  var stopped = input ? 'Programul a fost oprit, ca să pornească din nou cu un fișier.'
    : 'Programul a fost oprit cu butonul „Pornește din nou”.';
  if (ended.hidden) {
    matrixLeft(stopped.charAt(0).toLowerCase() + stopped.slice(1));
    announce(stopped);
  }
  var said = ended.hidden ? stopped : endedText.textContent;
  var newLine = terminal.buffer.active.cursorX > 0 ? '\r\n' : '';
  var from = input ? '\x1b[3m── Intrarea programului: fișierul „' + input.name + '” ──\x1b[23m\r\n' : '';
  // A screen reader has heard how the run ended; the page tells it the
  // fresh run's first prompt alone (the terminal's own live region is
  // silent).
  draw(newLine + '\x1b[3m── ' + said + ' ──\x1b[23m\r\n' + from, function () {
    if (!current()) return;
    if (runStart) runStart.dispose();
    runStart = terminal.registerMarker(0);
  });
}

// What "Salvează" saves of the current run: for a run from a file, the
// file's name and what the program has written to standard output.
export var fromFile = null;

// A fresh run, also while one is under way: that one is left, and
// nothing it does later reaches the page. Its standard input is the
// terminal, or a file's bytes (input: its name and bytes), read at once:
// nothing can be typed to it.
export function run(input) {
  var pty = openpty();
  var earlier = master;
  master = pty.master;
  stoppedByButton = false;
  var current = function () { return master === pty.master; };
  if (earlier) {
    // Each ending is told anew, even in the same words as the last.
    announce('');
    earlier.dispose();
    separate(current, input);
  }
  fromFile = input ? {name: input.name, output: []} : null;
  var output = fromFile && fromFile.output;
  keepEarlierMatrix();
  clearMatrix();
  // What the program has written since it last waited for input: a
  // screen reader is told it, in words, as soon as the program waits
  // again, or, with how the run ended, as it ends.
  var unsaid = '';
  var saying = function () {
    var text = unsaid;
    unsaid = '';
    // From a file, all of the dialogue is written at once: of it, a screen
    // reader is told the last line, which says why a run failed.
    if (input) text = text.replace(/\s+$/, '').split('\n').pop();
    return spokenText(text);
  };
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
  master.activate(terminalForARun());
  // The sum the program wrote, once it has.
  var programSum = null;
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
    if (signal === 'SIGINT' && current()) end(closingLine(130, stoppedByButton), 130, endingTold(130, stoppedByButton));
  });
  startProgram({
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
    onSumWritten: function (written) {
      programSum = String(written);
    },
    onWritten: function (bytes) {
      unsaid += String.fromCharCode.apply(null, bytes);
    },
    onWaitForInput: function () {
      starting.hidden = true;
      if (!current()) return;
      screen.dataset.waits = String(Number(screen.dataset.waits) + 1);
      tellWhatTheProgramSays(saying());
    },
    onExit: function (status) {
      starting.hidden = true;
      if (current()) {
        // The sum ends without a line break, as at a console, where the
        // shell's prompt goes on the next line: here the page moves the
        // cursor there, after all the program wrote.
        pty.slave.write('\n');
        var said = saying();
        // A good run is told its sum first, and once: the number, then how
        // the run ended; the program's line with it stays on the screen.
        // From a file, with the file's name.
        var endedWell = status === 0 && programSum !== null;
        var told = endedWell ? 'Suma este ' + programSum + '.' : said;
        if (input) told += ' Fișierul ' + input.name + '.';
        if (endedWell) showSum(programSum);
        end(closingLine(status, false), status, (told + ' ' + endingTold(status, false)).trim());
      }
    },
  });
}

export function startRuns() {
  ended = document.getElementById('ended');
  endedText = document.getElementById('ended-text');
  stop = document.getElementById('stop');
  paste = document.getElementById('paste');
  starting = document.getElementById('starting');
  result = document.getElementById('result');
  sum = document.getElementById('sum');
  stop.addEventListener('click', function () {
    tellWithTheFocus(terminal.textarea);
    say('');
    stoppedByButton = true;
    terminal.input('\x03');
    terminal.focus();
  });
  document.getElementById('again').addEventListener('click', function () {
    tellWithTheFocus(terminal.textarea);
    run(null);
  });
  run(null);
}
