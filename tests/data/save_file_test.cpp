// The folder of saved days: whole writes, reads of plain files only, a
// file another game wrote kept under another name, and what killed games
// left behind removed.
#include "data/save_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/fixtures.h"

namespace tarrow::save_file_test {

namespace fs = std::filesystem;
using save_file::Folder;
using save_file::ReadResult;

// Gives the bare names straight inside the folder, not those deeper down. A set compares the same
// whatever order the directory is walked in, and dot-files are listed too, so a leftover temporary
// file shows up in a comparison.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Handed to WriteOver as the maker of names for files set aside: 2 gives "other-2.save". The
// ending also makes such a name pass Ours.
std::string Aside(int n) { return "other-" + std::to_string(n) + ".save"; }

// The files the tests' folders keep.
bool Ours(std::string_view name) { return name == "autosave" || name.ends_with(".save"); }

TEST(SaveFolder, WritesWholeFilesAndLeavesNothingBeside) {
  testing::ScratchFolder scratch;
  // The test creates neither "state" nor "tarrow", so the first Write has to make both levels.
  const fs::path inner = scratch.Path() / "state" / "tarrow";
  Folder folder(inner);
  std::string error;
  ASSERT_TRUE(folder.Write("one.save", "day\n", error)) << error;
  EXPECT_EQ(testing::ReadFile(inner / "one.save"), "day\n");
  ASSERT_TRUE(folder.Write("one.save", "another day\n", error)) << error;
  EXPECT_EQ(testing::ReadFile(inner / "one.save"), "another day\n");
  // Checked after a first write and a replacing one, so a temporary file left by either would make
  // the sets differ.
  EXPECT_EQ(Names(inner), std::set<std::string>{"one.save"});

  std::string text;
  std::string reason;
  std::optional<save_file::Identity> identity;
  ASSERT_EQ(folder.Read("one.save", text, reason, &identity), ReadResult::kRead);
  EXPECT_EQ(text, "another day\n");
  EXPECT_TRUE(identity.has_value());
  EXPECT_EQ(folder.Read("two.save", text, reason), ReadResult::kMissing);
}

TEST(SaveFolder, AFolderNotThereIsNoDayAndIsMadeByTheFirstWrite) {
  testing::ScratchFolder scratch;
  Folder folder(scratch.Path() / "later");
  std::string text;
  std::string reason;
  EXPECT_EQ(folder.Read("autosave", text, reason), ReadResult::kMissing);
  // Stands between the read and the write: looking for a day must not create the folder.
  EXPECT_FALSE(fs::exists(scratch.Path() / "later"));
  std::string error;
  ASSERT_TRUE(folder.Write("autosave", "day\n", error)) << error;
  EXPECT_EQ(folder.Read("autosave", text, reason), ReadResult::kRead);
}

TEST(SaveFolder, AFileWhereTheFolderShouldBeFailsWithTheSystemsReason) {
  testing::ScratchFolder scratch;
  fs::create_directories(scratch.Path());
  // The unnamed stream is destroyed at the end of the statement, so the "x" is on disk before the
  // Folder is used.
  std::ofstream(scratch.Path() / "plain") << "x";
  Folder folder(scratch.Path() / "plain");
  std::string error;
  EXPECT_FALSE(folder.Write("one.save", "day\n", error));
  EXPECT_FALSE(error.empty());
  std::string text;
  std::string reason;
  // Unlike a folder that is not there, which reads as kMissing, a path taken by a file must not
  // pass for "no day yet".
  EXPECT_EQ(folder.Read("one.save", text, reason), ReadResult::kUnreadable);
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(testing::ReadFile(scratch.Path() / "plain"), "x");
}

TEST(SaveFolder, OnlyAPlainFileOfOurSizeIsRead) {
  testing::ScratchFolder scratch;
  Folder folder(scratch.Path());
  std::string error;
  ASSERT_TRUE(folder.Write("small", "day\n", error));
  fs::create_directory(scratch.Path() / "folder");
  // One byte over kLargestFile is enough for kTooLarge, a result of its own apart from
  // kUnreadable.
  std::ofstream(scratch.Path() / "huge", std::ios::binary)
      << std::string(save_file::kLargestFile + 1, 'x');
  std::string text;
  std::string reason;
  EXPECT_EQ(folder.Read("folder", text, reason), ReadResult::kUnreadable);
  EXPECT_EQ(reason, "it is a folder");
  EXPECT_EQ(folder.Read("huge", text, reason), ReadResult::kTooLarge);
}

TEST(SaveFolder, AFileAnotherGameWroteIsSetAsideNotReplaced) {
  testing::ScratchFolder scratch;
  Folder mine(scratch.Path());
  Folder theirs(scratch.Path());
  std::string error;
  // This game saw no kept day; another game keeps one, then this one.
  save_file::Replaced replaced;
  ASSERT_TRUE(theirs.Write("autosave", "their day\n", error));
  // Takes the first aside name, so WriteOver has to go on to number 2 instead of writing over the
  // slot.
  std::ofstream(scratch.Path() / Aside(1)) << "a slot of the player's";
  // The nullopt says no file was seen under this name, so whatever stands there now counts as
  // another game's and is moved aside before the new day takes its place.
  ASSERT_TRUE(mine.WriteOver("autosave", "my day\n", std::nullopt, Aside, replaced, error))
      << error;
  EXPECT_EQ(replaced.setAside, Aside(2));
  EXPECT_EQ(testing::ReadFile(scratch.Path() / "autosave"), "my day\n");
  EXPECT_EQ(testing::ReadFile(scratch.Path() / Aside(2)), "their day\n");
  EXPECT_EQ(testing::ReadFile(scratch.Path() / Aside(1)), "a slot of the player's");

  // This game's own file, seen as it wrote it, is replaced.
  save_file::Replaced again;
  // The identity the first WriteOver reported is passed back as the file last seen. It matches the
  // file on disk, so nothing is set aside and setAside stays empty.
  ASSERT_TRUE(mine.WriteOver("autosave", "my later day\n", replaced.written, Aside, again, error));
  EXPECT_EQ(again.setAside, "");
  EXPECT_EQ(testing::ReadFile(scratch.Path() / "autosave"), "my later day\n");
  // The three are autosave, other-1.save and other-2.save; a needless second copy or a leftover
  // temporary file would make four.
  EXPECT_EQ(Names(scratch.Path()).size(), 3u);
}

TEST(SaveFolder, RemovesAndMovesOnlyTheFileItSaw) {
  testing::ScratchFolder scratch;
  Folder folder(scratch.Path());
  std::string error;
  save_file::Identity seen;
  ASSERT_TRUE(folder.Write("autosave", "seen\n", error, &seen));
  Folder other(scratch.Path());
  // The name stays the same but the file behind it changes, so `seen` no longer fits and both
  // calls below must refuse without touching it.
  ASSERT_TRUE(other.Write("autosave", "written since\n", error));
  EXPECT_FALSE(folder.RemoveIfSame("autosave", seen, error));
  EXPECT_FALSE(folder.MoveIfSame("autosave", seen, "autosave.damaged", error));
  EXPECT_EQ(testing::ReadFile(scratch.Path() / "autosave"), "written since\n");
  EXPECT_FALSE(fs::exists(scratch.Path() / "autosave.damaged"));

  std::string text;
  std::string reason;
  std::optional<save_file::Identity> now;
  ASSERT_EQ(folder.Read("autosave", text, reason, &now), ReadResult::kRead);
  ASSERT_TRUE(now);
  // The same move that was refused above now succeeds, because the identity comes from a fresh
  // read.
  ASSERT_TRUE(folder.MoveIfSame("autosave", *now, "autosave.damaged", error)) << error;
  EXPECT_EQ(testing::ReadFile(scratch.Path() / "autosave.damaged"), "written since\n");
  // Refills `seen` with the identity of the new file; with the old value the removal below would
  // be refused.
  ASSERT_TRUE(folder.Write("autosave", "new\n", error, &seen));
  ASSERT_TRUE(folder.RemoveIfSame("autosave", seen, error)) << error;
  EXPECT_EQ(Names(scratch.Path()), std::set<std::string>{"autosave.damaged"});
}

// A game killed half-way leaves its temporary file; the next game to open
// the folder removes it once it is old, never a fresh one (another game
// may be writing it right now).
TEST(SaveFolder, StaleTemporaryFilesOfKilledGamesAreRemoved) {
  testing::ScratchFolder scratch;
  fs::create_directories(scratch.Path());
  const fs::path stale = scratch.Path() / ".autosave.AbCdEfGh.tmp";
  const fs::path staleOfOld = scratch.Path() / ".x.save.tmp";
  const fs::path fresh = scratch.Path() / ".autosave.HgFeDcBa.tmp";
  const fs::path notOurs = scratch.Path() / ".notes.tmp";
  for (const fs::path& file : {stale, staleOfOld, fresh, notOurs}) {
    std::ofstream(file) << "half a day";
  }
  // `fresh` is left out and keeps its time of just now. `notOurs` is aged as well, so only its
  // name can save it from removal.
  for (const fs::path& file : {stale, staleOfOld, notOurs}) {
    // A minute beyond the limit puts the files clearly on the stale side.
    fs::last_write_time(file, fs::file_time_type::clock::now() -
                                  std::chrono::minutes(save_file::kStaleMinutes + 1));
  }
  // Opened only after the files are in place and aged; Ours decides whose temporary files may go.
  Folder folder(scratch.Path(), Ours);
  std::string text;
  std::string reason;
  EXPECT_EQ(folder.Read("autosave", text, reason), ReadResult::kMissing);
  EXPECT_EQ(Names(scratch.Path()),
            (std::set<std::string>{fresh.filename().string(), notOurs.filename().string()}));
}

// Only the temporary files of the folder's own files are ever removed:
// a folder given to the game may hold the player's other files.
TEST(SaveFolder, TemporaryNamesAreOnlyThoseOfItsOwnFiles) {
  // The accepted shape is a dot, a name Ours accepts, optionally a dot with eight letters or
  // digits, then ".tmp". So ".x.save.01234567.tmp" and ".x.save.tmp" both belong to "x.save".
  for (const char* name :
       {".autosave.AbCdEfGh.tmp", ".x.save.01234567.tmp", ".x.save.tmp", ".autosave.tmp"}) {
    EXPECT_TRUE(save_file::IsTemporaryName(name, Ours)) << name;
  }
  // Each breaks one part of the shape: no leading dot, no name, no ".tmp", a name Ours refuses
  // (with and without the middle part), then a middle part of seven characters, one with a hyphen,
  // and one of nine.
  for (const char* name :
       {"x.save.tmp", ".tmp", ".x.save", ".notes.tmp", ".notes.AbCdEfGh.tmp", ".x.save.AbCdEfG.tmp",
        ".x.save.AbCd-fGh.tmp", ".autosave.AbCdEfGhI.tmp"}) {
    EXPECT_FALSE(save_file::IsTemporaryName(name, Ours)) << name;
  }
  // Without a predicate no file counts as the folder's own, so even a well-formed name is refused.
  EXPECT_FALSE(save_file::IsTemporaryName(".x.save.tmp", {}));
}

}  // namespace tarrow::save_file_test
