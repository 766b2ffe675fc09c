// The browsers a test or a benchmark drives, each the same way: Chromium
// and Firefox through puppeteer-core, WebKitGTK through its own W3C
// WebDriver. None downloads a browser.
//
// usage: require('./browsers')(ENGINE, BROWSER, PATIENCE) gives {launch,
//   freePort, Puppeteer, WebDriver}; ENGINE is chromium, firefox or webkit,
//   BROWSER the browser's program (for webkit, WebKitWebDriver, which
//   starts WebKitGTK's MiniBrowser, here on a display of its own that Xvfb
//   makes), PATIENCE in milliseconds
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = (engine, program, patience) => {
	// Chromium and Firefox, through puppeteer-core: it downloads no browser.
	class Puppeteer {
		// Firefox takes forced colours (high contrast) from a preference at
		// its start: with `forcedColours`, it starts so.
		static async launch(forcedColours = false) {
			const puppeteer = require('puppeteer-core');
			const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'browser-test-'));
			// Chromium reaches for Google's services at start unless told not
			// to; this machine's network refuses them.
			const browser = await puppeteer.launch(engine === 'firefox'
				? {browser: 'firefox', executablePath: program, headless: true, userDataDir: profile,
					extraPrefsFirefox: forcedColours ? {'browser.display.document_color_use': 2} : {}}
				: {executablePath: program, headless: true, userDataDir: profile,
					args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
						'--disable-background-networking', '--disable-component-update', '--disable-sync']});
			return new Puppeteer(browser, profile);
		}
		constructor(browser, profile) {
			this.browser = browser;
			this.profile = profile;
		}
		version() { return this.browser.version(); }
		// A fresh tab, in a browser context of its own, as a student first
		// opens the page: nothing compiled or kept for an earlier tab.
		async freshTab() {
			if (this.page) await this.page.close();
			if (this.context) await this.context.close();
			this.context = await this.browser.createBrowserContext();
			this.page = await this.context.newPage();
			this.cdpSession = null;
			await this.page.setViewport({width: 2000, height: 1000});
		}
		async open(folderUrl, problems) {
			if (this.page) await this.page.close();
			this.cdpSession = null;
			this.page = await this.browser.newPage();
			// Wide and tall enough that no line of a dialogue wraps or scrolls away.
			await this.page.setViewport({width: 2000, height: 1000});
			this.page.on('request', (request) => {
				// The program's WebAssembly is inside its script, as a data: URL.
				const url = request.url();
				if (!url.startsWith(folderUrl) && !url.startsWith('data:')) problems.push(`request outside the folder: ${url}`);
			});
			this.page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
			this.page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
			this.page.on('console', (message) => {
				if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
			});
		}
		async goto(url) {
			this.frame = null;
			await this.page.goto(url);
		}
		// The page sent behind another tab and brought back, as a student
		// switches tabs or comes back to an app left open: hidden, then
		// visible again. Polled by time, since a hidden page draws no frame.
		async backToTheForeground() {
			const other = await this.browser.newPage();
			await other.bringToFront();
			await this.page.waitForFunction(() => document.visibilityState === 'hidden', {polling: 100, timeout: patience});
			await this.page.bringToFront();
			await other.close();
			await this.page.waitForFunction(() => document.visibilityState === 'visible', {polling: 100, timeout: patience});
		}
		// From here to the next goto, what is asked of the page is asked of
		// the page in the frame that SELECTOR finds.
		async intoFrame(selector) { this.frame = await (await this.page.$(selector)).contentFrame(); }
		// Holds back each request for a file whose name ends the URL by MS
		// milliseconds, as a slow network or disk would.
		async holdBack(file, ms) {
			await this.page.setRequestInterception(true);
			this.page.on('request', (request) => {
				if (request.url().endsWith(`/${file}`)) setTimeout(() => request.continue(), ms);
				else request.continue();
			});
		}
		evaluate(fn, ...args) { return (this.frame || this.page).evaluate(fn, ...args); }
		// A desk's screen of a size, a projector's for one; and the colours
		// that the system prefers, light or dark.
		async window(width, height) { await this.page.setViewport({width, height}); }
		async prefers(scheme) { await this.page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]); }
		// A touch screen of a tablet's or a phone's size; and a tap on it.
		async size(width, height) { await this.page.setViewport({width, height, isMobile: true, hasTouch: true}); }
		async tap(selector) { await this.page.tap(selector); }
		// Chromium's own protocol, for what a soft keyboard sends.
		async cdp(method, params) {
			if (!this.cdpSession) this.cdpSession = await this.page.createCDPSession();
			return this.cdpSession.send(method, params);
		}
		async addScript(file) { await this.page.addScriptTag({path: file}); }
		// A script that runs in each page this tab opens, before the page's own.
		async beforeThePage(source) { await this.page.evaluateOnNewDocument(source); }
		// Whether the page may read the clipboard: Chromium asks, and its
		// answer here is the setting; the other browsers decide for themselves.
		async clipboardReading(setting) {
			if (engine === 'chromium') await this.cdp('Browser.setPermission', {permission: {name: 'clipboard-read'}, setting});
		}
		// Chromium runs the page RATE times slower, as Lighthouse's model of a
		// slow machine does.
		async cpuThrottling(rate) {
			if (engine === 'chromium') await this.cdp('Emulation.setCPUThrottlingRate', {rate});
		}
		// Chromium takes forced colours (high contrast) for the page as it is.
		async forcedColours() {
			if (engine === 'chromium') await this.cdp('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
		}
		// A picture of an element, as PNG.
		async screenshot(selector) { return Buffer.from(await (await this.page.$(selector)).screenshot()); }
		// A file chosen in the dialogue that the button opens.
		async chooseFile(button, input, file) {
			const [chooser] = await Promise.all([this.page.waitForFileChooser({timeout: patience}), this.page.click(button)]);
			await chooser.accept([file]);
		}
		// A file or folder dragged from outside the browser and dropped on
		// the element: through Chromium's protocol.
		async dropPath(selector, file) {
			const box = await (await this.page.$(selector)).boundingBox();
			const at = {x: box.x + box.width / 2, y: box.y + box.height / 2};
			const data = {items: [], files: [file], dragOperationsMask: 1};
			for (const type of ['dragEnter', 'dragOver', 'drop']) await this.cdp('Input.dispatchDragEvent', {type, ...at, data});
		}
		async click(selector) { await (this.frame || this.page).click(selector); }
		async doubleClick(x, y) { await this.page.mouse.click(x, y, {count: 2}); }
		async clickAt(x, y) { await this.page.mouse.click(x, y); }
		// A key, with modifiers held: 'Enter', 'Backspace', 'Insert', or one
		// character.
		async press(key, modifiers = []) {
			for (const modifier of modifiers) await this.page.keyboard.down(modifier);
			await this.page.keyboard.press(key);
			for (const modifier of [...modifiers].reverse()) await this.page.keyboard.up(modifier);
		}
		async close() {
			await this.browser.close();
			fs.rmSync(this.profile, {recursive: true, force: true});
		}
	}

	// A virtual display of its own, once Xvfb has opened it: its number, and
	// the server. The clipboard is a display's, so two browsers side by side
	// on one display would copy and paste into each other's.
	async function display() {
		// Its lines on the displays it tries and finds taken say nothing of use.
		const server = childProcess.spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '2048x1152x24'],
			{stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
		const number = await new Promise((resolve, reject) => {
			let said = '';
			server.stdio[3].on('data', (data) => {
				said += data;
				if (said.includes('\n')) resolve(said.trim());
			});
			server.on('error', reject);
			server.on('exit', (status) => reject(new Error(`Xvfb ended with status ${status} before it opened a display`)));
		});
		return {number, server};
	}

	// WebKitGTK, through its own W3C WebDriver server, on a display of its
	// own; its MiniBrowser needs --automation to be driven.
	class WebDriver {
		static async launch() {
			const port = await freePort();
			const screen = await display();
			const server = childProcess.spawn(program, [`--port=${port}`],
				{stdio: ['ignore', 'ignore', 'inherit'], env: {...process.env, DISPLAY: `:${screen.number}`}});
			const driver = new WebDriver(`http://127.0.0.1:${port}`, server, screen.server);
			try {
				for (let waited = 0; ; waited += 100) {
					try {
						if ((await driver.command('GET', '/status')).ready) break;
					} catch (error) {
						if (waited > patience) throw error;
					}
					await sleep(100);
				}
				const session = await driver.command('POST', '/session', {capabilities: {alwaysMatch: {
					'webkitgtk:browserOptions': {args: ['--automation']}}}});
				driver.session = `/session/${session.sessionId}`;
				driver.capabilities = session.capabilities;
				// As wide and tall as the other browsers' pages.
				await driver.command('POST', `${driver.session}/window/rect`, {x: 0, y: 0, width: 2000, height: 1000});
			} catch (error) {
				await driver.close();
				throw error;
			}
			return driver;
		}
		constructor(base, server, display) {
			this.base = base;
			this.server = server;
			this.display = display;
		}
		async command(method, where, body) {
			const response = await fetch(this.base + where, {method, headers: {'Content-Type': 'application/json'},
				body: body === undefined ? undefined : JSON.stringify(body)});
			const answer = await response.json();
			if (!response.ok) throw new Error(`WebDriver ${method} ${where}: ${JSON.stringify(answer.value)}`);
			return answer.value;
		}
		version() { return Promise.resolve(`${this.capabilities.browserName} ${this.capabilities.browserVersion}`); }
		async open() {}
		goto(url) { return this.command('POST', `${this.session}/url`, {url}); }
		async intoFrame(selector) {
			const found = await this.command('POST', `${this.session}/element`, {using: 'css selector', value: selector});
			await this.command('POST', `${this.session}/frame`, {id: found});
		}
		evaluate(fn, ...args) {
			return this.command('POST', `${this.session}/execute/sync`, {script: `return (${fn}).apply(null, arguments);`, args});
		}
		// The browser's window, of a size: its page is what the window's
		// frame leaves.
		async window(width, height) {
			await this.command('POST', `${this.session}/window/rect`, {width, height});
		}
		// WebKit decides for itself whether the page may read the clipboard,
		// and is not slowed.
		async clipboardReading() {}
		async cpuThrottling() {}
		async click(selector) {
			const found = await this.command('POST', `${this.session}/element`, {using: 'css selector', value: selector});
			await this.command('POST', `${this.session}/element/${Object.values(found)[0]}/click`, {});
		}
		// WebDriver gives a file to the file field itself; the button would
		// open a dialogue of the system's, which it cannot reach.
		async chooseFile(button, input, file) {
			const found = await this.command('POST', `${this.session}/element`, {using: 'css selector', value: input});
			await this.command('POST', `${this.session}/element/${Object.values(found)[0]}/value`, {text: file});
		}
		async doubleClick(x, y) { await this.clicks(x, y, 2); }
		async clickAt(x, y) { await this.clicks(x, y, 1); }
		async clicks(x, y, count) {
			const click = [{type: 'pointerDown', button: 0}, {type: 'pointerUp', button: 0}];
			await this.actions({type: 'pointer', id: 'mouse', parameters: {pointerType: 'mouse'},
				actions: [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport'}, ...Array(count).fill(click).flat()]});
		}
		async press(key, modifiers = []) {
			const code = (name) => WebDriver.keys[name] || name;
			const down = (name) => ({type: 'keyDown', value: code(name)});
			const up = (name) => ({type: 'keyUp', value: code(name)});
			await this.actions({type: 'key', id: 'keyboard', actions: [
				...modifiers.map(down), down(key), up(key), ...[...modifiers].reverse().map(up)]});
		}
		async actions(source) {
			await this.command('POST', `${this.session}/actions`, {actions: [source]});
			await this.command('DELETE', `${this.session}/actions`);
		}
		async close() {
			if (this.session) await this.command('DELETE', this.session).catch(() => {});
			this.server.kill();
			this.display.kill();
		}
	}
	// WebDriver's codes for the keys that are not characters.
	WebDriver.keys = {Control: '\uE009', Shift: '\uE008', Enter: '\uE007', Backspace: '\uE003', Insert: '\uE016', Tab: '\uE004',
		Escape: '\uE00C', Home: '\uE011', End: '\uE010', Delete: '\uE017',
		ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015'};

	function freePort() {
		return new Promise((resolve, reject) => {
			const server = net.createServer();
			server.on('error', reject);
			server.listen(0, '127.0.0.1', () => {
				const {port} = server.address();
				server.close(() => resolve(port));
			});
		});
	}

	// The engine's browser, started.
	const launch = () => engine === 'webkit' ? WebDriver.launch() : Puppeteer.launch();
	return {launch, freePort, Puppeteer, WebDriver};
};
