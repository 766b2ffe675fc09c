// The files the page takes and gives: how large a file it takes, and what
// it says of one too large; what "Salvează" names a run's output. Pure:
// tested without a browser (tests/without-browser/).

// A file as the program's standard input: its bytes as they are, up to
// 1 MiB. A larger one, or one the browser cannot read, starts nothing.
export var fileLimit = 1 << 20;
// A number with its thousands marked, as Romanian writes it: 1.048.576.
export function grouped(number) {
  return String(number).replace(/\B(?=(\d{3})+$)/g, '.');
}
// Why a file NAME of SIZE bytes starts nothing; null for one the page takes.
export function refusal(name, size) {
  if (size <= fileLimit) return null;
  return 'Fișierul „' + name + '” are ' + grouped(size) + ' de octeți, mai mult de 1 MiB (' +
    grouped(fileLimit) + ' de octeți), cât ia pagina: programul nu a pornit.';
}

// What "Salvează" names the output of a run from the file INPUTNAME: a
// run from date.in saves date.out.
export function outputName(inputName) {
  return inputName.replace(/\.[^.]*$/, '') + '.out';
}
