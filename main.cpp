// suma-diagonala: asks for the order of a square matrix of integers and for
// each of its elements, then writes the sum of the main diagonal.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const char program[] = "suma-diagonala";
const std::int32_t max_order = 10;
const char order_too_large[] = "poate fi cel mult 10";
static_assert(max_order == 10, "order_too_large names the limit");
const char not_a_number[] = "nu este un numar intreg";
const char unreadable[] = "nu s-a putut citi";
const char in_utf16[] = "este in UTF-16 (salvati fisierul ca ANSI sau UTF-8)";

const char usage[] =
	"Utilizare: suma-diagonala [--help | --version]\n"
	"\n"
	"Cere ordinul unei matrice patratice de numere intregi (cel mult 10), apoi\n"
	"fiecare element, rand cu rand, si scrie suma elementelor de pe diagonala\n"
	"principala. Numerele se citesc de la intrarea standard.\n"
	"\n"
	"Optiuni:\n"
	"  --help     afiseaza acest text\n"
	"  --version  afiseaza versiunea\n"
#ifdef _WIN32
	"  /?         la fel ca --help\n"
	"\n"
	"Mai multe in README.txt, langa program.\n";
#else
	"\n"
	"Mai multe in manual: man suma-diagonala\n";
#endif

#ifdef _WIN32
// A console window that Windows opened for this program alone (it was
// double-clicked) closes the moment the program ends, and the sum or the
// error line goes with it. Such a window stays until a fresh Enter.
void keep_own_window_open()
{
	HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
	DWORD mode, first;
	if (GetConsoleProcessList(&first, 1) != 1 || !GetConsoleMode(in, &mode) ||
	    !GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode))
		return;
	std::cout << "\nApasati Enter pentru a inchide fereastra." << std::flush;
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
#else
void keep_own_window_open() {}
#endif

// Every run ends here, with the status it ends with.
int finish(int status)
{
	keep_own_window_open();
	return status;
}

// Says on standard error what stopped the run, and returns its exit status.
int fail(const std::string &about, const char *why, int status = 1)
{
	// A failure of standard input itself is named as such, whichever
	// number was being read.
	const bool input_failed = why == unreadable || why == in_utf16;
	std::cerr << program << ": " << (input_failed ? "intrarea standard" : about)
	          << ": " << why << '\n';
	return finish(status);
}

// Output that never reached its reader is no success.
int finish_output()
{
	if (!std::cout.flush())
		return fail("iesirea standard", "nu s-a putut scrie");
	return finish(0);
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

// The dialogue takes no arguments; these are the options every packaged
// tool answers. An argument that is not one of them is refused before
// anything is written.
int answer_options(int argc, char *argv[])
{
	for (int k = 1; k < argc; k++) {
		if (asks_for_help(argv[k]) || asks_for_version(argv[k]))
			continue;
		// Every text written is plain ASCII, the argument's echo too.
		std::string shown = "argumentul \"";
		for (const char *c = argv[k]; *c != '\0'; c++)
			shown += *c >= ' ' && *c <= '~' ? *c : '?';
		return fail(shown + "\"", "necunoscut (vezi --help)", 2);
	}
	if (asks_for_help(argv[1]))
		std::cout << usage;
	else
		std::cout << program << ' ' << PROGRAM_VERSION << '\n';
	return finish_output();
}

// A text file saved by a Windows editor may begin with a byte order mark:
// UTF-8's is skipped, and UTF-16 text cannot be read as numbers at all.
// No number begins with any of these bytes, so a start that is not a whole
// mark is simply not a number.
const char *skip_byte_order_mark()
{
	const int first = std::cin.peek();
	if (first != 0xEF && first != 0xFE && first != 0xFF)
		return nullptr;
	std::cin.get();
	if (first == 0xEF) {
		if (std::cin.get() == 0xBB && std::cin.get() == 0xBF)
			return nullptr;
	} else if (std::cin.get() == (first == 0xFF ? 0xFE : 0xFF)) {
		return in_utf16;
	}
	return std::ferror(stdin) ? unreadable : not_a_number;
}

// Reads the next integer from standard input. Returns nullptr when it was
// read, otherwise why there is no number to take: `unreadable` when
// standard input itself failed.
const char *read_number(std::int32_t &value)
{
	// Skipping the blanks first tells a missing number from a lone sign.
	bool ended = (std::cin >> std::ws).eof();
	if (!ended)
		std::cin >> value;
	// The C++ stream takes a read error for the end of the input; the C
	// stream under it, which it stays synchronised with, tells them apart.
	if (std::ferror(stdin))
		return unreadable;
	if (ended)
		return "lipseste (intrarea s-a terminat)";
	if (!std::cin.fail())
		return nullptr;
	// A failed extraction leaves 0 when no digits came, and the nearest
	// limit when the number does not fit.
	if (value == 0)
		return not_a_number;
	return "numar in afara intervalului [-2147483648, 2147483647]";
}

} // namespace

int main(int argc, char *argv[])
{
	std::int32_t a[max_order][max_order];
	std::int32_t n;
	std::int64_t suma = 0; // ten 32-bit elements always fit
	const char *error;

	if (argc > 1)
		return answer_options(argc, argv);

	// Standard input is tied to standard output, so each prompt is
	// flushed before the read that waits for its answer.
	std::cout << "Matricea patratica de ordin ";
	if ((error = skip_byte_order_mark()) != nullptr || (error = read_number(n)) != nullptr)
		return fail("ordinul", error);
	if (n > max_order)
		return fail("ordinul", order_too_large);

	for (std::int32_t i = 0; i < n; i++)
		for (std::int32_t j = 0; j < n; j++) {
			std::cout << "a[" << i + 1 << "][" << j + 1 << "]=";
			if ((error = read_number(a[i][j])) != nullptr) {
				char element[sizeof "elementul a[-2147483648][-2147483648]"];
				std::snprintf(element, sizeof element, "elementul a[%d][%d]",
				              static_cast<int>(i + 1), static_cast<int>(j + 1));
				return fail(element, error);
			}
		}

	for (std::int32_t i = 0; i < n; i++)
		suma += a[i][i];
	std::cout << "Suma elementelor de pe diagonala principala este " << suma;
	return finish_output();
}
