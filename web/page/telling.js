// What the page tells: its line of messages, which everyone sees, and
// what a screen reader alone is told (what the page is, how a run ended).
// A screen reader is told it all in words (spoken-lines.js): at its
// default punctuation it reads out each quotation mark and colon.
//
// A screen reader hears the page's live regions only while the page has
// the focus. What is told while a panel or dialog of the browser's own
// has it (Firefox's downloads panel after "Salvează", the file chooser of
// "Deschide un fișier"), just before one takes it, or as the focus comes
// back, is not heard, or is cut off. So once the page has lost the focus,
// and until the next key or touch in it, the live regions are silent, and
// what the page told since the last key or touch is the description of
// its focused element: a screen reader says it, once, with that element's
// name when the page has the focus back (or, told later, when it changes).
//
// A button whose work ends by giving the terminal the focus back has the
// same trouble: a screen reader says the focus first, with the mode it
// switches to, and what the live regions were told only after, some 3 s
// later. So from the press until the next key or touch, the live regions
// are silent again, and what the page tells begins the terminal's name:
// said first, with the focus. A panel that takes the focus just after
// (Firefox's downloads, after "Salvează") is said after that name, which
// keeps the words until the page has the focus back: the terminal is then
// said by its own name, and those words, heard, are not told again.
import {spokenLine} from './spoken-lines.js';

// The line of messages as shown, and as a screen reader is told it.
var shownMessage = null;
var message = null;
var announced = null;
// What a screen reader is told of the page when it opens, after the
// program's first prompt.
var aboutThePage = 'Ajutorul este deasupra, la „Ce face programul”.';
// What the program said last, as a screen reader was told it; and
// whether the page is still opening: until it has loaded, a screen reader
// hears none of it, and what the program says waits to be told with what
// the page is, once. Told before as well, it would be said twice, or, on
// a slow machine, alone and late, as the screen reader starts anew at the
// page's load.
var programSaid = '';
var opening = true;
var toldSinceInput = [];
var away = false;
var described = null;
// The element whose name begins with what the page tells, its own
// label, the hidden text that is its name then (one text of its own: a
// browser leaves the line of messages, a status, out of a name that
// refers to it), and whether the press that named it is still being
// handled.
var named = null;
var ownLabel = '';
var focusName = null;
var pressing = false;

// The live regions silent while the page is away; the description set
// only once it is back: before, a screen reader may still be saying the
// focus the page had when it lost it.
function describeTheFocus() {
  silenceWhileAwayOrNamed();
  if (described) described.removeAttribute('aria-describedby');
  described = null;
  var told = toldSinceInput.filter(function (region) { return region.textContent !== ''; });
  var focused = document.activeElement;
  if (!away || !document.hasFocus() || told.length === 0 || !focused || focused === document.body) return;
  described = focused;
  described.setAttribute('aria-describedby', told.map(function (region) { return region.id; }).join(' '));
}

function silenceWhileAwayOrNamed() {
  [message, announced].forEach(function (region) {
    if (away || named) region.setAttribute('aria-live', 'off');
    else region.setAttribute('aria-live', region.dataset.live);
  });
}

function unname() {
  if (named) named.removeAttribute('aria-labelledby');
  named = null;
  silenceWhileAwayOrNamed();
}

// A button's press that ends by giving ELEMENT the focus: until the next
// key or touch, what the page tells is said first in ELEMENT's name, then
// ELEMENT's own label (which a screen reader would say alone). A press
// that leaves the focus on ELEMENT (a touch, a click) moves nothing for a
// screen reader to say: the live regions speak then.
export function tellWithTheFocus(element) {
  if (document.activeElement === element) return;
  unname();
  ownLabel = element.getAttribute('aria-label') || element.textContent;
  named = element;
  silenceWhileAwayOrNamed();
  // Only what the press makes the page tell: the words told before it
  // have been heard.
  announced.textContent = '';
  nameTheFocus();
  named.setAttribute('aria-labelledby', focusName.id);
  pressing = true;
  setTimeout(function () { pressing = false; }, 0);
}

function nameTheFocus() {
  focusName.textContent = [announced.textContent, message.textContent, ownLabel].filter(function (words) {
    return words !== '';
  }).join(' ');
}

function tell(region, text) {
  // Told after the press (the browser answered later): a screen reader
  // has read the name by now, so the live regions speak again.
  if (named && !pressing) unname();
  region.textContent = text;
  if (named) nameTheFocus();
  if (text !== '' && toldSinceInput.indexOf(region) < 0) toldSinceInput.push(region);
  if (away) describeTheFocus();
}
// The line of messages.
export function say(text) {
  shownMessage.textContent = text;
  tell(message, spokenLine(text));
}
// Tells a screen reader TEXT, once: a live region's own words, not the
// terminal's.
export function announce(text) { tell(announced, spokenLine(text)); }
// Tells a screen reader what the program has just written, TEXT, as it
// waits for input: anew, even in the same words as the last time (a
// prompt asked again).
export function tellWhatTheProgramSays(text) {
  if (text === '') return;
  programSaid = text;
  if (!opening) announceAnew(text);
}
// Tells a screen reader TEXT, even in the same words as the last time.
export function announceAnew(text) {
  announce('');
  announce(text);
}

export function startTelling() {
  shownMessage = document.getElementById('message');
  message = document.getElementById('message-words');
  announced = document.getElementById('announced');
  focusName = document.getElementById('focus-name');
  [message, announced].forEach(function (region) { region.dataset.live = region.getAttribute('aria-live'); });
  var typed = false;
  var input = function () {
    typed = true;
    toldSinceInput = [];
    unname();
    if (!away) return;
    away = false;
    describeTheFocus();
  };
  document.addEventListener('keydown', input, true);
  document.addEventListener('pointerdown', input, true);
  window.addEventListener('blur', function () {
    if (named) toldSinceInput = [];
    away = true;
    describeTheFocus();
  });
  window.addEventListener('focus', function () {
    unname();
    if (away) describeTheFocus();
  });
  // When the page has loaded, a screen reader begins to read it: the
  // program's first prompt is told then, and after it where the page's
  // help is, unless a key or a touch came first.
  var tellWhatThePageIs = function () {
    setTimeout(function () {
      opening = false;
      announce(typed ? programSaid : (programSaid + ' ' + aboutThePage).trim());
    }, 0);
  };
  if (document.readyState === 'complete') tellWhatThePageIs();
  else window.addEventListener('load', tellWhatThePageIs);
}
