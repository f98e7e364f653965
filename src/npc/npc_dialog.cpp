#include "npc/npc_dialog.h"

#include "console/screen_layout.h"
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

NpcDialog::NpcDialog(Console& console, const std::filesystem::path& conversationFile)
    : trio_(console) {
  data_file::Open(file_, conversationFile);
}

void NpcDialog::LoadNode(const std::string& tag) {
  if (!file_.is_open()) trio_.console->Write("Failed to open npc file!\n");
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

void NpcDialog::ShowNode() {
  Console& console = *trio_.console;
  console.SetAttribute(kYellow);
  console.Write("\n" + node_.text + "\n");
}

void NpcDialog::Say(std::string_view message) {
  Console& console = *trio_.console;
  console.Write("\n");
  console.Write(message);
  console.Write("\n");
}

std::string NpcDialog::ChooseAnswer(StoryFlags& flags, std::uint8_t& restaurantKnown,
                                    Inventory& inventory) {
  Console& console = *trio_.console;
  console.Write("Response: ");

  // An answer is one character on a line of its own. Reading stops at the
  // first character too many; the talk loop throws the rest of the line
  // away.
  int first = console.ReadChar();
  bool usable = first != Console::kEndOfInput && first != '\n';
  if (usable) usable = console.ReadChar() == '\n';
  int position = usable && first >= '1' && first <= '6' ? first - '0' : 0;
  if (position >= 3 && node_.answers[static_cast<std::size_t>(position - 1)] == npc_tag::kNone) {
    position = 0;
  }
  if (position == 0) {
    console.Write("\nNot a valid answer\n");
    return std::string(kNoAnswer);
  }

  // A copy: loading the next node replaces the answers.
  const std::string chosen = node_.answers[static_cast<std::size_t>(position - 1)];
  const AnswerStep step = ApplyOutcome(position, chosen, flags, restaurantKnown, inventory);
  LoadNode(std::string(step.next));
  if (step.shownAtOnce) ShowNode();
  // A step with a reply of its own leaves the choice as it was.
  if (step.reply.empty()) lastChoice_ = std::string(1, static_cast<char>('0' + position));
  return std::string(ReplyOfAnswer(step, node_.answers, position));
}

// The rules decide; here the outcome is carried out: the charge owed, the
// flag, the item handed over and what is said when the player cannot pay.
AnswerStep NpcDialog::ApplyOutcome(int position, const std::string& chosen, StoryFlags& flags,
                                   std::uint8_t& restaurantKnown, Inventory& inventory) {
  const AnswerOutcome out =
      DecideAnswer(position, chosen, {lastChoice_, previousAnswers_, moneyAtStart_, charge_});
  charge_ = out.charge;
  // The restaurant is known through the reference the talk was given.
  if (out.setsFlag == flag::restaurantKnown) {
    restaurantKnown = 1;
  } else if (out.setsFlag >= 0) {
    flags[out.setsFlag] = 1;
  }
  if (out.given != NoItem) inventory.NPCResult(kNpcGive, out.given, flags);
  if (!out.said.empty()) Say(out.said);
  return out.step;
}

void NpcDialog::ApplyCharge(float& money) const { money = money - charge_; }

TalkResult NpcDialog::Talk(std::string roomId, StoryFlags& flags, float& money,
                           std::uint8_t& restaurantKnown, Inventory& inventory) {
  charge_ = 0.0f;
  moneyAtStart_ = money;
  std::string reply;

  const TalkRow* row = FindTalkRow(roomId, flags);
  if (row == nullptr) return {};
  if (row->node.empty()) return {.refusal = row->refusal};
  LoadNode(std::string(row->node));
  if (row->closesAtOnce) reply = npc_tag::kQuit;
  if (row->marks >= 0) flags[row->marks] = 1;

  Console& console = *trio_.console;
  // Without the conversation file no answer can ever lead anywhere, so the
  // conversation is over before it begins; LoadNode has said why.
  if (!file_.is_open()) reply = npc_tag::kQuit;

  while (MoveOfReply(reply) != ReplyMove::kEnd) {
    ShowNode();
    reply = ChooseAnswer(flags, restaurantKnown, inventory);
    if (MoveOfReply(reply) == ReplyMove::kLoadLot) LoadNode(reply);
    console.DiscardTypeAhead();
    // Once the keyboard has nothing more to give, every answer would be
    // refused for ever: the conversation ends as if the player had left it.
    // So does an answer that leads nowhere at all (an empty slot of a
    // damaged node, or no node loaded yet).
    if (console.InputEnded() || reply.empty()) reply = npc_tag::kQuit;
  }

  ShowNode();
  console.Write("\n");
  console.Write(layout::kPressEnter);
  console.SkipLine();
  console.DiscardTypeAhead();
  console.ClearScreen();
  ApplyCharge(money);
  return {.held = true};
}

}  // namespace tarrow
