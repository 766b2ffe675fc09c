// What the keys do at the terminal: the terminal's own, the browser's, or
// nothing (key-roles.js); and the text that a tablet's keyboard or
// dictation gives with no key at all.
import {screen, terminal} from './terminal.js';
import {keyRole, softInput} from './key-roles.js';
import {copyText} from './clipboard.js';

export function startKeys() {
  // A tap on the terminal opens a tablet's keyboard: it needs the focus
  // given by the tap itself. Its drawn screen listens for it, not an
  // element that holds the screen readers' copy: Firefox makes what is
  // inside one that listens for clicks clickable, and Orca says so after
  // every line it reads back. For the same reason xterm.js's own element,
  // which listens for the mouse, is nothing to a screen reader.
  screen.querySelector('.xterm-screen').addEventListener('click', function () { terminal.focus(); });
  terminal.element.setAttribute('role', 'none');

  var field = terminal.textarea;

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
