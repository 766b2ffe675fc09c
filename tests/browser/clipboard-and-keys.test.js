// Pasting, copying and Ctrl+C at the page's terminal, with the keys a
// person presses, and the keys that must do nothing.
'use strict';

const {order, sum, megabyte} = require('./texts');
const {spreadsheetPasted, dialogueRow} = require('./dialogue');
const {dialogueRows} = require('./rows');

// Pasting, copying and Ctrl+C, in every browser. Each row's steps are
// taken in order; the screen must show what they have shown so far, and
// the run must end with the row's status and the page's closing line.
const clipboardTable = [
	spreadsheetPasted,
	// More than the dialogue needs: at a terminal the rest is echoed too,
	// and the sum, on screen and below, is the program's.
	{name: 'a paste past the last element: echoed whole, and the sum is the program\'s', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasted: '5\n7\n', keys: ['Control', 'v'], shown: '5\n7\n' + sum + '5'},
		{result: '5', shown: ''}]},
	{name: 'a 3 x 3 block pasted for an order of 2: echoed whole, and the sum is the program\'s', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '2\n', shown: '2\na[1][1]='},
		{pasted: '1 2 3\n4 5 6\n7 8 9\n', keys: ['Control', 'v'],
			shown: '1 2 3\n4 5 6\n7 8 9\na[1][2]=a[2][1]=a[2][2]=' + sum + '5'},
		{result: '5', shown: ''}]},
	{name: 'one line pasted with Ctrl+Shift+V', status: 0, steps: [
		{typed: '', shown: order},
		{pasted: '2 5 1 7 3\n', keys: ['Control', 'Shift', 'v'],
			shown: '2 5 1 7 3\na[1][1]=a[1][2]=a[2][1]=a[2][2]=' + sum + '8'}]},
	{name: 'one line pasted with Shift+Insert', status: 0, needs: 'shiftInsertPastes', steps: [
		{typed: '', shown: order},
		{pasted: '1 -4\n', keys: ['Shift', 'Insert'], shown: '1 -4\na[1][1]=' + sum + '-4'}]},
	{name: 'a paste with no line end waits for Enter, and typing goes on after it', status: 0, steps: [
		{typed: '', shown: order},
		{pasted: '1', keys: ['Control', 'v'], takes: false, shown: '1'},
		{typed: '\n', shown: '\na[1][1]='},
		{pasted: '2', keys: ['Control', 'v'], takes: false, shown: '2'},
		{typed: '5\n', shown: '5\n' + sum + '25'}]},
	{name: 'a Unicode minus pasted makes a word, asked for again', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasted: '\u22125\n', keys: ['Control', 'v'],
			shown: '\u22125\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '7\n', shown: '7\n' + sum + '7'}]},
	{name: 'a non-breaking space pasted makes one word, asked for again', status: 0, needs: 'copyKeepsNonBreakingSpace', steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasted: '1\u00a0000\n', keys: ['Control', 'v'],
			shown: '1\u00a0000\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '7\n', shown: '7\n' + sum + '7'}]},
	// The browsers' own copy drops a NUL, so the clipboard gets one only
	// from another program: the paste event the browser then gives the page
	// is given here as it is.
	{name: 'a NUL pasted inside a number makes a word that is not one, asked for again', status: 0,
		needs: 'madePasteCarriesText', steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasteEvent: '1\u00002\n',
			shown: '1^@2\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '7\n', shown: '7\n' + sum + '7'}]},
	{name: 'Ctrl+C with a word selected copies it, and Ctrl+V pastes it back', status: 0, steps: [
		{typed: '', shown: order},
		{copied: 'Matricea', keys: ['Control', 'c'], shown: ''},
		{copied: 'Matricea', keys: ['Control', 'Shift', 'c'], shown: ''},
		{pasted: 'Matricea\n', keys: ['Control', 'v'],
			shown: 'Matricea\nsuma-diagonala: ordinul: nu este un numar intreg\n' + order},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: 'Ctrl+C with nothing selected interrupts the run', status: 130, steps: [
		{typed: '', shown: order},
		{typed: '2\n5', shown: '2\na[1][1]=5'},
		{pressed: ['Control', 'c'], shown: '^C'}]},
	// Keys a student knows as save and undo, and a terminal as flow control,
	// suspend and quit, do nothing: the screen goes on, and the line typed
	// is read as it shows. (Ctrl+Q is left out: Firefox quits at it.)
	{name: 'Ctrl+S stops nothing: the line typed after it shows, and the sum', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pressed: ['Control', 's'], takes: false, shown: ''},
		{typed: '5\n', shown: '5\n' + sum + '5'}]},
	...[['Ctrl+Z', 'z'], ['Ctrl+\\', '\\']].map(([name, key]) => ({
		name: `${name} in the middle of a line does nothing: the line is read as it shows`, status: 0, steps: [
			{typed: '', shown: order},
			{typed: '1\n', shown: '1\na[1][1]='},
			{typed: '5', takes: false, shown: '5'},
			{pressed: ['Control', key], takes: false, shown: ''},
			{typed: '7\n', shown: '7\n' + sum + '57'}]})),
	// Nor does their character, brought by a paste: no flow control.
	{name: 'a Ctrl+S character pasted stops nothing: it is a word, asked for again', status: 0,
		needs: 'madePasteCarriesText', steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{pasteEvent: '\u0013\n', shown: '^S\nsuma-diagonala: elementul a[1][1]: nu este un numar intreg\na[1][1]='},
		{typed: '5\n', shown: '5\n' + sum + '5'}]},
	// One Enter more than the last, or a held one, or a Space, must not
	// start a fresh run and wipe the sum.
	{name: 'after the end, Enter, Enter held and Space start nothing: the sum stays', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{typed: '6\n', shown: '6\n' + sum + '6'},
		{typed: '\n', takes: false, shown: ''},
		{typed: '\n\n\n\n\n\n\n\n', takes: false, shown: ''},
		{typed: ' ', takes: false, shown: ''}]},
	{name: 'after the end, Ctrl+V and Ctrl+C change nothing', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '0\n', shown: '0\n' + sum + '0'},
		{pasted: '5\n', keys: ['Control', 'v'], takes: false, shown: ''},
		{pressed: ['Control', 'c'], takes: false, shown: ''}]},
	// Too large for the screen: only how it ends is compared.
	{name: '1 MB of text pasted is one word, asked for again, and typing goes on', status: 0, steps: [
		{typed: '1\n'},
		{pasted: megabyte + '\n', keys: ['Control', 'v']},
		{typed: '5\n'}],
		last: ['suma-diagonala: elementul a[1][1]: nu este un numar intreg', 'a[1][1]=5', sum + '5']},
];

dialogueRows(() => clipboardTable.map(dialogueRow));
