#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

#include "data/system_message.h"

namespace tarrow::system_message {

namespace {

// The system's text in `language`; empty when it has none.
std::wstring Find(DWORD code, DWORD language) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring found = length != 0 && text != nullptr ? std::wstring(text, length) : L"";
  if (text != nullptr) LocalFree(text);
  return found;
}

}  // namespace

std::string Text(unsigned long code) {
  std::wstring wide = Find(code, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  if (wide.empty()) wide = Find(code, 0);
  std::string text;
  for (wchar_t ch : wide) {
    if (ch < L' ') {
      text += ' ';  // the line ends inside a text
    } else {
      text += ch <= L'~' ? static_cast<char>(ch) : '?';
    }
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '.')) text.pop_back();
  // One blank between words, where a line end stood too.
  std::string single;
  for (char ch : text) {
    if (ch != ' ' || single.empty() || single.back() != ' ') single += ch;
  }
  if (single.empty()) single = "system error " + std::to_string(code);
  return single;
}

}  // namespace tarrow::system_message
