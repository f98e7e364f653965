#pragma once

// The command numbers, and the prompt that reads a line and finds its verb.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace tarrow {

// Command numbers, as the command file gives them to the verbs.
namespace command {
inline constexpr int kInvalid = 0;
inline constexpr int kNorth = 1;
inline constexpr int kSouth = 2;
inline constexpr int kEast = 3;
inline constexpr int kWest = 4;
inline constexpr int kTake = 5;
inline constexpr int kUse = 6;
inline constexpr int kWait = 9;
inline constexpr int kQuit = 10;
inline constexpr int kLook = 11;
inline constexpr int kInventory = 12;
inline constexpr int kRestart = 13;
inline constexpr int kTalk = 14;
inline constexpr int kHelp = 15;
inline constexpr int kSave = 16;
inline constexpr int kRestore = 17;
inline constexpr int kUndo = 18;
inline constexpr int kAgain = 19;
inline constexpr int kVerbose = 21;
inline constexpr int kBrief = 22;
inline constexpr int kTime = 23;
inline constexpr int kHighest = kTime;

// The command words and the commands they give, in the order of the
// game's command file, which holds exactly these entries (the checker
// requires each word to find its command; the help pages, --help, the
// README and the manual are checked against this list by the tests).
// A typed single letter is looked up in upper case.
struct Word {
  std::string_view word;
  int number;
};
inline constexpr Word kWords[] = {
    {"north", kNorth},   {"N", kNorth},         {"south", kSouth},     {"S", kSouth},
    {"east", kEast},     {"E", kEast},          {"west", kWest},       {"W", kWest},
    {"take", kTake},     {"use", kUse},         {"wait", kWait},       {"quit", kQuit},
    {"Q", kQuit},        {"look", kLook},       {"inv", kInventory},   {"restart", kRestart},
    {"sleep", kRestart}, {"talk", kTalk},       {"?", kHelp},          {"help", kHelp},
    {"save", kSave},     {"restore", kRestore}, {"undo", kUndo},       {"again", kAgain},
    {"G", kAgain},       {"examine", kLook},    {"X", kLook},          {"I", kInventory},
    {"L", kLook},        {"Z", kWait},          {"verbose", kVerbose}, {"brief", kBrief},
    {"time", kTime}};

// The one-letter words the game adds to the command file's N, S, E, W and
// Q. Those five begin longer verbs too (North, Quit); these match only a
// verb of that one letter, so that a word such as Idol or Go is not taken
// for I or G.
inline constexpr std::string_view kWholeWordLetters = "GXILZ";
}  // namespace command

// The longest command line: one more character empties the line.
inline constexpr int kLongestCommandLine = 19;

// A line typed at the prompt as the turn takes it: the line, its verb and
// its object, and the command that the verb gives.
struct TypedCommand {
  std::string line;
  std::string verb;
  std::string object;
  int number = command::kInvalid;
};

// The command words live in the command file, searched from its first
// entry at every lookup; nothing of it is kept in memory.
class CommandTable {
 public:
  // The command of a typed line. A line longer than kLongestCommandLine
  // (from a file) is dropped whole: it is taken as an empty line.
  static TypedCommand Read(std::string_view typed, std::istream& commandFile);

  // The number of the first entry whose word begins the verb (or is the
  // verb, for a letter of command::kWholeWordLetters), or 0.
  static int Lookup(std::istream& commandFile, std::string_view verb);

  // The words of the command file, in its order (up to a broken entry).
  static std::vector<std::string> Words(std::istream& commandFile);

  // Cuts a line at its first blank into verb and object.
  static void Split(std::string_view line, std::string& verb, std::string& object);

  // A verb of one lowercase letter becomes that letter in upper case.
  static void ApplySingleLetterRule(std::string& verb);
};

}  // namespace tarrow
