#pragma once

// Plain reads and writes on file descriptors for the back ends.

#include <string>
#include <string_view>

// Plain reads and writes on file descriptors, shared by the back ends that
// talk to the outside world. Each system has its own file for them
// (fd_io_posix.cpp, fd_io_windows.cpp).
namespace tarrow::fd_io {

// Writes everything, retrying after interruptions; false when the other
// side is gone.
bool WriteAll(int fd, std::string_view bytes);

// Appends what one read brings to `into`: 1 when something came, 0 at the
// end of the input (or on an error), -1 when interrupted or nothing was
// ready (read again).
int ReadSome(int fd, std::string& into);

// When `fd` is a keyboard (a terminal or a console), throws away what was
// typed there but not yet read, and returns true; a file or a pipe is left
// alone (false).
bool DiscardTypedInput(int fd);

// Takes the first byte of `buffer`.
int TakeByte(std::string& buffer);

}  // namespace tarrow::fd_io
