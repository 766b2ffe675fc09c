// What a person does at the page, step by step: types, pastes and copies
// with the keys a person presses, taps, presses the page's buttons, gives
// it a file and takes what it saves. What the program must then do is
// steps.js's.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {patience} = require('./context');
const {terminal, sleep, until, columnsOf} = require('./screen');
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

// Keys that must take the focus out of the terminal, typing nothing; a
// click then gives it back, as a person clicks to type on.
async function leaveAndComeBack(browser, keys) {
	await chord(browser, keys);
	await until(browser, 'the focus to leave the terminal',
		() => !document.activeElement.classList.contains('xterm-helper-textarea'));
	await browser.click(terminal);
	await terminalHasTheFocus(browser);
}

function terminalHasTheFocus(browser) {
	return until(browser, 'the terminal to have the focus again',
		() => document.activeElement.classList.contains('xterm-helper-textarea'));
}

// Pastes TEXT through the clipboard with KEYS.
async function pasteWith(browser, text, keys) {
	await throughField(browser, text, 'c');
	await chord(browser, keys);
}

// A paste event, with TEXT as what the clipboard holds, given to the
// terminal's input field as the browser gives it at a paste.
function pasteEvent(browser, text) {
	return browser.evaluate((text) => {
		const clipboard = new DataTransfer();
		clipboard.setData('text/plain', text);
		document.activeElement.dispatchEvent(new ClipboardEvent('paste', {clipboardData: clipboard, bubbles: true, cancelable: true}));
	}, text);
}

// Selects the first word and copies it with KEYS: the clipboard must come
// to hold WORD, not what it held before.
async function copyFirstWord(browser, keys, word) {
	await throughField(browser, '(before the copy)', 'c');
	await selectFirstWord(browser);
	await chord(browser, keys);
	await clipboardComesToHold(browser, word);
}

// A tap on the terminal, from elsewhere: it must have the focus then,
// which opens a tablet's keyboard.
async function tapTerminal(browser) {
	await browser.evaluate(() => document.activeElement.blur());
	await browser.tap(terminal);
	await until(browser, 'the tap to give the terminal the focus',
		() => document.activeElement.classList.contains('xterm-helper-textarea'));
}

// A press on one of the page's buttons, by its label: a tap on a touch
// screen, else a click; TIMES presses at once. After any but "Pornește din
// nou" the terminal must have the focus.
async function pressButton(browser, label, touch = false, times = 1) {
	const selector = buttons[label];
	for (let k = 0; k < times; k++) await (touch ? browser.tap(selector) : browser.click(selector));
	if (label !== 'Pornește din nou') await terminalHasTheFocus(browser);
}

// The text made larger or smaller by the page's "A+" and "A−", or the
// window made another size, as a person drags its edge or turns a tablet:
// each where the terminal then has another number of columns.
async function changeTextSize(browser, label) {
	const columns = await columnsOf(browser);
	await browser.click(label === 'A+' ? '#larger' : '#smaller');
	await columnsChangeFrom(browser, columns);
}
async function resizeWindow(browser, size) {
	const columns = await columnsOf(browser);
	await browser.window(...size);
	await columnsChangeFrom(browser, columns);
}

// Waits until the terminal has other than COLUMNS columns.
async function columnsChangeFrom(browser, columns) {
	for (const started = Date.now(); await columnsOf(browser) === columns; await sleep(20)) {
		if (Date.now() - started > patience) throw new Error(`the terminal kept its ${columns} columns`);
	}
}

// TEXT given as a soft keyboard of the kind SENDS gives it (see
// softKeyboards), a character at a time or, as dictation does, a line at
// once; its Enter is a key.
async function typeSoftly(browser, text, sends) {
	const line = text.replace(/\n$/, '');
	for (const piece of sends === 'dictation' ? [line] : [...line]) await softKeyboards[sends](browser, piece);
	if (text.endsWith('\n')) await browser.press('Enter');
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

module.exports = {type, throughField, putOnClipboard, clipboardComesToHold, chord, selectFirstWord, softKeyboards, buttons,
	leaveAndComeBack, pasteWith, pasteEvent, copyFirstWord, tapTerminal, pressButton, changeTextSize, resizeWindow, typeSoftly,
	giveFile, saved, runsStarted};
