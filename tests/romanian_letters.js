// The page's own texts are Romanian written with its letters (ă â î ș ț):
// this finds the words among them that a reader would see without theirs.
// It reads what a person or a screen reader meets: in an HTML file, the
// text between its tags and its named attributes (not its style, scripts
// or comments); in a script, its strings (not its comments); in a web
// manifest, its names and description; in a note, every line.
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

function textsOf(file) {
	const source = fs.readFileSync(file, 'utf8');
	if (/\.html?$/.test(file)) return htmlTexts(source);
	if (/\.js$/.test(file)) return scriptStrings(source);
	if (/\.webmanifest$|\.json$/.test(file)) {
		const manifest = JSON.parse(source);
		return [manifest.name, manifest.short_name, manifest.description].filter(Boolean);
	}
	return source.split('\n');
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
