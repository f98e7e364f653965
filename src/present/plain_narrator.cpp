/*
 * Builds the strings that a presenter then writes or reads out; nothing here prints or waits. Raw
 * game text loses its layout in the helpers at the top, and most of it then goes through
 * plain::Prose, which joins wrapped lines into paragraphs. The members of PlainNarrator add
 * memory: room_ and here_ say where the player is, and described_, statusTold_, watch_ and wallet_
 * hold back what was told before. Room, Move or RoomInFull must come before Status and SceneryUse
 * in a turn, because those read here_ or room_.
 */
#include "present/plain_narrator.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <utility>

#include "present/braced_text.h"
#include "present/said.h"
#include "present/screen_layout.h"
#include "present/title_page.h"
#include "story/credits.h"
#include "story/passages.h"
#include "story/wallet.h"
#include "world/highlight.h"
#include "world/word_lists.h"

namespace tarrow {

namespace {

// The line end counts as a blank too, so Trimmed can take the empty lines off both ends of a whole
// text, as DriveMenu needs.
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// Returns a view into the caller's text, which must outlive the result; a line of blanks alone
// comes back empty.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

// A rule drawn across a page: "*****", "=====", "-----".
bool IsRule(std::string_view line) {
  // The length is tested first, so front() is never asked of an empty line. Two characters are too
  // few for a rule: "--" stays text.
  return line.size() >= 3 && line.find_first_not_of(line.front()) == std::string_view::npos &&
         (line.front() == '*' || line.front() == '=' || line.front() == '-');
}

// An item of a list: "1. ", "12) ", "(a) ".
bool StartsItem(std::string_view line) {
  // Just one letter or digit fits between the brackets: "(a) Yes" is an item, "(12) Yes" is not.
  // Prose passes trimmed lines, so a bare "(a)" has lost its blank and is no item either.
  if (line.starts_with('(')) {
    return line.size() >= 4 && std::isalnum(static_cast<unsigned char>(line[1])) != 0 &&
           line[2] == ')' && line[3] == ' ';
  }
  // Counts at most three leading digits. "12) Go" stops at 2, finds ')' and then a blank, so it is
  // an item; "1234. Go" stops at 3 on the '4' and is not, which keeps long numbers in running
  // text.
  std::size_t digits = 0;
  while (digits < line.size() && digits < 3 &&
         std::isdigit(static_cast<unsigned char>(line[digits])) != 0) {
    ++digits;
  }
  return digits > 0 && digits + 1 < line.size() && (line[digits] == '.' || line[digits] == ')') &&
         line[digits + 1] == ' ';
}

// A heading: capitals and no small letters ("BUS SCHEDULE", "DIE!!").
bool IsHeading(std::string_view line) {
  // A line without letters, such as "7:30", has no capital and so is no heading.
  bool capital = false;
  for (char ch : line) {
    if (std::islower(static_cast<unsigned char>(ch)) != 0) return false;
    if (std::isupper(static_cast<unsigned char>(ch)) != 0) capital = true;
  }
  return capital;
}

// Calls `each(line)` for each line of `text`, its line end left out.
template <class Each>
void ForEachLine(std::string_view text, Each each) {
  // An empty line inside the text is passed on as an empty view, which Prose needs to see the end
  // of a paragraph. A line end at the very end of the text adds no further empty line.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    each(text.substr(0, end));
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

std::string Line(std::string_view text) { return std::string(text) + "\n"; }

// The text that shows of a description or a look text, and its
// highlighted words.
struct ShownText {
  std::string text;
  std::vector<std::string> words;
};

// Joins the runs back into the text while collecting the highlighted ones in reading order. A word
// highlighted twice is listed twice; YouCan drops the repeat.
ShownText ShownDescription(std::string_view description) {
  ShownText shown;
  highlight::ForEachDescriptionRun(description,
                                   [&](std::string_view run, bool highlighted, std::size_t) {
                                     shown.text += run;
                                     if (highlighted && !run.empty()) {
                                       shown.words.emplace_back(run);
                                     }
                                   });
  return shown;
}

bool Lists(std::span<const std::string> list, std::string_view word) {
  const auto words = word_list::Words(list);
  return std::find(words.begin(), words.end(), word) != words.end();
}

// A page's line of two columns far apart ("Producer      Name") as
// "Producer: Name"; other lines as they stand.
std::string Columns(std::string_view line) {
  // Takes a line already trimmed: blanks at its start would be found as the gap and leave the
  // first column empty. Single blanks inside a name do not split it.
  const std::size_t gap = line.find("  ");
  if (gap == std::string_view::npos) return std::string(line);
  return std::string(line.substr(0, gap)) + ": " + std::string(Trimmed(line.substr(gap)));
}

// A page of the credits as plain lines: the columns joined, the page's own
// request for Enter left out (the plain stream asks its own way), the
// banner's art told by what it reads.
std::string CreditsLines(std::span<const std::string> page) {
  constexpr std::string_view kPressEnter = "Press <Enter>";
  std::string lines;
  bool banner = false;
  const auto& art = passages::kTheEndBanner;
  for (const std::string& line : page) {
    // The line is compared untrimmed, since the art's own blanks are part of it. Empty lines are
    // kept out of the match so that one cannot set off "The End".
    if (!line.empty() && std::find(art.begin(), art.end(), line) != art.end()) {
      if (!banner) lines += "The End\n";
      banner = true;
      continue;
    }
    std::string_view text = Trimmed(line);
    // Words standing before the request on the same line are kept; a line with the request alone
    // becomes empty and is skipped.
    if (const std::size_t press = text.find(kPressEnter); press != std::string_view::npos) {
      text = Trimmed(text.substr(0, press));
    }
    if (!text.empty()) lines += Line(Columns(text));
  }
  return lines;
}

// The newspaper's page: its rules left out, its two columns one after the
// other, its paragraphs a line each.
std::string NewspaperLines() {
  std::string text;
  std::string left;
  std::string right;
  // Each column already ends with a line end, so the one added here makes an empty line. Without
  // it Prose would run the last paragraph of the left column into the first of the right.
  auto endColumns = [&] {
    text += left + "\n" + right + "\n";
    left.clear();
    right.clear();
  };
  for (std::string_view line : Scenery::Newspaper()) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) {
      // A line without a bar spans the page, so the columns above it must be put out first to keep
      // the reading order.
      if (!left.empty() || !right.empty()) endColumns();
      text += std::string(Trimmed(line)) + "\n";
      continue;
    }
    // An empty half still adds its line end, and that empty line marks the end of a paragraph
    // within its column. Trimming takes the indents away, so paragraphs here part at empty lines,
    // rules, items and headings.
    left += std::string(Trimmed(line.substr(0, bar))) + "\n";
    right += std::string(Trimmed(line.substr(bar + 1))) + "\n";
  }
  if (!left.empty() || !right.empty()) endColumns();
  return plain::Prose(text, true);
}

}  // namespace

namespace plain {

// Gathers lines in `paragraph` until something ends it. With "One\ntwo\n  three\nfour" the result
// is "One two\nthree four\n": the indent starts a new paragraph, and the unindented line after it
// carries that one on.
std::string Prose(std::string_view text, bool headingsApart) {
  std::string out;
  std::string paragraph;
  bool headingBefore = false;
  auto endParagraph = [&] {
    if (paragraph.empty()) return;
    out += paragraph + "\n";
    paragraph.clear();
  };
  ForEachLine(text, [&](std::string_view line) {
    const std::string_view body = Trimmed(line);
    if (body.empty() || IsRule(body)) {
      endParagraph();
      return;
    }
    const bool heading = headingsApart && IsHeading(body);
    // headingBefore ends the paragraph after a heading as well, so the text below does not join
    // it. line.front() is valid because an empty line has already returned above.
    if (IsBlank(line.front()) || StartsItem(body) || heading || headingBefore) endParagraph();
    headingBefore = heading;
    if (!paragraph.empty()) paragraph += ' ';
    paragraph += body;
  });
  // The last paragraph often has no empty line after it and would be lost without this call.
  endParagraph();
  return out;
}

// Tries each word against look, use, take and talk in that order, so one word may give several
// answers. A phone that can be looked at and used gives "You can: look phone, use phone.\n".
std::string YouCan(const Room& room, const std::vector<std::string>& words) {
  std::vector<std::string> answers;
  std::vector<std::string> named;
  for (const std::string& word : words) {
    if (std::find(named.begin(), named.end(), word) != named.end()) continue;
    named.push_back(word);
    if (Lists(room.look, word)) answers.push_back("look " + word);
    // The car answers to "use" where World::CarIsHere says so, even when the room's scenery does
    // not list it.
    if (Lists(room.scenery, word) || (word == "car" && World::CarIsHere(room.identifier))) {
      answers.push_back("use " + word);
    }
    const ItemId item = ItemIdFromWord(word);
    if (item != NoItem && ItemCanLieIn(item, room.identifier)) answers.push_back("take " + word);
    // room.character may hold a marker in place of a name, and a marker is not offered for
    // talking.
    if (!word_list::IsMarker(room.character) && room.character == word) {
      answers.push_back("talk " + word);
    }
  }
  if (answers.empty()) return {};
  std::string line = "You can: ";
  for (std::size_t i = 0; i < answers.size(); ++i) {
    line += (i == 0 ? "" : ", ") + answers[i];
  }
  return line + ".\n";
}

}  // namespace plain

std::string PlainNarrator::TitleMenu(const tarrow::TitleMenu& menu) {
  std::string text = Line(layout::kWindowTitle);
  // exchange gives back the old value while setting the new one, so the introduction comes once
  // for each narrator, however often the menu is told.
  if (!std::exchange(introduced_, true)) {
    text +=
        "Plain text: each thing is said once. look alone tells the room again, time tells the "
        "watch and the wallet, verbose tells every room in full, brief a room seen before by its "
        "name and what changed.\n";
  }
  const auto page = TitlePage(menu.continueWith);
  for (const std::string& line : page) {
    std::string_view choices = Trimmed(line);
    // A choice line starts with its digit; the title page's other lines are dropped here.
    if (choices.empty() || std::isdigit(static_cast<unsigned char>(choices.front())) == 0) {
      continue;
    }
    // The choices of a line stand apart, each a line here.
    for (std::size_t gap = choices.find("  "); gap != std::string_view::npos;
         gap = choices.find("  ")) {
      text += Line(choices.substr(0, gap));
      choices = Trimmed(choices.substr(gap));
    }
    text += Line(choices);
  }
  for (const std::string& line : menu.notice) text += plain::Prose(line);
  return text;
}

// The help box without its frame: each row's command, with its example
// after it in brackets, and the game's additions to the commands.
std::string PlainNarrator::Help(HelpBoxKind kind) {
  std::string text;
  ForEachLine(HelpBox(kind), [&](std::string_view row) {
    if (row.size() < 2 || IsRule(row)) return;
    // The title stands in the top rule; the other rows between the frame's
    // sides.
    std::string_view inner = row.starts_with("**") ? row.substr(row.find_first_not_of('*'))
                                                   : row.substr(1, row.size() - 2);
    // Cuts the stars after the title: "*** Title ***" was cut to " Title ***" above and becomes
    // "Title".
    inner = Trimmed(inner.substr(0, inner.find('*')));
    if (inner.empty() || inner.starts_with("Press <Enter>")) return;
    // Three blanks part the command from its example; a narrower gap is taken as part of the
    // command.
    const std::size_t gap = inner.find("   ");
    if (gap == std::string_view::npos) {
      text += Line(inner);
    } else {
      text += std::string(inner.substr(0, gap)) + " (" + std::string(Trimmed(inner.substr(gap))) +
              ")\n";
    }
  });
  return text +
         "Also: examine (or x) is look, i is inv; save NAME and restore NAME keep and bring back "
         "the day; undo takes back the last turn; again (or g) repeats the last command; time "
         "tells the watch and the wallet; verbose tells every room in full, brief a room seen "
         "before by its name.\n";
}

std::string PlainNarrator::Credits() { return CreditsLines(CreditsPage()); }

std::string PlainNarrator::Goodbye(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) text += plain::Prose(note);
  return text;
}

// room_ is refreshed even when nothing is said, because Row looks up its words there. Places are
// compared by display name, so rooms that share one count as the same place.
std::string PlainNarrator::Room(const tarrow::Room& room) {
  room_ = room;
  if (World::DisplayName(room.identifier) == here_) return {};
  return Enter(room);
}

// Sets here_ before anything else, as Described reads it. The caller has to set room_.
std::string PlainNarrator::Enter(const tarrow::Room& room) {
  here_ = World::DisplayName(room.identifier);
  if (descriptions_ == RoomDescriptions::kVerbose || !described_.contains(here_)) {
    return Described(room);
  }
  return Line(here_);
}

std::string PlainNarrator::Described(const tarrow::Room& room) {
  described_.insert(here_);
  const ShownText shown = ShownDescription(room.description);
  return Line(here_) + plain::Prose(shown.text) + plain::YouCan(room, shown.words);
}

std::string PlainNarrator::RoomInFull(const tarrow::Room& room) {
  room_ = room;
  here_ = World::DisplayName(room.identifier);
  std::string text = Described(room);
  // Repeats the rows last told here without changing the list, so the next Status does not tell
  // them again.
  for (std::string_view row : statusTold_[here_]) text += Row(row);
  return text;
}

// Enter sets here_, so a call to Room for the same place afterwards says nothing.
std::string PlainNarrator::Move(const MoveResult& move, const tarrow::Room& room) {
  std::string text;
  if (move.entered) {
    room_ = room;
    text = Enter(room);
  }
  return text + plain::Prose(move.refusal);
}

std::string PlainNarrator::Watch(const Clock& clock) {
  const int minutes = clock.Hour() * 60 + clock.Minute();
  if (watch_ == minutes) return {};
  // Back in time (a new day, a day brought back or taken back): who is
  // where is told afresh.
  if (watch_ && minutes < *watch_) statusTold_.clear();
  // Must follow the comparison above, which needs the time told before. 13:05 is kept as 785.
  watch_ = minutes;
  return Line(Clock::WatchText(clock.Hour(), clock.Minute()));
}

std::string PlainNarrator::Wallet(float money) {
  if (wallet_ == money) return {};
  wallet_ = money;
  return Line(WalletText(money));
}

// Forgetting both values makes Watch and Wallet speak even when nothing changed. They store the
// values again, so the next turn stays silent about them.
std::string PlainNarrator::Time(const Clock& clock, float money) {
  watch_.reset();
  wallet_.reset();
  return Watch(clock) + Wallet(money);
}

std::string PlainNarrator::Row(std::string_view text) const {
  std::string shown;
  std::vector<std::string> words;
  ForEachBracedPart(text, [&](std::string_view part, bool braced) {
    shown += part;
    if (braced && !Trimmed(part).empty()) words.emplace_back(Trimmed(part));
  });
  return plain::Prose(shown) + plain::YouCan(room_, words);
}

std::string PlainNarrator::Status(const RoomStatus& status) {
  // Rows are kept under here_, so the place must be set before this call. The list holds views,
  // not copies: the rows' texts must live as long as the narrator.
  std::vector<std::string_view>& told = statusTold_[here_];
  std::string text;
  std::vector<std::string_view> now;
  for (const StatusRow* row : status.rows) {
    now.push_back(row->text);
    if (std::find(told.begin(), told.end(), row->text) == told.end()) text += Row(row->text);
  }
  // Replaces the list instead of adding to it. If A and B were told and now just A is present, B
  // is forgotten and will be told again on its return.
  told = now;
  if (status.killer) {
    const std::string beat(Trimmed(status.killer->deathSound));
    text += beat + " " + beat + " " + beat + "\n";
  }
  return text;
}

// Clearing here_ makes the next Room speak even if the player wakes in the same place. described_
// is kept, so in brief mode a known room gives its name alone.
std::string PlainNarrator::Death(std::string_view passage) {
  here_.clear();
  return plain::Prose(passage) + Line(said::kDied);
}

std::string PlainNarrator::DayStarted(std::string_view text) {
  here_.clear();
  return plain::Prose(text);
}

std::string PlainNarrator::Take(const ItemOutcome& taken) {
  return taken.handled ? plain::Prose(taken.message) : Line(said::kNothingTaken);
}

std::string PlainNarrator::SceneryUse(const tarrow::SceneryUse& use) {
  switch (use.kind) {
    case SceneryUse::Kind::kNothingUsable:
      return Line(said::kNothingToUse);
    case SceneryUse::Kind::kNotListed:
      return Line(said::kCannotUse);
    case SceneryUse::Kind::kListed:
      break;
  }
  // A listed use may come without a row, and then there is nothing to tell.
  if (use.row == nullptr) return {};
  std::string text = Row(use.row->text);
  switch (use.row->page) {
    case SceneryPage::kNone:
      break;
    case SceneryPage::kNewspaper:
      text += NewspaperLines();
      break;
    case SceneryPage::kBusSchedule: {
      // The lines are joined first and go through Prose together, untrimmed, so that their indents
      // and empty lines still part the entries.
      std::string schedule;
      for (std::string_view line : Scenery::BusSchedule()) schedule += Line(line);
      text += plain::Prose(schedule);
      break;
    }
    case SceneryPage::kChest:
      for (ItemId thing : use.chest) text += Line(ItemName(thing));
      break;
  }
  return text;
}

std::string PlainNarrator::Look(const LookAnswer& answer) {
  switch (answer.kind) {
    case LookAnswer::Kind::kNothing:
      return {};
    case LookAnswer::Kind::kNotListed:
      return Line(said::kNotHereToLook);
    case LookAnswer::Kind::kNoSection:
      return Line(said::kNoLookText);
    case LookAnswer::Kind::kText:
      break;
  }
  return plain::Prose(highlight::ShownLookText(answer.text));
}

std::string PlainNarrator::Backpack(const std::vector<ItemId>& items) {
  std::string text = Line(said::kBackpackOpened) + Line(said::kBackpackShows);
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += std::to_string(i + 1) + ". " + std::string(ItemName(items[i])) + "\n";
  }
  return items.empty() ? text + Line(said::kBackpackEmpty) : text;
}

// The menu ends with a prompt of its own: the plain stream asks its way.
std::string PlainNarrator::DriveMenu(std::string_view menu) {
  std::string_view text = Trimmed(menu);
  // Trimming the menu took the blank off its closing ">> ", so the prompt is trimmed as well
  // before the two are compared.
  if (text.ends_with(Trimmed(kPrompt))) text.remove_suffix(Trimmed(kPrompt).size());
  return plain::Prose(text);
}

// Gives one page for kRestart and kNoCredits, two for kCredits (passage, credits) and three for
// kEpilogue (passage, epilogue, credits). here_ is cleared so that the room is told afresh if a
// day follows.
std::vector<std::string> PlainNarrator::EndingPages(const tarrow::Ending& ending) {
  here_.clear();
  std::vector<std::string> pages = {plain::Prose(ending.passage)};
  switch (ending.then) {
    case Aftermath::kRestart:
      return pages;
    case Aftermath::kNoCredits:
      pages.back() += Line(said::kGameOver);
      return pages;
    case Aftermath::kEpilogue:
      pages.push_back(plain::Prose(passages::kEpilogue));
      break;
    case Aftermath::kCredits:
      break;
  }
  // back() is the epilogue when there is one and otherwise the passage, so the game-over line
  // closes the story before the credits.
  pages.back() += Line(said::kGameOver);
  pages.push_back(CreditsLines(EndCreditsPage()) + CreditsLines(TheEndPage()));
  return pages;
}

// Takes effect at the next Enter. Rooms described while verbose are noted in described_ too, so
// after a change to brief they are told by name.
std::string PlainNarrator::SetDescriptions(RoomDescriptions how) {
  descriptions_ = how;
  if (how == RoomDescriptions::kVerbose) return "Every room you enter will be told in full.\n";
  return "A room you have seen before will be told by its name and what changed.\n";
}

}  // namespace tarrow
