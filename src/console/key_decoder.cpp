#include "console/key_decoder.h"

#include "console/keys.h"

namespace tarrow {

namespace {

constexpr char kEsc = 0x1b;
// Longer sequences are junk, dropped as they come.
constexpr std::size_t kLongestControlSequence = 64;
constexpr std::size_t kLongestString = 4096;

// The character a key of the numeric keypad types when the keypad is in
// application mode (SS3 and a letter), or 0. Terminals send these whether
// or not their terminfo entry lists them (tmux and screen list no kent).
int KeypadKey(char final) {
  if (final >= 'p' && final <= 'y') return '0' + (final - 'p');
  switch (final) {
    case 'M':
      return '\r';
    case 'j':
      return '*';
    case 'k':
      return '+';
    case 'l':
      return ',';
    case 'm':
      return '-';
    case 'n':
      return '.';
    case 'o':
      return '/';
    case 'X':
      return '=';
    default:
      return 0;
  }
}

// The key of a CSI or SS3 sequence with no parameters, by its final byte,
// or 0.
int FinalByteKey(char introducer, char final) {
  switch (final) {
    case 'A':
      return key::kUp;
    case 'B':
      return key::kDown;
    case 'C':
      return key::kRight;
    case 'D':
      return key::kLeft;
    case 'H':
      return key::kHome;
    case 'F':
      return key::kEnd;
    default:
      break;
  }
  if (introducer == 'O' && final >= 'P' && final <= 'S') return key::kF1 + (final - 'P');
  if (introducer == 'O') return KeypadKey(final);
  return 0;
}

// The key of a "CSI number ~" sequence, by its number, or 0.
int TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return key::kHome;
    case 2:
      return key::kInsert;
    case 3:
      return key::kDelete;
    case 4:
    case 8:
      return key::kEnd;
    case 5:
      return key::kPageUp;
    case 6:
      return key::kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return key::kF1 + (number - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return key::kF1 + 5 + (number - 17);
    case 23:
    case 24:
      return key::kF1 + 10 + (number - 23);
    default:
      return 0;
  }
}

// The key a CSI (introducer '[') or SS3 ('O') sequence stands for in its
// common form, or 0.
int CommonKey(char introducer, std::string_view params, char final) {
  if (params.empty()) return FinalByteKey(introducer, final);
  if (introducer != '[' || final != '~' || params.size() > 2) return 0;
  int number = 0;
  for (char c : params) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return TildeKey(number);
}

}  // namespace

void KeyDecoder::AddSequence(std::string bytes, int key) {
  if (bytes.size() < 2 || bytes[0] != kEsc) return;
  sequences_.push_back(Sequence{std::move(bytes), key});
}

void KeyDecoder::Feed(std::string_view bytes) {
  if (at_ > 0 && at_ * 2 >= buffer_.size()) {
    buffer_.erase(0, at_);
    at_ = 0;
  }
  buffer_.append(bytes);
}

void KeyDecoder::Clear() {
  buffer_.clear();
  at_ = 0;
}

int KeyDecoder::Next(bool final) {
  while (at_ < buffer_.size()) {
    std::string_view rest(buffer_.data() + at_, buffer_.size() - at_);
    unsigned char first = static_cast<unsigned char>(rest[0]);
    if (first < 0x80 && first != kEsc) {
      ++at_;
      // A line end of two bytes that came together is one Enter; a line
      // feed typed later (Ctrl-J) is a key of its own.
      if (first == '\r' && at_ < buffer_.size() && buffer_[at_] == '\n') ++at_;
      return first;
    }
    Match match = first == kEsc ? MatchEscape(rest) : MatchUtf8(rest);
    if (match.needMore) {
      if (!final) return kIncomplete;
      // Nothing more came: a lone Esc is the Esc key, anything else cut
      // short is dropped.
      at_ = buffer_.size();
      return rest.size() == 1 && first == kEsc ? kEsc : kNone;
    }
    at_ += match.length;
    if (match.key != 0) return match.key;
  }
  return kNone;
}

KeyDecoder::Match KeyDecoder::MatchEscape(std::string_view rest) const {
  // The terminal's own key sequences first, the longest that matches.
  bool prefix = false;
  Match known = MatchKnownSequence(rest, prefix);
  if (known.length > 0) return known;
  if (rest.size() == 1) return Match{0, 0, true};
  char introducer = rest[1];
  switch (introducer) {
    case '[':
    case 'O':
      return MatchControlSequence(rest);
    case ']':
    case 'P':
    case '_':
    case '^':
    case 'X':
      return MatchString(rest);
    default:
      if (prefix) return Match{0, 0, true};
      // Alt with a key (or with a character whole).
      if (static_cast<unsigned char>(introducer) >= 0x80) {
        Match character = MatchUtf8(rest.substr(1));
        if (character.needMore) return character;
        return Match{0, 1 + character.length, false};
      }
      return Match{0, 2, false};
  }
}

// The longest of the sequences added that the bytes begin with (length 0
// for none); `prefix` tells whether the bytes are the start of a longer one.
KeyDecoder::Match KeyDecoder::MatchKnownSequence(std::string_view rest, bool& prefix) const {
  Match best;
  for (const Sequence& s : sequences_) {
    if (rest.size() >= s.bytes.size()) {
      if (rest.compare(0, s.bytes.size(), s.bytes) == 0 && s.bytes.size() > best.length) {
        best = Match{s.key, s.bytes.size(), false};
      }
    } else if (s.bytes.compare(0, rest.size(), rest) == 0) {
      prefix = true;
    }
  }
  return best;
}

// CSI: parameters and intermediates, then a final byte; SS3: one byte. An
// old-style mouse report is CSI M and three bytes.
KeyDecoder::Match KeyDecoder::MatchControlSequence(std::string_view rest) {
  char introducer = rest[1];
  if (introducer == '[' && rest.size() > 2 && rest[2] == 'M') {
    if (rest.size() < 6) return Match{0, 0, true};
    return Match{0, 6, false};
  }
  for (std::size_t i = 2; i < rest.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(rest[i]);
    if (c >= 0x40 && c <= 0x7e) {
      std::string_view params = rest.substr(2, i - 2);
      return Match{CommonKey(introducer, params, static_cast<char>(c)), i + 1, false};
    }
    if (c < 0x20 || c > 0x3f || introducer == 'O' || i >= kLongestControlSequence) {
      return Match{0, i, false};  // not a sequence after all: drop what came before
    }
  }
  return Match{0, 0, true};
}

// A string the terminal sends (OSC, DCS, APC, PM, SOS), ended by BEL or ESC
// backslash.
KeyDecoder::Match KeyDecoder::MatchString(std::string_view rest) {
  for (std::size_t i = 2; i < rest.size(); ++i) {
    if (rest[i] == 0x07 || i >= kLongestString) return Match{0, i + 1, false};
    if (rest[i] == kEsc) {
      if (i + 1 >= rest.size()) return Match{0, 0, true};
      return Match{0, rest[i + 1] == '\\' ? i + 2 : i, false};
    }
  }
  return Match{0, 0, true};
}

KeyDecoder::Match KeyDecoder::MatchUtf8(std::string_view rest) {
  unsigned char lead = static_cast<unsigned char>(rest[0]);
  std::size_t length;
  int code;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return Match{0, 1, false};  // not the start of a character
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= rest.size()) return Match{0, 0, true};
    unsigned char c = static_cast<unsigned char>(rest[i]);
    if ((c & 0xc0) != 0x80) return Match{0, i, false};  // cut short: drop the piece
    code = (code << 6) | (c & 0x3f);
  }
  bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  bool surrogate = code >= 0xd800 && code <= 0xdfff;
  if (overlong || surrogate || code > 0x10ffff) return Match{0, length, false};
  return Match{code, length, false};
}

}  // namespace tarrow
