// The text's size, kept and stepped, and where the matrix goes at it
// (web/page/text-sizes.js), without a browser.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {textSizes, sizeIndex, sizeStep, matrixUnder} from '../../web/page/text-sizes.js';

test('the size kept from the last visit, and stepped', () => {
	// Each size offered is kept as itself; anything else, as the smallest.
	textSizes.forEach((size, at) => assert.equal(sizeIndex(String(size)), at, `${size} px`));
	for (const text of ['40', '16', 'mare', '', null]) assert.equal(sizeIndex(text), 0, JSON.stringify(text));
	assert.ok(textSizes.every((size, at) => at === 0 || size > textSizes[at - 1]), 'the sizes grow, step by step');
	// A step goes to the next size, and stops at either end.
	const last = textSizes.length - 1;
	//      from  by   to
	const steps = [[0, 1, 1], [0, -1, 0], [last, 1, last], [last, -1, last - 1], [2, 1, 3]];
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
