// A tablet's and a phone's touch screen, where the browser can be one: a
// tap, then each kind of soft keyboard types a dialogue; the buttons a
// finger's size, and the cursor's row in sight above a soft keyboard.
// (The buttons and the sum pressed by tap are rows of buttons.test.js and
// matrix-and-sum.test.js.)
'use strict';

const {test} = require('node:test');
const {engine, patience, can, folderUrl} = require('./context');
const {terminal, until, sleep, linesOf, programState, programDoes, expectScreen} = require('./screen');
const {type, softKeyboards} = require('./person');
const {order, sum} = require('./texts');
const {dialogueRow} = require('./dialogue');
const {dialogueRows, pageChecks} = require('./rows');

// A tablet's keyboard: a tap gives the terminal the focus, then each kind
// of soft keyboard types one dialogue.
const softKeyboardTable = Object.keys(softKeyboards).map((sends) => ({
	name: `a tap, then a soft keyboard that sends ${sends === 'dictation' ? 'a line at once (dictation)' : sends}`,
	status: 0, steps: [
		{typed: '', shown: order},
		{tapped: true, shown: ''},
		{soft: '2\n', sends, shown: '2\na[1][1]='},
		{soft: '5 1\n', sends, shown: '5 1\na[1][2]=a[2][1]='},
		{soft: '7 3\n', sends, shown: '7 3\na[2][2]=' + sum + '8'}]}));

// On a phone (390 x 844, touch): every button at least
// 44 x 44 px, a finger's size, and "Pornește din nou", which leaves the
// run, at least that far from "Oprește"; and a soft keyboard, made as it is on iOS by
// a smaller visual viewport, leaves the cursor's row in sight after a long
// dialogue, at the foot of the screen.
async function phone(browser, folderUrl) {
	await browser.size(390, 844);
	await browser.goto(folderUrl + 'index.html');
	await expectScreen(browser, linesOf(order), 'at the start', await programState(browser), programDoes.starts);
	const sizes = await browser.evaluate(() => [...document.querySelectorAll('#controls button')].map((button) => {
		const box = button.getBoundingClientRect();
		return {label: button.textContent, width: box.width, height: box.height, left: box.left, top: box.top, right: box.right, bottom: box.bottom};
	}));
	// How far apart two buttons are: the gap between their boxes, across or
	// down, whichever is larger.
	const [stop, again] = ['Oprește', 'Pornește din nou'].map((label) => sizes.find((size) => size.label === label));
	const apart = Math.max(again.left - stop.right, stop.left - again.right, again.top - stop.bottom, stop.top - again.bottom);
	await browser.tap(terminal);
	// Order 10 and nine rows of it: the program waits at the foot of a
	// full screen.
	const input = ['10', ...Array.from({length: 9}, (_, r) => Array.from({length: 10}, (_, c) => r === c ? 1 : 0).join(' '))];
	for (const line of input) {
		const before = await programState(browser);
		await type(browser, line + '\n');
		await until(browser, 'the program to take the line',
			(selector, waits) => Number(document.querySelector(selector).dataset.waits) > waits, terminal, before.waits);
	}
	const cursorInSight = () => browser.evaluate(() => {
		const cursor = document.querySelector('.xterm-cursor').getBoundingClientRect();
		const visible = window.visualViewport;
		return {cursorFrom: cursor.top, cursorTo: cursor.bottom, seenFrom: visible.offsetTop, seenTo: visible.offsetTop + visible.height,
			inSight: cursor.top >= visible.offsetTop && cursor.bottom <= visible.offsetTop + visible.height};
	});
	// The screen is drawn in frames after the program has taken the line: on
	// a busy machine the last rows may come a while later.
	const lowerHalf = 844 / 2;
	let before;
	for (const started = Date.now(); Date.now() - started < patience; await sleep(100)) {
		before = await cursorInSight();
		if (before.cursorFrom > lowerHalf) break;
	}
	await browser.cdp('Emulation.setPageScaleFactor', {pageScaleFactor: 2});
	let seen;
	for (const started = Date.now(); Date.now() - started < patience; await sleep(100)) {
		seen = await cursorInSight();
		if (seen.inSight) break;
	}
	await browser.cdp('Emulation.setPageScaleFactor', {pageScaleFactor: 1});
	return [
		...sizes.map(({label, width, height}) => [`"${label}" is ${Math.round(width)} x ${Math.round(height)} px, at least 44 x 44`,
			width >= 44 && height >= 44, {width, height}]),
		[`"Pornește din nou" is ${Math.round(apart)} px from "Oprește", at least 44 (a slip of the thumb)`, apart >= 44, {stop, again}],
		['after a long dialogue the cursor\'s row is in the lower half of the screen', before.cursorFrom > lowerHalf, before],
		['with the visual viewport halved, as a soft keyboard leaves it, the cursor\'s row is in sight', seen.inSight, seen],
	];
}

if (can.touch) {
	dialogueRows(() => softKeyboardTable.map((row) => ({...dialogueRow(row), run: async (browser) => {
		await browser.size(2000, 1000);
		return dialogueRow(row).run(browser);
	}})));
	pageChecks([{name: 'phone', run: (browser, folder) => phone(browser, folderUrl(folder))}]);
} else {
	test('touch screens', {skip: `${engine} is driven without one`});
}
