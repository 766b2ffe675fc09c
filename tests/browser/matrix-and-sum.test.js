// Beside and below the terminal: the sum shown large once a run has ended
// well, none after an error, the smallest whole; by click and, where the
// browser can be a phone, on a phone's screen. (The matrix beside the
// terminal is compared at every step of every row.)
'use strict';

const {can} = require('./context');
const {order, sum} = require('./texts');
const {dialogueRow, byTap} = require('./dialogue');
const {dialogueRows} = require('./rows');

// The sum, large below the terminal, once a run has ended well, and none
// after an error; the smallest sum whole, on a phone too.
const resultTable = [
	{name: 'the sum shows large below the terminal', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '2\n5 1\n7 3\n', shown: '2\na[1][1]=5 1\na[1][2]=a[2][1]=7 3\na[2][2]=' + sum + '8'},
		{result: '8', shown: ''}]},
	{name: 'the smallest sum shows whole below the terminal', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '2\n-2147483648 0\n0 -2147483648\n',
			shown: '2\na[1][1]=-2147483648 0\na[1][2]=a[2][1]=0 -2147483648\na[2][2]=' + sum + '-4294967296'},
		{result: '-4294967296', shown: ''}]},
	{name: 'a run that ends in an error shows no sum below the terminal', status: 1, steps: [
		{typed: '', shown: order},
		{typed: '1\n\x04', shown: '1\na[1][1]=suma-diagonala: elementul a[1][1]: lipseste (intrarea s-a terminat)'},
		{result: null, shown: ''}]},
];

dialogueRows(() => [...resultTable.map(dialogueRow), ...(can.touch ? byTap(resultTable) : [])]);
