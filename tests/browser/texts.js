// What the program and the page write, as the rows expect it.
'use strict';

const order = 'Matricea patratica de ordin ';
const sum = 'Suma elementelor de pe diagonala principala este ';
// The page's closing lines, as a student reads them below the terminal,
// for a run that ended with a status, and as a screen reader is told
// them: 130 is an interruption, by the button "Oprește" or else by
// Ctrl+C.
const closingLines = [
	//status  by "Oprește"  line, and told
	[0,       false,        'Programul s-a încheiat cu succes (cod de ieșire 0).', 'Programul s-a încheiat cu succes.'],
	[1,       false,        'Programul s-a încheiat cu o eroare (cod de ieșire 1).', 'Programul s-a încheiat cu o eroare.'],
	[130,     false,        'Programul a fost întrerupt cu Ctrl+C (cod de ieșire 130).', 'Programul a fost întrerupt cu Ctrl+C.'],
	[130,     true,         'Programul a fost oprit cu butonul „Oprește” (cod de ieșire 130).', 'Programul a fost oprit cu butonul Oprește.'],
];
// "Oprește" pressed after the end changes nothing.
const closingLineOf = (status, byButton) => {
	const stopped = status === 130 && Boolean(byButton);
	const found = closingLines.find(([s, b]) => s === status && b === stopped);
	if (!found) throw new Error(`no closing line for status ${status}${byButton ? ' by "Oprește"' : ''}`);
	return found;
};
const closingLine = (status, byButton) => closingLineOf(status, byButton)[2];
const endingTold = (status, byButton) => closingLineOf(status, byButton)[3];
// What a screen reader is told at the end of a good run with that SUM,
// the number first; from a FILE, with its name.
const endTold = (written, file) => `Suma este ${written}.${file ? ` Fișierul ${file}.` : ''} ${endingTold(0)}`;
const megabyte = 'x'.repeat(1 << 20);

// The prompts for the elements of a matrix of order N, row by row.
const elementPrompts = (n) => Array.from({length: n * n}, (_, k) => `a[${Math.floor(k / n) + 1}][${k % n + 1}]=`);
// An order-3 dialogue, whole.
const dialogue3 = 'Matricea patratica de ordin 3\na[1][1]=1 2 3\na[1][2]=a[1][3]=a[2][1]=4 5 6\n' +
	'a[2][2]=a[2][3]=a[3][1]=7 8 9\na[3][2]=a[3][3]=' + sum + '15';
// The program's lines as a screen reader is given them, in words.
const spokenLines = [
	//the screen's line                                          in words
	['Matricea patratica de ordin 2',                            'Matricea patratica de ordin 2'],
	['a[1][1]=5 1',                                              'a 1 1, 5 1'],
	['a[1][2]=a[2][1]=7 3',                                      'a 1 2, a 2 1, 7 3'],
	['a[2][2]=' + sum + '8',                                     'a 2 2, suma este 8.'],
	['a[1][1]=',                                                 'a 1 1,'],
	['a[1][2]=a[2][1]=',                                         'a 1 2, a 2 1,'],
	['a[1][2]=',                                                 'a 1 2,'],
	['a[1][1]= -5',                                              'a 1 1, -5'],
	['a[1][1]=^C',                                               'a 1 1, Ctrl C'],
	[sum + '-15',                                                'suma este -15.'],
	[sum + '5',                                                  'suma este 5.'],
	['a[1][1]=' + sum + '5',                                     'a 1 1, suma este 5.'],
	['suma-diagonala: elementul a[1][2]: nu este un numar intreg', 'elementul a 1 2, nu este un numar intreg'],
	['suma-diagonala: elementul a[1][1]: numar in afara intervalului [-2147483648, 2147483647]',
		'elementul a 1 1, numar in afara intervalului de la -2 la puterea 31 la 2 la puterea 31 minus 1'],
	['suma-diagonala: ordinul: poate fi cel mult 10',            'ordinul, poate fi cel mult 10'],
	['suma-diagonala: ordinul: nu este un numar intreg',         'ordinul, nu este un numar intreg'],
	['a[1][2]=suma-diagonala: elementul a[1][2]: nu este un numar intreg', 'a 1 2, elementul a 1 2, nu este un numar intreg'],
	['── ' + closingLines[0][2] + ' ──',                         'Programul s-a încheiat cu succes, cod de ieșire 0.'],
	['── Intrarea programului: fișierul „date.in” ──',          'Intrarea programului, fișierul date.in'],
	['   ',                                                      ''],
];
// A line of the program's, or a prompt, in words, as the table gives it.
const spoken = (line) => {
	const found = spokenLines.find(([shown]) => shown === line);
	if (!found) throw new Error(`no words for the line "${line}"`);
	return found[1];
};
// The order-2 dialogue of 2, 5 1 and 7 3, in words, line by line.
const spokenDialogue2 = spokenLines.slice(0, 4).map(([, words]) => words);

module.exports = {order, sum, closingLines, closingLine, endingTold, endTold, megabyte, elementPrompts, dialogue3,
	spokenLines, spoken, spokenDialogue2};
