// The page as a blind student hears it, with Orca and Firefox ESR under a
// Romanian locale: what Orca says after each key, and when. Each row waits
// for the words it expects, up to a patience, never for a quiet moment;
// what Orca said is shown with the row.
//
// usage: [BROWSER_ENGINE=chromium] PAGE_FOLDER=build-web node --test tests/orca/
'use strict';

const assert = require('node:assert/strict');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const {test, before, after} = require('node:test');
const {desktop, sleep} = require('./desktop');
const texts = require('../browser/texts');

assert.ok(process.env.PAGE_FOLDER, 'PAGE_FOLDER names the page\'s folder (build-web)');
const page = pathToFileURL(path.resolve(process.env.PAGE_FOLDER)).href + '/index.html';
// Firefox ESR, or Chromium.
const engine = process.env.BROWSER_ENGINE || 'firefox';
const patience = 30000;
const order = 'Matricea patratica de ordin';
// What the program wrote, as the student hears it.
const words = texts.spoken;

// Another Orca of the same user, as a blind contributor's own speaks while
// the tests run: to Orca, which looks for others with pgrep, a process of
// that name. The desktop's Orca must start beside it, and leave it be.
let student;
let otherOrca;
before(async () => {
	const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'other-orca-'));
	fs.copyFileSync('/bin/sleep', path.join(folder, 'orca'));
	fs.chmodSync(path.join(folder, 'orca'), 0o755);
	otherOrca = childProcess.spawn(path.join(folder, 'orca'), ['infinity'], {stdio: 'ignore'});
	fs.rmSync(folder, {recursive: true});
	// Once the first prompt is heard: Chromium does not always say the
	// terminal's focus at load.
	student = await desktop(page, patience, order, engine);
});
after(async () => {
	if (student) await student.close();
	if (otherOrca) otherOrca.kill();
});

// What the student heard from FROM on, one utterance a line, each at the
// moment its audio began, shown with the test; and what Orca gave to be
// said but cut off before it was heard.
function shown(t, from) {
	const heard = student.heardSince(from);
	for (const {at, text} of heard) t.diagnostic(`${((at - from) / 1000).toFixed(1)} s: ${text}`);
	const cut = student.spoken(from).filter(({text}) => !heard.some((utterance) => utterance.text === text));
	for (const {at, text} of cut) t.diagnostic(`(given at ${((at - from) / 1000).toFixed(1)} s, never heard: ${text})`);
}

// A row of the table: BODY, given when it starts (and the test's
// context), with what Orca said from then on shown with it.
function row(name, body) {
	test(name, async (t) => {
		const from = Date.now();
		try {
			await body(from, t);
		} finally {
			shown(t, from);
		}
	});
}

// Types each line, and waits after its Enter for Orca to say its prompt;
// gives how long after each it came.
async function answer(lines) {
	const after = [];
	for (const [line, prompt] of lines) {
		student.type(line);
		after.push((await student.heard(prompt, student.key('Return'))).after);
	}
	return after;
}

// Tab (or KEY, Shift+Tab), as a student does, until Orca names LABEL;
// gives when the last one was pressed. Each stop is named as a button or
// a field.
async function tabTo(label, key = 'Tab') {
	let last = 0;
	for (let k = 0; k < 12; k++) {
		const at = student.key(key);
		// Not the stop before, said a moment before the key. Where a Tab
		// goes, heard or cut off by the next.
		const said = await student.given(/buton|intrare/, Math.max(at, last + 51));
		if (said.text.includes(label)) return at;
		last = said.at;
	}
	throw new Error(`Tab did not reach "${label}"`);
}

// Orca's browse mode (Insert+A switches between it and focus mode), where
// a student reads the page line by line and walks a table; gives Orca's
// words on it.
async function browseMode() {
	for (let k = 0; k < 2; k++) {
		const said = await student.given(/Mod navigare|Modul focus/, student.key('Insert+a'));
		if (said.text.includes('navigare')) return said;
	}
	throw new Error('Orca did not go into browse mode');
}

// What Orca said after FROM, joined, without the keys it echoes, a
// space that does not break as any other.
function saidSince(from) {
	return student.spoken(from).map((utterance) => utterance.text.replace(/\u00a0/g, ' '))
		.filter((text) => !/^(alt|shift|control) stânga$|^(tab|return|escape)$/.test(text)).join(' ');
}

// How many times Orca said WORDS after FROM.
function times(words, from) {
	return student.spoken(from).filter((utterance) => utterance.text.includes(words)).length;
}

// What Orca says itself, of the window (named by the browser alone while
// the page loads, on a slow machine), the page and the focused terminal,
// in whatever order their events come.
const orcasOwn = /^(Cititorul de ecran pornit|(Suma diagonalei [—-] )?(Mozilla Firefox|Chromium) cadru|Pagina |conținut principal|Intrarea programului|Modul focus)/;

// The words Orca heard last before UTTERANCE, and how long after their end
// UTTERANCE began: what the page adds to Orca's own words.
function afterWhat(utterance) {
	const before = student.heardSince(0).filter((other) => other.at < utterance.at).pop();
	return {before: before.text, gap: utterance.at - (before.end || before.at)};
}

// What the program says after an Enter typed at ENTER, SAID, as at a
// terminal: heard right after Orca's echo of the key ("return", some
// 0.7 s of speech), within the 0.3 s that is the page's share, and within
// 1.5 s of the key. When the echo itself begins is Orca's and the
// machine's; it is shown, so that a late answer tells whose time it was.
function rightAfterEcho(t, said, enter) {
	const {before, gap} = afterWhat(said);
	const echo = student.heardSince(enter).find((utterance) => utterance.text === 'return');
	t.diagnostic(`"${said.text}" ${said.after} ms after Enter, ${gap} ms after "${before}" ended` +
		(echo ? `; the echo began ${echo.at - enter} ms after Enter` : ''));
	assert.equal(before, 'return', `"${said.text}" heard behind other words`);
	assert.ok(gap <= 300 && said.after <= 1500, `"${said.text}" came ${said.after} ms after Enter, ${gap} ms after its echo`);
}

test('at load: the first prompt right after Orca\'s own words, never behind the page\'s, then where the help is', async (t) => {
	const opened = student.spoken(0)[0].at;
	try {
		const prompt = await student.heard(order, opened);
		const {before, gap} = afterWhat(prompt);
		t.diagnostic(`the prompt ${gap} ms after "${before}" ended`);
		assert.ok(prompt.text.startsWith(order), `the prompt heard behind other words: ${prompt.text}`);
		assert.match(before, orcasOwn, 'heard right after Orca\'s own words');
		assert.ok(gap <= 800, `the prompt came ${gap} ms after them`);
		assert.match(prompt.text, /Ajutorul este deasupra, la Ce face programul\.$/);
	} finally {
		shown(t, opened);
	}
});

row('"Mărește textul" and "Micșorează textul": each press says what it did, within 1.5 s', async (from, t) => {
	for (const [label, words] of [['Mărește textul', 'Text mai mare, 18 px.'], ['Micșorează textul', 'Text mai mic, 15 px.']]) {
		await tabTo(label, 'shift+Tab');
		const said = await student.heard(words, student.key('Return'));
		t.diagnostic(`"${words}" ${said.after} ms after Enter`);
		assert.ok(said.after <= 1500, `"${words}" came ${said.after} ms after Enter`);
	}
	// Back to the terminal, for the rows after.
	await tabTo('Intrarea programului');
});

// Each prompt is heard as soon as Orca has echoed the Enter, as at a
// terminal (about 0.8 s after the key): the page adds nothing.
row('a dialogue: each prompt right after its Enter\'s echo, and the sum\'s number, once, within 1.5 s of the last Enter', async (from, t) => {
	const lines = [['2', words('a[1][1]=')], ['5 1', words('a[1][2]=a[2][1]=')]];
	for (const [line, prompt] of lines) {
		student.type(line);
		const enter = student.key('Return');
		rightAfterEcho(t, await student.heard(prompt, enter), enter);
	}
	student.type('7 3');
	const enter = student.key('Return');
	const told = await student.heard(texts.endTold(8), enter);
	t.diagnostic(`"${told.text}" ${told.after} ms after Enter`);
	assert.ok(told.after <= 1500, `the sum came ${told.after} ms after Enter`);
	assert.equal(student.heardSince(enter).filter((utterance) => /suma este 8/i.test(utterance.text)).length, 1,
		'the sum heard again, in the program\'s line');
});

// Waits, up to the patience, for the student to hear WHAT after FROM to
// its last word; gives that utterance, with when it began and ended.
async function heardWhole(what, from) {
	const begun = await student.heard(what, from);
	for (const waited = Date.now(); ; await sleep(50)) {
		const said = student.heardSince(from).find((utterance) => utterance.at === begun.at && utterance.text === begun.text);
		if (said.end !== null) return {...begun, end: said.end};
		assert.ok(Date.now() - waited < patience, `"${begun.text}" never ended`);
	}
}

// The dialogue above, read back a line at a time with Up from the
// terminal, in browse mode, each line waited out: where the student is
// said as the reading enters the screen, and each line is heard in words,
// with each position and value, within 3 s of its key, from its key to its
// last word (the first, from its first word, after the screen's name).
row('the dialogue read back line by line in browse mode: the screen named, each line in words, within 3 s', async (from, t) => {
	const lines = texts.spokenDialogue2.slice().reverse();
	let last = (await browseMode()).at;
	for (const [k, line] of lines.entries()) {
		const at = Math.max(student.key('Up'), last + 51);
		const said = await heardWhole(line, at);
		const took = said.end - (k === 0 ? said.at : at);
		t.diagnostic(`"${line}" heard ${said.after} ms after Up, ended ${said.end - at} ms after`);
		if (k === 0) assert.match(saidSince(at), /Ecranul programului/, 'the screen not named as the reading enters it');
		assert.ok(took <= 3000, `"${line}" took ${took} ms`);
		assert.doesNotMatch(saidSince(at), /clicabil|paranteză/);
		last = said.end;
	}
	await tabTo('Intrarea programului');
});

// A fresh run, from the terminal: "Pornește din nou", and its prompt,
// as heard.
async function freshRun() {
	await tabTo('Pornește din nou');
	return student.heard(order, student.key('Return'));
}

// The buttons that give the terminal the focus back: what each did heard
// first, with the focus, within 1.5 s, before Orca names the terminal.
row('"Pornește din nou": its fresh prompt first, alone, within 1.5 s', async (from, t) => {
	const said = await freshRun();
	t.diagnostic(`"${said.text}" ${said.after} ms after Enter`);
	assert.ok(said.text.startsWith(order), `the prompt heard behind other words: ${said.text}`);
	assert.ok(said.after <= 1500, `the prompt came ${said.after} ms after Enter`);
	assert.doesNotMatch(said.text, /──|Programul/, 'the prompt heard alone, not behind how the earlier run ended');
});

row('a typo: its error line, then the question again', async (from) => {
	student.type('x');
	await student.heard(words('suma-diagonala: ordinul: nu este un numar intreg'), student.key('Return'));
	await student.heard(order, from);
});

row('Ctrl+C: the end, when it comes', async (from) => {
	student.type('2');
	await student.heard(words('a[1][1]='), student.key('Return'));
	await student.heard(texts.endingTold(130), student.key('ctrl+c'));
});

row('"Oprește" and "Copiază", twice each during a run: what each did, heard first, within 1.5 s', async (from, t) => {
	for (const [label, told] of [['Oprește', texts.endingTold(130, true)], ['Copiază', 'Am copiat tot dialogul.']]) {
		for (let k = 0; k < 2; k++) {
			await freshRun();
			student.type('1');
			await student.heard(words('a[1][1]='), student.key('Return'));
			await tabTo(label);
			const said = await student.heard(told, student.key('Return'));
			t.diagnostic(`"${said.text}" ${said.after} ms after Enter`);
			assert.ok(said.text.startsWith(told), `"${told}" heard behind other words: ${said.text}`);
			assert.ok(said.after <= 1500, `"${told}" came ${said.after} ms after Enter`);
		}
	}
});

row('the matrix, cell by cell: each element with its value, the diagonal said in words, Orca\'s row and column the element\'s', async (from) => {
	await tabTo('Pornește din nou');
	await student.heard(order, student.key('Return'));
	await answer([['2', words('a[1][1]=')], ['5 1', words('a[1][2]=a[2][1]=')], ['7 3', texts.endTold(8)]]);
	await tabTo('Matricea');
	// Browse mode, where a table is walked cell by cell.
	await browseMode();
	const table = student.key('t');
	await student.heard('tabel cu 2 rânduri 2 coloane', table);
	await student.heard('Matricea de ordin 2', table);
	const cells = [
		['alt+shift+Right', 'a 1 2, 1. Rândul 1, coloana 2.'],
		['alt+shift+Down', 'a 2 2, pe diagonala principală, 3. Rândul 2, coloana 2.'],
		['alt+shift+Left', 'a 2 1, 7. Rândul 2, coloana 1.'],
		['alt+shift+Up', 'a 1 1, pe diagonala principală, 5. Rândul 1, coloana 1.'],
	];
	for (const [key, words] of cells) {
		const at = student.key(key);
		await student.heard(/Rândul \d, coloana \d/, at);
		assert.equal(saidSince(at), words);
	}
	// Back to the terminal, for the rows after.
	await tabTo('Intrarea programului', 'shift+Tab');
});

row('a file given: its sum and the file\'s name, heard once, right after Orca\'s words as the page has the focus back', async (from, t) => {
	// Chromium's file dialog closes on Enter, or on its "Open", and gives
	// the page no file in this desktop (GLib: "g_ptr_array_unref:
	// assertion 'array' failed" in Chromium's log).
	if (engine === 'chromium') {
		t.skip('Chromium\'s file dialog gives the page no file on this desktop');
		return;
	}
	const file = path.join(student.work, 'date.in');
	fs.writeFileSync(file, '2\n5 1\n7 3\n');
	await tabTo('Deschide un fișier');
	await student.given(/Fișiere|selector de fișiere/, student.key('Return'));
	await student.given('Locație', student.key('ctrl+l'));
	const letGo = await student.clipboard(file);
	try {
		await student.given('lipit', student.key('ctrl+v'));
	} finally {
		letGo();
	}
	const chosen = student.key('Return');
	const ending = texts.endTold(8, 'date.in');
	const told = await student.heard(ending, chosen);
	const {before, gap} = afterWhat(told);
	t.diagnostic(`"${told.text}" ${told.after} ms after Enter, ${gap} ms after "${before}" ended`);
	assert.ok(gap <= 800, `the sum came ${gap} ms after Orca's words for the focus coming back`);
	assert.ok(student.spoken(chosen).some((utterance) => utterance.text.includes('Intrarea programului') && utterance.at <= told.at),
		'heard with the terminal, as the focus comes back');
	assert.equal(times(ending, chosen), 1);
});

// "Salvează" gives the terminal the focus back, and its words are said
// first, with it. Firefox's downloads panel then takes the focus, and is
// said after them; as the page has the focus back (Escape), the terminal
// is said by its name alone.
row('a run saved: the page\'s words on it heard first, once, with the terminal, within 1.5 s', async (from, t) => {
	// What the run before wrote: the file's (Firefox), or, with no file
	// given (Chromium), the typed dialogue.
	const name = engine === 'chromium' ? 'suma-diagonala-dialog.txt' : 'date.out';
	await tabTo('Salvează');
	const words = `Se descarcă fișierul ${name}.`;
	const pressed = student.key('Return');
	const told = await student.heard(words, pressed);
	t.diagnostic(`"${told.text}" ${told.after} ms after Enter`);
	assert.ok(told.text.startsWith(words) && told.text.includes('Intrarea programului'), `"${words}" not heard first, with the terminal: ${told.text}`);
	assert.ok(told.after <= 1500, `"${words}" came ${told.after} ms after Enter`);
	if (engine === 'firefox') {
		await student.heard(/^date\.out /, pressed);
		const back = student.key('Escape');
		await student.heard(/^Intrarea programului/, back);
	}
	assert.equal(times(words, pressed), 1);
	const saved = path.join(student.work, 'downloads', name);
	for (const started = Date.now(); !fs.existsSync(saved); await sleep(50)) {
		assert.ok(Date.now() - started < patience, 'the file was not saved');
	}
	assert.ok(fs.readFileSync(saved, 'utf8').endsWith(texts.sum + '8'), 'the saved dialogue ends with the sum');
});

// Each heard in one breath as the program waits or ends: the program's
// line, then what it asks next; an error right after the Enter's echo.
row('an order of 0 or less: its sum, 0, told at once', async (from, t) => {
	for (const order of ['0', '-3']) {
		await freshRun();
		student.type(order);
		const told = await student.heard(texts.endTold(0), student.key('Return'));
		t.diagnostic(`order ${order}: "${told.text}" ${told.after} ms after Enter`);
		assert.ok(told.after <= 1500, `the sum came ${told.after} ms after Enter`);
	}
});

row('an order over 10: the error, and the question again, in one breath', async (from, t) => {
	await freshRun();
	student.type('11');
	const enter = student.key('Return');
	const told = await student.heard(words('suma-diagonala: ordinul: poate fi cel mult 10'), enter);
	rightAfterEcho(t, told, enter);
	assert.ok(told.text.endsWith(order), 'the question heard after the error');
});

row('a typo in the middle of a line: the element\'s error, and the element asked again, in one breath', async (from, t) => {
	student.type('2');
	await student.heard(words('a[1][1]='), student.key('Return'));
	student.type('5 x 3');
	const enter = student.key('Return');
	const told = await student.heard(words('suma-diagonala: elementul a[1][2]: nu este un numar intreg'), enter);
	rightAfterEcho(t, told, enter);
	assert.ok(told.text.endsWith(words('a[1][2]=')), 'the element asked again after the error');
});

row('a number out of range: the element\'s error, its limits as a teacher says them, and the element asked again, in one breath, within 10 s', async (from, t) => {
	await freshRun();
	student.type('2');
	await student.heard(words('a[1][1]='), student.key('Return'));
	student.type('99999999999');
	const enter = student.key('Return');
	const told = await heardWhole(words('suma-diagonala: elementul a[1][1]: numar in afara intervalului [-2147483648, 2147483647]'), enter);
	const ended = told.end - enter;
	rightAfterEcho(t, told, enter);
	t.diagnostic(`ended ${ended} ms after Enter`);
	assert.ok(told.text.endsWith(words('a[1][1]=')), 'the element asked again after the error');
	// Each limit read in full, the element was asked again 18.6 s after.
	assert.ok(ended <= 10000, `the element asked again ${ended} ms after Enter, at the error's end`);
	assert.doesNotMatch(saidSince(from), /paranteză|virgulă/);
});

row('the help read line by line in browse mode: each line once, the commands in it whole', async (from) => {
	// From the page's top, Down a line at a time, each once Orca has said
	// something new, to the help's last line, which names "Salvează".
	await browseMode();
	let last = (await student.given(/./, student.key('ctrl+Home'))).at;
	const lines = [];
	for (let k = 0; k < 20 && !lines.some((line) => /Salvează|^Listă cu/.test(line)); k++) {
		const at = student.key('Down');
		const said = await student.given(/./, Math.max(at, last + 51));
		lines.push(said.text);
		last = said.at;
	}
	const twice = lines.filter((line, k) => k > 0 && line === lines[k - 1]);
	assert.deepEqual(twice, [], 'a line said again at the next Down');
	assert.equal(times('date.in', from), 1, 'the command with date.in said once, in its line');
	assert.equal(times('date.out', from), 1, 'the command with date.out said once, in its line');
	// Back to focus mode, in the terminal, which has kept the focus: Tab
	// from the help would go to it, and say nothing.
	await student.given(/Modul focus/, student.key('Insert+a'));
});

// A student who silences Orca (Ctrl) as the page opens, as Orca users
// do, silences the first prompt with it: it is found at once, at the top
// of what browse mode reads going up from the terminal, the screen's last
// line.
row('silenced as the page opens: the first prompt found with one Up in browse mode', async (from, t) => {
	// Ctrl as Orca begins to speak of the page.
	const opened = student.key('F5');
	await student.given(/^(?!F5$)/, opened);
	const silenced = student.key('ctrl');
	await browseMode();
	const up = student.key('Up');
	const said = await heardWhole(order, up);
	t.diagnostic(`"${said.text}" ${said.after} ms after Up, ${up - silenced} ms after Ctrl`);
	assert.match(saidSince(up), /Ecranul programului/, 'the screen not named');
	assert.ok(said.after <= 3000, `the prompt came ${said.after} ms after Up`);
	await student.given(/Modul focus/, student.key('Insert+a'));
});

test('the other Orca of the same user still runs, untouched', () => {
	assert.equal(otherOrca.exitCode, null, 'it has ended');
	assert.equal(otherOrca.signalCode, null, `it was ended by ${otherOrca.signalCode}`);
});
