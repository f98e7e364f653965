/*
 * Sits between a caller and another presenter, passing each call with its arguments to the target
 * and each answer back unchanged. A test derives from it and overrides the calls it wants to
 * watch; an override that does not also call this class's version keeps the call from the target.
 * Calls the target makes on itself do not come back through here, so a watcher sees only what its
 * caller sends. Nothing is stored besides the reference to the target.
 */
#pragma once

// A presenter that hands everything on to another, for a test to watch what
// is said on its way.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "present/presenter.h"

namespace tarrow::testing {

// Hands every call on to `to`; a test overrides the calls it watches (and
// calls them here too). Two presenters could listen this way as well.
class ForwardingPresenter : public Presenter {
 public:
  // Keeps a reference and takes no ownership, so `to` must outlive this object.
  explicit ForwardingPresenter(Presenter& to) : to_(to) {}

  void Open() override { to_.Open(); }
  void SayFault(std::string_view text) override { to_.SayFault(text); }
  void WaitForEnter() override { to_.WaitForEnter(); }
  // The answers of the Ask calls steer the caller; an override that only watches must return what
  // this returns, and call it once, since a second call would ask again.
  int AskTitleChoice(const TitleMenu& menu) override { return to_.AskTitleChoice(menu); }
  void ShowHelp(HelpBoxKind kind) override { to_.ShowHelp(kind); }
  void ShowCredits() override { to_.ShowCredits(); }
  void SayGoodbye(const std::vector<std::string>& notes) override { to_.SayGoodbye(notes); }

  void ShowRoom(const Room& room) override { to_.ShowRoom(room); }
  void RetellRoom(const Room& room) override { to_.RetellRoom(room); }
  void ShowWatch(const Clock& clock) override { to_.ShowWatch(clock); }
  void ShowStatus(const RoomStatus& status) override { to_.ShowStatus(status); }
  void ShowDeath(std::string_view passage) override { to_.ShowDeath(passage); }
  void ShowWallet(float money) override { to_.ShowWallet(money); }
  void TellTime(const Clock& clock, float money) override { to_.TellTime(clock, money); }
  void SetRoomDescriptions(RoomDescriptions how) override { to_.SetRoomDescriptions(how); }
  std::string AskCommand(const Completer& completer, std::size_t longest) override {
    return to_.AskCommand(completer, longest);
  }
  // Asked of the target each time and not remembered here, so the answer follows the input as the
  // target consumes it.
  bool InputEnded() const override { return to_.InputEnded(); }

  void SayBrief(std::string_view text) override { to_.SayBrief(text); }
  void SayAnswer(std::string_view text) override { to_.SayAnswer(text); }
  void SayRestarted(std::string_view text) override { to_.SayRestarted(text); }
  void SayRestored(std::string_view text) override { to_.SayRestored(text); }
  void ShowMove(const MoveResult& move, const Room& room, std::string_view entry) override {
    to_.ShowMove(move, room, entry);
  }
  bool ReadyForTake() override { return to_.ReadyForTake(); }
  void ShowTake(const ItemOutcome& taken) override { to_.ShowTake(taken); }
  void BeginUse() override { to_.BeginUse(); }
  void ShowUse(const ItemOutcome& used) override { to_.ShowUse(used); }
  // The bool belongs to the target's answer just as in ReadyForTake, so it is returned and not
  // replaced by a fixed value.
  bool ShowSceneryUse(const SceneryUse& use) override { return to_.ShowSceneryUse(use); }
  void ShowLook(const LookAnswer& answer) override { to_.ShowLook(answer); }
  void ShowBackpack(const std::vector<ItemId>& items) override { to_.ShowBackpack(items); }
  void BeginPhoneCall() override { to_.BeginPhoneCall(); }

  void BeginDrive(const Clock& clock) override { to_.BeginDrive(clock); }
  // The optional is passed back whole, which keeps no answer distinct from an empty one.
  std::optional<std::string> AskDestination(std::string_view menu) override {
    return to_.AskDestination(menu);
  }
  void EndDrive() override { to_.EndDrive(); }

  void ShowTalkPage(std::string_view text) override { to_.ShowTalkPage(text); }
  int AskTalkAnswer() override { return to_.AskTalkAnswer(); }
  void SayInTalk(std::string_view text) override { to_.SayInTalk(text); }
  void EndTalk(std::string_view lastPage) override { to_.EndTalk(lastPage); }

  void TellEnding(const std::optional<Ending>& ending) override { to_.TellEnding(ending); }
  void HoldLastAnswer(const Room& room, const Clock& clock, float money) override {
    to_.HoldLastAnswer(room, clock, money);
  }

 private:
  // A reference cannot be pointed elsewhere later, so one forwarder serves one target for its
  // whole life.
  Presenter& to_;
};

}  // namespace tarrow::testing
