#pragma once

// The console back end of the web page: a terminal (xterm.js) in the browser.

#include <string>

#include "console/back_end.h"
#include "console/frame_encoder.h"
#include "console/key_decoder.h"
#include "console/screen.h"

namespace tarrow {

// The console back end of the game compiled to WebAssembly, in a web page
// whose terminal (xterm.js, 100 x 50) is one more ANSI terminal: the screen
// goes to it as terminal sequences (see FrameEncoder), only when the game
// waits for a key that has not been typed yet, or pauses; the keys the
// page's terminal sends come back as bytes and are decoded as at any other
// terminal (KeyDecoder), Ctrl-L drawing the whole screen again. Waiting for
// a key or a pause gives the page its turn (the game's stack is put aside
// while the browser runs). The page's side of this is in web/ (the
// functions named tarrowPage there).
class WebIo final : public BackEnd {
 public:
  // The page always has its terminal.
  static bool Supported(int, std::string&) { return true; }

  WebIo(int inFd, int outFd);
  // Tells the page that the game is over.
  ~WebIo();
  WebIo(const WebIo&) = delete;
  WebIo& operator=(const WebIo&) = delete;

  // The page's terminal is the console's size already and fills the
  // window (its font follows the window's size).
  void RequestWindowSize(int, int) override {}
  void EnterFullScreen() override {}

  // Keys come from a keyboard: Ctrl-D on an empty line ends the input.
  bool ControlDEndsInput() const override { return true; }
  void Present(const Screen& screen) override;
  // The page learns that the game waits for a line (its tests type then).
  void WaitingForLine(const Screen&) override;
  void Keep(const Screen&) override {}
  void LineRead(const std::string&) override {}
  int ReadKey() override;
  void DiscardTypeAhead() override;
  void Bell() override;
  void Pause(int ms, const Screen& screen) override;
  int ReadKeyWithin(int ms, const Screen& screen) override;
  bool ScreenAnswers() override { return true; }
  // No signal reaches a page.
  int TerminatingSignal() const override { return 0; }
  // The page's terminal takes all it is given.
  int WriteError() const override { return 0; }
  // The page's region for screen readers is told each turn's text.
  bool Narrates() const override { return true; }
  void Narrate(std::string_view lines) override;

 private:
  void Flush();
  // The next key, waiting for it up to `timeoutMs` (for ever when it is
  // negative): key::kNone when none came in time.
  int NextKey(int timeoutMs);

  KeyDecoder keys_;
  FrameEncoder encoder_;
  const Screen* model_ = nullptr;
  bool dirty_ = false;
};

}  // namespace tarrow
