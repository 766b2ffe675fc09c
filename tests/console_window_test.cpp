// Windows only: runs the program as a double-click does, in a console window
// of its own, types into that console and reads its screen; then once more
// in a console it shares with this test, as cmd.exe would share its own.
// Given a Start menu entry instead, it opens that entry as the Start menu
// does and checks one dialogue in the window it opens.
//
// usage: console-window-test program.exe
//        console-window-test --menu-entry entry.lnk

#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <initializer_list>
#include <string>

namespace {

// Long enough for a slow start (an emulator), short enough that a program
// that hangs fails the test instead of stalling it.
const DWORD patience_ms = 60000;
// Long enough for a program that does not wait to have ended, and for one
// that waits to be waiting before this test attaches to its console again.
const DWORD quiet_ms = 3000;

const char press_enter[] = "Apasati Enter pentru a inchide fereastra.";

int passed = 0, failed = 0;

void check(bool ok, const std::string &what)
{
	std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
	std::fflush(stdout);
	(ok ? passed : failed)++;
}

// The console this test is attached to, opened afresh.
HANDLE open_console(const char *name)
{
	SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
	return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
	                   &inherited, OPEN_EXISTING, 0, nullptr);
}

// The screen's rows one after the other, each as wide as the screen, so
// that a line that wraps at the edge reads on; `width` is that width.
std::string screen_rows(SHORT &width)
{
	HANDLE out = open_console("CONOUT$");
	CONSOLE_SCREEN_BUFFER_INFO info;
	std::string rows;
	width = 0;
	if (GetConsoleScreenBufferInfo(out, &info)) {
		width = info.dwSize.X;
		rows.assign(static_cast<std::size_t>(width) * info.dwSize.Y, ' ');
		DWORD read = 0;
		ReadConsoleOutputCharacterA(out, &rows[0], static_cast<DWORD>(rows.size()), {0, 0}, &read);
	}
	CloseHandle(out);
	return rows;
}

// The screen as it shows, its lines without their trailing blanks.
std::string screen()
{
	SHORT width;
	std::string rows = screen_rows(width), text;
	for (std::size_t at = 0; width > 0 && at < rows.size(); at += width) {
		std::string line = rows.substr(at, width);
		text += line.erase(line.find_last_not_of(' ') + 1) + '\n';
	}
	return text.erase(text.find_last_not_of('\n') + 1);
}

// Whether `text` is on the screen's rows from `at` on: a line that wraps
// reads on into the next row, and a '\n' in `text` stands for the blank
// rest of a row, where a line ended.
bool shows_at(const std::string &rows, std::size_t width, std::size_t at, const std::string &text)
{
	for (char c : text) {
		if (c != '\n') {
			if (at >= rows.size() || rows[at++] != c)
				return false;
			continue;
		}
		for (const std::size_t row_end = (at / width + 1) * width; at < row_end; at++)
			if (at >= rows.size() || rows[at] != ' ')
				return false;
	}
	return true;
}

bool screen_shows(const std::string &text)
{
	SHORT width;
	for (DWORD waited = 0; waited < patience_ms; waited += 50) {
		const std::string rows = screen_rows(width);
		for (std::size_t at = 0; width > 0 && at < rows.size(); at++)
			if (shows_at(rows, static_cast<std::size_t>(width), at, text))
				return true;
		Sleep(50);
	}
	return false;
}

// Key presses, as the keyboard makes them: Enter for '\r', Ctrl+Z for '\x1a'.
void type(const std::string &keys)
{
	HANDLE in = open_console("CONIN$");
	for (char key : keys) {
		INPUT_RECORD press[2] = {};
		for (int k = 0; k < 2; k++) {
			KEY_EVENT_RECORD &event = press[k].Event.KeyEvent;
			press[k].EventType = KEY_EVENT;
			event.bKeyDown = k == 0;
			event.wRepeatCount = 1;
			event.uChar.AsciiChar = key;
			if (key == '\r') {
				event.wVirtualKeyCode = VK_RETURN;
			} else if (key == '\x1a') {
				event.wVirtualKeyCode = 'Z';
				event.dwControlKeyState = LEFT_CTRL_PRESSED;
			} else {
				event.wVirtualKeyCode = LOBYTE(VkKeyScanA(key));
			}
		}
		DWORD written;
		WriteConsoleInputA(in, press, 2, &written);
	}
	CloseHandle(in);
}

struct Started {
	PROCESS_INFORMATION process;
	bool ok;
};

// Waits for the program to end and returns its exit status, or -1 if it
// does not end in time (it is then ended).
long exit_status(const Started &started)
{
	DWORD status = static_cast<DWORD>(-1);
	if (WaitForSingleObject(started.process.hProcess, patience_ms) != WAIT_OBJECT_0)
		TerminateProcess(started.process.hProcess, status);
	else
		GetExitCodeProcess(started.process.hProcess, &status);
	CloseHandle(started.process.hProcess);
	CloseHandle(started.process.hThread);
	return static_cast<long>(status);
}

// What a Start menu entry starts, and where: read by the shell's own link
// object, as Explorer reads it. (Wine's shell opens a link without giving
// back the process it starts, so this test starts it the same way itself.)
bool menu_entry(const char *entry, std::string &command, std::string &folder)
{
	wchar_t path[MAX_PATH];
	char target[MAX_PATH] = "", arguments[MAX_PATH] = "", directory[MAX_PATH] = "",
	     icon[MAX_PATH] = "";
	int icon_index = 0;
	IShellLinkA *link = nullptr;
	IPersistFile *file = nullptr;
	bool read = MultiByteToWideChar(CP_ACP, 0, entry, -1, path, MAX_PATH) &&
	            SUCCEEDED(CoInitialize(nullptr)) &&
	            SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
	                                       IID_IShellLinkA, reinterpret_cast<void **>(&link))) &&
	            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))) &&
	            SUCCEEDED(file->Load(path, STGM_READ)) &&
	            SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)) &&
	            SUCCEEDED(link->GetArguments(arguments, MAX_PATH)) &&
	            SUCCEEDED(link->GetWorkingDirectory(directory, MAX_PATH)) &&
	            SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &icon_index));
	if (file)
		file->Release();
	if (link)
		link->Release();
	std::printf("menu entry: starts \"%s\" %s in %s, icon %s\n", target, arguments, directory, icon);
	check(read && GetFileAttributesA(target) != INVALID_FILE_ATTRIBUTES,
	      "menu entry: names a program that is there");
	check(read && GetFileAttributesA(directory) != INVALID_FILE_ATTRIBUTES,
	      "menu entry: names a folder to start in that is there");
	check(read && GetFileAttributesA(icon) != INVALID_FILE_ATTRIBUTES, "menu entry: has an icon");
	command = std::string("\"") + target + "\" " + arguments;
	folder = directory;
	return read;
}

// In a new console window of its own, as Explorer starts a double-clicked
// program or a Start menu entry, with this test attached to that console to
// type and read.
Started start_in_own_window(const char *program)
{
	STARTUPINFOA startup = {};
	startup.cb = sizeof startup;
	Started started = {};
	std::string command = program, folder;
	const bool is_entry = command.size() > 4 && command.compare(command.size() - 4, 4, ".lnk") == 0;
	if (is_entry && !menu_entry(program, command, folder))
		return started;
	started.ok = CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE,
	                            CREATE_NEW_CONSOLE, nullptr, folder.empty() ? nullptr : folder.c_str(),
	                            &startup, &started.process);
	if (!started.ok)
		return started;
	FreeConsole();
	started.ok = false;
	for (DWORD waited = 0; !started.ok && waited < patience_ms; waited += 50) {
		started.ok = AttachConsole(started.process.dwProcessId);
		if (!started.ok)
			Sleep(50);
	}
	if (!started.ok)
		exit_status(started); // not left behind, waiting for an Enter
	return started;
}

// In a console this test shares with it, its standard streams on that
// console: as cmd.exe runs a program typed at its prompt.
Started start_in_shared_console(const char *program)
{
	FreeConsole();
	AllocConsole();
	STARTUPINFOA startup = {};
	startup.cb = sizeof startup;
	startup.dwFlags = STARTF_USESTDHANDLES;
	startup.hStdInput = open_console("CONIN$");
	startup.hStdOutput = open_console("CONOUT$");
	startup.hStdError = startup.hStdOutput;
	Started started = {};
	std::string command = program;
	started.ok = CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr,
	                            nullptr, &startup, &started.process);
	CloseHandle(startup.hStdInput);
	CloseHandle(startup.hStdOutput);
	return started;
}

bool running_after(const Started &started, DWORD ms)
{
	return WaitForSingleObject(started.process.hProcess, ms) == WAIT_TIMEOUT;
}

void show_screen(const char *name)
{
	std::printf("--- screen: %s ---\n%s\n---\n", name, screen().c_str());
}

// Presses Enter in a console window from outside it, as the keyboard does:
// the program then finds itself alone on its console, as after a
// double-click, since this test is attached only to type and to read.
void press_enter_from_outside(HWND window)
{
	PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0x001C0001);
	PostMessageA(window, WM_KEYUP, VK_RETURN, 0xC01C0001);
}

// A double-clicked run, up to the last words: the answers but their last
// Enter are typed, and that Enter is pressed from outside.
Started answer_in_own_window(const char *program, const std::string &name,
                             const std::string &answers)
{
	Started started = start_in_own_window(program);
	check(started.ok, name + ": started in a console window of its own");
	if (!started.ok)
		return started;
	check(screen_shows("Matricea patratica de ordin"), name + ": asks for the order");
	HWND window = GetConsoleWindow();
	type(answers);
	FreeConsole();
	press_enter_from_outside(window);
	check(running_after(started, quiet_ms), name + ": waits, the window stays");
	started.ok = AttachConsole(started.process.dwProcessId);
	check(started.ok, name + ": still has its console");
	if (!started.ok)
		exit_status(started);
	return started;
}

// After the answers, the window shows each of `shown` and asks for Enter;
// Enter ends the program with `status`.
void own_window_waits_for_enter(const char *program, const std::string &name,
                                const std::string &answers,
                                std::initializer_list<std::string> shown, long status)
{
	Started started = answer_in_own_window(program, name, answers);
	if (!started.ok)
		return;
	for (const std::string &text : shown)
		check(screen_shows(text), name + ": shows " + text);
	check(screen_shows(press_enter), name + ": asks for Enter");
	show_screen(name.c_str());
	type("\r");
	long ended = exit_status(started);
	check(ended == status, name + ": Enter ends it with status " + std::to_string(status) +
	                           " (got " + std::to_string(ended) + ")");
}

} // namespace

int main(int argc, char *argv[])
{
	const bool menu_entry_given = argc == 3 && std::string(argv[1]) == "--menu-entry";
	if (argc != 2 && !menu_entry_given) {
		std::fprintf(stderr, "usage: console-window-test program.exe\n"
		                     "       console-window-test --menu-entry entry.lnk\n");
		return 2;
	}
	const char *program = argv[argc - 1];

	const std::string sum_8 = "Suma elementelor de pe diagonala principala este 8";
	if (menu_entry_given) {
		own_window_waits_for_enter(program, "menu entry", "2 5 1 7 3", {sum_8}, 0);
		std::printf("%d passed, %d failed\n", passed, failed);
		return failed == 0 ? 0 : 1;
	}
	const std::string error = "suma-diagonala: ";
	const std::string not_a_number = ": nu este un numar intreg";
	// The answers are typed ahead, a line at a time as the console gives
	// them; a mistyped word is asked for again, the rest of its line dropped.
	own_window_waits_for_enter(program, "sum", "2 5 1 7 3", {sum_8}, 0);
	own_window_waits_for_enter(program, "bad order", "doi\r2 5 1 7 3",
	                           {error + "ordinul" + not_a_number + "\n", sum_8}, 0);
	own_window_waits_for_enter(program, "bad element", "2 5 1\r7x\r7 3",
	                           {error + "elementul a[2][1]" + not_a_number + "\n", sum_8}, 0);
	own_window_waits_for_enter(program, "bad word, more on its line", "2 5 x 9 9\r1 7 3",
	                           {error + "elementul a[1][2]" + not_a_number + "\n", sum_8}, 0);
	// The end of the input still ends the run, and the Enter line comes
	// right under the error line.
	own_window_waits_for_enter(program, "input ended", "2 5\r\x1a",
	                           {error + "elementul a[1][2]: lipseste (intrarea s-a terminat)\n" +
	                            press_enter}, 1);

	Started started = answer_in_own_window(program, "ctrl-z", "1 5");
	if (started.ok) {
		check(screen_shows(press_enter), "ctrl-z: asks for Enter");
		type("\x1a");
		long ended = exit_status(started);
		check(ended == 0, "ctrl-z: ends the wait, status 0 (got " + std::to_string(ended) + ")");
	}

	started = start_in_shared_console(program);
	check(started.ok, "shared: started in a console shared with this test");
	if (started.ok) {
		type("1 5\r");
		long ended = exit_status(started);
		check(ended == 0, "shared: ends by itself with status 0 (got " + std::to_string(ended) + ")");
		check(screen().find(press_enter) == std::string::npos, "shared: does not ask for Enter");
		show_screen("shared");
	}

	std::printf("%d passed, %d failed\n", passed, failed);
	return failed == 0 ? 0 : 1;
}
