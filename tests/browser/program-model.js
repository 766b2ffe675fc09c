// The browser test's model of the program: what it takes of its input,
// for the matrix beside the terminal to be checked against. Checked
// itself against the program's own tables by program-model.test.js.
'use strict';

// What the program takes of its input, worked out here on its own from
// what the suite's tables say of the program, for the matrix beside the
// terminal to be checked against: the order, then the elements, each
// word whole, an optional sign and decimal digits within 32 bits. At a
// keyboard a refused word drops the rest of its line and is asked for
// again; from a file it ends the run.
class Taking {
	constructor(atKeyboard) {
		this.atKeyboard = atKeyboard;
		this.order = null;
		this.values = [];
		this.ended = null; // 'well', 'error' or 'stopped'
		this.line = '';
		// What was handed over of a word that no blank has ended yet, and
		// whether the rest of a line is being dropped after a refused word.
		this.partial = '';
		this.dropping = false;
	}

	// Takes a word; gives whether it was taken.
	word(word) {
		if (this.ended) return true;
		const number = /^[+-]?\d+$/.test(word) ? BigInt(word) : null;
		const fits = number !== null && number >= -2147483648n && number <= 2147483647n;
		if (this.order === null && fits && number <= 10n) {
			this.order = Number(number);
			if (this.order <= 0) this.ended = 'well';
			return true;
		}
		if (this.order !== null && fits) {
			this.values.push(Number(number));
			if (this.values.length === this.order * this.order) this.ended = 'well';
			return true;
		}
		if (!this.atKeyboard) this.ended = 'error';
		return false;
	}

	// Text as the program reads it: each word taken once a blank ends it;
	// after a refused word, the rest of its line dropped.
	read(text) {
		for (const c of text) {
			if (this.ended) return;
			if (this.dropping) {
				this.dropping = c !== '\n';
			} else if (!/[ \t\n\v\f\r]/.test(c)) {
				this.partial += c;
			} else if (this.partial !== '') {
				const word = this.partial;
				this.partial = '';
				if (!this.word(word)) this.dropping = c !== '\n';
			}
		}
	}

	// The end of the input: it ends a word too.
	end() {
		const word = this.partial;
		this.partial = '';
		if (word !== '') this.word(word);
		if (!this.ended) this.ended = 'error';
	}

	// A file's bytes, as a latin1 string, read to their end.
	file(bytes) {
		if (/^(\xFF\xFE|\xFE\xFF)/.test(bytes)) this.ended = 'error';
		this.read(bytes.replace(/^\xEF\xBB\xBF/, ''));
		this.end();
	}

	// Keys as the terminal's line discipline takes them: a line goes to
	// the program at Enter, or at Ctrl+D, which on an empty line ends the
	// input; Backspace erases; Ctrl+C interrupts. Gives the model.
	keys(text) {
		for (const key of text) {
			if (this.ended) break;
			if (key === '\n' || key === '\r') {
				this.read(this.line + '\n');
				this.line = '';
			} else if (key === '\x7f') {
				this.line = this.line.slice(0, -1);
			} else if (key === '\x04') {
				if (this.line === '') this.end();
				else this.read(this.line);
				this.line = '';
			} else if (key === '\x03') {
				this.ended = 'stopped';
			} else {
				this.line += key;
			}
		}
		return this;
	}

	// A paste, as the page gives it: each line cut at 4095 characters.
	// Gives the model.
	paste(text) {
		const lines = text.split(/\r\n|\r|\n/);
		return this.keys(lines.map((line, k) => line.slice(0, 4095) + (k < lines.length - 1 ? '\r' : '')).join(''));
	}

	// The matrix beside the terminal as it must be: see matrixShown.
	expected() {
		return matrixExpected(this.order, this.values, this.ended);
	}
}

// The matrix beside the terminal as it must be (see matrixShown) once the
// program has taken ORDER (null: none yet) and VALUES, row by row, and its
// run has ENDED: 'well', 'error', 'stopped', or null while it goes on.
function matrixExpected(order, values, ended) {
	if (order === null) return {table: null, empty: null, terms: null};
	if (order <= 0) {
		return {table: null, empty: `Programul a luat ordinul ${order}: matricea nu are niciun element.`,
			terms: ended === 'well' ? 'Nu are niciun termen: suma este 0.' : null};
	}
	const n = order;
	const cells = Array.from({length: n}, (_, row) => Array.from({length: n}, (_, column) => {
		const value = values[row * n + column];
		return value === undefined ? '' : String(value);
	}));
	const whole = values.length === n * n;
	const asked = whole || ended ? null : `${Math.floor(values.length / n) + 1},${values.length % n + 1}`;
	const diagonal = Array.from({length: n}, (_, k) => BigInt(values[k * n + k] || 0));
	const terms = ended === 'well' ? diagonal.map((value) => value < 0n ? `(${value})` : `${value}`).join(' + ') +
		' = ' + diagonal.reduce((total, value) => total + value, 0n) : null;
	return {table: {caption: `Matricea de ordin ${n}`, cells, asked, left: !whole && ended !== null}, empty: null, terms};
}

module.exports = {Taking, matrixExpected};
