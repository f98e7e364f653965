#include "npc/npc_dialog.h"

#include "data/data_file.h"
#include "items/inventory.h"
#include "story/story_flags.h"
#include "world/rooms.h"

namespace tarrow {

namespace {

// What the player is told when an answer cannot be carried out.
constexpr std::string_view kBrokerScoffs =
    "You can't afford it so the pawnbroker scoffs and ignores you";
constexpr std::string_view kAsPoorAsTheBum = "You seem to be just as poor as the bum";
constexpr std::string_view kThrownOut = "You get thrown outside of the restaurant";
constexpr std::string_view kMoneyTaken = "You get yelled at and they take whatever money you have ";
constexpr std::string_view kNoRugMoney = "You can't afford the rug";
constexpr std::string_view kNoVaseMoney = "You can't afford the vase";
constexpr std::string_view kNoShowerheadMoney = "You can't afford the showerhead";
constexpr std::string_view kScalperLeaves = "You don't have the money,so the scalper leaves";
constexpr std::string_view kScalperWalksAway =
    "The scalper walks away because you have no money!!!!!";

// The scalper's cut: a tenth of the money, worked out in single precision.
constexpr float kScalperShare = 0.1f;

// The nine things the pawn broker sells. Each is offered at its own node;
// choosing answer 1 there, when it leads to the sale node, buys it. The
// broker knows which offer the player stands at by the node and the answer
// number through which it was entered.
struct PawnOffer {
  std::string_view offerNode;
  int enteredThrough;
  float price;
  ItemId item;
};

constexpr std::string_view kPawnSale = "<pbfirst22>";
constexpr PawnOffer kPawnOffers[] = {
    {"<pbfirst19>", 1, 35.0f, item::kCuckooClock},  {"<pbfirst9>", 1, 50.0f, item::kGoldWatch},
    {"<pbfirst10>", 2, 150.0f, item::kDiamondRing}, {"<pbfirst11>", 3, 100.0f, item::kBracelet},
    {"<pbfirst13>", 1, 60.0f, item::kSnes},         {"<pbfirst14>", 2, 40.0f, item::kTonyHawk4},
    {"<pbfirst16>", 1, 45.0f, item::kClarinet},     {"<pbfirst17>", 2, 75.0f, item::kTuba},
    {"<pbfirst18>", 3, 200.0f, item::kGuitar},
};

// The black-market broker's gadgets, one per answer position 1 to 5.
struct Gadget {
  std::string_view node;
  float price;
  ItemId item;
};

constexpr Gadget kGadgets[] = {
    {"<db1>", 650.0f, item::kSr520},       {"<db2>", 300.0f, item::kZx9000},
    {"<db3>", 200.0f, item::kGyroid},      {"<db4>", 400.0f, item::kRyvModel65},
    {"<db5>", 75.0f, item::kElectriphone},
};

}  // namespace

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
    : trio_(console), file_(conversationFile) {}

void NpcDialog::LoadNode(const std::string& tag) {
  if (!file_.is_open()) trio_.console->Write("Failed to open npc file!\n");
  previousAnswers_ = node_.answers;
  if (!file_.is_open()) return;
  // An empty tag heads no node; it would only match the first blank line.
  if (tag.empty()) return;
  ReadNpcNode(file_, tag, node_);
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

void NpcDialog::Purchase(float price, ItemId item, std::string_view message,
                         std::string_view replacement, std::string& target, StoryFlags& flags,
                         Inventory& inventory) {
  if (CanPay(price)) {
    charge_ += price;
    inventory.NPCResult(kNpcGive, item, flags);
  } else {
    Say(message);
    target = replacement;
  }
}

void NpcDialog::Fee(float price, std::string_view message, std::string_view replacement,
                    std::string& target) {
  if (CanPay(price)) {
    charge_ += price;
  } else {
    Say(message);
    target = replacement;
  }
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

  std::string target = node_.answers[static_cast<std::size_t>(position - 1)];
  std::string reply;
  if (ApplyOutcome(position, target, reply, flags, restaurantKnown, inventory)) return reply;

  LoadNode(target);
  lastChoice_ = std::string(1, static_cast<char>('0' + position));
  return node_.answers[static_cast<std::size_t>(position - 1)];
}

// The rules for each answer position, in the order they are tried. A rule
// that cannot be paid for replaces the target; no replacement is tested by
// a later rule, so at most one rule acts on an answer.
bool NpcDialog::ApplyOutcome(int position, std::string& target, std::string& reply,
                             StoryFlags& flags, std::uint8_t& restaurantKnown,
                             Inventory& inventory) {
  // A lot of the auction that was won or passed shows its own node; then
  // the talk loop brings up the next lot.
  auto showAndContinue = [&](std::string_view nextLot) {
    LoadNode(target);
    ShowNode();
    reply = nextLot;
    return true;
  };
  // A bid on a lot of the auction: won when the player can pay, otherwise
  // the lot is lost and the next one follows straight away.
  auto bid = [&](float price, ItemId item, std::string_view message, std::string_view nextLot) {
    if (CanPay(price)) {
      charge_ += price;
      inventory.NPCResult(kNpcGive, item, flags);
      return showAndContinue(nextLot);
    }
    Say(message);
    target = nextLot;
    return false;
  };
  auto scalperTakesATenth = [&]() { return moneyAtStart_ * kScalperShare; };

  // The black-market broker sells one gadget at each of the answers 1 to 5.
  auto gadgetSale = [&]() {
    const Gadget& gadget = kGadgets[position - 1];
    if (target == gadget.node) {
      Purchase(gadget.price, gadget.item, kBrokerScoffs, npc_tag::kPoor, target, flags, inventory);
    }
  };

  switch (position) {
    case 1:
      if (target == kPawnSale) {
        for (const PawnOffer& offer : kPawnOffers) {
          if (EnteredAs(offer.offerNode, offer.enteredThrough)) {
            Purchase(offer.price, offer.item, kBrokerScoffs, npc_tag::kPoor, target, flags,
                     inventory);
            break;
          }
        }
      }
      gadgetSale();
      if (target == "<drunk6>") Fee(5.0f, kAsPoorAsTheBum, npc_tag::kPoor, target);
      if (target == "<phonefriend5>") restaurantKnown = 1;
      if (target == "<scalper2>") {
        flags[flag::scalperGone] = 1;
        charge_ = scalperTakesATenth();
      }
      if (target == "<Rfriend4>") inventory.NPCResult(kNpcGive, item::kFairPass, flags);
      if (target == "<Rfriend6>") Fee(12.0f, kThrownOut, npc_tag::kQuit, target);
      if (target == "<AAShowRug1>" &&
          bid(100.0f, item::kMinkRug, kNoRugMoney, npc_tag::kAuctionLot2)) {
        return true;
      }
      if (target == "<AAShowVase1>" &&
          bid(50.0f, item::kVase, kNoVaseMoney, npc_tag::kAuctionLot3)) {
        return true;
      }
      if (target == "<AAShower1>") {
        Purchase(150.0f, item::kShowerhead, kNoShowerheadMoney, npc_tag::kPoor, target, flags,
                 inventory);
      }
      if (target == "<pbfirst24>") {
        LoadNode(target);
        reply = npc_tag::kQuit;
        return true;
      }
      break;
    case 2:
      gadgetSale();
      if (target == "<drunk6>") Fee(5.0f, kAsPoorAsTheBum, npc_tag::kPoor, target);
      if (target == "<scalper2>") {
        flags[flag::scalperGone] = 1;
        charge_ = scalperTakesATenth();
      }
      if (target == "<scalper5>") {
        Purchase(25.0f, item::kBusPass, kScalperLeaves, npc_tag::kPoor, target, flags, inventory);
      }
      if (target == "<AAShowRug5>" &&
          bid(50.0f, item::kMinkRug, kNoRugMoney, npc_tag::kAuctionLot2)) {
        return true;
      }
      if (target == "<AAShowVase5>" &&
          bid(25.0f, item::kVase, kNoVaseMoney, npc_tag::kAuctionLot3)) {
        return true;
      }
      if (target == "<AAShower5>") {
        Purchase(110.0f, item::kShowerhead, kNoShowerheadMoney, npc_tag::kPoor, target, flags,
                 inventory);
      }
      if (target == "<JShow2>") inventory.NPCResult(kNpcGive, item::kBowlingPin, flags);
      break;
    case 3:
      gadgetSale();
      if (target == "<drunk6>") Fee(5.0f, kAsPoorAsTheBum, npc_tag::kPoor, target);
      if (target == "<AAShowRug3>") return showAndContinue(npc_tag::kAuctionLot2);
      if (target == "<AAShowVase3>") return showAndContinue(npc_tag::kAuctionLot3);
      if (target == "<scalper2>") {
        charge_ = charge_ + scalperTakesATenth();
        flags[flag::scalperGone] = 1;
      }
      if (target == "<scalper3>") flags[flag::scalperGone] = 1;
      if (target == "<scalper5>") {
        Purchase(25.0f, item::kBusPass, kScalperWalksAway, npc_tag::kPoor, target, flags,
                 inventory);
      }
      if (target == "<Rfriend6>") {
        if (CanPay(12.0f)) {
          charge_ += 12.0f;
        } else {
          Say(kMoneyTaken);
          charge_ = moneyAtStart_;
          target = npc_tag::kPoor;
        }
      }
      break;
    case 4:
    case 5:
      gadgetSale();
      break;
    default:
      break;
  }
  return false;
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

  if (roomId == room::kLivingRoom && flags.Set(flag::phoneRinging)) {
    LoadNode("<phonefriend>");
  } else if (roomId == room::kBusstop && flags.Set(flag::scalperAtBusstop) &&
             flags.Clear(flag::scalperTalked)) {
    LoadNode("<Scalper>");
    flags[flag::scalperTalked] = 1;
  } else if (roomId == room::kBusstop && flags.Set(flag::scalperAtBusstop) &&
             flags.Set(flag::scalperTalked) && flags.Set(flag::busTourPassOwned)) {
    return refuse("No need to talk to him anymore.\n");
  } else if (roomId == room::kBusstop && flags.Set(flag::officerAtBusstop) &&
             flags.Clear(flag::officerTalked)) {
    // The officer says his piece and walks on; there is nothing to answer.
    LoadNode("<BusOfficer>");
    reply = npc_tag::kQuit;
    flags[flag::officerTalked] = 1;
  } else if (roomId == room::kBusstop && flags.Set(flag::officerAtBusstop) &&
             flags.Set(flag::officerTalked)) {
    return refuse("You have no reason to talk to him again.\n");
  } else if (roomId == room::kPawnShop) {
    LoadNode("<pawnbrokerfirst>");
  } else if (roomId == room::kBlackMarket) {
    LoadNode("<dirtybroker>");
  } else if (roomId == room::kFairgroundsFront && flags.Set(flag::auctionOn) &&
             flags.Clear(flag::auctionAttended)) {
    LoadNode("<AuctionAntique1>");
    flags[flag::auctionAttended] = 1;
  } else if (roomId == room::kFairgroundsFront && flags.Set(flag::juggleShowOn)) {
    LoadNode("<JuggleShow>");
  } else if (roomId == room::kPolicestation) {
    LoadNode("<Tour>");
  } else if (roomId == room::kRestaurant && flags.Set(flag::friendAtRestaurant) &&
             flags.Clear(flag::restaurantFriendTalked)) {
    LoadNode("<RestaurantFriend>");
    flags[flag::restaurantFriendTalked] = 1;
  } else if (roomId == room::kRestaurant && flags.Set(flag::friendAtRestaurant) &&
             flags.Set(flag::restaurantFriendTalked)) {
    return false;  // the buddy has said all he had to say
  } else if ((roomId == room::kDowntownEast && flags.Set(flag::drunkInDowntownEast)) ||
             (roomId == room::kDowntownWest && flags.Set(flag::drunkInDowntownWest)) ||
             (roomId == room::kDowntownMain && flags.Set(flag::drunkInDowntownMain))) {
    LoadNode("<drunk>");
    flags[flag::drunkTalked] = 1;
  } else {
    return false;
  }

  Console& console = *trio_.console;
  // Without the conversation file no answer can ever lead anywhere, so the
  // conversation is over before it begins; LoadNode has said why.
  if (!file_.is_open()) reply = npc_tag::kQuit;

  while (reply != npc_tag::kQuit) {
    ShowNode();
    reply = ChooseAnswer(flags, restaurantKnown, inventory);
    if (reply == npc_tag::kAuctionLot2) LoadNode(std::string(npc_tag::kAuctionLot2));
    if (reply == npc_tag::kAuctionLot3) LoadNode(std::string(npc_tag::kAuctionLot3));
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
