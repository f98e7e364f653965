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

}  // namespace tarrow
