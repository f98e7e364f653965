// The checks of the conversation file: the nodes, the tags their answers
// lead to, the answers at which outcomes happen, and that every conversation
// can end.

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "check/sections.h"
#include "npc/npc_dialog.h"
#include "present/text_limits.h"
#include "world/world.h"

namespace tarrow::check {

namespace {

// A conversation node: text, "*", then 12 words.
constexpr std::size_t kNodeWords = 12;
// A conversation page keeps to the width of every other screen's text.
constexpr int kNodeWidth = text_limits::kWidth;

constexpr std::string_view kQuit = npc_tag::kQuit;
constexpr std::string_view kNoAnswer = npc_tag::kNone;
constexpr std::string_view kSecondLot = npc_tag::kAuctionLot2;
constexpr std::string_view kThirdLot = npc_tag::kAuctionLot3;
constexpr std::string_view kSale = npc_tag::kPawnSale;

// Every tag the program names, which must head a block: where the
// conversations start, the auction's later lots, the sale and where an
// unpaid answer leads, and every node that an outcome or an offer needs.
std::vector<std::string_view> RequiredNodes() {
  std::vector<std::string_view> tags;
  auto add = [&](std::string_view tag) {
    if (!tag.empty() && !Contains(tags, tag)) tags.push_back(tag);
  };
  for (const TalkRow& row : kTalkTable) add(row.node);
  for (std::string_view tag : {kSecondLot, kThirdLot, npc_tag::kPoor, kSale}) add(tag);
  for (const OutcomeRule& rule : OutcomeRules()) add(rule.target);
  for (const PawnOffer& offer : PawnOffers()) add(offer.node);
  return tags;
}

struct NodeSection {
  Section section;
  NpcNode node;
  bool complete = false;
};

class ConversationCheck {
 public:
  ConversationCheck(std::string_view text, std::vector<Fault>& faults)
      : text_(text), lines_(text), faults_(faults, kConversationFileName) {}

  void Run(CheckReport& report) {
    tags_ = ListTagLines(text_, lines_);
    ReadNodes();
    for (const NodeSection& node : nodes_) {
      CheckNode(node);
      CheckStatedPrices(node);
    }
    for (std::string_view tag : RequiredNodes()) RequireNode(tag);
    CheckOutcomePositions();
    CheckEndings();
    CheckOutcomesReached();
    report.nodes = static_cast<int>(nodes_.size());
  }

 private:
  static constexpr int kEnd = -1;
  static constexpr int kEntries = 7;  // entered through answer 1 to 6, or 0: otherwise

  int LineOf(const WordAt& word) const { return lines_.LineAt(word.offset); }

  int AnswerLine(const NodeSection& node, int position) const {
    std::size_t index = static_cast<std::size_t>(2 * position - 1);
    if (index < node.section.words.size()) return LineOf(node.section.words[index]);
    return node.section.tag->line;
  }

  void ReadNodes() {
    std::unordered_map<std::string, int> firstLine;
    for (const TagLine& tag : tags_) {
      auto [seen, fresh] = firstLine.emplace(tag.tag, tag.line);
      if (!fresh) {
        faults_.Add(tag.line, "the tag " + tag.tag + " already stands on line " +
                                  std::to_string(seen->second) + ", so this block is never read");
        continue;
      }
      NodeSection node;
      node.section = CutSection(text_, tag, kNodeWords + 1);
      std::istringstream part{std::string(node.section.part)};
      if (!ReadNpcNode(part, tag.tag, node.node, &node.complete)) continue;
      index_.emplace(tag.tag, static_cast<int>(nodes_.size()));
      nodes_.push_back(std::move(node));
    }
  }

  bool Has(std::string_view tag) const { return index_.contains(std::string(tag)); }

  const NodeSection* Find(std::string_view tag) const {
    auto found = index_.find(std::string(tag));
    return found == index_.end() ? nullptr : &nodes_[static_cast<std::size_t>(found->second)];
  }

  void RequireNode(std::string_view tag) {
    if (!Has(tag)) faults_.Add(0, "the conversations need a block " + std::string(tag));
  }

  void CheckNode(const NodeSection& node) {
    const TagLine& tag = *node.section.tag;
    std::string what = "node " + tag.tag;
    if (!node.complete) {
      if (node.section.star == std::string_view::npos) {
        faults_.Add(tag.line, what + " " + MissingStar(tag, tags_));
      } else {
        faults_.Add(tag.line, what + " has only " + std::to_string(node.section.words.size()) +
                                  " of the 12 words after its text");
      }
    } else if (node.section.words.size() > kNodeWords) {
      faults_.Add(LineOf(node.section.words[kNodeWords]),
                  what + ": words after the 12th of the block are never read");
    }
    CheckWidths(ShownLines(node.node.text), tag.line + 1, kNodeWidth, [&](int line, int width) {
      faults_.Add(line, what + ": a line " + std::to_string(width) +
                            " columns wide; the frame holds " + std::to_string(kNodeWidth));
    });
    for (int p = 1; p <= 6; ++p) {
      const std::string& target = node.node.answers[static_cast<std::size_t>(p - 1)];
      if (target.empty()) continue;  // a short block, told above
      int line = AnswerLine(node, p);
      std::string answer = what + ": answer " + std::to_string(p);
      if (target == kNoAnswer) {
        if (p <= 2) {
          faults_.Add(line, answer + " is <none>, but answers 1 and 2 are always offered");
        }
      } else if (target != kQuit && !Has(target)) {
        faults_.Add(line, answer + " leads to " + target + ", which heads no block");
      }
    }
  }

  // The answer a line of a node's text words: its number, after blanks, a
  // digit and a full stop ("  1. ..."); 0 for any other line.
  static int AnswerWorded(std::string_view line) {
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string_view::npos || at + 1 >= line.size() || line[at + 1] != '.') return 0;
    return line[at] >= '1' && line[at] <= '6' ? line[at] - '0' : 0;
  }

  // Every "$" amount stated on a numbered answer line of the node's text
  // must be what the rules charge for that answer. (The rules hold the
  // prices; the text can only repeat them.)
  void CheckStatedPrices(const NodeSection& node) {
    const TagLine& tag = *node.section.tag;
    const std::vector<std::string_view> lines = ShownLines(node.node.text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int p = AnswerWorded(lines[i]);
      if (p == 0) continue;
      const std::optional<float> price =
          PriceOfAnswer(tag.tag, p, node.node.answers[static_cast<std::size_t>(p - 1)]);
      if (!price) continue;
      // The prices are whole dollars, and the text states them so.
      const std::string costs = std::to_string(static_cast<int>(*price));
      for (std::size_t at = lines[i].find('$'); at != std::string_view::npos;
           at = lines[i].find('$', at + 1)) {
        std::string_view amount = lines[i].substr(at + 1);
        amount = amount.substr(0, amount.find_first_not_of("0123456789"));
        if (amount.empty() || amount == costs) continue;
        faults_.Add(tag.line + 1 + static_cast<int>(i),
                    "node " + tag.tag + ": answer " + std::to_string(p) + " states $" +
                        std::string(amount) + ", but it costs $" + costs);
      }
    }
  }

  static std::vector<int> RulePositions(std::string_view target) {
    std::vector<int> positions;
    for (const OutcomeRule& rule : OutcomeRules()) {
      if (rule.target != target) continue;
      for (int p = 1; p <= 6; ++p) {
        if (rule.positions.Has(p)) positions.push_back(p);
      }
    }
    return positions;
  }

  void CheckOutcomePositions() {
    std::set<std::string_view> triggered;
    std::set<std::string_view> entered;
    for (const NodeSection& node : nodes_) {
      const std::string& tag = node.section.tag->tag;
      for (int p = 1; p <= 6; ++p) {
        const std::string& target = node.node.answers[static_cast<std::size_t>(p - 1)];
        if (target.empty()) continue;
        int line = AnswerLine(node, p);
        std::string answer =
            "node " + tag + ": answer " + std::to_string(p) + " leads to " + target;
        if (target == kSale) {
          if (p == 1 && FindPawnOffer(tag) != nullptr) continue;
          faults_.Add(line, answer + ", which sells an item only at answer 1 of an offer");
          continue;
        }
        if (const PawnOffer* offer = FindPawnOffer(target)) {
          if (p == offer->enteredThrough) {
            entered.insert(offer->node);
          } else {
            faults_.Add(line, answer + ", an offer that sells only when entered through answer " +
                                  std::to_string(offer->enteredThrough));
          }
          continue;
        }
        std::vector<int> positions = RulePositions(target);
        if (positions.empty()) continue;
        if (FindOutcomeRule(p, target) != nullptr) {
          triggered.insert(FindOutcomeRule(p, target)->target);
        } else {
          faults_.Add(line,
                      answer + ", whose outcome happens only at answer " + PositionList(positions));
        }
      }
    }
    std::set<std::string_view> told;
    for (const OutcomeRule& rule : OutcomeRules()) {
      if (triggered.contains(rule.target) || !told.insert(rule.target).second) continue;
      const NodeSection* node = Find(rule.target);
      faults_.Add(node != nullptr ? node->section.tag->line : 0,
                  "no answer leads to " + std::string(rule.target) + " at answer " +
                      PositionList(RulePositions(rule.target)) + ", so its outcome never happens");
    }
    for (const PawnOffer& offer : PawnOffers()) {
      const NodeSection* node = Find(offer.node);
      if (!entered.contains(offer.node)) {
        faults_.Add(node != nullptr ? node->section.tag->line : 0,
                    "no answer leads to the offer " + std::string(offer.node) + " at answer " +
                        std::to_string(offer.enteredThrough) + ", so its item is never sold");
      }
      if (node != nullptr && node->node.answers[0] != kSale) {
        faults_.Add(AnswerLine(*node, 1), "the offer " + std::string(offer.node) +
                                              " must lead to " + std::string(kSale) +
                                              " at answer 1 to sell its item");
      }
    }
  }

  // The walk through a conversation. A state is the current node and the
  // answer through which it was entered (which matters only at an offer);
  // kEnd is a closed conversation.
  int State(int node, int entry) const {
    const PawnOffer* offer = FindPawnOffer(nodes_[static_cast<std::size_t>(node)].section.tag->tag);
    if (offer == nullptr) entry = 0;
    return node * kEntries + entry;
  }

  int IndexOf(std::string_view tag) const {
    auto found = index_.find(std::string(tag));
    return found == index_.end() ? -1 : found->second;
  }

  const NpcNode& NodeAt(int index) const { return nodes_[static_cast<std::size_t>(index)].node; }

  // After the answer: `reply` decides, as in the talk loop, whether the
  // conversation goes on at `current`, at an auction lot, or ends.
  // `lastChoice` is 0 when unknown.
  int AfterReply(std::string_view reply, int current, int entry, int lastChoice) const {
    switch (MoveOfReply(reply)) {
      case ReplyMove::kEnd:
        return kEnd;
      case ReplyMove::kLoadLot:
        // The lot was loaded from the node whose answer named it.
        if (int lot = IndexOf(reply); lot >= 0) return State(lot, lastChoice);
        break;
      case ReplyMove::kStay:
        break;
    }
    return State(current, entry);
  }

  // Takes the step of answer `position` (which names `chosen`) at node
  // `at`: `step.next` is loaded if the file has it, and the reply is the
  // step's own or the loaded node's answer at the same position.
  int Follow(int at, int position, std::string_view chosen, const AnswerStep& step) const {
    int loaded = IndexOf(step.next);
    int current = loaded >= 0 ? loaded : at;
    std::string_view reply = ReplyOfAnswer(step, NodeAt(current).answers, position);
    // A step with a reply of its own leaves the choice unknown.
    if (!step.reply.empty()) return AfterReply(reply, current, 0, 0);
    bool enteredThrough = nodes_[static_cast<std::size_t>(current)].section.tag->tag == chosen;
    return AfterReply(reply, current, enteredThrough ? position : 0, position);
  }

  // Every state one answer leads to from `state`, paid for or not.
  void Successors(int state, std::vector<int>& out) const {
    out.clear();
    int at = state / kEntries;
    int entry = state % kEntries;
    const NpcNode& node = NodeAt(at);
    const PawnOffer* offer = FindPawnOffer(nodes_[static_cast<std::size_t>(at)].section.tag->tag);
    bool offerMatched = offer != nullptr && entry == offer->enteredThrough;
    for (int p = 1; p <= 6; ++p) {
      const std::string& chosen = node.answers[static_cast<std::size_t>(p - 1)];
      if (p >= 3 && chosen == kNoAnswer) continue;  // not offered
      for (bool paid : {true, false}) {
        out.push_back(Follow(at, p, chosen, StepOfAnswer(p, chosen, offerMatched, paid)));
      }
    }
  }

  // The first state of every conversation that asks for an answer.
  std::vector<int> StartStates() const {
    std::vector<int> starts;
    for (const TalkRow& row : kTalkTable) {
      int index = IndexOf(row.node);
      if (index >= 0 && !row.closesAtOnce) starts.push_back(State(index, 0));
    }
    return starts;
  }

  // Every state reachable from a start (into reached_), every way between
  // them as (to, from), sorted, and the states where a choice closes the
  // conversation.
  void WalkForward(const std::vector<int>& starts, std::vector<std::pair<int, int>>& ways,
                   std::vector<char>& endsHere) {
    reached_.assign(nodes_.size() * kEntries, 0);
    endsHere.assign(reached_.size(), 0);
    std::vector<int> todo;
    auto reach = [&](int state) {
      if (reached_[static_cast<std::size_t>(state)]) return;
      reached_[static_cast<std::size_t>(state)] = 1;
      todo.push_back(state);
    };
    for (int start : starts) reach(start);
    std::vector<int> next;
    while (!todo.empty()) {
      int state = todo.back();
      todo.pop_back();
      Successors(state, next);
      for (int to : next) {
        if (to == kEnd) {
          endsHere[static_cast<std::size_t>(state)] = 1;
        } else {
          ways.emplace_back(to, state);
          reach(to);
        }
      }
    }
    std::sort(ways.begin(), ways.end());
  }

  // Backwards from the states where a choice closes the conversation: the
  // states from which some choice of answers gets there.
  static std::vector<char> StatesThatCanEnd(const std::vector<std::pair<int, int>>& ways,
                                            const std::vector<char>& endsHere) {
    std::vector<char> canEnd = endsHere;
    std::vector<int> todo;
    for (std::size_t s = 0; s < canEnd.size(); ++s) {
      if (canEnd[s]) todo.push_back(static_cast<int>(s));
    }
    while (!todo.empty()) {
      int state = todo.back();
      todo.pop_back();
      auto from = std::lower_bound(ways.begin(), ways.end(), std::make_pair(state, -1));
      for (; from != ways.end() && from->first == state; ++from) {
        if (!canEnd[static_cast<std::size_t>(from->second)]) {
          canEnd[static_cast<std::size_t>(from->second)] = 1;
          todo.push_back(from->second);
        }
      }
    }
    return canEnd;
  }

  const TagLine& TagOfState(int state) const {
    return *nodes_[static_cast<std::size_t>(state / kEntries)].section.tag;
  }

  void CheckEndings() {
    const std::vector<int> starts = StartStates();
    std::vector<std::pair<int, int>> ways;
    std::vector<char> endsHere;
    WalkForward(starts, ways, endsHere);
    const std::vector<char> canEnd = StatesThatCanEnd(ways, endsHere);
    std::set<int> told;
    for (int start : starts) {
      if (canEnd[static_cast<std::size_t>(start)]) continue;
      told.insert(start / kEntries);
      faults_.Add(TagOfState(start).line,
                  "the conversation " + TagOfState(start).tag +
                      " can never end: no choice of answers reaches <quit>");
    }
    std::set<int> stuck;
    for (std::size_t s = 0; s < canEnd.size(); ++s) {
      int node = static_cast<int>(s / kEntries);
      if (reached_[s] && !canEnd[s] && !told.contains(node)) stuck.insert(node);
    }
    for (int node : stuck) {
      const TagLine& tag = TagOfState(node * kEntries);
      faults_.Add(tag.line, "once a conversation reaches " + tag.tag +
                                ", no choice of answers reaches <quit>: it can never end");
    }
  }

  // Whether a walk from the first node of a conversation comes to a node
  // whose answer at one of `positions` leads to `target`.
  bool ReachedAnswer(std::string_view target, const std::vector<int>& positions) const {
    for (std::size_t s = 0; s < reached_.size(); ++s) {
      if (!reached_[s]) continue;
      const NpcNode& node = NodeAt(static_cast<int>(s / kEntries));
      for (int p : positions) {
        if (node.answers[static_cast<std::size_t>(p - 1)] == target) return true;
      }
    }
    return false;
  }

  bool AnyAnswerLeadsTo(std::string_view target, const std::vector<int>& positions) const {
    return std::any_of(nodes_.begin(), nodes_.end(), [&](const NodeSection& node) {
      return std::any_of(positions.begin(), positions.end(), [&](int p) {
        return node.node.answers[static_cast<std::size_t>(p - 1)] == target;
      });
    });
  }

  // An outcome happens only when a conversation can get there from its
  // first node: an answer that leads to it at its position, or an offer
  // entered through its answer. (Nothing leading there at all is told by
  // CheckOutcomePositions.)
  void CheckOutcomesReached() {
    std::set<std::string_view> told;
    for (const OutcomeRule& rule : OutcomeRules()) {
      if (!told.insert(rule.target).second) continue;
      std::vector<int> positions = RulePositions(rule.target);
      if (!AnyAnswerLeadsTo(rule.target, positions) || ReachedAnswer(rule.target, positions)) {
        continue;
      }
      const NodeSection* node = Find(rule.target);
      faults_.Add(node != nullptr ? node->section.tag->line : 0,
                  "no answer that leads to " + std::string(rule.target) + " at answer " +
                      PositionList(positions) +
                      " can be reached from the first node of a conversation, so its outcome "
                      "never happens");
    }
    for (const PawnOffer& offer : PawnOffers()) {
      int index = IndexOf(offer.node);
      if (index < 0 || !AnyAnswerLeadsTo(offer.node, {offer.enteredThrough})) continue;
      if (reached_[static_cast<std::size_t>(State(index, offer.enteredThrough))]) continue;
      faults_.Add(Find(offer.node)->section.tag->line,
                  "no answer that leads to the offer " + std::string(offer.node) + " at answer " +
                      std::to_string(offer.enteredThrough) +
                      " can be reached from the first node of a conversation, so its item is "
                      "never sold");
    }
  }

  std::string_view text_;
  TextLines lines_;
  FaultList faults_;
  std::vector<TagLine> tags_;
  std::vector<NodeSection> nodes_;
  std::unordered_map<std::string, int> index_;
  // The walk states that the first nodes of the conversations lead to.
  std::vector<char> reached_;
};

}  // namespace

void CheckConversationFile(std::string_view text, std::vector<Fault>& faults, CheckReport& report) {
  ConversationCheck(text, faults).Run(report);
}

}  // namespace tarrow::check
