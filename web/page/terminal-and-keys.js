// The terminal, drawn in the page's screen at the text's size and in the
// system's theme, fitted to what the page leaves it; and what the keys do
// there: the terminal's own, the browser's, or nothing.
var terminal = null;
var fit = null;
var field = null;

// The screen readers' copy of the screen, named in Romanian: again each
// time xterm.js makes it anew.
function nameTheScreen() {
  screen.querySelector('.xterm-accessibility-tree').setAttribute('aria-label', 'Ecranul programului');
}

function startTerminal() {
  // The text lives in the DOM, where screen readers find it, and what they
  // say of the terminal is said in Romanian. One font and one row height in
  // every browser.
  Terminal.strings.promptLabel = 'Intrarea programului';
  Terminal.strings.tooMuchOutput = 'Prea mult text de citit deodată: citește rândurile ecranului unul câte unul';
  startLook();
  terminal = new Terminal({
    screenReaderMode: true,
    fontFamily: '"DejaVu Sans Mono", Menlo, Consolas, "Liberation Mono", monospace',
    fontSize: textSizes[sizeAt],
    lineHeight: lineHeightAt(textSizes[sizeAt]),
    theme: theme(),
  });
  followTheScheme();
  startPlacingMatrix();
  fit = new FitAddon.FitAddon();
  terminal.loadAddon(fit);
  terminal.open(screen);
  // Fitted before it is first drawn, so that it is drawn once.
  fit.fit();
  screen.dataset.columns = String(terminal.cols);
  nameTheScreen();
  // The terminal fills what the page leaves it, whatever the window, and
  // whether or not the end of a run is shown below it.
  new ResizeObserver(refit).observe(screen);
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

// What a key does, from its EVENT's key, keyCode and modifiers, and
// whether something is SELECTED on the screen: 'terminal', its own;
// 'focus', the browser's, which moves the focus; 'paste', the browser's,
// which pastes through the page's paste handler; 'copy', the page's; or
// 'nothing'.
//
// xterm.js would send Ctrl+V as a control character of its own, which the
// line discipline takes for "literal next". The copy keys copy what is
// selected on the screen: browsers copy at Ctrl+C but not at
// Ctrl+Shift+C, so the page copies at both. Ctrl+C with nothing selected
// stays the terminal's, and Ctrl+Shift+C then does nothing.
//
// Tab and Shift+Tab move the focus, as everywhere on a page, and type
// nothing: blanks separate the numbers, so a tab was never needed.
//
// Ctrl+S, Ctrl+Q, Ctrl+Z and Ctrl+\ do nothing. A student knows them as
// save, quit and undo, or Ctrl+Z as a Windows console's end of input; a
// terminal takes them for flow control (Ctrl+S stops the screen while the
// program reads on, and the sum may never show), suspend and quit (which
// throw away the line being typed while the screen still shows it).
function keyRole(event, selected) {
  // Known by its code: WebKitGTK does not name Shift+Tab 'Tab'.
  if (event.keyCode === 9 && !event.ctrlKey && !event.altKey && !event.metaKey) return 'focus';
  var key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  var ctrlAlone = event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
  if (ctrlAlone && (key === 's' || key === 'q' || key === 'z' || key === '\\')) return 'nothing';
  if ((event.ctrlKey && !event.altKey && !event.metaKey && key === 'v') ||
      (event.shiftKey && !event.ctrlKey && !event.altKey && key === 'Insert')) return 'paste';
  if ((event.ctrlKey && !event.altKey && !event.metaKey && (key === 'c' || key === 'Insert')) &&
      (selected || event.shiftKey)) return 'copy';
  return 'terminal';
}

// What a soft keyboard's input event of INPUTTYPE, with its DATA, hands
// the terminal: text, a line break or a deletion; null for others.
var softKeys = {insertLineBreak: '\r', insertParagraph: '\r', deleteContentBackward: '\x7f'};
function softInput(inputType, data) {
  return (inputType === 'insertText' ? data : softKeys[inputType]) || null;
}

function startKeys() {
  // A tap on the terminal opens a tablet's keyboard: it needs the focus
  // given by the tap itself. Its drawn screen listens for it, not an
  // element that holds the screen readers' copy: Firefox makes what is
  // inside one that listens for clicks clickable, and Orca says so after
  // every line it reads back. For the same reason xterm.js's own element,
  // which listens for the mouse, is nothing to a screen reader.
  screen.querySelector('.xterm-screen').addEventListener('click', function () { terminal.focus(); });
  terminal.element.setAttribute('role', 'none');

  field = terminal.textarea;

  terminal.attachCustomKeyEventHandler(function (event) {
    var role = keyRole(event, terminal.hasSelection());
    if (role === 'nothing') {
      event.preventDefault();
      return false;
    }
    if (role === 'copy' && event.type === 'keydown') {
      event.preventDefault();
      if (terminal.hasSelection()) copyText(terminal.getSelection());
    }
    return role === 'terminal';
  });

  // Some tablets' keyboards, and dictation, give text as input events with
  // no key events at all. xterm.js takes none of those in its screen-reader
  // mode, which keeps the terminal's text in the DOM, so they are taken
  // here, before the field changes: text, a line break, or a deletion that
  // no key press came with. Key presses, and composition (IME), are
  // xterm.js's own.
  var keyDown = false;
  field.addEventListener('keydown', function () { keyDown = true; }, true);
  // The key that ends a run is let go on the page's button.
  document.addEventListener('keyup', function () { keyDown = false; }, true);
  field.addEventListener('blur', function () { keyDown = false; });
  // Keyboards that send key code 229 outside a composition give their text
  // in the input events that follow. xterm.js would look for it in the
  // field once, a moment later, and miss what comes after that moment; so
  // such a key goes no further than here, and its text is taken below.
  screen.addEventListener('keydown', function (event) {
    if (event.keyCode === 229 && !event.isComposing) event.stopPropagation();
  }, true);
  field.addEventListener('beforeinput', function (event) {
    if (keyDown || event.isComposing) return;
    var data = softInput(event.inputType, event.data);
    if (!data) return;
    event.preventDefault();
    terminal.input(data);
  });
}

if (typeof module === 'object') module.exports = {keyRole: keyRole, softInput: softInput};
