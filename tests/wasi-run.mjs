// Runs a WASI build of the program under Node.js's own WASI, with this
// process's standard input, output and error as the program's: the
// emulator that the suite starts it with.
//
// usage: node wasi-run.mjs PROGRAM.wasm [ARGUMENT...]
import {WASI} from 'node:wasi';
import {readFileSync} from 'node:fs';

const [program, ...rest] = process.argv.slice(2);
const wasi = new WASI({version: 'preview1', args: [program, ...rest], env: {}});
const instance = await WebAssembly.instantiate(await WebAssembly.compile(readFileSync(program)), wasi.getImportObject());
process.exitCode = wasi.start(instance);
