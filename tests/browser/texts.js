// What the program and the page write, as the rows expect it.
'use strict';

const order = 'Matricea patratica de ordin ';
const sum = 'Suma elementelor de pe diagonala principala este ';
// The page's closing line for a run that ended with a status: 130 is an
// interruption, by the button "Oprește" or else by Ctrl+C.
const closingLine = (status, byButton) => status === 130
	? (byButton ? 'Programul a fost oprit cu butonul „Oprește” (cod de ieșire 130).'
		: 'Programul a fost întrerupt cu Ctrl+C (cod de ieșire 130).')
	: `Programul s-a încheiat cu ${status === 0 ? 'succes' : 'o eroare'} (cod de ieșire ${status}).`;
const megabyte = 'x'.repeat(1 << 20);

// The prompts for the elements of a matrix of order N, row by row.
const elementPrompts = (n) => Array.from({length: n * n}, (_, k) => `a[${Math.floor(k / n) + 1}][${k % n + 1}]=`);
// An order-3 dialogue, whole.
const dialogue3 = 'Matricea patratica de ordin 3\na[1][1]=1 2 3\na[1][2]=a[1][3]=a[2][1]=4 5 6\n' +
	'a[2][2]=a[2][3]=a[3][1]=7 8 9\na[3][2]=a[3][3]=' + sum + '15';

module.exports = {order, sum, closingLine, megabyte, elementPrompts, dialogue3};
