// The dialogue as "Copiază" copies it, and a paste as the terminal is
// given it. Pure: tested without a browser (tests/without-browser/).

// A dialogue as text, from its ROWS on the screen, each {text, wrapped}: a
// line that the screen's width wrapped is one line again, and no line
// keeps the blanks that end it, nor are the empty rows below the last line
// kept.
export function dialogueOf(rows) {
  var lines = [];
  rows.forEach(function (row) {
    if (row.wrapped && lines.length > 0) lines[lines.length - 1] += row.text;
    else lines.push(row.text);
  });
  lines = lines.map(function (line) { return line.replace(/ +$/, ''); });
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  return lines.join('\n');
}

// A paste is given to the terminal as if typed, a line at a time: the
// line discipline copies each piece it is given, and each line, in one
// call, which a megabyte overflows. A line is cut at 4095 characters, as
// a Linux terminal cuts it. These are the pieces, each line's with the
// Enter that ends it.
var lineLimit = 4095;
export function pastedPieces(text) {
  var lines = text.split(/\r\n|\r|\n/);
  var pieces = [];
  for (var k = 0; k < lines.length; k++) {
    var line = lines[k].slice(0, lineLimit) + (k < lines.length - 1 ? '\r' : '');
    if (line) pieces.push(line);
  }
  return pieces;
}
