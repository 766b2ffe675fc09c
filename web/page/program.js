// The program: main.cpp compiled to WebAssembly, with Emscripten's script
// that runs it. The build hands both to the page's script as they are
// (web/build-page.mjs): the WebAssembly's bytes, in base64, since browsers
// do not fetch a .wasm from a folder (file://).
import createProgram from 'suma-diagonala-program';
import programBytes from 'suma-diagonala-program.wasm';

// Compiled where it stands, in the page's own task as its script starts:
// it is small, and a compile left to the background waits, on a busy
// machine, for a thread to run on. Each run then instantiates it.
var compiled = new WebAssembly.Module(programBytes);

// A fresh run of the program, with OPTIONS as Emscripten's module takes
// them; it starts at once, and runs until it first waits for input.
export function startProgram(options) {
  options.instantiateWasm = function (imports, receive) {
    var instance = new WebAssembly.Instance(compiled, imports);
    receive(instance);
    return instance.exports;
  };
  createProgram(options);
}
