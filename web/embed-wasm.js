// Writes the program's WebAssembly into a script beside the page, since
// browsers do not fetch a .wasm from a folder (file://). The script decodes
// it with no request and starts compiling it at once, in the background,
// while the rest of the page loads; every run then instantiates what it
// compiled.
//
// usage: node embed-wasm.js PROGRAM.wasm SCRIPT.js
'use strict';
const fs = require('fs');

const [wasm, script] = process.argv.slice(2);
fs.writeFileSync(script, `// suma-diagonala's WebAssembly, in base64: see the page's page.js.
var sumaDiagonalaProgram = (function (text) {
  var bytes = new Uint8Array(text.length);
  for (var k = 0; k < text.length; k++) bytes[k] = text.charCodeAt(k);
  return WebAssembly.compile(bytes);
})(atob('${fs.readFileSync(wasm).toString('base64')}'));
`);
