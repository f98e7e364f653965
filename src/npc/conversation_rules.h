#pragma once

// The conversation rules: who is talked to where, and what an answer does.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "items/catalogue.h"
#include "story/flag_condition.h"
#include "story/rooms.h"
#include "story/story_flags.h"

// The facts of the conversations that the program itself holds: who starts
// which conversation where, and what choosing an answer does beyond moving
// to the node it names. The talk loop carries them out; the data file
// checker reads them to check the conversation file against them.
namespace tarrow {

// The tags that the six answers of a conversation node lead to.
using NodeAnswers = std::array<std::string, 6>;

// Tags with a meaning of their own in the talk loop and the outcomes.
namespace npc_tag {
inline constexpr std::string_view kQuit = "<quit>";
inline constexpr std::string_view kNone = "<none>";
inline constexpr std::string_view kPoor = "<poor>";
inline constexpr std::string_view kAuctionLot2 = "<AuctionAntique2>";
inline constexpr std::string_view kAuctionLot3 = "<AuctionAntique3>";
// Answer 1 of a pawn-broker offer leads here to buy the offered thing.
inline constexpr std::string_view kPawnSale = "<pbfirst22>";
}  // namespace npc_tag

// ---------------------------------------------------------------------------
// Who is talked to.

// The telephone rings in this room; it is answered by using it.
inline constexpr std::string_view kPhoneRoom = room::kLivingRoom;

// One row of the talk table: in `room`, when the flags hold, the
// conversation starts at `node` and `marks` is set. A row without a node
// refuses instead, with its message below the room (or silently).
//
// The talk command reaches the row's person by the room's character name,
// or by `title` when the row has one (the word the typed name begins
// with). A row with a `usedThing` is no person: using that thing (a word
// that begins the use command's object) holds the conversation.
struct TalkRow {
  std::string_view room;
  FlagIs when[3] = {};
  std::string_view node = {};
  int marks = -1;
  // Says its piece and walks on: the first node is shown, nothing is asked.
  bool closesAtOnce = false;
  std::string_view refusal = {};
  std::string_view title = {};
  std::string_view usedThing = {};
};

// The officer answers to his title while he walks the bus stop.
inline constexpr std::string_view kOfficerTitle = "officer";

// Tried in order; the first row whose room and flags hold decides.
inline constexpr TalkRow kTalkTable[] = {
    // The telephone, answered by using it while it rings unanswered.
    {.room = kPhoneRoom,
     .when = {On(flag::phoneRinging), Off(flag::phoneAnswered)},
     .node = "<phonefriend>",
     .usedThing = "phone"},
    {.room = room::kBusstop,
     .when = {On(flag::scalperAtBusstop), Off(flag::scalperTalked)},
     .node = "<Scalper>",
     .marks = flag::scalperTalked},
    {.room = room::kBusstop,
     .when = {On(flag::scalperAtBusstop), On(flag::scalperTalked), On(flag::busTourPassOwned)},
     .refusal = "No need to talk to him anymore.\n"},
    {.room = room::kBusstop,
     .when = {On(flag::officerAtBusstop), Off(flag::officerTalked)},
     .node = "<BusOfficer>",
     .marks = flag::officerTalked,
     .closesAtOnce = true,
     .title = kOfficerTitle},
    {.room = room::kBusstop,
     .when = {On(flag::officerAtBusstop), On(flag::officerTalked)},
     .refusal = "You have no reason to talk to him again.\n",
     .title = kOfficerTitle},
    {.room = room::kPawnShop, .node = "<pawnbrokerfirst>"},
    {.room = room::kBlackMarket, .node = "<dirtybroker>"},
    {.room = room::kFairgroundsFront,
     .when = {On(flag::auctionOn), Off(flag::auctionAttended)},
     .node = "<AuctionAntique1>",
     .marks = flag::auctionAttended},
    {.room = room::kFairgroundsFront, .when = {On(flag::juggleShowOn)}, .node = "<JuggleShow>"},
    {.room = room::kPolicestation, .node = "<Tour>"},
    {.room = room::kRestaurant,
     .when = {On(flag::friendAtRestaurant), Off(flag::restaurantFriendTalked)},
     .node = "<RestaurantFriend>",
     .marks = flag::restaurantFriendTalked},
    // The buddy has said all he had to say.
    {.room = room::kRestaurant,
     .when = {On(flag::friendAtRestaurant), On(flag::restaurantFriendTalked)}},
    {.room = room::kDowntownEast,
     .when = {On(flag::drunkInDowntownEast)},
     .node = "<drunk>",
     .marks = flag::drunkTalked},
    {.room = room::kDowntownWest,
     .when = {On(flag::drunkInDowntownWest)},
     .node = "<drunk>",
     .marks = flag::drunkTalked},
    {.room = room::kDowntownMain,
     .when = {On(flag::drunkInDowntownMain)},
     .node = "<drunk>",
     .marks = flag::drunkTalked},
};

// The row that decides a talk in `room` with these flags; nullptr when
// there is nobody to talk to.
const TalkRow* FindTalkRow(std::string_view room, const StoryFlags& flags);

// Whether "talk `object`" in `room` reaches somebody: the room's character
// by name (`character`, empty for nobody), or the person of the talk table
// by his title.
bool TalkReaches(std::string_view object, std::string_view room, std::string_view character,
                 const StoryFlags& flags);

// Whether "use `object`" in `room` holds a conversation: a thing of the
// talk table used.
bool UseHoldsTalk(std::string_view object, std::string_view room, const StoryFlags& flags);

// ---------------------------------------------------------------------------
// What the answers do.

// What choosing an answer does with the walk and the money.
enum class Outcome {
  // Only the rule's effect; the walk goes on to the target.
  kEffect,
  // Paid: the price owed, the item handed over, on to the target. Not
  // paid: the refusal is said and the answer leads to `otherwise`.
  kPurchase,
  // The same without an item.
  kFee,
  // The same, but not paid: all the money held at the start is owed.
  kFeeOrAllMoney,
  // A bid on an auction lot. Won: the price owed, the item handed over, the
  // target shown and then the next lot (`otherwise`). Lost: the refusal,
  // then the next lot.
  kBid,
  // The target shown and then the next lot (`otherwise`).
  kPass,
  // The target shown, and the conversation ends.
  kShowAndEnd,
};

// What an answer does besides the walk and the price.
enum class AnswerEffect {
  kNone,
  kGiveItem,         // the rule's item is handed over
  kRestaurantKnown,  // the player learns of the restaurant
  kScalperGone,      // the scalper leaves the bus stop
  // The scalper leaves, and takes a tenth of the money held at the start:
  // the charge so far is replaced by it, or it is added to the charge.
  kScalperLeavesWithATenth,
  kScalperLeavesAddingATenth,
};

// The scalper's cut: a tenth of the money, worked out in single precision.
inline constexpr float kScalperShare = 0.1f;

// The answer numbers (1 to 6) at which a rule acts.
struct AnswerPositions {
  unsigned mask = 0;
  constexpr bool Has(int position) const { return (mask >> position & 1u) != 0; }
};
template <typename... Numbers>
constexpr AnswerPositions At(Numbers... positions) {
  return {((1u << positions) | ...)};
}

struct OutcomeRule {
  AnswerPositions positions;
  std::string_view target;
  Outcome outcome = Outcome::kEffect;
  AnswerEffect effect = AnswerEffect::kNone;
  float price = 0.0f;
  ItemId item = NoItem;
  std::string_view refusal = {};    // said when the player cannot pay
  std::string_view otherwise = {};  // where the answer leads instead
};

namespace npc_say {
inline constexpr std::string_view kBrokerScoffs =
    "You can't afford it so the pawnbroker scoffs and ignores you";
inline constexpr std::string_view kAsPoorAsTheBum = "You seem to be just as poor as the bum";
inline constexpr std::string_view kThrownOut = "You get thrown outside of the restaurant";
inline constexpr std::string_view kMoneyTaken =
    "You get yelled at and they take whatever money you have ";
inline constexpr std::string_view kNoRugMoney = "You can't afford the rug";
inline constexpr std::string_view kNoVaseMoney = "You can't afford the vase";
inline constexpr std::string_view kNoShowerheadMoney = "You can't afford the showerhead";
inline constexpr std::string_view kScalperLeaves = "You don't have the money,so the scalper leaves";
inline constexpr std::string_view kScalperWalksAway =
    "The scalper walks away because you have no money!!!!!";
}  // namespace npc_say

// The rules, each at the answers it names; at most one rule acts on an
// answer: the one of its position and target. A target that a rule replaces
// is never tested again. Answer 6 has no rule.
std::span<const OutcomeRule> OutcomeRules();

// The rule of answer `position` leading to `target`; nullptr if none.
const OutcomeRule* FindOutcomeRule(int position, std::string_view target);

// The nine things the pawn broker sells. Each is offered at its own node;
// choosing answer 1 there, when it leads to the sale node, buys it, but only
// when the offer was entered through the answer number given here.
struct PawnOffer {
  std::string_view node;
  int enteredThrough;
  float price;
  ItemId item;
};

// The nine offers, one per offer node.
std::span<const PawnOffer> PawnOffers();

// The offer made at `node`; nullptr if none.
const PawnOffer* FindPawnOffer(std::string_view node);

// ---------------------------------------------------------------------------
// Where an answer leads. The talk loop takes these steps with the money the
// player has; the data file checker takes them both ways to find every node
// a conversation can reach.

// What an answer does to the walk once its outcome is settled.
struct AnswerStep {
  std::string_view next;        // the node loaded next (the file may lack it)
  bool shownAtOnce = false;     // it is shown at once, before `reply`
  std::string_view reply = {};  // how the talk loop goes on; empty: with the
                                // loaded node's answer at the same position
};

// The step of answer `position`, which names `chosen`. `paid`: whether the
// player could pay what the answer costs (an answer that costs nothing
// ignores it). `offerMatched`: whether the current node is a pawn offer
// entered through its own answer number (it matters only at the sale).
AnswerStep StepOfAnswer(int position, std::string_view chosen, bool offerMatched, bool paid);

// Answer 1 leading to the sale node: the pawn broker sells what he offers.
inline bool IsPawnSale(int position, std::string_view chosen) {
  return position == 1 && chosen == npc_tag::kPawnSale;
}

// A reply that brings up the next lot of the auction: the talk loop loads it.
inline bool IsAuctionLot(std::string_view reply) {
  return reply == npc_tag::kAuctionLot2 || reply == npc_tag::kAuctionLot3;
}

// What answer `position` of the node tagged `node`, leading to `target`,
// costs when the player can pay it; nothing for an answer without a price.
std::optional<float> PriceOfAnswer(std::string_view node, int position, std::string_view target);

// The reply of an answer once its step is taken: the step's own, or else
// the answer at the same position of the node now current (`answers`).
std::string_view ReplyOfAnswer(const AnswerStep& step, const NodeAnswers& answers, int position);

// What the talk loop does with a reply.
enum class ReplyMove {
  kEnd,      // the conversation is over
  kLoadLot,  // the auction's next lot is loaded and shown
  kStay,     // the current node is shown again
};
ReplyMove MoveOfReply(std::string_view reply);

// ---------------------------------------------------------------------------
// What an answer does, decided from the rules alone; the talk loop carries
// it out.

// What the conversation knows when an answer is chosen: how the current node
// was entered (the digit of the answer that led here, and the answers of the
// node before) and its money.
struct AnswerContext {
  std::string_view lastChoice;
  const NodeAnswers& previousAnswers;
  float moneyAtStart;
  float charge;
};

// What choosing an answer does.
struct AnswerOutcome {
  AnswerStep step = {};
  float charge = 0.0f;         // what the conversation owes from now on
  ItemId given = NoItem;       // handed to the player
  int setsFlag = -1;           // the story flag set to 1, or -1
  std::string_view said = {};  // said because the player could not pay
};

// The outcome of answer `position`, which names `chosen`.
AnswerOutcome DecideAnswer(int position, std::string_view chosen, const AnswerContext& at);

}  // namespace tarrow
