// How a browser test file puts its rows and checks to node's test runner:
// one browser for the file, started before its tests and closed after;
// at each folder of the page a block of tests, each row one test that the
// runner names when it fails and `--test-name-pattern` runs alone.
'use strict';

const assert = require('node:assert/strict');
const {describe, test, before, after} = require('node:test');
const {engine, folders, folderUrl, launch, can} = require('./context');
const {terminal, runEnded} = require('./screen');
const {closingLine} = require('./texts');
const {freshRun} = require('./dialogue');

// The engine's browser for this file's tests, in `session.browser` once
// started: one, however many blocks the file has.
let session = null;
function browserSession() {
	if (session) return session;
	session = {};
	before(async () => {
		session.browser = await launch();
		console.log(`browser: ${engine}, ${await session.browser.version()}`);
	});
	after(async () => {
		if (session.browser) await session.browser.close();
	});
	return session;
}

// What the page did that no row asks for, gathered while the folder's
// tests ran: a request that leaves its folder, an error it reports (where
// the driver tells them).
function nothingAmiss(problems) {
	test('no request left the folder, and the page reported no error', () => assert.deepEqual(problems, []));
}

// Dialogue rows, at each of the folders (all of them unless named): a
// row is {name, status, byButton, run(browser, folder)}, and {needs} if it
// needs an ability that not every engine has; ROWS(folder) gives them.
// They share one page, each after the first in a fresh run, as a person
// starts one; each must end with its status (null for a row that starts
// no run) and the page's closing line for it. What a person sees at the
// end is shown with the row.
function dialogueRows(rows, atFolders = folders) {
	const session = browserSession();
	for (const folder of atFolders) {
		describe(folder, () => {
			const page = folderUrl(folder) + 'index.html';
			const problems = [];
			let started = false;
			before(async () => {
				await session.browser.open(folderUrl(folder), problems);
				await session.browser.goto(page);
				await session.browser.click(terminal);
			});
			for (const row of rows(folder)) {
				if (row.needs && !can[row.needs]) {
					test(row.name, {skip: `${engine} has no ${row.needs}`});
					continue;
				}
				test(row.name, async (t) => {
					const {browser} = session;
					if (started) await freshRun(browser, page);
					started = true;
					const screen = await row.run(browser, folder);
					const status = row.status === null ? null : await runEnded(browser);
					assert.equal(status, row.status === null ? null : String(row.status), `the program ended with status ${status}, not ${row.status}`);
					const closing = row.status === null ? null : await browser.evaluate(() => document.getElementById('ended-text').textContent);
					if (row.status !== null) assert.equal(closing, closingLine(row.status, row.byButton), `the page says "${closing}" at the end`);
					if (screen) for (const line of [...screen, ...(closing ? [closing] : [])]) t.diagnostic(`| ${line}`);
				});
			}
			nothingAmiss(problems);
		});
	}
}

// Checks of the page as a whole, each with a page of its own: a check is
// {name, run(browser, folder, problems)}, {needs} as a row's, and
// {atEveryFolder} for one that runs at every folder, not the first alone.
// Its run gives its findings, each [what, whether it holds, what was seen
// instead]; each finding is a test of its own.
function pageChecks(checks) {
	const session = browserSession();
	for (const folder of folders) {
		const here = checks.filter((check) => folder === folders[0] || check.atEveryFolder);
		if (here.length === 0) continue;
		describe(folder, () => {
			const problems = [];
			before(() => session.browser.open(folderUrl(folder), problems));
			for (const check of here) {
				if (check.needs && !can[check.needs]) {
					test(check.name, {skip: `${engine} has no ${check.needs}`});
					continue;
				}
				test(check.name, async (t) => {
					for (const [what, holds, seen] of await check.run(session.browser, folder, problems)) {
						await t.test(what, () => assert.ok(holds, `seen instead: ${JSON.stringify(seen)}`));
					}
				});
			}
			nothingAmiss(problems);
		});
	}
}

module.exports = {browserSession, dialogueRows, pageChecks};
