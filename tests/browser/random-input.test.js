// Random dialogues, the same at every run (a fixed seed), against the
// program built for this machine, given the same input: from a file, with
// words the program refuses and input cut short; and pasted at the
// terminal, every word good. The matrix and the saved
// file must agree with what the program writes.
'use strict';

const childProcess = require('child_process');
const {native, folders, can} = require('./context');
const {runEnded, firstPromptShown} = require('./screen');
const {matrixShown, expectMatrix} = require('./matrix-shown');
const {pasteWith, pasteEvent} = require('./person');
const {order, sum, elementPrompts} = require('./texts');
const {fileRun} = require('./dialogue');
const {Taking} = require('./program-model');
const {dialogueRows} = require('./rows');
const {randomGenerator} = require('./hands');

// One dialogue's input: an order (now and then 0 or less) and its
// elements, at the ends of int now and then, signed and zero-padded.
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

// What the program built for this machine makes of INPUT.
function natively(input) {
	const ran = childProcess.spawnSync(native, [], {input: Buffer.from(input, 'latin1'), encoding: 'latin1'});
	return {output: ran.stdout, error: ran.stderr, status: ran.status};
}

// FILES dialogues given as files and PASTES pasted, each a row.
function randomRows(files, pastes) {
	const random = randomGenerator(2026);
	const rows = [];
	for (let k = 1; k <= files; k++) {
		const input = randomInput(random, true);
		const ran = natively(input);
		rows.push({name: `random, from a file: ${k} of ${files}`, status: ran.status, run: async (browser) => {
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
		rows.push({name: `random, pasted: ${k} of ${pastes}`, status: ran.status, run: async (browser) => {
			await firstPromptShown(browser);
			// Where a paste event that a script makes carries no text, the
			// dialogue goes through the clipboard, with Ctrl+V.
			if (!can.madePasteCarriesText) await pasteWith(browser, input, ['Control', 'v']);
			else await pasteEvent(browser, input);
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

// The zip's page is the same files: random input once, at the first folder.
dialogueRows(() => randomRows(...can.randomRows), folders.slice(0, 1));
