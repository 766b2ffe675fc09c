// A blind student's desktop, made for a test: a virtual display, a D-Bus
// session with accessibility switched on, PulseAudio, the Orca screen
// reader (which starts speech-dispatcher) and Firefox ESR at the page, all
// under a Romanian locale made for them. Keys are
// pressed with xdotool; what Orca gives speech-dispatcher to say is read
// from Orca's debug file, and when its audio begins, which is when a
// student hears it, from speech-dispatcher's log. Every process started
// here is ended, by its process group's id; Orca's, in a process namespace
// of its own, with the namespace.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Starts PROGRAM with ARGS in ENV, in a process group of its own; with
// `said`, waits for the first line it writes on file descriptor 3 and
// gives it too.
async function started(program, args, env, log, said = false) {
	const output = fs.openSync(log, 'a');
	const child = childProcess.spawn(program, args, {env, detached: true,
		stdio: ['ignore', output, output, ...(said ? ['pipe'] : [])]});
	fs.closeSync(output);
	if (!said) return {child};
	const line = await new Promise((resolve, reject) => {
		let text = '';
		child.stdio[3].on('data', (data) => {
			text += data;
			if (text.includes('\n')) resolve(text.split('\n')[0].trim());
		});
		child.on('error', reject);
		child.on('exit', (status) => reject(new Error(`${program} ended (status ${status}) before it said where it is: see ${log}`)));
	});
	return {child, line};
}

// What Orca has said, from its debug file: [{at: milliseconds since the
// epoch, text}].
function utterances(file) {
	if (!fs.existsSync(file)) return [];
	const day = new Date();
	return fs.readFileSync(file, 'utf8').split('\n').map((line) => line.match(/^(\d\d):(\d\d):(\d\d)\.(\d+) - SPEECH OUTPUT: '(.*)' ?\{'established'/))
		.filter(Boolean).map(([, h, m, s, micro, text]) => ({
			at: new Date(day.getFullYear(), day.getMonth(), day.getDate(), +h, +m, +s, Math.floor(+micro / 1000)).getTime(),
			text: text.replace(/\\'/g, '\'').trim()}));
}

// What a student has heard, from speech-dispatcher's log, read on from
// where it was last read: each message Orca gave it whose audio has
// begun, with that moment and, once it has, the moment it ended or was
// cut off, [{at, end: milliseconds since the epoch, text}]. A message
// Orca cancelled before its audio began was never heard.
function hearing(file) {
	const months = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
	const entities = {lt: '<', gt: '>', amp: '&', quot: '"', apos: '\''};
	const heard = [];
	const texts = new Map();
	const begun = new Map();
	let queued = null;
	let last = 0;
	let read = 0;
	let rest = '';
	return () => {
		if (!fs.existsSync(file)) return heard;
		const size = fs.statSync(file).size;
		if (size > read) {
			const bytes = Buffer.alloc(size - read);
			const descriptor = fs.openSync(file, 'r');
			fs.readSync(descriptor, bytes, 0, bytes.length, read);
			fs.closeSync(descriptor);
			read = size;
			const lines = (rest + bytes.toString('utf8')).split('\n');
			rest = lines.pop();
			// Its replies to Orca end with CR LF.
			for (const line of lines.map((text) => text.replace(/\r$/, ''))) {
				const found = line.match(/^\[\w+ (\w+) +(\d+) (\d\d):(\d\d):(\d\d) (\d{4}) : (\d+)\] speechd: +(.*)$/);
				if (!found) continue;
				const [, month, day, h, m, sec, year, micro, said] = found;
				let at = new Date(+year, months.indexOf(month), +day, +h, +m, +sec, Math.floor(+micro / 1000)).getTime();
				// It takes the second and the microseconds apart: across a
				// second's end, a line's second may be the one before.
				if (at < last - 500) at += 1000;
				last = at;
				const message = said.match(/^Queueing message \|(.*)\| with priority \d+$/);
				if (message) queued = message[1].replace(/<[^>]*>/g, '').replace(/&(\w+);/g, (whole, name) => entities[name] || whole).trim();
				const reply = said.match(/^\d+:REPLY:\|(\d{3})-(\d+)$/);
				if (reply && reply[1] === '225' && queued !== null) {
					texts.set(reply[2], queued);
					queued = null;
				}
				if (reply && reply[1] === '701' && texts.has(reply[2])) {
					begun.set(reply[2], {at, text: texts.get(reply[2]), end: null});
					heard.push(begun.get(reply[2]));
				}
				// Its end: its last word said, or cut off by the next.
				if (reply && (reply[1] === '702' || reply[1] === '703') && begun.has(reply[2])) begun.get(reply[2]).end = at;
			}
		}
		return heard;
	};
}

// The desktop, with the page at URL open in Firefox, once Orca has said
// WAITFOR (the terminal's name, as the page gives it the focus): {key,
// type, heard, spoken, close}.
async function desktop(url, patience, waitFor, browser = 'firefox') {
	const work = fs.mkdtempSync(path.join(os.tmpdir(), 'orca-'));
	const logs = path.join(work, 'logs');
	const runtime = path.join(work, 'runtime');
	const home = path.join(work, 'home');
	for (const folder of [logs, runtime, home]) fs.mkdirSync(folder, {mode: 0o700});
	const locales = path.join(work, 'locales');
	fs.mkdirSync(locales);
	childProcess.execFileSync('localedef', ['-i', 'ro_RO', '-f', 'UTF-8', path.join(locales, 'ro_RO.UTF-8')]);
	const debugFile = path.join(logs, 'orca-debug.log');
	const groups = [];
	const env = {...process.env, HOME: home, XDG_RUNTIME_DIR: runtime, LOCPATH: locales, LANG: 'ro_RO.UTF-8',
		LANGUAGE: 'ro', GTK_MODULES: 'gail:atk-bridge', GNOME_ACCESSIBILITY: '1', MOZ_CRASHREPORTER_DISABLE: '1'};
	const close = async () => {
		// A process group is signalled by its id, negated.
		const ids = groups.map((child) => -child.pid).reverse();
		for (const signal of ['SIGTERM', 'SIGKILL']) {
			for (const id of ids) {
				try {
					process.kill(id, signal);
				} catch (error) {}
			}
			await sleep(500);
		}
	};
	try {
		const x = await started('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1600x1000x24'], env,
			path.join(logs, 'xvfb.log'), true);
		groups.push(x.child);
		env.DISPLAY = `:${x.line}`;
		const bus = await started('dbus-daemon', ['--session', '--nofork', '--nosyslog', '--print-address=3'], env,
			path.join(logs, 'dbus.log'), true);
		groups.push(bus.child);
		env.DBUS_SESSION_BUS_ADDRESS = bus.line;
		groups.push((await started('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately'], env, path.join(logs, 'at-spi.log'))).child);
		// Accessibility switched on, as a desktop's settings switch it on.
		for (let k = 0; ; k++) {
			const set = childProcess.spawnSync('dbus-send', ['--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
				'org.freedesktop.DBus.Properties.Set', 'string:org.a11y.Status', 'string:IsEnabled', 'variant:boolean:true'], {env});
			if (set.status === 0) break;
			if (k * 100 > patience) throw new Error(`accessibility was not switched on: ${set.stderr}`);
			await sleep(100);
		}
		// PulseAudio, playing into a sink that goes nowhere: without a sound
		// output speech-dispatcher stops after a few utterances.
		const sound = path.join(runtime, 'pulse-native');
		env.PULSE_SERVER = `unix:${sound}`;
		groups.push((await started('pulseaudio', ['--daemonize=no', '--exit-idle-time=-1', '-n', '--disallow-exit',
			'--load=module-null-sink sink_name=nowhere', `--load=module-native-protocol-unix socket=${sound} auth-anonymous=1`],
			env, path.join(logs, 'pulse.log'))).child);
		for (const begun = Date.now(); !fs.existsSync(sound); await sleep(50)) {
			if (Date.now() - begun > patience) throw new Error('PulseAudio did not listen');
		}
		// speech-dispatcher, which Orca starts, logs each utterance, and the
		// moment its audio begins: when a student hears it.
		const speechConfig = path.join(home, '.config', 'speech-dispatcher');
		fs.mkdirSync(speechConfig, {recursive: true});
		fs.writeFileSync(path.join(speechConfig, 'speechd.conf'), fs.readFileSync('/etc/speech-dispatcher/speechd.conf', 'utf8')
			.replace(/^LogLevel\s.*$/m, 'LogLevel 5').replace(/^LogDir\s.*$/m, `LogDir "${logs}"`));
		// Orca writes its debug file a block at a time, but a line at a time
		// to a terminal: it is given one by script, whose output is the file.
		// It runs in a process namespace of its own, where it sees no other
		// Orca: it refuses to start beside one of the same user (a blind
		// contributor's own, speaking as the tests run), and would end
		// another at --replace. The namespace's first process, a shell,
		// takes in what is left there (speech-dispatcher leaves Orca to run
		// on its own), which script would take for its own command's end;
		// it ends with unshare, and all there with it.
		const orca = `script --quiet --flush --return --command "exec orca --user-prefs '${path.join(home, 'orca')}' --debug-file /dev/stdout" /dev/null`;
		groups.push((await started('unshare', ['--map-current-user', '--pid', '--mount-proc', '--kill-child',
			'sh', '-c', `${orca}; exit $?`], env, debugFile)).child);
		for (const started = Date.now(); !utterances(debugFile).length; await sleep(100)) {
			if (Date.now() - started > patience) throw new Error('Orca said nothing');
		}
		if (browser === 'chromium') {
			// Chromium, with its accessibility on from the start, as a
			// screen reader's desktop has it; no first-run pages, and the
			// downloads where a test looks for them.
			const profile = path.join(work, 'chromium');
			fs.mkdirSync(path.join(profile, 'Default'), {recursive: true});
			fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify({
				download: {default_directory: path.join(work, 'downloads'), prompt_for_download: false}}));
			groups.push((await started('chromium', ['--no-sandbox', '--force-renderer-accessibility', '--no-first-run',
				'--no-default-browser-check', '--disable-background-networking', '--disable-component-update', '--disable-sync',
				'--password-store=basic', `--user-data-dir=${profile}`, url], env, path.join(logs, 'chromium.log'))).child);
		} else {
			const profile = path.join(work, 'firefox');
			fs.mkdirSync(profile);
			// No first-run pages, and the page allowed to read the clipboard.
			fs.writeFileSync(path.join(profile, 'user.js'), [
				'user_pref("browser.aboutwelcome.enabled", false);',
				'user_pref("browser.startup.homepage_override.mstone", "ignore");',
				'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
				'user_pref("browser.shell.checkDefaultBrowser", false);',
				'user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);',
				'user_pref("browser.download.dir", ' + JSON.stringify(path.join(work, 'downloads')) + ');',
				'user_pref("browser.download.folderList", 2);',
				''].join('\n'));
			groups.push((await started('firefox-esr', ['--no-remote', '--new-instance', '--profile', profile, url], env,
				path.join(logs, 'firefox.log'))).child);
		}
	} catch (error) {
		await close();
		throw error;
	}
	const xdotool = (...args) => childProcess.execFileSync('xdotool', args, {env});
	const heardSoFar = hearing(path.join(logs, 'speech-dispatcher.log'));
	const student = {
		work,
		// What Orca has given speech-dispatcher to say since the moment FROM
		// (milliseconds since the epoch), heard or not.
		spoken: (from = 0) => utterances(debugFile).filter((utterance) => utterance.at >= from - 50),
		// What the student has heard since FROM: the audio of each begun.
		heardSince: (from = 0) => heardSoFar().filter((utterance) => utterance.at >= from - 50),
		// Waits, up to the patience, for Orca to give speech-dispatcher,
		// after FROM, something that WHAT (a string or a pattern) finds,
		// heard or not: where a student goes, not what is heard there.
		async given(what, from) {
			const finds = (text) => typeof what === 'string' ? text.includes(what) : what.test(text);
			for (const begun = Date.now(); ; await sleep(50)) {
				const found = student.spoken(from).find((utterance) => finds(utterance.text));
				if (found) return found;
				if (Date.now() - begun > patience) {
					throw new Error(`Orca did not say ${what} in ${patience} ms; it said ${JSON.stringify(student.spoken(from).map((u) => u.text))}`);
				}
			}
		},
		// Waits, up to WAIT (the patience), for the student to hear, after
		// FROM, something that WHAT (a string or a pattern) finds: its audio
		// begun. Gives that utterance and how long after FROM it began.
		async heard(what, from, wait = patience) {
			const finds = (text) => typeof what === 'string' ? text.includes(what) : what.test(text);
			for (const begun = Date.now(); ; await sleep(50)) {
				const found = student.heardSince(from).find((utterance) => finds(utterance.text));
				if (found) return {...found, after: found.at - from};
				if (Date.now() - begun > wait) {
					const queued = student.spoken(from).find((utterance) => finds(utterance.text));
					throw new Error(`the student did not hear ${what} in ${wait} ms` +
						(queued ? `: Orca gave it to speech-dispatcher ${queued.at - from} ms after, and cut it off before its audio began` : '') +
						`; heard ${JSON.stringify(student.heardSince(from).map((u) => u.text))}`);
				}
			}
		},
		// Keys as xdotool names them ('Return', 'ctrl+c', 'Tab'); gives when.
		key(...keys) {
			const at = Date.now();
			xdotool('key', '--delay', '120', ...keys);
			return at;
		},
		type(text) {
			const at = Date.now();
			xdotool('type', '--delay', '120', '--', text);
			return at;
		},
		// Puts TEXT on the desktop's clipboard, as a copy elsewhere does,
		// until the function it gives is called: xclip holds it meanwhile.
		// A path pasted whole, unlike one typed, leaves a file chooser's
		// completion no moment to change it.
		async clipboard(text) {
			const holder = childProcess.spawn('xclip', ['-selection', 'clipboard', '-quiet'],
				{env, detached: true, stdio: ['pipe', 'ignore', 'pipe']});
			groups.push(holder);
			await new Promise((resolve, reject) => {
				let said = '';
				holder.stderr.on('data', (data) => {
					said += data;
					if (said.includes('Waiting for selection request')) resolve();
				});
				holder.on('error', reject);
				holder.on('exit', (status) => reject(new Error(`xclip ended (status ${status}) before it held the text: ${said}`)));
				holder.stdin.end(text);
			});
			return () => {
				try {
					process.kill(-holder.pid, 'SIGTERM');
				} catch (error) {}
			};
		},
		close,
	};
	try {
		await student.heard(waitFor, 0);
	} catch (error) {
		await close();
		throw error;
	}
	return student;
}

module.exports = {desktop, sleep};
