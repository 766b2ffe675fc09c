// Colours as WCAG measures them, and the focus ring an element draws.
'use strict';

// The outline that an element draws, the focused element's if none is named.
function ringOf(browser, selector) {
	return browser.evaluate((selector) => {
		const element = selector ? document.querySelector(selector) : document.activeElement;
		const style = getComputedStyle(element);
		return {element: element.id || element.tagName, width: parseFloat(style.outlineWidth), style: style.outlineStyle, colour: style.outlineColor};
	}, selector);
}

// WCAG's relative luminance of a CSS rgb() or rgba() colour, and the
// contrast ratio of two.
function luminance(colour) {
	const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((value) => {
		const c = Number(value) / 255;
		return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
	});
	return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function contrast(one, other) {
	const [high, low] = [luminance(one), luminance(other)].sort((a, b) => b - a);
	return (high + 0.05) / (low + 0.05);
}

module.exports = {ringOf, luminance, contrast};
