#pragma once

// The console back end of the web page: a terminal (xterm.js) in the browser.

#include <string>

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
class WebIo {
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
  void RequestWindowSize(int, int) {}
  void EnterFullScreen() {}

  // Keys come from a keyboard: Ctrl-D on an empty line ends the input.
  bool ControlDEndsInput() const { return true; }
  void Present(const Screen& screen);
  // The page learns that the game waits for a line (its tests type then).
  void WaitingForLine(const Screen&);
  void Keep(const Screen&) {}
  void LineRead(const std::string&) {}
  int ReadKey();
  void DiscardTypeAhead();
  void Bell();
  void Pause(int ms, const Screen& screen);
  bool QueryFails() const { return false; }
  // No signal reaches a page.
  int TerminatingSignal() const { return 0; }

 private:
  void Flush();

  KeyDecoder keys_;
  FrameEncoder encoder_;
  const Screen* model_ = nullptr;
  bool dirty_ = false;
};

}  // namespace tarrow
