#pragma once

// What a conversation says, and where its answers come from.

#include <string_view>

namespace tarrow {

// The player's side of a conversation: the talk loop hands it the pages to
// show and asks it for the answers, so that a conversation can be held at
// the screen, in a plain stream of lines, or with answers that come from
// no keyboard at all. A presenter implements it.
class TalkView {
 public:
  virtual ~TalkView() = default;

  // A page of the conversation: what the person says and the numbered
  // answers, as the conversation file writes them.
  virtual void ShowTalkPage(std::string_view text) = 0;
  // The player's answer to the page on show: the number 1 to 6 typed
  // alone on its line, or 0 for anything else (what was typed beyond it is
  // thrown away).
  virtual int AskTalkAnswer() = 0;
  // Said between the pages: an answer that was none, what the player
  // cannot pay.
  virtual void SayInTalk(std::string_view text) = 0;
  // A fault of the program's own, said at once where the conversation
  // stands: the conversation file not open, an item the hand-over does not
  // know. The text is as the program words it, line ends included.
  virtual void SayFault(std::string_view text) = 0;
  // The conversation is over: its last page, put down with Enter.
  virtual void EndTalk(std::string_view lastPage) = 0;
  // Nobody is left to answer: the input has ended and nothing of it is
  // left to read.
  virtual bool InputEnded() const = 0;
};

}  // namespace tarrow
