// Runs the program under test as a child process over pipes, the way a user
// or a script meets it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

// The command that starts the program under test, taken from the suite's
// own command line, so that any build of it can be driven.
extern std::vector<std::string> program_command;

// Where the child's standard input comes from: a pipe the suite writes to,
// or something that cannot be read.
enum class Stdin { pipe, directory, closed };

// Where the child's standard output goes: a pipe the suite reads, or
// somewhere that cannot take it (a pipe with no reader left, say).
enum class Stdout { pipe, dev_full, closed, reader_gone };

struct Result {
	std::string out;
	std::string err;
	int status; // exit status, or 128 + the signal that ended it
};

class Child {
public:
	explicit Child(Stdout to = Stdout::pipe, Stdin from = Stdin::pipe,
	               const std::vector<std::string> &arguments = {});
	~Child();
	Child(const Child &) = delete;
	Child &operator=(const Child &) = delete;

	// Sends text to standard input; a child that stopped reading is not
	// an error here, its exit status and output tell.
	void send(const std::string &text);
	// Waits until `count` bytes of standard output have come or `within`
	// has passed, and returns them (fewer if the time ran out).
	std::string read_output(std::size_t count, std::chrono::milliseconds within);
	bool running();
	// Waits up to `within` for the child to end by itself.
	bool exits_within(std::chrono::milliseconds within);
	// Ends standard input, collects all the output and the exit status.
	Result finish();

private:
	void start();
	// Moves pending input and any output that is ready, waiting at most
	// until `deadline`. Returns false once nothing is left to wait for.
	bool pump(std::chrono::steady_clock::time_point deadline);
	// Starts the program again when its emulator did not start it.
	void started_again();
	void close_fd(int &fd);

	Stdout to_;
	Stdin from_;
	std::vector<std::string> arguments_;
	pid_t pid_ = -1;
	int in_ = -1, out_ = -1, err_ = -1;
	std::string pending_in_, out_buf_, err_buf_;
	// All input sent, for a start made again; whether any output came.
	std::string sent_;
	bool wrote_ = false;
	int starts_ = 0;
	bool closing_in_ = false;
	int status_ = -1;
};

// How the program comes to its terminal.
enum class Start {
	// From the suite, in the suite's own session: the terminal is not the
	// controlling terminal of any session.
	in_suite_session,
	// As a terminal window starts the program it was opened for: the first
	// process of a new session, whose controlling terminal it is.
	session_leader,
	// From a shell that leads such a session and has more to do after it.
	under_shell,
};

// The program at a terminal, as a person meets it: its standard input,
// output and error all on one pseudo-terminal, which echoes what is typed
// and ends lines with CR LF.
class Terminal {
public:
	explicit Terminal(Start start = Start::in_suite_session);
	~Terminal();
	Terminal(const Terminal &) = delete;
	Terminal &operator=(const Terminal &) = delete;

	// Types keys, as a person would: "\n" is Enter, "\x04" Ctrl+D, "\x7f"
	// Backspace.
	void type(const std::string &keys);
	// What the screen shows next, `count` bytes of it, waiting up to
	// `within` (fewer if the time ran out).
	std::string screen(std::size_t count, std::chrono::milliseconds within);
	// Waits for the program to end; its exit status, or -1 if it did not.
	int exit_status(std::chrono::milliseconds within);

private:
	pid_t pid_ = -1;
	int master_ = -1;
	int status_ = -1;
};

// Runs the program once on the whole of `input`.
Result run(const std::string &input, Stdout to = Stdout::pipe, Stdin from = Stdin::pipe);

// Runs the program once with `arguments` after its command.
Result run_with(const std::vector<std::string> &arguments, Stdout to = Stdout::pipe,
                const std::string &input = "");

// Long enough for a slow start (an emulator, a sanitizer), short enough
// that a program that hangs fails the suite instead of stalling it.
constexpr std::chrono::seconds patience{30};
