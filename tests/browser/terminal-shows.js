// What a terminal of a Linux desktop shows of what is written to it, the
// echo and the program's output, at a width that may change as a window
// does: characters fill a row and go on to the next, a backspace or a tab
// stays on its row (the cursor on the last column stays there until the
// next character), and at a new width every line is wrapped again, the
// cursor's line with the cursor at its end, as VTE and the page do it.
'use strict';

class TerminalShows {
	constructor(columns) {
		this.columns = columns;
		// Each line: its cells (a character, or empty), and how many rows it
		// takes; the cursor: its line, row of the line and column, and
		// whether the last column was just written (the next character
		// wraps).
		this.lines = [{cells: [], rows: 1}];
		this.cursor = {line: 0, row: 0, column: 0, atEnd: false};
	}

	write(text) {
		const cursor = this.cursor;
		for (const c of text) {
			const line = this.lines[cursor.line];
			if (c === '\r') {
				cursor.column = 0;
				cursor.atEnd = false;
			} else if (c === '\n') {
				cursor.line++;
				cursor.row = 0;
				cursor.atEnd = false;
				if (cursor.line === this.lines.length) this.lines.push({cells: [], rows: 1});
			} else if (c === '\b') {
				cursor.atEnd = false;
				cursor.column = Math.max(0, cursor.column - 1);
			} else if (c === '\t') {
				cursor.atEnd = false;
				cursor.column = Math.min(this.columns - 1, (Math.floor(cursor.column / 8) + 1) * 8);
			} else if (c >= ' ') {
				if (cursor.atEnd) {
					cursor.row++;
					cursor.column = 0;
					cursor.atEnd = false;
					line.rows = Math.max(line.rows, cursor.row + 1);
				}
				line.cells[cursor.row * this.columns + cursor.column] = c;
				if (cursor.column === this.columns - 1) cursor.atEnd = true;
				else cursor.column++;
			}
		}
	}

	// The terminal at a new width: the cursor's line drawn again up to the
	// cursor, which stays at its end; the lines after it go.
	resize(columns) {
		if (columns === this.columns) return;
		const cursor = this.cursor;
		const line = this.lines[cursor.line];
		const length = cursor.row * this.columns + cursor.column + (cursor.atEnd ? 1 : 0);
		line.cells.length = Math.min(line.cells.length, length);
		this.lines.length = cursor.line + 1;
		this.columns = columns;
		// A blank written is the terminal's as much as a letter: a line
		// that ends in blanks keeps the rows they take.
		for (const other of this.lines) other.rows = Math.max(1, Math.ceil(other.cells.length / columns));
		if (length === 0) {
			Object.assign(cursor, {row: 0, column: 0, atEnd: false});
		} else {
			const last = length - 1;
			Object.assign(cursor, {row: Math.floor(last / columns), column: last % columns, atEnd: last % columns === columns - 1});
			if (!cursor.atEnd) cursor.column++;
		}
		line.rows = Math.max(line.rows, cursor.row + 1);
	}

	// The rows on screen, each without the blanks that end it, and no empty
	// rows after the last text.
	rows() {
		const rows = [];
		for (const line of this.lines) {
			const cells = Array.from({length: line.rows * this.columns}, (_, k) => line.cells[k] || ' ').join('');
			for (let row = 0; row < line.rows; row++) rows.push(cells.slice(row * this.columns, (row + 1) * this.columns).trimEnd());
		}
		return withoutEmptyEnd(rows);
	}

	// The lines as a copy gives them: a line that the width wrapped is one
	// line again, without the blanks that end it.
	text() {
		return withoutEmptyEnd(this.lines.map(textOf)).join('\n');
	}
}

function textOf(line) {
	return Array.from(line.cells, (cell) => cell || ' ').join('').trimEnd();
}

function withoutEmptyEnd(lines) {
	const kept = [...lines];
	while (kept.length > 0 && kept[kept.length - 1] === '') kept.pop();
	return kept;
}

module.exports = {TerminalShows, withoutEmptyEnd};
