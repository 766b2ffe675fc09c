// Dialogues typed at the page's terminal one key after another, as the
// suite's keyboard tables give them: step by step (tables.terminal), and
// good input a line at a time; then "Pornește din nou" pressed and at once
// typed or pasted into, many runs in a row.
'use strict';

const {test} = require('node:test');
const {tables, patience, can, folderUrl} = require('./context');
const {terminal, sleep, linesOf, screenLines, firstPromptShown} = require('./screen');
const {type, pasteEvent} = require('./person');
const {order, sum, spoken} = require('./texts');
const {dialogueRow, goodDialogue, typeable} = require('./dialogue');
const {dialogueRows, pageChecks} = require('./rows');

// At a terminal an empty line after a refused answer is read, and the
// question waits on; Ctrl+D in a number hands it over, and again ends the
// input.
const refused = (typed, says) => ({name: `Enter on an empty line after ${JSON.stringify(typed)}: the order is asked on`, status: 0, steps: [
	{typed: '', shown: order},
	{typed: `${typed}\n`, shown: `${typed}\nsuma-diagonala: ordinul: ${says}\n${order}`},
	{typed: '\n', shown: '\n'},
	{typed: '\n', shown: '\n'},
	{typed: '1\n', shown: '1\na[1][1]='},
	{typed: '5\n', shown: '5\n' + sum + '5'}]});
const atATerminal = [
	refused('x', 'nu este un numar intreg'),
	refused('2147483648', 'numar in afara intervalului [-2147483648, 2147483647]'),
	refused('11', 'poate fi cel mult 10'),
	{name: 'Enter on an empty line after a refused element: it is asked on', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{typed: '-\n', shown: '-\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '\n', shown: '\n'},
		{typed: '4\n', shown: '4\n' + sum + '4'}]},
	{name: 'Ctrl+D twice in a number: the number is taken, and the input ends', status: 1, steps: [
		{typed: '', shown: order},
		{typed: '2\n', shown: '2\na[1][1]='},
		{typed: '34\x04', shown: '34'},
		{typed: '\x04', shown: 'a[1][2]=suma-diagonala: elementul a[1][2]: lipseste (intrarea s-a terminat)'}]},
];

dialogueRows(() => [
	...tables.terminal.map(dialogueRow),
	...atATerminal.map(dialogueRow),
	...tables.good.filter((row) => typeable(row.input))
		.map((row) => ({name: row.name, status: 0, run: (browser) => goodDialogue(browser, row)})),
]);

// Good input no person types (bytes that are not printable ASCII, lines
// longer than a screen) is not typed here: every row of the suite's tables
// is given to the page as a file (files.test.js).

// Started again with "Pornește din nou" and at once typed into, or pasted
// into (every other run, where a test can paste so), TIMES runs in a row:
// each draws its whole dialogue, in its rows and in the screen readers'
// copy. Stops at the first that does not.
async function restartedAtOnce(browser, folderUrl, times) {
	await browser.goto(folderUrl + 'index.html');
	await firstPromptShown(browser);
	await browser.click(terminal);
	// A paste is echoed whole before the program answers its first line.
	const typed = linesOf(order + '1\na[1][1]=5\n' + sum + '5');
	const pasted = linesOf(order + '1\n5\na[1][1]=' + sum + '5');
	let drawn = 0;
	let seen = null;
	for (let k = 0; k < times && drawn === k; k++) {
		await browser.click('#again');
		// Where a paste event that a script makes carries no text, every
		// run is typed into.
		const pastes = k % 2 === 1 && can.madePasteCarriesText;
		const expected = pastes ? pasted : typed;
		if (pastes) await pasteEvent(browser, '1\n5\n');
		else await type(browser, '1\n5\n');
		for (const started = Date.now(); Date.now() - started < patience; await sleep(20)) {
			const rows = await screenLines(browser);
			// The screen readers' copy ends with the screen's last line, in words.
			const state = await browser.evaluate((selector) => ({status: document.querySelector(selector).dataset.status,
				copy: (document.querySelector('#screen-copy > :last-child') || {textContent: ''}).textContent}), terminal);
			seen = {run: k + 1, rows, ...state};
			if (state.status === '0' && JSON.stringify(rows) === JSON.stringify(expected) && state.copy === spoken(expected[expected.length - 1])) {
				drawn++;
				break;
			}
		}
	}
	return [
		[`${drawn} of ${times} runs drew their whole dialogue, on screen and for screen readers`, drawn === times, seen]];
}

pageChecks([{name: 'started again and typed or pasted into at once',
	run: (browser, folder) => restartedAtOnce(browser, folderUrl(folder), can.restartsInARow)}]);
