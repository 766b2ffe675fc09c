// Files in and out: a file given to the page as the program's standard
// input, by "Deschide un fișier" or dropped on it, and "Salvează", which
// saves what the run wrote.
import {terminal} from './terminal.js';
import {say, tellWithTheFocus} from './telling.js';
import {refusal, outputName} from './file-limits.js';
import {run, fromFile} from './runs.js';
import {dialogueText} from './clipboard.js';

// A file as the program's standard input, unless file-limits.js refuses it.
function runFile(file) {
  say('');
  var refused = refusal(file.name, file.size);
  if (refused) {
    say(refused);
    return;
  }
  var reader = new FileReader();
  reader.onload = function () { run({name: file.name, bytes: new Uint8Array(reader.result)}); };
  reader.onerror = function () {
    say('Fișierul „' + file.name + '” nu a putut fi citit: programul nu a pornit.');
  };
  reader.readAsArrayBuffer(file);
}
export function startFiles() {
  var fileInput = document.getElementById('file');
  document.getElementById('open').addEventListener('click', function () { fileInput.click(); });
  fileInput.addEventListener('change', function () {
    var file = fileInput.files[0];
    // The same file may be chosen again.
    fileInput.value = '';
    if (file) runFile(file);
  });
  // A file dropped anywhere on the page; a text dropped stays the
  // terminal's.
  var page = document.querySelector('main');
  function carriesFile(event) {
    return event.dataTransfer && Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0;
  }
  document.addEventListener('dragover', function (event) {
    if (!carriesFile(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    page.classList.add('dropping');
  }, true);
  document.addEventListener('dragleave', function (event) {
    if (!event.relatedTarget) page.classList.remove('dropping');
  }, true);
  document.addEventListener('drop', function (event) {
    page.classList.remove('dropping');
    if (!carriesFile(event)) return;
    event.preventDefault();
    event.stopPropagation();
    if (event.dataTransfer.files[0]) runFile(event.dataTransfer.files[0]);
  }, true);
}

// "Salvează": a download, which works from the folder, offline and in a
// frame.
export function startSaving() {
  document.getElementById('save').addEventListener('click', function () {
    var name = fromFile ? outputName(fromFile.name) : 'suma-diagonala-dialog.txt';
    var blob = fromFile ? new Blob([new Uint8Array(fromFile.output)], {type: 'application/octet-stream'})
      : new Blob([dialogueText()], {type: 'text/plain'});
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    // The words are said with the terminal's name, before a downloads
    // panel that takes the focus (Firefox's) is said (telling.js).
    tellWithTheFocus(terminal.textarea);
    say('Se descarcă fișierul „' + name + '”.');
    terminal.focus();
  });
}
