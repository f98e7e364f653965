/*
 * Feeds terminal input bytes to a KeyDecoder and compares the key codes that come out. Most tests
 * go through Decode, which drains the decoder until it reports kNone; the test for input in pieces
 * calls Next itself, so that it can see kIncomplete between feeds. A decoder keeps state from one
 * feed to the next, so a test either starts with a new one or reuses one on purpose.
 */
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"

namespace tarrow {
namespace {

// Every key the bytes make, the incomplete end given up as if no more
// bytes came in time.
std::vector<int> Decode(KeyDecoder& decoder, const std::string& bytes) {
  decoder.Feed(bytes);
  std::vector<int> keys;
  for (;;) {
    int key = decoder.Next();
    // Passing true settles what the bytes held back amount to: after "a\x1b" it yields the Esc key
    // 0x1b, after "a\x1b[12" no key at all, which ends the loop.
    if (key == KeyDecoder::kIncomplete) key = decoder.Next(true);
    if (key == KeyDecoder::kNone) return keys;
    keys.push_back(key);
  }
}

struct DecodeCase {
  const char* what;
  // Built from a literal, so a zero byte in a new case would end the string early.
  std::string bytes;
  std::vector<int> keys;
};

TEST(KeyDecoder, BytesBecomeKeys) {
  // Some literals are split because a hex escape swallows every hex digit after it: "\x80"
  // followed directly by b would be read as one escape. UTF-8 characters come out as code points,
  // e.g. e2 82 ac as 0x20ac.
  const DecodeCase cases[] = {
      {"letters and control keys", "wa\r\x7f\b\t\x04", {'w', 'a', '\r', 127, 8, 9, 4}},
      {"UTF-8 characters whole",
       "w\xc3\xa4it \xe2\x82\xac \xf0\x9f\x99\x82",
       {'w', 0xe4, 'i', 't', ' ', 0x20ac, ' ', 0x1f642}},
      {"bytes that start no character",
       "a\xff\x80"
       "b\xc0\xaf"
       "c",
       {'a', 'b', 'c'}},
      {"a character cut short",
       "a\xe2\x82"
       "b",
       {'a', 'b'}},
      {"a surrogate and an overlong form",
       "\xed\xa0\x80\xe0\x80\xaf"
       "x",
       {'x'}},
      {"arrows, application and normal mode",
       "\x1bOA\x1bOB\x1b[C\x1b[D",
       {key::kUp, key::kDown, key::kRight, key::kLeft}},
      {"home, end, delete, insert, pages",
       "\x1b[H\x1bOF\x1b[1~\x1b[4~\x1b[3~\x1b[2~\x1b[5~\x1b[6~",
       {key::kHome, key::kEnd, key::kHome, key::kEnd, key::kDelete, key::kInsert, key::kPageUp,
        key::kPageDown}},
      {"function keys",
       "\x1bOP\x1bOS\x1b[15~\x1b[17~\x1b[24~",
       {key::kF1, key::kF1 + 3, key::kF1 + 4, key::kF1 + 5, key::kF1 + 11}},
      {"keys with modifiers dropped", "\x1b[1;5Cx\x1b[3;2~y", {'x', 'y'}},
      {"mouse reports dropped", "\x1b[<0;10;5Ma\x1b[<0;10;5mb\x1b[M !!c", {'a', 'b', 'c'}},
      {"strings dropped",
       "\x1b]0;title\x07"
       "a\x1bPdata\x1b\\b",
       {'a', 'b'}},
      {"Alt with a key dropped",
       "\x1bxa\x1b\xc3\xa4"
       "b",
       {'a', 'b'}},
      {"a lone Esc at the end", "a\x1b", {'a', 0x1b}},
      {"a sequence cut short", "a\x1b[12", {'a'}},
      {"a broken sequence keeps what follows", "\x1b[1\x01z", {1, 'z'}},
      {"the keypad in application mode",
       "\x1bOp\x1bOr\x1bOy\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn\x1bOX\x1bOM",
       {'0', '2', '9', '+', '-', '*', '/', '.', '=', '\r'}},
      {"a line end of two bytes is one Enter",
       "a\r\nb\n\r\r\n",
       {'a', '\r', 'b', '\n', '\r', '\r'}},
  };
  for (const DecodeCase& c : cases) {
    KeyDecoder decoder;
    EXPECT_EQ(Decode(decoder, c.bytes), c.keys) << c.what;
  }
}

TEST(KeyDecoder, TheTerminalsOwnSequencesComeFirst) {
  KeyDecoder decoder;
  decoder.AddSequence("\x1b[[A", key::kF1);  // a console's F1, no CSI form
  decoder.AddSequence("\x1bOM", '\r');       // the keypad's Enter
  // The x between the two shows that a match uses up exactly its own bytes.
  EXPECT_EQ(Decode(decoder, "\x1b[[Ax\x1bOM"), (std::vector<int>{key::kF1, 'x', '\r'}));
}

// Enter, then Ctrl-J typed later: two keys, the second not taken for the
// end of the first.
TEST(KeyDecoder, ALineFeedAfterAWaitIsAKeyOfItsOwn) {
  KeyDecoder decoder;
  EXPECT_EQ(Decode(decoder, "wait\r"), (std::vector<int>{'w', 'a', 'i', 't', '\r'}));
  // The same decoder again: the first Decode has already read up to kNone, unlike "\r\n" in a
  // single feed, which gives one '\r'.
  EXPECT_EQ(Decode(decoder, "\n"), (std::vector<int>{'\n'}));
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceThatArrivesInPieces) {
  KeyDecoder decoder;
  decoder.Feed("a\x1b");
  EXPECT_EQ(decoder.Next(), 'a');
  // Asked without true, the decoder keeps the Esc, which may still begin a sequence.
  EXPECT_EQ(decoder.Next(), KeyDecoder::kIncomplete);
  decoder.Feed("[");
  EXPECT_EQ(decoder.Next(), KeyDecoder::kIncomplete);
  // Ends the arrow key and, in the same feed, starts a three-byte character that lacks its last
  // byte.
  decoder.Feed("A\xe2\x82");
  EXPECT_EQ(decoder.Next(), key::kUp);
  EXPECT_EQ(decoder.Next(), KeyDecoder::kIncomplete);
  decoder.Feed("\xac");
  EXPECT_EQ(decoder.Next(), 0x20ac);
  EXPECT_EQ(decoder.Next(), KeyDecoder::kNone);
}

TEST(KeyDecoder, EndlessJunkIsDroppedInPieces) {
  KeyDecoder decoder;
  std::string junk = "\x1b[" + std::string(100000, '1') + "x";
  std::vector<int> keys = Decode(decoder, junk);
  // Only the digits past the longest sequence's end come through as typed.
  ASSERT_FALSE(keys.empty());
  EXPECT_LT(keys.size(), junk.size());
  // back() needs a key to be there, hence the fatal check before it.
  EXPECT_EQ(keys.back(), 'x');
  // No terminator follows, so the string is still open when the bytes run out.
  std::string osc = "\x1b]" + std::string(100000, 'z');
  keys = Decode(decoder, osc);
  EXPECT_LT(keys.size(), osc.size());
}

}  // namespace
}  // namespace tarrow
