// The web page in a real browser, as a person meets it: it opens each
// folder's index.html from file://, types the suite's keyboard tables at
// the page's terminal one key after another, pastes and copies with the
// keys a person presses, interrupts a run with Ctrl+C, and, where the
// browser can be a tablet, taps the terminal and sends text as soft
// keyboards do; it gives the page files as input and takes what it saves.
// At each step the matrix beside the terminal must be what the program
// has taken. It reads the screen back from the DOM, line by line. A
// request that leaves the page's folder fails the test, and so does any
// error the page reports (where the driver tells them).
//
// usage: node browser_test.js ENGINE BROWSER TABLES.json PROGRAM FOLDER...
//   ENGINE: chromium or firefox, driven by puppeteer-core, BROWSER being
//   the browser's program; or webkit, driven through W3C WebDriver,
//   BROWSER being WebKitWebDriver, which starts WebKitGTK's MiniBrowser on
//   $DISPLAY
//   TABLES.json: what `suma-diagonala-tests --keyboard-tables` writes
//   PROGRAM: the program built for this machine, which random input is
//   also given to
//   needs puppeteer-core and axe-core (web/package.json) where node finds them
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const {pathToFileURL} = require('url');

const [engine, program, tablesFile, native, ...folders] = process.argv.slice(2);
if (!['chromium', 'firefox', 'webkit'].includes(engine) || !program || !tablesFile || !native || folders.length === 0) {
	console.error('usage: node browser_test.js chromium|firefox|webkit BROWSER TABLES.json PROGRAM FOLDER...');
	process.exit(2);
}
const tables = JSON.parse(fs.readFileSync(tablesFile, 'latin1'));

const patience = 30000;
const terminal = '#terminal';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const {launch, freePort, Puppeteer} = require('./browsers')(engine, program, patience);
const {Taking} = require('./browser/program-model');

// Waits until fn, run in the page, answers something true, and gives that.
async function until(browser, what, fn, ...args) {
	for (const started = Date.now(); ;) {
		const answer = await browser.evaluate(fn, ...args);
		if (answer) return answer;
		if (Date.now() - started > patience) throw new Error(`waited ${patience} ms for ${what}`);
		await sleep(20);
	}
}

// The screen's lines as the DOM holds them: the terminal's rows, each
// without the blanks that end it (a screen cannot tell them from empty
// cells), and no empty rows after the last line of text.
function wholeScreen(browser) {
	return browser.evaluate(() => {
		const rows = [...document.querySelectorAll('.xterm-rows > div')];
		const lines = rows.map((row) => row.textContent.replace(/\u00a0/g, ' ').replace(/\s+$/, ''));
		while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
		return lines;
	});
}

// Where the page's line between two runs is on a screen, the rows it
// takes, wrapped or not: from the last row that starts it to the first
// that ends it; null where the screen shows none.
function separatorOf(lines) {
	const first = lines.findLastIndex((line) => line.startsWith('── '));
	if (first === -1) return null;
	let last = first;
	while (last < lines.length - 1 && !lines[last].endsWith('──')) last++;
	return {first, last, text: lines.slice(first, last + 1).join('')};
}

// The screen of the current run: what lies below the line that the page
// writes between runs, where the screen shows one.
async function screenLines(browser) {
	const lines = await wholeScreen(browser);
	const separator = separatorOf(lines);
	return separator ? lines.slice(separator.last + 1) : lines;
}

// The same for a text that the program and the echo write, as a terminal
// of COLUMNS columns shows it: a backspace moves back over the character
// before it, a tab on to the next multiple of 8 columns, and a character
// that finds its row full goes on to the next.
function linesOf(text, columns = Infinity) {
	const lines = [];
	for (const written of text.split('\n')) {
		const rows = [[]];
		let column = 0;
		for (const c of written) {
			if (c === '\b') {
				column = Math.max(0, column - 1);
			} else if (c === '\t') {
				column = Math.min((Math.floor(column / 8) + 1) * 8, columns - 1);
			} else {
				if (column >= columns) {
					rows.push([]);
					column = 0;
				}
				rows[rows.length - 1][column++] = c === '\u00a0' ? ' ' : c;
			}
		}
		for (const cells of rows) lines.push(Array.from(cells, (cell) => cell || ' ').join('').replace(/\s+$/, ''));
	}
	while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
	return lines;
}

// How many columns the terminal has: the width of its screen over that of
// one character, once there is one.
async function columnsOf(browser) {
	await until(browser, 'a character on the screen',
		() => [...document.querySelectorAll('.xterm-rows > div')].some((row) => row.textContent.trim() !== ''));
	// Measured over the longest row, for a wide screen's many columns.
	return browser.evaluate(() => {
		const rows = [...document.querySelectorAll('.xterm-rows > div')];
		const row = rows.reduce((longest, row) => row.textContent.trimEnd().length > longest.textContent.trimEnd().length ? row : longest);
		const range = document.createRange();
		range.selectNodeContents(row);
		const characterWidth = range.getBoundingClientRect().width / row.textContent.length;
		return Math.round(document.querySelector('.xterm-screen').getBoundingClientRect().width / characterWidth);
	});
}

// Waits for the program's first prompt; and for a run's end, giving its
// exit status.
function firstPromptShown(browser) {
	return until(browser, 'the first prompt', (selector) => Number(document.querySelector(selector).dataset.waits) > 0, terminal);
}
async function runEnded(browser) {
	const {status} = await until(browser, 'the run to end', (selector) => {
		const status = document.querySelector(selector).dataset.status;
		return status !== undefined && {status};
	}, terminal);
	return status;
}

// How many times the program has waited for input, and its exit status
// once it has ended, null before: the same through every driver, since
// WebDriver gives a value missing in the page as null.
function programState(browser) {
	return browser.evaluate((selector) => {
		const screen = document.querySelector(selector);
		const status = screen.dataset.status;
		return {waits: Number(screen.dataset.waits), status: status === undefined ? null : status};
	}, terminal);
}

// What the program is to do at a step, given its state before the step:
// wait for its first input, take what was given (and wait again, or end),
// or nothing at all.
const programDoes = {
	starts: {what: 'the program to wait for its first input', done: (before, now) => now.waits > 0},
	takes: {what: 'the program to take the input', done: (before, now) => now.waits > before.waits || now.status !== null},
	restarts: {what: 'a fresh run to wait for its first input', done: (before, now) => now.status === null && now.waits > 0},
	ended: {what: 'the run to end', done: (before, now) => now.status !== null},
	stays: null,
};

// How long a step that must change nothing is watched before the screen is
// compared: the program and the screen have had every chance to change.
const stillFor = 500;

// Waits, up to the patience, until the screen shows the expected lines (or,
// with `tail`, ends with them) and the program has done what the step asks
// of it; a step after which the program must stay as it was is watched a
// while longer and compared again. Gives the screen. Nothing here waits for
// a quiet moment: a busy machine draws late, never wrongly.
// EXPECTED may be a function that gives the lines, asked anew at each
// look: a text wrapped at the screen's columns, which a window just
// resized may not have yet.
async function expectScreen(browser, expectedLines, when, before, asked, tail = false) {
	let expected = [];
	const shown = (lines) => tail ? lines.slice(-expected.length) : lines;
	for (const started = Date.now(); ;) {
		if (typeof expectedLines === 'function') expected = await expectedLines();
		else expected = expectedLines;
		const lines = await screenLines(browser);
		const now = await programState(browser);
		const matches = JSON.stringify(shown(lines)) === JSON.stringify(expected);
		if (matches && (!asked || asked.done(before, now))) {
			if (asked) return lines;
			await sleep(stillFor);
			const later = await screenLines(browser);
			compare(shown(later), expected, `${when}, ${stillFor} ms later`);
			const after = await programState(browser);
			if (after.waits !== before.waits || after.status !== before.status) {
				throw new Error(`${when}, the program took something (waits ${before.waits} -> ${after.waits}, status ${before.status} -> ${after.status})`);
			}
			return later;
		}
		if (Date.now() - started > patience) {
			if (!matches) compare(shown(lines), expected, `${when}, after ${patience} ms`);
			throw new Error(`${when}, waited ${patience} ms for ${asked.what}`);
		}
		await sleep(20);
	}
}

// Types keys as a person does: "\n" is Enter, "\x04" is Ctrl+D, "\x7f"
// is Backspace.
async function type(browser, keys) {
	for (const key of keys) {
		if (key === '\n') await browser.press('Enter');
		else if (key === '\x7f') await browser.press('Backspace');
		else if (key === '\x04') await browser.press('d', ['Control']);
		else await browser.press(key);
	}
}

// A text field of its own, holding TEXT, all of it selected, in which the
// browser's own Ctrl+KEY is pressed; gives what the field then holds, and
// the terminal back the focus. With Ctrl+C it puts a text on the clipboard
// as a person does; with Ctrl+V it reads the clipboard.
async function throughField(browser, text, key) {
	await browser.evaluate((text) => {
		const field = document.createElement('textarea');
		field.id = 'clipboard-field';
		field.value = text;
		document.body.append(field);
		field.focus();
		field.select();
	}, text);
	await browser.press(key, ['Control']);
	const held = await browser.evaluate(() => {
		const field = document.getElementById('clipboard-field');
		field.remove();
		return field.value;
	});
	await browser.click(terminal);
	return held;
}

// Puts TEXT on the clipboard, as a person does with Ctrl+C in a field; an
// empty text, which no copy puts there, through the clipboard's own call.
async function putOnClipboard(browser, text) {
	if (text !== '') return throughField(browser, text, 'c');
	return browser.evaluate(() => navigator.clipboard.writeText(''));
}

// Waits, up to the patience, until the clipboard holds TEXT, read by
// pasting it into a field.
async function clipboardComesToHold(browser, text) {
	for (const started = Date.now(); ;) {
		const held = await throughField(browser, '', 'v');
		if (held === text) return;
		if (Date.now() - started > patience) {
			throw new Error(`the clipboard holds ${JSON.stringify(held.slice(0, 200))}, not ${JSON.stringify(text)}, after ${patience} ms`);
		}
		await sleep(100);
	}
}

// A chord: the last key pressed with the others held, as ['Control', 'v'].
function chord(browser, keys) {
	return browser.press(keys[keys.length - 1], keys.slice(0, -1));
}

// Double-clicks the first word of the current run's first line (the last
// on screen that starts with the order's prompt, earlier runs being above
// it), which selects it: once the last click is long past, as it is for a
// person, or the browser counts this one on from it and the line is
// selected instead.
async function selectFirstWord(browser) {
	await sleep(600);
	const {x, y} = await browser.evaluate((order) => {
		const row = [...document.querySelectorAll('.xterm-rows > div')].filter((row) => row.textContent.startsWith(order)).pop();
		const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
		const text = walker.nextNode();
		const range = document.createRange();
		range.setStart(text, 1);
		range.setEnd(text, 2);
		const box = range.getBoundingClientRect();
		return {x: box.left + box.width / 2, y: box.top + box.height / 2};
	}, order);
	await browser.doubleClick(x, y);
}

// What a person does at the page, step by step, beside typing: each
// returns what the program is to do then (see `programDoes`).
const actions = {
	async typed(browser, step) {
		await type(browser, step.typed);
		if (step.typed === '') return programDoes.starts;
		return step.takes === false ? programDoes.stays : programDoes.takes;
	},
	// Keys that must take the focus out of the terminal, typing nothing;
	// a click then gives it back, as a person clicks to type on.
	async left(browser, step) {
		await chord(browser, step.keys);
		await until(browser, 'the focus to leave the terminal',
			() => !document.activeElement.classList.contains('xterm-helper-textarea'));
		await browser.click(terminal);
		await until(browser, 'the terminal to have the focus again',
			() => document.activeElement.classList.contains('xterm-helper-textarea'));
		return programDoes.stays;
	},
	// Pastes through the clipboard with the keys of the step.
	async pasted(browser, step) {
		await throughField(browser, step.pasted, 'c');
		await chord(browser, step.keys);
		return step.takes === false ? programDoes.stays : programDoes.takes;
	},
	// A paste event, with the text that the clipboard holds, given to the
	// terminal's input field as the browser gives it at a paste.
	async pasteEvent(browser, step) {
		await browser.evaluate((text) => {
			const clipboard = new DataTransfer();
			clipboard.setData('text/plain', text);
			document.activeElement.dispatchEvent(new ClipboardEvent('paste', {clipboardData: clipboard, bubbles: true, cancelable: true}));
		}, step.pasteEvent);
		return programDoes.takes;
	},
	// Selects the first word and copies it with the keys of the step: the
	// program goes on waiting, and the clipboard comes to hold the word,
	// not what it held before.
	async copied(browser, step) {
		await throughField(browser, '(before the copy)', 'c');
		await selectFirstWord(browser);
		await chord(browser, step.keys);
		await clipboardComesToHold(browser, step.copied);
		return programDoes.stays;
	},
	// A tap on the terminal, from elsewhere: it must have the focus then,
	// which opens a tablet's keyboard.
	async tapped(browser) {
		await browser.evaluate(() => document.activeElement.blur());
		await browser.tap(terminal);
		await until(browser, 'the tap to give the terminal the focus',
			() => document.activeElement.classList.contains('xterm-helper-textarea'));
		return programDoes.stays;
	},
	// A press on one of the page's buttons, by its label: a tap on a touch
	// screen, else a click; `times` presses at once. Before "Lipește" the
	// clipboard is given the step's text, and reading it is allowed or
	// refused; after "Copiază" the clipboard must come to hold the step's
	// text. After "Oprește", "Copiază" and "Lipește" the terminal must have
	// the focus, and the page must come to say what the step says.
	async button(browser, step, row) {
		const selector = buttons[step.button];
		if (step.copies !== undefined) await throughField(browser, '(before the copy)', 'c');
		if (step.select) await selectFirstWord(browser);
		if (step.clipboard !== undefined) await putOnClipboard(browser, step.clipboard);
		if (step.button === 'Lipește') await browser.clipboardReading(step.refused ? 'denied' : 'granted');
		for (let k = 0; k < (step.times || 1); k++) await (row.touch ? browser.tap(selector) : browser.click(selector));
		if (step.button !== 'Pornește din nou') {
			await until(browser, 'the terminal to have the focus again',
				() => document.activeElement.classList.contains('xterm-helper-textarea'));
		}
		const says = row.touch && step.saysByTouch !== undefined ? step.saysByTouch : step.says;
		if (says !== undefined) {
			await until(browser, `the page to say "${says}"`,
				(says) => document.getElementById('message').textContent === says, says);
		}
		if (step.copies !== undefined) await clipboardComesToHold(browser, step.copies);
		if (step.button === 'Pornește din nou') return programDoes.restarts;
		return step.takes === false || step.button === 'Copiază' ? programDoes.stays : programDoes.takes;
	},
	// The buttons that take a press, by their labels, in order; all of
	// them are shown, each where it was at the row's first such step.
	async buttonsEnabled(browser, step, row) {
		const shown = await browser.evaluate(() => [...document.querySelectorAll('#controls button')].map((button) => {
			const {x, y, width, height} = button.getBoundingClientRect();
			return {label: button.textContent, enabled: !button.disabled, place: [x, y, width, height].map(Math.round).join(' ')};
		}).filter(({place}) => !place.endsWith(' 0 0')));
		const enabled = shown.filter((button) => button.enabled).map((button) => button.label);
		if (JSON.stringify(enabled) !== JSON.stringify(step.buttonsEnabled)) {
			throw new Error(`the page's buttons that take a press are ${JSON.stringify(enabled)}, not ${JSON.stringify(step.buttonsEnabled)}`);
		}
		const places = shown.map((button) => `${button.label} at ${button.place}`);
		row.places = row.places || places;
		if (JSON.stringify(places) !== JSON.stringify(row.places)) {
			throw new Error(`the page's buttons are ${JSON.stringify(places)}, not, as before, ${JSON.stringify(row.places)}`);
		}
		return programDoes.stays;
	},
	// The sum below the terminal, once the run has ended: the step's, whole
	// on one line within the page's width; or, with null, none at all.
	async result(browser, step) {
		await runEnded(browser);
		const shownSum = () => browser.evaluate(() => {
			const sum = document.getElementById('sum');
			const box = sum.getBoundingClientRect();
			return {shown: !document.getElementById('result').hidden && box.height > 0, sum: sum.textContent,
				lines: sum.getClientRects().length, right: box.right, width: document.documentElement.clientWidth};
		});
		if (step.result === null) await sleep(stillFor);
		let seen = await shownSum();
		for (const started = Date.now(); step.result !== null && !seen.shown && Date.now() - started < patience; await sleep(20)) seen = await shownSum();
		const holds = step.result === null ? !seen.shown
			: seen.shown && seen.sum === step.result && seen.lines === 1 && seen.right <= seen.width;
		if (!holds) throw new Error(`below the terminal the page shows ${JSON.stringify(seen)}, not the sum ${step.result}, whole`);
		return programDoes.stays;
	},
	// The screen above the current run: the earlier run's dialogue, then
	// the page's line that says how it ended.
	async above(browser, step, row) {
		const lines = await wholeScreen(browser);
		const separator = separatorOf(lines);
		const expected = linesOf(`${step.above.dialogue}\n── ${step.above.ending} ──`, row.columns);
		compare(separator ? lines.slice(0, separator.last + 1).slice(-expected.length) : lines, expected, 'above the fresh run');
		return programDoes.stays;
	},
	// The earlier run's matrix, kept under the current one: its caption,
	// its cells, and whether it is marked as left unfinished.
	async earlierMatrix(browser, step) {
		const kept = await browser.evaluate(() => {
			const table = document.querySelector('#matrix-earlier table');
			return table && !document.getElementById('matrix-earlier').hidden && {
				caption: table.caption.textContent,
				cells: [...table.tBodies[0].rows].map((row) => [...row.cells].slice(1).map((cell) => cell.firstChild.textContent)),
				left: table.classList.contains('interrupted'),
				asked: table.querySelector('[aria-current]') !== null,
			};
		});
		if (canonical(kept) !== canonical({...step.earlierMatrix, asked: false})) {
			throw new Error(`the earlier run's matrix is kept as ${JSON.stringify(kept)}, not ${JSON.stringify(step.earlierMatrix)}`);
		}
		return programDoes.stays;
	},
	// What "Salvează" saves: the file's name and its text.
	async saves(browser, step) {
		const file = await saved(browser);
		if (canonical(file) !== canonical(step.saves)) {
			throw new Error(`"Salvează" saves ${JSON.stringify(file)}, not ${JSON.stringify(step.saves)}`);
		}
		return programDoes.stays;
	},
	// Text given as the step's kind of soft keyboard gives it, a character
	// at a time or, as dictation does, a line at once; its Enter is a key.
	async soft(browser, step) {
		const text = step.soft.replace(/\n$/, '');
		for (const piece of step.sends === 'dictation' ? [text] : [...text]) {
			await softKeyboards[step.sends](browser, piece);
		}
		if (step.soft.endsWith('\n')) await browser.press('Enter');
		return programDoes.takes;
	},
	// Keys pressed as they are, Ctrl+C with nothing selected among them.
	async pressed(browser, step) {
		await chord(browser, step.keys);
		return step.takes === false ? programDoes.stays : programDoes.takes;
	},
};

// The matrix beside the terminal as the page shows it: the table's caption,
// its cells' values, the cell asked for (row,column, from 1), whether it
// is marked as left unfinished; the words for an order of 0 or less; the
// terms line. The diagonal must be marked, and only the diagonal: in the
// accessibility tree by the words of its cells, and to the eye by a
// double border, which no colour or its absence takes away.
function matrixShown(browser) {
	return browser.evaluate(() => {
		const shownText = (id) => {
			const element = document.getElementById(id);
			return element.hidden ? null : element.textContent;
		};
		const table = document.getElementById('matrix');
		const shown = {table: null, empty: shownText('matrix-empty'), terms: shownText('terms')};
		if (table.hidden) return shown;
		const rows = [...table.tBodies[0].rows];
		const wrongDiagonal = [];
		rows.forEach((row, r) => [...row.cells].slice(1).forEach((cell, c) => {
			const said = cell.textContent.slice(cell.firstChild.textContent.length);
			const onDiagonal = said === ' (pe diagonala principală)' && getComputedStyle(cell).borderTopStyle === 'double';
			const plain = said === '' && getComputedStyle(cell).borderTopStyle !== 'double';
			if (r === c ? !onDiagonal : !plain) wrongDiagonal.push(`${r + 1},${c + 1}`);
		}));
		if (wrongDiagonal.length > 0) shown.wrongDiagonal = wrongDiagonal;
		const asked = table.querySelector('td[aria-current="true"]');
		shown.table = {
			caption: table.caption.textContent,
			cells: rows.map((row) => [...row.cells].slice(1).map((cell) => cell.firstChild.textContent)),
			asked: asked ? `${asked.parentNode.rowIndex},${asked.cellIndex}` : null,
			left: table.classList.contains('interrupted') && !document.getElementById('matrix-state').hidden,
		};
		return shown;
	});
}

// A value as JSON with its keys in order: WebDriver gives an object's keys
// in an order of its own.
function canonical(value) {
	if (Array.isArray(value)) return `[${value.map(canonical).join(',')}]`;
	if (value && typeof value === 'object') {
		return `{${Object.keys(value).sort().map((key) => `${JSON.stringify(key)}:${canonical(value[key])}`).join(',')}}`;
	}
	return JSON.stringify(value);
}

// Waits, up to the patience, for the matrix beside the terminal to be as
// the input taken so far makes it.
async function expectMatrix(browser, matrix, when) {
	const expected = canonical(matrix);
	let shown;
	for (const started = Date.now(); Date.now() - started < patience; await sleep(20)) {
		shown = canonical(await matrixShown(browser));
		if (shown === expected) return;
	}
	throw new Error(`${when}, the matrix beside the terminal is\n${shown}\ninstead of\n${expected}`);
}

// What a step hands the program, into the model of what it takes.
function feed(taking, step) {
	if ('typed' in step) taking.keys(step.typed);
	if ('soft' in step) taking.keys(step.soft);
	if ('pasted' in step) taking.paste(step.pasted);
	if ('pasteEvent' in step) taking.paste(step.pasteEvent);
	if (step.button === 'Lipește' && !step.refused) {
		for (let k = 0; k < (step.times || 1); k++) taking.paste(step.clipboard);
	}
	if (step.button === 'Oprește' || step.pressed === 'Ctrl+C') taking.keys('\x03');
}

// A file as the program's input, as `suma-diagonala < date.in` at a
// console: dropped on the page, as a person drops it from a file manager,
// or given to "Deschide un fișier" (where the driver can choose a file).
async function giveFile(browser, how, name, bytes) {
	const runs = await runsStarted(browser);
	if (how === 'folder' || how === 'chosen') {
		const scratch = fs.mkdtempSync(path.join(require('os').tmpdir(), 'browser-test-file-'));
		const file = path.join(scratch, name);
		try {
			if (how === 'folder') {
				fs.mkdirSync(file);
				await browser.dropPath('#terminal', file);
			} else {
				fs.writeFileSync(file, bytes, 'latin1');
				await browser.chooseFile('#open', '#file', file);
			}
			// Read by the page before it is gone.
			await until(browser, 'the page to take the file', (selector, runs) =>
				Number(document.querySelector(selector).dataset.runs) > runs || document.getElementById('message').textContent !== '',
				terminal, runs);
		} finally {
			fs.rmSync(scratch, {recursive: true});
		}
		return;
	}
	await browser.evaluate((name, text) => {
		const files = new DataTransfer();
		files.items.add(new File([Uint8Array.from(text, (c) => c.charCodeAt(0))], name));
		document.getElementById('terminal').dispatchEvent(new DragEvent('drop', {dataTransfer: files, bubbles: true, cancelable: true}));
	}, name, bytes);
}

// What "Salvează" gives the browser to download: the file's name and its
// bytes, as a latin1 string.
function saved(browser) {
	return browser.evaluate(async () => {
		const blobs = [];
		const makeUrl = URL.createObjectURL;
		const click = HTMLAnchorElement.prototype.click;
		let name = null;
		URL.createObjectURL = (blob) => {
			blobs.push(blob);
			return makeUrl.call(URL, blob);
		};
		HTMLAnchorElement.prototype.click = function () { name = this.download; };
		try {
			document.getElementById('save').click();
		} finally {
			URL.createObjectURL = makeUrl;
			HTMLAnchorElement.prototype.click = click;
		}
		if (blobs.length !== 1) return {name, text: null};
		return {name, text: Array.from(new Uint8Array(await blobs[0].arrayBuffer()), (byte) => String.fromCharCode(byte)).join('')};
	});
}

function runsStarted(browser) {
	return browser.evaluate((selector) => Number(document.querySelector(selector).dataset.runs), terminal);
}

// A run from a file: the screen shows what the program writes to its
// standard output and error, with no echo; "Salvează" saves its standard
// output, byte for byte, under the file's name with ".out"; the matrix is
// what the program took. Gives the screen.
async function fileRun(browser, row, how = 'dropped') {
	const runs = await runsStarted(browser);
	await giveFile(browser, how, `${row.name}.in`, row.input);
	await until(browser, 'the run from the file to end', (selector, runs) => {
		const screen = document.querySelector(selector);
		return Number(screen.dataset.runs) > runs && screen.dataset.status !== undefined;
	}, terminal, runs);
	// All of it, or as much as the screen has room for below the page's
	// lines before the run.
	const rows = await browser.evaluate(() => document.querySelectorAll('.xterm-rows > div').length);
	const expected = linesOf(row.output + (row.error || ''), await columnsOf(browser));
	const lines = await expectScreen(browser, expected.slice(-(rows - 3)), 'after the run from the file',
		await programState(browser), programDoes.ended, expected.length > rows - 3);
	const file = await saved(browser);
	if (file.name !== `${row.name}.out` || file.text !== row.output) {
		throw new Error(`"Salvează" saves ${JSON.stringify(file.name)}, holding ${JSON.stringify(file.text)},` +
			` not ${JSON.stringify(row.name + '.out')}, holding ${JSON.stringify(row.output)}`);
	}
	const taking = new Taking(false);
	taking.file(row.input);
	await expectMatrix(browser, taking.expected(), 'after the run from the file');
	return lines;
}

// A file the page does not take: one line says why, and no run starts.
async function fileRefused(browser, how, name, bytes, says) {
	const runs = await runsStarted(browser);
	await giveFile(browser, how, name, bytes);
	await until(browser, `the page to say "${says}"`, (says) => document.getElementById('message').textContent === says, says);
	await sleep(stillFor);
	if (await runsStarted(browser) !== runs) throw new Error('a run started');
}

// Random dialogues, the same at every run (a fixed seed), against the
// program built for this machine, given the same input: from a file, with
// words the program refuses and input cut short; and pasted at the
// terminal, every word good. The matrix and the saved
// file must agree with what the program writes.
function randomGenerator(seed) {
	let state = seed;
	return (n) => {
		state = (state + 0x6D2B79F5) | 0;
		let t = Math.imul(state ^ (state >>> 15), 1 | state);
		t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
		return ((t ^ (t >>> 14)) >>> 0) % n;
	};
}

function randomInput(random, fromFile) {
	const pick = (list) => list[random(list.length)];
	const number = () => {
		const value = random(4) === 0 ? pick([-2147483648, 2147483647, 0, -1, 1]) : random(2001) - 1000;
		const sign = value >= 0 && random(5) === 0 ? '+' : '';
		return sign + (value < 0 ? '-' : '') + '0'.repeat(random(6) === 0 ? random(4) : 0) + Math.abs(value);
	};
	const order = random(12) === 0 ? -random(3) : 1 + random(10);
	const words = [String(order)];
	for (let k = 0; k < Math.max(order, 0) ** 2; k++) words.push(number());
	if (fromFile) {
		if (random(6) === 0) words.splice(1 + random(words.length), 0, pick(['x', '1.5', '2147483648', '+-3', '0x10', '7a']));
		if (random(8) === 0) words.length = random(words.length);
	}
	const blanks = fromFile ? [' ', ' ', '\t', '\n', '\r\n', '  '] : [' ', ' ', '\n'];
	// A pasted line reaches the program at its line break.
	const text = words.map((word, k) => word + (k < words.length - 1 ? pick(blanks) : '')).join('') +
		(!fromFile || random(2) ? '\n' : '');
	return (fromFile && random(6) === 0 ? '\xEF\xBB\xBF' : '') + text;
}

function natively(input) {
	const ran = childProcess.spawnSync(native, [], {input: Buffer.from(input, 'latin1'), encoding: 'latin1'});
	return {output: ran.stdout, error: ran.stderr, status: ran.status};
}

function randomRows(browser, files, pastes) {
	const random = randomGenerator(2026);
	const rows = [];
	for (let k = 1; k <= files; k++) {
		const input = randomInput(random, true);
		const ran = natively(input);
		rows.push({name: `random, from a file: ${k} of ${files}`, status: ran.status, run: async () => {
			const row = {name: `date${k}`, input, output: ran.output, error: ran.error};
			const lines = await fileRun(browser, row);
			const found = ran.output.match(/este (-?\d+)$/);
			const terms = (await matrixShown(browser)).terms;
			if (found && !terms.endsWith(` ${found[1]}.`) && !terms.endsWith(`= ${found[1]}`)) {
				throw new Error(`the terms line "${terms}" does not end in the program's sum, ${found[1]}`);
			}
			return lines.slice(0, 3);
		}});
	}
	for (let k = 1; k <= pastes; k++) {
		const input = randomInput(random, false);
		const ran = natively(input);
		rows.push({name: `random, pasted: ${k} of ${pastes}`, status: ran.status, run: async () => {
			await firstPromptShown(browser);
			// Firefox gives a paste event that a script makes no text: there
			// the dialogue goes through the clipboard, with Ctrl+V.
			if (engine === 'firefox') await actions.pasted(browser, {pasted: input, keys: ['Control', 'v']});
			else await actions.pasteEvent(browser, {pasteEvent: input});
			await runEnded(browser);
			const taking = new Taking(true);
			taking.paste(input);
			await expectMatrix(browser, taking.expected(), 'after the paste');
			const shownSum = await browser.evaluate(() => document.getElementById('sum').textContent);
			if (ran.output !== `${order}${elementPrompts(Math.max(taking.order, 0)).join('')}${sum}${shownSum}`) {
				throw new Error(`the page shows the sum ${shownSum}; the program writes ${JSON.stringify(ran.output.slice(-60))}`);
			}
		}});
	}
	return rows;
}

// A dialogue: each step types, pastes, copies or presses, and the screen
// must then show all that the steps so far have shown. A row too large for
// the screen gives instead the `last` lines that it must end with.
async function dialogue(browser, row) {
	let shown = '';
	let lines = [];
	// A phone's screen is narrow enough to wrap a line, and a long line
	// wraps beside the matrix.
	const wrapped = (text) => async () => linesOf(text, await columnsOf(browser));
	row.columns = await columnsOf(browser);
	// Where the buttons are, first seen in this dialogue.
	row.places = undefined;
	// What the program takes, for the matrix beside the terminal.
	let taking = new Taking(true);
	for (const [k, step] of row.steps.entries()) {
		const before = await programState(browser);
		const kind = Object.keys(actions).find((name) => name in step);
		const asked = await actions[kind](browser, step, row);
		const when = `after ${kind} ${JSON.stringify(step[kind]).slice(0, 60)}`;
		if (step.button === 'Pornește din nou') taking = new Taking(true);
		feed(taking, step);
		if (!row.last) {
			shown = (step.button === 'Pornește din nou' ? '' : shown) + step.shown;
			lines = await expectScreen(browser, wrapped(shown), when, before, asked);
		} else if (k === row.steps.length - 1) {
			lines = await expectScreen(browser, wrapped(row.last.join('\n')), `${when}, at the end`, before, asked, true);
		} else {
			await until(browser, asked.what, (selector, before) => {
				const screen = document.querySelector(selector);
				return Number(screen.dataset.waits) > before || screen.dataset.status !== undefined;
			}, terminal, before.waits);
		}
		await expectMatrix(browser, taking.expected(), when);
	}
	return lines;
}

// Good input, typed a line at a time with Enter after each. The program
// writes one prompt before each number it reads and the sum after the
// last, so after each line the screen has grown by that line's echo and
// one prompt for each of its words.
async function goodDialogue(browser, input) {
	const prompts = input.output.match(/^Matricea patratica de ordin |a\[\d+\]\[\d+\]=|Suma .*$/g);
	let expected = prompts[0];
	let read = 0;
	await expectScreen(browser, linesOf(expected), 'at the start', await programState(browser), programDoes.starts);
	const taking = new Taking(true);
	for (const line of input.input.replace(/\n$/, '').split('\n')) {
		const before = await programState(browser);
		await type(browser, line + '\n');
		taking.keys(line + '\n');
		const words = line.split(' ').filter((word) => word !== '').length;
		expected += line + '\n' + prompts.slice(read + 1, read + 1 + words).join('');
		read = Math.min(read + words, prompts.length - 1);
		await expectScreen(browser, linesOf(expected), `after typing ${JSON.stringify(line)}`, before, programDoes.takes);
		await expectMatrix(browser, taking.expected(), `after typing ${JSON.stringify(line)}`);
	}
}

// What a person can type at a keyboard: printable ASCII and Enter, in
// lines that fit on the screen.
function typeable(input) {
	return /^[ -~\n]*$/.test(input) && input.split('\n').every((line) => line.length <= 100);
}

// What each kind of soft keyboard sends for a piece of text, through
// Chromium's protocol: bare input events (insertText), key code 229 around
// them, or a composition that is then committed.
const softKeyboards = {
	insertText: (browser, text) => browser.cdp('Input.insertText', {text}),
	dictation: (browser, text) => browser.cdp('Input.insertText', {text}),
	async keyCode229(browser, text) {
		const key = {windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229, key: 'Unidentified'};
		await browser.cdp('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...key});
		await browser.cdp('Input.insertText', {text});
		await browser.cdp('Input.dispatchKeyEvent', {type: 'keyUp', ...key});
	},
	// xterm.js hands over a committed composition a moment later; the next
	// one comes no sooner than a person's next key.
	async composition(browser, text) {
		await browser.cdp('Input.imeSetComposition', {text, selectionStart: text.length, selectionEnd: text.length});
		await browser.cdp('Input.insertText', {text});
		await sleep(50);
	},
};

const order = 'Matricea patratica de ordin ';
const sum = 'Suma elementelor de pe diagonala principala este ';
// The page's closing line for a run that ended with a status: 130 is an
// interruption, by the button "Oprește" or else by Ctrl+C.
const closingLine = (status, byButton) => status === 130
	? (byButton ? 'Programul a fost oprit cu butonul „Oprește” (cod de ieșire 130).'
		: 'Programul a fost întrerupt cu Ctrl+C (cod de ieșire 130).')
	: `Programul s-a încheiat cu ${status === 0 ? 'succes' : 'o eroare'} (cod de ieșire ${status}).`;
const stoppedByButton = (row) => row.steps.some((step) => step.button === 'Oprește');
const megabyte = 'x'.repeat(1 << 20);

// Pasting, copying and Ctrl+C, in every browser. Each row's steps are
// taken in order; the screen must show what they have shown so far, and
// the run must end with the row's status and the page's closing line.
const clipboardTable = [
	{name: 'a spreadsheet block (tabs, CR LF) pasted with Ctrl+V', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '3\n', shown: '3\na[1][1]='},
		{pasted: '1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n', keys: ['Control', 'v'],
			shown: '1\t2\t3\na[1][2]=a[1][3]=a[2][1]=4\t5\t6\na[2][2]=a[2][3]=a[3][1]=7\t8\t9\na[3][2]=a[3][3]=' + sum + '15'}]},
	{name: 'one line pasted with Ctrl+Shift+V', status: 0, steps: [
		{typed: '', shown: order},
		{pasted: '2 5 1 7 3\n', keys: ['Control', 'Shift', 'v'],
			shown: '2 5 1 7 3\na[1][1]=a[1][2]=a[2][1]=a[2][2]=' + sum + '8'}]},
	// WebKitGTK pastes nothing at Shift+Insert from its WebDriver, not even
	// into a plain text field; Safari's keyboards have no Insert key.
	{name: 'one line pasted with Shift+Insert', status: 0, engines: ['chromium', 'firefox'], steps: [
		{typed: '', shown: order},
		{pasted: '1 -4\n', keys: ['Shift', 'Insert'], shown: '1 -4\na[1][1]=' + sum + '-4'}]},
	{name: 'a paste with no line end waits for Enter, and typing goes on after it', status: 0, steps: [
		{typed: '', shown: order},
		{pasted: '1', keys: ['Control', 'v'], takes: false, shown: '1'},
		{typed: '\n', shown: '\na[1][1]='},
		{pasted: '2', keys: ['Control', 'v'], takes: false, shown: '2'},
		{typed: '5\n', shown: '5\n' + sum + '25'}]},
	{name: 'a Unicode minus pasted makes a word, asked for again', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasted: '\u22125\n', keys: ['Control', 'v'],
			shown: '\u22125\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '7\n', shown: '7\n' + sum + '7'}]},
	// WebKit's own copy, which puts the text on the clipboard here, makes a
	// non-breaking space a space.
	{name: 'a non-breaking space pasted makes one word, asked for again', status: 0, engines: ['chromium', 'firefox'], steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasted: '1\u00a0000\n', keys: ['Control', 'v'],
			shown: '1\u00a0000\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '7\n', shown: '7\n' + sum + '7'}]},
	// The browsers' own copy drops a NUL, so the clipboard gets one only
	// from another program: the paste event the browser then gives the page
	// is given here as it is. Firefox gives such a made event no text.
	{name: 'a NUL pasted inside a number makes a word that is not one, asked for again', status: 0,
		engines: ['chromium', 'webkit'], steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasteEvent: '1\u00002\n',
			shown: '1^@2\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '7\n', shown: '7\n' + sum + '7'}]},
	{name: 'Ctrl+C with a word selected copies it, and Ctrl+V pastes it back', status: 0, steps: [
		{typed: '', shown: order},
		{copied: 'Matricea', keys: ['Control', 'c'], shown: ''},
		{copied: 'Matricea', keys: ['Control', 'Shift', 'c'], shown: ''},
		{pasted: 'Matricea\n', keys: ['Control', 'v'],
			shown: 'Matricea\nsuma-diagonala: ordinul: nu este un numar intreg\n' + order},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: 'Ctrl+C with nothing selected interrupts the run', status: 130, steps: [
		{typed: '', shown: order},
		{typed: '2\n5', shown: '2\na[1][1]=5'},
		{pressed: 'Ctrl+C', keys: ['Control', 'c'], shown: '^C'}]},
	// Keys a student knows as save and undo, and a terminal as flow control,
	// suspend and quit, do nothing: the screen goes on, and the line typed
	// is read as it shows. (Ctrl+Q is left out: Firefox quits at it.)
	{name: 'Ctrl+S stops nothing: the line typed after it shows, and the sum', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pressed: 'Ctrl+S', keys: ['Control', 's'], takes: false, shown: ''},
		{typed: '5\n', shown: '5\n' + sum + '5'}]},
	...[['Ctrl+Z', 'z'], ['Ctrl+\\', '\\']].map(([name, key]) => ({
		name: `${name} in the middle of a line does nothing: the line is read as it shows`, status: 0, steps: [
			{typed: '', shown: order},
			{typed: '1\n', shown: '1\na[1][1]='},
			{typed: '5', takes: false, shown: '5'},
			{pressed: name, keys: ['Control', key], takes: false, shown: ''},
			{typed: '7\n', shown: '7\n' + sum + '57'}]})),
	// Nor does their character, brought by a paste: no flow control.
	{name: 'a Ctrl+S character pasted stops nothing: it is a word, asked for again', status: 0,
		engines: ['chromium', 'webkit'], steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasteEvent: '\u0013\n', shown: '^S\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '5\n', shown: '5\n' + sum + '5'}]},
	// One Enter more than the last, or a held one, or a Space, must not
	// start a fresh run and wipe the sum.
	{name: 'after the end, Enter, Enter held and Space start nothing: the sum stays', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{typed: '6\n', shown: '6\n' + sum + '6'},
		{typed: '\n', takes: false, shown: ''},
		{typed: '\n\n\n\n\n\n\n\n', takes: false, shown: ''},
		{typed: ' ', takes: false, shown: ''}]},
	{name: 'after the end, Ctrl+V and Ctrl+C change nothing', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '0\n', shown: '0\n' + sum + '0'},
		{pasted: '5\n', keys: ['Control', 'v'], takes: false, shown: ''},
		{pressed: 'Ctrl+C', keys: ['Control', 'c'], takes: false, shown: ''}]},
	// Too large for the screen: only how it ends is compared.
	{name: '1 MB of text pasted is one word, asked for again, and typing goes on', status: 0, steps: [
		{typed: '1\n'},
		{pasted: megabyte + '\n', keys: ['Control', 'v']},
		{typed: '5\n'}],
		last: ['suma-diagonala: elementul a[1][1]: nu este un numar intreg', 'a[1][1]=5', sum + '5']},
];

// The prompts for the elements of a matrix of order N, row by row.
const elementPrompts = (n) => Array.from({length: n * n}, (_, k) => `a[${Math.floor(k / n) + 1}][${k % n + 1}]=`);

// By keyboard alone, in every browser: Tab and Shift+Tab leave the
// terminal and type nothing, so the line typed before them is read as
// typed.
const identity4 = '1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1';
const focusTable = [['Tab'], ['Shift', 'Tab']].map((keys) => ({
	name: `${keys.join('+')} leaves the terminal and types nothing`, status: 0, steps: [
		{typed: '', shown: order},
		{typed: '4', takes: false, shown: '4'},
		{left: keys.join('+'), keys, shown: ''},
		{typed: '\n', shown: '\na[1][1]='},
		{typed: identity4 + '\n', shown: identity4 + '\n' + elementPrompts(4).slice(1).join('') + sum + '4'}]}));

// The page's buttons, by their labels.
const buttons = {'Oprește': '#stop', 'Copiază': '#copy', 'Lipește': '#paste', 'Deschide un fișier': '#open',
	'Salvează': '#save', 'Pornește din nou': '#again'};
const allButtons = Object.keys(buttons);
const afterTheEnd = allButtons.filter((label) => label !== 'Oprește' && label !== 'Lipește');
const dialogue3 = 'Matricea patratica de ordin 3\na[1][1]=1 2 3\na[1][2]=a[1][3]=a[2][1]=4 5 6\n' +
	'a[2][2]=a[2][3]=a[3][1]=7 8 9\na[3][2]=a[3][3]=' + sum + '15';

// The buttons, in every browser by click and, in Chromium as a phone
// (touch), by tap: all of them during a run, and after its end all but
// "Oprește" and "Lipește". What each does is a row; odd use too: two presses at
// once, a clipboard that is empty, refused or holds a megabyte.
// WebKit has a person confirm each read of the clipboard in a menu of its
// own, which its WebDriver cannot reach.
const pastesByButton = ['chromium', 'firefox'];
const buttonTable = [
	{name: '"Oprește" ends the run as Ctrl+C does', status: 130, steps: [
		{typed: '', shown: order},
		{buttonsEnabled: allButtons, shown: ''},
		{typed: '2\n5', shown: '2\na[1][1]=5'},
		{button: 'Oprește', shown: '^C'},
		{buttonsEnabled: afterTheEnd, shown: ''}]},
	{name: '"Pornește din nou" after "Oprește": the stopped dialogue stays above, with how it ended, and the buttons keep their places', status: 0, steps: [
		{typed: '', shown: order},
		{buttonsEnabled: allButtons, shown: ''},
		{typed: '2\n5', shown: '2\na[1][1]=5'},
		{button: 'Oprește', shown: '^C'},
		{buttonsEnabled: afterTheEnd, shown: ''},
		{button: 'Pornește din nou', shown: order},
		{above: {dialogue: order + '2\na[1][1]=5^C', ending: closingLine(130, true)}, shown: ''},
		{buttonsEnabled: allButtons, shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: '"Pornește din nou" after the sum: the dialogue stays above, with how it ended, and "Copiază" copies the fresh one', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n4\n', shown: '1\na[1][1]=4\n' + sum + '4'},
		{button: 'Pornește din nou', shown: order},
		{above: {dialogue: order + '1\na[1][1]=4\n' + sum + '4', ending: closingLine(0)}, shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'},
		{button: 'Copiază', copies: order + '0\n' + sum + '0', says: 'Am copiat tot dialogul.', shown: ''}]},
	{name: '"Pornește din nou" in the middle of a line: what was typed stays above, and the matrix as it stood below the fresh one', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '3\n-1 2\n4', shown: '3\na[1][1]=-1 2\na[1][2]=a[1][3]=4'},
		{button: 'Pornește din nou', shown: order},
		{above: {dialogue: order + '3\na[1][1]=-1 2\na[1][2]=a[1][3]=4', ending: 'Programul a fost oprit cu butonul „Pornește din nou”.'}, shown: ''},
		{earlierMatrix: {caption: 'Matricea de ordin 3', cells: [['-1', '2', ''], ['', '', ''], ['', '', '']], left: true}, shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: '"Pornește din nou", pressed twice at once during a run, starts one fresh run', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '2\n', shown: '2\na[1][1]='},
		{button: 'Pornește din nou', times: 2, shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{typed: '-7\n', shown: '-7\n' + sum + '-7'}]},
	{name: '"Copiază" after the end copies the whole dialogue, each line whole and without its ending blanks', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '3\n1 2 3\n4 5 6\n7 8 9\n', shown: dialogue3.slice(order.length)},
		{buttonsEnabled: afterTheEnd, shown: ''},
		{button: 'Copiază', copies: dialogue3, says: 'Am copiat tot dialogul.', shown: ''},
		{saves: {name: 'suma-diagonala-dialog.txt', text: dialogue3}, shown: ''}]},
	{name: '"Copiază" with a word selected copies the word, and the run goes on', status: 0, steps: [
		{typed: '', shown: order},
		{button: 'Copiază', select: true, copies: 'Matricea', says: 'Am copiat textul selectat.', shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: '"Lipește" pastes a spreadsheet block as Ctrl+V does, after what is typed', status: 0, engines: pastesByButton, steps: [
		{typed: '', shown: order},
		{typed: '2', takes: false, shown: '2'},
		{button: 'Lipește', clipboard: '\t5\t1\r\n7\t3\r\n',
			shown: '\t5\t1\na[1][1]=a[1][2]=a[2][1]=7\t3\na[2][2]=' + sum + '8'}]},
	{name: '"Lipește" pressed twice at once pastes twice, in order', status: 0, engines: pastesByButton, steps: [
		{typed: '', shown: order},
		{button: 'Lipește', times: 2, clipboard: '2 5\n', shown: '2 5\na[1][1]=a[1][2]=2 5\na[2][1]=a[2][2]='},
		{typed: '3\n', shown: '3\n' + sum + '8'}]},
	// An empty clipboard is made by the clipboard's own call, which Firefox
	// and WebKit allow a page only at a person's press; Chromium alone lets
	// a test refuse the page the clipboard.
	{name: '"Lipește" with an empty clipboard says so, and typing goes on', status: 0, engines: ['chromium'], steps: [
		{typed: '', shown: order},
		{button: 'Lipește', clipboard: '', takes: false, says: 'Clipboardul este gol: nu este nimic de lipit.', shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: '"Lipește" refused the clipboard says so, and typing goes on', status: 0, engines: ['chromium'], steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{button: 'Lipește', clipboard: '9\n', refused: true, takes: false,
			says: 'Browserul nu a permis paginii să citească clipboardul. Lipește cu Ctrl+V.',
			saysByTouch: 'Browserul nu a permis paginii să citească clipboardul. ' +
				'Permite-i accesul la clipboard din setările site-ului și apasă din nou „Lipește”.', shown: ''},
		{typed: '4\n', shown: '4\n' + sum + '4'}]},
	{name: '"Lipește" with a megabyte on the clipboard: one word, asked for again, and typing goes on', status: 0, engines: pastesByButton, steps: [
		{typed: '1\n'},
		{button: 'Lipește', clipboard: megabyte + '\n'},
		{typed: '5\n'}],
		last: ['suma-diagonala: elementul a[1][1]: nu este un numar intreg', 'a[1][1]=5', sum + '5']},
];

// The sum, large below the terminal, once a run has ended well, and none
// after an error; the smallest sum whole, on a phone too.
const resultTable = [
	{name: 'the sum shows large below the terminal', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '2\n5 1\n7 3\n', shown: '2\na[1][1]=5 1\na[1][2]=a[2][1]=7 3\na[2][2]=' + sum + '8'},
		{result: '8', shown: ''}]},
	{name: 'the smallest sum shows whole below the terminal', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '2\n-2147483648 0\n0 -2147483648\n',
			shown: '2\na[1][1]=-2147483648 0\na[1][2]=a[2][1]=0 -2147483648\na[2][2]=' + sum + '-4294967296'},
		{result: '-4294967296', shown: ''}]},
	{name: 'a run that ends in an error shows no sum below the terminal', status: 1, steps: [
		{typed: '', shown: order},
		{typed: '1\n\x04', shown: '1\na[1][1]=suma-diagonala: elementul a[1][1]: lipseste (intrarea s-a terminat)'},
		{result: null, shown: ''}]},
];

// Files as the program's input, beyond the suite's: by the button; at the
// page's limit, and over it; and, in Chromium, whose protocol can drop
// one, a folder, which no browser can read as a file.
const limit = 1 << 20;
const fileTable = (browser) => [
	{name: '"Deschide un fișier" runs the program on the file chosen, and "Salvează" saves date.out', status: 0,
		run: () => fileRun(browser, {name: 'date', input: '3\r\n1 2 3\r\n4 5 6\r\n7 8 9\r\n',
			output: order + elementPrompts(3).join('') + sum + '15'}, 'chosen')},
	{name: 'a file of 1 MiB, the most the page takes', status: 0,
		run: () => fileRun(browser, {name: 'mare', input: '1 -5'.padEnd(limit, ' '), output: order + 'a[1][1]=' + sum + '-5'})},
	{name: 'a file of 1 MiB and a byte starts nothing, and the page says why', status: null,
		run: () => fileRefused(browser, 'dropped', 'prea-mare.in', ' '.repeat(limit + 1),
			'Fișierul „prea-mare.in” are 1.048.577 de octeți, mai mult de 1 MiB (1.048.576 de octeți), cât ia pagina: programul nu a pornit.')},
	...(engine === 'chromium' ? [{name: 'a folder dropped starts nothing, and the page says why', status: null,
		run: () => fileRefused(browser, 'folder', 'dosar', '', 'Fișierul „dosar” nu a putut fi citit: programul nu a pornit.')}] : []),
];

// A tablet's keyboard, in Chromium as a touch screen: a tap gives the
// terminal the focus, then each kind of soft keyboard types one dialogue.
const softKeyboardTable = Object.keys(softKeyboards).map((sends) => ({
	name: `a tap, then a soft keyboard that sends ${sends === 'dictation' ? 'a line at once (dictation)' : sends}`,
	status: 0, steps: [
		{typed: '', shown: order},
		{tapped: true, shown: ''},
		{soft: '2\n', sends, shown: '2\na[1][1]='},
		{soft: '5 1\n', sends, shown: '5 1\na[1][2]=a[2][1]='},
		{soft: '7 3\n', sends, shown: '7 3\na[2][2]=' + sum + '8'}]}));

// One look in every browser: the terminal's font in rows of one height;
// the dark scroll bars of a dark page, where Firefox would draw a light one
// beside the terminal; an input field whose text is 16 px at least, so
// that Safari does not zoom in when it takes the focus; and, opened from its
// folder, a plain page, which names no manifest.
async function look(browser) {
	const {row, scheme, input, manifest} = await browser.evaluate(() => ({
		row: document.querySelector('.xterm-rows > div').getBoundingClientRect().height,
		scheme: getComputedStyle(document.documentElement).colorScheme,
		input: parseFloat(getComputedStyle(document.querySelector('.xterm-helper-textarea')).fontSize),
		manifest: document.querySelector('link[rel="manifest"]') !== null}));
	console.log(`look, ${engine}: rows ${row} px high, color scheme ${scheme}, input field's text ${input} px,` +
		` ${manifest ? 'a manifest named' : 'no manifest'} from file://`);
	return row === 21 && scheme === 'light dark' && input >= 16 && !manifest ? 0 : 1;
}

// axe-core's rules, best practices included, on the page as a dialogue
// leaves it, at a desk's size and a phone's, light and dark, and at a
// projector's size with the largest text: the number of rules broken,
// each named.
async function accessibility(browser) {
	let broken = 0;
	const views = [['light', 2000, 1000], ['light', 390, 844], ['dark', 2000, 1000], ['dark', 390, 844], ['largest text', 1280, 720]];
	for (const [scheme, width, height] of views) {
		if (scheme === 'largest text') {
			await browser.prefers('');
			await browser.window(width, height);
			await browser.evaluate(() => localStorage.setItem('suma-diagonala: text size', '40'));
			await browser.goto(await browser.evaluate(() => location.href));
		} else {
			await browser.prefers(scheme);
			await browser.size(width, height);
		}
		await until(browser, 'the page', () => document.querySelector('.xterm-rows') !== null);
		// With a matrix, the earlier run's too, in sight.
		await freshRun(browser, await browser.evaluate(() => location.href));
		await firstPromptShown(browser);
		await actions.pasteEvent(browser, {pasteEvent: '2\n1 -2\n'});
		await until(browser, 'the matrix', () => document.querySelector('#matrix [aria-current]') !== null);
		await browser.evaluate(() => {
			document.getElementById('matrix-panel').open = true;
			document.getElementById('matrix-earlier').open = true;
		});
		await browser.addScript(require.resolve('axe-core/axe.min.js'));
		const result = await browser.evaluate(async () => {
			// axe would fetch the style sheets itself, which file:// refuses.
			const found = await axe.run(document, {preload: false});
			return {version: axe.version, passes: found.passes.length,
				violations: found.violations.map((rule) => `${rule.id} (${rule.nodes.length} nodes): ${rule.help}`)};
		});
		for (const violation of result.violations) console.log(`FAILED  axe-core at ${width} x ${height}, ${scheme}: ${violation}`);
		console.log(`axe-core ${result.version} at ${width} x ${height}, ${scheme}: ${result.violations.length} rules broken, ${result.passes} rules kept`);
		broken += result.violations.length;
	}
	await browser.evaluate(() => localStorage.clear());
	return broken;
}

// Prints each check, named, and gives how many failed. A check is [what,
// whether it holds, what was seen instead].
function report(what, checks) {
	for (const [name, holds, seen] of checks) {
		console.log(holds ? `ok      ${engine} ${what}: ${name}` : `FAILED  ${engine} ${what}: ${name}: ${JSON.stringify(seen)}`);
	}
	return checks.filter(([, holds]) => !holds).length;
}

// A fresh page, opened and given the order 2 by keyboard: it then shows its
// first element's prompt.
async function orderTyped(browser, folderUrl) {
	await browser.goto(folderUrl + 'index.html');
	await expectScreen(browser, linesOf(order), 'at the start', await programState(browser), programDoes.starts);
	await browser.click(terminal);
	const before = await programState(browser);
	await type(browser, '2\n');
	await expectScreen(browser, linesOf(order + '2\na[1][1]='), 'after typing "2"', before, programDoes.takes);
}

// What the page says of itself: a heading in sight, the help open beside
// a wide terminal and folded on a phone; and, while its script is still on
// its way (held back here), that the program is starting, a sign that the
// first prompt takes away. Request interception is puppeteer's alone.
async function aboutThePage(browser, folderUrl, problems) {
	await browser.open(folderUrl, problems);
	await browser.holdBack('suma-diagonala-page.js', 2000);
	const loading = browser.goto(folderUrl + 'index.html');
	// Asked while the page is being replaced, the old one may be gone.
	const startingShown = () => browser.evaluate(() => {
		const sign = document.getElementById('starting');
		return sign && {shown: !sign.hidden && sign.offsetHeight > 0, text: sign.textContent, screen: document.querySelector('.xterm-rows') !== null};
	}).catch(() => null);
	let before = null;
	for (const started = Date.now(); !before && Date.now() - started < patience; await sleep(20)) before = await startingShown();
	await loading;
	await firstPromptShown(browser);
	const after = await startingShown();
	const page = await browser.evaluate(() => {
		const heading = document.querySelector('h1');
		const help = document.getElementById('help');
		return {heading: heading.textContent, headingShown: heading.offsetHeight > 10, helpOpen: help.open, help: help.textContent};
	});
	await browser.size(390, 844);
	await browser.goto(folderUrl + 'index.html');
	const onPhone = await browser.evaluate(() => ({helpOpen: document.getElementById('help').open,
		helpShown: document.querySelector('#help summary').offsetHeight > 0}));
	return report('about the page', [
		['before the script has come, the page says that the program is starting', before && before.shown && !before.screen, before],
		['the first prompt takes the sign away', !after.shown, after],
		['a heading is in sight', page.headingShown && page.heading === 'Suma diagonalei', page],
		['the help is open, and says that the order is from 1 to 10', page.helpOpen && page.help.includes('de la 1 la 10'), page],
		['on a phone the help is folded, and its summary in sight', !onPhone.helpOpen && onPhone.helpShown, onPhone],
	]);
}

// The text size controls, named for screen readers: "Mărește textul" up
// to its largest, at least 40 px, kept after a reload; at a projector's
// 1280 x 720 (where the browser's window can be made that size) an
// order-3 dialogue whole on the screen; then "Micșorează textul" back to
// today's 15 px, as the terminal's rows are drawn.
async function textSize(browser, folderUrl) {
	const textPx = () => browser.evaluate(() => parseFloat(getComputedStyle(document.querySelector('.xterm-rows')).fontSize));
	const controls = () => browser.evaluate(() => ['smaller', 'larger'].map((id) => {
		const button = document.getElementById(id);
		// Its name: what it holds, but for what screen readers are told to pass by.
		const name = [...button.childNodes].filter((node) => !(node.getAttribute && node.getAttribute('aria-hidden') === 'true'))
			.map((node) => node.textContent).join('');
		return {name, limit: button.getAttribute('aria-disabled') === 'true'};
	}));
	const pressUntilLimit = async (selector, index) => {
		for (let k = 0; k < 10 && !(await controls())[index].limit; k++) await browser.click(selector);
	};
	if (browser.window) await browser.window(1280, 720);
	await browser.goto(folderUrl + 'index.html');
	await firstPromptShown(browser);
	const names = (await controls()).map((control) => control.name);
	await pressUntilLimit('#larger', 1);
	const largest = await textPx();
	await browser.goto(folderUrl + 'index.html');
	await firstPromptShown(browser);
	const kept = await textPx();
	const checks = [
		['the controls are named "Micșorează textul" and "Mărește textul"',
			JSON.stringify(names) === JSON.stringify(['Micșorează textul', 'Mărește textul']), names],
		[`the largest text is ${largest} px, at least 40`, largest >= 40, largest],
		['the size chosen is kept after a reload', kept === largest, {largest, kept}],
	];
	if (browser.window) {
		// The dialogue typed at the smallest text, then the text made the
		// largest: the sum's line, the cursor's, wraps and is not cut.
		await pressUntilLimit('#smaller', 0);
		await browser.click(terminal);
		await type(browser, '3\n1 2 3\n4 5 6\n7 8 9\n');
		await runEnded(browser);
		await pressUntilLimit('#larger', 1);
		const expected = linesOf(dialogue3, await columnsOf(browser));
		let shown = [];
		for (const started = Date.now(); Date.now() - started < patience; await sleep(50)) {
			shown = await wholeScreen(browser);
			if (JSON.stringify(shown) === JSON.stringify(expected)) break;
		}
		checks.push(['at 1280 x 720, made the largest after its end, an order-3 dialogue is whole on the screen',
			JSON.stringify(shown) === JSON.stringify(expected), shown]);
	}
	await pressUntilLimit('#smaller', 0);
	const smallest = await textPx();
	checks.push([`the smallest text is ${smallest} px, today's 15`, smallest === 15, smallest]);
	await browser.evaluate(() => localStorage.clear());
	return report('text size', checks);
}

// Light and dark, as the system prefers: the page and the terminal in the
// scheme asked for, their text at least 4.5:1 against its background, and
// the focus rings (on a button reached by Tab, and around the terminal)
// at least 2 px wide and 3:1 against the page. Chromium alone lets a test
// say what the system prefers.
async function lightAndDark(browser, folderUrl) {
	const checks = [];
	for (const scheme of ['light', 'dark']) {
		await browser.prefers(scheme);
		await browser.goto(folderUrl + 'index.html');
		await firstPromptShown(browser);
		await browser.click(terminal);
		const terminalRing = await ringOf(browser, '#terminal');
		await browser.press('Tab');
		const buttonRing = await ringOf(browser, null);
		const colours = await browser.evaluate(() => {
			const colour = (element, property) => getComputedStyle(element)[property];
			return {page: colour(document.body, 'backgroundColor'), text: colour(document.body, 'color'),
				screen: colour(document.querySelector('.xterm-viewport'), 'backgroundColor'),
				rows: colour(document.querySelector('.xterm-rows'), 'color')};
		});
		const dark = luminance(colours.page) < 0.5;
		checks.push(
			[`${scheme}: the page is ${scheme}`, dark === (scheme === 'dark'), colours],
			[`${scheme}: the page's text is ${contrast(colours.text, colours.page).toFixed(1)}:1, at least 4.5:1`,
				contrast(colours.text, colours.page) >= 4.5, colours],
			[`${scheme}: the terminal's text is ${contrast(colours.rows, colours.screen).toFixed(1)}:1, at least 4.5:1`,
				contrast(colours.rows, colours.screen) >= 4.5, colours],
			...[['the terminal', terminalRing], ['a button reached by Tab', buttonRing]].map(([what, ring]) =>
				[`${scheme}: the focus ring of ${what} is ${ring.width} px, ${contrast(ring.colour, colours.page).toFixed(1)}:1 against the page`,
					ring.width >= 2 && ring.style !== 'none' && contrast(ring.colour, colours.page) >= 3, ring]));
	}
	await browser.prefers('');
	return report('light and dark', checks);
}

// The outline that an element draws, the focused element's if none is named.
function ringOf(browser, selector) {
	return browser.evaluate((selector) => {
		const element = selector ? document.querySelector(selector) : document.activeElement;
		const style = getComputedStyle(element);
		return {element: element.id || element.tagName, width: parseFloat(style.outlineWidth), style: style.outlineStyle, colour: style.outlineColor};
	}, selector);
}

// WCAG's relative luminance of a CSS rgb() or rgba() colour, and the
// contrast ratio of two.
function luminance(colour) {
	const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((value) => {
		const c = Number(value) / 255;
		return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
	});
	return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function contrast(one, other) {
	const [high, low] = [luminance(one), luminance(other)].sort((a, b) => b - a);
	return (high + 0.05) / (low + 0.05);
}

// What a screen reader meets, from Chromium's accessibility tree: the input
// field and the screen named in Romanian, and the program's new prompt in
// the live region that announces it.
async function screenReader(browser, folderUrl) {
	await orderTyped(browser, folderUrl);
	// xterm.js fills the live region a moment after the screen.
	let nodes = [];
	let live = [];
	const textOf = (byId, node) => node.role && node.role.value === 'StaticText' ? node.name.value
		: (node.childIds || []).map((id) => byId.get(id)).filter(Boolean).map((child) => textOf(byId, child)).join('');
	for (const started = Date.now(); Date.now() - started < patience; await sleep(100)) {
		({nodes} = await browser.cdp('Accessibility.getFullAXTree'));
		const byId = new Map(nodes.map((node) => [node.nodeId, node]));
		live = nodes.filter((node) => (node.properties || []).some((property) => property.name === 'live'))
			.map((node) => textOf(byId, node));
		if (live.some((text) => text.includes('a[1][1]='))) break;
	}
	const names = (role) => nodes.filter((node) => !node.ignored && node.role && node.role.value === role)
		.map((node) => node.name && node.name.value);
	// The matrix of order 2, a table that a screen reader walks cell by
	// cell, by its headers.
	const byId = new Map(nodes.map((node) => [node.nodeId, node]));
	// Its cells' words: the corner's and the four elements', of which the
	// diagonal's two say where they are.
	const cells = nodes.filter((node) => !node.ignored && node.role && node.role.value === 'cell')
		.map((node) => textOf(byId, node).trim());
	const diagonal = '(pe diagonala principală)';
	const same = (one, other) => JSON.stringify(one) === JSON.stringify(other);
	return report('screen reader', [
		['the input field is named "Intrarea programului"', names('textbox').includes('Intrarea programului'), names('textbox')],
		['the screen is named "Ecranul programului"', names('list').includes('Ecranul programului'), names('list')],
		['the new prompt a[1][1]= reaches the live region', live.some((text) => text.includes('a[1][1]=')), live],
		['the matrix is a table named by its caption', names('table').includes('Matricea de ordin 2'), names('table')],
		['its columns have headers', same(names('columnheader'), ['coloana 1', 'coloana 2']), names('columnheader')],
		['its rows have headers', same(names('rowheader'), ['rândul 1', 'rândul 2']), names('rowheader')],
		['its diagonal\'s cells say so', cells.length === 5 && same(cells.filter(Boolean), [diagonal, diagonal]), cells],
	]);
}

// On a phone (Chromium as one, 390 x 844, touch): every button at least
// 44 x 44 px, a finger's size, and "Pornește din nou", which leaves the
// run, at least that far from "Oprește"; and a soft keyboard, made as it is on iOS by
// a smaller visual viewport, leaves the cursor's row in sight after a long
// dialogue, at the foot of the screen.
async function phone(browser, folderUrl) {
	await browser.size(390, 844);
	await browser.goto(folderUrl + 'index.html');
	await expectScreen(browser, linesOf(order), 'at the start', await programState(browser), programDoes.starts);
	const sizes = await browser.evaluate(() => [...document.querySelectorAll('#controls button')].map((button) => {
		const box = button.getBoundingClientRect();
		return {label: button.textContent, width: box.width, height: box.height, left: box.left, top: box.top, right: box.right, bottom: box.bottom};
	}));
	// How far apart two buttons are: the gap between their boxes, across or
	// down, whichever is larger.
	const [stop, again] = ['Oprește', 'Pornește din nou'].map((label) => sizes.find((size) => size.label === label));
	const apart = Math.max(again.left - stop.right, stop.left - again.right, again.top - stop.bottom, stop.top - again.bottom);
	await browser.tap(terminal);
	// Order 10 and nine rows of it: the program waits at the foot of a
	// full screen.
	const input = ['10', ...Array.from({length: 9}, (_, r) => Array.from({length: 10}, (_, c) => r === c ? 1 : 0).join(' '))];
	for (const line of input) {
		const before = await programState(browser);
		await type(browser, line + '\n');
		await until(browser, 'the program to take the line',
			(selector, waits) => Number(document.querySelector(selector).dataset.waits) > waits, terminal, before.waits);
	}
	const cursorInSight = () => browser.evaluate(() => {
		const cursor = document.querySelector('.xterm-cursor').getBoundingClientRect();
		const visible = window.visualViewport;
		return {cursorFrom: cursor.top, cursorTo: cursor.bottom, seenFrom: visible.offsetTop, seenTo: visible.offsetTop + visible.height,
			inSight: cursor.top >= visible.offsetTop && cursor.bottom <= visible.offsetTop + visible.height};
	});
	// The screen is drawn in frames after the program has taken the line: on
	// a busy machine the last rows may come a while later.
	const lowerHalf = 844 / 2;
	let before;
	for (const started = Date.now(); Date.now() - started < patience; await sleep(100)) {
		before = await cursorInSight();
		if (before.cursorFrom > lowerHalf) break;
	}
	await browser.cdp('Emulation.setPageScaleFactor', {pageScaleFactor: 2});
	let seen;
	for (const started = Date.now(); Date.now() - started < patience; await sleep(100)) {
		seen = await cursorInSight();
		if (seen.inSight) break;
	}
	await browser.cdp('Emulation.setPageScaleFactor', {pageScaleFactor: 1});
	return report('phone', [
		...sizes.map(({label, width, height}) => [`"${label}" is ${Math.round(width)} x ${Math.round(height)} px, at least 44 x 44`,
			width >= 44 && height >= 44, {width, height}]),
		[`"Pornește din nou" is ${Math.round(apart)} px from "Oprește", at least 44 (a slip of the thumb)`, apart >= 44, {stop, again}],
		['after a long dialogue the cursor\'s row is in the lower half of the screen', before.cursorFrom > lowerHalf, before],
		['with the visual viewport halved, as a soft keyboard leaves it, the cursor\'s row is in sight', seen.inSight, seen],
	]);
}

// Served from a web site (python3's http.server, on 127.0.0.1): Chromium
// finds nothing that keeps the page from being installed, its service
// worker takes control and keeps the page's files; a release reaches the
// page while it stays open, once it comes back to the foreground, and
// another at the page's next opening, each announced; then, with the
// server stopped and the network off, the page opens again, its own
// check for a release fails quietly, and it holds a dialogue. It runs
// after every other row of the folder, in the same browser.
async function servedFromSite(browser, folder) {
	// A copy, which becomes the next release.
	const siteFolder = fs.mkdtempSync(path.join(require('os').tmpdir(), 'site-'));
	fs.cpSync(folder, siteFolder, {recursive: true});
	const server = await serve(siteFolder);
	const {site} = server;
	const problems = [];
	const checks = [];
	try {
		await browser.open(site, problems);
		await browser.goto(site + 'index.html');
		await until(browser, 'the service worker to take control', () => navigator.serviceWorker.controller !== null);
		const {installabilityErrors} = await browser.cdp('Page.getInstallabilityErrors');
		checks.push(['nothing keeps the page from being installed', installabilityErrors.length === 0, installabilityErrors]);
		const kept = await browser.evaluate(async () => {
			const names = await caches.keys();
			return Promise.all(names.map(async (name) => ({name, files: (await (await caches.open(name)).keys()).length})));
		});
		checks.push(['its service worker keeps the page\'s files, under the program\'s version and their contents\' digest',
			kept.length === 1 && / \d+\.\d+\.\d+ [0-9a-f]{16}$/.test(kept[0].name) && kept[0].files > 10, kept]);
		const announced = () => until(browser, 'the page to say that a new version is ready', () => {
			const line = document.getElementById('update');
			return !line.hidden && line.textContent;
		}).catch((error) => error.message);
		const ready = 'O versiune nouă a paginii este gata: reîncarcă pagina ca s-o folosești.';
		const opened = async (names) => {
			await browser.goto(site + 'index.html');
			return browser.evaluate(async (names) => {
				const now = await caches.keys();
				return {names: now, releases: document.querySelectorAll('meta[name="release"]').length,
					kept: now.length === 1 && !names.includes(now[0])};
			}, names);
		};
		// The next release: one file changed, the version the same, its
		// service worker written again by the build's own script. The page
		// stays open, is sent behind another tab and comes back.
		nextRelease(siteFolder);
		await browser.backToTheForeground();
		const saidOpen = await announced();
		checks.push(['a release that changes one file, with the same version, reaches the page that stays open when it comes back to the foreground, and the page says so',
			saidOpen === ready, saidOpen]);
		const first = await opened([kept[0].name]);
		checks.push(['at its next opening the page is that release, kept under a new name alone',
			first.releases === 1 && first.kept, first]);
		// And the release after it, found at the page's opening.
		nextRelease(siteFolder);
		await browser.goto(site + 'index.html');
		const said = await announced();
		checks.push(['the release after it reaches the installed page at its opening, which says so', said === ready, said]);
		const second = await opened([kept[0].name, ...first.names]);
		checks.push(['at its next opening the page is the release after it, kept under a new name alone',
			second.releases === 2 && second.kept, second]);
	} finally {
		await server.stop();
	}
	// Nothing but the service worker's copy may serve the page now, not
	// the browser's own cache.
	await browser.cdp('Network.enable');
	await browser.cdp('Network.setCacheDisabled', {cacheDisabled: true});
	await browser.cdp('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
	try {
		await browser.goto(site + 'index.html');
		await goodDialogue(browser, {input: '2\n5 1\n7 3\n', output: order + elementPrompts(2).join('') + sum + '8'});
		const status = await runEnded(browser);
		checks.push(['with the server stopped and the network off, it opens again and holds a dialogue', status === '0', status]);
		// Its check for a release, at load and when it comes back, has
		// failed by now: the page says nothing of it, and reports no error.
		await browser.backToTheForeground();
		const after = await browser.evaluate((selector) => ({updateLine: !document.getElementById('update').hidden,
			status: document.querySelector(selector).dataset.status}), terminal);
		checks.push(['offline, its check for a release fails quietly: no line about a new version, and the run stays ended well',
			!after.updateLine && after.status === '0', after]);
	} catch (error) {
		checks.push(['with the server stopped and the network off, it opens again and holds a dialogue', false, error.message]);
	} finally {
		await browser.cdp('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
		await browser.cdp('Network.setCacheDisabled', {cacheDisabled: false});
	}
	fs.rmSync(siteFolder, {recursive: true});
	for (const problem of problems) checks.push([problem, false, '']);
	return report('from a web site', checks);
}

// Started again with "Pornește din nou" and at once typed into, or pasted
// into (every other run, where a test can paste so), TIMES runs in a row:
// each draws its whole dialogue, in its rows and in the screen readers'
// copy. Stops at the first that does not.
async function restartedAtOnce(browser, folderUrl, times) {
	await browser.goto(folderUrl + 'index.html');
	await firstPromptShown(browser);
	await browser.click(terminal);
	const expected = linesOf(order + '1\na[1][1]=5\n' + sum + '5');
	let drawn = 0;
	let seen = null;
	for (let k = 0; k < times && drawn === k; k++) {
		await browser.click('#again');
		// Firefox takes no clipboard data from a paste event that a script
		// makes: there every run is typed into.
		if (k % 2 === 0 || engine === 'firefox') await type(browser, '1\n5\n');
		else await actions.pasteEvent(browser, {pasteEvent: '1\n5\n'});
		for (const started = Date.now(); Date.now() - started < patience; await sleep(20)) {
			const rows = await screenLines(browser);
			const state = await browser.evaluate((selector) => ({status: document.querySelector(selector).dataset.status,
				copy: document.querySelector('.xterm-accessibility-tree').textContent}), terminal);
			seen = {run: k + 1, rows, ...state};
			if (state.status === '0' && JSON.stringify(rows) === JSON.stringify(expected) && state.copy.includes(sum + '5')) {
				drawn++;
				break;
			}
		}
	}
	return report('started again and typed or pasted into at once', [
		[`${drawn} of ${times} runs drew their whole dialogue, on screen and for screen readers`, drawn === times, seen]]);
}

// A folder served by python3's web server on 127.0.0.1, once it answers:
// its address, under the host name given, and how to stop it.
async function serve(folder, host = '127.0.0.1') {
	const port = await freePort();
	const server = childProcess.spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1',
		'--directory', folder, String(port)], {stdio: 'ignore'});
	const exited = new Promise((resolve) => server.on('exit', resolve));
	const site = `http://${host}:${port}/`;
	const stop = () => {
		server.kill();
		return exited;
	};
	for (const started = Date.now(); ; await sleep(100)) {
		const answer = await fetch(`http://127.0.0.1:${port}/`).catch(() => null);
		if (answer && answer.ok) return {site, stop};
		if (Date.now() - started > patience) {
			await stop();
			throw new Error(`the web server did not answer in ${patience} ms`);
		}
	}
}

// Inside a course's page, as a teacher puts it there: the guide's
// snippet, on a page of another origin (two web servers, localhost and
// 127.0.0.1), holds the page. A click into the frame gives the terminal
// the focus; a dialogue typed and one pasted give their sums; the page
// reports no error (where the driver tells them).
async function inAFrame(browser, folder) {
	const guide = fs.readFileSync(path.join(__dirname, '..', 'docs', 'elevi-si-profesori.md'), 'utf8');
	const snippet = guide.match(/^```html\n(<iframe [\s\S]*?<\/iframe>)\n```$/m)[1];
	const course = fs.mkdtempSync(path.join(require('os').tmpdir(), 'course-'));
	const page = await serve(path.resolve(folder));
	const coursePage = await serve(course, 'localhost');
	fs.writeFileSync(path.join(course, 'index.html'), '<!DOCTYPE html>\n<html lang="ro"><head><meta charset="utf-8"><title>Curs</title><link rel="icon" href="data:,"></head>' +
		`<body><h1>Matrice</h1>\n${snippet.replace(/src="[^"]*"/, `src="${page.site}index.html"`)}\n</body></html>\n`);
	const problems = [];
	const checks = [];
	try {
		await browser.open('http://', problems);
		await browser.goto(coursePage.site + 'index.html');
		await browser.intoFrame('iframe');
		await firstPromptShown(browser);
		await browser.click(terminal);
		const focused = await until(browser, 'the terminal to have the focus',
			() => document.activeElement.classList.contains('xterm-helper-textarea')).catch(() => false);
		checks.push(['a click into the frame gives the terminal the focus', focused, focused]);
		for (const [what, run] of [
			['a dialogue typed', () => goodDialogue(browser, {input: '2\n5 1\n7 3\n', output: order + elementPrompts(2).join('') + sum + '8'})],
			['a dialogue pasted', () => dialogue(browser, clipboardTable[0])]]) {
			try {
				if (what !== 'a dialogue typed') await freshRun(browser, null);
				await run();
				const status = await runEnded(browser);
				checks.push([`${what} gives its sum`, status === '0', status]);
			} catch (error) {
				checks.push([`${what} gives its sum`, false, error.message]);
			}
		}
	} finally {
		await page.stop();
		await coursePage.stop();
		fs.rmSync(course, {recursive: true});
	}
	for (const problem of problems) checks.push([problem, false, '']);
	return report('in a course\'s page, in a frame of another origin', checks);
}

// Makes the page in FOLDER its next release: one file changed, and the
// service worker written again by the build's script, with the same
// version and the same files; dated, as any release is, after the files
// it replaces: the web server dates them to the second, and says "not
// modified" of a file no later than the copy the browser has.
function nextRelease(folder) {
	const index = path.join(folder, 'index.html');
	const script = path.join(folder, 'service-worker.js');
	const dated = Math.floor(Math.max(...[index, script].map((file) => fs.statSync(file).mtimeMs)) / 1000) + 1;
	fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</head>', '<meta name="release" content="next">\n</head>'));
	const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
	const names = [...worker.match(/var files = \[(.*)\];/)[1].matchAll(/'([^']+)'/g)].map((name) => name[1]).filter((name) => name !== './');
	const version = worker.match(/var cacheName = prefix \+ '(\d+\.\d+\.\d+)/)[1];
	const source = path.join(__dirname, '..');
	childProcess.execFileSync('cmake', [`-Dtemplate=${path.join(source, 'web', 'service-worker.js.in')}`,
		`-Doutput=${path.join(folder, 'service-worker.js')}`, `-Dfolder=${folder}`, `-Dnames=${names.join(',')}`,
		`-Dversion=${version}`, '-P', path.join(source, 'packaging', 'service-worker.cmake')]);
	for (const file of [index, script]) fs.utimesSync(file, dated, dated);
}

// High contrast (forced colours): the text drawn once, so the page looks
// the same with the screen readers' copy of it hidden; the cursor drawn, so
// hiding it changes the picture, and a selection, so selecting a word does.
async function forcedColours(browser, folderUrl) {
	await browser.forcedColours();
	await orderTyped(browser, folderUrl);
	const active = await browser.evaluate(() => matchMedia('(forced-colors: active)').matches);
	const shown = (selector, visible) => browser.evaluate((selector, visible) => {
		for (const element of document.querySelectorAll(selector)) element.style.visibility = visible ? '' : 'hidden';
	}, selector, visible);
	const withoutThe = async (selector) => {
		await shown(selector, false);
		const picture = await browser.screenshot(terminal);
		await shown(selector, true);
		return picture;
	};
	// The matrix, its first element taken and its second asked for: the
	// diagonal's marks, and the asked cell's, each taken away in turn.
	const before = await programState(browser);
	await type(browser, '5\n');
	await expectScreen(browser, linesOf(order + '2\na[1][1]=5\na[1][2]='), 'after typing "5"', before, programDoes.takes);
	const page = await browser.screenshot(terminal);
	const withoutCopy = await withoutThe('.xterm-accessibility');
	const withoutCursor = await withoutThe('.xterm-cursor');
	const matrix = () => browser.screenshot('#matrix');
	const unmarked = async (selector, attribute) => {
		const marked = await browser.evaluate((selector, attribute) => {
			const cells = [...document.querySelectorAll(selector)];
			const values = cells.map((cell) => cell.getAttribute(attribute));
			cells.forEach((cell) => cell.removeAttribute(attribute));
			return values;
		}, selector, attribute);
		const picture = await matrix();
		await browser.evaluate((selector, attribute, marked) => {
			document.querySelectorAll(selector).forEach((cell, k) => cell.setAttribute(attribute, marked[k]));
		}, selector, attribute, marked);
		return picture;
	};
	const table = await matrix();
	const withoutDiagonal = await unmarked('#matrix td.diagonal', 'class');
	const withoutAsked = await unmarked('#matrix td[aria-current]', 'aria-current');
	await selectFirstWord(browser);
	const selected = await browser.screenshot(terminal);
	return report('forced colours', [
		['forced colours are on', active, active],
		['the text is drawn once', page.equals(withoutCopy), 'the screen readers\' copy shows'],
		['the cursor shows', !page.equals(withoutCursor), 'no cursor'],
		['the main diagonal shows in the matrix', !table.equals(withoutDiagonal), 'the same picture without its marks'],
		['the cell asked for shows in the matrix', !table.equals(withoutAsked), 'the same picture without its mark'],
		['a selection shows', !selected.equals(page), 'the same picture as before the selection'],
	]);
}

// The checks that need a page of their own: high contrast in the browsers
// that take it (Firefox only from its start, so a second Firefox), and in
// Chromium what a screen reader meets.
async function ownPageChecks(browser, folder) {
	const folderUrl = pathToFileURL(path.resolve(folder)).href + '/';
	const problems = [];
	let failed = 0;
	await browser.open(folderUrl, problems);
	failed += await textSize(browser, folderUrl);
	failed += await inAFrame(browser, folder);
	// WebKit drew some such runs not at all.
	failed += await restartedAtOnce(browser, folderUrl, engine === 'webkit' ? 200 : 20);
	if (engine === 'chromium') {
		failed += await lightAndDark(browser, folderUrl);
		failed += await aboutThePage(browser, folderUrl, problems);
		await browser.open(folderUrl, problems);
		failed += await screenReader(browser, folderUrl);
		failed += await phone(browser, folderUrl);
		failed += await servedFromSite(browser, folder);
	}
	if (engine !== 'webkit') {
		const contrast = engine === 'firefox' ? await Puppeteer.launch(true) : browser;
		try {
			await contrast.open(folderUrl, problems);
			failed += await forcedColours(contrast, folderUrl);
		} finally {
			if (contrast !== browser) await contrast.close();
		}
	}
	for (const problem of problems) console.log(`FAILED  ${engine} ${folder}: ${problem}`);
	return failed + problems.length;
}

function compare(actual, expected, when) {
	if (JSON.stringify(actual) !== JSON.stringify(expected)) {
		throw new Error(`${when}, the screen shows\n${actual.join('\n')}\ninstead of\n${expected.join('\n')}`);
	}
}

async function testFolder(browser, folder) {
	const folderUrl = pathToFileURL(path.resolve(folder)).href + '/';
	const problems = [];
	await browser.open(folderUrl, problems);
	await browser.goto(folderUrl + 'index.html');
	await browser.click(terminal);
	let checks = await look(browser);

	const runs = [
		...tables.terminal.map((row) => ({name: row.name, status: row.status, run: () => dialogue(browser, row)})),
		...tables.good.filter((row) => typeable(row.input))
			.map((row) => ({name: row.name, status: 0, run: () => goodDialogue(browser, row)})),
		...[...clipboardTable, ...focusTable].filter((row) => !row.engines || row.engines.includes(engine))
			.map((row) => ({name: row.name, status: row.status, run: () => dialogue(browser, row)})),
		...buttonTable.filter((row) => !row.engines || row.engines.includes(engine))
			.map((row) => ({name: row.name, status: row.status, byButton: stoppedByButton(row), run: () => dialogue(browser, row)})),
		...resultTable.map((row) => ({name: row.name, status: row.status, run: () => dialogue(browser, row)})),
		...tables.good.map((row) => ({...row, status: 0})).concat(tables.bad.map((row) => ({...row, status: 1})))
			.map((row) => ({name: `from a file: ${row.name}`, status: row.status, run: () => fileRun(browser, row)})),
		...fileTable(browser),
		// The zip's page is the same files: random input once, at the first.
		...(folder !== folders[0] ? [] : engine === 'chromium' ? randomRows(browser, 200, 100) : randomRows(browser, 20, 10)),
		...(engine === 'chromium' ? [...buttonTable, ...resultTable] : []).map((row) => ({...row, name: `${row.name}, by tap on a phone`, touch: true}))
			.map((row) => ({name: row.name, status: row.status, byButton: stoppedByButton(row), run: async () => {
				await browser.size(390, 844);
				return dialogue(browser, row);
			}})),
		...(engine === 'chromium' ? softKeyboardTable : []).map((row) => ({name: row.name, status: row.status,
			run: async () => {
				await browser.size(2000, 1000);
				return dialogue(browser, row);
			}})),
	];
	let failed = 0;
	for (const [k, run] of runs.entries()) {
		try {
			if (k > 0) await freshRun(browser, folderUrl + 'index.html');
			// How long the row took, up to its last screen: on a busy machine,
			// how near it came to the patience.
			const started = Date.now();
			const screen = await run.run();
			const took = Date.now() - started;
			// A row that starts no run of its own has no status to check.
			const status = run.status === null ? null : await runEnded(browser);
			if (status !== (run.status === null ? null : String(run.status))) throw new Error(`the program ended with status ${status}, not ${run.status}`);
			const closing = run.status === null ? null : await browser.evaluate(() => document.getElementById('ended-text').textContent);
			if (run.status !== null && closing !== closingLine(run.status, run.byButton)) throw new Error(`the page says "${closing}" at the end`);
			console.log(`ok      ${engine} ${folder}: ${run.name} (${took} ms)`);
			// What a person sees at the end of a dialogue given step by step.
			if (screen) for (const line of [...screen, ...(closing ? [closing] : [])]) console.log(`        | ${line}`);
		} catch (error) {
			failed++;
			console.log(`FAILED  ${engine} ${folder}: ${run.name}: ${error.message}`);
		}
	}
	if (engine === 'chromium' && folder === folders[0]) checks += await accessibility(browser);
	for (const problem of problems) console.log(`FAILED  ${engine} ${folder}: ${problem}`);
	const skipped = tables.good.filter((row) => !typeable(row.input)).map((row) => row.name);
	console.log(`${engine} ${folder}: ${runs.length - failed} of ${runs.length} dialogues passed` +
		` (typed, pasted and copied); not typeable at a keyboard: ${skipped.join(', ')}`);
	return failed + checks + problems.length;
}

// Starts a fresh run with the page's own button, as a person would after
// the last one ended; after a run that failed before its end, the page
// is opened anew.
async function freshRun(browser, page) {
	const {status} = await programState(browser);
	if (status === null) await browser.goto(page);
	else await browser.click('#again');
	await until(browser, 'a fresh run', (selector) => {
		const screen = document.querySelector(selector);
		return screen !== null && screen.dataset.waits !== undefined && screen.dataset.status === undefined;
	}, terminal);
}

(async () => {
	const browser = await launch();
	console.log(`browser: ${engine}, ${await browser.version()}`);
	let failures = 0;
	try {
		for (const folder of folders) failures += await testFolder(browser, folder);
		failures += await ownPageChecks(browser, folders[0]);
	} finally {
		await browser.close();
	}
	process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
	console.error(error);
	process.exit(1);
});
