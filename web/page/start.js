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
// The page's script is a file for each of its concerns, in web/page/, each
// importing what it uses; this one starts them, in the order they need one
// another: what the page tells first, then the text's size and the matrix's
// place, which the terminal is made at and fitted to, the terminal, then
// what draws on it and acts on it, and last the first run. The build joins
// them, with xterm.js, xterm-pty and the program, into the page's one
// script (web/build-page.mjs). The files named for what they compute
// (text-sizes.js, key-roles.js, clipboard-text.js, closing-lines.js,
// spoken-lines.js, file-limits.js, matrix.js) import nothing of the
// browser's, so that node tests them without one (tests/without-browser/).
import {startTelling} from './telling.js';
import {startTextSize, textSize} from './text-size.js';
import {startTerminal} from './terminal.js';
import {startDrawing} from './drawing.js';
import {startScreenCopy} from './screen-copy.js';
import {startKeys} from './keys.js';
import {startClipboard} from './clipboard.js';
import {startMatrix} from './matrix.js';
import {startRuns} from './runs.js';
import {startFiles, startSaving} from './files-and-saving.js';
import {startInstallAndUpdates} from './install-and-updates.js';

startTelling();
startTextSize();
startTerminal(textSize());
startDrawing();
startScreenCopy();
startKeys();
startClipboard();
startMatrix();
startRuns();
startFiles();
startSaving();
startInstallAndUpdates();
