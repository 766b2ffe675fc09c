// How the page says a run ended (web/page/closing-lines.js), without a
// browser: each closing line, and what a screen reader is told of it, as
// the browser tests expect them (tests/browser/texts.js).

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {closingLine, endingTold} from '../../web/page/closing-lines.js';
import {closingLines} from '../browser/texts.js';

test('the closing line of each end, and as a screen reader is told it', () => {
	for (const [status, byButton, line, told] of closingLines) {
		assert.equal(closingLine(status, byButton), line);
		assert.equal(endingTold(status, byButton), told);
	}
});
