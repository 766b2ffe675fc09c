// The page against the program at a terminal: random hands (hands.js),
// each played at the page and given, in the same pieces, to the program
// built for this machine at a real Linux pseudo-terminal
// (at-a-terminal.js). After every step the page's screen must show what
// that terminal shows (terminal-shows.js), at the page's width; at the end
// of each run, its end, the page's closing line, the matrix, the terms,
// the sum below the terminal and what "Copiază" copies must be the
// program's; after "Pornește din nou", the earlier run stays above.
//
// HANDS (how many, from the seed HANDS_FROM on) or HAND (one seed) choose
// the hands, and HANDS_SIDE_BY_SIDE how many browsers play them at once; a
// failing hand says its seed, its steps, and the command that plays it
// again.
'use strict';

const os = require('os');
const {describe, test, after} = require('node:test');
const {engine, taking, folders, folderUrl, patience, can, launch} = require('./context');
const {terminal, sleep, until, wholeScreen, separatorsOf, separatorOf, firstPromptShown, columnsWhenFitted} = require('./screen');
const {pasteWith, pasteEvent, clipboardComesToHold} = require('./person');
const {matrixShown, canonical} = require('./matrix-shown');
const {closingLine} = require('./texts');
const {matrixExpected} = require('./program-model');
const {AtATerminal} = require('./at-a-terminal');
const {TerminalShows, withoutEmptyEnd} = require('./terminal-shows');
const {hand, described, windows} = require('./hands');

// Hands that once found a fault, played besides in every run: 166, a
// click's selection that a narrower window made one no one sees, which
// "Copiază" copied; 1172, a cursor past a full row's end taken back to its
// last column when the matrix, shown under the terminal, took rows from it.
const foundFaults = [166, 1172];
const first = Number(process.env.HANDS_FROM || 1);
const seeds = process.env.HAND ? [Number(process.env.HAND)]
	: [...new Set([...Array.from({length: Number(process.env.HANDS || can.randomHands)}, (_, k) => first + k), ...foundFaults])];
const sideBySide = Number(process.env.HANDS_SIDE_BY_SIDE) || (os.availableParallelism() >= 4 ? can.handsSideBySide : 1);

// Whether SHOWN, the rows of a run on the screen, are the run's EXPECTED
// rows: all of them where the screen shows where the run begins (WHOLE),
// else the last of them, as many as the screen shows. (A terminal that
// grows taller may show empty rows below the last rather than more of
// what scrolled away above: "Copiază" has the run whole.)
function agree(shown, expected, whole) {
	if (whole || shown.length >= expected.length) return JSON.stringify(shown) === JSON.stringify(expected);
	return shown.length > 0 && JSON.stringify(shown) === JSON.stringify(expected.slice(-shown.length));
}

// The current run's rows on the screen, below the last line between runs.
async function currentRows(browser) {
	const rows = await wholeScreen(browser);
	const last = separatorOf(rows);
	return {rows: rows.slice(last ? last.last + 1 : 0), whole: Boolean(last)};
}

// The earlier run's rows, between the last two lines between runs.
async function earlierRows(browser) {
	const rows = await wholeScreen(browser);
	const separators = separatorsOf(rows);
	if (separators.length === 0) return null;
	const last = separators[separators.length - 1];
	const before = separators.length > 1 ? separators[separators.length - 2] : null;
	return {rows: withoutEmptyEnd(rows.slice(before ? before.last + 1 : 0, last.first)), whole: Boolean(before)};
}

// Whether SHOWN, with no whole line between runs on the screen, are the
// end of such a line, which a short screen has scrolled away but for its
// last rows (ending in its "─", which the program never writes), and then
// all of the run's EXPECTED rows.
function belowALineCut(shown, expected) {
	const above = shown.slice(0, shown.length - expected.length);
	return above.length > 0 && above.join('').endsWith('─') && agree(shown.slice(above.length), expected, true);
}

// Waits, up to the patience, for the screen to show the run's rows; AFTER,
// whether a run came before it.
async function expectRows(browser, shows, when, after) {
	const expected = shows.rows();
	let seen;
	for (const started = Date.now(); ; await sleep(20)) {
		seen = await currentRows(browser);
		if (agree(seen.rows, expected, seen.whole) || (after && !seen.whole && belowALineCut(seen.rows, expected))) return;
		if (Date.now() - started > patience) {
			throw new Error(`${when}, after ${patience} ms the screen shows\n${seen.rows.join('\n')}\ninstead of\n${expected.join('\n')}`);
		}
	}
}

// A key pressed as a person presses it.
function press(browser, key) {
	if (key.startsWith('Ctrl+')) return browser.press(key.slice(5).toLowerCase(), ['Control']);
	return browser.press(key);
}

// One run of the program at the terminal, with what it has shown, taken and
// how it has ended; the page's screen must show the same.
class Run {
	static async start(columns, after = false) {
		const {run, first} = await AtATerminal.start(taking);
		const started = new Run(run, columns);
		started.after = after;
		started.took(first);
		return started;
	}
	constructor(run, columns) {
		this.run = run;
		this.shows = new TerminalShows(columns);
		this.order = null;
		this.values = [];
		this.sum = null;
		this.status = null;
		this.byButton = false;
	}
	took({shown, taken, status}) {
		this.shows.write(shown);
		for (const line of taken) {
			const [what, ...numbers] = line.split(' ');
			if (what === 'order') this.order = Number(numbers[0]);
			if (what === 'element') this.values.push(Number(numbers[2]));
			if (what === 'sum') this.sum = numbers[0];
		}
		this.status = status;
		// The page ends the line that the program's end leaves open, as a
		// shell's prompt starts on the next; an interruption leaves it.
		if (status !== null && status !== 130) this.shows.write('\r\n');
	}
	async give(bytes) {
		if (this.status === null) this.took(await this.run.give(bytes));
	}
	async close() {
		if (this.status === null && this.run.open) await this.run.stop();
		await this.run.close();
	}
}

// What the page must show of RUN, checked: how it ended, the matrix, the
// sum below the terminal, what "Copiază" copies.
async function runChecked(browser, run, when) {
	const status = run.status === null ? null : String(run.status);
	await until(browser, `the page's run to end as the program did (${status})`, (selector, status) =>
		(document.querySelector(selector).dataset.status || null) === status || null, terminal, status);
	await expectRows(browser, run.shows, when, run.after);
	const page = await browser.evaluate(() => ({
		closing: document.getElementById('ended').hidden ? null : document.getElementById('ended-text').textContent,
		sum: document.getElementById('result').hidden ? null : document.getElementById('sum').textContent}));
	const closing = run.status === null ? null : closingLine(run.status, run.byButton);
	if (page.closing !== closing) throw new Error(`${when}, the page says ${JSON.stringify(page.closing)}, not ${JSON.stringify(closing)}`);
	const sum = run.status === 0 ? run.sum : null;
	if (page.sum !== sum) throw new Error(`${when}, the sum below the terminal is ${page.sum}, not the program's ${sum}`);
	const ended = run.status === null ? null : {0: 'well', 130: 'stopped'}[run.status] || 'error';
	const expected = canonical(matrixExpected(run.order, run.values, ended));
	const shown = canonical(await matrixShown(browser));
	if (shown !== expected) throw new Error(`${when}, the matrix beside the terminal is\n${shown}\ninstead of\n${expected}`);
	await browser.click('#copy');
	await clipboardComesToHold(browser, run.shows.text());
}

// Plays the hand of SEED at the page in BROWSER, and at the terminal.
async function play(browser, seed) {
	const steps = hand(seed);
	const page = folderUrl(folders[0]) + 'index.html';
	// Each hand at the page as a student first opens it, with no text size
	// kept from an earlier one, in a window of its own. The page must
	// report no error.
	const problems = [];
	await browser.open(folderUrl(folders[0]), problems);
	await browser.window(...windows[seed % windows.length]);
	await browser.goto(page);
	await browser.evaluate(() => localStorage.clear());
	await browser.goto(page);
	await firstPromptShown(browser);
	await browser.click(terminal);
	let run = await Run.start(await columnsWhenFitted(browser), true);
	let done = 0;
	try {
		await expectRows(browser, run.shows, 'at the start', run.after);
		for (const step of steps) {
			const when = `after step ${done + 1} (${described(step)})`;
			if ('key' in step) {
				await press(browser, step.key);
				await run.give(step.bytes);
			} else if ('paste' in step) {
				if (can.madePasteCarriesText) await pasteEvent(browser, step.paste);
				else await pasteWith(browser, step.paste, ['Control', 'v']);
				await run.give(step.bytes);
			} else if (step.button === 'Oprește') {
				await browser.click('#stop');
				if (run.status === null) run.byButton = true;
				await run.give('\x03');
			} else if (step.button === 'Pornește din nou') {
				await runChecked(browser, run, `${when}, before the fresh run`);
				await run.close();
				const earlier = run.shows.rows();
				const runs = await browser.evaluate((selector) => Number(document.querySelector(selector).dataset.runs), terminal);
				await browser.click('#again');
				await until(browser, 'a fresh run waiting for its first input', (selector, runs) => {
					const screen = document.querySelector(selector);
					return Number(screen.dataset.runs) > runs && Number(screen.dataset.waits) > 0;
				}, terminal, runs);
				run = await Run.start(await columnsWhenFitted(browser), true);
				await expectRows(browser, run.shows, when, run.after);
				const above = await earlierRows(browser);
				if (!above || !agree(above.rows, earlier, above.whole)) {
					throw new Error(`${when}, above the fresh run the screen shows\n${above && above.rows.join('\n')}\ninstead of the earlier run's\n${earlier.join('\n')}`);
				}
			} else if ('textSize' in step) {
				await browser.click(step.textSize === 'larger' ? '#larger' : '#smaller');
				run.shows.resize(await columnsWhenFitted(browser));
			} else if ('window' in step) {
				await browser.window(...step.window);
				run.shows.resize(await columnsWhenFitted(browser));
			} else {
				await browser.click(terminal);
			}
			await expectRows(browser, run.shows, when, run.after);
			if (step.pause) await sleep(step.pause);
			done++;
		}
		await runChecked(browser, run, 'at the end');
		if (problems.length > 0) throw new Error(`the page reported ${problems.join('; ')}`);
	} catch (error) {
		const played = steps.map((step, k) => (k === done ? '>>' : '') + described(step)).join(' · ');
		error.message = `hand ${seed} in ${engine}: ${error.message}\nits steps (>> where it failed): ${played}\n` +
			`again: HAND=${seed} BROWSER_ENGINE=${engine} node --test tests/browser/random-hands.test.js (see CONTRIBUTING.md)`;
		throw error;
	} finally {
		await run.close();
	}
}

// The browsers that play the hands, as many as play side by side; each
// hand takes one that is free. A browser whose driver has failed (its
// protocol answered with an error of its own, not the page) is closed, and
// the hand is played again once in a fresh one, which the run shows: such
// a failure says nothing of the page. A hand whose page differs from the
// terminal is never played again.
const idle = [];
const all = [];
// Before a hand's first step (the page opening, the terminal fitted) its
// error is not yet named with the hand.
const driverFailed = (error) => /^(hand \d+ in \w+: )?(WebDriver |Protocol error|Target closed|Session closed)/.test(error.message);
async function withBrowser(use) {
	const browser = idle.pop() || await launch();
	if (!all.includes(browser)) all.push(browser);
	try {
		const result = await use(browser);
		idle.push(browser);
		return result;
	} catch (error) {
		if (driverFailed(error)) {
			all.splice(all.indexOf(browser), 1);
			await browser.close().catch(() => {});
		} else {
			idle.push(browser);
		}
		throw error;
	}
}
async function played(t, seed) {
	try {
		await withBrowser((browser) => play(browser, seed));
	} catch (error) {
		if (!driverFailed(error)) throw error;
		t.diagnostic(`played again in a fresh browser, after its driver failed: ${error.message.split('\n')[0]}`);
		await withBrowser((browser) => play(browser, seed));
	}
}
after(() => Promise.all(all.map((browser) => browser.close())));

describe(`random hands at ${folders[0]}, against the program at a terminal`, {concurrency: sideBySide}, () => {
	for (const seed of seeds) test(`hand ${seed}`, (t) => played(t, seed));
});
