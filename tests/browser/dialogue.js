// Dialogues with the program at the page, as the suite's tables and the
// browser tests' own give them: step by step, typed line by line, or from
// a file; each step's screen and matrix waited for. The texts the rows
// expect are texts.js's.
'use strict';

const {terminal, until, linesOf, columnsOf, programState, programDoes, stillFor, expectScreen, pageSays, sleep} = require('./screen');
const {expectMatrix} = require('./matrix-shown');
const {type, giveFile, saved, runsStarted} = require('./person');
const {kindOf} = require('./steps');
const {Taking} = require('./program-model');
const {order, sum} = require('./texts');

// Whether a row ends its run with "Oprește".
const stoppedByButton = (row) => row.steps.some((step) => step.button === 'Oprește');

// A spreadsheet's block pasted with Ctrl+V: a row of clipboard-and-keys's
// table, which a frame's page also pastes. As at a terminal, the paste is
// echoed whole before the program answers its first line.
const spreadsheetPasted = {name: 'a spreadsheet block (tabs, CR LF) pasted with Ctrl+V', status: 0, steps: [
	{typed: '', shown: order},
	{typed: '3\n', shown: '3\na[1][1]='},
	{pasted: '1\t2\t3\r\n4\t5\t6\r\n7\t8\t9\r\n', keys: ['Control', 'v'],
		shown: '1\t2\t3\n4\t5\t6\n7\t8\t9\na[1][2]=a[1][3]=a[2][1]=a[2][2]=a[2][3]=a[3][1]=a[3][2]=a[3][3]=' + sum + '15'}]};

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
	await pageSays(browser, says);
	await sleep(stillFor);
	if (await runsStarted(browser) !== runs) throw new Error('a run started');
}

// A dialogue: each step does what its kind does (see steps.js), and the
// screen must then show all that the steps so far have shown. A row too
// large for the screen gives instead the `last` lines that it must end
// with.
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
		const kind = kindOf(step);
		await kind.act(browser, step, row);
		const asked = kind.then(step);
		const when = `after ${kind.name} ${JSON.stringify(step[kind.name]).slice(0, 60)}`;
		taking = kind.gives(taking, step);
		if (!row.last) {
			shown = (asked === programDoes.restarts ? '' : shown) + step.shown;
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

// A fresh run, as a student starts one: "Pornește din nou" where the last
// one ended; after a run that failed before its end, the page is opened
// anew.
async function freshRun(browser, page) {
	const {status} = await programState(browser);
	if (status === null) await browser.goto(page);
	else await browser.click('#again');
	await until(browser, 'a fresh run', (selector) => {
		const screen = document.querySelector(selector);
		return screen !== null && screen.dataset.waits !== undefined && screen.dataset.status === undefined;
	}, terminal);
}

// A row of steps as a test row; and again, pressed by tap on a phone's
// screen (390 x 844, touch).
const dialogueRow = (row) => ({name: row.name, status: row.status, needs: row.needs, byButton: stoppedByButton(row),
	run: (browser) => dialogue(browser, row)});
const byTap = (rows) => rows.map((row) => ({...row, name: `${row.name}, by tap on a phone`, touch: true}))
	.map((row) => ({...dialogueRow(row), run: async (browser) => {
		await browser.size(390, 844);
		return dialogue(browser, row);
	}}));

module.exports = {stoppedByButton, spreadsheetPasted, fileRun, fileRefused,
	dialogue, goodDialogue, typeable, orderTyped, freshRun, dialogueRow, byTap};
