// The screen as a person reads it: the terminal's rows from the DOM, the
// program's state as the page keeps it, and waits, up to the patience,
// for what a step must show.
'use strict';

const {patience} = require('./context');

const terminal = '#terminal';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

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

// Where the page's lines between two runs are on a screen, the rows each
// takes, wrapped or not: from the row that starts it to the row where it
// ends, which may hold no more than the last of its "──"; the last of
// them, or null where the screen shows none.
function separatorsOf(lines) {
	const found = [];
	for (let first = 0; first < lines.length; first++) {
		if (!lines[first].startsWith('── ')) continue;
		let last = first;
		let text = lines[first];
		while (last < lines.length - 1 && !text.endsWith('──')) text += lines[++last];
		found.push({first, last, text});
		first = last;
	}
	return found;
}
function separatorOf(lines) {
	const found = separatorsOf(lines);
	return found.length > 0 ? found[found.length - 1] : null;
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

// The terminal's columns once the page has fitted it to the window: two
// frames on, where the page has seen any change of size, and no fit left
// waiting.
async function columnsWhenFitted(browser) {
	await browser.evaluate(() => {
		window.framesSeen = false;
		requestAnimationFrame(() => requestAnimationFrame(() => { window.framesSeen = true; }));
	});
	return Number(await until(browser, 'the terminal fitted to its screen', (selector) => {
		const screen = document.querySelector(selector);
		return window.framesSeen && screen.dataset.fitting === undefined && screen.dataset.columns;
	}, terminal));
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

// What the page's line of messages comes to say: waits, up to the
// patience, for SAYS.
function pageSays(browser, says) {
	return until(browser, `the page to say "${says}"`, (says) => document.getElementById('message').textContent === says, says);
}

// The page's buttons that are shown, in order: each one's label, whether
// it takes a press, and its place ("x y width height").
function buttonsShown(browser) {
	return browser.evaluate(() => [...document.querySelectorAll('#controls button')].map((button) => {
		const {x, y, width, height} = button.getBoundingClientRect();
		return {label: button.textContent, enabled: !button.disabled, place: [x, y, width, height].map(Math.round).join(' ')};
	}).filter(({place}) => !place.endsWith(' 0 0')));
}

// The sum below the terminal: whether it is shown, its text, the lines it
// takes, and where it ends beside the page's width.
function sumShown(browser) {
	return browser.evaluate(() => {
		const sum = document.getElementById('sum');
		const box = sum.getBoundingClientRect();
		return {shown: !document.getElementById('result').hidden && box.height > 0, sum: sum.textContent,
			lines: sum.getClientRects().length, right: box.right, width: document.documentElement.clientWidth};
	});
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

// Fails with both screens where the one shown is not the one expected.
function compare(actual, expected, when) {
	if (JSON.stringify(actual) !== JSON.stringify(expected)) {
		throw new Error(`${when}, the screen shows\n${actual.join('\n')}\ninstead of\n${expected.join('\n')}`);
	}
}

module.exports = {terminal, sleep, until, wholeScreen, separatorsOf, separatorOf, screenLines, linesOf, columnsOf, columnsWhenFitted, firstPromptShown,
	runEnded, programState, pageSays, buttonsShown, sumShown, programDoes, stillFor, expectScreen, compare};
