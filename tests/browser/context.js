// What every browser test file is given, from its environment, since
// node's test runner starts each file with no arguments of its own:
//
//   BROWSER_ENGINE  chromium or firefox, driven by puppeteer-core, or
//                   webkit, driven through W3C WebDriver
//   BROWSER         the browser's program; for webkit WebKitWebDriver,
//                   which starts WebKitGTK's MiniBrowser on $DISPLAY
//   KEYBOARD_TABLES what `suma-diagonala-tests --keyboard-tables` writes
//   PROGRAM         the program built for this machine, which random input
//                   is also given to
//   TAKING          the same, as the page builds it, handing over what it
//                   takes (tests/taking.cpp): random hands are compared
//                   with it at a terminal
//   PAGE_FOLDERS    the page's folders, build-web first, joined by ":"
//
// puppeteer-core and axe-core (web/package.json) must be where node finds
// them (NODE_PATH).
'use strict';

const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');

const {BROWSER_ENGINE: engine, BROWSER: program, KEYBOARD_TABLES: tablesFile, PROGRAM: native, TAKING: taking, PAGE_FOLDERS} = process.env;
if (!['chromium', 'firefox', 'webkit'].includes(engine) || !program || !tablesFile || !native || !taking || !PAGE_FOLDERS) {
	throw new Error('set BROWSER_ENGINE (chromium, firefox or webkit), BROWSER, KEYBOARD_TABLES, PROGRAM, TAKING and PAGE_FOLDERS:' +
		' see tests/browser/context.js');
}
const folders = PAGE_FOLDERS.split(path.delimiter);

// How long a step may take before it fails: on a busy machine a browser
// draws late, never wrongly.
const patience = 30000;

// What each engine lets a test do, or does its own way; a row or check
// that needs one runs only where the engine has it.
//
//                                   chromium firefox webkit
const abilities = {
	// a touch screen of a phone's or a tablet's size, soft keyboards
	touch:                          [true,    false,  false],
	// a paste event that a script makes carries its text (Firefox's none)
	madePasteCarriesText:           [true,    false,  true],
	// Shift+Insert pastes (WebKitGTK's WebDriver pastes nothing at it,
	// and Safari's keyboards have no Insert key)
	shiftInsertPastes:              [true,    true,   false],
	// the browser's own copy keeps a non-breaking space (WebKit's makes it
	// a space)
	copyKeepsNonBreakingSpace:      [true,    true,   false],
	// "Lipește" reads the clipboard with no menu of the browser's own to
	// confirm (WebKit's, which its WebDriver cannot reach)
	readsClipboardWithoutAMenu:     [true,    true,   false],
	// a script of the test's runs in the page before the page's own
	// (WebKit's WebDriver runs none)
	runsAScriptFirst:               [true,    true,   false],
	// a test can empty the clipboard and refuse the page its reading
	refusesTheClipboard:            [true,    false,  false],
	// a folder dropped from outside the browser, through its protocol
	dropsAFolder:                   [true,    false,  false],
	// the colour scheme the system prefers, set by a test
	prefersAScheme:                 [true,    false,  false],
	// a request held back, as a slow network holds it
	holdsBackRequests:              [true,    false,  false],
	// the accessibility tree, axe-core's rules once, installability, the
	// network switched off
	accessibilityTree:              [true,    false,  false],
	installs:                       [true,    false,  false],
	// forced colours for the page as it is ('page') or only from the
	// browser's start ('start')
	forcedColours:                  ['page',  'start', null],
	// runs started again and typed into at once: WebKit drew some such
	// runs not at all, so it is asked for more
	restartsInARow:                 [20,      20,     200],
	// random dialogues from a file and pasted, at the first folder
	randomRows:                     [[200, 100], [20, 10], [20, 10]],
	// a window as short as a phone's held sideways, as short as the
	// engine's window gets
	shortWindow:                    [[390, 390], [390, 390], [460, 460]],
	// random hands compared with the program at a terminal, at the first
	// folder (tests/browser/random-hands.test.js), and the browsers that
	// play them side by side on a machine of 4 cores or more
	randomHands:                    [100,     100,    100],
	handsSideBySide:                [4,       2,      2],
};
const column = ['chromium', 'firefox', 'webkit'].indexOf(engine);
const can = Object.fromEntries(Object.entries(abilities).map(([name, values]) => [name, values[column]]));

const tables = JSON.parse(fs.readFileSync(tablesFile, 'latin1'));
const folderUrl = (folder) => pathToFileURL(path.resolve(folder)).href + '/';
const {launch, freePort, Puppeteer} = require('./browsers')(engine, program, patience);

module.exports = {engine, native, taking, folders, tables, patience, can, folderUrl, launch, freePort, Puppeteer};
