// A student's hands at the page, at random but the same from the same
// seed: numbers typed a key at a time with pauses, typos and Backspace,
// extra Enters, Ctrl+D and Ctrl+C, the line keys (Ctrl+U, Ctrl+W, arrows,
// Home, End, Delete, Esc), pastes of lines and blocks (CR LF, tabs,
// trailing blanks, more than the dialogue needs), "Pornește din nou" and
// "Oprește", A+ and A−, a click on the terminal, and the window changed,
// all at random moments.
//
// A hand is a list of steps, each one of:
//   {key, bytes, pause}  a key ('Enter', 'Backspace', 'Ctrl+D', a
//                        character…), and the bytes the terminal hands the
//                        line discipline for it, as xterm.js and a Linux
//                        desktop's terminal do; then a pause, in ms
//   {paste, bytes}       a text pasted, and the bytes a terminal hands over
//                        for it: each line break a carriage return
//   {button}             'Pornește din nou' or 'Oprește'
//   {textSize}           'larger' or 'smaller': A+ or A−
//   {window}             [width, height]: the window changed
//   {click: true}        a click on the middle of the terminal
'use strict';

// Numbers below N, the same from the same SEED.
function randomGenerator(seed) {
	let state = seed;
	return (n) => {
		state = (state + 0x6D2B79F5) | 0;
		let t = Math.imul(state ^ (state >>> 15), 1 | state);
		t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
		return ((t ^ (t >>> 14)) >>> 0) % n;
	};
}

// The keys that are not characters, as the page's browsers name them,
// with their bytes; Ctrl and a letter hands over its control character.
const keyBytes = {Enter: '\r', Backspace: '\x7f', Escape: '\x1b', Delete: '\x1b[3~', Home: '\x1b[H', End: '\x1b[F',
	ArrowLeft: '\x1b[D', ArrowRight: '\x1b[C', ArrowUp: '\x1b[A', ArrowDown: '\x1b[B'};
const bytesOf = (key) => keyBytes[key] ||
	(key.startsWith('Ctrl+') ? String.fromCharCode(key.toLowerCase().charCodeAt(5) - 96) : key);

// The windows a student has: a projector's, a laptop's, a phone's held
// either way, a tablet's, a large desk's.
const windows = [[1280, 720], [1366, 768], [390, 844], [844, 390], [820, 1180], [2000, 1000]];

// The hand of SEED; WITHOUT names keys this engine cannot press (see
// context.js).
function hand(seed, without = []) {
	const random = randomGenerator(seed);
	const chance = (percent) => random(100) < percent;
	const pick = (list) => list[random(list.length)];
	const steps = [];
	const press = (key) => {
		if (without.includes(key)) return;
		steps.push({key, bytes: bytesOf(key), pause: chance(70) ? random(30) : random(300)});
	};
	const typeWord = (word) => {
		for (const c of word) {
			if (chance(4)) {
				press(pick(['x', '.', ',', 'o', '9']));
				if (chance(80)) press('Backspace');
			}
			press(c);
			// Ctrl+D in a number hands over what is typed; pressed again,
			// it ends the input.
			if (chance(2)) {
				press('Ctrl+D');
				if (chance(50)) press('Ctrl+D');
			}
		}
	};
	const number = () => {
		if (chance(8)) return pick(['2147483647', '-2147483648', '2147483648', '-0', '+7', '007', 'x', '1.5', '-']);
		return String(random(201) - (chance(20) ? 100 : 0));
	};
	// Something at random, now and then, between the words.
	const aside = () => {
		if (chance(6)) press('Enter');
		if (chance(2)) press('Enter');
		if (chance(2)) press('Ctrl+D');
		if (chance(2)) press(pick(['Ctrl+U', 'Ctrl+W', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'Home', 'End', 'Delete', 'Escape']));
		if (chance(2)) steps.push({textSize: pick(['larger', 'smaller'])});
		if (chance(2)) steps.push({window: pick(windows)});
		if (chance(2)) steps.push({click: true});
	};
	const runs = 1 + (chance(30) ? 1 : 0) + (chance(10) ? 1 : 0);
	for (let run = 0; run < runs; run++) {
		if (run > 0) steps.push({button: 'Pornește din nou'});
		const order = chance(85) ? 1 + random(3) : pick(['0', '-2', '4', '11', 'x', '10']);
		const words = [String(order)];
		for (let k = 0; k < Math.max(0, Math.min(Number(order) || 0, 10)) ** 2; k++) words.push(number());
		if (chance(30)) words.push(...Array.from({length: 1 + random(4)}, number));
		let k = 0;
		while (k < words.length) {
			aside();
			if (chance(3)) {
				press('Ctrl+C');
				break;
			}
			if (chance(2)) {
				steps.push({button: 'Oprește'});
				break;
			}
			if (chance(15)) {
				// A block of the next words, as a spreadsheet or an editor gives it.
				const count = 1 + random(Math.min(9, words.length - k));
				const breakAt = 1 + random(4);
				const ending = pick(['\n', '\r\n']);
				let text = '';
				for (let w = 0; w < count; w++) {
					text += words[k + w] + ((w + 1) % breakAt === 0 || w === count - 1 ? pick(['', ' ', '  ', '\t']) + ending : pick([' ', '\t', '  ']));
				}
				if (chance(20)) text = text.replace(/\r?\n$/, '');
				steps.push({paste: text, bytes: text.replace(/\r\n|\r|\n/g, '\r')});
				k += count;
			} else {
				typeWord(words[k]);
				press(chance(85) ? 'Enter' : ' ');
				k++;
			}
		}
	}
	// A run still under way at the end is stopped, as a student leaves it.
	if (chance(50)) press('Ctrl+C');
	else steps.push({button: 'Oprește'});
	return steps;
}

// A step as the text that a failing run prints, to be read again.
function described(step) {
	if ('key' in step) return step.key === ' ' ? 'Space' : step.key;
	if ('paste' in step) return `paste ${JSON.stringify(step.paste)}`;
	if ('button' in step) return `"${step.button}"`;
	if ('textSize' in step) return step.textSize === 'larger' ? 'A+' : 'A−';
	if ('window' in step) return `window ${step.window.join('x')}`;
	return 'click';
}

module.exports = {randomGenerator, hand, described, windows};
