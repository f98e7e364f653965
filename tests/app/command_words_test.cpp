// The command words are stated once, in the game's list of them
// (command::kWords): the shipped command file holds exactly those entries,
// every page that tells the player the commands names each of them, and
// the help pages offer no other.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "game/command_table.h"
#include "story/help.h"
#include "support/fixtures.h"
#include "world/world.h"

namespace tarrow {
namespace {

// A word as the player types it: a single letter in lower case.
std::string Typed(std::string_view word) {
  std::string typed(word);
  if (typed.size() == 1) typed[0] = static_cast<char>(std::tolower(typed[0]));
  return typed;
}

bool IsWordCharacter(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; }

// Whether `word` stands in `text` as a word of its own.
bool Names(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    bool before = at == 0 || !IsWordCharacter(text[at - 1]);
    bool after = at + word.size() == text.size() || !IsWordCharacter(text[at + word.size()]);
    if (before && after) return true;
  }
  return false;
}

// The part of `text` from `from` up to `to`; empty when either is missing.
std::string Between(const std::string& text, std::string_view from, std::string_view to) {
  std::size_t begin = text.find(from);
  std::size_t end = begin == std::string::npos ? begin : text.find(to, begin);
  if (end == std::string::npos) return {};
  return text.substr(begin, end - begin);
}

TEST(CommandWords, TheShippedCommandFileHoldsTheListInItsOrder) {
  std::istringstream file{testing::ProjectFile("gamefiles/Cmds.txt")};
  std::vector<std::string> listed;
  for (const command::Word& word : command::kWords) listed.emplace_back(word.word);
  EXPECT_EQ(CommandTable::Words(file), listed);
  for (const command::Word& word : command::kWords) {
    EXPECT_EQ(CommandTable::Lookup(file, word.word), word.number) << word.word;
  }
}

TEST(CommandWords, EveryPageOfTheCommandsNamesEachWord) {
  struct Page {
    std::string name;
    std::string commands;  // the part that lists the commands
  };
  const std::vector<Page> pages = {
      {"README.md", Between(testing::ProjectFile("README.md"), "## Playing", "The prompt edits")},
      {"--help", Between(HelpText({}), "Playing:", "Keys at the prompt")},
      {"docs/tarrow.6",
       Between(testing::ProjectFile("docs/tarrow.6"), ".SH COMMANDS", ".SH SAVED DAYS")},
      {"docs/windows-readme.txt",
       Between(testing::ProjectFile("docs/windows-readme.txt"), "Playing\n", "Keys at the prompt")},
  };
  for (const Page& page : pages) {
    ASSERT_FALSE(page.commands.empty()) << page.name << ": no list of the commands found";
    for (const command::Word& word : command::kWords) {
      EXPECT_TRUE(Names(page.commands, Typed(word.word)))
          << page.name << " does not name the command word " << Typed(word.word);
    }
  }
}

// A bare look gives the one general look text, the same in every room and
// no room's description: the manual calls it the hint it is.
TEST(CommandWords, TheManualSaysWhatABareLookGives) {
  std::istringstream worldFile{testing::ProjectFile("gamefiles/GameWorld.txt")};
  std::vector<std::string> answers;
  for (const char* room : {"Porch", "Bank", "Kitchen"}) {
    World world;
    world.SetRoom(room);
    world.LoadRoom(worldFile);
    const LookAnswer bare = world.Look(worldFile, "");
    ASSERT_EQ(bare.kind, LookAnswer::Kind::kText) << room;
    EXPECT_EQ(world.CurrentRecord().description.find(bare.text), std::string::npos) << room;
    answers.push_back(bare.text);
  }
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_EQ(answers[0], answers[2]);
  const std::string entry =
      Between(testing::ProjectFile("docs/tarrow.6"), ".BI look \" thing\"", ".TP");
  ASSERT_FALSE(entry.empty());
  EXPECT_TRUE(Names(entry, "hint")) << entry;
}

// The help pages are the game's own fixed text; each word of their commands
// column (rows 5 to 17, columns 25 to 43) is a command word.
TEST(CommandWords, TheHelpPagesOfferOnlyCommandWords) {
  constexpr int kFirstRow = 4;
  constexpr int kLastRow = 16;
  constexpr std::size_t kColumn = 25;
  constexpr std::size_t kExamplesColumn = 44;
  for (HelpBoxKind kind : {HelpBoxKind::kTitleMenu, HelpBoxKind::kInGame}) {
    std::istringstream box{HelpBox(kind)};
    std::string row;
    int offered = 0;
    for (int number = 0; std::getline(box, row); ++number) {
      if (number < kFirstRow || number > kLastRow) continue;
      std::istringstream column{row.substr(kColumn, kExamplesColumn - kColumn)};
      for (std::string word; column >> word;) {
        if (word == "or") continue;
        std::string verb = word;
        CommandTable::ApplySingleLetterRule(verb);
        bool listed = false;
        for (const command::Word& known : command::kWords) listed = listed || known.word == verb;
        EXPECT_TRUE(listed) << "row " << number + 1 << " offers " << word;
        ++offered;
      }
    }
    EXPECT_GT(offered, 12);
  }
}

}  // namespace
}  // namespace tarrow
