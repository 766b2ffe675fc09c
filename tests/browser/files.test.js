// Files as the program's input, as `suma-diagonala < date.in` at a
// console: each of the suite's tables dropped on the page, which shows what
// the program writes and saves its standard output as date.out; and, beyond
// the suite's, a file chosen with "Deschide un fișier", files at the
// page's limit and over it, and a folder.
'use strict';

const {tables} = require('./context');
const {order, sum, elementPrompts} = require('./texts');
const {fileRun, fileRefused} = require('./dialogue');
const {dialogueRows} = require('./rows');

// Beyond the suite's: by the button; at the page's limit, and over it; and
// a folder, which no browser can read as a file.
const limit = 1 << 20;

const fileTable = [
	{name: '"Deschide un fișier" runs the program on the file chosen, and "Salvează" saves date.out', status: 0,
		run: (browser) => fileRun(browser, {name: 'date', input: '3\r\n1 2 3\r\n4 5 6\r\n7 8 9\r\n',
			output: order + elementPrompts(3).join('') + sum + '15'}, 'chosen')},
	{name: 'a file of 1 MiB, the most the page takes', status: 0,
		run: (browser) => fileRun(browser, {name: 'mare', input: '1 -5'.padEnd(limit, ' '), output: order + 'a[1][1]=' + sum + '-5'})},
	{name: 'a file of 1 MiB and a byte starts nothing, and the page says why', status: null,
		run: (browser) => fileRefused(browser, 'dropped', 'prea-mare.in', ' '.repeat(limit + 1),
			'Fișierul „prea-mare.in” are 1.048.577 de octeți, mai mult de 1 MiB (1.048.576 de octeți), cât ia pagina: programul nu a pornit.')},
	{name: 'a folder dropped starts nothing, and the page says why', status: null, needs: 'dropsAFolder',
		run: (browser) => fileRefused(browser, 'folder', 'dosar', '', 'Fișierul „dosar” nu a putut fi citit: programul nu a pornit.')},
];

dialogueRows(() => [
	...tables.good.map((row) => ({...row, status: 0})).concat(tables.bad.map((row) => ({...row, status: 1})))
		.map((row) => ({name: `from a file: ${row.name}`, status: row.status, run: (browser) => fileRun(browser, row)})),
	...fileTable,
]);
