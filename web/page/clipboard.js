// Copying and pasting: the keys' and the buttons' "Copiază" and
// "Lipește", and the dialogue as they copy it.
import {screen, terminal} from './terminal.js';
import {say, tellWithTheFocus} from './telling.js';
import {dialogueOf, pastedPieces} from './clipboard-text.js';
import {runStart} from './runs.js';

// Puts a text on the clipboard: the browser's own copy, with the text
// the page gives it, so nothing is selected and the focus stays where it
// is, for a screen reader to say what the page tells first. Gives whether
// the browser did.
export function copyText(text) {
  // Windows' programs, Notepad before Windows 10 among them, end lines
  // with CR LF, as a browser's copy of a selection gives them there.
  if (/^Win/.test(navigator.platform)) text = text.replace(/\r?\n/g, '\r\n');
  var given = false;
  var give = function (event) {
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
    event.stopImmediatePropagation();
    given = true;
  };
  document.addEventListener('copy', give, true);
  try {
    return document.execCommand('copy') && given;
  } catch (error) {
    return false;
  } finally {
    document.removeEventListener('copy', give, true);
  }
}

// The whole dialogue of the current run.
export function dialogueText() {
  var buffer = terminal.buffer.active;
  var rows = [];
  for (var y = Math.max(runStart ? runStart.line : 0, 0); y < buffer.length; y++) {
    var row = buffer.getLine(y);
    rows.push({text: row.translateToString(), wrapped: row.isWrapped});
  }
  return dialogueOf(rows);
}

function pasteText(text) {
  pastedPieces(text).forEach(function (piece) { terminal.input(piece); });
}

export function startClipboard() {
  screen.addEventListener('paste', function (event) {
    event.preventDefault();
    event.stopPropagation();
    pasteText(event.clipboardData ? event.clipboardData.getData('text/plain') : '');
    terminal.textarea.value = '';
  }, true);

  // The buttons. A press does not take the focus from the terminal, so a
  // tablet's keyboard stays up; after "Oprește", "Copiază" and "Lipește"
  // the terminal has it again in any case, with the line being typed.
  var controls = document.getElementById('controls');
  controls.addEventListener('mousedown', function (event) {
    event.preventDefault();
  });
  // Whether the last press was a finger's: a touch screen is told what it
  // can do, not which keys to press.
  var byTouch = false;
  controls.addEventListener('pointerdown', function (event) { byTouch = event.pointerType === 'touch'; }, true);
  document.addEventListener('keydown', function () { byTouch = false; }, true);

  document.getElementById('copy').addEventListener('click', function () {
    var selected = terminal.hasSelection();
    var text = selected ? terminal.getSelection() : dialogueText();
    var done = selected ? 'Am copiat textul selectat.' : 'Am copiat tot dialogul.';
    var refused = 'Browserul nu a permis copierea.';
    tellWithTheFocus(terminal.textarea);
    say('');
    if (copyText(text)) {
      say(done);
    } else if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(function () { say(done); }, function () { say(refused); });
    } else {
      say(refused);
    }
    terminal.focus();
  });
  // What the clipboard holds, given as Ctrl+V gives it. Each press reads
  // it again, and the pastes keep the order of the presses.
  var pastes = Promise.resolve();
  document.getElementById('paste').addEventListener('click', function () {
    say('');
    terminal.focus();
    var reading = navigator.clipboard && navigator.clipboard.readText
      ? navigator.clipboard.readText() : Promise.reject(new Error('no clipboard'));
    pastes = pastes.then(function () { return reading; }).then(function (text) {
      if (text === '') say('Clipboardul este gol: nu este nimic de lipit.');
      else pasteText(text);
    }, function () {
      say('Browserul nu a permis paginii să citească clipboardul. ' + (byTouch
        ? 'Permite-i accesul la clipboard din setările site-ului și apasă din nou „Lipește”.'
        : 'Lipește cu Ctrl+V.'));
    }).then(function () { terminal.focus(); });
  });
}
