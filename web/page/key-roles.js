// What a key does at the terminal, and what a soft keyboard's input hands
// it. Pure: tested without a browser (tests/without-browser/).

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
export function keyRole(event, selected) {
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
export function softInput(inputType, data) {
  return (inputType === 'insertText' ? data : softKeys[inputType]) || null;
}
