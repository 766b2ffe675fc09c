// How the page says a run ended (web/page/runs.js), without a browser.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const {closingLine} = require('../../web/page/runs');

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
