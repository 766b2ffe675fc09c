// The web page in a real browser, as a person meets it: it opens each
// folder's index.html from file://, types the suite's keyboard tables at
// the page's terminal one key after another, and reads the screen back from
// the DOM, line by line. A request that leaves the page's folder fails the
// test, and so does any error the page reports.
//
// usage: node browser_test.js CHROMIUM TABLES.json FOLDER...
//   TABLES.json: what `suma-diagonala-tests --keyboard-tables` writes
//   needs puppeteer-core (web/package.json) where node finds it
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const puppeteer = require('puppeteer-core');

const [chromium, tablesFile, ...folders] = process.argv.slice(2);
if (!chromium || !tablesFile || folders.length === 0) {
	console.error('usage: node browser_test.js CHROMIUM TABLES.json FOLDER...');
	process.exit(2);
}
const tables = JSON.parse(fs.readFileSync(tablesFile, 'latin1'));

const patience = 30000;
const terminal = '#terminal';

// The screen's lines as the DOM holds them: the terminal's rows, each
// without the blanks that end it (a screen cannot tell them from empty
// cells), and no empty rows after the last line of text.
async function screenLines(page) {
	return page.$$eval('.xterm-rows > div', (rows) => {
		const lines = rows.map((row) => row.textContent.replace(/[\s\u00a0]+$/, ''));
		while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
		return lines;
	});
}

// The same for a text that the program and the echo write, as a terminal
// shows it: a backspace moves back over the character before it.
function linesOf(text) {
	const lines = text.split('\n').map((written) => {
		const cells = [];
		let column = 0;
		for (const c of written) {
			if (c === '\b') column = Math.max(0, column - 1);
			else cells[column++] = c;
		}
		return cells.join('').replace(/\s+$/, '');
	});
	while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
	return lines;
}

// How many times the program has waited for input, and its exit status
// once it has ended.
async function programState(page) {
	return page.$eval(terminal, (screen) => ({waits: Number(screen.dataset.waits), status: screen.dataset.status}));
}

// Waits until the program has taken what was typed and waits again, or has
// ended, and the screen has stopped changing. At the start, `waitsBefore`
// is 0: the program's first wait.
async function settle(page, waitsBefore) {
	await page.waitForFunction(
		(selector, before) => {
			const screen = document.querySelector(selector);
			return Number(screen.dataset.waits) > before || screen.dataset.status !== undefined;
		},
		{timeout: patience}, terminal, waitsBefore);
	let lines = await screenLines(page);
	for (let same = 0; same < 3;) {
		await new Promise((resolve) => setTimeout(resolve, 50));
		const now = await screenLines(page);
		same = JSON.stringify(now) === JSON.stringify(lines) ? same + 1 : 0;
		lines = now;
	}
	return lines;
}

// Types keys as a person does: "\n" is Enter, "\x04" is Ctrl+D, "\x7f"
// is Backspace.
async function type(page, keys) {
	for (const key of keys) {
		if (key === '\n') {
			await page.keyboard.press('Enter');
		} else if (key === '\x7f') {
			await page.keyboard.press('Backspace');
		} else if (key === '\x04') {
			await page.keyboard.down('Control');
			await page.keyboard.press('KeyD');
			await page.keyboard.up('Control');
		} else {
			await page.keyboard.type(key);
		}
	}
}

// Starts a fresh run with the page's own button, as a person would after
// the last one ended.
async function runAgain(page) {
	await page.click('#again');
	await page.waitForFunction(
		(selector) => document.querySelector(selector).dataset.status === undefined, {timeout: patience}, terminal);
}

// A dialogue of the terminal's table: each step types its keys and the
// screen must then show all that the steps so far have shown.
async function terminalDialogue(page, dialogue) {
	let shown = '';
	let lines = [];
	for (const step of dialogue.steps) {
		const {waits} = await programState(page);
		if (step.typed !== '') await type(page, step.typed);
		shown += step.shown;
		lines = step.typed === '' ? await settle(page, 0) : await settle(page, waits);
		compare(lines, linesOf(shown), `after typing ${JSON.stringify(step.typed)}`);
	}
	return {status: dialogue.status, screen: lines};
}

// Good input, typed a line at a time with Enter after each. The program
// writes one prompt before each number it reads and the sum after the
// last, so after each line the screen has grown by that line's echo and
// one prompt for each of its words.
async function goodDialogue(page, dialogue) {
	const prompts = dialogue.output.match(/^Matricea patratica de ordin |a\[\d+\]\[\d+\]=|Suma .*$/g);
	let expected = prompts[0];
	let read = 0;
	compare(await settle(page, 0), linesOf(expected), 'at the start');
	for (const line of dialogue.input.replace(/\n$/, '').split('\n')) {
		const {waits} = await programState(page);
		await type(page, line + '\n');
		const words = line.split(' ').filter((word) => word !== '').length;
		expected += line + '\n' + prompts.slice(read + 1, read + 1 + words).join('');
		read = Math.min(read + words, prompts.length - 1);
		compare(await settle(page, waits), linesOf(expected), `after typing ${JSON.stringify(line)}`);
	}
	return {status: 0};
}

// What a person can type at a keyboard: printable ASCII and Enter, in
// lines that fit on the screen.
function typeable(input) {
	return /^[ -~\n]*$/.test(input) && input.split('\n').every((line) => line.length <= 100);
}

function compare(actual, expected, when) {
	if (JSON.stringify(actual) !== JSON.stringify(expected)) {
		throw new Error(`${when}, the screen shows\n${actual.join('\n')}\ninstead of\n${expected.join('\n')}`);
	}
}

async function testFolder(browser, folder) {
	const page = await browser.newPage();
	// Wide and tall enough that no line of a dialogue wraps or scrolls away.
	await page.setViewport({width: 2000, height: 1000});
	const folderUrl = pathToFileURL(path.resolve(folder)).href + '/';
	const problems = [];
	page.on('request', (request) => {
		// The program's WebAssembly is inside its script, as a data: URL.
		const url = request.url();
		if (!url.startsWith(folderUrl) && !url.startsWith('data:')) problems.push(`request outside the folder: ${url}`);
	});
	page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
	page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
	page.on('console', (message) => {
		if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
	});
	await page.goto(folderUrl + 'index.html');
	await page.click(terminal);

	const dialogues = [
		...tables.terminal.map((dialogue) => ({name: dialogue.name, run: () => terminalDialogue(page, dialogue)})),
		...tables.good.filter((dialogue) => typeable(dialogue.input))
			.map((dialogue) => ({name: dialogue.name, run: () => goodDialogue(page, dialogue)})),
	];
	let failed = 0;
	for (const [k, dialogue] of dialogues.entries()) {
		if (k > 0) await runAgain(page);
		try {
			const {status, screen} = await dialogue.run();
			const state = await programState(page);
			if (state.status !== String(status)) {
				throw new Error(`the program ended with status ${state.status}, not ${status}`);
			}
			const ended = await page.$eval('#ended-text', (text) => text.textContent);
			if (ended !== `Programul s-a incheiat (starea de iesire ${status}).`) {
				throw new Error(`the page says "${ended}" at the end`);
			}
			console.log(`ok      ${folder}: ${dialogue.name}`);
			// What a person sees at the end of a dialogue typed step by step.
			if (screen) for (const line of [...screen, ended]) console.log(`        | ${line}`);
		} catch (error) {
			failed++;
			console.log(`FAILED  ${folder}: ${dialogue.name}: ${error.message}`);
		}
	}
	for (const problem of problems) console.log(`FAILED  ${folder}: ${problem}`);
	const skipped = tables.good.filter((dialogue) => !typeable(dialogue.input)).map((dialogue) => dialogue.name);
	console.log(`${folder}: ${dialogues.length - failed} of ${dialogues.length} dialogues as typed passed` +
		`; not typeable at a keyboard: ${skipped.join(', ')}`);
	await page.close();
	return failed + problems.length;
}

(async () => {
	const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'browser-test-'));
	// Chromium reaches for Google's services at start unless told not to;
	// this machine's network refuses them.
	const browser = await puppeteer.launch({
		executablePath: chromium,
		headless: true,
		userDataDir: profile,
		args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
			'--disable-component-update', '--disable-sync'],
	});
	console.log(`browser: ${await browser.version()}`);
	let failures = 0;
	try {
		for (const folder of folders) failures += await testFolder(browser, folder);
	} finally {
		await browser.close();
		fs.rmSync(profile, {recursive: true, force: true});
	}
	process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
	console.error(error);
	process.exit(1);
});
