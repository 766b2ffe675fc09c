// The matrix beside the terminal, as the program takes it, and under it
// the diagonal's terms with the program's own sum. It reads the page only
// once started, so that node loads it to test termsOf without a browser.

// The matrix as the program takes it, with the row and column numbers
// as headers; the cell being asked is the current one. A fresh run
// starts with none; the earlier run's stays below, folded, as it stood.
var matrixTable = null;
var matrixHint = null;
var matrixEmpty = null;
var matrixState = null;
var matrixLegend = null;
var terms = null;
var matrixEarlier = null;
// The order taken, the table's cells, the diagonal's values and the
// cell being asked; null before the program takes an order.
var matrix = null;

function element(name, text, attributes) {
  var made = document.createElement(name);
  if (text) made.textContent = text;
  for (var key in attributes) made.setAttribute(key, attributes[key]);
  return made;
}

export function clearMatrix() {
  matrix = null;
  matrixHint.hidden = false;
  [matrixEmpty, matrixTable, terms, matrixLegend, matrixState].forEach(function (shown) { shown.hidden = true; });
  matrixTable.textContent = '';
  matrixTable.className = 'matrix';
}

// The earlier run's matrix, as it stood, under the current one; its
// copy keeps no names of the current one's.
export function keepEarlierMatrix() {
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

// The headers are numbers for the eye. A screen reader's table is the
// elements alone, so that its row and column numbers are the element's
// (Orca's, and every other's): each cell's own words name its element as
// the prompts do, without the brackets that a screen reader reads out
// ("a 1 2"), and the diagonal's say so.
function header(number, attributes) {
  attributes['aria-hidden'] = 'true';
  return element('th', String(number), attributes);
}

export function drawMatrix(order) {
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
  var head = element('tr', null, {'aria-hidden': 'true'});
  head.appendChild(element('td'));
  for (var column = 1; column <= order; column++) head.appendChild(header(column, {scope: 'col'}));
  matrixTable.appendChild(element('thead')).appendChild(head);
  var body = matrixTable.appendChild(element('tbody'));
  for (var row = 1; row <= order; row++) {
    var line = body.appendChild(element('tr'));
    line.appendChild(header(row, {scope: 'row'}));
    var cells = [];
    for (column = 1; column <= order; column++) {
      var cell = line.appendChild(element('td'));
      // Before the value: words after it may be read after the next
      // cell's, on a line read whole. A comma, which a screen reader does
      // not say, parts them, and a space that stays: Chromium drops an
      // ordinary one at the end of unseen words, and "a 1 2,1" is read as
      // a decimal number.
      var words = 'a ' + row + ' ' + column + (row === column ? ', pe diagonala principală' : '') + ',\u00a0';
      cell.appendChild(element('span', words, {'class': 'visually-hidden'}));
      cells.push(cell.appendChild(element('span')));
      if (row === column) cell.className = 'diagonal';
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
  matrix.asked = count < order * order ? matrix.cells[Math.floor(count / order)][count % order].parentNode : null;
  if (matrix.asked) matrix.asked.setAttribute('aria-current', 'true');
}

export function fillMatrix(row, column, value) {
  matrix.cells[row][column].textContent = String(value);
  if (row === column) matrix.diagonal[row] = value;
  ask(row * matrix.order + column + 1);
}

// The diagonal's terms, a negative one in brackets, and the program's own
// sum: "1 + 5 + 9 = 15", as pieces of text, each term one that a long line
// breaks around, never inside.
export function termsOf(order, diagonal, programSum) {
  if (order <= 0) return [{text: 'Nu are niciun termen: suma este ' + programSum + '.', term: false}];
  var pieces = [];
  diagonal.forEach(function (value, k) {
    if (k > 0) pieces.push({text: ' + ', term: false});
    pieces.push({text: value < 0 ? '(' + value + ')' : String(value), term: true});
  });
  pieces.push({text: ' = ', term: false});
  pieces.push({text: programSum, term: true});
  return pieces;
}
export function showTerms(programSum) {
  if (!matrix) return;
  terms.textContent = '';
  termsOf(matrix.order, matrix.diagonal, programSum).forEach(function (piece) {
    terms.appendChild(piece.term ? element('span', piece.text) : document.createTextNode(piece.text));
  });
  terms.hidden = false;
}

// A run that ended before its matrix was whole leaves it as it stood,
// marked, with how the run ended.
export function matrixLeft(how) {
  if (!matrix || !matrix.asked) return;
  ask(Infinity);
  matrixTable.className = 'matrix interrupted';
  matrixState.textContent = 'Matricea a rămas neterminată: ' + how;
  matrixState.hidden = false;
}

export function startMatrix() {
  matrixTable = document.getElementById('matrix');
  matrixHint = document.getElementById('matrix-hint');
  matrixEmpty = document.getElementById('matrix-empty');
  matrixState = document.getElementById('matrix-state');
  matrixLegend = document.getElementById('matrix-legend');
  terms = document.getElementById('terms');
  matrixEarlier = document.getElementById('matrix-earlier');
}
