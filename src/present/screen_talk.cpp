// The screen presenter: a conversation, page after page down the screen in
// yellow, each answer typed under the page it answers.

#include "present/screen_layout.h"
#include "present/screen_presenter.h"

namespace tarrow {

void ScreenPresenter::ShowTalkPage(std::string_view text) {
  console_.SetAttribute(kYellow);
  console_.Write("\n" + std::string(text) + "\n");
}

// An answer is one character on a line of its own. Reading stops at the
// first character too many; the rest of what was typed is thrown away.
int ScreenPresenter::AskTalkAnswer() {
  console_.Write("Response: ");
  const int first = console_.ReadChar();
  bool usable = first != key::kEndOfInput && first != '\n';
  if (usable) usable = console_.ReadChar() == '\n';
  console_.DiscardTypeAhead();
  return usable && first >= '1' && first <= '6' ? first - '0' : 0;
}

void ScreenPresenter::SayInTalk(std::string_view text) {
  console_.Write("\n");
  console_.Write(text);
  console_.Write("\n");
}

void ScreenPresenter::EndTalk(std::string_view lastPage) {
  ShowTalkPage(lastPage);
  console_.Write("\n");
  console_.Write(layout::kPressEnter);
  SkipLine();
  console_.DiscardTypeAhead();
  console_.ClearScreen();
}

}  // namespace tarrow
