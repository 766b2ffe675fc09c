// Black-box tests: each case feeds standard input to the program and checks
// standard output byte for byte, standard error and the exit status.

#include "child.hpp"

#include <csignal>
#include <iostream>
#include <ostream>
#include <regex>
#include <vector>

#include <gtest/gtest.h>

// Found by argument-dependent lookup, so they live beside Stdin and Stdout.
static void PrintTo(Stdin from, std::ostream *os)
{
	*os << (from == Stdin::directory ? "Directory" : "Closed");
}

static void PrintTo(Stdout to, std::ostream *os)
{
	*os << (to == Stdout::dev_full ? "DevFull" : "Closed");
}

namespace {

using namespace std::chrono_literals;

const std::string ask_order = "Matricea patratica de ordin ";
const std::string tell_sum = "Suma elementelor de pe diagonala principala este ";
const std::string prompts_2 = "a[1][1]=a[1][2]=a[2][1]=a[2][2]=";
const std::string prompts_3 = "a[1][1]=a[1][2]=a[1][3]=a[2][1]=a[2][2]=a[2][3]=a[3][1]=a[3][2]=a[3][3]=";

// Long enough for a program that runs ahead to show it.
constexpr auto quiet = 300ms;

std::string prompts_10()
{
	std::string prompts;
	for (int row = 1; row <= 10; row++)
		for (int col = 1; col <= 10; col++)
			prompts += "a[" + std::to_string(row) + "][" + std::to_string(col) + "]=";
	return prompts;
}

// "10" and then the numbers from 1 to `last`, one per element, row by row.
std::string order_10_counting_to(int last)
{
	std::string input = "10\n";
	for (int k = 1; k <= last; k++)
		input += std::to_string(k) + (k % 10 == 0 ? "\n" : " ");
	return input;
}

// Windows ends standard error lines with CR LF.
std::string unix_lines(std::string text)
{
	for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
		text.erase(at, 1);
	return text;
}

std::string error_line(const std::string &message)
{
	return "suma-diagonala: " + message + "\n";
}

// A Windows program is started through its .exe; it writes its text lines
// with CR LF, takes /? for --help, and reads its input in text mode.
bool windows_program()
{
	const std::string &command = program_command.back();
	return command.size() > 4 && command.compare(command.size() - 4, 4, ".exe") == 0;
}

// Where a row of a table holds: most hold everywhere.
enum class Only { everywhere, windows, posix };

bool holds_here(Only only)
{
	return only == Only::everywhere || (only == Only::windows) == windows_program();
}

// Good input: the prompts for the elements, then the sum.
struct GoodCase {
	const char *name;
	std::string input;
	std::string element_prompts;
	std::string sum;
	Only only = Only::everywhere;
};

void PrintTo(const GoodCase &c, std::ostream *os) { *os << c.name; }

const GoodCase good_cases[] = {
	// name                      input                                    element prompts  sum
	{"Order3ByRows",             "3\n1 2 3\n4 5 6\n7 8 9\n",              prompts_3,       "15"},
	{"Order3OnePerLine",         "3\n1\n2\n3\n4\n5\n6\n7\n8\n9\n",        prompts_3,       "15"},
	{"Order2OneLineNoNewline",   "2 5 1 7 3",                             prompts_2,       "8"},
	{"Order1",                   "1\n-7\n",                               "a[1][1]=",      "-7"},
	{"Order0",                   "0\n",                                   "",              "0"},
	{"NegativeOrder",            "-4\n",                                  "",              "0"},
	{"Order10",                  order_10_counting_to(100),               prompts_10(),    "505"},
	{"OffDiagonalIgnored",       "2\n1 2147483647\n-2147483648 1\n",      prompts_2,       "2"},
	{"NegativeSum",              "2\n-3 100\n100 -4\n",                   prompts_2,       "-7"},
	{"SumAbove32Bits",           "2\n2147483647 0\n0 1\n",                prompts_2,       "2147483648"},
	{"SumBelow32Bits",           "2\n-2147483648 0\n0 -1\n",              prompts_2,       "-2147483649"},
	{"SignsAndLeadingZeros",     "+2\n+05 -0\n0 007\n",                   prompts_2,       "12"},
	{"LongRunOfLeadingZeros",    "1 -" + std::string(100000, '0') + "2147483648", "a[1][1]=", "-2147483648"},
	{"LongRunOfBlanks",          "1" + std::string(100000, ' ') + "\n\t4", "a[1][1]=",      "4"},
	{"TabsAndCrLf",              "2\r\n\t5\t1\r\n7\t3\r\n",               prompts_2,       "8"},
	{"InputAfterLastIgnored",    "1 5 abc 99999999999",                   "a[1][1]=",      "5"},
	// As Notepad saves UTF-8: a byte order mark first, lines ending in CR LF.
	{"Utf8MarkSkipped",          "\xEF\xBB\xBF" "2 5 1 7 3",                 prompts_2,       "8"},
	{"Utf8MarkThenCrLfLines",    "\xEF\xBB\xBF" "3\r\n1 2 3\r\n4 5 6\r\n7 8 9\r\n", prompts_3,  "15"},
	// Windows' text mode ends the input at Ctrl+Z (0x1A), in a file or pipe too.
	{"CtrlZEndsInput",           "1 5\x1A 9",                               "a[1][1]=",      "5", Only::windows},
};

class Good : public testing::TestWithParam<GoodCase> {};

TEST_P(Good, WritesPromptsAndSum)
{
	const GoodCase &c = GetParam();
	if (!holds_here(c.only))
		GTEST_SKIP() << "not on this system";
	Result r = run(c.input);
	EXPECT_EQ(r.out, ask_order + c.element_prompts + tell_sum + c.sum);
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, Good, testing::ValuesIn(good_cases),
                         [](const auto &info) { return info.param.name; });

// Bad input: the run stops at the read that failed, with one line that
// says what and where.
struct BadCase {
	const char *name;
	std::string input;
	std::string output; // everything written before the failed read
	std::string error;
	Only only = Only::everywhere;
};

void PrintTo(const BadCase &c, std::ostream *os) { *os << c.name; }

const std::string not_a_number = "nu este un numar intreg";
const std::string out_of_range = "numar in afara intervalului [-2147483648, 2147483647]";
const std::string input_ended = "lipseste (intrarea s-a terminat)";
const std::string in_utf16 = "intrarea standard: este in UTF-16 (salvati fisierul ca ANSI sau UTF-8)";
// "2 5 1 7 3" as Notepad saves it as "Unicode" (little-endian UTF-16), and
// big-endian.
const std::string utf16le = std::string("\xFF\xFE" "2\0 \0" "5\0 \0" "1\0 \0" "7\0 \0" "3\0", 20);
const std::string utf16be = std::string("\xFE\xFF" "\0" "2\0 \0" "5\0 \0" "1\0 \0" "7\0 \0" "3", 20);

const BadCase bad_cases[] = {
	// name                 input                     output written                     error
	{"NoInput",             "",                       ask_order,                         "ordinul: " + input_ended},
	{"OnlyBlanks",          " \n\t\r\n",              ask_order,                         "ordinul: " + input_ended},
	{"OrderWord",           "doi\n1 2 3 4\n",         ask_order,                         "ordinul: " + not_a_number},
	{"OrderLoneMinus",      "-\n",                    ask_order,                         "ordinul: " + not_a_number},
	{"OrderLonePlusAtEnd",  "+",                      ask_order,                         "ordinul: " + not_a_number},
	{"OrderSignThenBlank",  "+ 2 1 2 3 4",            ask_order,                         "ordinul: " + not_a_number},
	{"OrderPointFirst",     ".5\n",                   ask_order,                         "ordinul: " + not_a_number},
	{"OrderAboveInt32",     "2147483648\n",           ask_order,                         "ordinul: " + out_of_range},
	{"OrderBelowInt32",     "-2147483649\n",          ask_order,                         "ordinul: " + out_of_range},
	{"OrderHuge",           "99999999999999999999\n", ask_order,                         "ordinul: " + out_of_range},
	{"Order11",             "11\n1 2 3\n",            ask_order,                         "ordinul: poate fi cel mult 10"},
	{"OrderInt32Max",       "2147483647\n",           ask_order,                         "ordinul: poate fi cel mult 10"},
	// A number is a whole word: a word that only begins like one is not one.
	{"OrderWithLetter",     "2x 5 1 7 3",             ask_order,                         "ordinul: " + not_a_number},
	{"Exponent",            "1 1e3",                  ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"Hexadecimal",         "1 0x10\n",               ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"TrailingMinus",       "1 5-\n",                 ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"TrailingLetterAtEnd", "1 4x",                   ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"DecimalPoint",        "2\n1.5 2 3 4\n",         ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"MinusInside",         "2\n5-3 1 1\n",           ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"TwoSigns",            "1 +-5\n",                ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"NulInWord",           std::string("1 5\0" "7\n", 6), ask_order + "a[1][1]=",     "elementul a[1][1]: " + not_a_number},
	{"LongWordOfDigits",    "1 " + std::string(100000, '7'), ask_order + "a[1][1]=",     "elementul a[1][1]: " + out_of_range},
	{"LongWordEndingInX",   "1 " + std::string(100000, '7') + "x", ask_order + "a[1][1]=", "elementul a[1][1]: " + not_a_number},
	{"ElementMissing",      "2\n1 2\n3\n",            ask_order + prompts_2,             "elementul a[2][2]: " + input_ended},
	{"ElementWord",         "2\n1 x 3 4\n",           ask_order + "a[1][1]=a[1][2]=",    "elementul a[1][2]: " + not_a_number},
	{"ElementLoneSign",     "1 -",                    ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"ElementAboveInt32",   "1 2147483648",           ask_order + "a[1][1]=",            "elementul a[1][1]: " + out_of_range},
	{"ElementBelowInt32",   "3 1 2 3 -2147483649 5",  ask_order + "a[1][1]=a[1][2]=a[1][3]=a[2][1]=",
	                                                                                     "elementul a[2][1]: " + out_of_range},
	{"LastOfOrder10Missing", order_10_counting_to(99), ask_order + prompts_10(),         "elementul a[10][10]: " + input_ended},
	{"Utf16LittleEndian",   utf16le,                  ask_order,                         in_utf16},
	{"Utf16BigEndian",      utf16be,                  ask_order,                         in_utf16},
	// A byte order mark counts only whole, once, at the very start.
	{"Utf8MarkCut",         "\xEF\xBB" "2 5 1 7 3",     ask_order,                         "ordinul: " + not_a_number},
	{"Utf8MarkTwice",       "\xEF\xBB\xBF\xEF\xBB\xBF" "1 5", ask_order,                      "ordinul: " + not_a_number},
	{"Utf8MarkAfterBlank",  " \xEF\xBB\xBF" "1 5",       ask_order,                         "ordinul: " + not_a_number},
	{"Utf8MarkAtElement",   "2 \xEF\xBB\xBF" "5 1 7 3",  ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	{"Utf16MarkAtElement",  "1 \xFF\xFE" "5",           ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number},
	// Elsewhere Ctrl+Z (0x1A) is a byte like any other.
	{"CtrlZInWord",         "1 5\x1A 9",               ask_order + "a[1][1]=",            "elementul a[1][1]: " + not_a_number,
	                                                                                     Only::posix},
};

class Bad : public testing::TestWithParam<BadCase> {};

TEST_P(Bad, StopsWithOneErrorLine)
{
	const BadCase &c = GetParam();
	if (!holds_here(c.only))
		GTEST_SKIP() << "not on this system";
	Result r = run(c.input);
	EXPECT_EQ(r.out, c.output);
	EXPECT_EQ(unix_lines(r.err), error_line(c.error));
	EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, Bad, testing::ValuesIn(bad_cases),
                         [](const auto &info) { return info.param.name; });

// Over pipes, as another program would hold the dialogue: each prompt must
// arrive before the program waits, and the program must then really wait.
TEST(Pipes, EachPromptArrivesAndTheProgramWaits)
{
	struct Step {
		std::string send;
		std::string expect;
	};
	const Step steps[] = {
		{"", ask_order},
		{"2\n", "a[1][1]="},
		{"4", ""}, // the number may go on: nothing to answer yet
		{"2 ", "a[1][2]="},
		{"1\n", "a[2][1]="},
		{"7\n", "a[2][2]="},
	};
	Child child;
	for (const Step &step : steps) {
		SCOPED_TRACE("after sending \"" + step.send + "\"");
		child.send(step.send);
		ASSERT_EQ(child.read_output(step.expect.size(), patience), step.expect);
		ASSERT_EQ(child.read_output(1, quiet), "") << "ran ahead without input";
		ASSERT_TRUE(child.running()) << "ended without waiting for input";
	}
	child.send("3\n");
	Result r = child.finish();
	EXPECT_EQ(r.out, tell_sum + "45");
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, 0);
}

TEST(Pipes, BadAnswerEndsTheDialogueAtOnce)
{
	Child child;
	child.send("2\n");
	ASSERT_EQ(child.read_output(ask_order.size() + 8, patience), ask_order + "a[1][1]=");
	child.send("x\n"); // input stays open: the program must not wait for more
	ASSERT_TRUE(child.exits_within(patience));
	Result r = child.finish();
	EXPECT_EQ(r.out, "");
	EXPECT_EQ(unix_lines(r.err), error_line("elementul a[1][1]: " + not_a_number));
	EXPECT_EQ(r.status, 1);
}

// Input that cannot be read is a failure of its own, not the end of input.
class Unreadable : public testing::TestWithParam<Stdin> {};

TEST_P(Unreadable, ReportsTheFailedRead)
{
	Result r = run("", Stdout::pipe, GetParam());
	EXPECT_EQ(r.out, ask_order);
	EXPECT_EQ(unix_lines(r.err), error_line("intrarea standard: nu s-a putut citi"));
	EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Stdin, Unreadable, testing::Values(Stdin::directory, Stdin::closed),
                         [](const auto &info) { return testing::PrintToString(info.param); });

// Output that cannot be written is a failure, never a quiet success.
class Unwritable : public testing::TestWithParam<Stdout> {};

TEST_P(Unwritable, ReportsTheLostOutput)
{
	Result r = run("2 5 1 7 3\n", GetParam());
	EXPECT_EQ(unix_lines(r.err), error_line("iesirea standard: nu s-a putut scrie"));
	EXPECT_EQ(r.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Stdout, Unwritable, testing::Values(Stdout::dev_full, Stdout::closed),
                         [](const auto &info) { return testing::PrintToString(info.param); });

// What an option's run writes on standard output: the usage text; a
// version line, the program's name and a version of three numbers (which
// version, CI checks against the changelog's last entry); or nothing.
//
// The usage text is checked for what a reader needs of it, not as a copy
// of main.cpp's: how to call the program, each option, where more is told
// for this build (the manual where there is one, the note beside a Windows
// program) and the guide; lines that an 80-column console shows whole, in
// plain ASCII, each ended.
bool is_usage(const std::string &out)
{
	const std::string text = unix_lines(out);
	std::vector<std::string> needed = {"Utilizare: suma-diagonala [--help | --version]\n\n", "\n  --help ",
	                                   "\n  --version ", "\nMai multe:\n", "  docs/elevi-si-profesori.md "};
	needed.push_back(windows_program() ? "\n  /? " : "\n  man -L ro suma-diagonala ");
	if (windows_program())
		needed.push_back("\n  README.txt, langa program ");
	if (text.rfind(needed[0], 0) != 0 || text.empty() || text.back() != '\n')
		return false;
	for (const std::string &part : needed)
		if (text.find(part) == std::string::npos)
			return false;
	std::size_t column = 0;
	for (char c : text) {
		if (c == '\n')
			column = 0;
		else if (c < ' ' || c > '~' || ++column > 79)
			return false;
	}
	return true;
}
bool is_version(const std::string &out)
{
	return std::regex_match(unix_lines(out), std::regex("suma-diagonala [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}
bool is_nothing(const std::string &out) { return out.empty(); }

// Options: answered without a dialogue; anything else is refused.
struct OptionCase {
	const char *name;
	std::vector<std::string> arguments;
	bool (*output)(const std::string &);
	std::string error;
	int status;
};

void PrintTo(const OptionCase &c, std::ostream *os) { *os << c.name; }

const std::string see_help = "necunoscut (vedeti --help)";

const OptionCase option_cases[] = {
	// name                 arguments                    output      error                                          status
	{"Help",                {"--help"},                  is_usage,   "",                                            0},
	{"Version",             {"--version"},               is_version, "",                                            0},
	{"FirstOptionAnswers",  {"--version", "--help"},     is_version, "",                                            0},
	{"Unknown",             {"-h"},                      is_nothing, "argumentul \"-h\": " + see_help,              2},
	{"UnknownAfterHelp",    {"--help", "2"},             is_nothing, "argumentul \"2\": " + see_help,               2},
	{"Empty",               {""},                        is_nothing, "argumentul \"\": " + see_help,                2},
	{"ControlsShownAsMarks", {"a\tb\x1b[2J"},              is_nothing, "argumentul \"a?b?[2J\": " + see_help,         2},
	// "--" ends the options; the dialogue takes no operand after it.
	{"OptionBeforeDashes",  {"--version", "--"},         is_version, "",                                            0},
	{"OperandAfterDashes",  {"--", "2"},                 is_nothing, "argumentul \"2\": " + see_help,               2},
	{"OptionAfterDashes",   {"--", "--help"},            is_nothing, "argumentul \"--help\": " + see_help,          2},
	{"DashesTwice",         {"--", "--"},                is_nothing, "argumentul \"--\": " + see_help,              2},
};

class Options : public testing::TestWithParam<OptionCase> {};

TEST_P(Options, AnswerOrRefuse)
{
	const OptionCase &c = GetParam();
	Result r = run_with(c.arguments);
	EXPECT_TRUE(c.output(r.out)) << "standard output: " << testing::PrintToString(r.out);
	EXPECT_EQ(unix_lines(r.err), c.error.empty() ? "" : error_line(c.error));
	EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, Options, testing::ValuesIn(option_cases),
                         [](const auto &info) { return info.param.name; });

TEST(CommandLine, SlashQuestionIsHelpOnlyOnWindows)
{
	Result r = run_with({"/?"});
	if (windows_program()) {
		EXPECT_TRUE(is_usage(r.out)) << "standard output: " << testing::PrintToString(r.out);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(r.status, 0);
	} else {
		EXPECT_EQ(r.out, "");
		EXPECT_EQ(r.err, error_line("argumentul \"/?\": " + see_help));
		EXPECT_EQ(r.status, 2);
	}
}

TEST(CommandLine, DashesAloneHoldTheDialogue)
{
	Result r = run_with({"--"}, Stdout::pipe, "2 5 1 7 3");
	EXPECT_EQ(r.out, ask_order + prompts_2 + tell_sum + "8");
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.status, 0);
}

TEST(CommandLine, HelpThatCannotBeWrittenFails)
{
	Result r = run_with({"--help"}, Stdout::dev_full);
	EXPECT_EQ(unix_lines(r.err), error_line("iesirea standard: nu s-a putut scrie"));
	EXPECT_EQ(r.status, 1);
}

// Like other Unix tools, the program is ended by SIGPIPE when its reader
// has gone. Windows has no SIGPIPE: there that is output that cannot be
// written, and only a Windows program ends its error line in CR LF.
TEST(Pipes, ReaderGoneEndsTheProgram)
{
	Result r = run("2 5 1 7 3\n", Stdout::reader_gone);
	if (r.err == "suma-diagonala: iesirea standard: nu s-a putut scrie\r\n") {
		EXPECT_EQ(r.status, 1);
	} else {
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(r.status, 128 + SIGPIPE);
	}
}

// At a terminal a person types the answers, and a mistyped word is asked
// for again: its error line, the rest of its line dropped, the same prompt.
// Each step types a line and shows what the screen shows next.
// What is typed at once, and what the screen then shows. A key typed
// ahead of the program's answer may be echoed before it or after it, as the
// terminal takes the keys in one piece or two: `also` is the screen of the
// other order, where a step allows both.
struct Keystrokes {
	std::string typed;
	std::string shown;
	std::string also = "";
};

struct TerminalCase {
	const char *name;
	std::vector<Keystrokes> steps;
	int status;
};

void PrintTo(const TerminalCase &c, std::ostream *os) { *os << c.name; }

const TerminalCase terminal_cases[] = {
	{"BadOrder", {
		{"",        ask_order},
		{"doi 2\n", "doi 2\nsuma-diagonala: ordinul: " + not_a_number + "\n" + ask_order},
		{"1\n",     "1\na[1][1]="},
		{"5\n",     "5\n" + tell_sum + "5"}}, 0},
	{"OrderAbove10", {
		{"",        ask_order},
		{"11\n",    "11\nsuma-diagonala: ordinul: poate fi cel mult 10\n" + ask_order},
		{"1 -3\n",  "1 -3\na[1][1]=" + tell_sum + "-3"}}, 0},
	{"BadElement", {
		{"",        ask_order},
		{"2\n",     "2\na[1][1]="},
		{"5 1\n",   "5 1\na[1][2]=a[2][1]="},
		{"7x\n",    "7x\nsuma-diagonala: elementul a[2][1]: " + not_a_number + "\na[2][1]="},
		{"7 3\n",   "7 3\na[2][2]=" + tell_sum + "8"}}, 0},
	{"BadWordThenMoreOnItsLine", {
		{"",        ask_order},
		{"2\n",     "2\na[1][1]="},
		{"5 x 9 9\n", "5 x 9 9\na[1][2]=suma-diagonala: elementul a[1][2]: " + not_a_number + "\na[1][2]="},
		{"1 7 3\n", "1 7 3\na[2][1]=a[2][2]=" + tell_sum + "8"}}, 0},
	{"OutOfRange", {
		{"",        ask_order},
		{"1\n",     "1\na[1][1]="},
		{"2147483648\n", "2147483648\nsuma-diagonala: elementul a[1][1]: " + out_of_range + "\na[1][1]="},
		{"2147483647\n", "2147483647\n" + tell_sum + "2147483647"}}, 0},
	// Backspace erases a typed character before Enter hands the line over.
	{"TypoErasedWithBackspace", {
		{"",        ask_order},
		{"1\n",     "1\na[1][1]="},
		{"5x\x7f\n", "5x\b \b\n" + tell_sum + "5"}}, 0},
	// Ctrl+D at the start of a line ends the input, and the run, as ever.
	{"EndOfInputStillEnds", {
		{"",        ask_order},
		{"1\n",     "1\na[1][1]="},
		{"x\n",     "x\nsuma-diagonala: elementul a[1][1]: " + not_a_number + "\na[1][1]="},
		{"\x04",    "suma-diagonala: elementul a[1][1]: " + input_ended + "\n"}}, 1},
};

// A terminal ends each line it shows with CR LF.
std::string terminal_lines(std::string text)
{
	for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
		text.insert(at, 1, '\r');
	return text;
}

class AtTerminal : public testing::TestWithParam<TerminalCase> {};

TEST_P(AtTerminal, AsksAgainAfterATypo)
{
	// The Windows programs are tried at a console of their own instead.
	if (windows_program())
		GTEST_SKIP() << "a Windows program has a console, not a terminal";
	const TerminalCase &c = GetParam();
	Terminal terminal;
	for (const Keystrokes &step : c.steps) {
		SCOPED_TRACE("after typing \"" + step.typed + "\"");
		terminal.type(step.typed);
		const std::string shown = terminal_lines(step.shown);
		ASSERT_EQ(terminal.screen(shown.size(), patience), shown);
	}
	EXPECT_EQ(terminal.exit_status(patience), c.status);
	EXPECT_EQ(terminal.screen(1, quiet), "") << "wrote more than expected";
}

INSTANTIATE_TEST_SUITE_P(Keyboard, AtTerminal, testing::ValuesIn(terminal_cases),
                         [](const auto &info) { return info.param.name; });

// A terminal window opened for the program alone closes when it ends:
// there it keeps its last words on screen until Enter, or Ctrl+D. Started
// from a shell, it never waits. Each case's steps run to the program's last
// words; then, if it waits, the key that ends the wait and its echo.
const std::string press_enter = "Apasati Enter pentru a inchide fereastra.";

struct WindowCase {
	const char *name;
	Start start;
	std::vector<Keystrokes> steps;
	bool waits;
	Keystrokes closing;
	int status;
};

void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }

const Keystrokes enter = {"\n", "\n"};
const Keystrokes ctrl_d = {"\x04", ""};

const WindowCase window_cases[] = {
	{"SumThenEnter", Start::session_leader, {
		{"",        ask_order},
		{"1\n",     "1\na[1][1]="},
		// The Enter typed ahead was meant for the dialogue, not the wait.
		{"5\n\n",   "5\n\n" + tell_sum + "5\n" + press_enter, "5\n" + tell_sum + "5\n\n" + press_enter}}, true, enter, 0},
	{"SumThenCtrlD", Start::session_leader, {
		{"",        ask_order},
		{"1 -5\n",  "1 -5\na[1][1]=" + tell_sum + "-5\n" + press_enter}}, true, ctrl_d, 0},
	// After an error line the wait's line comes right under it.
	{"ErrorThenEnter", Start::session_leader, {
		{"",        ask_order},
		{"1\n",     "1\na[1][1]="},
		{"\x04",    "suma-diagonala: elementul a[1][1]: " + input_ended + "\n" + press_enter}},
		true, enter, 1},
	{"UnderShellNeverWaits", Start::under_shell, {
		{"",        ask_order},
		{"1 5\n",   "1 5\na[1][1]=" + tell_sum + "5"}}, false, {}, 0},
};

class OwnWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(OwnWindow, StaysUntilEnter)
{
	if (windows_program())
		GTEST_SKIP() << "a Windows program has a console, not a terminal";
	const WindowCase &c = GetParam();
	Terminal terminal(c.start);
	for (const Keystrokes &step : c.steps) {
		SCOPED_TRACE("after typing \"" + step.typed + "\"");
		terminal.type(step.typed);
		const std::string shown = terminal_lines(step.shown);
		const std::string seen = terminal.screen(shown.size(), patience);
		if (step.also.empty() || seen != terminal_lines(step.also)) {
			ASSERT_EQ(seen, shown);
		}
	}
	if (c.waits) {
		ASSERT_EQ(terminal.exit_status(quiet), -1) << "ended without waiting";
		terminal.type(c.closing.typed);
		const std::string echo = terminal_lines(c.closing.shown);
		EXPECT_EQ(terminal.screen(echo.size(), patience), echo);
	}
	EXPECT_EQ(terminal.exit_status(patience), c.status);
	EXPECT_EQ(terminal.screen(1, quiet), "") << "wrote more than expected";
}

INSTANTIATE_TEST_SUITE_P(Window, OwnWindow, testing::ValuesIn(window_cases),
                         [](const auto &info) { return info.param.name; });

// The tables of what a person types, for a driver of another terminal
// (the web page's, in a browser), as JSON: the terminal's dialogues step by
// step, and the good and the bad input of a file or pipe, with all that the
// program writes for it. Bytes outside printable ASCII are written as
// \u00XX.
std::string json_text(const std::string &text)
{
	std::string json = "\"";
	for (const unsigned char c : text) {
		if (c == '"' || c == '\\') {
			json += '\\';
			json += static_cast<char>(c);
		} else if (c < ' ' || c > '~') {
			const char digits[] = "0123456789abcdef";
			json += "\\u00";
			json += digits[c / 16];
			json += digits[c % 16];
		} else {
			json += static_cast<char>(c);
		}
	}
	return json + "\"";
}

void print_keyboard_tables(std::ostream &out)
{
	out << "{\"terminal\": [";
	const char *case_comma = "\n";
	for (const TerminalCase &c : terminal_cases) {
		out << case_comma << "  {\"name\": " << json_text(c.name) << ", \"status\": " << c.status
		    << ", \"steps\": [";
		const char *step_comma = "";
		for (const Keystrokes &step : c.steps) {
			out << step_comma << "{\"typed\": " << json_text(step.typed)
			    << ", \"shown\": " << json_text(step.shown) << "}";
			step_comma = ", ";
		}
		out << "]}";
		case_comma = ",\n";
	}
	out << "],\n\"good\": [";
	case_comma = "\n";
	for (const GoodCase &c : good_cases) {
		if (c.only != Only::everywhere)
			continue;
		out << case_comma << "  {\"name\": " << json_text(c.name) << ", \"input\": " << json_text(c.input)
		    << ", \"output\": " << json_text(ask_order + c.element_prompts + tell_sum + c.sum) << "}";
		case_comma = ",\n";
	}
	// The page runs as POSIX does: Ctrl+Z is a byte like any other.
	out << "],\n\"bad\": [";
	case_comma = "\n";
	for (const BadCase &c : bad_cases) {
		if (c.only == Only::windows)
			continue;
		out << case_comma << "  {\"name\": " << json_text(c.name) << ", \"input\": " << json_text(c.input)
		    << ", \"output\": " << json_text(c.output) << ", \"error\": " << json_text(error_line(c.error))
		    << "}";
		case_comma = ",\n";
	}
	out << "]}\n";
}

} // namespace

int main(int argc, char **argv)
{
	if (argc == 2 && std::string(argv[1]) == "--keyboard-tables") {
		print_keyboard_tables(std::cout);
		return 0;
	}
	testing::InitGoogleTest(&argc, argv);
	if (argc < 2 && !GTEST_FLAG_GET(list_tests)) {
		std::cerr << "usage: " << argv[0] << " [gtest options] program [argument ...]\n"
		          << "       " << argv[0] << " --keyboard-tables\n";
		return 2;
	}
	program_command.assign(argv + 1, argv + argc);
	// A program that stops reading early must not take the suite down.
	std::signal(SIGPIPE, SIG_IGN);
	return RUN_ALL_TESTS();
}
