/*
 * Exercises the checker of the game's three data files by comparing the faults it returns with
 * hand-written ones, down to file name, line number and wording. The builders at the top produce
 * one sound set of texts. The table of broken cases edits a copy of that set, works out line
 * numbers from the edited text and compares the whole fault list. Because of that, a base text
 * that is itself faulty makes nearly every row fail, so look at SoundFilesHaveNoFault first. The
 * single tests after the table cover reachability in conversations, reading from a folder, file
 * size limits and input that is not sensible text at all.
 */
#include "check/checker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/paths.h"
#include "support/world_files.h"

namespace tarrow::check {

// Stands outside the unnamed namespace on purpose: GoogleTest finds PrintTo by argument-dependent
// lookup in the namespace of Fault, and that lookup does not look into an unnamed namespace nested
// there. Without it a failed comparison would not print faults in the form FormatFault gives them.
void PrintTo(const Fault& fault, std::ostream* out) { *out << FormatFault(fault); }

namespace {

using tarrow::testing::RoomPlan;
using tarrow::testing::RoomRecord;

// ---------------------------------------------------------------------------
// A small set of sound data files: every room the game names, every tag it
// names, every command. Each broken case below changes a little of it.

// 17 lines (the most that fit), and a line of 80 shown columns whose "#"
// markers take no room.
std::string FullBedroomDescription() {
  // Sits exactly on both limits, 17 lines and 80 columns, so the sound files also prove that the
  // checker does not complain one step too early. The rows DescriptionTooLong and
  // DescriptionTooWide go one step past the same limits.
  std::string text;
  for (int i = 1; i <= 16; ++i) text += "Bedroom line " + std::to_string(i) + ".\n";
  text += "#bed " + std::string(70, 'b') + " #pills\n";  // shows 3 + 1 + 70 + 1 + 5 = 80
  return text + "\n \n";                                 // blank lines show nothing
}

// Joins the five look sections and the room records into one world text. The table searches this
// text for literal snippets and takes the first match, so changing the order or wording here can
// move a row's edit to another place.
std::string BaseWorld() {
  std::string text;
  // Look sections first, so that the rooms follow each other.
  text += "<look>\nAll around you.\n*\n\n";
  // 16 + 64 = 80 shown columns: the "#" markers take no room.
  text += "<lookswing>\n#The #porch #swing " + std::string(64, 's') + "\n*\n\n";
  // Each look word used by a room below needs its own section: swing, fridge, bed and pills. The
  // bare <look> section above belongs to no room and serves the look command without a word.
  text += "<lookfridge>\nA fridge.\n*\n\n";
  text += "<lookbed>\nA bed.\n*\n\n";
  text += "<lookpills>\nPills.\n*\n\n";
  // Each plan gives the tag, the exits in the order north, south, east, west, then scenery words,
  // character, look words and description; what is left out takes the default of RoomPlan. Exit
  // words such as "pawn", "Locked", "guide" and "FairGround" name no room here and still count as
  // sound. MomHouse and Countryside have no exits and no exit leads to them, so the checker must
  // reach them by other means than walking.
  const RoomPlan rooms[] = {
      {"StartofGame", {"LivingRoom", "Driveway", "None", "None"}, {"None"}, "None", {"swing"}},
      {"Porch", {"LivingRoom", "Driveway", "None", "None"}},
      {"LivingRoom", {"None", "Porch", "Kitchen", "Bedroom"}, {"phone", "TV"}},
      {"Kitchen", {"None", "None", "None", "LivingRoom"}, {"fridge"}, "None", {"fridge"}},
      {"Bedroom",
       {"TheAttic", "None", "LivingRoom", "None"},
       {"bed", "pills"},
       "None",
       {"bed", "pills"},
       FullBedroomDescription()},
      {"TheAttic", {"None", "Bedroom", "None", "None"}},
      {"Driveway", {"Porch", "None", "None", "None"}, {"car"}},
      {"MomHouse", {"None", "None", "None", "None"}},
      {"Countryside", {"None", "None", "None", "None"}},
      {"DowntownMain", {"Busstop", "Bank", "DowntownEast", "DowntownWest"}, {"None"}, "whino"},
      {"DowntownEast", {"None", "PawnShop", "Alley", "DowntownMain"}, {"None"}, "whino"},
      {"DowntownWest", {"Policestation", "None", "DowntownMain", "None"}, {"None"}, "whino"},
      {"Busstop", {"None", "DowntownMain", "None", "None"}, {"bus", "ticketbooth"}, "man"},
      {"Policestation", {"Guard", "DowntownWest", "None", "None"}, {"None"}, "guide"},
      {"Bank", {"DowntownMain", "None", "None", "None"}, {"money"}},
      {"PawnShop", {"DowntownEast", "pawn", "None", "None"}, {"None"}, "broker"},
      {"BlackMarket", {"PawnShop", "None", "None", "None"}, {"None"}, "dealer"},
      {"Alley", {"BackOfAlley", "None", "Locked", "DowntownEast"}},
      {"BackOfAlley", {"None", "Alley", "None", "None"}, {"dumpster"}},
      {"Hideout", {"None", "None", "None", "Alley"}},
      {"Restaurant", {"None", "RestaurantParkingLot", "None", "None"}, {"booth"}, "buddy"},
      {"RestaurantParkingLot", {"Restaurant", "None", "None", "None"}},
      {"FairgroundsParkingLot", {"FairGround", "None", "None", "None"}},
      {"FairgroundsFront",
       {"None", "FairgroundsParkingLot", "None", "None"},
       {"valve", "pipes"},
       "auctioneer"},
      {"EvacuatedFairGroundsFront", {"None", "EvacuatedParkingLot", "FairgroundsHideout", "None"}},
      {"EvacuatedParkingLot", {"EvacuatedFairGroundsFront", "None", "None", "None"}},
      {"FairgroundsHideout", {"None", "None", "None", "EvacuatedFairGroundsFront"}, {"mirror"}},
      {"IndianBurialGrounds", {"guide", "None", "None", "None"}, {"bus"}},
      {"IndianGravesite", {"None", "IndianBurialGrounds", "None", "None"}},
  };
  // The extra line feed leaves a blank line between records. Some rows rely on it:
  // ConversationWithoutCharacter matches the end of the PawnShop record, the blank line and the
  // tag <BlackMarket> as one string.
  for (const RoomPlan& room : rooms) text += RoomRecord(room) + "\n";
  return text;
}

// The order counts, because an earlier entry that begins a later one hides it. "W" may stand
// before "wait" and "E" before "examine" only because upper and lower case differ. There are 33
// entries on 33 lines without blank lines, and two tests further down rely on that number.
std::string BaseCommands() {
  return "north 1\nN 1\nsouth 2\nS 2\neast 3\nE 3\nwest 4\nW 4\ntake 5\nuse 6\nwait 9\n"
         "quit 10\nQ 10\nlook 11\ninv 12\nrestart 13\nsleep 13\ntalk 14\n? 15\nhelp 15\n"
         "save 16\nrestore 17\nundo 18\nagain 19\nG 19\nexamine 11\nX 11\nI 12\nL 11\n"
         "Z 9\nverbose 21\nbrief 22\ntime 23\n";
}

// Builds one conversation block: the tag line, the text, a closing "*" and six numbered answers,
// followed by a blank line. The numbers and the answers make up the 12 words that the checker
// expects after the text. A text passed in must end with its own line feed, or the "*" would land
// on the same line as the text.
std::string Node(const std::string& tag, std::vector<std::string> answers,
                 const std::string& text = "") {
  answers.resize(6, "<none>");
  // The default text puts a full stop after the tag. Searches for a tag followed directly by a
  // line feed therefore skip this sentence and find only tag lines and answers.
  std::string block = tag + "\n" + (text.empty() ? "Here speaks " + tag + ".\n" : text) + "*\n";
  for (int i = 0; i < 6; ++i) block += std::to_string(i + 1) + " " + answers[i] + "\n";
  return block + "\n";
}

const std::vector<std::string> kAllQuit(6, "<quit>");

// Holds 49 blocks in which every conversation can end and every outcome sits at the answer where
// the checker expects it. Positions matter as much as targets: <JShow2> has to stay at answer 2 of
// <JuggleShow> and <phonefriend5> at answer 1 of <phonefriend>. The order of the blocks matters
// too, since a row of the table expects <RestaurantFriend> to be the next tag after <Tour>.
std::string BaseConversations() {
  // The answers shared by the offers of the pawnbroker: the first one buys through <pbfirst22>,
  // the other two go back to <pawnbrokerfirst>. An offer sells only if it is entered through its
  // own answer number, which is why <pbfirst9> to <pbfirst12> stand at answers 1 to 4 there.
  const std::string offerAnswers[] = {"<pbfirst22>", "<pawnbrokerfirst>", "<pawnbrokerfirst>"};
  std::vector<std::string> offer(std::begin(offerAnswers), std::end(offerAnswers));
  return Node("<phonefriend>", {"<phonefriend5>", "<quit>"}) + Node("<phonefriend5>", kAllQuit) +
         Node("<Scalper>", {"<scalper2>", "<scalper5>", "<scalper3>"}) +
         Node("<scalper2>", kAllQuit) + Node("<scalper3>", kAllQuit) +
         Node("<scalper5>", kAllQuit) + Node("<BusOfficer>", kAllQuit) +
         Node("<pawnbrokerfirst>",
              {"<pbfirst9>", "<pbfirst10>", "<pbfirst11>", "<pbfirst12>", "<quit>"}) +
         Node("<pbfirst12>", {"<pbfirst13>", "<pbfirst14>", "<pbfirst18>", "<pbfirst15>"}) +
         Node("<pbfirst15>", {"<pbfirst16>", "<pbfirst17>", "<pbfirst8>"}) +
         Node("<pbfirst8>", {"<pbfirst19>", "<quit>"}) + Node("<pbfirst9>", offer) +
         Node("<pbfirst10>", offer) + Node("<pbfirst11>", offer) + Node("<pbfirst13>", offer) +
         Node("<pbfirst14>", offer) + Node("<pbfirst16>", offer) + Node("<pbfirst17>", offer) +
         Node("<pbfirst18>", offer) + Node("<pbfirst19>", offer) +
         Node("<pbfirst22>", {"<pbfirst24>", "<pawnbrokerfirst>"}) + Node("<pbfirst24>", kAllQuit) +
         Node("<dirtybroker>", {"<db1>", "<db2>", "<db3>", "<db4>", "<db5>", "<quit>"}) +
         Node("<db1>", kAllQuit) + Node("<db2>", kAllQuit) + Node("<db3>", kAllQuit) +
         Node("<db4>", kAllQuit) + Node("<db5>", kAllQuit) +
         Node("<AuctionAntique1>", {"<AAShowRug1>", "<AAShowRug5>", "<AAShowRug3>"}) +
         Node("<AAShowRug1>", kAllQuit) + Node("<AAShowRug5>", kAllQuit) +
         Node("<AAShowRug3>", kAllQuit) +
         Node("<AuctionAntique2>", {"<AAShowVase1>", "<AAShowVase5>", "<AAShowVase3>"}) +
         Node("<AAShowVase1>", kAllQuit) + Node("<AAShowVase5>", kAllQuit) +
         Node("<AAShowVase3>", kAllQuit) +
         Node("<AuctionAntique3>", {"<AAShower1>", "<AAShower5>", "<quit>"}) +
         Node("<AAShower1>", kAllQuit) + Node("<AAShower5>", kAllQuit) +
         Node("<JuggleShow>", {"<quit>", "<JShow2>"}) + Node("<JShow2>", kAllQuit) +
         Node("<Tour>", {"<quit>", "<quit>"}) +
         Node("<RestaurantFriend>", {"<Rfriend4>", "<quit>", "<Rfriend6>"}) +
         Node("<Rfriend4>", kAllQuit) + Node("<Rfriend6>", kAllQuit) +
         Node("<drunk>", {"<drunk6>", "<quit>"}) + Node("<drunk6>", kAllQuit) +
         Node("<poor>", kAllQuit) + Node("<quit>", kAllQuit);
}

// Returns a fresh set on each call, with all three texts filled in, so a test may edit its copy
// without touching another test.
GameTexts BaseTexts() {
  GameTexts texts;
  texts.world = BaseWorld();
  texts.commands = BaseCommands();
  texts.conversations = BaseConversations();
  return texts;
}

// The line of the first character of `needle` that is not a line feed.
int LineOf(const std::string& text, const std::string& needle) {
  // Finds the first match only. A leading line feed in the needle ties it to the start of a line:
  // "\n<phonefriend5>\nHere" finds the block itself, while "<phonefriend5>" alone would stop at an
  // answer that leads there. The loop further down then steps over that line feed, so the number
  // is that of the tag line and not of the line before it.
  std::size_t at = text.find(needle);
  if (at == std::string::npos) {
    // Records a failure without ending the test, because the function has to return a value. The
    // -1 matches no real line, so the comparison that follows fails as well.
    ADD_FAILURE() << "not in the text: " << needle;
    return -1;
  }
  while (at < text.size() && text[at] == '\n') ++at;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// ---------------------------------------------------------------------------
// One row per kind of fault.

enum class File { kWorld, kCommands, kConversations };

// Returns a reference into the set, so edits made through it change what the checker gets. The
// chosen text must be present, since it is dereferenced without a test; BaseTexts fills in all
// three.
std::string& TextOf(GameTexts& texts, File file) {
  switch (file) {
    case File::kWorld:
      return *texts.world;
    case File::kCommands:
      return *texts.commands;
    case File::kConversations:
      break;
  }
  return *texts.conversations;
}

// Gives the names under which the checker reports its faults. The folder tests expect the same
// names for the files on disk, so a renamed file has to be changed in both places.
std::string NameOf(File file) {
  switch (file) {
    case File::kWorld:
      return "GameWorld.txt";
    case File::kCommands:
      return "Cmds.txt";
    case File::kConversations:
      break;
  }
  return "npc.txt";
}

// Replaces the first `from` with `to`; an empty `from` appends `to`.
struct Change {
  File file;
  // Has to occur in the text as it stands after the earlier changes of the same row, byte for
  // byte; otherwise the row stops with a failed assertion.
  std::string from;
  std::string to;
};

// Describes a fault by pieces of text instead of fixed numbers, so adding a room or a node to the
// base texts does not force a renumbering of the table. The pieces are looked up after all changes
// of the row have been made.
struct Expected {
  File file;
  std::string at;       // the fault's line is the line of this text; empty: line 0
  std::string message;  // an "@" stands for the line of `messageLine`
  // Defaults to empty so that rows whose message has no "@" can leave it out of their braces.
  std::string messageLine = {};
};

struct BrokenCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores,
  // and no two rows may share it.
  std::string name;
  std::vector<Change> changes;
  // Must be complete and in the order in which the checker reports. An empty list means that the
  // change is allowed, as in the rows that sit exactly on a limit.
  std::vector<Expected> faults;
};

// Both ends are included: Lines("row ", 2, 18) gives 17 lines. Put after the line "The Kitchen."
// they make a description of 18 lines, one more than fits, and "row 18" marks the first line too
// many.
std::string Lines(const std::string& prefix, int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) text += prefix + std::to_string(i) + "\n";
  return text;
}

// Builds the table, grouped by file. Most rows change one thing and expect one fault, which also
// checks that the fault sets off no others. Where a single edit would cause a second fault, the
// row makes another edit to avoid it: NamedRoomMissing removes the Bank and also the exit that
// leads there.
std::vector<BrokenCase> BrokenCases() {
  // Matches the output of RoomRecord for the Kitchen exactly, from the tag to the "*". Rows that
  // need another description replace all of it. In DescriptionTabTooWide the tab at the start of
  // the line takes 8 columns, and 8 + 73 letters make 81, one past the limit.
  const std::string kitchenTop = "<Kitchen>\nThe Kitchen.\n*\n";
  // Takes in the line after the west exit as well. Dropping "Misc x x x" removes four words, which
  // is how RoomWithTooFewWords arrives at 28 of 32.
  const std::string kitchenWest = "West LivingRoom\nMisc x x x\n";
  // Ends with a blank so that only the first scenery word is replaced and the filler words behind
  // it stay, which keeps the record at 32 words. CarOutsideTheCarRooms searches for "Scenery car
  // end", which also fits the Driveway; the Kitchen stands earlier in the file, so its line is the
  // one found.
  const std::string kitchenScenery = "Scenery fridge ";
  // Most rooms have "Character None", so the look word on the next line is needed to pick out the
  // Kitchen. Without it the first room of the file would be changed.
  const std::string kitchenCharacter = "Character None\nLook fridge";
  // The whole Tour block as BaseConversations writes it, so a row can swap it for another. No
  // answer in the base text leads to <Tour>, so the first match of the tag is its own heading.
  const std::string tour = Node("<Tour>", {"<quit>", "<quit>"});
  // Some numbers in the rows need working out. "look refrigeratorxyz" has 5 + 15 = 20 characters,
  // one more than a command line of 19. ControlBytesInANode expects column 12 in both lines, since
  // "Here", the tab and "speaks" are 4 + 1 + 6 = 11 bytes: this column counts a tab as one, unlike
  // the width check. The tab and the carriage return in that row are no faults. In
  // PurchaseStatesAnotherPrice the first price of the line counts, so "$30 or $300" is reported as
  // $30.
  return {
      // The world file.
      {"RoomWithoutClosingStar",
       {{File::kWorld, kitchenTop, "<Kitchen>\nThe Kitchen.\n"}},
       {{File::kWorld, "<Kitchen>",
         "room <Kitchen> has no closing \"*\" before the tag line <Bedroom> on line @",
         "<Bedroom>"}}},
      {"LastRoomWithoutClosingStar",
       {{File::kWorld, "The IndianGravesite.\n*\n", "The IndianGravesite.\n"}},
       {{File::kWorld, "<IndianGravesite>",
         "room <IndianGravesite> has no closing \"*\" before the end of the file"}}},
      {"RoomWithTooFewWords",
       {{File::kWorld, kitchenWest, "West LivingRoom\n"}},
       {{File::kWorld, "<Kitchen>",
         "room <Kitchen> has only 28 of the 32 words after its description"}}},
      {"WordsAfterTheRecord",
       {{File::kWorld, "Look fridge end end end end end\n",
         "Look fridge end end end end end\nstray words\n"}},
       {{File::kWorld, "stray words",
         "room <Kitchen>: words after the 32nd of the record are never read"}}},
      {"ExitNamesNoRoom",
       {{File::kWorld, kitchenWest, "West LivingRom\nMisc x x x\n"}},
       {{File::kWorld, "West LivingRom",
         "room <Kitchen>: the west exit \"LivingRom\" names no room"}}},
      {"PawnDoorOutsideThePawnShop",
       {{File::kWorld, kitchenTop + "North None", kitchenTop + "North pawn"}},
       {{File::kWorld, "North pawn",
         "room <Kitchen>: the north exit \"pawn\" opens only in PawnShop"}}},
      {"RoomCannotBeReached",
       {{File::kWorld, "", RoomRecord({"Shed", {"Kitchen", "None", "None", "None"}})}},
       {{File::kWorld, "<Shed>",
         "room <Shed> cannot be reached from StartofGame by walking, driving or using things"}}},
      {"RoomsReachedOnlyThroughTheValve",
       {{File::kWorld, "Scenery valve pipes", "Scenery pipes end"}},
       {{File::kWorld, "<EvacuatedFairGroundsFront>",
         "room <EvacuatedFairGroundsFront> cannot be reached from StartofGame by walking, "
         "driving or using things"},
        {File::kWorld, "<EvacuatedParkingLot>",
         "room <EvacuatedParkingLot> cannot be reached from StartofGame by walking, driving or "
         "using things"},
        {File::kWorld, "<FairgroundsHideout>",
         "room <FairgroundsHideout> cannot be reached from StartofGame by walking, driving or "
         "using things"}}},
      {"NamedRoomMissing",
       {{File::kWorld, RoomRecord({"Bank", {"DowntownMain", "None", "None", "None"}, {"money"}}),
         ""},
        {File::kWorld, "South Bank", "South None"}},
       {{File::kWorld, "", "the game needs the room <Bank>, and no record has its tag"}}},
      {"DescriptionTooLong",
       {{File::kWorld, kitchenTop, "<Kitchen>\nThe Kitchen.\n" + Lines("row ", 2, 18) + "*\n"}},
       {{File::kWorld, "row 18",
         "room <Kitchen>: the description runs to 18 lines, and rows 3 to 19 of the room "
         "screen hold 17"}}},
      {"DescriptionTooWide",
       {{File::kWorld, kitchenTop, "<Kitchen>\nThe Kitchen.\n" + std::string(81, 'w') + "\n*\n"}},
       {{File::kWorld, std::string(81, 'w'),
         "room <Kitchen>: a description line 81 columns wide; the room screen holds 80"}}},
      {"DescriptionTabTooWide",
       {{File::kWorld, kitchenTop, "<Kitchen>\nThe Kitchen.\n\t" + std::string(73, 't') + "\n*\n"}},
       {{File::kWorld, std::string(73, 't'),
         "room <Kitchen>: a description line 81 columns wide; the room screen holds 80"}}},
      {"LookWordWithoutSection",
       {{File::kWorld, "Look swing end end end end end", "Look swing box end end end end"}},
       {{File::kWorld, "Look swing box",
         "room <StartofGame>: the look word \"box\" has no section <lookbox>"}}},
      {"BareLookSectionMissing",
       {{File::kWorld, "<look>\nAll around you.\n*\n", ""}},
       {{File::kWorld, "", "the bare look command needs a section <look>"}}},
      {"SceneryWordNobodyKnows",
       {{File::kWorld, kitchenScenery, "Scenery fridgee "}},
       {{File::kWorld, "Scenery fridgee",
         "room <Kitchen>: nothing answers the use of \"fridgee\""}}},
      {"CarOutsideTheCarRooms",
       {{File::kWorld, kitchenScenery, "Scenery car "}},
       {{File::kWorld, "Scenery car end", "room <Kitchen>: nothing answers the use of \"car\""}}},
      {"CharacterWithoutConversation",
       {{File::kWorld, kitchenCharacter, "Character cook\nLook fridge"}},
       {{File::kWorld, "Character cook",
         "room <Kitchen>: nobody holds a conversation here, so \"talk cook\" does nothing"}}},
      {"ConversationWithoutCharacter",
       {{File::kWorld, "Character broker", "Character None"}},
       {{File::kWorld, "Character None\nLook None end end end end end\n\n<BlackMarket>",
         "room <PawnShop> holds a conversation, but its character word is None"}}},
      {"DuplicateRoom",
       {{File::kWorld, "",
         RoomRecord({"Kitchen",
                     {"None", "None", "None", "LivingRoom"},
                     {"fridge"},
                     "None",
                     {"fridge"},
                     "Another kitchen.\n"})}},
       {{File::kWorld, "\n<Kitchen>\nAnother kitchen.",
         "the tag <Kitchen> already stands on line @, so this section is never read",
         "<Kitchen>"}}},
      {"DuplicateLookSection",
       {{File::kWorld, "", "<lookfridge>\nAnother fridge.\n*\n"}},
       {{File::kWorld, "\n<lookfridge>\nAnother fridge.",
         "the tag <lookfridge> already stands on line @, so this section is never read",
         "<lookfridge>"}}},
      {"LookTextTooWide",
       {{File::kWorld, "<lookfridge>\nA fridge.\n",
         "<lookfridge>\nA fridge.\n#" + std::string(81, 'f') + "\n"}},
       {{File::kWorld, std::string(81, 'f'),
         "look section <lookfridge>: a line 81 columns wide; the frame holds 80"}}},
      {"LookTextAsWideAsTheFrame",
       {{File::kWorld, "<lookfridge>\nA fridge.\n",
         "<lookfridge>\nA fridge.\n#" + std::string(80, 'f') + "\n"}},
       {}},
      {"LookSectionWithoutClosingStar",
       {{File::kWorld, std::string(64, 's') + "\n*\n", std::string(64, 's') + "\n"}},
       {{File::kWorld, "<lookswing>",
         "look section <lookswing> has no closing \"*\" before the tag line <lookfridge> on "
         "line @",
         "<lookfridge>"}}},
      {"TextAfterLookSection",
       {{File::kWorld, "<lookfridge>\nA fridge.\n*\n", "<lookfridge>\nA fridge.\n*\nmore text\n"}},
       {{File::kWorld, "more text",
         "look section <lookfridge>: text after its closing \"*\" is never shown"}}},
      {"HighlightedWordInAnotherCase",
       {{File::kWorld, "The StartofGame.\n", "The #Swing creaks.\n"}},
       {{File::kWorld, "The #Swing",
         "room <StartofGame>: the highlighted word \"Swing\" is not one of the room's look "
         "words; \"swing\" is, and a look word answers only in its own case"}}},
      {"HighlightedWordNotALookWord",
       {{File::kWorld, kitchenTop, "<Kitchen>\nThe Kitchen.\nA #fridge and a\n#sink.\n*\n"}},
       {{File::kWorld, "#sink",
         "room <Kitchen>: the highlighted word \"sink\" is not one of the room's look words"}}},
      {"HighlightedWordWhereNothingCanBeLookedAt",
       {{File::kWorld, "The Porch.\n", "The #swing.\n"}},
       {{File::kWorld, "The #swing",
         "room <Porch>: the highlighted word \"swing\" is not one of the room's look words"}}},
      {"CharacterDiffersFromItsHighlightedWord",
       {{File::kWorld, "<BlackMarket>\nThe BlackMarket.\n", "<BlackMarket>\nThe #dealer waits.\n"},
        {File::kWorld, "Character dealer\nLook None", "Character daler\nLook dealer"},
        {File::kWorld, "", "<lookdealer>\nThe dealer.\n*\n"}},
       {{File::kWorld, "Character daler",
         "room <BlackMarket>: the character word \"daler\" differs from the highlighted word "
         "\"dealer\", so \"talk dealer\" does nothing"}}},
      {"CharacterInAnotherCaseThanItsHighlightedWord",
       {{File::kWorld, "<BlackMarket>\nThe BlackMarket.\n", "<BlackMarket>\nThe #dealer waits.\n"},
        {File::kWorld, "Character dealer\nLook None", "Character Dealer\nLook dealer"},
        {File::kWorld, "", "<lookdealer>\nThe dealer.\n*\n"}},
       {{File::kWorld, "Character Dealer",
         "room <BlackMarket>: the character word \"Dealer\" differs from the highlighted word "
         "\"dealer\", so \"talk dealer\" does nothing"}}},

      // Bytes that the game cannot show, in any file.
      {"CurlyQuotesInADescription",
       {{File::kWorld, "The StartofGame.\n", "Three \xE2\x80\x9C#swing\xE2\x80\x9D boards.\n"}},
       {{File::kWorld, "Three",
         "a byte that is not plain ASCII (0xE2) in column 7: the game shows \"?\" in its place; "
         "write ' \" and - instead of typographic quotes and dashes"}}},
      {"ControlBytesInANode",
       {{File::kConversations, "Here speaks <Tour>.\n", "Here speaks\b <Tour>.\n"},
        {File::kConversations, "Here speaks <drunk>.\n", "Here\tspeaks\x1b[2J <drunk>.\r\n"}},
       {{File::kConversations, "Here speaks\b",
         "a control byte (0x08) in column 12: the game does not show it as text, and it "
         "garbles the screen"},
        {File::kConversations, "Here\tspeaks",
         "a control byte (0x1B) in column 12: the game does not show it as text, and it "
         "garbles the screen"}}},
      {"LookWordTooLongToType",
       {{File::kWorld, "Look fridge", "Look refrigeratorxyz"},
        {File::kWorld, "", "<lookrefrigeratorxyz>\nA big fridge.\n*\n"}},
       {{File::kWorld, "Look refrigeratorxyz",
         "room <Kitchen>: \"look refrigeratorxyz\" is longer than a command line of 19 "
         "characters"}}},

      // The command file.
      {"CommandShadowedByEarlierPrefix",
       {{File::kCommands, "north 1\n", "no 1\nnorth 1\n"}},
       {{File::kCommands, "north 1",
         "the entry \"north\" is never found: the earlier entry \"no\" on line 1 begins it"}}},
      {"CommandNumberOutOfRange",
       {{File::kCommands, "", "xyzzy 24\n"}},
       {{File::kCommands, "xyzzy",
         "the entry \"xyzzy\" has command number 24; command numbers run from 0 to 23"}}},
      {"CommandWithoutNumber",
       {{File::kCommands, "", "xyzzy eleven\n"}},
       {{File::kCommands, "xyzzy",
         "the entry \"xyzzy\" has no whole command number, so every search ends here"}}},
      {"VerbMissing",
       {{File::kCommands, "talk 14\n", ""}},
       {{File::kCommands, "", "no entry gives the verb \"talk\" its command 14"}}},
      {"VerbGivesAnotherCommand",
       {{File::kCommands, "wait 9", "wait 8"}},
       {{File::kCommands, "wait 8",
         "the verb \"wait\" finds this entry \"wait\", command 8, but needs command 9"}}},

      // The conversation file.
      {"NodeWithoutClosingStar",
       {{File::kConversations, "Here speaks <Tour>.\n*\n", "Here speaks <Tour>.\n"}},
       {{File::kConversations, "<Tour>",
         "node <Tour> has no closing \"*\" before the tag line <RestaurantFriend> on line @",
         "<RestaurantFriend>"},
        {File::kConversations, "<Tour>",
         "the conversation <Tour> can never end: no choice of answers reaches <quit>"}}},
      {"NodeWithTooFewWords",
       {{File::kConversations, tour,
         "<Tour>\nHere speaks <Tour>.\n*\n1 <quit>\n2 <quit>\n"
         "3 <none>\n4 <none>\n5 <none>\n\n"}},
       {{File::kConversations, "<Tour>",
         "node <Tour> has only 10 of the 12 words after its text"}}},
      {"WordsAfterTheBlock",
       {{File::kConversations, tour, tour + "7 <quit>\n"}},
       {{File::kConversations, "7 <quit>",
         "node <Tour>: words after the 12th of the block are never read"}}},
      {"NodeTextTooWide",
       {{File::kConversations, tour,
         Node("<Tour>", {"<quit>", "<quit>"}, std::string(81, 'T') + "\n")}},
       {{File::kConversations, std::string(81, 'T'),
         "node <Tour>: a line 81 columns wide; the frame holds 80"}}},
      {"NodeTextAsWideAsTheFrame",
       {{File::kConversations, tour,
         Node("<Tour>", {"<quit>", "<quit>"}, std::string(80, 'T') + "\n")}},
       {}},
      {"TargetWithoutBlock",
       {{File::kConversations, tour, Node("<Tour>", {"<quit>", "<Tour7>"})}},
       {{File::kConversations, "2 <Tour7>",
         "node <Tour>: answer 2 leads to <Tour7>, which heads no block"}}},
      {"NoneAtAnswerTwo",
       {{File::kConversations, tour, Node("<Tour>", {"<quit>", "<none>"})}},
       {{File::kConversations, "\n2 <none>\n3 <none>\n4 <none>\n5 <none>\n6 <none>\n\n<Restaurant",
         "node <Tour>: answer 2 is <none>, but answers 1 and 2 are always offered"}}},
      {"DuplicateNode",
       {{File::kConversations, "", Node("<Tour>", {"<quit>", "<quit>"}, "Again.\n")}},
       {{File::kConversations, "\n<Tour>\nAgain.",
         "the tag <Tour> already stands on line @, so this block is never read", "<Tour>"}}},
      {"RequiredBlockMissing",
       {{File::kConversations, Node("<poor>", kAllQuit), ""}},
       {{File::kConversations, "", "the conversations need a block <poor>"}}},
      {"OutcomeAtUnexpectedAnswer",
       {{File::kConversations, Node("<drunk>", {"<drunk6>", "<quit>"}),
         Node("<drunk>", {"<drunk6>", "<quit>", "<none>", "<drunk6>"})}},
       {{File::kConversations, "4 <drunk6>",
         "node <drunk>: answer 4 leads to <drunk6>, whose outcome happens only at answer 1, 2 "
         "or 3"}}},
      {"OutcomeNeverHappens",
       {{File::kConversations, Node("<JuggleShow>", {"<quit>", "<JShow2>"}),
         Node("<JuggleShow>", {"<quit>", "<quit>"})}},
       {{File::kConversations, "<JShow2>",
         "no answer leads to <JShow2> at answer 2, so its outcome never happens"}}},
      {"OutcomeOutOfReach",
       // <phonefriend6> still leads to <phonefriend5>, but nothing leads to
       // <phonefriend6>, and <phonefriend2> only goes back to the start.
       {{File::kConversations, Node("<phonefriend>", {"<phonefriend5>", "<quit>"}),
         Node("<phonefriend>", {"<phonefriend2>", "<quit>"}) +
             Node("<phonefriend2>", {"<phonefriend>", "<phonefriend>"}) +
             Node("<phonefriend6>", {"<phonefriend5>", "<quit>"})}},
       {{File::kConversations, "\n<phonefriend5>\nHere",
         "no answer that leads to <phonefriend5> at answer 1 can be reached from the first node "
         "of a conversation, so its outcome never happens"}}},
      {"OfferOutOfReach",
       {{File::kConversations, Node("<pbfirst15>", {"<pbfirst16>", "<pbfirst17>", "<pbfirst8>"}),
         Node("<pbfirst15>", {"<pbfirst16>", "<pbfirst17>", "<quit>"})}},
       {{File::kConversations, "\n<pbfirst19>\nHere",
         "no answer that leads to the offer <pbfirst19> at answer 1 can be reached from the "
         "first node of a conversation, so its item is never sold"}}},
      {"OfferEnteredThroughAnotherAnswer",
       {{File::kConversations, Node("<pbfirst8>", {"<pbfirst19>", "<quit>"}),
         Node("<pbfirst8>", {"<pbfirst19>", "<quit>", "<pbfirst13>"})}},
       {{File::kConversations, "3 <pbfirst13>",
         "node <pbfirst8>: answer 3 leads to <pbfirst13>, an offer that sells only when "
         "entered through answer 1"}}},
      {"OfferNeverEntered",
       {{File::kConversations, "1 <pbfirst9>\n", "1 <pbfirst12>\n"}},
       {{File::kConversations, "<pbfirst9>",
         "no answer leads to the offer <pbfirst9> at answer 1, so its item is never sold"}}},
      {"OfferWithoutSale",
       {{File::kConversations, "<pbfirst9>\nHere speaks <pbfirst9>.\n*\n1 <pbfirst22>",
         "<pbfirst9>\nHere speaks <pbfirst9>.\n*\n1 <pawnbrokerfirst>"}},
       {{File::kConversations, "1 <pawnbrokerfirst>",
         "the offer <pbfirst9> must lead to <pbfirst22> at answer 1 to sell its item"}}},
      {"SaleOutsideAnOffer",
       {{File::kConversations, tour, Node("<Tour>", {"<quit>", "<pbfirst22>"})}},
       {{File::kConversations, "2 <pbfirst22>",
         "node <Tour>: answer 2 leads to <pbfirst22>, which sells an item only at answer 1 of "
         "an offer"}}},
      {"OfferStatesAnotherPrice",
       {{File::kConversations, "Here speaks <pbfirst9>.\n",
         "The watch.\n  1. \"I'll take it.\" ($55)\n  2. \"No.\" ($50)\n"}},
       {{File::kConversations, "  1. \"I'll take it.\" ($55)",
         "node <pbfirst9>: answer 1 states $55, but it costs $50"}}},
      {"PurchaseStatesAnotherPrice",
       {{File::kConversations, "Here speaks <dirtybroker>.\n",
         "Gadgets.\n  1. SR-520, $650.\n  2. ZX9000, $30 or $300.\n  6. Leave.\n"}},
       {{File::kConversations, "  2. ZX9000",
         "node <dirtybroker>: answer 2 states $30, but it costs $300"}}},
      {"PricesAsCharged",
       {{File::kConversations, "Here speaks <AuctionAntique1>.\n",
         "The rug.\n  1. Bid $100.\n  2. Bid $50.\n  3. Pass, keep $500.\n"}},
       {}},
      {"ConversationNeverEnds",
       {{File::kConversations, tour, Node("<Tour>", {"<Tour>", "<Tour>"})}},
       {{File::kConversations, "<Tour>",
         "the conversation <Tour> can never end: no choice of answers reaches <quit>"}}},
      {"NodeFromWhichNoPathEnds",
       {{File::kConversations, tour,
         Node("<Tour>", {"<quit>", "<Tour2>"}) + Node("<Tour2>", {"<Tour2>", "<Tour2>"})}},
       {{File::kConversations, "\n<Tour2>\n",
         "once a conversation reaches <Tour2>, no choice of answers reaches <quit>: it can "
         "never end"}}},
  };
}

// Lets GoogleTest show a row by its name in its output. It may live in the unnamed namespace
// because BrokenCase does too, so the lookup by argument type finds it.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

class BrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

// Applies a row's changes to a fresh base set, turns the expected pieces of text into faults with
// real line numbers and compares them with the checker's list. The two loops must stay in this
// order: line numbers taken before the edits would be off whenever a change adds or removes lines.
TEST_P(BrokenFiles, ReportEachFaultWithFileAndLine) {
  const BrokenCase& broken = GetParam();
  GameTexts texts = BaseTexts();
  for (const Change& change : broken.changes) {
    std::string& text = TextOf(texts, change.file);
    if (change.from.empty()) {
      // An appended piece lands after everything else in the file. The duplicate rows depend on
      // that, since the checker keeps the first section of a tag and reports the later one.
      text += change.to;
      continue;
    }
    std::size_t at = text.find(change.from);
    // Ends the test here, because replacing at npos would throw. It also shows when a snippet of
    // the table no longer fits the base text, and prints that snippet.
    ASSERT_NE(at, std::string::npos) << change.from;
    text.replace(at, change.from.size(), change.to);
  }
  std::vector<Fault> expected;
  for (const Expected& fault : broken.faults) {
    std::string& text = TextOf(texts, fault.file);
    std::string message = fault.message;
    // Only the first "@" is replaced, so a message can name one other line and cannot contain a
    // literal "@". RoomWithoutClosingStar uses it for the line of the <Bedroom> tag, which the
    // edit itself moves up by one.
    std::size_t at = message.find('@');
    if (at != std::string::npos) {
      message.replace(at, 1, std::to_string(LineOf(text, fault.messageLine)));
    }
    // Looks up the line in the file the fault belongs to, which need not be the file that was
    // changed. An empty piece gives 0, for faults such as a missing room that have no line to
    // point at.
    expected.push_back(
        Fault{NameOf(fault.file), fault.at.empty() ? 0 : LineOf(text, fault.at), message});
  }
  // Compares whole vectors, so an extra fault, a missing one or another order fails the row.
  EXPECT_EQ(CheckGameTexts(texts).faults, expected);
}

// Uses the row's name in place of a running number, so a single row can be picked out by a test
// filter and keeps its name when rows are added above it.
INSTANTIATE_TEST_SUITE_P(Check, BrokenFiles, ::testing::ValuesIn(BrokenCases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                           return info.param.name;
                         });

// ---------------------------------------------------------------------------

TEST(Check, SoundFilesHaveNoFault) {
  // Proves the ground on which the table stands: the unchanged texts give no fault. The counts
  // show in addition that the checker really read each section and did not skip some in silence.
  // They change with the base texts: adding a look section, for example, makes 5 into 6.
  CheckReport report = CheckGameTexts(BaseTexts());
  EXPECT_EQ(report.faults, std::vector<Fault>());
  EXPECT_EQ(report.rooms, 29);
  EXPECT_EQ(report.lookSections, 5);
  EXPECT_EQ(report.nodes, 49);
  EXPECT_EQ(report.commands, 33);
}

TEST(Check, HighlightedWordIsWhatShowsInGreen) {
  // The green ends at a blank, comma, hyphen or full stop; other marks after
  // the word are no part of it. A "#" that begins the description is shown
  // as it is and highlights nothing.
  GameTexts texts = BaseTexts();
  std::string& world = *texts.world;
  // Must equal the start of the Kitchen record. If it ever stops matching, find returns npos and
  // replace throws std::out_of_range, so the test fails instead of passing on an unchanged text.
  // The same holds for the other unchecked replacements in the tests below.
  std::string kitchen = "<Kitchen>\nThe Kitchen.\n*\n";
  world.replace(world.find(kitchen), kitchen.size(),
                "<Kitchen>\n#1 kitchen: the #fridge, the #fridge. The #fridge-door, the "
                "#fridge!\nThe #fridge's hum; the #fridge\n*\n");
  // "fridge" is the Kitchen's only look word, so a word cut at the wrong place, such as
  // "fridge-door", would show up here as a fault.
  EXPECT_EQ(CheckGameTexts(texts).faults, std::vector<Fault>());
}

TEST(Check, ShownAuctionLotGoesStraightOnToTheNextLot) {
  // A won or passed lot of the first auction is shown and the second lot
  // follows: the shown node's own answers are never taken, so a trap behind
  // them harms nothing.
  GameTexts texts = BaseTexts();
  std::string& npc = *texts.conversations;
  for (const char* lot : {"<AAShowRug1>", "<AAShowRug5>", "<AAShowRug3>"}) {
    // Rebuilds the block just as the base text has it, to find it and to know its length.
    std::string block = Node(lot, kAllQuit);
    npc.replace(npc.find(block), block.size(), Node(lot, std::vector<std::string>(6, "<AAtrap>")));
  }
  // The trap leads only to itself, so a checker that followed the shown node's answers would
  // report that the conversation can never end. The empty list also shows that a block nobody can
  // reach is no fault in itself.
  npc += Node("<AAtrap>", std::vector<std::string>(6, "<AAtrap>"));
  EXPECT_EQ(CheckGameTexts(texts).faults, std::vector<Fault>());
}

TEST(Check, FailedPurchaseGoesToPoor) {
  // Money is not known to the checker: a purchase may fail, and then the
  // conversation goes on at <poor>.
  GameTexts texts = BaseTexts();
  std::string& npc = *texts.conversations;
  std::string poor = Node("<poor>", kAllQuit);
  // Turns <poor> into a loop that never reaches <quit>. No answer in the base text leads to
  // <poor>, so the expected fault can only come from the path that a failed purchase takes.
  npc.replace(npc.find(poor), poor.size(), Node("<poor>", {"<poor>", "<poor>"}));
  std::vector<Fault> expected = {
      {"npc.txt", LineOf(npc, "<poor>\n"),
       "once a conversation reaches <poor>, no choice of answers reaches <quit>: it can never "
       "end"}};
  EXPECT_EQ(CheckGameTexts(texts).faults, expected);
}

TEST(Check, SaleOnlyWhenTheOfferWasEnteredThroughItsAnswer) {
  // <pbfirst9> is entered through answer 1 only; were it entered through
  // answer 2, choosing <pbfirst22> would buy nothing and never reach <poor>.
  GameTexts texts = BaseTexts();
  // First cuts the conversations down until <pbfirst9> is the only purchase left, then checks the
  // same looping <poor> twice: with the offer entered through its own answer and through another.
  // The difference between the two results shows that the checker remembers how an offer was
  // entered.
  std::string& npc = *texts.conversations;
  std::string poor = Node("<poor>", kAllQuit);
  npc.replace(npc.find(poor), poor.size(), Node("<poor>", {"<poor>", "<poor>"}));
  // Only the offer <pbfirst9> can fail now: every other purchase is gone.
  for (const char* tag : {"<db1>", "<db2>", "<db3>", "<db4>", "<db5>", "<scalper5>", "<AAShower1>",
                          "<AAShower5>", "<drunk6>", "<Rfriend6>"}) {
    // The blank in front and the line feed behind limit the match to answers. A tag line has no
    // blank before the tag, and the default text has a full stop after it, so the blocks
    // themselves stay in place.
    std::string answer = std::string(" ") + tag + "\n";
    // Searches from the start again after each replacement. The loop ends because the text put in
    // never contains the tag that is searched for.
    for (std::size_t at = npc.find(answer); at != std::string::npos; at = npc.find(answer)) {
      npc.replace(at, answer.size(), " <quit>\n");
    }
  }
  // The remaining offers of the pawnbroker also buy through <pbfirst22>, so one left over would
  // keep <poor> within reach and spoil the second half of the test.
  for (const char* offer : {"<pbfirst10>", "<pbfirst11>", "<pbfirst13>", "<pbfirst14>",
                            "<pbfirst16>", "<pbfirst17>", "<pbfirst18>", "<pbfirst19>"}) {
    std::string answer = std::string(" ") + offer + "\n";
    for (std::size_t at = npc.find(answer); at != std::string::npos; at = npc.find(answer)) {
      npc.replace(at, answer.size(), " <quit>\n");
    }
  }
  std::vector<Fault> faults = CheckGameTexts(texts).faults;
  // Stays valid for the second check as well, because the replacement further down swaps two lines
  // for two lines and leaves the line of <poor> unchanged. If the line moved, the later test for
  // its absence would pass for the wrong reason.
  Fault stuck{"npc.txt", LineOf(npc, "<poor>\n"),
              "once a conversation reaches <poor>, no choice of answers reaches <quit>: it can "
              "never end"};
  // Looks for one fault instead of comparing the list, since redirecting so many answers leaves
  // outcomes and offers that nobody reaches, and those are reported too.
  EXPECT_NE(std::find(faults.begin(), faults.end(), stuck), faults.end());

  // Entered through answer 2 instead, the offer sells nothing: <poor> is out
  // of reach, and only the wrong entry is a fault.
  npc.replace(npc.find("1 <pbfirst9>\n2 <quit>"), 21, "1 <quit>\n2 <pbfirst9>");
  // The 21 characters replaced above are "1 <pbfirst9>" with 12, the line feed with 1 and "2
  // <quit>" with 8. Answer 2 reads <quit> at that point only because the loop over the offers has
  // already replaced <pbfirst10>, so the steps cannot trade places.
  faults = CheckGameTexts(texts).faults;
  EXPECT_EQ(std::find(faults.begin(), faults.end(), stuck), faults.end());
  Fault wrongEntry{"npc.txt", LineOf(npc, "2 <pbfirst9>"),
                   "node <pawnbrokerfirst>: answer 2 leads to <pbfirst9>, an offer that sells "
                   "only when entered through answer 1"};
  EXPECT_NE(std::find(faults.begin(), faults.end(), wrongEntry), faults.end());
}

TEST(Check, FaultPrintsAsFileLineMessage) {
  EXPECT_EQ(FormatFault(Fault{"GameWorld.txt", 12, "room <Kitchen> is odd"}),
            "GameWorld.txt:12: room <Kitchen> is odd");
}

// Runs the checker on the real game files in the source tree, so a mistake made while editing them
// fails the tests.
TEST(Check, ShippedGameFilesPass) {
  CheckReport report =
      CheckGameFolder(std::filesystem::path(test_paths::SourceDir()) / "gamefiles");
  EXPECT_EQ(report.faults, std::vector<Fault>());
  // Keeps the test from passing on a check that read nothing and therefore found nothing.
  EXPECT_GT(report.rooms, 0);
}

// Sends the sound texts through files on disk, which covers the reading step that the tests on
// plain texts leave out.
TEST(Check, FolderWithSoundFilesPasses) {
  tarrow::testing::GameFilesDir folder(BaseWorld(), BaseCommands(), BaseConversations());
  EXPECT_EQ(CheckGameFolder(folder.Path()).faults, std::vector<Fault>());
}

TEST(Check, MissingFilesAreFaults) {
  tarrow::testing::GameFilesDir folder("", "", "");
  std::vector<Fault> expected = {{"GameWorld.txt", 0, "is missing"},
                                 {"Cmds.txt", 0, "is missing"},
                                 {"npc.txt", 0, "is missing"}};
  EXPECT_EQ(CheckGameFolder(folder.Path()).faults, expected);
}

TEST(Check, FolderInPlaceOfAFileIsAFault) {
  tarrow::testing::GameFilesDir folder(BaseWorld(), "", BaseConversations());
  // Puts a directory where the command file belongs. The call does not replace an existing file,
  // so the name must still be free at this point.
  std::filesystem::create_directory(folder.Path() / "Cmds.txt");
  // One fault only: the commands are not checked for missing verbs, and the two sound files beside
  // them add nothing.
  std::vector<Fault> expected = {{"Cmds.txt", 0, "is not a file"}};
  EXPECT_EQ(CheckGameFolder(folder.Path()).faults, expected);
}

TEST(Check, OversizedFileIsNotRead) {
  GameTexts texts = BaseTexts();
  // One byte over the limit. The text is also a command entry without a number, so the single
  // expected fault shows that the contents were not looked at.
  texts.commands = std::string(kLargestFile + 1, 'x');
  std::vector<Fault> expected = {
      {"Cmds.txt", 0, "is larger than 4 MiB, too large for a game file; it is not checked"}};
  EXPECT_EQ(CheckGameTexts(texts).faults, expected);
}

// Bytes that look like nothing, from a fixed seed.
std::string Junk(std::size_t size, std::uint32_t seed) {
  std::string text(size, '\0');
  for (char& ch : text) {
    // The arithmetic wraps at 32 bits, which is well defined for unsigned numbers, so a given seed
    // yields the same bytes on each platform and a failure can be repeated.
    seed = seed * 1664525u + 1013904223u;
    // Takes the top eight bits because the low bits of such a generator repeat quickly: with an
    // odd factor and an odd addend the lowest bit just alternates between 0 and 1.
    ch = static_cast<char>(seed >> 24);
  }
  return text;
}

TEST(Check, BinaryJunkIsReportedWithoutHarm) {
  GameTexts texts;
  // The sizes, 1 MiB and 64 KiB, stay below the 4 MiB limit, so the junk is really parsed and not
  // turned away for its size. Different seeds give each file its own bytes.
  texts.world = Junk(1 << 20, 1);
  texts.commands = Junk(1 << 16, 2);
  texts.conversations = Junk(1 << 20, 3);
  std::vector<Fault> faults = CheckGameTexts(texts).faults;
  // Counts the faults of one file. The test asks only for at least one in each, because the exact
  // faults in random bytes say nothing useful; what matters is that the check comes back.
  auto inFile = [&](const char* name) {
    return std::count_if(faults.begin(), faults.end(),
                         [&](const Fault& f) { return f.file == name; });
  };
  EXPECT_GT(inFile("GameWorld.txt"), 0);
  EXPECT_GT(inFile("Cmds.txt"), 0);
  EXPECT_GT(inFile("npc.txt"), 0);
}

// The first 20 lines with such bytes get a fault each, and the rest share one that gives their
// number: 30 bad lines make 20 + 1 = 21 faults, the last of them for 30 - 20 = 10 lines.
TEST(Check, ManyLinesWithUnshowableBytesAreSummedUpAfterTwenty) {
  GameTexts texts = BaseTexts();
  std::string lines;
  for (int i = 0; i < 30; ++i) lines += "\x7F\n";
  texts.commands = *texts.commands + lines;
  // Equals the command count of the sound files, since each entry takes one line. The first bad
  // line is therefore 33 + 1 = 34.
  int commandLines = 33;  // the lines of the sound command file
  std::vector<Fault> faults = CheckGameTexts(texts).faults;
  // The command check has its own say about the first of these lines.
  std::erase_if(faults, [](const Fault& f) { return f.message.starts_with("the entry"); });
  // An assertion and not an expectation, because the lines below index the list up to 20 and must
  // not run past its end.
  ASSERT_EQ(faults.size(), 21u);
  EXPECT_EQ(faults[0], (Fault{"Cmds.txt", commandLines + 1,
                              "a control byte (0x7F) in column 1: the game does not show it as "
                              "text, and it garbles the screen"}));
  EXPECT_EQ(faults[20], (Fault{"Cmds.txt", commandLines + 21,
                               "and 10 more lines with bytes that the game cannot show"}));
}

// Pushes size instead of randomness: one line of 3 MiB, 50000 tags without a body and a single
// command word of 2 MiB. All three texts stay under the size limit, so the checker has to work
// through them. Only a few telling faults are looked up, as the list holds many more.
TEST(Check, HugeLinesAndManyTagsAreReportedWithoutHarm) {
  GameTexts texts;
  std::string world = "<StartofGame>\n" + std::string(3 << 20, 'w');  // no "*", no line end
  texts.world = world;
  std::string npc;
  for (int i = 0; i < 50000; ++i) npc += "<n" + std::to_string(i) + ">\n";
  texts.conversations = npc;
  texts.commands = std::string(2 << 20, 'c');
  std::vector<Fault> faults = CheckGameTexts(texts).faults;
  EXPECT_NE(std::find(faults.begin(), faults.end(),
                      Fault{"GameWorld.txt", 1,
                            "room <StartofGame> has no closing \"*\" before the end of the file"}),
            faults.end());
  EXPECT_NE(std::find(faults.begin(), faults.end(),
                      Fault{"npc.txt", 50000,
                            "node <n49999> has no closing \"*\" before the end of the file"}),
            faults.end());
  // The message quotes only the first 40 characters of the entry followed by three dots, so a word
  // of two million letters does not end up in the output.
  EXPECT_NE(std::find(faults.begin(), faults.end(),
                      Fault{"Cmds.txt", 1,
                            "the entry \"" + std::string(40, 'c') +
                                "...\" has no whole command number, so every search ends here"}),
            faults.end());
}

}  // namespace
}  // namespace tarrow::check
