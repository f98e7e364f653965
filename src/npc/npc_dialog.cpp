#include "npc/npc_dialog.h"

#include "game/data_file.h"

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
    : trio_(console), file_(conversationFile) {}

void NpcDialog::LoadNode(const std::string& tag) {
  if (!file_.is_open()) trio_.console->Write("Failed to open npc file!\n");
  previousAnswers_ = node_.answers;
  if (!file_.is_open()) return;
  ReadNpcNode(file_, tag, node_);
}

void NpcDialog::ShowNode() {
  Console& console = *trio_.console;
  console.SetAttribute(kYellow);
  console.Write("\n" + node_.text + "\n");
}

}  // namespace tarrow
