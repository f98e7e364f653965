#pragma once

// The conversation engine: the conversation file's nodes and the talk loop.

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <string_view>

#include "data/indexed_file.h"
#include "npc/conversation_rules.h"
#include "npc/talk_view.h"

namespace tarrow {

class Inventory;
struct StoryFlags;

// One node of the conversation file: the text shown and the tags that the
// six answers lead to.
struct NpcNode {
  std::string text;
  NodeAnswers answers;
};

// Reads the node tagged `tag` from the conversation file. False, leaving
// `node` alone, when the tag is not there. `complete` tells whether the text
// had its closing "*" and all twelve words followed it.
bool ReadNpcNode(std::istream& file, const std::string& tag, NpcNode& node,
                 bool* complete = nullptr);

// What a talk came to: a conversation held, or not, and then perhaps a
// refusal for the turn to show below the room.
struct TalkResult {
  bool held = false;
  std::string_view refusal = {};

  // Whether a conversation was held.
  explicit operator bool() const { return held; }
};

// The conversation engine: the conversation file, open for the whole run,
// the node the player stands at, and the money side of the conversation
// under way.
class NpcDialog {
 public:
  // What ChooseAnswer returns when the answer was not usable: the talk loop
  // shows the same node and asks again. It holds a blank, so no tag of the
  // file can ever be equal to it.
  static constexpr std::string_view kNoAnswer = "no answer";

  // What is said, at the start of a conversation, when the conversation
  // file could not be opened.
  static constexpr std::string_view kNoFile = "Failed to open npc file!\n";

  explicit NpcDialog(const std::filesystem::path& conversationFile);

  // Goes to the node tagged `tag`; a tag the file lacks leaves the node
  // where it was.
  void LoadNode(const std::string& tag);

  // Asks `view` for the player's answer, carries out what choosing it does
  // (money owed, items handed over, flags) and moves to the node it leads
  // to. The reply tells the talk loop how to go on: "<quit>" ends the
  // conversation.
  std::string ChooseAnswer(TalkView& view, StoryFlags& flags, std::uint8_t& restaurantKnown,
                           Inventory& inventory);

  // Holds the conversation of whoever is in `roomId` now, shown by `view`
  // and answered through it; the money is settled only once the player has
  // left it. Not held when there is nobody to talk to, or when he refuses
  // (his words are the caller's to show).
  TalkResult Talk(TalkView& view, std::string roomId, StoryFlags& flags, float& money,
                  std::uint8_t& restaurantKnown, Inventory& inventory);

  // Takes what the conversation cost off the player's money.
  void ApplyCharge(float& money) const;

  const std::string& LastChoice() const { return lastChoice_; }
  // The tag of the node last read (empty before any): with LastChoice, what
  // a conversation leaves behind for the next one.
  const std::string& NodeTag() const { return nodeTag_; }
  // Reads a node of the conversation file without going there.
  bool FindNode(const std::string& tag, NpcNode& node);
  // Stands at `node` (read by the caller; tag empty for none) with the
  // choice last made, as a saved day had them.
  void Recall(std::string tag, NpcNode node, std::string lastChoice);

 private:
  // Carries out what choosing answer `position`, which names `chosen`, does
  // with the money owed, the items and the flags, telling `view` what the
  // player is told; returns where it leads.
  AnswerStep ApplyOutcome(TalkView& view, int position, const std::string& chosen,
                          StoryFlags& flags, std::uint8_t& restaurantKnown, Inventory& inventory);

  data_file::IndexedFile file_;
  NpcNode node_;
  std::string nodeTag_;
  NodeAnswers previousAnswers_;
  std::string lastChoice_;
  float moneyAtStart_ = 0.0f;
  float charge_ = 0.0f;
};

}  // namespace tarrow
