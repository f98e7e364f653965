#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>

#include "console/console_trio.h"

namespace tarrow {

// One node of the conversation file: the text shown and the tags that the
// six answers lead to.
struct NpcNode {
  std::string text;
  std::array<std::string, 6> answers;
};

// Reads the node tagged `tag` from the conversation file. False, leaving
// `node` alone, when the tag is not there. `complete` tells whether the text
// had its closing "*" and all twelve words followed it.
bool ReadNpcNode(std::istream& file, const std::string& tag, NpcNode& node,
                 bool* complete = nullptr);

// The conversation engine: the conversation file, open for the whole run,
// and the node the player stands at.
class NpcDialog {
 public:
  NpcDialog(Console& console, const std::filesystem::path& conversationFile);

  void LoadNode(const std::string& tag);
  void ShowNode();

  const NpcNode& Current() const { return node_; }
  const std::array<std::string, 6>& PreviousAnswers() const { return previousAnswers_; }

 private:
  ConsoleTrio trio_;
  std::ifstream file_;
  NpcNode node_;
  std::array<std::string, 6> previousAnswers_;
  std::string lastChoice_;
  float moneyAtStart_ = 0.0f;
  float charge_ = 0.0f;
};

}  // namespace tarrow
