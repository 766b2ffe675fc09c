// The screen as a terminal shows it when the line being typed wraps: "A+",
// "A−" and the window made another width in the middle of that line, and
// tabs pasted at several columns, up to a full row's end; a phone turned
// with a long line typed; a click, then another width, leaves nothing
// selected. Each row starts
// in a narrow window (as narrow as WebKit's gets) at the smallest text,
// where such lines wrap; the
// screen is compared, at each step, to the dialogue wrapped at the width
// the terminal has then.
'use strict';

const {can, folderUrl} = require('./context');
const {order, sum, elementPrompts} = require('./texts');
const {terminal, until, linesOf, columnsOf, columnsWhenFitted, programState, programDoes, expectScreen, firstPromptShown} = require('./screen');
const {type, chord, resizeWindow, putOnClipboard, clipboardComesToHold} = require('./person');
const {dialogue, dialogueRow} = require('./dialogue');
const {dialogueRows} = require('./rows');

const narrow = [460, 800];
const hundreds = Array.from({length: 16}, (_, k) => String(100 * (k + 1)));

const widthsAndTabsTable = [
	// The prompts the program writes fill a row; the line typed after them
	// wraps onto the next.
	{name: '"A+" and "A−" in the middle of a wrapped line: it shows whole, and typing goes on after it', status: 130, steps: [
		{typed: '', shown: order},
		{typed: '10\n', shown: '10\na[1][1]='},
		{typed: '1 2 3 4 5\n', shown: '1 2 3 4 5\n' + elementPrompts(10).slice(1, 6).join('')},
		{typed: '1 2 3 4 5 6 7', takes: false, shown: '1 2 3 4 5 6 7'},
		{textSize: 'A+', shown: ''},
		{typed: ' 8', takes: false, shown: ' 8'},
		{textSize: 'A+', shown: ''},
		{typed: ' 9', takes: false, shown: ' 9'},
		{textSize: 'A−', shown: ''},
		{textSize: 'A−', shown: ''},
		{typed: '\n', shown: '\n' + elementPrompts(10).slice(6, 15).join('')},
		{pressed: ['Control', 'c'], shown: '^C'}]},
	// The line typed wraps by itself.
	{name: 'the window made wider and narrower in the middle of a wrapped line: it shows whole', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '4\n', shown: '4\na[1][1]='},
		{typed: hundreds.slice(0, 15).join(' '), takes: false, shown: hundreds.slice(0, 15).join(' ')},
		{window: [800, 800], shown: ''},
		{typed: ' 1600', takes: false, shown: ' 1600'},
		{window: [600, 800], shown: ''},
		{window: narrow, shown: ''},
		{typed: '\n', shown: '\n' + elementPrompts(4).slice(1).join('') + sum + '3400'}]},
	{name: 'tabs pasted at several columns, one where a row is full', status: 0, steps: [
		{typed: '', shown: order},
		{pasted: '\t3\n', keys: ['Control', 'v'], shown: '\t3\na[1][1]='},
		{pasted: '1\t2\t3\t4\t5\t6\t7\t8\t9\n', keys: ['Control', 'v'],
			shown: '1\t2\t3\t4\t5\t6\t7\t8\t9\n' + elementPrompts(3).slice(1).join('') + sum + '15'}]},
];

// Each in the narrow window and at the smallest text, whatever the row
// before left.
const narrowAndSmall = (row) => ({...dialogueRow(row), run: async (browser) => {
	await browser.window(...narrow);
	for (let k = 0; k < 10 && await browser.evaluate(() => document.getElementById('smaller').getAttribute('aria-disabled') !== 'true'); k++) {
		await browser.click('#smaller');
	}
	return dialogue(browser, row);
}});

// The text at its largest size, in a window of WIDTH x HEIGHT.
async function largestIn(browser, width, height) {
	await browser.window(width, height);
	for (let k = 0; k < 10 && await browser.evaluate(() => document.getElementById('larger').getAttribute('aria-disabled') !== 'true'); k++) {
		await browser.click('#larger');
	}
}

// The page opened afresh at its first text size, in a window of WIDTH x
// HEIGHT.
async function freshAt(browser, folder, width, height) {
	await browser.window(width, height);
	await browser.evaluate(() => localStorage.clear());
	await browser.goto(folderUrl(folder) + 'index.html');
	await firstPromptShown(browser);
}

// A click on the terminal, as far to the right as most of its rows reach
// not, where a narrower terminal has no column.
async function clickFarRight(browser) {
	const {x, y} = await browser.evaluate((selector) => {
		const box = document.querySelector(selector).getBoundingClientRect();
		return {x: box.left + box.width * 0.9, y: box.top + box.height / 2};
	}, terminal);
	await browser.clickAt(x, y);
}

// The screen at the end of a row run by hand, waited for: the dialogue
// TEXT wrapped at the terminal's width.
async function endsShowing(browser, text) {
	return expectScreen(browser, async () => linesOf(text, await columnsOf(browser)), 'at the end',
		await programState(browser), programDoes.ended);
}

// The page's own width and height WIDTH x HEIGHT, whatever the browser's
// window has around it.
async function pageOf(browser, width, height) {
	await browser.window(width, height);
	const around = await browser.evaluate(() => [window.outerWidth - window.innerWidth, window.outerHeight - window.innerHeight]);
	if (around[0] > 0 || around[1] > 0) await browser.window(width + around[0], height + around[1]);
}

const long = '26640 11303 -45518 34801 -15810 -49445 14557 38625 36061 4644 3770';
const handRows = [
	// A projector's screen at the size a class reads from the back of the
	// room: the whole of a teacher's order-3 example, a number a line.
	{name: 'an order-3 dialogue at the largest text on a 1280 x 720 projector: all of it on the screen', status: 0, run: async (browser, folder) => {
		await freshAt(browser, folder, 1280, 720);
		await largestIn(browser, 1280, 720);
		await pageOf(browser, 1280, 720);
		await browser.click(terminal);
		await type(browser, '3\n1\n2\n3\n4\n5\n6\n7\n8\n9\n');
		return endsShowing(browser, order + '3\n' + elementPrompts(3).map((prompt, k) => `${prompt}${k + 1}`).join('\n') + '\n' + sum + '15');
	}},
	// A phone held sideways, then upright: the line typed wraps over more
	// rows than the short screen had, and none of it is lost.
	{name: 'a phone turned in the middle of a long line, at the largest text: the line stays whole', status: 130, run: async (browser) => {
		await largestIn(browser, 844, 390);
		await type(browser, '4\n' + long);
		await resizeWindow(browser, can.shortWindow);
		await resizeWindow(browser, [844, 844]);
		await type(browser, ' 1');
		await chord(browser, ['Control', 'c']);
		return endsShowing(browser, order + '4\na[1][1]=' + long + ' 1^C');
	}},
	// A click in the terminal leaves the start of a selection there; at a
	// narrower width, where its column is no more, it must not become a
	// selection that Ctrl+C or "Copiază" copies.
	{name: 'a click in the terminal, then a narrower window: Ctrl+C stops the program', status: 130, run: async (browser, folder) => {
		await freshAt(browser, folder, 1280, 720);
		await clickFarRight(browser);
		await type(browser, '2\n3');
		await resizeWindow(browser, [390, 844]);
		await chord(browser, ['Control', 'c']);
		return endsShowing(browser, order + '2\na[1][1]=3^C');
	}},
	{name: 'a click in the terminal, then a narrower window: "Copiază" copies the whole dialogue', status: 130, run: async (browser, folder) => {
		await freshAt(browser, folder, 1280, 720);
		await putOnClipboard(browser, '(before the copy)');
		await clickFarRight(browser);
		await type(browser, '2\n3');
		await resizeWindow(browser, [390, 844]);
		await browser.click('#copy');
		await until(browser, 'the page to say that it copied the whole dialogue',
			() => document.getElementById('message').textContent === 'Am copiat tot dialogul.');
		await clipboardComesToHold(browser, order + '2\na[1][1]=3');
		await chord(browser, ['Control', 'c']);
		return endsShowing(browser, order + '2\na[1][1]=3^C');
	}},
];

dialogueRows(() => [...widthsAndTabsTable.map(narrowAndSmall), ...handRows]);
