// What reaches the terminal's screen, the program's output and the echo of
// what is typed, and the page's own lines, goes through here, so that the
// screen shows what a terminal of a Linux desktop shows:
//
// - a tab that comes when a row is full stays in its last column, as
//   xterm's and VTE's do, where xterm.js would go on to the next row;
// - when the terminal's width changes (a larger or smaller text, a window
//   resized or turned), xterm.js wraps every line again but the cursor's,
//   which it leaves for the program to draw again, as a shell does; no
//   program here does that, so the page draws it, wrapped at the new
//   width, with the cursor after it, where what is typed next goes.
//
// The line is drawn again once all that was written before is on the
// screen, so that nothing written just before the change is lost.

// Writes not yet drawn, and what waits for them.
var undrawn = 0;
var afterDrawing = [];
function draw(data, done) {
  undrawn++;
  terminal.write(data, function () {
    undrawn--;
    while (undrawn === 0 && afterDrawing.length > 0) afterDrawing.shift()();
    if (done) done();
  });
}
function whenDrawn(then) {
  if (undrawn === 0) then();
  else afterDrawing.push(then);
}

// Written with the screen readers' copy of the screen away, so that they
// do not hear it: a line heard already, or drawn again.
var unheardWrites = 0;
function drawUnheard(data, done) {
  unheardWrites++;
  terminal.options.screenReaderMode = false;
  draw(data, function () {
    if (--unheardWrites === 0) {
      terminal.options.screenReaderMode = true;
      nameTheScreen();
    }
    if (done) done();
  });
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

// The terminal as the line discipline of a run sees it: all it writes is
// drawn here.
function terminalForARun() {
  return {
    onData: terminal.onData,
    onBinary: terminal.onBinary,
    onResize: terminal.onResize,
    write: function (bytes, done) { draw(withTabsOfATerminal(bytes), done); },
  };
}

// The cursor's line, from its first row to the cursor, and how many rows
// it takes.
function cursorsLine() {
  var buffer = terminal.buffer.active;
  var last = buffer.baseY + buffer.cursorY;
  var first = last;
  while (first > 0 && buffer.getLine(first).isWrapped) first--;
  var text = '';
  for (var row = first; row < last; row++) text += buffer.getLine(row).translateToString(false);
  return {text: text + buffer.getLine(last).translateToString(false, 0, buffer.cursorX), rows: last - first + 1};
}

// The terminal fitted to its screen anew, the cursor's line drawn again
// where the width has changed. Rows of it above the screen, which no
// terminal can reach again, keep what they show.
// The terminal's element carries, for tests, its columns once fitted
// (data-columns), and while a fit waits for the screen (data-fitting).
var refitAsked = false;
function refit() {
  if (refitAsked) return;
  refitAsked = true;
  screen.dataset.fitting = 'true';
  whenDrawn(function () {
    refitAsked = false;
    var columns = terminal.cols;
    var line = cursorsLine();
    fit.fit();
    screen.dataset.columns = String(terminal.cols);
    delete screen.dataset.fitting;
    if (terminal.cols === columns || line.text === '') return;
    var up = Math.min(line.rows - 1, terminal.buffer.active.cursorY);
    var hidden = line.rows - 1 - up;
    drawUnheard((up > 0 ? '\x1b[' + up + 'A' : '') + '\r\x1b[J' + line.text.slice(hidden * columns));
  });
}

if (typeof module === 'object') module.exports = {withTabsOfATerminal: withTabsOfATerminal};
