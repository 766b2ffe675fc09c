// The kinds of step a dialogue row is made of, one entry each. A step
// names its kind by the one field of its kind's name, which holds what
// the person does or what the page must show; its other fields are its
// kind's `with` and the `shown` that every step has, each said once in
// `fields`. A kind holds what the step does at the page (`act`), what
// that hands the program, into the model of what it takes (`gives`,
// which gives the model on), and what the program must then do (`then`,
// one of `programDoes`).
'use strict';

const {Taking} = require('./program-model');
const {canonical, earlierMatrixShown} = require('./matrix-shown');
const {runEnded, wholeScreen, separatorOf, linesOf, compare, pageSays, buttonsShown, sumShown, sleep, stillFor, programDoes} = require('./screen');
const {patience} = require('./context');
const {type, chord, throughField, putOnClipboard, clipboardComesToHold, selectFirstWord, leaveAndComeBack, pasteWith, pasteEvent,
	copyFirstWord, tapTerminal, pressButton, changeTextSize, resizeWindow, typeSoftly, saved} = require('./person');

// The fields a step may have beside its kind's.
const fields = {
	shown: 'what the screen shows after the step beyond what it showed before; a fresh run starts it again',
	takes: 'false where the program must read nothing of the step: a line not ended, keys that do nothing',
	keys: 'the keys pressed together, the last with the others held, as ["Control", "v"]',
	sends: 'the kind of soft keyboard that sends the text (a key of softKeyboards)',
	times: 'how many presses at once, one if not given',
	select: 'true to select the first word before the press',
	clipboard: 'what the clipboard holds before the press',
	refused: 'true where the browser refuses the page the clipboard',
	copies: 'what the clipboard must come to hold after the press',
	says: 'what the page\'s line of messages must come to say',
	saysByTouch: 'what it must say instead where the press is a tap',
};

const same = (taking) => taking;
const stays = () => programDoes.stays;
const takesUnlessSaid = (step) => step.takes === false ? programDoes.stays : programDoes.takes;

const kinds = {
	typed: {
		is: 'keys typed: "\\n" is Enter, "\\x04" Ctrl+D, "\\x7f" Backspace; "" types nothing, for the first prompt',
		with: ['takes'],
		act: (browser, step) => type(browser, step.typed),
		gives: (taking, step) => taking.keys(step.typed),
		then: (step) => step.typed === '' ? programDoes.starts : takesUnlessSaid(step),
	},
	pressed: {
		is: 'keys pressed together: Ctrl+C with nothing selected interrupts the run, the others reach the program as nothing',
		with: ['takes'],
		act: (browser, step) => chord(browser, step.pressed),
		gives: (taking, step) => step.pressed.join('+') === 'Control+c' ? taking.keys('\x03') : taking,
		then: takesUnlessSaid,
	},
	left: {
		is: 'keys pressed together that take the focus out of the terminal, typing nothing; a click then gives it back',
		with: [],
		act: (browser, step) => leaveAndComeBack(browser, step.left),
		gives: same,
		then: stays,
	},
	pasted: {
		is: 'a text pasted through the clipboard with the step\'s keys',
		with: ['keys', 'takes'],
		act: (browser, step) => pasteWith(browser, step.pasted, step.keys),
		gives: (taking, step) => taking.paste(step.pasted),
		then: takesUnlessSaid,
	},
	pasteEvent: {
		is: 'a text the clipboard holds, given to the terminal in the paste event a browser gives at a paste',
		with: [],
		act: (browser, step) => pasteEvent(browser, step.pasteEvent),
		gives: (taking, step) => taking.paste(step.pasteEvent),
		then: () => programDoes.takes,
	},
	copied: {
		is: 'the first word, selected and copied with the step\'s keys: the clipboard comes to hold it',
		with: ['keys'],
		act: (browser, step) => copyFirstWord(browser, step.keys, step.copied),
		gives: same,
		then: stays,
	},
	tapped: {
		is: 'true: a tap on the terminal from elsewhere, which gives it the focus',
		with: [],
		act: (browser) => tapTerminal(browser),
		gives: same,
		then: stays,
	},
	soft: {
		is: 'a text sent by a soft keyboard, of the kind the step sends; its Enter a key',
		with: ['sends'],
		act: (browser, step) => typeSoftly(browser, step.soft, step.sends),
		gives: (taking, step) => taking.keys(step.soft),
		then: () => programDoes.takes,
	},
	button: {
		is: 'the label of the page\'s button pressed: by tap in a row by touch, else by click',
		with: ['times', 'select', 'clipboard', 'refused', 'copies', 'says', 'saysByTouch', 'takes'],
		async act(browser, step, row) {
			if (step.copies !== undefined) await throughField(browser, '(before the copy)', 'c');
			if (step.select) await selectFirstWord(browser);
			if (step.clipboard !== undefined) await putOnClipboard(browser, step.clipboard);
			if (step.button === 'Lipește') await browser.clipboardReading(step.refused ? 'denied' : 'granted');
			await pressButton(browser, step.button, row.touch, step.times || 1);
			const says = row.touch && step.saysByTouch !== undefined ? step.saysByTouch : step.says;
			if (says !== undefined) await pageSays(browser, says);
			if (step.copies !== undefined) await clipboardComesToHold(browser, step.copies);
		},
		gives(taking, step) {
			if (step.button === 'Oprește') return taking.keys('\x03');
			if (step.button === 'Pornește din nou') return new Taking(true);
			if (step.button === 'Lipește' && !step.refused) {
				for (let k = 0; k < (step.times || 1); k++) taking.paste(step.clipboard);
			}
			return taking;
		},
		then(step) {
			if (step.button === 'Pornește din nou') return programDoes.restarts;
			return step.button === 'Copiază' ? programDoes.stays : takesUnlessSaid(step);
		},
	},
	textSize: {
		is: '"A+" or "A−", pressed: the terminal then has another number of columns',
		with: [],
		act: (browser, step) => changeTextSize(browser, step.textSize),
		gives: same,
		then: stays,
	},
	window: {
		is: 'the window\'s new width and height, as a person drags its edge or turns a tablet',
		with: [],
		act: (browser, step) => resizeWindow(browser, step.window),
		gives: same,
		then: stays,
	},
	buttonsEnabled: {
		is: 'the labels of the buttons that take a press, in order; all shown, each where it was at the row\'s first such step',
		with: [],
		async act(browser, step, row) {
			const shown = await buttonsShown(browser);
			const enabled = shown.filter((button) => button.enabled).map((button) => button.label);
			if (JSON.stringify(enabled) !== JSON.stringify(step.buttonsEnabled)) {
				throw new Error(`the page's buttons that take a press are ${JSON.stringify(enabled)}, not ${JSON.stringify(step.buttonsEnabled)}`);
			}
			const places = shown.map((button) => `${button.label} at ${button.place}`);
			row.places = row.places || places;
			if (JSON.stringify(places) !== JSON.stringify(row.places)) {
				throw new Error(`the page's buttons are ${JSON.stringify(places)}, not, as before, ${JSON.stringify(row.places)}`);
			}
		},
		gives: same,
		then: stays,
	},
	result: {
		is: 'the sum below the terminal once the run has ended, whole on one line within the page\'s width; null for none',
		with: [],
		async act(browser, step) {
			await runEnded(browser);
			if (step.result === null) await sleep(stillFor);
			let seen = await sumShown(browser);
			for (const started = Date.now(); step.result !== null && !seen.shown && Date.now() - started < patience; await sleep(20)) {
				seen = await sumShown(browser);
			}
			const holds = step.result === null ? !seen.shown
				: seen.shown && seen.sum === step.result && seen.lines === 1 && seen.right <= seen.width;
			if (!holds) throw new Error(`below the terminal the page shows ${JSON.stringify(seen)}, not the sum ${step.result}, whole`);
		},
		gives: same,
		then: stays,
	},
	above: {
		is: '{dialogue, ending}: the earlier run\'s dialogue above the current run, then the page\'s line that says how it ended',
		with: [],
		async act(browser, step, row) {
			const lines = await wholeScreen(browser);
			const separator = separatorOf(lines);
			const expected = linesOf(`${step.above.dialogue}\n── ${step.above.ending} ──`, row.columns);
			compare(separator ? lines.slice(0, separator.last + 1).slice(-expected.length) : lines, expected, 'above the fresh run');
		},
		gives: same,
		then: stays,
	},
	earlierMatrix: {
		is: '{caption, cells, left}: the earlier run\'s matrix kept under the current one, with no cell asked for',
		with: [],
		async act(browser, step) {
			const kept = await earlierMatrixShown(browser);
			if (canonical(kept) !== canonical({...step.earlierMatrix, asked: false})) {
				throw new Error(`the earlier run's matrix is kept as ${JSON.stringify(kept)}, not ${JSON.stringify(step.earlierMatrix)}`);
			}
		},
		gives: same,
		then: stays,
	},
	saves: {
		is: '{name, text}: what "Salvează" saves',
		with: [],
		async act(browser, step) {
			const file = await saved(browser);
			if (canonical(file) !== canonical(step.saves)) throw new Error(`"Salvează" saves ${JSON.stringify(file)}, not ${JSON.stringify(step.saves)}`);
		},
		gives: same,
		then: stays,
	},
};

// A step's kind, by its name: a step that names none or more than one, or
// has a field its kind does not take, is a mistake in its table.
function kindOf(step) {
	const named = Object.keys(step).filter((name) => name in kinds);
	if (named.length !== 1) throw new Error(`a step must name one kind of ${Object.keys(kinds).join(', ')}: ${JSON.stringify(step)}`);
	const [name] = named;
	const foreign = Object.keys(step).filter((field) => field !== name && field !== 'shown' && !kinds[name].with.includes(field));
	if (foreign.length > 0) throw new Error(`a step of kind ${name} takes no ${foreign.join(', ')}: ${JSON.stringify(step)}`);
	return {name, ...kinds[name]};
}

// Each field a kind takes is said in `fields`.
for (const [name, kind] of Object.entries(kinds)) {
	const unsaid = kind.with.filter((field) => !(field in fields));
	if (unsaid.length > 0) throw new Error(`steps.js: the kind ${name} takes ${unsaid.join(', ')}, which \`fields\` does not say`);
}

module.exports = {fields, kinds, kindOf};
