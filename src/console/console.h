#pragma once

// The console the game draws on and reads from, over one of the back ends.

#include <string>
#include <string_view>
#include <vector>

#include "console/back_end.h"
#include "console/keys.h"
#include "console/line_editor.h"
#include "console/screen.h"

namespace tarrow {

// The console the game talks to: a model of a 100 x 50 text console (cells,
// cursor, attribute, title) and the keyboard. Typed lines are edited and
// echoed here, from the cursor in the current attribute, like a console in
// line mode with the keys of a shell prompt (see LineEditor); a line stops
// growing at the right edge of the screen. Lines read from a file or a pipe
// are not edited: every byte up to the line feed belongs to the line. The
// back end only shows the screen and delivers keys; it outlives the console.
//
// End of input is sticky: once a read finds no more input (end of file,
// Ctrl-D on an empty line, a hang-up or a termination signal), every later
// read returns key::kEndOfInput at once and InputEnded() is true.
class Console {
 public:
  explicit Console(BackEnd& io) : io_(io) {}

  // What is still on screen at the end is handed to the back end to keep.
  ~Console() { KeepScreen(); }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Output at the cursor, in the current attribute.
  void Write(std::string_view text) {
    screen_.Write(text);
    unkept_ = true;
    passingFrame_ = false;
  }
  // Blanks the rest of the cursor's row in the current attribute; the
  // cursor stays.
  void ClearToEndOfRow() {
    screen_.ClearToEndOfRow();
    unkept_ = true;
  }
  void SetAttribute(Attribute attr) { screen_.SetAttribute(attr); }
  // Marks the text written from now on as words set apart (see Cell), or
  // ends the marking.
  void SetMarked(bool marked) { screen_.SetMarked(marked); }
  Attribute CurrentAttribute() const { return screen_.CurrentAttribute(); }
  bool SetCursor(Coord where) { return screen_.SetCursor(where); }
  void SetTitle(std::string_view title) { screen_.SetTitle(title); }

  // Asks for a window of the console's size, 100 x 50.
  void SetWindowSize();
  // Lets the console take the whole window.
  void SwitchToFullScreen();

  // Whether the screen answers a query of its state now (a Windows
  // console's can fail): a print placed by such a query is left out when
  // it does not.
  bool QueryScreen() { return io_.ScreenAnswers(); }

  // Blanks the whole screen in the current attribute and homes the cursor;
  // does nothing when the screen does not answer its query. What the screen
  // showed is first handed to the back end to keep (see KeepScreen).
  void ClearScreen();

  // Input. Each read waits for the player to type a line when the line
  // typed before is used up.
  int ReadChar();
  // Skips white space, empty lines included, and returns the first other
  // character (formatted extraction of one character).
  int ReadNonBlank();
  // Reads and discards characters up to and including a line feed.
  void SkipLine();
  // Reads the rest of the typed line, without its line feed.
  std::string ReadLine();
  // Throws away everything typed but not yet read.
  void DiscardTypeAhead();
  // The next line typed is a command: it joins the history that Up and
  // Down walk at command lines, and at a keyboard Tab completes its words
  // as `completer` proposes (elsewhere a tab is an ordinary character) and
  // a character that would make it longer than `longest` is refused with
  // the bell. Typing read from a file is taken whole whatever its length.
  // When several words fit at a Tab, they are listed on row `listRow`
  // (none when it is -1), in the current attribute.
  static constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);
  void ExpectCommandLine(Completer completer, std::size_t longest = kNoLimit, short listRow = -1);
  bool InputEnded() const { return ended_ && pendingAt_ >= pending_.size(); }

  // A short pause for the eye; the screen is shown first.
  void Pause(int milliseconds);
  // A page held up to `milliseconds` for the player to read, which he
  // leaves earlier with Enter at a keyboard: whether he did. What was typed
  // before the page, and other keys typed during it, are thrown away; input
  // read from a file or a pipe waits for the reads after it.
  bool PauseUntilEnter(int milliseconds);
  // The pause after a passing frame of an animation: the frame is shown like
  // any other, but it is not kept when the next frame clears it. The last
  // frame of an animation takes a plain Pause, so it is kept.
  void FramePause(int milliseconds);

  const Screen& GetScreen() const { return screen_; }

  // The game's text as plain lines for a reader beside the screen, when
  // the back end has one (see BackEnd::Narrates).
  bool Narrates() const { return io_.Narrates(); }
  void Narrate(std::string_view lines) { io_.Narrate(lines); }

  // The signal that ended the input, or 0.
  int TerminatingSignal() const { return io_.TerminatingSignal(); }
  // Hands over the screen still to be kept, as the end does, so that the
  // write errors of the last output are known before the console goes.
  void Finish() { KeepScreen(); }

 private:
  // Waits for the next typed line, after keeping the screen if the input
  // has ended and nobody will be asked again.
  bool NextLine();
  bool FillLine();
  bool FillLineAsRead(Coord start, std::size_t room);
  // Hands the screen to the back end to keep (a transcript writes it out)
  // when it shows output that went out with no wait for input: text about
  // to be cleared, or left on screen once the input has ended. A passing
  // animation frame is not kept. The screen shown at a wait for input went
  // out with the wait.
  void KeepScreen();
  // Shows the line being edited from `start`, blanking what is left of a
  // longer line shown before (`shown` characters), and puts the cursor
  // `cursor` characters into it.
  void Echo(Coord start, std::string_view text, std::size_t cursor, std::size_t& shown);
  // Lists the candidates of a Tab on `row`, as many as it holds.
  void ListCandidates(short row, const std::vector<std::string>& candidates);
  BackEnd& io_;
  Screen screen_;
  // The typed line being read, from pendingAt_ on.
  std::string pending_;
  std::size_t pendingAt_ = 0;
  bool ended_ = false;
  // Output was written since the screen last went out.
  bool unkept_ = false;
  // The screen on show is a passing animation frame.
  bool passingFrame_ = false;
  bool commandLine_ = false;
  std::size_t longestCommand_ = kNoLimit;
  short listRow_ = -1;
  Completer completer_;
  LineHistory history_;
};

}  // namespace tarrow
