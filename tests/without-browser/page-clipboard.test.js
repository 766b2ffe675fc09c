// The dialogue as "Copiază" and "Salvează" copy it, and a paste as the
// terminal is given it (web/page/clipboard-text.js), without a browser.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {dialogueOf, pastedPieces} from '../../web/page/clipboard-text.js';

// A screen's rows: '+' before a row's text marks one that the screen's
// width wrapped on from the row above.
const rows = (...texts) => texts.map((text) => ({text: text.replace(/^\+/, ''), wrapped: text.startsWith('+')}));

test('the dialogue as copied', () => {
	//        the screen's rows                                          copied
	const table = [
		[rows('Matricea patratica de ordin 1   ', 'a[1][1]=5  '),        'Matricea patratica de ordin 1\na[1][1]=5'],
		[rows('a[2][2]=Suma elementelor de pe', '+ diagonala principala este 8'),
			'a[2][2]=Suma elementelor de pe diagonala principala este 8'],
		// A wrapped row whose text ends in blanks keeps them inside the line.
		[rows('1 2 ', '+3'),                                             '1 2 3'],
		[rows('0', '', '   ', ''),                                       '0'],
		[rows('a', '', 'b'),                                             'a\n\nb'],
		[rows('+x'),                                                     'x'],
		[rows(),                                                         ''],
	];
	for (const [screen, copied] of table) assert.equal(dialogueOf(screen), copied, JSON.stringify(screen));
});

test('a paste, as the terminal is given it', () => {
	const long = '7'.repeat(5000);
	//      pasted                      pieces
	const table = [
		['2 5 1 7 3\n',               ['2 5 1 7 3\r']],
		['1\t2\r\n3\t4\r\n',          ['1\t2\r', '3\t4\r']],
		['5\r6',                      ['5\r', '6']],
		['8',                         ['8']],
		['\n\n',                      ['\r', '\r']],
		['',                          []],
		// Cut at 4095 characters, as a Linux terminal cuts a line.
		[long + '\n9\n',              ['7'.repeat(4095) + '\r', '9\r']],
	];
	for (const [pasted, pieces] of table) assert.deepEqual(pastedPieces(pasted), pieces, JSON.stringify(pasted.slice(0, 20)));
});
