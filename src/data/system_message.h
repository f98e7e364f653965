#pragma once

// What Windows says about one of its error codes, for the player.

#include <string>

// Windows' own text for an error code (FormatMessageW), as Linux's
// strerror gives its own: "Access is denied", "There is not enough space
// on the disk". In English where the system has its English texts (the
// game speaks English, and shows only ASCII), else in the system's own
// language with any letter beyond ASCII shown as "?"; without the
// period and the line end that close Windows' texts. Windows only
// (system_message_windows.cpp).
namespace tarrow::system_message {

std::string Text(unsigned long code);

}  // namespace tarrow::system_message
