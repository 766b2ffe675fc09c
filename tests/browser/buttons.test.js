// The page's buttons, in every browser by click and, where the browser can
// be a phone, by tap: what each does, and odd use.
'use strict';

const {can} = require('./context');
const {buttons} = require('./person');
const {order, sum, closingLine, megabyte, dialogue3} = require('./texts');
const {dialogueRow, byTap} = require('./dialogue');
const {dialogueRows} = require('./rows');

const allButtons = Object.keys(buttons);
const afterTheEnd = allButtons.filter((label) => label !== 'Oprește' && label !== 'Lipește');

const buttonTable = [
	{name: '"Oprește" ends the run as Ctrl+C does', status: 130, steps: [
		{typed: '', shown: order},
		{buttonsEnabled: allButtons, shown: ''},
		{typed: '2\n5', shown: '2\na[1][1]=5'},
		{button: 'Oprește', shown: '^C'},
		{buttonsEnabled: afterTheEnd, shown: ''}]},
	{name: '"Pornește din nou" after "Oprește": the stopped dialogue stays above, with how it ended, and the buttons keep their places', status: 0, steps: [
		{typed: '', shown: order},
		{buttonsEnabled: allButtons, shown: ''},
		{typed: '2\n5', shown: '2\na[1][1]=5'},
		{button: 'Oprește', shown: '^C'},
		{buttonsEnabled: afterTheEnd, shown: ''},
		{button: 'Pornește din nou', shown: order},
		{above: {dialogue: order + '2\na[1][1]=5^C', ending: closingLine(130, true)}, shown: ''},
		{buttonsEnabled: allButtons, shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: '"Pornește din nou" after the sum: the dialogue stays above, with how it ended, and "Copiază" copies the fresh one', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '1\n4\n', shown: '1\na[1][1]=4\n' + sum + '4'},
		{button: 'Pornește din nou', shown: order},
		{above: {dialogue: order + '1\na[1][1]=4\n' + sum + '4', ending: closingLine(0)}, shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'},
		{button: 'Copiază', copies: order + '0\n' + sum + '0', says: 'Am copiat tot dialogul.', shown: ''}]},
	{name: '"Pornește din nou" in the middle of a line: what was typed stays above, and the matrix as it stood below the fresh one', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '3\n-1 2\n4', shown: '3\na[1][1]=-1 2\na[1][2]=a[1][3]=4'},
		{button: 'Pornește din nou', shown: order},
		{above: {dialogue: order + '3\na[1][1]=-1 2\na[1][2]=a[1][3]=4', ending: 'Programul a fost oprit cu butonul „Pornește din nou”.'}, shown: ''},
		{earlierMatrix: {caption: 'Matricea de ordin 3', cells: [['-1', '2', ''], ['', '', ''], ['', '', '']], left: true}, shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: '"Pornește din nou", pressed twice at once during a run, starts one fresh run', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '2\n', shown: '2\na[1][1]='},
		{button: 'Pornește din nou', times: 2, shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{typed: '-7\n', shown: '-7\n' + sum + '-7'}]},
	{name: '"Copiază" after the end copies the whole dialogue, each line whole and without its ending blanks', status: 0, steps: [
		{typed: '', shown: order},
		{typed: '3\n1 2 3\n4 5 6\n7 8 9\n', shown: dialogue3.slice(order.length)},
		{buttonsEnabled: afterTheEnd, shown: ''},
		{button: 'Copiază', copies: dialogue3, says: 'Am copiat tot dialogul.', shown: ''},
		{saves: {name: 'suma-diagonala-dialog.txt', text: dialogue3}, shown: ''}]},
	{name: '"Copiază" with a word selected copies the word, and the run goes on', status: 0, steps: [
		{typed: '', shown: order},
		{button: 'Copiază', select: true, copies: 'Matricea', says: 'Am copiat textul selectat.', shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: '"Lipește" pastes a spreadsheet block as Ctrl+V does, after what is typed', status: 0, needs: 'readsClipboardWithoutAMenu', steps: [
		{typed: '', shown: order},
		{typed: '2', takes: false, shown: '2'},
		{button: 'Lipește', clipboard: '\t5\t1\r\n7\t3\r\n',
			shown: '\t5\t1\n7\t3\na[1][1]=a[1][2]=a[2][1]=a[2][2]=' + sum + '8'}]},
	{name: '"Lipește" pressed twice at once pastes twice, in order', status: 0, needs: 'readsClipboardWithoutAMenu', steps: [
		{typed: '', shown: order},
		{button: 'Lipește', times: 2, clipboard: '2 5\n', shown: '2 5\na[1][1]=a[1][2]=2 5\na[2][1]=a[2][2]='},
		{typed: '3\n', shown: '3\n' + sum + '8'}]},
	// An empty clipboard is made by the clipboard's own call, which a
	// browser may allow a page only at a person's press.
	{name: '"Lipește" with an empty clipboard says so, and typing goes on', status: 0, needs: 'refusesTheClipboard', steps: [
		{typed: '', shown: order},
		{button: 'Lipește', clipboard: '', takes: false, says: 'Clipboardul este gol: nu este nimic de lipit.', shown: ''},
		{typed: '0\n', shown: '0\n' + sum + '0'}]},
	{name: '"Lipește" refused the clipboard says so, and typing goes on', status: 0, needs: 'refusesTheClipboard', steps: [
		{typed: '', shown: order},
		{typed: '1\n', shown: '1\na[1][1]='},
		{button: 'Lipește', clipboard: '9\n', refused: true, takes: false,
			says: 'Browserul nu a permis paginii să citească clipboardul. Lipește cu Ctrl+V.',
			saysByTouch: 'Browserul nu a permis paginii să citească clipboardul. ' +
				'Permite-i accesul la clipboard din setările site-ului și apasă din nou „Lipește”.', shown: ''},
		{typed: '4\n', shown: '4\n' + sum + '4'}]},
	{name: '"Lipește" with a megabyte on the clipboard: one word, asked for again, and typing goes on', status: 0, needs: 'readsClipboardWithoutAMenu', steps: [
		{typed: '1\n'},
		{button: 'Lipește', clipboard: megabyte + '\n'},
		{typed: '5\n'}],
		last: ['suma-diagonala: elementul a[1][1]: nu este un numar intreg', 'a[1][1]=5', sum + '5']},
];

dialogueRows(() => [...buttonTable.map(dialogueRow), ...(can.touch ? byTap(buttonTable) : [])]);
