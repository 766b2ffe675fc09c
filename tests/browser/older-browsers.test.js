// The page in the oldest browsers a school still has, which
// web/build-page.mjs names (Chrome and Edge 109, Firefox ESR 115, Safari
// 15): what came after them is taken away before the page's script runs,
// and the page must still run a dialogue to its sum, reporting no error.
'use strict';

const {terminal, firstPromptShown, runEnded} = require('./screen');
const {order, sum, elementPrompts} = require('./texts');
const {goodDialogue} = require('./dialogue');
const {folderUrl} = require('./context');
const {pageChecks} = require('./rows');

// What JavaScript gained after the oldest of them, where it is found.
const newer = {
	'Uint8Array': ['fromBase64', 'fromHex'],
	'Uint8Array.prototype': ['toBase64', 'toHex', 'setFromBase64', 'setFromHex'],
	'Array': ['fromAsync'],
	'Array.prototype': ['at', 'findLast', 'findLastIndex', 'toSorted', 'toReversed', 'toSpliced', 'with'],
	'String.prototype': ['at', 'isWellFormed', 'toWellFormed'],
	'Object': ['hasOwn', 'groupBy'],
	'Map': ['groupBy'],
	'Promise': ['withResolvers', 'try'],
	'Set.prototype': ['union', 'intersection', 'difference', 'symmetricDifference', 'isSubsetOf', 'isSupersetOf', 'isDisjointFrom'],
	'RegExp': ['escape'],
	'Math': ['sumPrecise'],
	'ArrayBuffer.prototype': ['transfer', 'transferToFixedLength'],
	'window': ['structuredClone', 'Iterator'],
};
const takenAway = Object.entries(newer).map(([where, names]) =>
	names.map((name) => `delete ${where}[${JSON.stringify(name)}];`).join('\n')).join('\n');

async function inAnOlderBrowser(browser, folder) {
	await browser.beforeThePage(takenAway);
	await browser.goto(folderUrl(folder) + 'index.html');
	const gone = await browser.evaluate(() => typeof Uint8Array.fromBase64 === 'undefined' && typeof [].at === 'undefined');
	await firstPromptShown(browser);
	await browser.click(terminal);
	await goodDialogue(browser, {input: '2\n5 1\n7 3\n', output: order + elementPrompts(2).join('') + sum + '8'});
	const status = await runEnded(browser);
	return [['what came after the oldest browsers is taken away', gone, gone],
		['a dialogue typed gives its sum', status === '0', status]];
}

pageChecks([{name: 'in a browser without what came after Chrome 109, Firefox 115 and Safari 15, a dialogue runs to its sum',
	needs: 'runsAScriptFirst', atEveryFolder: true, run: inAnOlderBrowser}]);
