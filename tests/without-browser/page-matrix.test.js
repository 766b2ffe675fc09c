// The diagonal's terms line under the matrix (web/page/matrix.js), without
// a browser.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {termsOf} from '../../web/page/matrix.js';

test('the terms line', () => {
	//      order  diagonal                     sum            line                                              terms
	const table = [
		[3,      [1, 5, 9],                    '15',          '1 + 5 + 9 = 15',                                 ['1', '5', '9', '15']],
		[2,      [-1, 2],                      '1',           '(-1) + 2 = 1',                                   ['(-1)', '2', '1']],
		[1,      [0],                          '0',           '0 = 0',                                          ['0', '0']],
		[2,      [-2147483648, -2147483648],   '-4294967296', '(-2147483648) + (-2147483648) = -4294967296',    ['(-2147483648)', '(-2147483648)', '-4294967296']],
		[0,      [],                           '0',           'Nu are niciun termen: suma este 0.',             []],
		[-3,     [],                           '0',           'Nu are niciun termen: suma este 0.',             []],
	];
	for (const [order, diagonal, sum, line, terms] of table) {
		const pieces = termsOf(order, diagonal, sum);
		assert.equal(pieces.map((piece) => piece.text).join(''), line);
		// A long line breaks between terms, never inside one.
		assert.deepEqual(pieces.filter((piece) => piece.term).map((piece) => piece.text), terms, line);
	}
});
