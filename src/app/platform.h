#pragma once

// What the program's entry needs from the system it runs on.

#include <string>

// What the program's entry needs from the system it runs on. Each system
// has its own file (platform_posix.cpp, platform_windows.cpp); the build
// takes the one that fits.
namespace tarrow::platform {

// The standard streams as the game wants them before anything is opened:
// a stream closed at start is taken as an empty input or a discarded
// output; the bytes read and written are not translated (a transcript has
// the same line ends everywhere).
void PrepareStandardStreams();

// Whether the standard output is the player's screen (a terminal or a
// console) rather than a file or a pipe.
bool OutputIsScreen();

// Whether the standard input is a keyboard (a terminal or a console): a
// player types there, rather than moves read from a file or a pipe.
bool InputIsKeyboard();

// Writes a notice to the standard output as it is, before a back end
// takes the screen over.
void WriteNotice(const std::string& text);

// Whether the program can be stopped at any moment with no chance to run
// any more of its code (a web page closed): the day in progress is then
// kept after every turn that changed it, not only when the game is left.
bool StopsWithoutWarning();

// Ends the process the way `signal` asked, once the screen has been given
// back; returns only when that cannot be done.
void EndBySignal(int signal);

}  // namespace tarrow::platform
