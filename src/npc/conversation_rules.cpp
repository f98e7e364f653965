#include "npc/conversation_rules.h"

namespace tarrow {

const TalkRow* FindTalkRow(std::string_view room, const StoryFlags& flags) {
  for (const TalkRow& row : kTalkTable) {
    if (row.room == room && AllHeldBy(row.when, flags)) return &row;
  }
  return nullptr;
}

const OutcomeRule* FindOutcomeRule(int position, std::string_view target) {
  for (const OutcomeRule& rule : kOutcomeRules) {
    if (rule.position == position && rule.target == target) return &rule;
  }
  return nullptr;
}

const PawnOffer* FindPawnOffer(std::string_view node) {
  for (const PawnOffer& offer : kPawnOffers) {
    if (offer.node == node) return &offer;
  }
  return nullptr;
}

AnswerStep StepOfAnswer(int position, std::string_view chosen, bool offerMatched, bool paid) {
  if (IsPawnSale(position, chosen)) {
    return {.next = offerMatched && !paid ? npc_tag::kPoor : chosen};
  }
  const OutcomeRule* rule = FindOutcomeRule(position, chosen);
  if (rule == nullptr) return {.next = chosen};
  switch (rule->outcome) {
    case Outcome::kEffect:
      break;
    case Outcome::kPurchase:
    case Outcome::kFee:
    case Outcome::kFeeOrAllMoney:
      return {.next = paid ? chosen : rule->otherwise};
    case Outcome::kBid:
      if (!paid) return {.next = rule->otherwise};
      return {.next = chosen, .shownAtOnce = true, .reply = rule->otherwise};
    case Outcome::kPass:
      return {.next = chosen, .shownAtOnce = true, .reply = rule->otherwise};
    case Outcome::kShowAndEnd:
      return {.next = chosen, .reply = npc_tag::kQuit};
  }
  return {.next = chosen};
}

}  // namespace tarrow
