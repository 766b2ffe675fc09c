// The page as a web site serves it: installable, kept by its service
// worker, its next releases found and announced, offline after; and
// inside a course's page, in a frame of another origin.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const {terminal, until, firstPromptShown, runEnded} = require('./screen');
const {order, sum, elementPrompts} = require('./texts');
const {spreadsheetPasted, dialogue, goodDialogue, freshRun} = require('./dialogue');
const {serve, nextRelease} = require('./site');
const {pageChecks} = require('./rows');

// Inside a course's page, as a teacher puts it there: the guide's
// snippet, on a page of another origin (two web servers, localhost and
// 127.0.0.1), holds the page. A click into the frame gives the terminal
// the focus; a dialogue typed and one pasted give their sums; the page
// reports no error (where the driver tells them).
async function inAFrame(browser, folder) {
	const guide = fs.readFileSync(path.join(__dirname, '..', '..', 'docs', 'elevi-si-profesori.md'), 'utf8');
	const snippet = guide.match(/^```html\n(<iframe [\s\S]*?<\/iframe>)\n```$/m)[1];
	const course = fs.mkdtempSync(path.join(os.tmpdir(), 'course-'));
	const page = await serve(path.resolve(folder));
	const coursePage = await serve(course, 'localhost');
	fs.writeFileSync(path.join(course, 'index.html'), '<!DOCTYPE html>\n<html lang="ro"><head><meta charset="utf-8"><title>Curs</title><link rel="icon" href="data:,"></head>' +
		`<body><h1>Matrice</h1>\n${snippet.replace(/src="[^"]*"/, `src="${page.site}index.html"`)}\n</body></html>\n`);
	const problems = [];
	const checks = [];
	try {
		await browser.open('http://', problems);
		await browser.goto(coursePage.site + 'index.html');
		await browser.intoFrame('iframe');
		await firstPromptShown(browser);
		await browser.click(terminal);
		const focused = await until(browser, 'the terminal to have the focus',
			() => document.activeElement.classList.contains('xterm-helper-textarea')).catch(() => false);
		checks.push(['a click into the frame gives the terminal the focus', focused, focused]);
		for (const [what, run] of [
			['a dialogue typed', () => goodDialogue(browser, {input: '2\n5 1\n7 3\n', output: order + elementPrompts(2).join('') + sum + '8'})],
			['a dialogue pasted', () => dialogue(browser, spreadsheetPasted)]]) {
			try {
				if (what !== 'a dialogue typed') await freshRun(browser, null);
				await run();
				const status = await runEnded(browser);
				checks.push([`${what} gives its sum`, status === '0', status]);
			} catch (error) {
				checks.push([`${what} gives its sum`, false, error.message]);
			}
		}
	} finally {
		await page.stop();
		await coursePage.stop();
		fs.rmSync(course, {recursive: true});
	}
	for (const problem of problems) checks.push([problem, false, '']);
	return checks;
}

// Served from a web site (python3's http.server, on 127.0.0.1): the browser
// finds nothing that keeps the page from being installed, its service
// worker takes control and keeps the page's files; a release reaches the
// page while it stays open, once it comes back to the foreground, and
// another at the page's next opening, each announced; then, with the
// server stopped and the network off, the page opens again, its own
// check for a release fails quietly, and it holds a dialogue. It runs
// after the frame's check, in the same browser.
async function servedFromSite(browser, folder) {
	// A copy, which becomes the next release.
	const siteFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'site-'));
	fs.cpSync(folder, siteFolder, {recursive: true});
	const server = await serve(siteFolder);
	const {site} = server;
	const problems = [];
	const checks = [];
	try {
		await browser.open(site, problems);
		await browser.goto(site + 'index.html');
		await until(browser, 'the service worker to take control', () => navigator.serviceWorker.controller !== null);
		const {installabilityErrors} = await browser.cdp('Page.getInstallabilityErrors');
		checks.push(['nothing keeps the page from being installed', installabilityErrors.length === 0, installabilityErrors]);
		const kept = await browser.evaluate(async () => {
			const names = await caches.keys();
			return Promise.all(names.map(async (name) => ({name, files: (await (await caches.open(name)).keys()).length})));
		});
		checks.push(['its service worker keeps the page\'s files, under the program\'s version and their contents\' digest',
			kept.length === 1 && / \d+\.\d+\.\d+ [0-9a-f]{16}$/.test(kept[0].name) && kept[0].files > 10, kept]);
		const announced = () => until(browser, 'the page to say that a new version is ready', () => {
			const line = document.getElementById('update');
			return !line.hidden && line.textContent;
		}).catch((error) => error.message);
		const ready = 'O versiune nouă a paginii este gata: reîncarcă pagina ca s-o folosești.';
		const opened = async (names) => {
			await browser.goto(site + 'index.html');
			return browser.evaluate(async (names) => {
				const now = await caches.keys();
				return {names: now, releases: document.querySelectorAll('meta[name="release"]').length,
					kept: now.length === 1 && !names.includes(now[0])};
			}, names);
		};
		// The next release: one file changed, the version the same, its
		// service worker written again by the build's own script. The page
		// stays open, is sent behind another tab and comes back.
		nextRelease(siteFolder);
		await browser.backToTheForeground();
		const saidOpen = await announced();
		checks.push(['a release that changes one file, with the same version, reaches the page that stays open when it comes back to the foreground, and the page says so',
			saidOpen === ready, saidOpen]);
		const first = await opened([kept[0].name]);
		checks.push(['at its next opening the page is that release, kept under a new name alone',
			first.releases === 1 && first.kept, first]);
		// And the release after it, found at the page's opening.
		nextRelease(siteFolder);
		await browser.goto(site + 'index.html');
		const said = await announced();
		checks.push(['the release after it reaches the installed page at its opening, which says so', said === ready, said]);
		const second = await opened([kept[0].name, ...first.names]);
		checks.push(['at its next opening the page is the release after it, kept under a new name alone',
			second.releases === 2 && second.kept, second]);
	} finally {
		await server.stop();
	}
	// Nothing but the service worker's copy may serve the page now, not
	// the browser's own cache.
	await browser.cdp('Network.enable');
	await browser.cdp('Network.setCacheDisabled', {cacheDisabled: true});
	await browser.cdp('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
	try {
		await browser.goto(site + 'index.html');
		await goodDialogue(browser, {input: '2\n5 1\n7 3\n', output: order + elementPrompts(2).join('') + sum + '8'});
		const status = await runEnded(browser);
		checks.push(['with the server stopped and the network off, it opens again and holds a dialogue', status === '0', status]);
		// Its check for a release, at load and when it comes back, has
		// failed by now: the page says nothing of it, and reports no error.
		await browser.backToTheForeground();
		const after = await browser.evaluate((selector) => ({updateLine: !document.getElementById('update').hidden,
			status: document.querySelector(selector).dataset.status}), terminal);
		checks.push(['offline, its check for a release fails quietly: no line about a new version, and the run stays ended well',
			!after.updateLine && after.status === '0', after]);
	} catch (error) {
		checks.push(['with the server stopped and the network off, it opens again and holds a dialogue', false, error.message]);
	} finally {
		await browser.cdp('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
		await browser.cdp('Network.setCacheDisabled', {cacheDisabled: false});
	}
	fs.rmSync(siteFolder, {recursive: true});
	for (const problem of problems) checks.push([problem, false, '']);
	return checks;
}

pageChecks([
	{name: 'in a course\'s page, in a frame of another origin', run: inAFrame},
	{name: 'from a web site', needs: 'installs', run: servedFromSite},
]);
