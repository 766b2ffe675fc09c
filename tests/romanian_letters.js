// Every Romanian text that a student or a teacher reads is written with
// its letters (ă â î ș ț): this finds the words among them that a reader
// would see without theirs. It reads what a person or a screen reader
// meets, and leaves out the program's own output, which is ASCII on
// purpose: in an HTML file, the text between its tags and its named
// attributes (not its style, scripts or comments); in a script, its
// strings (not its comments); in a web manifest, its names and
// description; in a Markdown page, its prose (not code, nor a link's
// target); in a manual page, its text (not comments, literal blocks, nor
// what follows Li); in a menu entry, its Romanian keys; in AppStream
// metadata, its Romanian elements; in a note, every line but those
// indented by four blanks, which show what is typed or written.
//
// usage: node romanian_letters.js FILE...   (exit status 1 on any word found)
//        node romanian_letters.js --words   (the words it looks for)
'use strict';

const fs = require('fs');

// Romanian words as they read with their letters lost, among them those
// the page says or is likely to say. None is correct Romanian as it
// stands, but for "sa" (his, hers), which the page has no use for; none is
// a word of the English that a note may add.
const withoutLetters = [
	'opreste', 'copiaza', 'lipeste', 'porneste', 'intrerupt', 'incheiat', 'iesire', 'iesirea', 'sa', 'si',
	'citeasca', 'citeste', 'lipiti', 'lipesti', 'deodata', 'randurile', 'randul', 'cate', 'fisier',
	'fisierul', 'mareste', 'micsoreaza', 'marimea', 'apasa', 'apasati', 'apasand', 'incearca', 'intre',
	'dupa', 'fara', 'patratica', 'patratice', 'intreg', 'intregi', 'numar', 'numarul', 'numarului',
	'salveaza', 'setarile', 'permiteti', 'urmatorul', 'inca', 'ramane', 'sfarsit', 'porniti',
	'gresit', 'greseala', 'apasarea', 'inchide', 'despartite', 'aplicatie', 'instaleaza', 'rand',
];

// A script's strings, in single, double or back quotes; comments skipped.
function scriptStrings(source) {
	const strings = [];
	for (let k = 0; k < source.length;) {
		const c = source[k];
		if (source.startsWith('//', k)) {
			k = source.indexOf('\n', k) === -1 ? source.length : source.indexOf('\n', k);
		} else if (source.startsWith('/*', k)) {
			k = source.indexOf('*/', k + 2) === -1 ? source.length : source.indexOf('*/', k + 2) + 2;
		} else if (c === '\'' || c === '"' || c === '`') {
			let text = '';
			for (k++; k < source.length && source[k] !== c; k++) {
				if (source[k] === '\\') k++;
				text += source[k];
			}
			strings.push(text);
			k++;
		} else {
			k++;
		}
	}
	return strings;
}

// An HTML file's texts: between its tags, and in the attributes that are
// read or shown (aria-label, title, alt, placeholder, a meta's content).
function htmlTexts(source) {
	const kept = source.replace(/<!--[\s\S]*?-->/g, ' ')
		.replace(/<(style|script)\b[\s\S]*?<\/\1>/gi, ' ');
	const texts = [];
	for (const [, attributes] of kept.matchAll(/<[a-z][^>]*?((?:\s[^>]*)?)>/gi)) {
		for (const [, , value] of attributes.matchAll(/\b(aria-label|title|alt|placeholder|content)="([^"]*)"/gi)) texts.push(value);
	}
	return texts.concat(kept.split(/<[^>]*>/));
}

// A Markdown page's prose: fenced blocks, code spans, link targets and
// comments left out.
function markdownTexts(source) {
	return source.replace(/^```[^\n]*\n[\s\S]*?^```$/gm, ' ')
		.replace(/<!--[\s\S]*?-->/g, ' ')
		.replace(/`[^`\n]*`/g, ' ')
		.replace(/\]\([^)]*\)/g, '] ')
		.replace(/^\[[^\]]*\]: .*$/gm, ' ')
		.split('\n');
}

// A manual page's text: comments and literal blocks left out, and on a
// macro line what follows Li, up to the next macro, since that is what
// the program writes.
function manualTexts(source) {
	const texts = [];
	let literal = false;
	for (const line of source.split('\n')) {
		if (/^\.\\"/.test(line)) continue;
		if (/^\.Bd\b.*-literal/.test(line)) literal = true;
		if (/^\.Ed\b/.test(line)) { literal = false; continue; }
		if (literal) continue;
		if (!line.startsWith('.')) { texts.push(line); continue; }
		let skipping = false;
		for (const [, quoted, word] of line.slice(1).matchAll(/"((?:[^"]|"")*)"|(\S+)/g)) {
			if (word !== undefined && /^[A-Z][a-z]$/.test(word)) skipping = word === 'Li';
			else if (!skipping) texts.push(quoted !== undefined ? quoted : word);
		}
	}
	return texts;
}

// A menu entry's Romanian values.
function desktopTexts(source) {
	return [...source.matchAll(/^[A-Za-z]+\[ro\]=(.*)$/gm)].map(([, value]) => value.replace(/;/g, ' '));
}

// AppStream's Romanian elements, their inner tags left out.
function appstreamTexts(source) {
	return [...source.matchAll(/<(\w+)\b[^>]*\bxml:lang="ro"[^>]*>([\s\S]*?)<\/\1>/g)]
		.map(([, , text]) => text.replace(/<[^>]*>/g, ' '));
}

function textsOf(file) {
	const source = fs.readFileSync(file, 'utf8');
	const name = file.replace(/\.in$/, '');
	if (/\.html?$/.test(name)) return htmlTexts(source);
	if (/\.js$/.test(name)) return scriptStrings(source);
	if (/\.webmanifest$|\.json$/.test(name)) {
		const manifest = JSON.parse(source);
		return [manifest.name, manifest.short_name, manifest.description].filter(Boolean);
	}
	if (/\.md$/.test(name)) return markdownTexts(source);
	if (/\.[1-9]$/.test(name)) return manualTexts(source);
	if (/\.desktop$/.test(name)) return desktopTexts(source);
	if (/\.xml$/.test(name)) return appstreamTexts(source);
	return source.split('\n').filter((line) => !/^ {4}/.test(line));
}

const files = process.argv.slice(2);
if (files.length === 1 && files[0] === '--words') {
	console.log(withoutLetters.join('\n'));
	process.exit(0);
}
if (files.length === 0) {
	console.error('usage: node romanian_letters.js FILE... | --words');
	process.exit(2);
}
let found = 0;
for (const file of files) {
	for (const text of textsOf(file).map((text) => text.trim()).filter(Boolean)) {
		for (const word of text.split(/[^\p{L}]+/u)) {
			if (withoutLetters.includes(word.toLowerCase())) {
				console.log(`${file}: "${word}" is written without its letters, in "${text.slice(0, 80)}"`);
				found++;
			}
		}
	}
}
console.log(`${files.join(', ')}: ${found === 0 ? 'every word with its letters' : `${found} words without their letters`}`);
process.exit(found === 0 ? 0 : 1);
