#pragma once

// A stream of text lines to the player and of lines typed back.

#include <string>
#include <string_view>

namespace tarrow {

// Where a game told as plain lines goes, and what the player types comes
// from: text written as it is (no screen, no places, no colours), and
// whole lines read. End of input is sticky, as at the console.
class LineStream {
 public:
  virtual ~LineStream() = default;

  virtual void Write(std::string_view text) = 0;
  // The next line typed, without its line end ("\n" or "\r\n"). When the
  // input ends before a line end, what was typed of the line (often
  // nothing), and InputEnded() is true from then on.
  virtual std::string ReadLine() = 0;
  // The input has ended and nothing of it is left to read.
  virtual bool InputEnded() const = 0;
  // Throws away what was typed at a keyboard but not read yet.
  virtual void DiscardTypeAhead() = 0;
  // Whether what the player types shows where the text goes by itself (a
  // terminal echoes the typing at it); otherwise the game writes the line
  // it read after the prompt, as a terminal would have shown it.
  virtual bool TypingShows() const = 0;
};

}  // namespace tarrow
