// What the page says of a file it does not take, and the name "Salvează"
// gives a run's output (web/page/file-limits.js), without a browser.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {grouped, refusal, outputName} from '../../web/page/file-limits.js';

test('the name of the output saved from a file', () => {
	//      input          saved
	const table = [
		['date.in',      'date.out'],
		['DATE.IN',      'DATE.out'],
		['date',         'date.out'],
		['matrice.txt',  'matrice.out'],
		['test.1.in',    'test.1.out'],
		['date.in.txt',  'date.in.out'],
	];
	for (const [input, saved] of table) assert.equal(outputName(input), saved, input);
});

test('a file too large for the page', () => {
	const mebibyte = 1 << 20;
	assert.equal(refusal('date.in', 0), null);
	assert.equal(refusal('date.in', mebibyte), null);
	assert.equal(refusal('mare.in', mebibyte + 1),
		'Fișierul „mare.in” are 1.048.577 de octeți, mai mult de 1 MiB (1.048.576 de octeți), cât ia pagina: programul nu a pornit.');
	//      number      written
	const table = [[0, '0'], [999, '999'], [1000, '1.000'], [123456, '123.456'], [1234567890, '1.234.567.890']];
	for (const [number, written] of table) assert.equal(grouped(number), written);
});
