// What reaches the terminal's screen, the program's output and the echo of
// what is typed, and the page's own lines, goes through here, so that the
// screen shows what a terminal of a Linux desktop shows:
//
// - a tab that comes when a row is full stays in its last column, as
//   xterm's and VTE's do, where xterm.js would go on to the next row;
// - when the terminal's width changes (a larger or smaller text, a window
//   resized or turned), every line is wrapped again at the new width, the
//   cursor's too, with the cursor at its end, where what is typed next
//   goes, as VTE does. xterm.js wraps every line but the cursor's, which
//   it leaves for the program to draw again, as a shell does, and cuts
//   the rows of it above the screen, where no program can reach; so the
//   cursor leaves its line for the moment of the change, and comes back.
//   What the run writes in that moment waits;
// - a selection does not outlive a change of width: its text is no longer
//   where it was, and a click's start of one, left there, would become a
//   selection no one sees, which Ctrl+C would copy instead of stopping
//   the program.
//
// The change is made once all that was written before is on the screen,
// so that nothing written just before it is lost.
import {screen, terminal, fit} from './terminal.js';

// Writes not yet drawn, and what waits for them.
var undrawn = 0;
var afterDrawing = [];
export function draw(data, done) {
  undrawn++;
  terminal.write(data, function () {
    undrawn--;
    while (undrawn === 0 && afterDrawing.length > 0) afterDrawing.shift()();
    if (done) done();
  });
}
export function whenDrawn(then) {
  if (undrawn === 0) then();
  else afterDrawing.push(then);
}

// The BYTES the line discipline writes, with each tab made to leave a
// full row's last column as it is: a step back and forth first takes the
// cursor off the row's end, and changes nothing elsewhere (a tab from the
// first column and from the second go to the same stop).
var backAndForth = [0x1b, 0x5b, 0x44, 0x1b, 0x5b, 0x43];
function withTabsOfATerminal(bytes) {
  if (bytes.indexOf(9) === -1) return bytes;
  var out = [];
  for (var k = 0; k < bytes.length; k++) {
    if (bytes[k] === 9) Array.prototype.push.apply(out, backAndForth);
    out.push(bytes[k]);
  }
  return new Uint8Array(out);
}

// What the run writes while the cursor is away from its line; null when
// it is not.
var heldBack = null;

// The terminal as the line discipline of a run sees it: all it writes is
// drawn here.
export function terminalForARun() {
  return {
    onData: terminal.onData,
    onBinary: terminal.onBinary,
    onResize: terminal.onResize,
    write: function (bytes, done) {
      if (heldBack) heldBack.push([bytes, done]);
      else draw(withTabsOfATerminal(bytes), done);
    },
  };
}

// The cursor's line, from its first row to the cursor.
function cursorsLine() {
  var buffer = terminal.buffer.active;
  var last = buffer.baseY + buffer.cursorY;
  var first = last;
  while (first > 0 && buffer.getLine(first).isWrapped) first--;
  var text = '';
  for (var row = first; row < last; row++) text += buffer.getLine(row).translateToString(false);
  return text + buffer.getLine(last).translateToString(false, 0, buffer.cursorX);
}

// The terminal fitted to its screen anew. Where the width changes and the
// cursor's line holds text, the cursor goes to a line of its own below,
// with nothing after it on its line, so that xterm.js wraps its line with
// the others; then back to the line's end, and the line below goes.
//
// At any change of size xterm.js takes a cursor that waits past the last
// column (the next character goes on to the next row) back to the last
// column, where the next character would take the place of the last: the
// page's own changes of layout (the matrix placed under the terminal, a
// line shown below it) change its rows too, which a terminal's never do
// by themselves. Such a cursor is put past the end again, by writing the
// row's last character again.
//
// The terminal's element carries, for tests, its columns once fitted
// (data-columns), and while a fit waits (data-fitting).
var fitting = false;
var fitAgain = false;
export function refit() {
  if (fitting) {
    fitAgain = true;
    return;
  }
  fitting = true;
  screen.dataset.fitting = 'true';
  whenDrawn(function () {
    var columns = terminal.cols;
    var line = cursorsLine();
    var pastEnd = terminal.buffer.active.cursorX >= columns;
    var proposed = fit.proposeDimensions();
    heldBack = [];
    if (!proposed || proposed.cols === columns || line === '') {
      fit.fit();
      pastTheEnd(pastEnd ? line : '', columns);
      return;
    }
    draw('\x1b[K\r\n', function () {
      fit.fit();
      var width = terminal.cols;
      var filled = line.length % width === 0;
      draw('\x1b[A\x1b[' + (filled ? width : line.length % width + 1) + 'G\x1b[J', function () {
        // The line below goes from the buffer too, as xterm.js takes
        // away a blank line below the cursor when the terminal loses a
        // row: else a terminal made taller later would show blank rows
        // below the cursor, rather than more of what is above.
        if (terminal.rows > 1) {
          terminal.resize(terminal.cols, terminal.rows - 1);
          fit.fit();
        }
        pastTheEnd(filled ? line : '', columns);
      });
    });
  });
}

// The cursor past the last column again where LINE, not empty, fills its
// last row; then what the run wrote meanwhile is drawn.
function pastTheEnd(line, columns) {
  var done = function () {
    var held = heldBack;
    heldBack = null;
    held.forEach(function (write) { draw(withTabsOfATerminal(write[0]), write[1]); });
    fitted(columns);
  };
  if (line !== '' && terminal.buffer.active.cursorX < terminal.cols) {
    draw('\x1b[' + terminal.cols + 'G' + line.slice(-1), done);
  } else {
    done();
  }
}
function fitted(columns) {
  if (terminal.cols !== columns) terminal.clearSelection();
  screen.dataset.columns = String(terminal.cols);
  delete screen.dataset.fitting;
  fitting = false;
  if (fitAgain) {
    fitAgain = false;
    refit();
  }
}

// The terminal fills what the page leaves it, whatever the window, and
// whether or not the end of a run is shown below it.
export function startDrawing() {
  new ResizeObserver(refit).observe(screen);
}
