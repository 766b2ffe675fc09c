// The text's sizes, from 15 px up to 36 px for a classroom's projector,
// and what each leaves: the rows' height and where the matrix goes. Pure:
// tested without a browser (tests/without-browser/).
export var textSizes = [15, 18, 22, 26, 32, 36];

// The rows a little taller than the letters, but at a projector's sizes
// as tall as they are: at 36 px a 1280 x 720 projector then shows a
// teacher's order-3 example whole, its twelve rows.
export function lineHeightAt(size) {
  return size >= 32 ? 1 : 1.2;
}

// Where in textSizes a size kept as TEXT is: at the smallest for one that
// is not among them.
export function sizeIndex(text) {
  return Math.max(0, textSizes.indexOf(Number(text)));
}

// The size BY steps from AT, kept within textSizes.
export function sizeStep(at, by) {
  return Math.min(Math.max(at + by, 0), textSizes.length - 1);
}

// Whether the matrix goes under the terminal, in a window WIDTH px wide at
// a text of SIZE px: beside it, it must leave the terminal 60 columns.
export function matrixUnder(width, size) {
  var panelWidth = Math.min(0.4 * width, 30 * size);
  return width - panelWidth < 60 * 0.6 * size;
}
