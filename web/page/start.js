// Runs suma-diagonala in a terminal on the page, as a console runs it: the
// terminal echoes what is typed, Backspace deletes, Enter hands a line to
// the program, and Ctrl+D hands over what is typed, or on an empty line
// ends the input (xterm-pty's line discipline). Ctrl+V pastes, as if the
// text were typed; Ctrl+C copies what is selected, and with nothing
// selected interrupts the program, as a console does. When the program
// ends, the page says so. Below the terminal, buttons do the same for a
// touch screen, which has no Ctrl key: "Oprește" interrupts, "Copiază"
// copies what is selected or else the whole dialogue, "Lipește" pastes,
// and "Pornește din nou" starts a fresh run at any time, below the earlier
// ones, as a console does: they stay above it, each with how it ended.
//
// Beside the terminal, the matrix fills as the program takes each element,
// from what the program hands the page (web/program.cpp), never from what
// was typed; under it, the diagonal's terms and the program's own sum.
//
// "Deschide un fișier", or a file dropped on the page, starts a run whose
// standard input is that file, as `suma-diagonala < date.in` at a console;
// "Salvează" downloads what that run wrote to standard output, as
// `> date.out` would hold it, or a typed run's dialogue.
//
// The page's own texts are Romanian with its letters; the program's, in the
// terminal, stay as the program writes them.
//
// The terminal's element carries, for tests, how many runs have started
// (data-runs), how many times the current one has waited for input
// (data-waits) and, once it has ended, its exit status (data-status).
//
// The page's script is a file for each of its concerns, in web/page/,
// and this one, joined after them in one closure (web/join-scripts.js):
// they share its names. This one starts them, in order. Each of the others
// holds functions, and names that its start fills, so that node can load
// it and test its pure functions without a browser
// (tests/without-browser/).

// The page's screen, where the terminal is drawn.
var screen = null;

function startPage() {
  screen = document.getElementById('terminal');
  startTelling();
  startTerminal();
  startTextSize();
  startKeys();
  startClipboard();
  startMatrix();
  startRuns();
  startFiles();
  startSaving();
  startInstallAndUpdates();
}

startPage();
