// The text's size, kept and stepped, and where the matrix goes at it
// (web/page/text-size-and-themes.js), without a browser.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const {textSizes, sizeIndex, sizeStep, matrixUnder} = require('../../web/page/text-size-and-themes');

test('the size kept from the last visit, and stepped', () => {
	assert.deepEqual(textSizes, [15, 18, 22, 26, 32, 36]);
	//      kept         at
	const kept = [['22', 2], ['36', 5], ['40', 0], ['15', 0], [null, 0], ['16', 0], ['mare', 0], ['', 0]];
	for (const [text, at] of kept) assert.equal(sizeIndex(text), at, JSON.stringify(text));
	//      from  by   to
	const steps = [[0, 1, 1], [0, -1, 0], [5, 1, 5], [5, -1, 4], [2, 1, 3]];
	for (const [from, by, to] of steps) assert.equal(sizeStep(from, by), to, `${from} ${by}`);
});

test('the matrix beside the terminal where that leaves it 60 columns, else under it', () => {
	//      width  text  under
	const table = [
		[2000,   15,   false],
		// A phone.
		[390,    15,   true],
		// A projector, at the smallest text and at the largest.
		[1280,   15,   false],
		[1280,   36,   true],
		// 600 px at 10 px leaves 360 px, 60 columns of 6 px; a pixel less does not.
		[600,    10,   false],
		[599,    10,   true],
	];
	for (const [width, size, under] of table) assert.equal(matrixUnder(width, size), under, `${width} px at ${size} px`);
});
