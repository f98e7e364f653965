#include "npc/npc_dialog.h"

#include "data/data_file.h"
#include "items/inventory.h"
#include "story/story_flags.h"

namespace tarrow {

bool ReadNpcNode(std::istream& file, const std::string& tag, NpcNode& node, bool* complete) {
  if (!data_file::FindTagLine(file, tag)) return false;
  bool closed = false;
  node.text = data_file::ReadUntilStar(file, &closed);
  bool allWords = true;
  for (std::string& answer : node.answers) {
    std::string label = data_file::ReadWord(file);
    answer = data_file::ReadWord(file);
    if (label.empty() || answer.empty()) allWords = false;
  }
  if (complete != nullptr) *complete = closed && allWords;
  return true;
}

NpcDialog::NpcDialog(const std::filesystem::path& conversationFile) {
  data_file::Open(file_, conversationFile);
}

void NpcDialog::LoadNode(const std::string& tag) {
  previousAnswers_ = node_.answers;
  if (!file_.is_open()) return;
  // An empty tag heads no node; it would only match the first blank line.
  if (tag.empty()) return;
  if (ReadNpcNode(file_, tag, node_)) nodeTag_ = tag;
}

bool NpcDialog::FindNode(const std::string& tag, NpcNode& node) {
  return file_.is_open() && !tag.empty() && ReadNpcNode(file_, tag, node);
}

void NpcDialog::Recall(std::string tag, NpcNode node, std::string lastChoice) {
  nodeTag_ = std::move(tag);
  node_ = std::move(node);
  lastChoice_ = std::move(lastChoice);
}

std::string NpcDialog::ChooseAnswer(TalkView& view, StoryFlags& flags,
                                    std::uint8_t& restaurantKnown, Inventory& inventory) {
  int position = view.AskTalkAnswer();
  if (position < 1 || position > 6 ||
      (position >= 3 && node_.answers[static_cast<std::size_t>(position - 1)] == npc_tag::kNone)) {
    view.SayInTalk("Not a valid answer");
    return std::string(kNoAnswer);
  }

  // A copy: loading the next node replaces the answers.
  const std::string chosen = node_.answers[static_cast<std::size_t>(position - 1)];
  const AnswerStep step = ApplyOutcome(view, position, chosen, flags, restaurantKnown, inventory);
  LoadNode(std::string(step.next));
  if (step.shownAtOnce) view.ShowTalkPage(node_.text);
  // A step with a reply of its own leaves the choice as it was.
  if (step.reply.empty()) lastChoice_ = std::string(1, static_cast<char>('0' + position));
  return std::string(ReplyOfAnswer(step, node_.answers, position));
}

// The rules decide; here the outcome is carried out: the charge owed, the
// flag, the item handed over and what is said when the player cannot pay.
AnswerStep NpcDialog::ApplyOutcome(TalkView& view, int position, const std::string& chosen,
                                   StoryFlags& flags, std::uint8_t& restaurantKnown,
                                   Inventory& inventory) {
  const AnswerOutcome out =
      DecideAnswer(position, chosen, {lastChoice_, previousAnswers_, moneyAtStart_, charge_});
  charge_ = out.charge;
  // The restaurant is known through the reference the talk was given.
  if (out.setsFlag == flag::restaurantKnown) {
    restaurantKnown = 1;
  } else if (out.setsFlag >= 0) {
    flags[out.setsFlag] = 1;
  }
  if (out.given != NoItem) {
    const std::string_view fault = inventory.NPCResult(kNpcGive, out.given, flags);
    if (!fault.empty()) view.SayFault(fault);
  }
  if (!out.said.empty()) view.SayInTalk(out.said);
  return out.step;
}

void NpcDialog::ApplyCharge(float& money) const { money = money - charge_; }

TalkResult NpcDialog::Talk(TalkView& view, std::string roomId, StoryFlags& flags, float& money,
                           std::uint8_t& restaurantKnown, Inventory& inventory) {
  charge_ = 0.0f;
  moneyAtStart_ = money;
  std::string reply;

  const TalkRow* row = FindTalkRow(roomId, flags);
  if (row == nullptr) return {};
  if (row->node.empty()) return {.refusal = row->refusal};
  // Without the conversation file no answer can ever lead anywhere, so the
  // conversation is over before it begins, once the player is told why.
  if (!file_.is_open()) {
    view.SayFault(kNoFile);
    reply = npc_tag::kQuit;
  }
  LoadNode(std::string(row->node));
  if (row->closesAtOnce) reply = npc_tag::kQuit;
  if (row->marks >= 0) flags[row->marks] = 1;

  while (MoveOfReply(reply) != ReplyMove::kEnd) {
    view.ShowTalkPage(node_.text);
    reply = ChooseAnswer(view, flags, restaurantKnown, inventory);
    if (MoveOfReply(reply) == ReplyMove::kLoadLot) LoadNode(reply);
    // Once the keyboard has nothing more to give, every answer would be
    // refused for ever: the conversation ends as if the player had left it.
    // So does an answer that leads nowhere at all (an empty slot of a
    // damaged node, or no node loaded yet).
    if (view.InputEnded() || reply.empty()) reply = npc_tag::kQuit;
  }

  view.EndTalk(node_.text);
  ApplyCharge(money);
  return {.held = true};
}

}  // namespace tarrow
