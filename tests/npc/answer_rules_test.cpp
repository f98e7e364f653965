// What an answer does, decided by the rules alone: no console, no file.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "npc/conversation_rules.h"
#include "story/story_flags.h"

namespace tarrow {
namespace {

// One row of the table below: the state before the answer first, then what the rules should make
// of it. Rows are filled by position, so a field added in the middle shifts the meaning of the
// values after it in each row.
struct AnswerCase {
  const char* name;
  int position;
  std::string_view chosen;
  // How the current node was entered: the answer's digit, and the tag the
  // node before named at that answer (set at that position only).
  std::string_view lastChoice;
  std::string_view enteredAs;
  // The money held when the conversation began; `charge` is what the talk has run up so far. A
  // price is tested against the first alone: with 650 in hand and 10 already charged, a purchase
  // at 650 still goes through and the charge becomes 660.
  float moneyAtStart;
  float charge;
  // Expected.
  std::string_view next;
  // True for a lot won or passed: the chosen node is shown and `reply` names the next lot. A lost
  // bid has it false and names the next lot in `next` instead.
  bool shownAtOnce;
  std::string_view reply;
  // The whole charge after the answer, not the amount this answer added. It can also shrink, as
  // when the scalper's cut of 20 replaces a charge of 60.
  float chargeAfter;
  ItemId given;
  // -1 stands for no flag, as NoItem does for no item. Purchases and gifts expect -1 too: the
  // outcome names the item and leaves its owned flag to the caller.
  int setsFlag;
  std::string_view said;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerRules : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerRules, DecideWhatTheAnswerDoes) {
  const AnswerCase& c = GetParam();
  NodeAnswers previous{};
  if (!c.lastChoice.empty()) {
    // The digit picks the position, so "3" with "<pbfirst18>" fills index 2 and leaves the other
    // five empty. A non-empty lastChoice must start with a digit from 1 to 6, or the index falls
    // outside the array.
    previous[static_cast<std::size_t>(c.lastChoice[0] - '1')] = std::string(c.enteredAs);
  }
  const AnswerOutcome out =
      DecideAnswer(c.position, c.chosen, {c.lastChoice, previous, c.moneyAtStart, c.charge});
  EXPECT_EQ(out.step.next, c.next);
  EXPECT_EQ(out.step.shownAtOnce, c.shownAtOnce);
  EXPECT_EQ(out.step.reply, c.reply);
  EXPECT_EQ(out.charge, c.chargeAfter);
  EXPECT_EQ(out.given, c.given);
  EXPECT_EQ(out.setsFlag, c.setsFlag);
  EXPECT_EQ(out.said, c.said);
}

using namespace npc_tag;
using namespace npc_say;

// Most rules have a row on each side of their condition: the price met and missed, or the right
// node at the wrong position. The bill of 12 shows the two ways of failing: at answer 1 with 11
// the charge stays 0, while at answer 3 with 11.5 the earlier charge of 3 is replaced by 11.5, and
// a debt of -20 makes it 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, AnswerRules,
    ::testing::Values(AnswerCase{"NoRuleWalksOn", 2, "<pbfirst5>", "", "", 500, 7, "<pbfirst5>",
                                 false, "", 7, NoItem, -1, ""},
                      AnswerCase{"PurchasePaidAddsToTheCharge", 1, "<db1>", "", "", 650, 10,
                                 "<db1>", false, "", 660, item::kSr520, -1, ""},
                      AnswerCase{"PurchaseUnpaidLeadsToPoor", 1, "<db1>", "", "", 649.99f, 10,
                                 kPoor, false, "", 10, NoItem, -1, kBrokerScoffs},
                      AnswerCase{"PurchaseAtItsPositionOnly", 2, "<db1>", "", "", 1000, 0, "<db1>",
                                 false, "", 0, NoItem, -1, ""},
                      AnswerCase{"FeeGivesNothing", 3, "<drunk6>", "", "", 5, 0, "<drunk6>", false,
                                 "", 5, NoItem, -1, ""},
                      AnswerCase{"FeeUnpaid", 1, "<Rfriend6>", "", "", 11, 0, kQuit, false, "", 0,
                                 NoItem, -1, kThrownOut},
                      AnswerCase{"FeeOrAllMoneyTakesWhatIsLeft", 3, "<Rfriend6>", "", "", 11.5f, 3,
                                 kPoor, false, "", 11.5f, NoItem, -1, kMoneyTaken},
                      AnswerCase{"FeeOrAllMoneyTakesNothingFromADebt", 3, "<Rfriend6>", "", "", -20,
                                 3, kPoor, false, "", 0, NoItem, -1, kMoneyTaken},
                      AnswerCase{"BidWonShowsTheLotThenTheNext", 1, "<AAShowRug1>", "", "", 100, 0,
                                 "<AAShowRug1>", true, kAuctionLot2, 100, item::kMinkRug, -1, ""},
                      AnswerCase{"BidLostGoesToTheNextLot", 2, "<AAShowVase5>", "", "", 24, 0,
                                 kAuctionLot3, false, "", 0, NoItem, -1, kNoVaseMoney},
                      AnswerCase{"PassShowsTheLotThenTheNext", 3, "<AAShowRug3>", "", "", 0, 0,
                                 "<AAShowRug3>", true, kAuctionLot2, 0, NoItem, -1, ""},
                      AnswerCase{"ShowAndEnd", 1, "<pbfirst24>", "", "", 0, 0, "<pbfirst24>", false,
                                 kQuit, 0, NoItem, -1, ""},
                      AnswerCase{"RestaurantLearnt", 1, "<phonefriend5>", "", "", 0, 0,
                                 "<phonefriend5>", false, "", 0, NoItem, flag::restaurantKnown, ""},
                      AnswerCase{"GiftCostsNothing", 2, "<JShow2>", "", "", 0, 0, "<JShow2>", false,
                                 "", 0, item::kBowlingPin, -1, ""},
                      AnswerCase{"ScalperCutReplacesTheCharge", 1, "<scalper2>", "", "", 200, 60,
                                 "<scalper2>", false, "", 20, NoItem, flag::scalperGone, ""},
                      AnswerCase{"ScalperCutAddedToTheCharge", 3, "<scalper2>", "", "", 200, 60,
                                 "<scalper2>", false, "", 80, NoItem, flag::scalperGone, ""},
                      AnswerCase{"ScalperGoesForNothing", 3, "<scalper3>", "", "", 200, 60,
                                 "<scalper3>", false, "", 60, NoItem, flag::scalperGone, ""},
                      AnswerCase{"PawnSaleOfTheOfferEnteredThroughItsAnswer", 1, kPawnSale, "3",
                                 "<pbfirst18>", 200, 35, kPawnSale, false, "", 235, item::kGuitar,
                                 -1, ""},
                      AnswerCase{"PawnSaleUnpaid", 1, kPawnSale, "1", "<pbfirst19>", 34.99f, 0,
                                 kPoor, false, "", 0, NoItem, -1, kBrokerScoffs},
                      AnswerCase{"PawnOfferEnteredThroughAnotherAnswerSellsNothing", 1, kPawnSale,
                                 "2", "<pbfirst19>", 500, 0, kPawnSale, false, "", 0, NoItem, -1,
                                 ""}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarrow
