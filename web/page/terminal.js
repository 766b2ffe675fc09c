// The terminal, drawn in the page's screen at the text's size and in the
// system's theme, and fitted to what the page leaves it. Every other file
// that draws or reads the screen takes the terminal from here.
import {Terminal} from '@xterm/xterm';
import {FitAddon} from '@xterm/addon-fit';
import {lineHeightAt} from './text-sizes.js';

// The page's screen, where the terminal is drawn; the terminal, and its
// fit to that screen. The element carries, for tests, how many runs have
// started (data-runs), how many times the current one has waited for
// input (data-waits) and, once it has ended, its exit status
// (data-status).
export var screen = null;
export var terminal = null;
export var fit = null;

// Light or dark, as the system prefers, and as the page around it is.
var themes = {
  dark: {background: '#000000', foreground: '#ffffff', cursor: '#ffffff', cursorAccent: '#000000',
    selectionBackground: 'rgba(255, 255, 255, 0.3)'},
  light: {background: '#ffffff', foreground: '#000000', cursor: '#000000', cursorAccent: '#ffffff',
    selectionBackground: 'rgba(0, 0, 0, 0.25)'},
};
var prefersDark = null;
function theme() { return prefersDark.matches ? themes.dark : themes.light; }

// xterm.js's live region is silent: it tells a screen reader the
// terminal's new text at most once a second, so the page tells what the
// program writes itself, as it waits or ends (runs.js).
function silenceTheScreen() {
  screen.querySelector('.xterm-accessibility .live-region').setAttribute('aria-live', 'off');
}

// The terminal, made at the text's SIZE in px.
export function startTerminal(size) {
  screen = document.getElementById('terminal');
  // The text lives in the DOM, where screen readers find it, and what they
  // say of the terminal is said in Romanian. One font and one row height in
  // every browser.
  Terminal.strings.promptLabel = 'Intrarea programului';
  Terminal.strings.tooMuchOutput = 'Prea mult text de citit deodată: citește rândurile ecranului unul câte unul';
  prefersDark = window.matchMedia ? window.matchMedia('(prefers-color-scheme: dark)') : {matches: true};
  terminal = new Terminal({
    screenReaderMode: true,
    fontFamily: '"DejaVu Sans Mono", Menlo, Consolas, "Liberation Mono", monospace',
    fontSize: size,
    lineHeight: lineHeightAt(size),
    theme: theme(),
  });
  if (prefersDark.addEventListener) {
    prefersDark.addEventListener('change', function () { terminal.options.theme = theme(); });
  }
  fit = new FitAddon();
  terminal.loadAddon(fit);
  terminal.open(screen);
  // Fitted before it is first drawn, so that it is drawn once.
  fit.fit();
  screen.dataset.columns = String(terminal.cols);
  silenceTheScreen();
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
}
