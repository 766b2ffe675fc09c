// Builds the page's one script: esbuild joins web/page/start.js and every
// file it imports, xterm.js, its fit addon and xterm-pty as npm installed
// them, and the program (Emscripten's script, and its WebAssembly in
// base64), into one script that runs as it loads. One file rather than a
// dozen: a slow or busy machine spends on every file it loads before it
// runs any, at a school Chromebook's speed about as long as the program
// takes to start.
//
// What esbuild cannot do is done here: the program is found in the build
// folder, under the names web/page/program.js imports; a circle of imports
// stops the build; and each part of the script is named by where it comes
// from, its path in its package or in the sources, never by the folder it
// was built in, so that the script is the same from any clone in any
// folder.
//
// usage: node build-page.mjs OUT.js NODE-MODULES PROGRAM.js PROGRAM.wasm
import {createRequire} from 'node:module';
import {writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const [out, modules, program, wasm] = process.argv.slice(2).map((file) => path.resolve(file));
if (!wasm) throw new Error('usage: node build-page.mjs OUT.js NODE-MODULES PROGRAM.js PROGRAM.wasm');
const esbuild = createRequire(path.join(modules, 'package.json'))('esbuild');
const sources = path.dirname(path.dirname(fileURLToPath(import.meta.url)));

// The program's script and its WebAssembly, by the names the page imports.
const theProgram = {
	name: 'the program',
	setup(build) {
		build.onResolve({filter: /^suma-diagonala-program$/}, () => ({path: program}));
		build.onResolve({filter: /^suma-diagonala-program\.wasm$/}, () => ({path: wasm}));
	},
};

const built = await esbuild.build({
	entryPoints: [path.join(sources, 'web/page/start.js')],
	bundle: true,
	format: 'iife',
	charset: 'utf8',
	loader: {'.wasm': 'binary'},
	nodePaths: [modules],
	plugins: [theProgram],
	absWorkingDir: sources,
	metafile: true,
	write: false,
	// The page's files are modules, strict by their kind; the script keeps
	// them so.
	banner: {js: '"use strict";'},
	minifyWhitespace: true,
	// The oldest browsers a school still has: Chrome 109 and Edge 109, the
	// last on Windows 7 and 8.1; Firefox ESR 115, its last there; Safari 15,
	// the last on an iPad Air 2 or mini 4. The script keeps to what they
	// run: esbuild's own helpers too (the WebAssembly's base64 is decoded
	// without Uint8Array.fromBase64), and the build stops at syntax they
	// lack that it cannot write otherwise.
	target: ['chrome109', 'edge109', 'firefox115', 'safari15'],
	logLevel: 'warning',
});

// Where each part comes from: its path in its package, or in the sources;
// the program by its name alone.
const origin = (file) => {
	const absolute = path.resolve(sources, file);
	const inPackage = absolute.split(path.sep).join('/').match(/\/node_modules\/(.*)$/);
	if (inPackage) return inPackage[1];
	if (absolute === program || absolute === wasm) return path.basename(absolute);
	return path.relative(sources, absolute).split(path.sep).join('/');
};
// The start order is the import graph's, so it has no circle: a file
// that imports another imports nothing that imports it back.
const imports = Object.fromEntries(Object.entries(built.metafile.inputs)
	.map(([file, input]) => [file, input.imports.map((imported) => imported.path)]));
// Depth first, each file once: a file met again while its own imports are
// still being followed closes a circle.
const following = [];
const done = new Set();
const follow = (file) => {
	if (following.includes(file)) {
		const found = [...following.slice(following.indexOf(file)), file];
		throw new Error(`the page's files import one another in a circle: ${found.join(' -> ')}`);
	}
	if (done.has(file)) return;
	following.push(file);
	for (const next of imports[file] || []) follow(next);
	following.pop();
	done.add(file);
};
Object.keys(imports).forEach(follow);

let text = built.outputFiles[0].text;
for (const file of Object.keys(built.metafile.inputs)) text = text.split(file).join(origin(file));
writeFileSync(out, `// suma-diagonala's page in one script (web/build-page.mjs).\n${text}`);
