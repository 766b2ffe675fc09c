// suma-diagonala: asks for the order of a square matrix of integers and for
// each of its elements, then writes the sum of the main diagonal.

// Said before any header, which would otherwise be the first to complain,
// in words that do not say what to do. Visual Studio gives __cplusplus as
// 199711L unless told otherwise; _MSVC_LANG is the standard it compiles.
#if (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201103L
#error "suma-diagonala needs C++11 or newer: compile it with -std=c++11 (or a newer standard)"
#endif

#include <cstdint>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#elif __has_include(<termios.h>)
#include <cerrno>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

const char program[] = "suma-diagonala";
const char version[] = "1.0.0"; // the packages' version too
const std::int32_t max_order = 10;

const char usage[] =
	"Utilizare: suma-diagonala [--help | --version]\n"
	"\n"
	"Cere ordinul unei matrice patratice de numere intregi (cel mult 10), apoi\n"
	"fiecare element, linie cu linie, si scrie suma elementelor de pe diagonala\n"
	"principala. Numerele se citesc de la intrarea standard.\n"
	"\n"
	"Optiuni:\n"
	"  --help     afiseaza acest text\n"
	"  --version  afiseaza versiunea\n";
// Where more is told: what this build's users have beside it, then the
// guide, which every copy of the sources holds.
#ifdef _WIN32
const char usage_here[] =
	"  /?         la fel ca --help\n"
	"\n"
	"Mai multe:\n"
	"  README.txt, langa program     nota din arhiva .zip si din MSI\n";
#else
const char usage_here[] =
	"\n"
	"Mai multe:\n"
	"  man -L ro suma-diagonala      manualul, din pachetul .deb\n";
#endif
const char usage_guide[] =
	"  docs/elevi-si-profesori.md    ghidul elevului, in sursele programului\n";

// Everything that can stop a run, or at a keyboard have an answer asked for
// again.
enum class Problem {
	not_a_number,
	out_of_range,
	order_too_large,
	input_ended,
	input_in_utf16,
	input_unreadable,
	output_unwritable,
	unknown_argument,
};

struct Message {
	const char *stream; // the stream at fault; null when it is the answer
	const char *text;
};

Message message_of(Problem problem)
{
	static_assert(max_order == 10, "the order's message names the limit");
	switch (problem) {
	case Problem::not_a_number:
		return {nullptr, "nu este un numar intreg"};
	case Problem::out_of_range:
		return {nullptr, "numar in afara intervalului [-2147483648, 2147483647]"};
	case Problem::order_too_large:
		return {nullptr, "poate fi cel mult 10"};
	case Problem::input_ended:
		return {nullptr, "lipseste (intrarea s-a terminat)"};
	case Problem::input_in_utf16:
		return {"intrarea standard", "este in UTF-16 (salvati fisierul ca ANSI sau UTF-8)"};
	case Problem::input_unreadable:
		return {"intrarea standard", "nu s-a putut citi"};
	case Problem::output_unwritable:
		return {"iesirea standard", "nu s-a putut scrie"};
	case Problem::unknown_argument:
		return {nullptr, "necunoscut (vedeti --help)"};
	}
	return {nullptr, "?"}; // not reached: every problem has its case above
}

// What a problem is about, as its error line names it: "ordinul",
// "elementul a[2][1]", "argumentul \"-x\"". An argument comes between its
// quotes as it was given, so the subject is written in three pieces.
struct Subject {
	Subject(const char *text = "", const char *name = "", const char *closing = "")
	    : text(text), name(name), closing(closing)
	{
	}
	const char *text;
	const char *name;
	const char *closing;
};

// The error line is written by one call, so that it reaches the screen
// whole. MinGW's C++ headers hand fprintf to MinGW's own formatter, a third
// of the Windows program; msvcrt.dll's own does all that "%s" asks.
#ifdef __MINGW32__
#define FPRINTF __ms_fprintf
#else
#define FPRINTF std::fprintf
#endif

// Writes the one line that says what went wrong, and about what, and
// returns the exit status it calls for.
int report(Problem problem, const Subject &about = {})
{
	const Message message = message_of(problem);
	const Subject subject = message.stream ? Subject{message.stream} : about;
	FPRINTF(stderr, "%s: %s%s%s: %s\n", program, subject.text, subject.name, subject.closing,
	        message.text);
	return problem == Problem::unknown_argument ? 2 : 1;
}

// Output that never reached its reader is no success.
int written()
{
	const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
	return flushed ? 0 : report(Problem::output_unwritable);
}

// Writes `number` in decimal from `at` on, and returns where it ends. The
// digits are made here, not by the C runtime: Windows XP's knows no 64-bit
// format.
char *put_decimal(char *at, std::int64_t number)
{
	std::uint64_t magnitude = static_cast<std::uint64_t>(number);
	if (number < 0) {
		*at++ = '-';
		magnitude = 0 - magnitude;
	}
	char digits[20]; // 2^64 has 20 of them
	int count = 0;
	do {
		digits[count++] = static_cast<char>('0' + magnitude % 10);
		magnitude /= 10;
	} while (magnitude != 0);
	while (count > 0)
		*at++ = digits[--count];
	*at = '\0';
	return at;
}

bool asks_for_help(const char *argument)
{
#ifdef _WIN32
	if (std::strcmp(argument, "/?") == 0)
		return true;
#endif
	return std::strcmp(argument, "--help") == 0;
}

bool asks_for_version(const char *argument)
{
	return std::strcmp(argument, "--version") == 0;
}

// The dialogue takes no operands; these are the options every packaged tool
// answers, and "--" ends them. Anything else is refused before anything is
// written.
int answer_options(int argc, char *argv[])
{
	bool options_ended = false;
	for (int k = 1; k < argc; k++) {
		if (!options_ended && std::strcmp(argv[k], "--") == 0) {
			options_ended = true;
			continue;
		}
		if (!options_ended && (asks_for_help(argv[k]) || asks_for_version(argv[k])))
			continue;
		// Every text written is plain ASCII, the argument's echo too. The
		// run ends here, so the argument is marked where it lies.
		for (char *c = argv[k]; *c != '\0'; c++)
			if (*c < ' ' || *c > '~')
				*c = '?';
		return report(Problem::unknown_argument, {"argumentul \"", argv[k], "\""});
	}
	if (asks_for_help(argv[1])) {
		std::fputs(usage, stdout);
		std::fputs(usage_here, stdout);
		std::fputs(usage_guide, stdout);
	} else {
		std::fputs(program, stdout);
		std::fputc(' ', stdout);
		std::fputs(version, stdout);
		std::fputc('\n', stdout);
	}
	return written();
}

// A window that was opened for this program alone closes the moment the
// program ends, and the sum or the error line goes with it: a console
// window that Windows opened because the program was double-clicked, or a
// terminal window that a menu entry, a file manager or "xterm -e" opened.
// Such a window stays until a fresh Enter.
#ifdef _WIN32
bool input_is_keyboard()
{
	DWORD mode;
	return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
}

// The program is the only one on its console, and both its standard input
// and output are that console.
bool window_is_its_own()
{
	// Looked up, not imported: a Windows without it would refuse to load
	// the whole program.
	using ProcessList = DWORD(WINAPI *)(LPDWORD, DWORD);
	const auto process_list = reinterpret_cast<ProcessList>(reinterpret_cast<void (*)()>(
		GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetConsoleProcessList")));
	DWORD mode, first;
	return process_list && process_list(&first, 1) == 1 &&
	       GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) &&
	       GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
}

void wait_for_enter()
{
	HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
	// Keys typed ahead were meant for the dialogue, not for this.
	FlushConsoleInputBuffer(in);
	// Ctrl+C and closing the window end the program as they always do;
	// Ctrl+Z, or a console that can no longer be read, end the wait.
	INPUT_RECORD event;
	DWORD count;
	while (ReadConsoleInputA(in, &event, 1, &count) && count == 1) {
		const KEY_EVENT_RECORD &key = event.Event.KeyEvent;
		if (event.EventType == KEY_EVENT && key.bKeyDown &&
		    (key.wVirtualKeyCode == VK_RETURN || key.uChar.AsciiChar == '\x1a'))
			return;
	}
}
#elif __has_include(<termios.h>)
bool input_is_keyboard()
{
	return isatty(STDIN_FILENO);
}

// The program leads its terminal's session, as a terminal window starts
// the program it was opened for, and both its standard input and output
// are that terminal. Started from a shell, the shell leads the session.
// tcgetpgrp answers only for the caller's own terminal, and there names
// the leader's group; tcgetsid would say the same, but qemu's user-mode
// emulator, which runs the program for other CPUs, answers it wrongly.
bool window_is_its_own()
{
	const pid_t self = getpid();
	return getsid(0) == self && tcgetpgrp(STDIN_FILENO) == self &&
	       tcgetpgrp(STDOUT_FILENO) == self;
}

void wait_for_enter()
{
	// Keys typed ahead were meant for the dialogue, not for this; so were
	// the bytes that standard input holds, which are left where they are.
	tcflush(STDIN_FILENO, TCIFLUSH);
	// The terminal hands over a line at Enter, or at Ctrl+D; either ends
	// the wait, and so does a terminal that can no longer be read.
	// Ctrl+C and closing the window end the program as they always do.
	char line[256];
	while (read(STDIN_FILENO, line, sizeof line) < 0 && errno == EINTR)
		;
}
#else
// Neither (WASI, say): no keyboard to ask again at, no window to keep.
bool input_is_keyboard()
{
	return false;
}

bool window_is_its_own()
{
	return false;
}

void wait_for_enter() {}
#endif

// `line_open`: the sum leaves its line open; an error line, the usage text
// and the version end theirs.
void keep_own_window_open(bool line_open)
{
	if (!window_is_its_own())
		return;
	if (line_open)
		std::fputc('\n', stdout);
	std::fputs("Apasati Enter pentru a inchide fereastra.", stdout);
	std::fflush(stdout);
	wait_for_enter();
}

// The blanks that separate words: space, tab, LF, VT, FF and CR.
bool is_blank(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

// A text file saved by a Windows editor may begin with a byte order mark:
// UTF-8's is skipped, and UTF-16 text cannot be read as numbers at all.
enum class Mark { none, skipped, utf16, cut_short };

Mark skip_byte_order_mark()
{
	int c = std::getc(stdin);
	if (c == 0xEF) {
		if ((c = std::getc(stdin)) == 0xBB && (c = std::getc(stdin)) == 0xBF)
			return Mark::skipped;
	} else if (c == 0xFF || c == 0xFE) {
		const int second = c == 0xFF ? 0xFE : 0xFF;
		if ((c = std::getc(stdin)) == second)
			return Mark::utf16;
	} else {
		std::ungetc(c, stdin);
		return Mark::none;
	}
	// The bytes taken begin a word that no number begins with.
	std::ungetc(c, stdin);
	return Mark::cut_short;
}

// Reads the next word of standard input, byte by byte, and takes it as a
// number when it is one whole: an optional sign and decimal digits, nothing
// else. Memory stays the same however long the word or the blanks before
// it. The blank that ends the word is left for the next read. Returns
// whether `value` was read; if not, `problem` says why.
bool read_number(std::int32_t &value, Problem &problem)
{
	// The prompt is on screen before the program waits for its answer.
	std::fflush(stdout);

	// Only the very first bytes of the input can be a byte order mark.
	static bool at_start = true;
	bool other_bytes = false;
	if (at_start) {
		at_start = false;
		const Mark mark = skip_byte_order_mark();
		if (mark == Mark::utf16) {
			problem = Problem::input_in_utf16;
			return false;
		}
		other_bytes = mark == Mark::cut_short;
	}

	int c = std::getc(stdin);
	bool negative = false;
	if (!other_bytes) {
		while (is_blank(c))
			c = std::getc(stdin);
		if (c == EOF) {
			problem = std::ferror(stdin) ? Problem::input_unreadable : Problem::input_ended;
			return false;
		}
		if (c == '+' || c == '-') {
			negative = c == '-';
			c = std::getc(stdin);
		}
	}

	// Past the limit the magnitude is out of range however it goes on, so
	// it stops growing there.
	const std::int64_t limit = std::int64_t{INT32_MAX} + 1;
	std::int64_t magnitude = 0;
	bool digits = false;
	for (; c != EOF && !is_blank(c); c = std::getc(stdin)) {
		if (c >= '0' && c <= '9') {
			digits = true;
			if (magnitude <= limit)
				magnitude = magnitude * 10 + (c - '0');
		} else {
			other_bytes = true;
		}
	}
	// A read error is not the end of the word.
	if (c == EOF && std::ferror(stdin)) {
		problem = Problem::input_unreadable;
		return false;
	}
	std::ungetc(c, stdin);

	if (other_bytes || !digits) {
		problem = Problem::not_a_number;
		return false;
	}
	const std::int64_t number = negative ? -magnitude : magnitude;
	if (number < INT32_MIN || number > INT32_MAX) {
		problem = Problem::out_of_range;
		return false;
	}
	value = static_cast<std::int32_t>(number);
	return true;
}

// What was typed on a line after a mistake was meant for other prompts.
void drop_rest_of_line()
{
	int c;
	do
		c = std::getc(stdin);
	while (c != EOF && c != '\n');
}

// What the dialogue asks for: the prompt, what the error line calls the
// answer, and the most it may be.
struct Question {
	const char *prompt;
	Subject about;
	std::int32_t at_most;
};

// Writes the prompt and reads its answer. A wrong answer is reported; a
// person at the keyboard is then asked again, anyone else has the run
// stopped. Returns whether the answer was read.
bool ask(const Question &question, std::int32_t &value, bool at_keyboard)
{
	for (;;) {
		std::fputs(question.prompt, stdout);
		Problem problem;
		if (read_number(value, problem)) {
			if (value <= question.at_most)
				return true;
			problem = Problem::order_too_large;
		}
		report(problem, question.about);
		const bool typo = problem == Problem::not_a_number ||
		                  problem == Problem::out_of_range ||
		                  problem == Problem::order_too_large;
		if (!at_keyboard || !typo)
			return false;
		drop_rest_of_line();
	}
}

// An element's prompt, "a[2][1]=", and its name in an error line,
// "elementul a[2][1]", counted from 1. One is made for every element, so
// its few characters are put in place one by one.
class Element {
public:
	Element(std::int32_t i, std::int32_t j)
	{
		*put_name(name_, i, j) = '\0';
		char *end = put_name(prompt_, i, j);
		*end++ = '=';
		*end = '\0';
	}

	Question question() const
	{
		return {prompt_, {"elementul ", name_}, INT32_MAX};
	}

private:
	static char *put_name(char *at, std::int32_t i, std::int32_t j)
	{
		*at++ = 'a';
		return put_index(put_index(at, i), j);
	}

	// "[2]" for the row or column of index 1: people count from 1.
	static char *put_index(char *at, std::int32_t index)
	{
		static_assert(max_order <= 99, "room for two digits in each of row and column");
		const std::int32_t count = index + 1;
		*at++ = '[';
		if (count >= 10)
			*at++ = static_cast<char>('0' + count / 10);
		*at++ = static_cast<char>('0' + count % 10);
		*at++ = ']';
		return at;
	}

	char name_[sizeof "a[99][99]"];
	char prompt_[sizeof "a[99][99]="];
};

// The web page's build draws the matrix beside the dialogue, and the sum
// below it, from what the program takes and writes, and defines these to
// hand it each answer taken and the sum (web/program.cpp). Everywhere else
// they are nothing.
#ifndef ORDER_TAKEN
#define ORDER_TAKEN(order) ((void)0)
#endif
#ifndef ELEMENT_TAKEN
#define ELEMENT_TAKEN(row, column, value) ((void)0)
#endif
#ifndef SUM_WRITTEN
#define SUM_WRITTEN(sum) ((void)0)
#endif

int hold_dialogue()
{
	std::int32_t a[max_order][max_order];
	std::int32_t n;
	std::int64_t suma = 0; // ten 32-bit elements always fit
	const bool at_keyboard = input_is_keyboard();

	if (!ask({"Matricea patratica de ordin ", "ordinul", max_order}, n, at_keyboard))
		return 1;
	ORDER_TAKEN(n);
	for (std::int32_t i = 0; i < n; i++)
		for (std::int32_t j = 0; j < n; j++) {
			const Element element(i, j);
			if (!ask(element.question(), a[i][j], at_keyboard))
				return 1;
			ELEMENT_TAKEN(i, j, a[i][j]);
		}

	for (std::int32_t i = 0; i < n; i++)
		suma += a[i][i];
	char sum[sizeof "-9223372036854775808"];
	put_decimal(sum, suma);
	std::fputs("Suma elementelor de pe diagonala principala este ", stdout);
	std::fputs(sum, stdout);
	SUM_WRITTEN(suma);
	return written();
}

} // namespace

int main(int argc, char *argv[])
{
	const bool dialogue = argc == 1 || (argc == 2 && std::strcmp(argv[1], "--") == 0);
	const int status = dialogue ? hold_dialogue() : answer_options(argc, argv);
	keep_own_window_open(dialogue && status == 0);
	return status;
}
