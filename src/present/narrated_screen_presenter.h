#pragma once

// The screen, and beside it the same game told as plain lines.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "present/plain_narrator.h"
#include "present/presenter.h"
#include "present/screen_presenter.h"

namespace tarrow {

// The screen presenter, with a reader beside the screen told each thing
// as the plain stream says it (a web page's region that screen readers
// announce; see Console::Narrate): the text of a turn goes to the reader
// before the screen waits for the player. What the player types is read
// by the screen; the reader is told no prompt and no typing, and a page
// that waits for Enter ends with "(Enter to go on)", as in the plain
// stream.
class NarratedScreenPresenter final : public Presenter {
 public:
  explicit NarratedScreenPresenter(Console& console, TitleMotion motion = TitleMotion::kSlideIn)
      : console_(console), screen_(console, motion) {}

  // The program.
  void Open() override { screen_.Open(); }
  void SayFault(std::string_view text) override;
  void WaitForEnter() override;
  int AskTitleChoice(const TitleMenu& menu) override;
  void ShowHelp(HelpBoxKind kind) override;
  void ShowCredits() override;
  void SayGoodbye(const std::vector<std::string>& notes) override;

  // The turn.
  void ShowRoom(const Room& room) override;
  void RetellRoom(const Room& room) override;
  void ShowWatch(const Clock& clock) override;
  void ShowStatus(const RoomStatus& status) override;
  void ShowDeath(std::string_view passage) override;
  void ShowWallet(float money) override;
  void TellTime(const Clock& clock, float money) override;
  void SetRoomDescriptions(RoomDescriptions how) override;
  std::string AskCommand(const Completer& completer, std::size_t longest) override {
    return screen_.AskCommand(completer, longest);
  }
  bool InputEnded() const override { return screen_.InputEnded(); }

  // Answers.
  void SayBrief(std::string_view text) override;
  void SayAnswer(std::string_view text) override;
  void SayRestarted(std::string_view text) override;
  void SayRestored(std::string_view text) override;
  void ShowMove(const MoveResult& move, const Room& room, std::string_view entry) override;
  bool ReadyForTake() override { return screen_.ReadyForTake(); }
  void ShowTake(const ItemOutcome& taken) override;
  void BeginUse() override { screen_.BeginUse(); }
  void ShowUse(const ItemOutcome& used) override;
  bool ShowSceneryUse(const SceneryUse& use) override;
  void ShowLook(const LookAnswer& answer) override;
  void ShowBackpack(const std::vector<ItemId>& items) override;
  void BeginPhoneCall() override { screen_.BeginPhoneCall(); }

  // The car's menu.
  void BeginDrive(const Clock& clock) override { screen_.BeginDrive(clock); }
  std::optional<std::string> AskDestination(std::string_view menu) override;
  void EndDrive() override { screen_.EndDrive(); }

  // A conversation.
  void ShowTalkPage(std::string_view text) override;
  int AskTalkAnswer() override { return screen_.AskTalkAnswer(); }
  void SayInTalk(std::string_view text) override;
  void EndTalk(std::string_view lastPage) override;

  // The end of the day.
  void TellEnding(const std::optional<Ending>& ending) override;
  void HoldLastAnswer(const Room& room, const Clock& clock, float money) override;

 private:
  // Tells the reader `lines`, when there are any.
  void Tell(const std::string& lines);
  // Tells the reader `lines` and that a wait for Enter follows.
  void TellPage(const std::string& lines);

  Console& console_;
  ScreenPresenter screen_;
  PlainNarrator narrator_;
};

}  // namespace tarrow
