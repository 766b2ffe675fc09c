// The page as a blind student hears it, with Orca and Firefox ESR under a
// Romanian locale: what Orca says after each key, and when. Each row waits
// for the words it expects, up to a patience, never for a quiet moment;
// what Orca said is shown with the row.
//
// usage: PAGE_FOLDER=build-web node --test tests/orca/
'use strict';

const assert = require('node:assert/strict');
const path = require('path');
const {pathToFileURL} = require('url');
const {test, before, after} = require('node:test');
const {desktop} = require('./desktop');

assert.ok(process.env.PAGE_FOLDER, 'PAGE_FOLDER names the page\'s folder (build-web)');
const page = pathToFileURL(path.resolve(process.env.PAGE_FOLDER)).href + '/index.html';
const patience = 30000;
const order = 'Matricea patratica de ordin';
const sum = 'Suma elementelor de pe diagonala principala este';

let student;
before(async () => {
	student = await desktop(page, patience, 'Intrarea programului');
});
after(async () => {
	if (student) await student.close();
});

// What Orca said from FROM on, one utterance a line, shown with the test.
function shown(t, from) {
	for (const {at, text} of student.spoken(from)) t.diagnostic(`${((at - from) / 1000).toFixed(1)} s: ${text}`);
}

// Tab, as a student does, until Orca names LABEL; gives when the last Tab
// was pressed.
async function tabTo(label) {
	for (let k = 0; k < 12; k++) {
		const at = student.key('Tab');
		const said = await student.heard(label, at, 3000).catch(() => null);
		if (said) return at;
	}
	throw new Error(`Tab did not reach "${label}"`);
}

test('at load: what the page is, and where its help is', async (t) => {
	const opened = student.spoken(0)[0].at;
	try {
		await student.heard('Suma diagonalei — ', opened);
		await student.heard('Ajutorul este deasupra, la „Ce face programul”', opened);
	} finally {
		shown(t, opened);
	}
});

test('a dialogue: each prompt after its Enter, the sum, and the end when it comes', async (t) => {
	const from = Date.now();
	try {
		for (const [line, prompt] of [['2', 'a[1][1]='], ['5 1', 'a[1][2]=a[2][1]='], ['7 3', sum]]) {
			student.type(line);
			const at = student.key('Return');
			const said = await student.heard(prompt, at);
			t.diagnostic(`"${prompt}" ${said.after} ms after Enter`);
		}
		const last = Date.now();
		await student.heard('Programul s-a încheiat cu succes (cod de ieșire 0)', from);
		await student.heard(/Suma pe diagonala principală: 8|= 8/, from);
		assert.ok(Date.now() - last < patience);
	} finally {
		shown(t, from);
	}
});

test('"Pornește din nou": its fresh prompt within about 1.5 s, under 2', async (t) => {
	const from = Date.now();
	try {
		await tabTo('Pornește din nou');
		const at = student.key('Return');
		const said = await student.heard(order, at);
		t.diagnostic(`the prompt ${said.after} ms after Enter`);
		assert.ok(said.after < 2000, `the prompt came ${said.after} ms after Enter`);
		assert.doesNotMatch(said.text, /──|Programul/, 'the prompt heard alone, not behind how the earlier run ended');
	} finally {
		shown(t, from);
	}
});

test('a typo: its error line, then the question again', async (t) => {
	const from = Date.now();
	try {
		student.type('x');
		await student.heard('ordinul: nu este un numar intreg', student.key('Return'));
		await student.heard(order, from);
	} finally {
		shown(t, from);
	}
});

test('Ctrl+C: the end, when it comes', async (t) => {
	const from = Date.now();
	try {
		student.type('2');
		await student.heard('a[1][1]=', student.key('Return'));
		await student.heard('Programul a fost întrerupt cu Ctrl+C (cod de ieșire 130)', student.key('ctrl+c'));
	} finally {
		shown(t, from);
	}
});

test('"Oprește": the end, when it comes', async (t) => {
	const from = Date.now();
	try {
		await tabTo('Pornește din nou');
		await student.heard(order, student.key('Return'));
		student.type('1');
		await student.heard('a[1][1]=', student.key('Return'));
		await tabTo('Oprește');
		await student.heard('Programul a fost oprit cu butonul „Oprește” (cod de ieșire 130)', student.key('Return'));
	} finally {
		shown(t, from);
	}
});
