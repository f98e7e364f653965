#pragma once

#include <string>
#include <string_view>

// File descriptors for the tests, on the system the tests run on (each
// system has its own file: system_posix.cpp, system_windows.cpp).
namespace tarrow::testing::system {

// A file of its own holding `content`, open for reading and writing at its
// start, gone once closed; -1 when it cannot be made.
int TemporaryFile(std::string_view content);

// Everything written to `fd` so far; the file's position stays.
std::string WrittenTo(int fd);

// A pipe: fds[0] reads what fds[1] writes. False when it cannot be made.
bool MakePipe(int fds[2]);

// A descriptor that takes and discards what is written to it.
int OpenDiscard();

// Writes all of `bytes`; false when that fails.
bool WriteAll(int fd, std::string_view bytes);

void Close(int fd);

// This test process's number.
int ProcessId();

}  // namespace tarrow::testing::system
