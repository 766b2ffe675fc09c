// What a key does at the page's terminal, and what a soft keyboard's input
// event hands it (web/page/key-roles.js), without a browser.

import assert from 'node:assert/strict';
import {test} from 'node:test';
import {keyRole, softInput} from '../../web/page/key-roles.js';

// A key event as the browser gives it: KEY, with the modifiers named in
// MODIFIERS ("ctrl shift"), and its key code where it matters.
const key = (name, modifiers = '', keyCode = 0) => ({key: name, keyCode, ctrlKey: modifiers.includes('ctrl'),
	shiftKey: modifiers.includes('shift'), altKey: modifiers.includes('alt'), metaKey: modifiers.includes('meta')});

test('what each key does', () => {
	//      the key                          selected  does
	const rows = [
		[key('Tab', '', 9),                  false, 'focus'],
		// WebKitGTK does not name Shift+Tab "Tab".
		[key('Unidentified', 'shift', 9),    false, 'focus'],
		[key('s', 'ctrl'),                   false, 'nothing'],
		[key('q', 'ctrl'),                   false, 'nothing'],
		[key('z', 'ctrl'),                   false, 'nothing'],
		[key('\\', 'ctrl'),                  false, 'nothing'],
		[key('v', 'ctrl'),                   false, 'paste'],
		[key('V', 'ctrl shift'),             false, 'paste'],
		// Caps Lock on.
		[key('V', 'ctrl'),                   false, 'paste'],
		[key('Insert', 'shift'),             false, 'paste'],
		[key('c', 'ctrl'),                   true,  'copy'],
		[key('Insert', 'ctrl'),              true,  'copy'],
		// Ctrl+C with nothing selected interrupts: the terminal's.
		[key('c', 'ctrl'),                   false, 'terminal'],
		// Ctrl+Shift+C never reaches the terminal, which would take it for
		// Ctrl+C.
		[key('C', 'ctrl shift'),             false, 'copy'],
		[key('d', 'ctrl'),                   false, 'terminal'],
		[key('Enter'),                       false, 'terminal'],
		[key('Backspace'),                   false, 'terminal'],
		[key('5'),                           true,  'terminal'],
		// AltGr is Ctrl+Alt: "\" on a Romanian keyboard, and no paste.
		[key('\\', 'ctrl alt'),              false, 'terminal'],
		[key('v', 'ctrl alt'),               false, 'terminal'],
	];
	for (const [event, selected, does] of rows) {
		assert.equal(keyRole(event, selected), does, `${JSON.stringify(event)}, ${selected ? 'a selection' : 'none'}`);
	}
});

test('what a soft keyboard hands the terminal', () => {
	//      inputType               data   hands
	const rows = [
		['insertText',            '7',   '7'],
		['insertText',            '5 1', '5 1'],
		['insertLineBreak',       null,  '\r'],
		['insertParagraph',       null,  '\r'],
		['deleteContentBackward', null,  '\x7f'],
		['insertText',            null,  null],
		['insertFromPaste',       '9',   null],
		['deleteWordBackward',    null,  null],
	];
	for (const [inputType, data, hands] of rows) assert.equal(softInput(inputType, data), hands, inputType);
});
