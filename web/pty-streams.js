// The program's standard streams, on the page's pseudo-terminal
// (Module.pty, a slave of xterm-pty's openpty()). Standard input waits for
// the terminal through Asyncify, so the page stays live while the program
// waits for a line; standard output and error go to the same terminal.
// Its reads are a terminal's: each gives what one Enter or Ctrl+D handed
// over, or at Ctrl+D on an empty line nothing, the end of input.
//
// A run from a file has the file's bytes (Module.input) as its standard
// input instead, as `suma-diagonala < date.in` has at a console: a file,
// not a terminal, read to its end and never echoed. What the program
// writes to standard output is also handed to Module.onOutput, which keeps
// it as `> date.out` would; all it writes, to Module.onWritten.
//
// xterm-pty brings a library of its own for this, but it patches the
// internals of newer Emscriptens than Debian's 3.1.6. These functions are
// all the program needs, so it is built with no file system of
// Emscripten's at all (-sFILESYSTEM=0), which keeps its script small.
mergeInto(LibraryManager.library, {
  // What the terminal has handed over and the program has not read yet,
  // in the pieces it was handed: a line at Enter, what is typed at
  // Ctrl+D, and at Ctrl+D on an empty line nothing, the end of input. As
  // at a terminal, one read takes from one piece alone, so a line typed
  // after the end is read after it, and never with the line before.
  $PTY_input: {pieces: [], waiting: null, listening: false},
  // Emscripten 3.1.6 drops the status of a main that has waited through
  // Asyncify: nothing calls exit() when it returns at last. So once main
  // has gone to sleep, the run ends with the status it returns.
  $PTY_input__postset: 'addOnPostRun(function() {' +
    '  if (Asyncify.currData) Asyncify.whenDone().then(function(status) {' +
    '    try { exit(status); } catch (e) { if (!(e instanceof ExitStatus)) throw e; }' +
    '  });' +
    '});',

  $FILE_input: {at: 0},

  fd_read__deps: ['$PTY_input', '$FILE_input'],
  fd_read: function(fd, iov, iovcnt, pnum) {
    if (fd !== 0) return {{{ cDefine('EBADF') }}};
    var file = Module['input'];
    if (file) {
      var count = 0;
      for (var k = 0; k < iovcnt; k++) {
        var at = {{{ makeGetValue('iov', 'k * 8', 'i32') }}};
        var length = {{{ makeGetValue('iov', 'k * 8 + 4', 'i32') }}};
        var bytes = file.subarray(FILE_input.at, FILE_input.at + length);
        HEAPU8.set(bytes, at);
        FILE_input.at += bytes.length;
        count += bytes.length;
      }
      {{{ makeSetValue('pnum', 0, 'count', 'i32') }}};
      return 0;
    }
    var pty = Module['pty'];
    if (!PTY_input.listening) {
      PTY_input.listening = true;
      pty.onReadable(function() {
        PTY_input.pieces.push(pty.read());
        var waiting = PTY_input.waiting;
        PTY_input.waiting = null;
        // The program answers once all that came with this piece has been
        // through the terminal: a paste of many lines is echoed whole
        // before the program writes, as at a terminal, where the program
        // wakes only after the paste has been taken in.
        if (waiting) Promise.resolve().then(waiting);
      });
    }
    return Asyncify.handleSleep(function(wakeUp) {
      function take() {
        var pieces = PTY_input.pieces;
        if (pieces.length === 0) {
          PTY_input.waiting = take;
          if (Module['onWaitForInput']) Module['onWaitForInput']();
          return;
        }
        // musl's stdio reads into two buffers at once, the first of which
        // may be empty: they are filled in order, and what does not fit
        // stays for the next read. An empty piece is read as the end.
        var piece = pieces[0];
        var count = 0;
        for (var k = 0; k < iovcnt && piece.length > 0; k++) {
          var at = {{{ makeGetValue('iov', 'k * 8', 'i32') }}};
          var length = {{{ makeGetValue('iov', 'k * 8 + 4', 'i32') }}};
          var bytes = piece.splice(0, length);
          HEAPU8.set(bytes, at);
          count += bytes.length;
        }
        if (piece.length === 0) pieces.shift();
        {{{ makeSetValue('pnum', 0, 'count', 'i32') }}};
        wakeUp(0);
      }
      take();
    });
  },

  // The three standard streams are the terminal, a character device (2),
  // but for standard input from a file, a regular file (4): the C library
  // asks, and the program asks whether a person types its answers.
  fd_fdstat_get: function(fd, pbuf) {
    if (fd > 2) return {{{ cDefine('EBADF') }}};
    {{{ makeSetValue('pbuf', 0, 'fd === 0 && Module["input"] ? 4 : 2', 'i8') }}};
    return 0;
  },
  // A terminal cannot seek: the C library tries at exit, to give back
  // what it read ahead, and takes this answer. A file given to a run has
  // no reader after the program, so it answers the same.
  fd_seek: function(fd, offset_low, offset_high, whence, newOffset) {
    return fd > 2 ? {{{ cDefine('EBADF') }}} : {{{ cDefine('ESPIPE') }}};
  },
  fd_close: function(fd) {
    return fd > 2 ? {{{ cDefine('EBADF') }}} : 0;
  },

  fd_write: function(fd, iov, iovcnt, pnum) {
    if (fd !== 1 && fd !== 2) return {{{ cDefine('EBADF') }}};
    var bytes = [];
    for (var k = 0; k < iovcnt; k++) {
      var at = {{{ makeGetValue('iov', 'k * 8', 'i32') }}};
      var length = {{{ makeGetValue('iov', 'k * 8 + 4', 'i32') }}};
      for (var b = 0; b < length; b++) bytes.push(HEAPU8[at + b]);
    }
    Module['pty'].write(bytes);
    if (Module['onWritten']) Module['onWritten'](bytes);
    if (fd === 1 && Module['onOutput']) Module['onOutput'](bytes);
    {{{ makeSetValue('pnum', 0, 'bytes.length', 'i32') }}};
    return 0;
  },
});
