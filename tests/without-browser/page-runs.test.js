// How the page says a run ended (web/page/closing-lines.js), without a
// browser: each closing line as the browser tests expect it
// (tests/browser/texts.js).

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {closingLine} from '../../web/page/closing-lines.js';
import {closingLines} from '../browser/texts.js';

test('the closing line of each end', () => {
	for (const [status, byButton, line] of closingLines) assert.equal(closingLine(status, byButton), line);
});
