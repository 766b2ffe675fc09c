// How the page says a run ended, below the terminal and to a screen
// reader. Pure: tested without a browser (tests/without-browser/).
import {spokenLine} from './spoken-lines.js';

// The closing line of a run that ended with STATUS: 130 is an
// interruption, by "Oprește" (BYBUTTON) or else by Ctrl+C.
export function closingLine(status, byButton) {
  if (status === 130) {
    return byButton ? 'Programul a fost oprit cu butonul „Oprește” (cod de ieșire 130).'
      : 'Programul a fost întrerupt cu Ctrl+C (cod de ieșire 130).';
  }
  return (status === 0 ? 'Programul s-a încheiat cu succes' : 'Programul s-a încheiat cu o eroare') +
    ' (cod de ieșire ' + status + ').';
}

// How a screen reader is told it: in words, and without the exit code,
// which stays in the closing line.
export function endingTold(status, byButton) {
  return spokenLine(closingLine(status, byButton).replace(/ \(cod de ieșire \d+\)\.$/, '.'));
}
