// The text's size, from 15 px up to 36 px for a classroom's projector
// (the page's own buttons; Ctrl+Plus and Ctrl+Minus stay the browser's
// zoom): the size chosen is kept for the next visit, where the browser
// lets the page keep it. Light or dark, as the system prefers, and as the
// page around it is. The matrix beside the terminal or under it, as the
// text's size leaves room.
var textSizes = [15, 18, 22, 26, 32, 36];
// The rows a little taller than the letters, but at a projector's sizes
// as tall as they are: at 36 px a 1280 x 720 projector then shows a
// teacher's order-3 example whole, its twelve rows.
function lineHeightAt(size) {
  return size >= 32 ? 1 : 1.2;
}
var sizeKept = 'suma-diagonala: text size';
var sizeAt = 0;
var themes = {
  dark: {background: '#000000', foreground: '#ffffff', cursor: '#ffffff', cursorAccent: '#000000',
    selectionBackground: 'rgba(255, 255, 255, 0.3)'},
  light: {background: '#ffffff', foreground: '#000000', cursor: '#000000', cursorAccent: '#ffffff',
    selectionBackground: 'rgba(0, 0, 0, 0.25)'},
};
var prefersDark = null;

// Where in textSizes a size kept as TEXT is: at the smallest for one that
// is not among them.
function sizeIndex(text) {
  return Math.max(0, textSizes.indexOf(Number(text)));
}

// The size kept from the last visit, and the theme the system prefers:
// asked before the terminal is made, which is drawn in them.
function startLook() {
  try {
    sizeAt = sizeIndex(localStorage.getItem(sizeKept));
  } catch (error) {}
  prefersDark = window.matchMedia ? window.matchMedia('(prefers-color-scheme: dark)') : {matches: true};
}
function theme() { return prefersDark.matches ? themes.dark : themes.light; }
function followTheScheme() {
  if (prefersDark.addEventListener) {
    prefersDark.addEventListener('change', function () { terminal.options.theme = theme(); });
  }
}

// Whether the matrix goes under the terminal, in a window WIDTH px wide at
// a text of SIZE px: beside it, it must leave the terminal 60 columns.
function matrixUnder(width, size) {
  var panelWidth = Math.min(0.4 * width, 30 * size);
  return width - panelWidth < 60 * 0.6 * size;
}

// Under the terminal (on a phone, or at the largest text on a small
// screen) the matrix folds, and so does the help, so that the dialogue
// keeps its room (their summaries open them); back beside, they open
// again.
var work = null;
var matrixPanel = null;
var help = null;
function placeMatrix() {
  var size = textSizes[sizeAt];
  matrixPanel.style.fontSize = size + 'px';
  var under = matrixUnder(window.innerWidth, size);
  if (under !== work.classList.contains('under')) {
    work.classList.toggle('under', under);
    matrixPanel.open = !under;
    help.open = !under;
  }
}
function startPlacingMatrix() {
  work = document.getElementById('work');
  matrixPanel = document.getElementById('matrix-panel');
  help = document.getElementById('help');
  placeMatrix();
  window.addEventListener('resize', placeMatrix);
}

// The size BY steps from AT, kept within textSizes.
function sizeStep(at, by) {
  return Math.min(Math.max(at + by, 0), textSizes.length - 1);
}

var smaller = null;
var larger = null;
function showSizeLimits() {
  smaller.setAttribute('aria-disabled', String(sizeAt === 0));
  larger.setAttribute('aria-disabled', String(sizeAt === textSizes.length - 1));
}
function resizeText(by) {
  var to = sizeStep(sizeAt, by);
  if (to === sizeAt) return;
  sizeAt = to;
  terminal.options.fontSize = textSizes[sizeAt];
  terminal.options.lineHeight = lineHeightAt(textSizes[sizeAt]);
  placeMatrix();
  refit();
  whenDrawn(function () { terminal.scrollToBottom(); });
  showSizeLimits();
  try {
    localStorage.setItem(sizeKept, String(textSizes[sizeAt]));
  } catch (error) {}
}
function startTextSize() {
  smaller = document.getElementById('smaller');
  larger = document.getElementById('larger');
  showSizeLimits();
  // Like the buttons below the terminal, these leave it the focus.
  document.getElementById('text-size').addEventListener('mousedown', function (event) {
    event.preventDefault();
  });
  smaller.addEventListener('click', function () { resizeText(-1); });
  larger.addEventListener('click', function () { resizeText(1); });
}

if (typeof module === 'object') module.exports = {textSizes: textSizes, sizeIndex: sizeIndex, matrixUnder: matrixUnder, sizeStep: sizeStep};
