// The browser test's model of the program, checked against the program
// itself, without a browser: each row of the suite's own tables (what
// `suma-diagonala-tests --keyboard-tables` writes, from the program's
// runs) is given to the model, and what the model says the program takes
// is compared with what the program wrote: the elements it asked for, the
// place of its error line, its sum, and at a keyboard the prompt each
// typed line leaves waiting. A disagreement between the two shows here in
// seconds, not as a matrix wrong in three browsers.
//
// usage: KEYBOARD_TABLES=TABLES.json node --test tests/without-browser/

import assert from 'node:assert/strict';
import fs from 'node:fs';
import {test} from 'node:test';
import {Taking} from '../browser/program-model.js';
import {sum as sumLine} from '../browser/texts.js';

assert.ok(process.env.KEYBOARD_TABLES, 'KEYBOARD_TABLES names the file that suma-diagonala-tests --keyboard-tables wrote');
const tables = JSON.parse(fs.readFileSync(process.env.KEYBOARD_TABLES, 'latin1'));

const position = (k, n) => `a[${Math.floor(k / n) + 1}][${k % n + 1}]`;

// What the program wrote, read back: the elements it asked for, the last
// of them, and its sum.
function written(output) {
	const asked = output.match(/a\[\d+\]\[\d+\]=/g) || [];
	return {asked: asked.length, last: asked.length ? asked[asked.length - 1].slice(0, -1) : null,
		sum: output.includes(sumLine) ? output.slice(output.indexOf(sumLine) + sumLine.length) : null};
}

// What the model says the program writes, from what it took.
function predicted(taking) {
	const {order, values, ended} = taking;
	if (ended === 'well') {
		const n = Math.max(order, 0);
		const diagonal = Array.from({length: n}, (_, k) => BigInt(values[k * n + k]));
		return {asked: n * n, last: n > 0 ? position(n * n - 1, n) : null,
			sum: String(diagonal.reduce((total, value) => total + value, 0n))};
	}
	// Stopped at the order, or at the element after the last one taken,
	// which the program had asked for.
	if (order === null) return {asked: 0, last: null, sum: null};
	return {asked: values.length + 1, last: position(values.length, order), sum: null};
}

// Where the model says the program stopped, as its error line names it.
const stoppedAt = (taking) => taking.order === null
	? /^suma-diagonala: (ordinul|intrarea standard): /
	: new RegExp(`^suma-diagonala: elementul ${position(taking.values.length, taking.order).replace(/[[\]]/g, '\\$&')}: `);

// The prompt a run left waiting, as the model has it.
const waiting = (taking) => taking.order === null ? 'Matricea patratica de ordin ' : `${position(taking.values.length, taking.order)}=`;

test('the suite\'s tables hold rows of every kind', () => {
	for (const kind of ['good', 'bad', 'terminal']) assert.ok(tables[kind].length > 0, kind);
});

for (const row of tables.good) {
	test(`from a file, ${row.name}: the run ends well, with the elements asked for and the sum the program wrote`, () => {
		const taking = new Taking(false);
		taking.file(row.input);
		assert.equal(taking.ended, 'well');
		assert.deepEqual(predicted(taking), written(row.output));
	});
}

for (const row of tables.bad) {
	test(`from a file, ${row.name}: the run stops where the program stopped, and its error line names that place`, () => {
		const taking = new Taking(false);
		taking.file(row.input);
		assert.equal(taking.ended, 'error');
		assert.deepEqual(predicted(taking), written(row.output));
		assert.match(row.error, stoppedAt(taking));
	});
}

for (const row of tables.terminal) {
	test(`at a keyboard, ${row.name}: each typed line leaves the prompt the program wrote, and the run ends as it did`, () => {
		const taking = new Taking(true);
		for (const [k, step] of row.steps.entries()) {
			taking.keys(step.typed);
			if (taking.ended === 'well') assert.ok(step.shown.endsWith(sumLine + predicted(taking).sum), `step ${k}: ${JSON.stringify(step.shown)}`);
			else if (taking.ended === null) assert.ok(step.shown.endsWith(waiting(taking)), `step ${k}: ${JSON.stringify(step.shown)}`);
		}
		assert.equal(taking.ended, row.status === 0 ? 'well' : 'error');
	});
}
