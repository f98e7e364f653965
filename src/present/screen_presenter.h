#pragma once

// The presenter that draws on the console's 100 x 50 screen.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "present/presenter.h"

namespace tarrow {

// The one place that draws: each thing said has its fixed rows and colours
// on the turn's screen (present/screen_layout.h), and every page (the
// title, help, credits, the backpack, a conversation, the car's menu, an
// ending) its own full screen. A print placed at a fixed row first asks
// the console whether the screen answers (see Console::QueryScreen); when
// it does not, that print is left out, and the place last printed at stays
// what it was.
class ScreenPresenter final : public Presenter {
 public:
  // The credits slide in as `motion` says (the title page as its menu
  // says).
  explicit ScreenPresenter(Console& console, TitleMotion motion = TitleMotion::kSlideIn)
      : console_(console), motion_(motion) {}

  // The program.
  void Open() override;
  void SayFault(std::string_view text) override;
  void WaitForEnter() override;
  int AskTitleChoice(const TitleMenu& menu) override;
  void ShowHelp(HelpBoxKind kind) override;
  void ShowCredits() override;
  void SayGoodbye(const std::vector<std::string>& notes) override;

  // The turn's screen.
  void ShowRoom(const Room& room) override;
  // The room stands on the screen at every prompt: nothing more to draw.
  void RetellRoom(const Room&) override {}
  void ShowWatch(const Clock& clock) override;
  void ShowStatus(const RoomStatus& status) override;
  void ShowDeath(std::string_view passage) override;
  void ShowWallet(float money) override;
  void TellTime(const Clock& clock, float money) override;
  void SetRoomDescriptions(RoomDescriptions how) override;
  std::string AskCommand(const Completer& completer, std::size_t longest) override;
  bool InputEnded() const override { return console_.InputEnded(); }

  // Answers.
  void SayBrief(std::string_view text) override;
  void SayAnswer(std::string_view text) override;
  void SayRestarted(std::string_view text) override;
  void SayRestored(std::string_view text) override;
  void ShowMove(const MoveResult& move, const Room& room, std::string_view entry) override;
  bool ReadyForTake() override;
  void ShowTake(const ItemOutcome& taken) override;
  void BeginUse() override;
  void ShowUse(const ItemOutcome& used) override;
  bool ShowSceneryUse(const SceneryUse& use) override;
  void ShowLook(const LookAnswer& answer) override;
  void ShowBackpack(const std::vector<ItemId>& items) override;
  void BeginPhoneCall() override;

  // The car's menu.
  void BeginDrive(const Clock& clock) override;
  std::optional<std::string> AskDestination(std::string_view menu) override;
  void EndDrive() override;

  // A conversation.
  void ShowTalkPage(std::string_view text) override;
  int AskTalkAnswer() override;
  void SayInTalk(std::string_view text) override;
  void EndTalk(std::string_view lastPage) override;

  // The end of the day.
  void TellEnding(const std::optional<Ending>& ending) override;
  void HoldLastAnswer(const Room& room, const Clock& clock, float money) override;

 private:
  // The print placed at a fixed place: asks whether the screen answers;
  // when it does not, nothing moves and false is returned; otherwise the
  // cursor goes to (col, row), which becomes the place last printed at.
  bool PlaceAt(short col, short row);
  // Moves the cursor there unasked; it becomes the place last printed at.
  void MoveTo(short col, short row);
  // The same for the prints that the room, the watch, a look and the car's
  // menu place where they go: the place last printed at by the turn (where
  // an ending asks for Enter, under its column) stays what it was.
  bool PlaceOwn(short col, short row);
  void MoveOwn(short col, short row) { console_.SetCursor(Coord{col, row}); }
  // The watch's line in the colours set.
  void DrawWatch(const Clock& clock);
  // The wallet beside the watch, where the screen answers.
  void DrawWallet(float money);
  // The rules of the prompt's frame.
  void DrawFrameRules();
  // Writes a message broken into lines of at most 75 characters.
  void PrintWrapped(std::string_view message);
  // What a fixed thing used does, and its page.
  bool ShowSceneryAnswer(const SceneryUse& use);
  void ShowNewspaper();
  // A page slides down from the top, its last line first, one line a
  // frame (each line written as it is given, with its line feed); the
  // last frame, the whole page, is drawn in `lastFrame`.
  void SlideIn(std::span<const std::string> lines, Attribute lastFrame, int frameMs);
  // A page that slides in with the presenter's motion, or stands at once
  // in its last frame's colours.
  void ShowPage(std::span<const std::string> lines, Attribute lastFrame, int frameMs);
  // The end credits, each page sliding down from the top, then a wait for
  // Enter with the typing hidden.
  void RollCredits();
  // Waiting for Enter takes one typed line, whatever it holds.
  void SkipLine() { console_.SkipLine(); }

  Console& console_;
  TitleMotion motion_;
  // Where the last placed print went.
  Coord placed_{};
};

}  // namespace tarrow
