#pragma once

// A presenter with no screen: what is said is noted, what is asked is
// answered from a script of lines.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "present/presenter.h"

namespace tarrow::testing {

// The rules and the turn played with nothing drawn, as a solver or a
// stream of lines would play them. Each thing said is noted as one line,
// "what: text"; every wait takes the next line of the script, as the
// screen presenter takes one typed line for it (a moves file plays the
// same here as at the screen); the input ends with the script.
class ScriptedPresenter final : public Presenter {
 public:
  explicit ScriptedPresenter(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // What was said, in order.
  const std::vector<std::string>& Said() const { return said_; }
  // Whether anything said holds `text`.
  bool Told(std::string_view text) const;
  std::size_t LinesLeft() const { return lines_.size() - next_; }

  void Open() override {}
  void SayFault(std::string_view text) override { Note("fault", text); }
  void WaitForEnter() override { Take(); }
  int AskTitleChoice(const TitleMenu& menu) override;
  void ShowHelp(HelpBoxKind) override { Take(); }
  void ShowCredits() override { Take(); }
  void SayGoodbye(const std::vector<std::string>& notes) override;

  void ShowRoom(const Room& room) override { Note("room", room.identifier); }
  void RetellRoom(const Room& room) override { Note("room again", room.identifier); }
  void ShowWatch(const Clock& clock) override;
  void ShowStatus(const RoomStatus& status) override;
  void ShowDeath(std::string_view passage) override;
  void ShowWallet(float money) override;
  void TellTime(const Clock& clock, float money) override;
  void SetRoomDescriptions(RoomDescriptions how) override;
  std::string AskCommand(const Completer&, std::size_t) override { return Take(); }
  bool InputEnded() const override { return next_ >= lines_.size(); }

  void SayBrief(std::string_view text) override { Note("answer", text); }
  void SayAnswer(std::string_view text) override { Note("answer", text); }
  void SayRestarted(std::string_view text) override { Note("answer", text); }
  void SayRestored(std::string_view text) override { Note("answer", text); }
  void ShowMove(const MoveResult& move, const Room& room, std::string_view entry) override;
  bool ReadyForTake() override { return true; }
  void ShowTake(const ItemOutcome& taken) override { Note("take", taken.message); }
  void BeginUse() override {}
  void ShowUse(const ItemOutcome& used) override { Note("use", used.message); }
  bool ShowSceneryUse(const SceneryUse& use) override;
  void ShowLook(const LookAnswer& answer) override { Note("look", answer.text); }
  void ShowBackpack(const std::vector<ItemId>& items) override;
  void BeginPhoneCall() override {}

  void BeginDrive(const Clock&) override {}
  std::optional<std::string> AskDestination(std::string_view) override { return Take(); }
  void EndDrive() override {}

  void ShowTalkPage(std::string_view text) override { Note("talk", text); }
  int AskTalkAnswer() override;
  void SayInTalk(std::string_view text) override { Note("talk", text); }
  void EndTalk(std::string_view lastPage) override;

  void TellEnding(const std::optional<Ending>& ending) override;
  void HoldLastAnswer(const Room&, const Clock&, float) override { Take(); }

 private:
  void Note(std::string_view what, std::string_view text);
  // The next line of the script; empty once it has run out.
  std::string Take();

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::vector<std::string> said_;
};

}  // namespace tarrow::testing
