#pragma once

// The decoder of a terminal's bytes into keys.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarrow {

// Turns the bytes a terminal sends into keys (see keys.h): UTF-8 characters
// whole, the sequences of the terminal's keys (as terminfo lists them, or in
// the common CSI and SS3 forms) as named keys, and everything else that
// starts with Esc (mouse reports, keys with modifiers, strings the terminal
// answers with, Alt with a key) dropped whole. The keys of the numeric
// keypad in application mode are the characters they show, whatever
// terminfo lists. A carriage return and a line feed fed together are one
// Enter ('\r'). Its work is linear in the bytes fed to it.
class KeyDecoder {
 public:
  // What Next returns when no key can be taken yet.
  static constexpr int kNone = -2;        // no bytes are waiting
  static constexpr int kIncomplete = -3;  // the bytes end inside a sequence

  // How long the rest of a key's sequence may take to arrive before the
  // bytes waiting are taken as they are (see Next's `final`).
  static constexpr int kSequenceDelayMs = 25;

  // Makes `bytes` (starting with Esc) stand for `key`.
  void AddSequence(std::string bytes, int key);

  void Feed(std::string_view bytes);
  bool Empty() const { return at_ >= buffer_.size(); }
  void Clear();

  // The next key. When the bytes end inside a sequence or a character,
  // kIncomplete is returned unless `final` is set, meaning no more bytes
  // came in time: the Esc key itself is then returned for a lone Esc, and
  // the cut piece is dropped otherwise.
  int Next(bool final = false);

 private:
  // The result of looking at the bytes from at_: a key (or 0 for bytes to
  // drop) and how many bytes it takes, or a need for more bytes.
  struct Match {
    int key = 0;
    std::size_t length = 0;
    bool needMore = false;
  };
  Match MatchEscape(std::string_view rest) const;
  Match MatchKnownSequence(std::string_view rest, bool& prefix) const;
  static Match MatchControlSequence(std::string_view rest);
  static Match MatchString(std::string_view rest);
  static Match MatchUtf8(std::string_view rest);

  struct Sequence {
    std::string bytes;
    int key;
  };
  std::vector<Sequence> sequences_;
  std::string buffer_;
  std::size_t at_ = 0;
};

}  // namespace tarrow
