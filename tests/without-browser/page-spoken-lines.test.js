// The program's lines in words, as a screen reader is given them
// (web/page/spoken-lines.js), without a browser: each line of the table
// in tests/browser/texts.js, which the Orca rows hear, and what the
// program writes between two waits, in one breath.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {spokenLine, spokenText} from '../../web/page/spoken-lines.js';
import {spokenLines, spoken} from '../browser/texts.js';

test('each line of the screen, in words', () => {
	for (const [line, words] of spokenLines) assert.equal(spokenLine(line), words, line);
});

test('what the program wrote between two waits, its lines in one breath', () => {
	const cases = [
		//written                                                              told
		['a[1][2]=a[2][1]=',                                                  spoken('a[1][2]=a[2][1]=')],
		['suma-diagonala: ordinul: poate fi cel mult 10\nMatricea patratica de ordin ',
			spoken('suma-diagonala: ordinul: poate fi cel mult 10') + ' ' + spoken('Matricea patratica de ordin 2').replace(/ 2$/, '')],
		['\n\n',                                                              ''],
	];
	for (const [written, told] of cases) assert.equal(spokenText(written), told, JSON.stringify(written));
});
