#pragma once

// The presenter that tells the game as a stream of plain lines.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_stream.h"
#include "present/plain_narrator.h"
#include "present/presenter.h"

namespace tarrow {

// The game for a player who reads it line by line: with a screen reader,
// at a braille display, or as a log. Each thing is said once, in reading
// order, as PlainNarrator words it; every line the player types is asked
// for after the prompt ">> " at the start of a line, with nothing after it
// on that line but what is typed there; every page waits for Enter after
// "(Enter to go on)". Nothing is animated and nothing pauses: the text is
// there at once.
class PlainPresenter final : public Presenter {
 public:
  explicit PlainPresenter(LineStream& stream) : stream_(stream) {}

  // The program.
  void Open() override {}
  void SayFault(std::string_view text) override { Say(PlainNarrator::Text(text)); }
  void WaitForEnter() override { AwaitEnter(); }
  int AskTitleChoice(const TitleMenu& menu) override;
  void ShowHelp(HelpBoxKind kind) override;
  void ShowCredits() override;
  void SayGoodbye(const std::vector<std::string>& notes) override;

  // The turn.
  void ShowRoom(const Room& room) override { Say(narrator_.Room(room)); }
  void RetellRoom(const Room& room) override { Say(narrator_.RoomInFull(room)); }
  void ShowWatch(const Clock& clock) override { Say(narrator_.Watch(clock)); }
  void ShowStatus(const RoomStatus& status) override { Say(narrator_.Status(status)); }
  void ShowDeath(std::string_view passage) override;
  void ShowWallet(float money) override { Say(narrator_.Wallet(money)); }
  void TellTime(const Clock& clock, float money) override { Say(narrator_.Time(clock, money)); }
  void SetRoomDescriptions(RoomDescriptions how) override { Say(narrator_.SetDescriptions(how)); }
  std::string AskCommand(const Completer& completer, std::size_t longest) override;
  bool InputEnded() const override { return stream_.InputEnded(); }

  // Answers.
  void SayBrief(std::string_view text) override { Say(PlainNarrator::Text(text)); }
  void SayAnswer(std::string_view text) override { Say(PlainNarrator::Text(text)); }
  void SayRestarted(std::string_view text) override { Say(narrator_.DayStarted(text)); }
  void SayRestored(std::string_view text) override { Say(narrator_.DayStarted(text)); }
  void ShowMove(const MoveResult& move, const Room& room, std::string_view) override {
    Say(narrator_.Move(move, room));
  }
  bool ReadyForTake() override { return true; }
  void ShowTake(const ItemOutcome& taken) override { Say(PlainNarrator::Take(taken)); }
  void BeginUse() override {}
  void ShowUse(const ItemOutcome& used) override { Say(PlainNarrator::Text(used.message)); }
  bool ShowSceneryUse(const SceneryUse& use) override;
  void ShowLook(const LookAnswer& answer) override { Say(PlainNarrator::Look(answer)); }
  void ShowBackpack(const std::vector<ItemId>& items) override;
  void BeginPhoneCall() override {}

  // The car's menu.
  void BeginDrive(const Clock&) override {}
  std::optional<std::string> AskDestination(std::string_view menu) override;
  void EndDrive() override {}

  // A conversation.
  void ShowTalkPage(std::string_view text) override { Say(PlainNarrator::Text(text)); }
  int AskTalkAnswer() override;
  void SayInTalk(std::string_view text) override { Say(PlainNarrator::Text(text)); }
  void EndTalk(std::string_view lastPage) override;

  // The end of the day.
  void TellEnding(const std::optional<Ending>& ending) override;
  void HoldLastAnswer(const Room&, const Clock&, float) override { AwaitEnter(); }

 private:
  void Say(const std::string& lines) { stream_.Write(lines); }
  // The prompt, and the line typed after it.
  std::string Ask();
  // A wait for Enter after `what` (whatever is typed is thrown away).
  void AwaitEnter(std::string_view what = PlainNarrator::kEnterToGoOn);
  // Ends the line of a prompt or a wait once the line typed there was read
  // (`shown`: the line to show after it when the typing does not show).
  void EndPromptLine(std::string_view shown);

  LineStream& stream_;
  PlainNarrator narrator_;
};

}  // namespace tarrow
