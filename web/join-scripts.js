// Writes the page's one script: the program's WebAssembly, then each
// script the page runs, in order, each as it is, and last the page's own
// files (web/page/), in one closure, where they share their names. One
// file rather than a dozen: a slow or busy machine spends on every file it
// loads before it runs any, at a school Chromebook's speed about as long
// as the program takes to start.
//
// The WebAssembly is in base64, since browsers do not fetch a .wasm from
// a folder (file://). It is compiled where it stands, in the page's own
// task: it is small, and a compile left to the background waits, on a
// busy machine, for a thread to run on. Each run of the program then
// instantiates it.
//
// usage: node join-scripts.js OUT.js PROGRAM.wasm SCRIPT... -- PAGE-FILE...
'use strict';
const fs = require('fs');
const path = require('path');

const [out, wasm, ...rest] = process.argv.slice(2);
const scripts = rest.slice(0, rest.indexOf('--'));
const pageFiles = rest.slice(rest.indexOf('--') + 1);
if (!rest.includes('--') || pageFiles.length === 0) throw new Error('usage: node join-scripts.js OUT.js PROGRAM.wasm SCRIPT... -- PAGE-FILE...');
// A part is named by where it comes from: its path in its package, or
// its own name; never by the folder it was built in.
const origin = (file) => {
	const inPackage = file.split(path.sep).join('/').match(/\/node_modules\/(.*)$/);
	return inPackage ? inPackage[1] : path.basename(file);
};
const parts = [`// suma-diagonala's page in one script: the program's WebAssembly, then
// each script the page runs, as it is, under a line that says whence.

// suma-diagonala's WebAssembly, in base64: see runs.js, below.
var sumaDiagonalaProgram = (function (text) {
  var bytes = new Uint8Array(text.length);
  for (var k = 0; k < text.length; k++) bytes[k] = text.charCodeAt(k);
  return new WebAssembly.Module(bytes);
})(atob('${fs.readFileSync(wasm).toString('base64')}'));
`];
for (const file of scripts) {
	// Their source maps are not shipped.
	const text = fs.readFileSync(file, 'utf8').replace(/^\/\/# sourceMappingURL=.*$/gm, '').trimEnd();
	parts.push(`// ${origin(file)}\n${text}\n`);
}
const page = pageFiles.map((file) => `// web/page/${path.basename(file)}\n${fs.readFileSync(file, 'utf8').trimEnd()}\n`);
parts.push(`// suma-diagonala's page, its files in one closure.\n(function () {\n'use strict';\n\n${page.join('\n')}})();\n`);
fs.writeFileSync(out, parts.join('\n'));
