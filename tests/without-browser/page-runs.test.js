// How the page says a run ended, and the sum it reads from the program's
// output (web/page/runs.js), without a browser: against the suite's own
// tables (KEYBOARD_TABLES, what `suma-diagonala-tests --keyboard-tables`
// writes), every output the program writes.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const {test} = require('node:test');
const {closingLine, sumIn} = require('../../web/page/runs');

assert.ok(process.env.KEYBOARD_TABLES, 'KEYBOARD_TABLES names the file that suma-diagonala-tests --keyboard-tables wrote');
const tables = JSON.parse(fs.readFileSync(process.env.KEYBOARD_TABLES, 'latin1'));

test('the closing line of each end', () => {
	//      status  by "Oprește"  line
	const table = [
		[0,       false,  'Programul s-a încheiat cu succes (cod de ieșire 0).'],
		[1,       false,  'Programul s-a încheiat cu o eroare (cod de ieșire 1).'],
		[130,     false,  'Programul a fost întrerupt cu Ctrl+C (cod de ieșire 130).'],
		[130,     true,   'Programul a fost oprit cu butonul „Oprește” (cod de ieșire 130).'],
	];
	for (const [status, byButton, line] of table) assert.equal(closingLine(status, byButton), line);
});

// The page keeps the last 100 characters the run wrote, and reads the sum
// there, after its end, and again as later pieces of it come.
const sentence = 'Suma elementelor de pe diagonala principala este ';
test('the sum read from what the program wrote, in each of the suite\'s good runs', () => {
	assert.ok(tables.good.length > 0);
	for (const row of tables.good) {
		assert.equal(sumIn(row.output.slice(-100)), row.output.split(sentence)[1], row.name);
	}
});
test('no sum read from what the program wrote, in each of the suite\'s runs that fail', () => {
	assert.ok(tables.bad.length > 0);
	for (const row of tables.bad) assert.equal(sumIn(row.output.slice(-100)), null, row.name);
});
test('the sum read as it comes, and after the line break the page adds', () => {
	//      written                      read
	const table = [
		[sentence + '1',               '1'],
		[sentence + '15',              '15'],
		[sentence + '-4294967296\n',   '-4294967296'],
		[sentence + '-',               null],
		[sentence,                     null],
		['a[1][1]=',                   null],
	];
	for (const [written, read] of table) assert.equal(sumIn(written), read, JSON.stringify(written));
});
