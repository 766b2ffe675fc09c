// The text's size, from 15 px up to 36 px for a classroom's projector
// (the page's own buttons; Ctrl+Plus and Ctrl+Minus stay the browser's
// zoom): the size chosen is kept for the next visit, where the browser
// lets the page keep it. The matrix beside the terminal or under it, as
// the text's size leaves room.
import {textSizes, lineHeightAt, sizeIndex, sizeStep, matrixUnder} from './text-sizes.js';
import {terminal} from './terminal.js';
import {refit, whenDrawn} from './drawing.js';
import {announceAnew} from './telling.js';

var sizeKept = 'suma-diagonala: text size';
var sizeAt = 0;

// The text's size now, in px.
export function textSize() {
  return textSizes[sizeAt];
}

// Under the terminal (on a phone, or at the largest text on a small
// screen) the matrix folds, and so does the help, so that the dialogue
// keeps its room (their summaries open them); back beside, they open
// again. Gives whether they moved.
var work = null;
var matrixPanel = null;
var help = null;
function placeMatrix() {
  var size = textSizes[sizeAt];
  matrixPanel.style.fontSize = size + 'px';
  var under = matrixUnder(window.innerWidth, size);
  if (under === work.classList.contains('under')) return false;
  work.classList.toggle('under', under);
  matrixPanel.open = !under;
  help.open = !under;
  return true;
}

var smaller = null;
var larger = null;
function showSizeLimits() {
  smaller.setAttribute('aria-disabled', String(sizeAt === 0));
  larger.setAttribute('aria-disabled', String(sizeAt === textSizes.length - 1));
}
// A screen reader is told what a press did: the size it made, or that
// the text was already at its end; and when the matrix and the help
// folded or opened with it, for the matrix's table is gone from the page
// while it is folded.
function resizeText(by) {
  var to = sizeStep(sizeAt, by);
  if (to === sizeAt) {
    announceAnew('Textul este deja cel mai ' + (by > 0 ? 'mare' : 'mic') + ', ' + textSizes[sizeAt] + ' px.');
    return;
  }
  sizeAt = to;
  terminal.options.fontSize = textSizes[sizeAt];
  terminal.options.lineHeight = lineHeightAt(textSizes[sizeAt]);
  var told = 'Text mai ' + (by > 0 ? 'mare' : 'mic') + ', ' + textSizes[sizeAt] + ' px.';
  if (placeMatrix()) {
    told += matrixPanel.open ? ' Matricea și ajutorul s-au deschis, matricea e lângă terminal.'
      : ' Matricea și ajutorul s-au închis, matricea e sub terminal.';
  }
  announceAnew(told);
  refit();
  whenDrawn(function () { terminal.scrollToBottom(); });
  showSizeLimits();
  try {
    localStorage.setItem(sizeKept, String(textSizes[sizeAt]));
  } catch (error) {}
}

// The size kept from the last visit, and the matrix placed at it: before
// the terminal is made, which is drawn at that size and fitted to what
// the matrix leaves it. The buttons act once it is there.
export function startTextSize() {
  try {
    sizeAt = sizeIndex(localStorage.getItem(sizeKept));
  } catch (error) {}
  work = document.getElementById('work');
  matrixPanel = document.getElementById('matrix-panel');
  help = document.getElementById('help');
  placeMatrix();
  window.addEventListener('resize', placeMatrix);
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
