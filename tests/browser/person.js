// What a person does at the page, step by step: types, pastes and copies
// with the keys a person presses, taps, presses the page's buttons, gives
// it a file and takes what it saves. Each action gives what the program
// is to do then (see `programDoes`).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {patience} = require('./context');
const {terminal, sleep, until, wholeScreen, separatorOf, linesOf, columnsOf, runEnded, programDoes, stillFor, compare} = require('./screen');
const {canonical} = require('./matrix-shown');
const {order} = require('./texts');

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

// The page's buttons, by their labels.
const buttons = {'Oprește': '#stop', 'Copiază': '#copy', 'Lipește': '#paste', 'Deschide un fișier': '#open',
	'Salvează': '#save', 'Pornește din nou': '#again'};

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
				cells: [...table.tBodies[0].rows].map((row) => [...row.cells].slice(1).map((cell) => cell.children[1].textContent)),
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
	// The text made larger or smaller by the page's "A+" and "A−", or the
	// window made another width, as a person drags its edge or turns a
	// tablet: each where the terminal then has another number of columns.
	async textSize(browser, step) {
		const columns = await columnsOf(browser);
		await browser.click(step.textSize === 'A+' ? '#larger' : '#smaller');
		await columnsChangeFrom(browser, columns);
		return programDoes.stays;
	},
	async window(browser, step) {
		const columns = await columnsOf(browser);
		await browser.window(...step.window);
		await columnsChangeFrom(browser, columns);
		return programDoes.stays;
	},
	// Keys pressed as they are, Ctrl+C with nothing selected among them.
	async pressed(browser, step) {
		await chord(browser, step.keys);
		return step.takes === false ? programDoes.stays : programDoes.takes;
	},
};

// Waits until the terminal has other than COLUMNS columns.
async function columnsChangeFrom(browser, columns) {
	for (const started = Date.now(); await columnsOf(browser) === columns; await sleep(20)) {
		if (Date.now() - started > patience) throw new Error(`the terminal kept its ${columns} columns`);
	}
}

// A file as the program's input, as `suma-diagonala < date.in` at a
// console: dropped on the page, as a person drops it from a file manager,
// or given to "Deschide un fișier" (where the driver can choose a file).
async function giveFile(browser, how, name, bytes) {
	const runs = await runsStarted(browser);
	if (how === 'folder' || how === 'chosen') {
		const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'browser-test-file-'));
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

module.exports = {type, throughField, putOnClipboard, clipboardComesToHold, chord, selectFirstWord, softKeyboards,
	buttons, actions, giveFile, saved, runsStarted};
