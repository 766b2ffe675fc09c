// By keyboard alone, in high contrast, and as a screen reader meets the
// page: Tab and Shift+Tab leave the terminal and type nothing; forced
// colours draw the text once and keep the cursor, the selection and the
// matrix's marks; what the page says of itself at load; the accessibility
// tree; axe-core's rules.
'use strict';
/* global axe */

const {patience, can, folderUrl, Puppeteer} = require('./context');
const {terminal, sleep, until, linesOf, firstPromptShown, runEnded, programState, programDoes, expectScreen} = require('./screen');
const {type, pasteEvent, selectFirstWord} = require('./person');
const {order, sum, elementPrompts, endingTold, endTold, spoken} = require('./texts');
const {dialogueRow, goodDialogue, orderTyped, freshRun} = require('./dialogue');
const {dialogueRows, pageChecks} = require('./rows');

// By keyboard alone, in every browser: Tab and Shift+Tab leave the
// terminal and type nothing, so the line typed before them is read as
// typed.
const identity4 = '1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1';

const focusTable = [['Tab'], ['Shift', 'Tab']].map((keys) => ({
	name: `${keys.join('+')} leaves the terminal and types nothing`, status: 0, steps: [
		{typed: '', shown: order},
		{typed: '4', takes: false, shown: '4'},
		{left: keys, shown: ''},
		{typed: '\n', shown: '\na[1][1]='},
		{typed: identity4 + '\n', shown: identity4 + '\n' + elementPrompts(4).slice(1).join('') + sum + '4'}]}));

// High contrast (forced colours): the text drawn once, so the page looks
// the same with the screen readers' copy of it hidden; the cursor drawn, so
// hiding it changes the picture, and a selection, so selecting a word does.
async function forcedColours(browser, folderUrl) {
	await browser.forcedColours();
	await orderTyped(browser, folderUrl);
	const active = await browser.evaluate(() => matchMedia('(forced-colors: active)').matches);
	const shown = (selector, visible) => browser.evaluate((selector, visible) => {
		for (const element of document.querySelectorAll(selector)) element.style.visibility = visible ? '' : 'hidden';
	}, selector, visible);
	const withoutThe = async (selector) => {
		await shown(selector, false);
		const picture = await browser.screenshot(terminal);
		await shown(selector, true);
		return picture;
	};
	// The matrix, its first element taken and its second asked for: the
	// diagonal's marks, and the asked cell's, each taken away in turn.
	const before = await programState(browser);
	await type(browser, '5\n');
	await expectScreen(browser, linesOf(order + '2\na[1][1]=5\na[1][2]='), 'after typing "5"', before, programDoes.takes);
	const page = await browser.screenshot(terminal);
	const withoutCopy = await withoutThe('.xterm-accessibility');
	const withoutCursor = await withoutThe('.xterm-cursor');
	const matrix = () => browser.screenshot('#matrix');
	const unmarked = async (selector, attribute) => {
		const marked = await browser.evaluate((selector, attribute) => {
			const cells = [...document.querySelectorAll(selector)];
			const values = cells.map((cell) => cell.getAttribute(attribute));
			cells.forEach((cell) => cell.removeAttribute(attribute));
			return values;
		}, selector, attribute);
		const picture = await matrix();
		await browser.evaluate((selector, attribute, marked) => {
			document.querySelectorAll(selector).forEach((cell, k) => cell.setAttribute(attribute, marked[k]));
		}, selector, attribute, marked);
		return picture;
	};
	const table = await matrix();
	const withoutDiagonal = await unmarked('#matrix td.diagonal', 'class');
	const withoutAsked = await unmarked('#matrix td[aria-current]', 'aria-current');
	await selectFirstWord(browser);
	const selected = await browser.screenshot(terminal);
	return [
		['forced colours are on', active, active],
		['the text is drawn once', page.equals(withoutCopy), 'the screen readers\' copy shows'],
		['the cursor shows', !page.equals(withoutCursor), 'no cursor'],
		['the main diagonal shows in the matrix', !table.equals(withoutDiagonal), 'the same picture without its marks'],
		['the cell asked for shows in the matrix', !table.equals(withoutAsked), 'the same picture without its mark'],
		['a selection shows', !selected.equals(page), 'the same picture as before the selection'],
	];
}

// What the page says of itself: a heading in sight, the help open beside
// a wide terminal and folded on a phone; and, while its script is still on
// its way (held back here), that the program is starting, a sign that the
// first prompt takes away. Request interception is puppeteer's alone.
async function aboutThePage(browser, folderUrl, problems) {
	await browser.open(folderUrl, problems);
	await browser.holdBack('suma-diagonala-page.js', 2000);
	const loading = browser.goto(folderUrl + 'index.html');
	// Asked while the page is being replaced, the old one may be gone.
	const startingShown = () => browser.evaluate(() => {
		const sign = document.getElementById('starting');
		return sign && {shown: !sign.hidden && sign.offsetHeight > 0, text: sign.textContent, screen: document.querySelector('.xterm-rows') !== null};
	}).catch(() => null);
	let before = null;
	for (const started = Date.now(); !before && Date.now() - started < patience; await sleep(20)) before = await startingShown();
	await loading;
	await firstPromptShown(browser);
	const after = await startingShown();
	const page = await browser.evaluate(() => {
		const heading = document.querySelector('h1');
		const help = document.getElementById('help');
		return {heading: heading.textContent, headingShown: heading.offsetHeight > 10, helpOpen: help.open, help: help.textContent.replace(/\s+/g, ' ')};
	});
	await browser.size(390, 844);
	await browser.goto(folderUrl + 'index.html');
	const onPhone = await browser.evaluate(() => ({helpOpen: document.getElementById('help').open,
		helpShown: document.querySelector('#help summary').offsetHeight > 0}));
	return [
		['before the script has come, the page says that the program is starting', before && before.shown && !before.screen, before],
		['the first prompt takes the sign away', !after.shown, after],
		['a heading is in sight', page.headingShown && page.heading === 'Suma diagonalei', page],
		// As the program takes it: an order of 0 or less is an empty matrix,
		// whose sum is 0, and one over 10 is refused.
		['the help is open, and says that the order is at most 10, and what 0 or less gives', page.helpOpen &&
			page.help.includes('cel mult 10') && page.help.includes('ordinul 0 sau mai mic matricea nu are niciun element, iar suma este 0'), page],
		['on a phone the help is folded, and its summary in sight', !onPhone.helpOpen && onPhone.helpShown, onPhone],
	];
}

// What a screen reader meets, from Chromium's accessibility tree: the input
// field and the screen named in Romanian, and the program's new prompt in
// the live region that announces it.
async function screenReader(browser, folderUrl) {
	await orderTyped(browser, folderUrl);
	// xterm.js fills the live region a moment after the screen.
	let nodes = [];
	let live = [];
	const textOf = (byId, node) => node.role && node.role.value === 'StaticText' ? node.name.value
		: (node.childIds || []).map((id) => byId.get(id)).filter(Boolean).map((child) => textOf(byId, child)).join('');
	for (const started = Date.now(); Date.now() - started < patience; await sleep(100)) {
		({nodes} = await browser.cdp('Accessibility.getFullAXTree'));
		const byId = new Map(nodes.map((node) => [node.nodeId, node]));
		live = nodes.filter((node) => (node.properties || []).some((property) => property.name === 'live'))
			.map((node) => textOf(byId, node));
		if (live.some((text) => text.includes(spoken('a[1][1]=')))) break;
	}
	const names = (role) => nodes.filter((node) => !node.ignored && node.role && node.role.value === role)
		.map((node) => node.name && node.name.value);
	// The matrix of order 2, a table that a screen reader walks cell by
	// cell: its rows and columns are the elements' alone, the headers
	// being for the eye, so that a screen reader's row and column numbers
	// are the element's; each cell named as a student names its element,
	// the diagonal's saying where they are, with no brackets for a screen
	// reader to read out (the tree trims each piece of text).
	const byId = new Map(nodes.map((node) => [node.nodeId, node]));
	const within = (node, role) => (node.childIds || []).map((id) => byId.get(id)).filter(Boolean)
		.flatMap((child) => !child.ignored && child.role && child.role.value === role ? [child] : within(child, role));
	const table = nodes.find((node) => !node.ignored && node.role && node.role.value === 'table');
	const grid = table && within(table, 'row').map((row) => within(row, 'cell')
		.map((cell) => textOf(byId, cell).replace(/\s+/g, ' ').trim()));
	const same = (one, other) => JSON.stringify(one) === JSON.stringify(other);
	const screenRegion = nodes.find((node) => !node.ignored && node.role && node.role.value === 'region' && node.name &&
		node.name.value === 'Ecranul programului');
	const screenCopy = screenRegion && within(screenRegion, 'paragraph').map((line) => textOf(byId, line));
	const statuses = nodes.filter((node) => !node.ignored && node.role && node.role.value === 'status')
		.map((node) => textOf(byId, node));
	// The first element taken: its value parted from its words by a space
	// that reaches a screen reader ("a 1 1,5" would be read as a decimal
	// number).
	await type(browser, '5\n');
	const firstCell = await readUntil(async () => {
		const {nodes: now} = await browser.cdp('Accessibility.getFullAXTree');
		const ids = new Map(now.map((node) => [node.nodeId, node]));
		const cell = now.find((node) => !node.ignored && node.role && node.role.value === 'cell');
		return cell && textOf(ids, cell);
	}, (text) => /5$/.test(text || ''));
	return [
		['the input field is named "Intrarea programului"', names('textbox').includes('Intrarea programului'), names('textbox')],
		['the screen is a region named "Ecranul programului", a paragraph a line of the dialogue, in words',
			same(screenCopy, [spoken('Matricea patratica de ordin 2'), spoken('a[1][1]=')]), screenCopy],
		['xterm.js\'s copy of the screen\'s rows, in their brackets, is hidden', names('list').length === 0, names('list')],
		['the new prompt a[1][1]= reaches the live region, in words', live.some((text) => text.includes(spoken('a[1][1]='))), live],
		// A live region that comes into the tree with its words is not heard.
		['the line of messages is there while empty, where a screen reader listens for it', statuses.length === 1, statuses],
		['the matrix is a table named by its caption', names('table').includes('Matricea de ordin 2'), names('table')],
		['its headers are for the eye alone', names('columnheader').length + names('rowheader').length === 0,
			[...names('columnheader'), ...names('rowheader')]],
		['its rows and columns are the elements\', each cell named as a student names it, the diagonal\'s saying so',
			same(grid, [['a 1 1, pe diagonala principală,', 'a 1 2,'], ['a 2 1,', 'a 2 2, pe diagonala principală,']]), grid],
		['a value parted from its element\'s words by a space', /^a 1 1, pe diagonala principală,\s5$/.test(firstCell), firstCell],
	];
}

// axe-core's rules, best practices included, on the page as a dialogue
// leaves it, at a desk's size and a phone's, light and dark, and at a
// projector's size with the largest text: at each, the rules broken, each
// named.
async function accessibility(browser) {
	const checks = [];
	const views = [['light', 2000, 1000], ['light', 390, 844], ['dark', 2000, 1000], ['dark', 390, 844], ['largest text', 1280, 720]];
	for (const [scheme, width, height] of views) {
		if (scheme === 'largest text') {
			await browser.prefers('');
			await browser.window(width, height);
			await browser.evaluate(() => localStorage.setItem('suma-diagonala: text size', '40'));
			await browser.goto(await browser.evaluate(() => location.href));
		} else {
			await browser.prefers(scheme);
			await browser.size(width, height);
		}
		await until(browser, 'the page', () => document.querySelector('.xterm-rows') !== null);
		// With a matrix, the earlier run's too, in sight.
		await freshRun(browser, await browser.evaluate(() => location.href));
		await firstPromptShown(browser);
		await pasteEvent(browser, '2\n1 -2\n');
		await until(browser, 'the matrix', () => document.querySelector('#matrix [aria-current]') !== null);
		await browser.evaluate(() => {
			document.getElementById('matrix-panel').open = true;
			document.getElementById('matrix-earlier').open = true;
		});
		await browser.addScript(require.resolve('axe-core/axe.min.js'));
		const result = await browser.evaluate(async () => {
			// axe would fetch the style sheets itself, which file:// refuses.
			const found = await axe.run(document, {preload: false});
			return {version: axe.version, passes: found.passes.length,
				violations: found.violations.map((rule) => `${rule.id} (${rule.nodes.length} nodes): ${rule.help}`)};
		});
		checks.push([`axe-core ${result.version} at ${width} x ${height}, ${scheme}: ${result.violations.length} rules broken, ${result.passes} rules kept`,
			result.violations.length === 0, result.violations]);
	}
	await browser.evaluate(() => localStorage.clear());
	return checks;
}

// Reads with READ until what it gives is DONE, up to the patience; gives
// what it read last.
async function readUntil(read, done) {
	let seen;
	for (const started = Date.now(); Date.now() - started < patience; await sleep(20)) {
		seen = await read();
		if (done(seen)) break;
	}
	return seen;
}

// What a screen reader is told by the page's live region (assertive), once
// and when it comes: the end of a run, for a good run its sum first; and
// at a fresh run, its first prompt alone, not the line above it that says
// how the earlier run ended, which was told at its end.
async function endsTold(browser, folderUrl) {
	const told = () => browser.evaluate(() => {
		const region = document.getElementById('announced');
		return {live: region.getAttribute('aria-live'), text: region.textContent};
	});
	const toldAs = (text) => readUntil(told, (seen) => seen.text === text);
	await browser.goto(folderUrl + 'index.html');
	await firstPromptShown(browser);
	await browser.click(terminal);
	await type(browser, '2\n5 1\n7 3\n');
	await runEnded(browser);
	const good = await toldAs(endTold(8));
	await browser.click('#again');
	await firstPromptShown(browser);
	const fresh = await toldAs(order.trimEnd());
	// xterm.js's own live region, which tells new text at most once a
	// second, says nothing: the page tells it.
	const {live: terminalsOwn} = await until(browser, 'the terminal\'s own live region', () => {
		const region = document.querySelector('.xterm-accessibility .live-region');
		return region && {live: region.getAttribute('aria-live')};
	});
	await type(browser, '2\n');
	await until(browser, 'the prompt a[1][1]=', () => document.querySelector('#terminal').dataset.waits === '2');
	await browser.press('c', ['Control']);
	await runEnded(browser);
	const interrupted = await toldAs(endingTold(130));
	return [
		['the end of a good run is told, with its sum, in an assertive live region',
			good.live === 'assertive' && good.text === endTold(8), good],
		['at a fresh run its first prompt is told alone, not how the earlier run ended', fresh.text === order.trimEnd(), fresh],
		['the terminal\'s own live region is silent', terminalsOwn === 'off', terminalsOwn],
		['an interruption by Ctrl+C is told when it comes', interrupted.text === endingTold(130), interrupted],
	];
}

// A button pressed from the keyboard that gives the terminal the focus
// back: a screen reader says the focus first, so the terminal is named
// with what the press did, its live regions silent, until the next key;
// a click, which leaves the focus on the terminal, changes neither.
async function buttonsTold(browser, folderUrl) {
	const state = async () => {
		const {nodes} = await browser.cdp('Accessibility.getFullAXTree');
		const field = nodes.find((node) => !node.ignored && node.role && node.role.value === 'textbox');
		const live = await browser.evaluate(() => ['message-words', 'announced']
			.map((id) => document.getElementById(id).getAttribute('aria-live')).join(' '));
		return {name: field && field.name && field.name.value, live};
	};
	const named = (name) => readUntil(state, (seen) => seen.name === name);
	const pressed = async (button, name) => {
		await browser.evaluate((button) => document.getElementById(button).focus(), button);
		await browser.press('Enter');
		return named(name);
	};
	const own = 'Intrarea programului';
	const silent = 'off off';
	const speaking = 'polite assertive';
	await browser.goto(folderUrl + 'index.html');
	await firstPromptShown(browser);
	await browser.click(terminal);
	await type(browser, '1\n');
	await until(browser, 'the prompt a[1][1]=', () => document.querySelector('#terminal').dataset.waits === '2');
	const stopped = await pressed('stop', `${endingTold(130, true)} ${own}`);
	const copied = await pressed('copy', `Am copiat tot dialogul. ${own}`);
	const fresh = await pressed('again', `${order.trimEnd()} ${own}`);
	// Told in words: the line of messages shows the file's name in
	// quotation marks, which a screen reader would read out.
	const saving = 'Se descarcă fișierul suma-diagonala-dialog.txt.';
	const saved = await pressed('save', `${saving} ${own}`);
	const shown = await browser.evaluate(() => document.getElementById('message').textContent);
	await type(browser, '1');
	const typed = await named(own);
	await browser.click('#copy');
	const clicked = await named(own);
	return [
		['"Oprește": the terminal named with how the run ended, the live regions silent',
			stopped.name === `${endingTold(130, true)} ${own}` && stopped.live === silent, stopped],
		['"Copiază": named with what it copied', copied.name === `Am copiat tot dialogul. ${own}` && copied.live === silent, copied],
		['"Pornește din nou": named with the fresh prompt alone', fresh.name === `${order.trimEnd()} ${own}` && fresh.live === silent, fresh],
		['"Salvează": named with its message in words, which the line shows in quotation marks',
			saved.name === `${saving} ${own}` && shown === 'Se descarcă fișierul „suma-diagonala-dialog.txt”.', {saved, shown}],
		['the next key: the terminal\'s own name, the live regions speaking', typed.name === own && typed.live === speaking, typed],
		['a click leaves both so', clicked.name === own && clicked.live === speaking, clicked],
	];
}

dialogueRows(() => focusTable.map(dialogueRow));

pageChecks([
	{name: 'the ends of runs, told', run: (browser, folder) => endsTold(browser, folderUrl(folder))},
	{name: 'buttons that give the terminal the focus back, told with it', needs: 'accessibilityTree',
		run: (browser, folder) => buttonsTold(browser, folderUrl(folder))},
	{name: 'about the page', needs: 'holdsBackRequests',
		run: (browser, folder, problems) => aboutThePage(browser, folderUrl(folder), problems)},
	{name: 'screen reader', needs: 'accessibilityTree', run: async (browser, folder, problems) => {
		await browser.open(folderUrl(folder), problems);
		return screenReader(browser, folderUrl(folder));
	}},
	// After a dialogue, so that the earlier run's matrix is there too.
	{name: 'axe-core', needs: 'accessibilityTree', run: async (browser, folder, problems) => {
		await browser.open(folderUrl(folder), problems);
		await browser.goto(folderUrl(folder) + 'index.html');
		await browser.click(terminal);
		await goodDialogue(browser, {input: '1\n5\n', output: order + 'a[1][1]=' + sum + '5'});
		await runEnded(browser);
		return accessibility(browser);
	}},
	// Where forced colours come only from the browser's start, a browser
	// of their own.
	{name: 'forced colours', needs: 'forcedColours', run: async (browser, folder, problems) => {
		const contrast = can.forcedColours === 'start' ? await Puppeteer.launch(true) : browser;
		try {
			await contrast.open(folderUrl(folder), problems);
			return await forcedColours(contrast, folderUrl(folder));
		} finally {
			if (contrast !== browser) await contrast.close();
		}
	}},
]);
