// How the page looks: the terminal's font, scroll bars and input field;
// the text size controls, up to a projector's; light and dark, with the
// contrast of their text and focus rings.
'use strict';

const {patience, folderUrl} = require('./context');
const {terminal, sleep, until, linesOf, wholeScreen, columnsOf, firstPromptShown, runEnded} = require('./screen');
const {type} = require('./person');
const {dialogue3} = require('./texts');
const {ringOf, luminance, contrast} = require('./colours');
const {pageChecks} = require('./rows');

// One look in every browser: the terminal's font in rows of one height;
// the dark scroll bars of a dark page, where Firefox would draw a light one
// beside the terminal; an input field whose text is 16 px at least, so
// that Safari does not zoom in when it takes the focus; and, opened from its
// folder, a plain page, which names no manifest.
async function look(browser) {
	const {row, scheme, input, manifest} = await browser.evaluate(() => ({
		row: document.querySelector('.xterm-rows > div').getBoundingClientRect().height,
		scheme: getComputedStyle(document.documentElement).colorScheme,
		input: parseFloat(getComputedStyle(document.querySelector('.xterm-helper-textarea')).fontSize),
		manifest: document.querySelector('link[rel="manifest"]') !== null}));
	return [
		[`the terminal's rows are ${row} px high, 21`, row === 21, row],
		[`its color scheme is "${scheme}", light and dark`, scheme === 'light dark', scheme],
		[`the input field's text is ${input} px, at least 16`, input >= 16, input],
		['opened from its folder (file://), it names no manifest', !manifest, manifest],
	];
}

// The text size controls, named for screen readers: "Mărește textul" up
// to its largest, at least 36 px (at which a 1280 x 720 projector shows an
// order-3 dialogue typed a number a line whole), kept after a reload; at a projector's
// 1280 x 720 (where the browser's window can be made that size) an
// order-3 dialogue whole on the screen; then "Micșorează textul" back to
// today's 15 px, as the terminal's rows are drawn.
async function textSize(browser, folderUrl) {
	const textPx = () => browser.evaluate(() => parseFloat(getComputedStyle(document.querySelector('.xterm-rows')).fontSize));
	const controls = () => browser.evaluate(() => ['smaller', 'larger'].map((id) => {
		const button = document.getElementById(id);
		// Its name: what it holds, but for what screen readers are told to pass by.
		const name = [...button.childNodes].filter((node) => !(node.getAttribute && node.getAttribute('aria-hidden') === 'true'))
			.map((node) => node.textContent).join('');
		return {name, limit: button.getAttribute('aria-disabled') === 'true'};
	}));
	const pressUntilLimit = async (selector, index) => {
		for (let k = 0; k < 10 && !(await controls())[index].limit; k++) await browser.click(selector);
	};
	if (browser.window) await browser.window(1280, 720);
	await browser.goto(folderUrl + 'index.html');
	await firstPromptShown(browser);
	const names = (await controls()).map((control) => control.name);
	// What a screen reader is told at a press: the size made, or that the
	// text is already at its end.
	const toldAfter = async (selector, words) => {
		await browser.click(selector);
		return until(browser, `a screen reader to be told "${words}"`,
			(words) => document.getElementById('announced').textContent === words, words).catch(() => false);
	};
	const told = [['#larger', 'Text mai mare, 18 px.']];
	const toldAtFirst = await toldAfter(...told[0]);
	// At 1280 px the matrix goes under the terminal at 22 px, and folds,
	// with the help: its table is gone until it is opened, so a screen
	// reader is told, and when they come back and open.
	const folds = [['#larger', 'Text mai mare, 22 px. Matricea și ajutorul s-au închis, matricea e sub terminal.', false],
		['#smaller', 'Text mai mic, 18 px. Matricea și ajutorul s-au deschis, matricea e lângă terminal.', true]];
	const folded = [];
	if (browser.window) {
		for (const [selector, words, open] of folds) {
			const heard = await toldAfter(selector, words);
			const panel = await browser.evaluate(() => ['matrix-panel', 'help'].map((id) => document.getElementById(id).open));
			folded.push({words, heard, open: panel, expected: open});
		}
	}
	await pressUntilLimit('#larger', 1);
	const largest = await textPx();
	told.push(['#larger', `Textul este deja cel mai mare, ${largest} px.`], ['#smaller', 'Text mai mic, 32 px.']);
	const toldAtTheEnd = await toldAfter(...told[1]);
	const toldBack = await toldAfter(...told[2]);
	await pressUntilLimit('#larger', 1);
	await browser.goto(folderUrl + 'index.html');
	await firstPromptShown(browser);
	const kept = await textPx();
	const checks = [
		['the controls are named "Micșorează textul" and "Mărește textul"',
			JSON.stringify(names) === JSON.stringify(['Micșorează textul', 'Mărește textul']), names],
		[`the largest text is ${largest} px, at least 36`, largest >= 36, largest],
		['the size chosen is kept after a reload', kept === largest, {largest, kept}],
		['a screen reader is told what each press did: the size made, or that the text is at its end',
			toldAtFirst && toldAtTheEnd && toldBack, {told, toldAtFirst, toldAtTheEnd, toldBack}],
	];
	if (browser.window) {
		checks.push(['a press that folds the matrix and the help, or opens them, tells a screen reader so',
			folded.every((fold) => fold.heard && fold.open.every((open) => open === fold.expected)), folded]);
		// The dialogue typed at the smallest text, then the text made the
		// largest: the sum's line, the cursor's, wraps and is not cut.
		await pressUntilLimit('#smaller', 0);
		await browser.click(terminal);
		await type(browser, '3\n1 2 3\n4 5 6\n7 8 9\n');
		await runEnded(browser);
		await pressUntilLimit('#larger', 1);
		const expected = linesOf(dialogue3, await columnsOf(browser));
		let shown = [];
		for (const started = Date.now(); Date.now() - started < patience; await sleep(50)) {
			shown = await wholeScreen(browser);
			if (JSON.stringify(shown) === JSON.stringify(expected)) break;
		}
		checks.push(['at 1280 x 720, made the largest after its end, an order-3 dialogue is whole on the screen',
			JSON.stringify(shown) === JSON.stringify(expected), shown]);
	}
	await pressUntilLimit('#smaller', 0);
	const smallest = await textPx();
	checks.push([`the smallest text is ${smallest} px, today's 15`, smallest === 15, smallest]);
	await browser.evaluate(() => localStorage.clear());
	return checks;
}

// Light and dark, as the system prefers: the page and the terminal in the
// scheme asked for, their text at least 4.5:1 against its background, and
// the focus rings (on a button reached by Tab, and around the terminal)
// at least 2 px wide and 3:1 against the page. Chromium alone lets a test
// say what the system prefers.
async function lightAndDark(browser, folderUrl) {
	const checks = [];
	for (const scheme of ['light', 'dark']) {
		await browser.prefers(scheme);
		await browser.goto(folderUrl + 'index.html');
		await firstPromptShown(browser);
		await browser.click(terminal);
		const terminalRing = await ringOf(browser, '#terminal');
		await browser.press('Tab');
		const buttonRing = await ringOf(browser, null);
		const colours = await browser.evaluate(() => {
			const colour = (element, property) => getComputedStyle(element)[property];
			return {page: colour(document.body, 'backgroundColor'), text: colour(document.body, 'color'),
				screen: colour(document.querySelector('.xterm-viewport'), 'backgroundColor'),
				rows: colour(document.querySelector('.xterm-rows'), 'color')};
		});
		const dark = luminance(colours.page) < 0.5;
		checks.push(
			[`${scheme}: the page is ${scheme}`, dark === (scheme === 'dark'), colours],
			[`${scheme}: the page's text is ${contrast(colours.text, colours.page).toFixed(1)}:1, at least 4.5:1`,
				contrast(colours.text, colours.page) >= 4.5, colours],
			[`${scheme}: the terminal's text is ${contrast(colours.rows, colours.screen).toFixed(1)}:1, at least 4.5:1`,
				contrast(colours.rows, colours.screen) >= 4.5, colours],
			...[['the terminal', terminalRing], ['a button reached by Tab', buttonRing]].map(([what, ring]) =>
				[`${scheme}: the focus ring of ${what} is ${ring.width} px, ${contrast(ring.colour, colours.page).toFixed(1)}:1 against the page`,
					ring.width >= 2 && ring.style !== 'none' && contrast(ring.colour, colours.page) >= 3, ring]));
	}
	await browser.prefers('');
	return checks;
}

pageChecks([
	{name: 'look', atEveryFolder: true, run: async (browser, folder) => {
		await browser.goto(folderUrl(folder) + 'index.html');
		await firstPromptShown(browser);
		await browser.click(terminal);
		return look(browser);
	}},
	{name: 'text size', run: (browser, folder) => textSize(browser, folderUrl(folder))},
	{name: 'light and dark', needs: 'prefersAScheme', run: (browser, folder) => lightAndDark(browser, folderUrl(folder))},
]);
