#include "game/saved_day.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/checksum.h"
#include "items/catalogue.h"
#include "npc/conversation_rules.h"
#include "scenery/scenery_table.h"
#include "story/clock.h"
#include "story/decimal.h"
#include "story/wallet.h"
#include "world/world.h"

namespace tarrow {

namespace {

constexpr std::string_view kFormatLine = "tarrow saved day 1";
constexpr std::string_view kFormatPrefix = "tarrow saved day ";
// Written for "nothing": no room record, no conversation yet.
constexpr std::string_view kNone = "-";
// More items than any day could gather: a longer list is not a backpack.
constexpr std::size_t kMostItems = 1000;

std::string Hex(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
  return text;
}

bool ParseHex(std::string_view text, std::uint32_t& value) {
  if (text.size() != 8) return false;
  for (char ch : text) {
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  }
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return error == std::errc() && end == text.data() + text.size();
}

// A whole decimal number within [low, high], digits only.
bool ParseNumber(std::string_view text, int low, int high, int& value) {
  if (text.empty() || text.size() > 9) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value >= low && value <= high;
}

// A word of a data file: no blanks, nothing unprintable, not too long.
bool IsWord(std::string_view text) {
  if (text.empty() || text.size() > kLongestName) return false;
  for (char ch : text) {
    if (ch <= ' ' || ch > '~') return false;
  }
  return true;
}

// Printable ASCII in lines that end with a line feed.
bool IsPlainText(std::string_view text) {
  for (char ch : text) {
    if ((ch < ' ' || ch > '~') && ch != '\n') return false;
  }
  return true;
}

// The text with its "\r\n" line ends made "\n", when every line ends so
// (an editor or a copy on Windows may have changed them); as it is
// otherwise.
std::string WithLineFeeds(std::string_view text) {
  std::string lines;
  if (text.find('\r') == std::string_view::npos) return std::string(text);
  lines.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool lineEnd = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
    if (!lineEnd) lines += text[at];
  }
  return lines;
}

std::string WordOrNone(const std::string& word) { return word.empty() ? std::string(kNone) : word; }

bool ParseWordOrNone(std::string_view text, std::string& word) {
  if (!IsWord(text)) return false;
  word = text == kNone ? std::string() : std::string(text);
  return true;
}

std::string MoneyText(float money) { return decimal::Shortest(money); }

// The lines of a text that ends with a line feed, in order.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}
  // The value of the next line, which must be `key`, a blank and a value
  // (empty only when `mayBeEmpty`: then the blank is left out too).
  bool Next(std::string_view key, std::string_view& value, bool mayBeEmpty = false) {
    std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) return false;
    std::string_view line = text_.substr(at_, end - at_);
    at_ = end + 1;
    if (mayBeEmpty && line == key) {
      value = {};
      return true;
    }
    if (line.size() <= key.size() + 1 || line.substr(0, key.size()) != key ||
        line[key.size()] != ' ') {
      return false;
    }
    value = line.substr(key.size() + 1);
    return true;
  }
  bool AtEnd() const { return at_ == text_.size(); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// The text before the last line, when the last line is the checksum of it.
bool CheckedBody(std::string_view text, std::string_view& body) {
  constexpr std::string_view kChecksumKey = "checksum ";
  constexpr std::size_t kChecksumLine = kChecksumKey.size() + 8 + 1;
  if (text.size() < kChecksumLine || text.back() != '\n') return false;
  body = text.substr(0, text.size() - kChecksumLine);
  std::string_view last = text.substr(body.size());
  std::uint32_t stated = 0;
  return (body.empty() || body.back() == '\n') &&
         last.substr(0, kChecksumKey.size()) == kChecksumKey &&
         ParseHex(last.substr(kChecksumKey.size(), 8), stated) && stated == Crc32(body);
}

bool ParseWord(std::string_view text, std::string& word) {
  if (!IsWord(text)) return false;
  word = text;
  return true;
}

// "h:mm" within the working day: a day is kept at the start of a turn,
// and a turn at the closing hour is the day's end.
bool ParseClock(std::string_view text, int& hour, int& minute) {
  std::size_t colon = text.find(':');
  return colon != std::string_view::npos && text.size() - colon == 3 &&
         ParseNumber(text.substr(0, colon), Clock::kFirstHour, Clock::kClosingHour - 1, hour) &&
         ParseNumber(text.substr(colon + 1), 0, 59, minute);
}

// Money exactly as MoneyText writes it, within what a day can hold.
bool ParseMoney(std::string_view text, float& money) {
  float read = 0;
  if (!decimal::Read(text, read) || !std::isfinite(read) || std::fabs(read) > MostMoney() ||
      MoneyText(read) != text) {
    return false;
  }
  money = read;
  return true;
}

// One '0' or '1' for every flag.
bool ParseFlags(std::string_view text, StoryFlags& flags) {
  if (text.size() != StoryFlags::kCount) return false;
  for (int i = 0; i < StoryFlags::kCount; ++i) {
    char ch = text[static_cast<std::size_t>(i)];
    if (ch != '0' && ch != '1') return false;
    flags[i] = static_cast<std::uint8_t>(ch - '0');
  }
  return true;
}

// Item numbers, one blank between them.
bool ParseBackpack(std::string_view text, std::vector<ItemId>& backpack) {
  while (!text.empty()) {
    std::size_t blank = text.find(' ');
    int item = 0;
    if (!ParseNumber(text.substr(0, blank), 0, kItemCount - 1, item)) return false;
    if (backpack.size() == kMostItems) return false;
    backpack.push_back(item);
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
    if (text.empty()) return false;
  }
  return true;
}

// The node and the answer, each a word or "-"; an answer is 1 to 6.
bool ParseConversation(std::string_view text, std::string& node, std::string& choice) {
  std::size_t blank = text.find(' ');
  int number = 0;
  return blank != std::string_view::npos && ParseWordOrNone(text.substr(0, blank), node) &&
         ParseWordOrNone(text.substr(blank + 1), choice) &&
         (choice.empty() || ParseNumber(choice, 1, 6, number));
}

}  // namespace

std::string DayLabel(const DayState& day) {
  return Clock::Text(day.hour, day.minute) + ", " + World::DisplayName(day.room);
}

float MostMoney() {
  static const float most = [] {
    float amounts = 0.0f;
    for (ItemId item = 0; item < kItemCount; ++item) amounts += static_cast<float>(SalePrice(item));
    for (const PawnOffer& offer : PawnOffers()) amounts += offer.price;
    for (const OutcomeRule& rule : OutcomeRules()) amounts += rule.price;
    for (const SceneryRow& row : kSceneryRows) amounts += row.cost;
    constexpr int kSteps = (Clock::kClosingHour - Clock::kFirstHour) * 60 / Clock::kStepMinutes;
    return kStartingMoney + kSteps * amounts;
  }();
  return most;
}

std::uint32_t DataChecksum(const std::string& world, const std::string& commands,
                           const std::string& conversations) {
  std::uint32_t crc = 0;
  for (const std::string* file : {&world, &commands, &conversations}) {
    crc = Crc32(std::to_string(file->size()) + ":", crc);
    crc = Crc32(*file, crc);
  }
  return crc;
}

std::string FormatDay(const DayState& day, std::uint32_t dataChecksum, std::string_view version) {
  std::string text;
  text.reserve(512);
  text += kFormatLine;
  text += "\ngame ";
  text += version;
  text += "\ndata " + Hex(dataChecksum);
  text += "\nclock " + std::to_string(day.hour) + ":" + (day.minute < 10 ? "0" : "") +
          std::to_string(day.minute);
  text += "\nroom " + day.room;
  text += "\nrecord " + WordOrNone(day.recordRoom);
  text += "\nmoney " + MoneyText(day.money);
  text += "\nflags ";
  for (std::uint8_t flag : day.flags.bytes) text += flag == 1 ? '1' : '0';
  text += "\nbackpack";
  for (ItemId item : day.backpack) text += " " + std::to_string(item);
  text += "\nconversation " + WordOrNone(day.talkNode) + " " + WordOrNone(day.talkChoice);
  text += "\n";
  text += "checksum " + Hex(Crc32(text)) + "\n";
  return text;
}

DayParse ParseDay(std::string_view file, DayState& day, std::uint32_t& dataChecksum) {
  const std::string withLineFeeds = WithLineFeeds(file);
  const std::string_view text = withLineFeeds;
  if (text.substr(0, kFormatPrefix.size()) == kFormatPrefix &&
      text.substr(0, kFormatLine.size() + 1) != std::string(kFormatLine) + "\n") {
    return DayParse::kOtherFormat;
  }
  if (!IsPlainText(text)) return DayParse::kDamaged;
  std::string_view body;
  if (!CheckedBody(text, body)) return DayParse::kDamaged;

  LineReader lines(body);
  std::string_view v;
  DayState read;
  std::uint32_t data = 0;
  const bool whole =
      lines.Next("tarrow", v) && v == kFormatLine.substr(kFormatLine.find(' ') + 1) &&
      lines.Next("game", v) && IsWord(v) && lines.Next("data", v) && ParseHex(v, data) &&
      lines.Next("clock", v) && ParseClock(v, read.hour, read.minute) && lines.Next("room", v) &&
      ParseWord(v, read.room) && lines.Next("record", v) && ParseWordOrNone(v, read.recordRoom) &&
      lines.Next("money", v) && ParseMoney(v, read.money) && lines.Next("flags", v) &&
      ParseFlags(v, read.flags) && lines.Next("backpack", v, true) &&
      ParseBackpack(v, read.backpack) && lines.Next("conversation", v) &&
      ParseConversation(v, read.talkNode, read.talkChoice) && lines.AtEnd();
  if (!whole) return DayParse::kDamaged;
  day = std::move(read);
  dataChecksum = data;
  return DayParse::kRead;
}

}  // namespace tarrow
