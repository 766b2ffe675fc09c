// The page served from a web site, as a course or a school serves it:
// python3's web server on a folder, and the folder made its next release.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const {patience, freePort} = require('./context');
const {sleep} = require('./screen');

// A folder served by python3's web server on 127.0.0.1, once it answers:
// its address, under the host name given, and how to stop it.
async function serve(folder, host = '127.0.0.1') {
	const port = await freePort();
	const server = childProcess.spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1',
		'--directory', folder, String(port)], {stdio: 'ignore'});
	const exited = new Promise((resolve) => server.on('exit', resolve));
	const site = `http://${host}:${port}/`;
	const stop = () => {
		server.kill();
		return exited;
	};
	for (const started = Date.now(); ; await sleep(100)) {
		const answer = await fetch(`http://127.0.0.1:${port}/`).catch(() => null);
		if (answer && answer.ok) return {site, stop};
		if (Date.now() - started > patience) {
			await stop();
			throw new Error(`the web server did not answer in ${patience} ms`);
		}
	}
}

// Makes the page in FOLDER its next release: one file changed, and the
// service worker written again by the build's script, with the same
// version and the same files; dated, as any release is, after the files
// it replaces: the web server dates them to the second, and says "not
// modified" of a file no later than the copy the browser has.
function nextRelease(folder) {
	const index = path.join(folder, 'index.html');
	const script = path.join(folder, 'service-worker.js');
	const dated = Math.floor(Math.max(...[index, script].map((file) => fs.statSync(file).mtimeMs)) / 1000) + 1;
	fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</head>', '<meta name="release" content="next">\n</head>'));
	const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
	const names = [...worker.match(/var files = \[(.*)\];/)[1].matchAll(/'([^']+)'/g)].map((name) => name[1]).filter((name) => name !== './');
	const version = worker.match(/var cacheName = prefix \+ '(\d+\.\d+\.\d+)/)[1];
	const source = path.join(__dirname, '..', '..');
	childProcess.execFileSync('cmake', [`-Dtemplate=${path.join(source, 'web', 'service-worker.js.in')}`,
		`-Doutput=${path.join(folder, 'service-worker.js')}`, `-Dfolder=${folder}`, `-Dnames=${names.join(',')}`,
		`-Dversion=${version}`, '-P', path.join(source, 'packaging', 'service-worker.cmake')]);
	for (const file of [index, script]) fs.utimesSync(file, dated, dated);
}

module.exports = {serve, nextRelease};
