/*
 * Works out what an answer in a conversation leads to: the next node, the charge, an item, a story
 * flag and a line to say. The results are returned in an AnswerOutcome and nothing is applied to
 * the player here. Ordinary answers are looked up by position and target in one table, pawn shop
 * sales by the node they are made at in another. DecideAnswer applies a rule's effect, then its
 * price, and lets the payment choose the step; StepOfAnswer and PriceOfAnswer read the same
 * tables, so a changed row reaches them too.
 */
#include "npc/conversation_rules.h"

#include <algorithm>

namespace tarrow {

namespace {

// A rule applies when both position and target match, so one target may have different rules.
// "<Rfriend6>" costs 12 at answers 1 and 3, but a player who cannot pay is sent to kQuit from the
// first and loses his money at the third.
constexpr OutcomeRule kOutcomeRules[] = {
    // The black-market broker's gadgets, one at each of the answers 1 to 5.
    {.positions = At(1),
     .target = "<db1>",
     .outcome = Outcome::kPurchase,
     .price = 650.0f,
     .item = item::kSr520,
     .refusal = npc_say::kBrokerScoffs,
     .otherwise = npc_tag::kPoor},
    // The drunk takes his five dollars at any of the first three answers.
    {.positions = At(1, 2, 3),
     .target = "<drunk6>",
     .outcome = Outcome::kFee,
     .price = 5.0f,
     .refusal = npc_say::kAsPoorAsTheBum,
     .otherwise = npc_tag::kPoor},
    {.positions = At(1), .target = "<phonefriend5>", .effect = AnswerEffect::kRestaurantKnown},
    {.positions = At(1, 2),
     .target = "<scalper2>",
     .effect = AnswerEffect::kScalperLeavesWithATenth},
    {.positions = At(1),
     .target = "<Rfriend4>",
     .effect = AnswerEffect::kGiveItem,
     .item = item::kFairPass},
    {.positions = At(1),
     .target = "<Rfriend6>",
     .outcome = Outcome::kFee,
     .price = 12.0f,
     .refusal = npc_say::kThrownOut,
     .otherwise = npc_tag::kQuit},
    {.positions = At(1),
     .target = "<AAShowRug1>",
     .outcome = Outcome::kBid,
     .price = 100.0f,
     .item = item::kMinkRug,
     .refusal = npc_say::kNoRugMoney,
     .otherwise = npc_tag::kAuctionLot2},
    {.positions = At(1),
     .target = "<AAShowVase1>",
     .outcome = Outcome::kBid,
     .price = 50.0f,
     .item = item::kVase,
     .refusal = npc_say::kNoVaseMoney,
     .otherwise = npc_tag::kAuctionLot3},
    {.positions = At(1),
     .target = "<AAShower1>",
     .outcome = Outcome::kPurchase,
     .price = 150.0f,
     .item = item::kShowerhead,
     .refusal = npc_say::kNoShowerheadMoney,
     .otherwise = npc_tag::kPoor},
    {.positions = At(1), .target = "<pbfirst24>", .outcome = Outcome::kShowAndEnd},
    {.positions = At(2),
     .target = "<db2>",
     .outcome = Outcome::kPurchase,
     .price = 300.0f,
     .item = item::kZx9000,
     .refusal = npc_say::kBrokerScoffs,
     .otherwise = npc_tag::kPoor},
    {.positions = At(2),
     .target = "<scalper5>",
     .outcome = Outcome::kPurchase,
     .price = 25.0f,
     .item = item::kBusPass,
     .refusal = npc_say::kScalperLeaves,
     .otherwise = npc_tag::kPoor},
    {.positions = At(2),
     .target = "<AAShowRug5>",
     .outcome = Outcome::kBid,
     .price = 50.0f,
     .item = item::kMinkRug,
     .refusal = npc_say::kNoRugMoney,
     .otherwise = npc_tag::kAuctionLot2},
    {.positions = At(2),
     .target = "<AAShowVase5>",
     .outcome = Outcome::kBid,
     .price = 25.0f,
     .item = item::kVase,
     .refusal = npc_say::kNoVaseMoney,
     .otherwise = npc_tag::kAuctionLot3},
    {.positions = At(2),
     .target = "<AAShower5>",
     .outcome = Outcome::kPurchase,
     .price = 110.0f,
     .item = item::kShowerhead,
     .refusal = npc_say::kNoShowerheadMoney,
     .otherwise = npc_tag::kPoor},
    {.positions = At(2),
     .target = "<JShow2>",
     .effect = AnswerEffect::kGiveItem,
     .item = item::kBowlingPin},
    {.positions = At(3),
     .target = "<db3>",
     .outcome = Outcome::kPurchase,
     .price = 200.0f,
     .item = item::kGyroid,
     .refusal = npc_say::kBrokerScoffs,
     .otherwise = npc_tag::kPoor},
    {.positions = At(3),
     .target = "<AAShowRug3>",
     .outcome = Outcome::kPass,
     .otherwise = npc_tag::kAuctionLot2},
    {.positions = At(3),
     .target = "<AAShowVase3>",
     .outcome = Outcome::kPass,
     .otherwise = npc_tag::kAuctionLot3},
    {.positions = At(3),
     .target = "<scalper2>",
     .effect = AnswerEffect::kScalperLeavesAddingATenth},
    {.positions = At(3), .target = "<scalper3>", .effect = AnswerEffect::kScalperGone},
    {.positions = At(3),
     .target = "<scalper5>",
     .outcome = Outcome::kPurchase,
     .price = 25.0f,
     .item = item::kBusPass,
     .refusal = npc_say::kScalperWalksAway,
     .otherwise = npc_tag::kPoor},
    {.positions = At(3),
     .target = "<Rfriend6>",
     .outcome = Outcome::kFeeOrAllMoney,
     .price = 12.0f,
     .refusal = npc_say::kMoneyTaken,
     .otherwise = npc_tag::kPoor},
    {.positions = At(4),
     .target = "<db4>",
     .outcome = Outcome::kPurchase,
     .price = 400.0f,
     .item = item::kRyvModel65,
     .refusal = npc_say::kBrokerScoffs,
     .otherwise = npc_tag::kPoor},
    {.positions = At(5),
     .target = "<db5>",
     .outcome = Outcome::kPurchase,
     .price = 75.0f,
     .item = item::kElectriphone,
     .refusal = npc_say::kBrokerScoffs,
     .otherwise = npc_tag::kPoor},
};  // answer 6 has no rule

// The columns are the node, the answer number it must be entered through, the price and the item.
// The diamond ring is sold at "<pbfirst10>" for 150 if the player came there by answer 2.
constexpr PawnOffer kPawnOffers[] = {
    {"<pbfirst9>", 1, 50.0f, item::kGoldWatch},    {"<pbfirst10>", 2, 150.0f, item::kDiamondRing},
    {"<pbfirst11>", 3, 100.0f, item::kBracelet},   {"<pbfirst13>", 1, 60.0f, item::kSnes},
    {"<pbfirst14>", 2, 40.0f, item::kTonyHawk4},   {"<pbfirst16>", 1, 45.0f, item::kClarinet},
    {"<pbfirst17>", 2, 75.0f, item::kTuba},        {"<pbfirst18>", 3, 200.0f, item::kGuitar},
    {"<pbfirst19>", 1, 35.0f, item::kCuckooClock},
};

}  // namespace

std::span<const OutcomeRule> OutcomeRules() { return kOutcomeRules; }

std::span<const PawnOffer> PawnOffers() { return kPawnOffers; }

// The first row that fits wins, so where two rows for a room can hold together, their order in
// kTalkTable decides. Null means nobody can be talked to there now.
const TalkRow* FindTalkRow(std::string_view room, const StoryFlags& flags) {
  for (const TalkRow& row : kTalkTable) {
    if (row.room == room && AllHeldBy(row.when, flags)) return &row;
  }
  return nullptr;
}

bool TalkReaches(std::string_view object, std::string_view room, std::string_view character,
                 const StoryFlags& flags) {
  const TalkRow* row = FindTalkRow(room, flags);
  if (row == nullptr) return false;
  // The character's name has to match whole, a title only as a prefix. Both tests for empty are
  // needed: an empty title would be a prefix of any object and make every word reach the
  // character.
  return (!character.empty() && object == character) ||
         (!row->title.empty() && object.starts_with(row->title));
}

bool UseHoldsTalk(std::string_view object, std::string_view room, const StoryFlags& flags) {
  const TalkRow* row = FindTalkRow(room, flags);
  // The same guard against an empty prefix as in TalkReaches.
  return row != nullptr && !row->usedThing.empty() && object.starts_with(row->usedThing);
}

const OutcomeRule* FindOutcomeRule(int position, std::string_view target) {
  for (const OutcomeRule& rule : kOutcomeRules) {
    if (rule.positions.Has(position) && rule.target == target) return &rule;
  }
  return nullptr;
}

// Looks at the node alone. Whether the player came in through the offer's answer is checked by
// EnteredAs during a sale.
const PawnOffer* FindPawnOffer(std::string_view node) {
  for (const PawnOffer& offer : kPawnOffers) {
    if (offer.node == node) return &offer;
  }
  return nullptr;
}

namespace {

// The step of an answer whose rule (nullptr: none) names `chosen`, once its
// price is settled.
AnswerStep StepOfRule(const OutcomeRule* rule, std::string_view chosen, bool paid) {
  // An answer without a rule simply leads to the node it names.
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
      // A won lot shows its node at once and carries the next lot as the reply. Bidding 100 on the
      // rug with 120 goes to "<AAShowRug1>" with reply kAuctionLot2; with 80 the player goes
      // straight to kAuctionLot2.
      return {.next = chosen, .shownAtOnce = true, .reply = rule->otherwise};
    case Outcome::kPass:
      return {.next = chosen, .shownAtOnce = true, .reply = rule->otherwise};
    case Outcome::kShowAndEnd:
      // The node is shown first, and the reply then ends the conversation through MoveOfReply.
      return {.next = chosen, .reply = npc_tag::kQuit};
  }
  return {.next = chosen};
}

// The player can pay a price when the money held at the start of the
// conversation covers it; what was bought since does not count.
bool CanPay(const AnswerContext& at, float price) { return at.moneyAtStart >= price; }

// Owes `price` for `item` (NoItem: nothing handed over) when the player can
// pay it; otherwise says `refusal`. Whether it was paid.
bool Pay(const AnswerContext& at, float price, ItemId item, std::string_view refusal,
         AnswerOutcome& out) {
  // On refusal the charge and the item stay as they were; just the spoken line changes.
  if (!CanPay(at, price)) {
    out.said = refusal;
    return false;
  }
  // Added to what is already owed: 75 owed and a price of 50 make 125.
  out.charge += price;
  out.given = item;
  return true;
}

// Whether the player reached the current node by answer `k` of a node
// whose answer `k` led to `tag`.
bool EnteredAs(const AnswerContext& at, std::string_view tag, int k) {
  // Building the text from one character limits k to 1 to 9, and k - 1 indexes the answers from
  // zero. For k = 2 the last choice must be "2" and previousAnswers[1] must be the tag.
  return at.lastChoice == std::string(1, static_cast<char>('0' + k)) &&
         at.previousAnswers[static_cast<std::size_t>(k - 1)] == tag;
}

// The pawn broker sells what the current node offers, if it was entered
// through the offer's own answer number.
AnswerOutcome DecidePawnSale(std::string_view chosen, const AnswerContext& at) {
  AnswerOutcome out{.charge = at.charge};
  const auto offer =
      std::find_if(std::begin(kPawnOffers), std::end(kPawnOffers),
                   [&](const PawnOffer& o) { return EnteredAs(at, o.node, o.enteredThrough); });
  const bool matched = offer != std::end(kPawnOffers);
  // With no matching offer, Pay is not called and the answer counts as paid, so the conversation
  // goes on without a charge or an item. The short circuit also keeps the end iterator from being
  // read.
  const bool paid = !matched || Pay(at, offer->price, offer->item, npc_say::kBrokerScoffs, out);
  out.step = StepOfAnswer(1, chosen, matched, paid);
  return out;
}

// What the rule does besides its price.
void ApplyEffect(const OutcomeRule& rule, const AnswerContext& at, AnswerOutcome& out) {
  // What the player has to give: a debt is not money, and a charge never
  // makes the money rise.
  const float scalperCut = std::max(at.moneyAtStart, 0.0f) * kScalperShare;
  switch (rule.effect) {
    case AnswerEffect::kNone:
      break;
    case AnswerEffect::kGiveItem:
      out.given = rule.item;
      break;
    case AnswerEffect::kRestaurantKnown:
      out.setsFlag = flag::restaurantKnown;
      break;
    case AnswerEffect::kScalperGone:
      out.setsFlag = flag::scalperGone;
      break;
    case AnswerEffect::kScalperLeavesWithATenth:
      out.setsFlag = flag::scalperGone;
      // Replaces the charge, where the case below adds to it. With 20 owed and a cut of 10 this
      // leaves 10, the other 30.
      out.charge = scalperCut;
      break;
    case AnswerEffect::kScalperLeavesAddingATenth:
      out.setsFlag = flag::scalperGone;
      out.charge = out.charge + scalperCut;
      break;
  }
}

// The rule's price, if it has one: whether it was paid.
bool ApplyPrice(const OutcomeRule& rule, const AnswerContext& at, AnswerOutcome& out) {
  switch (rule.outcome) {
    case Outcome::kPurchase:
    case Outcome::kBid:  // won or lost: a lost lot goes to someone else
    case Outcome::kFee:  // a fee's rule names no item
      return Pay(at, rule.price, rule.item, rule.refusal, out);
    case Outcome::kFeeOrAllMoney:
      // With 7 at the start and a fee of 12, Pay refuses and sets the line, then the charge
      // becomes 7 and the result is unpaid, which leads to the rule's otherwise node. A negative
      // balance gives a charge of 0.
      if (Pay(at, rule.price, NoItem, rule.refusal, out)) return true;
      out.charge = std::max(at.moneyAtStart, 0.0f);
      return false;
    case Outcome::kEffect:
    case Outcome::kPass:
    case Outcome::kShowAndEnd:
      break;
  }
  // Rules without a price count as paid, so StepOfRule does not treat them as refused.
  return true;
}

}  // namespace

AnswerStep StepOfAnswer(int position, std::string_view chosen, bool offerMatched, bool paid) {
  if (IsPawnSale(position, chosen)) {
    // The poor node needs both a matched offer and a failed payment; an unmatched sale moves on to
    // the chosen node.
    return {.next = offerMatched && !paid ? npc_tag::kPoor : chosen};
  }
  return StepOfRule(FindOutcomeRule(position, chosen), chosen, paid);
}

std::optional<float> PriceOfAnswer(std::string_view node, int position, std::string_view target) {
  // Sales are priced by the node the player stands at, other answers by their target, so the two
  // lookups cannot be swapped.
  if (IsPawnSale(position, target)) {
    const PawnOffer* offer = FindPawnOffer(node);
    if (offer != nullptr) return offer->price;
    return std::nullopt;
  }
  const OutcomeRule* rule = FindOutcomeRule(position, target);
  // Rules that just give an item or set a flag have no price to report.
  if (rule != nullptr && rule->price > 0.0f) return rule->price;
  return std::nullopt;
}

std::string_view ReplyOfAnswer(const AnswerStep& step, const NodeAnswers& answers, int position) {
  // A reply fixed by the rule wins over the node's own answer text. Otherwise position must be at
  // least 1, since it is turned into an index from zero.
  if (!step.reply.empty()) return step.reply;
  return answers[static_cast<std::size_t>(position - 1)];
}

ReplyMove MoveOfReply(std::string_view reply) {
  if (reply == npc_tag::kQuit) return ReplyMove::kEnd;
  return IsAuctionLot(reply) ? ReplyMove::kLoadLot : ReplyMove::kStay;
}

AnswerOutcome DecideAnswer(int position, std::string_view chosen, const AnswerContext& at) {
  // Sales go first because their terms depend on the node and how it was entered, which
  // kOutcomeRules does not hold.
  if (IsPawnSale(position, chosen)) return DecidePawnSale(chosen, at);
  const OutcomeRule* rule = FindOutcomeRule(position, chosen);
  AnswerOutcome out{.charge = at.charge};
  // The effect runs before the price because Pay adds to the charge and sets the item. In the
  // table no rule has both an effect and a price, so neither overwrites the other.
  if (rule != nullptr) ApplyEffect(*rule, at, out);
  const bool paid = rule == nullptr || ApplyPrice(*rule, at, out);
  out.step = StepOfRule(rule, chosen, paid);
  return out;
}

}  // namespace tarrow
