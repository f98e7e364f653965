// The program's entry in a web page: the game is compiled to WebAssembly
// and its screen is the page's terminal.
#include "app/platform.h"
#include "console/fd_io.h"

namespace tarrow::platform {

// The page gives the program no standard streams to prepare.
void PrepareStandardStreams() {}

// The page's terminal is the player's screen.
bool OutputIsScreen() { return true; }

// The page's keyboard: a player types.
bool InputIsKeyboard() { return true; }

// Goes to the browser's console.
void WriteNotice(const std::string& text) { fd_io::WriteAll(1, text); }

bool StopsWithoutWarning() { return true; }

// No signal reaches a page.
void EndBySignal(int) {}

}  // namespace tarrow::platform
