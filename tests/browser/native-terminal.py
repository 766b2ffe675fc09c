#!/usr/bin/env python3
"""One run of the program at a real Linux pseudo-terminal, as a shell runs
it there: the program in the terminal's foreground, the line discipline set
as the page sets its own. Given the keys' bytes a piece at a time, it answers
each piece once the program has taken all it can of it: what the terminal
then shows (the echo and what the program wrote), what the program handed
over on file descriptor 3 (what it took, and the sum it wrote), and its exit
status once it has ended.

usage: native-terminal.py PROGRAM
  Standard input: one JSON object a line: {"give": BYTES} (a latin1 string),
  or {"stop": true}, which ends the program as "Pornește din nou" ends a run.
  Standard output: one JSON object a line, first once the program waits for
  its first input, then after each line read: {"shown": BYTES, "taken":
  [LINE...], "status": null or the exit status, 128 + the signal's number for
  a program that a signal ended}.

The terminal hands the program a line at Enter, what is typed at Ctrl+D, or
at Ctrl+D on an empty line the end of input; so whenever its bytes come, the
program takes the same. A piece is answered once the terminal has taken it
in (a poll of the terminal makes the kernel finish that first), and the
program is back in its read of the terminal with nothing left to read, or
has ended.
"""
import fcntl
import json
import os
import select
import signal
import subprocess
import sys
import termios
import time

PATIENCE = 30.0

# The page's line discipline (xterm-pty's, as the page sets it): no flow
# control, and no quit or suspend character.
# IUTF8 (0o40000), which Python does not name.
IFLAG = termios.ICRNL | termios.IMAXBEL | 0o40000
OFLAG = termios.OPOST | termios.ONLCR
LFLAG = (termios.ISIG | termios.ICANON | termios.ECHO | termios.ECHOE | termios.ECHOK |
         termios.ECHOCTL | termios.ECHOKE | termios.IEXTEN)
CHARACTERS = {termios.VINTR: 3, termios.VQUIT: 0, termios.VERASE: 0x7f, termios.VKILL: 0x15,
              termios.VEOF: 4, termios.VEOL: 0, termios.VEOL2: 0, termios.VSTART: 0x11,
              termios.VSTOP: 0x13, termios.VSUSP: 0, termios.VREPRINT: 0x12,
              termios.VWERASE: 0x17, termios.VLNEXT: 0x16, termios.VDISCARD: 0x0f,
              termios.VMIN: 1, termios.VTIME: 0}


def main():
    program = sys.argv[1]
    # This process leads the terminal's session, as a shell does; the
    # program is a job in the foreground, so it is not a window's own.
    os.setsid()
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
    attributes = termios.tcgetattr(slave)
    attributes[0], attributes[1], attributes[3] = IFLAG, OFLAG, LFLAG
    for index, value in CHARACTERS.items():
        attributes[6][index] = bytes([value]) if index not in (termios.VMIN, termios.VTIME) else value
    termios.tcsetattr(slave, termios.TCSANOW, attributes)
    os.set_blocking(master, False)
    taken_read, taken_write = os.pipe()
    os.set_blocking(taken_read, False)

    def foreground():
        os.dup2(taken_write, 3)
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)

    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=slave, pass_fds=(3,),
                             preexec_fn=foreground)
    os.close(taken_write)

    def status():
        code = child.poll()
        if code is None:
            return None
        return 128 - code if code < 0 else code

    def state():
        """What the program does: its system call, and how many reads it has made."""
        try:
            with open(f'/proc/{child.pid}/syscall') as call, open(f'/proc/{child.pid}/io') as io:
                fields = call.read().split()
                reads = [line for line in io.read().splitlines() if line.startswith('syscr:')]
            return fields[:2], reads
        except (FileNotFoundError, ProcessLookupError):
            return None, None

    def waits_for_input():
        before = state()
        # read(0, …): system call 0 on x86-64, its first argument 0.
        if before[0] != ['0', '0x0']:
            return False
        # The poll makes the kernel finish taking in what was given.
        if select.select([slave], [], [], 0)[0]:
            return False
        return state() == before

    def settle(interrupted=False):
        started = time.monotonic()
        # An interrupt ends the program, but it may still look as if it
        # waits in its read, where the signal has not reached it yet: it
        # is waited for until it has ended.
        while status() is None and (interrupted or not waits_for_input()):
            if time.monotonic() - started > PATIENCE:
                raise SystemExit(f'native-terminal: the program neither waited nor ended in {PATIENCE} s')
            time.sleep(0.001)
        select.select([slave], [], [], 0)

    def drained(fd):
        out = b''
        while True:
            try:
                data = os.read(fd, 65536)
            except OSError:  # nothing more to read now, or no writer left
                return out
            if not data:
                return out
            out += data

    def answer():
        child_status = status()
        shown = drained(master)
        taken = drained(taken_read).decode('latin1').splitlines()
        print(json.dumps({'shown': shown.decode('latin1'), 'taken': taken, 'status': child_status}), flush=True)

    settle()
    answer()
    for line in sys.stdin:
        asked = json.loads(line)
        interrupted = False
        if 'give' in asked:
            data = asked['give'].encode('latin1')
            interrupted = bytes([CHARACTERS[termios.VINTR]]) in data
            while data:
                data = data[os.write(master, data):]
        elif asked.get('stop'):
            if child.poll() is None:
                child.kill()
            child.wait()
        settle(interrupted)
        answer()


if __name__ == '__main__':
    main()
