// The program's lines, and the page's own messages, as a screen reader
// is given them: in words, as a student reads them aloud. At its default
// punctuation a screen reader reads out each bracket, "=", ":" and
// quotation mark, one by one: it takes some 15 s over
// "a[1][2]=a[2][1]=7 3", and 3 s over "a 1 2, a 2 1, 7 3", which names
// the same elements and values as the matrix's cells do. A comma, which
// it does not say, parts them. Pure: tested without a browser
// (tests/without-browser/).

// The line LINE, as a screen reader is given it; an empty one gives ''.
export function spokenLine(line) {
  return line
    // The page's own lines, between rules, with the exit code in brackets.
    .replace(/^\s*── (.*) ──\s*$/, '$1')
    .replace(/ \((cod de ieșire -?\d+)\)/, ', $1')
    .replace(/[„”]/g, '')
    // An error without the program's name, the only program here; after a
    // prompt, on its line.
    .replace(/suma-diagonala: /g, '')
    .replace(/a\[(\d+)\]\[(\d+)\]=/g, 'a $1 $2, ')
    .replace(/a\[(\d+)\]\[(\d+)\]/g, 'a $1 $2')
    // The limits of a number, as a teacher says them: each of
    // "[-2147483648, 2147483647]" read in full takes some 6 s.
    .replace(/\[-2147483648, 2147483647\]/g, 'de la -2 la puterea 31 la 2 la puterea 31 minus 1')
    .replace(/Suma elementelor de pe diagonala principala este (-?\d+)/, 'suma este $1.')
    // A control key's echo: "^C".
    .replace(/\^([A-Z])/g, 'Ctrl $1')
    .replace(/: /g, ', ')
    .replace(/\s+/g, ' ')
    .trim();
}

// What the program wrote, TEXT, a line or more, as a screen reader is
// told it: in one breath.
export function spokenText(text) {
  return text.split('\n').map(spokenLine).filter(function (line) { return line !== ''; }).join(' ');
}
