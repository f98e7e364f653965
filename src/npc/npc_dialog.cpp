#include "npc/npc_dialog.h"

#include <algorithm>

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

bool NpcDialog::EnteredAs(std::string_view tag, int k) const {
  return lastChoice_ == std::string(1, static_cast<char>('0' + k)) &&
         previousAnswers_[static_cast<std::size_t>(k - 1)] == tag;
}

void NpcDialog::Say(std::string_view message) {
  Console& console = *trio_.console;
  console.Write("\n");
  console.Write(message);
  console.Write("\n");
}

bool NpcDialog::Pay(float price, std::string_view refusal) {
  if (CanPay(price)) {
    charge_ += price;
    return true;
  }
  Say(refusal);
  return false;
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
  if (!step.reply.empty()) return std::string(step.reply);
  lastChoice_ = std::string(1, static_cast<char>('0' + position));
  return node_.answers[static_cast<std::size_t>(position - 1)];
}

// The pawn broker's sale, or else the rule of the answer's position and
// target: its effect and its price. At most one rule acts on an answer.
AnswerStep NpcDialog::ApplyOutcome(int position, const std::string& chosen, StoryFlags& flags,
                                   std::uint8_t& restaurantKnown, Inventory& inventory) {
  if (IsPawnSale(position, chosen)) {
    const PawnOffer* matched = nullptr;
    for (const PawnOffer& offer : kPawnOffers) {
      if (EnteredAs(offer.node, offer.enteredThrough)) {
        matched = &offer;
        break;
      }
    }
    bool paid = matched == nullptr || Pay(matched->price, npc_say::kBrokerScoffs);
    if (matched != nullptr && paid) inventory.NPCResult(kNpcGive, matched->item, flags);
    return StepOfAnswer(position, chosen, matched != nullptr, paid);
  }
  const OutcomeRule* rule = FindOutcomeRule(position, chosen);
  if (rule == nullptr) return StepOfAnswer(position, chosen, false, true);

  // What the player has to give: a debt is not money, and a charge never
  // makes the money rise.
  const float moneyToTake = std::max(moneyAtStart_, 0.0f);
  const float scalperCut = moneyToTake * kScalperShare;
  switch (rule->effect) {
    case Effect::kNone:
      break;
    case Effect::kGiveItem:
      inventory.NPCResult(kNpcGive, rule->item, flags);
      break;
    case Effect::kRestaurantKnown:
      restaurantKnown = 1;
      break;
    case Effect::kScalperGone:
      flags[flag::scalperGone] = 1;
      break;
    case Effect::kScalperLeavesWithATenth:
      flags[flag::scalperGone] = 1;
      charge_ = scalperCut;
      break;
    case Effect::kScalperLeavesAddingATenth:
      flags[flag::scalperGone] = 1;
      charge_ = charge_ + scalperCut;
      break;
  }

  bool paid = true;
  switch (rule->outcome) {
    case Outcome::kPurchase:
    case Outcome::kBid:  // won or lost: a lost lot goes to someone else
      paid = Pay(rule->price, rule->refusal);
      if (paid) inventory.NPCResult(kNpcGive, rule->item, flags);
      break;
    case Outcome::kFee:
      paid = Pay(rule->price, rule->refusal);
      break;
    case Outcome::kFeeOrAllMoney:
      paid = Pay(rule->price, rule->refusal);
      if (!paid) charge_ = moneyToTake;
      break;
    case Outcome::kEffect:
    case Outcome::kPass:
    case Outcome::kShowAndEnd:
      break;
  }
  return StepOfAnswer(position, chosen, false, paid);
}

bool NpcDialog::Talk(std::string roomId, StoryFlags& flags, float& money,
                     std::uint8_t& restaurantKnown, Inventory& inventory) {
  charge_ = 0.0f;
  moneyAtStart_ = money;
  std::string reply;

  auto refuse = [&](std::string_view message) {
    trio_.MoveTo(0, 26);
    trio_.console->Write(message);
    return false;
  };

  const TalkRow* row = FindTalkRow(roomId, flags);
  if (row == nullptr) return false;
  if (row->node.empty()) {
    if (row->refusal.empty()) return false;
    return refuse(row->refusal);
  }
  LoadNode(std::string(row->node));
  if (row->closesAtOnce) reply = npc_tag::kQuit;
  if (row->marks >= 0) flags[row->marks] = 1;

  Console& console = *trio_.console;
  // Without the conversation file no answer can ever lead anywhere, so the
  // conversation is over before it begins; LoadNode has said why.
  if (!file_.is_open()) reply = npc_tag::kQuit;

  while (reply != npc_tag::kQuit) {
    ShowNode();
    reply = ChooseAnswer(flags, restaurantKnown, inventory);
    if (IsAuctionLot(reply)) LoadNode(reply);
    console.DiscardTypeAhead();
    // Once the keyboard has nothing more to give, every answer would be
    // refused for ever: the conversation ends as if the player had left it.
    // So does an answer that leads nowhere at all (an empty slot of a
    // damaged node, or no node loaded yet).
    if (console.InputEnded() || reply.empty()) reply = npc_tag::kQuit;
  }

  ShowNode();
  console.Write("\nPress <ENTER>...");
  console.SkipLine();
  console.DiscardTypeAhead();
  console.ClearScreen();
  ApplyCharge();
  money = moneyAtStart_;
  return true;
}

}  // namespace tarrow
