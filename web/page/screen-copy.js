// The screen readers' copy of the screen: the whole dialogue, every run's,
// a paragraph for each line of the program's, in words (spoken-lines.js),
// in a region named "Ecranul programului" just before the terminal's
// input, where a student reading back from it comes first. xterm.js's own
// copy, the screen's rows as they are drawn and what it last told, is
// hidden from screen readers: its brackets and signs are read out one by
// one, a long line's rows are read as two, and, inside the terminal,
// which takes clicks, Chromium makes each row "clicabil".
import {screen, terminal} from './terminal.js';
import {spokenLine} from './spoken-lines.js';

var copy = null;
var pending = false;

// The buffer's lines, a wrapped line's rows joined, in words; empty ones
// left out.
function spokenLines() {
  var buffer = terminal.buffer.active;
  var lines = [];
  var line = '';
  for (var k = 0; k < buffer.length; k++) {
    var row = buffer.getLine(k);
    if (!row) continue;
    if (!row.isWrapped && k > 0) lines.push(line);
    line = (row.isWrapped ? line : '') + row.translateToString(true);
  }
  lines.push(line);
  return lines.map(spokenLine).filter(function (spoken) { return spoken !== ''; });
}

// Each line changed in place, so that a screen reader reading the copy
// keeps its place in it.
function update() {
  pending = false;
  var lines = spokenLines();
  var items = copy.children;
  for (var k = 0; k < lines.length; k++) {
    if (k === items.length) copy.appendChild(document.createElement('p'));
    if (items[k].textContent !== lines[k]) items[k].textContent = lines[k];
  }
  while (items.length > lines.length) copy.removeChild(copy.lastChild);
}

function later() {
  if (pending) return;
  pending = true;
  setTimeout(update, 0);
}

export function startScreenCopy() {
  copy = document.getElementById('screen-copy');
  screen.querySelector('.xterm-accessibility').setAttribute('aria-hidden', 'true');
  terminal.onWriteParsed(later);
  terminal.onResize(later);
}
