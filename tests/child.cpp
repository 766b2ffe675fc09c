#include "child.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

std::vector<std::string> program_command;

namespace {

using Clock = std::chrono::steady_clock;

// Takes errno as the failed call left it, so nothing that may change errno can come in between.
[[noreturn]] void fail_with_errno(const char *what)
{
	throw std::system_error(errno, std::generic_category(), what);
}

void make_pipe(int fds[2])
{
	if (pipe2(fds, O_CLOEXEC) != 0)
		fail_with_errno("pipe2");
}

// Follows the shell's convention: exit status 1 stays 1, an end by SIGPIPE (13) gives 128 + 13 =
// 141. The result is never negative, which keeps -1 free.
int decode_status(int wait_status)
{
	if (WIFSIGNALED(wait_status))
		return 128 + WTERMSIG(wait_status);
	return WEXITSTATUS(wait_status);
}

// The program's command line: its command, then `arguments`.
std::vector<std::string> command_line(const std::vector<std::string> &arguments = {})
{
	if (program_command.empty())
		throw std::logic_error("no command for the program under test");
	std::vector<std::string> words = program_command;
	words.insert(words.end(), arguments.begin(), arguments.end());
	return words;
}

// Starts `words` as posix_spawnp does, and returns its result.
int spawn(pid_t &pid, std::vector<std::string> words, const posix_spawn_file_actions_t &actions,
          const posix_spawnattr_t *attributes)
{
	// These pointers lead into words, the function's own copy, which must stay unchanged until the
	// spawn returns.
	std::vector<char *> argv;
	for (std::string &word : words)
		argv.push_back(word.data());
	argv.push_back(nullptr);
	return posix_spawnp(&pid, argv[0], &actions, attributes, argv.data(), environ);
}

} // namespace

Child::Child(Stdout to, Stdin from, const std::vector<std::string> &arguments)
	: to_(to), from_(from), arguments_(arguments)
{
	start();
}

void Child::start()
{
	const Stdout to = to_;
	const Stdin from = from_;
	std::vector<std::string> words = command_line(arguments_);
	starts_++;

	int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2];
	if (from == Stdin::pipe)
		make_pipe(in);
	if (to == Stdout::pipe || to == Stdout::reader_gone)
		make_pipe(out);
	if (to == Stdout::reader_gone)
		close_fd(out[0]);
	make_pipe(err);

	// The pipes are close-on-exec; only their copies on 0, 1 and 2
	// reach the child.
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	switch (from) {
	case Stdin::pipe:
		posix_spawn_file_actions_adddup2(&actions, in[0], 0);
		break;
	case Stdin::directory:
		posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY | O_DIRECTORY, 0);
		break;
	case Stdin::closed:
		posix_spawn_file_actions_addclose(&actions, 0);
		break;
	}
	switch (to) {
	case Stdout::pipe:
	case Stdout::reader_gone:
		posix_spawn_file_actions_adddup2(&actions, out[1], 1);
		break;
	case Stdout::dev_full:
		posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
		break;
	case Stdout::closed:
		posix_spawn_file_actions_addclose(&actions, 1);
		break;
	}
	posix_spawn_file_actions_adddup2(&actions, err[1], 2);

	// The program starts with SIGPIPE at its default, as a shell starts
	// it, whatever the suite itself does with that signal.
	posix_spawnattr_t attributes;
	posix_spawnattr_init(&attributes);
	sigset_t defaults;
	sigemptyset(&defaults);
	sigaddset(&defaults, SIGPIPE);
	posix_spawnattr_setsigdefault(&attributes, &defaults);
	posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

	int spawned = spawn(pid_, words, actions, &attributes);
	posix_spawn_file_actions_destroy(&actions);
	posix_spawnattr_destroy(&attributes);

	if (in[0] != -1)
		close(in[0]);
	if (out[1] != -1)
		close(out[1]);
	close(err[1]);
	in_ = in[1];
	out_ = out[0];
	err_ = err[0];
	if (spawned != 0) {
		pid_ = -1;
		close_fd(in_);
		close_fd(out_);
		close_fd(err_);
		errno = spawned;
		fail_with_errno(program_command[0].c_str());
	}
	// Input is written only when the pipe has room, so that a child
	// busy writing can never deadlock against the suite.
	if (in_ != -1)
		fcntl(in_, F_SETFL, fcntl(in_, F_GETFL) | O_NONBLOCK);
}

Child::~Child()
{
	// running() reaps a child that has already ended; otherwise the kill is followed by a wait, so
	// no zombie is left.
	if (running()) {
		kill(pid_, SIGKILL);
		waitpid(pid_, nullptr, 0);
	}
	close_fd(in_);
	close_fd(out_);
	close_fd(err_);
}

void Child::close_fd(int &fd)
{
	if (fd != -1)
		close(fd);
	fd = -1;
}

bool Child::pump(Clock::time_point deadline)
{
	if (in_ != -1 && pending_in_.empty() && closing_in_)
		close_fd(in_);

	pollfd fds[3];
	nfds_t count = 0;
	if (in_ != -1 && !pending_in_.empty())
		fds[count++] = {in_, POLLOUT, 0};
	if (out_ != -1)
		fds[count++] = {out_, POLLIN, 0};
	if (err_ != -1)
		fds[count++] = {err_, POLLIN, 0};
	if (count == 0)
		return false;

	auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
	int ready = poll(fds, count, left.count() > 0 ? static_cast<int>(left.count()) : 0);
	if (ready < 0 && errno != EINTR)
		fail_with_errno("poll");

	for (nfds_t k = 0; ready > 0 && k < count; k++) {
		if (fds[k].revents == 0)
			continue;
		if (fds[k].fd == in_) {
			ssize_t n = write(in_, pending_in_.data(), pending_in_.size());
			if (n > 0) {
				pending_in_.erase(0, static_cast<std::size_t>(n));
			} else if (n < 0 && errno != EAGAIN && errno != EINTR) {
				// The child closed its input: what it did not
				// read is simply not read.
				pending_in_.clear();
				close_fd(in_);
			}
			continue;
		}
		int &fd = fds[k].fd == out_ ? out_ : err_;
		std::string &buf = fds[k].fd == out_ ? out_buf_ : err_buf_;
		char chunk[4096];
		ssize_t n = read(fd, chunk, sizeof chunk);
		if (n > 0) {
			buf.append(chunk, static_cast<std::size_t>(n));
			wrote_ = true;
		} else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
			close_fd(fd);
		}
	}
	if (out_ == -1 && err_ == -1)
		started_again();
	return true;
}

// An emulator that did not start the program at all: wine now and then
// ends with status 1 within a few milliseconds, having written nothing.
// The program itself writes in every run (a prompt, a text or an error
// line, and a line on standard error whenever its status is 1), so such a
// run is the emulator's, not the program's: it is started again, three
// times in all, each start said on standard error, with all the input
// sent so far. What persists is left as it is, for the case to fail on.
void Child::started_again()
{
	if (program_command.size() < 2 || wrote_ || starts_ >= 3)
		return;
	// Its streams are closed: it is ending, if it has not ended.
	auto deadline = Clock::now() + patience;
	while (running() && Clock::now() < deadline)
		std::this_thread::sleep_for(std::chrono::milliseconds(5));
	if (status_ != 1)
		return;
	std::fprintf(stderr, "%s did not start the program (status 1, nothing written): started again, %d of 3\n",
	             program_command.front().c_str(), starts_ + 1);
	close_fd(in_);
	status_ = -1;
	pending_in_ = sent_;
	start();
}

void Child::send(const std::string &text)
{
	sent_ += text;
	if (in_ == -1)
		return;
	pending_in_ += text;
	auto deadline = Clock::now() + patience;
	while (!pending_in_.empty() && in_ != -1 && Clock::now() < deadline)
		pump(deadline);
	if (!pending_in_.empty() && in_ != -1)
		throw std::runtime_error("the program did not read its input in time");
}

std::string Child::read_output(std::size_t count, std::chrono::milliseconds within)
{
	auto deadline = Clock::now() + within;
	while (out_buf_.size() < count && Clock::now() < deadline && pump(deadline))
		;
	// Bytes beyond count stay buffered for the next call or for finish, which returns only what
	// was not taken.
	std::string taken = out_buf_.substr(0, count);
	out_buf_.erase(0, taken.size());
	return taken;
}

bool Child::running()
{
	// A reaped pid may be given to another process, so it is not waited for again.
	if (pid_ == -1 || status_ != -1)
		return false;
	int wait_status;
	if (waitpid(pid_, &wait_status, WNOHANG) != pid_)
		return true;
	status_ = decode_status(wait_status);
	return false;
}

bool Child::exits_within(std::chrono::milliseconds within)
{
	auto deadline = Clock::now() + within;
	// Short slices let the child's end be noticed even when no stream stirs.
	while (running() && Clock::now() < deadline)
		pump(std::min(deadline, Clock::now() + std::chrono::milliseconds(20)));
	return !running();
}

Result Child::finish()
{
	closing_in_ = true;
	auto deadline = Clock::now() + patience;
	while (Clock::now() < deadline && pump(deadline))
		;
	if (out_ != -1 || err_ != -1)
		throw std::runtime_error("the program did not finish in time");
	if (status_ == -1) {
		int wait_status;
		// Closed outputs can precede the exit by a moment, so this wait blocks.
		if (waitpid(pid_, &wait_status, 0) != pid_)
			fail_with_errno("waitpid");
		status_ = decode_status(wait_status);
	}
	return {out_buf_, err_buf_, status_};
}

Result run(const std::string &input, Stdout to, Stdin from)
{
	Child child(to, from);
	child.send(input);
	return child.finish();
}

Result run_with(const std::vector<std::string> &arguments, Stdout to, const std::string &input)
{
	Child child(to, Stdin::pipe, arguments);
	child.send(input);
	return child.finish();
}

Terminal::Terminal(Start start)
{
	// The second "sh" becomes $0 and the program's words become "$@"; the bare exit passes on the
	// program's status.
	std::vector<std::string> words = command_line();
	// With more to do after the program, the shell runs it as a child
	// instead of handing over its own place to it.
	if (start == Start::under_shell)
		words.insert(words.begin(), {"sh", "-c", "\"$@\"; exit", "sh"});
	master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
	if (master_ == -1 || grantpt(master_) != 0 || unlockpt(master_) != 0)
		fail_with_errno("posix_openpt");
	const char *name = ptsname(master_);
	if (name == nullptr)
		fail_with_errno("ptsname");

	// A new session's first process that opens a terminal takes it as its
	// controlling terminal: the session is started before the terminal is
	// opened.
	posix_spawnattr_t attributes;
	posix_spawnattr_init(&attributes);
	int open_flags = O_RDWR | O_NOCTTY;
	if (start != Start::in_suite_session) {
		posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
		open_flags = O_RDWR;
	}
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	// The suite itself never opens this side, so once the program and any shell are gone, reading
	// the master fails and screen() stops.
	posix_spawn_file_actions_addopen(&actions, 0, name, open_flags, 0);
	posix_spawn_file_actions_adddup2(&actions, 0, 1);
	posix_spawn_file_actions_adddup2(&actions, 0, 2);
	int spawned = spawn(pid_, words, actions, &attributes);
	posix_spawn_file_actions_destroy(&actions);
	posix_spawnattr_destroy(&attributes);
	if (spawned != 0) {
		pid_ = -1;
		close(master_);
		errno = spawned;
		fail_with_errno(program_command[0].c_str());
	}
}

Terminal::~Terminal()
{
	if (pid_ != -1 && status_ == -1) {
		kill(pid_, SIGKILL);
		waitpid(pid_, nullptr, 0);
	}
	close(master_);
}

void Terminal::type(const std::string &keys)
{
	for (std::size_t done = 0; done < keys.size();) {
		ssize_t n = write(master_, keys.data() + done, keys.size() - done);
		if (n < 0 && errno != EINTR)
			fail_with_errno("write to the terminal");
		done += n > 0 ? static_cast<std::size_t>(n) : 0;
	}
}

std::string Terminal::screen(std::size_t count, std::chrono::milliseconds within)
{
	// The echo counts too: typing "2\n" shows as "2\r\n", three bytes.
	std::string shown;
	auto deadline = Clock::now() + within;
	while (shown.size() < count) {
		auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
		pollfd fd = {master_, POLLIN, 0};
		if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0)
			break;
		// One byte at a time: what comes after `count` is the next
		// call's to see.
		char c;
		if (read(master_, &c, 1) != 1)
			break; // the program has gone, and the terminal with it
		shown += c;
	}
	return shown;
}

int Terminal::exit_status(std::chrono::milliseconds within)
{
	auto deadline = Clock::now() + within;
	// Nothing is read from the terminal during this wait; expected output is best taken with
	// screen() first.
	while (status_ == -1 && Clock::now() < deadline) {
		int wait_status;
		if (waitpid(pid_, &wait_status, WNOHANG) == pid_)
			status_ = decode_status(wait_status);
		else
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
	}
	return status_;
}
