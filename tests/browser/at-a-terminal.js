// The program built for this machine, run at a real Linux pseudo-terminal
// set as the page sets its own (native-terminal.py), given the same bytes
// in the same pieces as the page: what it shows, what it takes, how it
// ends. The page must show the same.
'use strict';

const childProcess = require('child_process');
const path = require('path');
const readline = require('readline');

class AtATerminal {
	// PROGRAM: the program that hands over what it takes on file
	// descriptor 3 (tests/taking.cpp). Resolves once it waits for its
	// first input, with what it then shows.
	static async start(program) {
		const run = new AtATerminal(program);
		return {run, first: await run.next()};
	}

	constructor(program) {
		this.helper = childProcess.spawn('python3', [path.join(__dirname, 'native-terminal.py'), program],
			{stdio: ['pipe', 'pipe', 'pipe']});
		this.said = '';
		this.helper.stderr.on('data', (data) => { this.said += data; });
		this.answers = [];
		this.waiting = [];
		this.exit = null;
		this.ended = new Promise((resolve) => this.helper.on('exit', (status) => {
			this.exit = new Error(`native-terminal.py ended with status ${status}: ${this.said}`);
			resolve();
		}));
		readline.createInterface({input: this.helper.stdout}).on('line', (line) => {
			const answer = JSON.parse(line);
			if (this.waiting.length > 0) this.waiting.shift().resolve(answer);
			else this.answers.push(answer);
		});
		this.ended.then(() => {
			for (const waiting of this.waiting.splice(0)) waiting.reject(this.exit);
		});
	}

	next() {
		if (this.answers.length > 0) return Promise.resolve(this.answers.shift());
		if (this.exit) return Promise.reject(this.exit);
		return new Promise((resolve, reject) => this.waiting.push({resolve, reject}));
	}

	// Gives BYTES (a latin1 string) as one piece; resolves with {shown,
	// taken, status} once the program has taken what it can of them.
	give(bytes) {
		this.helper.stdin.write(JSON.stringify({give: bytes}) + '\n');
		return this.next();
	}

	// Ends the program, as "Pornește din nou" ends a run.
	stop() {
		this.helper.stdin.write(JSON.stringify({stop: true}) + '\n');
		return this.next();
	}

	async close() {
		this.helper.stdin.end();
		await this.ended;
	}

	// Whether the helper is still there to be asked.
	get open() {
		return this.exit === null;
	}
}

module.exports = {AtATerminal};
