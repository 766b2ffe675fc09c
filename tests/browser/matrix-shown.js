// The matrix beside the terminal, read back from the page, and a wait for
// it to be what the program has taken.
'use strict';

const {patience} = require('./context');
const {sleep} = require('./screen');

// The matrix beside the terminal as the page shows it: the table's caption,
// its cells' values, the cell asked for (row,column, from 1), whether it
// is marked as left unfinished; the words for an order of 0 or less; the
// terms line. The diagonal must be marked, and only the diagonal: in the
// accessibility tree by the words of its cells, and to the eye by a
// double border, which no colour or its absence takes away. Each cell's
// words, before its value, name its element as a screen reader hears it
// ("a 1 2, "), and the diagonal's say so.
function matrixShown(browser) {
	return browser.evaluate(() => {
		const shownText = (id) => {
			const element = document.getElementById(id);
			return element.hidden ? null : element.textContent;
		};
		const table = document.getElementById('matrix');
		const shown = {table: null, empty: shownText('matrix-empty'), terms: shownText('terms')};
		if (table.hidden) return shown;
		const rows = [...table.tBodies[0].rows];
		const wrongDiagonal = [];
		const misnamed = [];
		rows.forEach((row, r) => [...row.cells].slice(1).forEach((cell, c) => {
			const words = cell.children[0].textContent;
			const saysDiagonal = words.includes('pe diagonala principală');
			const double = getComputedStyle(cell).borderTopStyle === 'double';
			if (r === c ? !(saysDiagonal && double) : saysDiagonal || double) wrongDiagonal.push(`${r + 1},${c + 1}`);
			// The space before the value one that does not break.
			const named = `a ${r + 1} ${c + 1}${r === c ? ', pe diagonala principală' : ''},\u00a0`;
			if (words !== named) misnamed.push(`${r + 1},${c + 1}: ${words}`);
		}));
		if (wrongDiagonal.length > 0) shown.wrongDiagonal = wrongDiagonal;
		if (misnamed.length > 0) shown.misnamed = misnamed;
		const asked = table.querySelector('td[aria-current="true"]');
		shown.table = {
			caption: table.caption.textContent,
			cells: rows.map((row) => [...row.cells].slice(1).map((cell) => cell.children[1].textContent)),
			asked: asked ? `${asked.parentNode.rowIndex},${asked.cellIndex}` : null,
			left: table.classList.contains('interrupted') && !document.getElementById('matrix-state').hidden,
		};
		return shown;
	});
}

// The earlier run's matrix, kept under the current one: its caption, its
// cells, whether it is marked as left unfinished and whether a cell is
// marked as asked for; null where none is kept.
function earlierMatrixShown(browser) {
	return browser.evaluate(() => {
		const table = document.querySelector('#matrix-earlier table');
		return table && !document.getElementById('matrix-earlier').hidden && {
			caption: table.caption.textContent,
			cells: [...table.tBodies[0].rows].map((row) => [...row.cells].slice(1).map((cell) => cell.children[1].textContent)),
			left: table.classList.contains('interrupted'),
			asked: table.querySelector('[aria-current]') !== null,
		};
	});
}

// A value as JSON with its keys in order: WebDriver gives an object's keys
// in an order of its own.
function canonical(value) {
	if (Array.isArray(value)) return `[${value.map(canonical).join(',')}]`;
	if (value && typeof value === 'object') {
		return `{${Object.keys(value).sort().map((key) => `${JSON.stringify(key)}:${canonical(value[key])}`).join(',')}}`;
	}
	return JSON.stringify(value);
}

// Waits, up to the patience, for the matrix beside the terminal to be as
// the input taken so far makes it.
async function expectMatrix(browser, matrix, when) {
	const expected = canonical(matrix);
	let shown;
	for (const started = Date.now(); Date.now() - started < patience; await sleep(20)) {
		shown = canonical(await matrixShown(browser));
		if (shown === expected) return;
	}
	throw new Error(`${when}, the matrix beside the terminal is\n${shown}\ninstead of\n${expected}`);
}

module.exports = {matrixShown, earlierMatrixShown, canonical, expectMatrix};
