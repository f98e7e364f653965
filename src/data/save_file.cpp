/*
 * Puts new content into a temporary file of the folder and then renames it to its final name; when
 * a step fails after that file is made, it is removed again. Reads and writes open the folder on
 * first use, and the opening that succeeds also clears stale temporaries. Operations that depend
 * on a file's identity look at it and then rename or remove it under one lock, so that games
 * taking the same lock cannot act in between.
 */
#include "data/save_file.h"

#include <chrono>
#include <random>
#include <system_error>

#include "data/save_file_system.h"

namespace tarrow::save_file {

namespace {

// How many new names a write tries before it gives up: each is taken only
// when somebody made a file of that very name.
constexpr int kNameTries = 100;
// How many names a file set aside tries.
constexpr int kAsideTries = 1000;

// A folder's path without a closing separator, which would make the
// system follow a link that the path names.
std::filesystem::path WithoutClosingSeparator(std::filesystem::path path) {
  while (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  // "saves/" comes out as "saves", while a bare root such as "/" has no relative part and stays as
  // it is.
  return path;
}

// The clock is mixed in because random_device may yield the same sequence in every run on some
// systems, and two games should not draw the same temporary names.
std::uint64_t Seed() {
  std::random_device device;
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ static_cast<std::uint64_t>(now);
}

// Runs `locked` with the folder locked.
template <class System, class F>
auto Locked(System& native, F&& locked) {
  native.Lock();
  auto result = locked();
  native.Unlock();
  return result;
}

}  // namespace

// Accepts both shapes: ".day.tmp" leaves "day" once the dot and the ending are cut, and
// ".day.aB3dE6gH.tmp" leaves "day.aB3dE6gH", whose last eight characters are checked before "day"
// goes to `keeps`. At least one character must stand between the first dot and the ending. Without
// a `keeps` function no name matches, so nothing is cleaned up.
bool IsTemporaryName(std::string_view name, const Keeps& keeps) {
  if (!keeps || name.size() <= 1 + kTemporaryEnd.size() || name.front() != '.' ||
      !name.ends_with(kTemporaryEnd)) {
    return false;
  }
  std::string_view kept = name.substr(1, name.size() - 1 - kTemporaryEnd.size());
  if (keeps(kept)) return true;  // as earlier versions named it
  // The last dot is the one that counts, since the kept name may hold dots of its own.
  const std::size_t dot = kept.rfind('.');
  if (dot == std::string_view::npos || kept.size() - dot - 1 != kRandomLetters) return false;
  for (char ch : kept.substr(dot + 1)) {
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    if (!letter && !(ch >= '0' && ch <= '9')) return false;
  }
  return keeps(kept.substr(0, dot));
}

Folder::Folder(std::filesystem::path path, Keeps keeps)
    : path_(WithoutClosingSeparator(std::move(path))),
      keeps_(std::move(keeps)),
      native_(std::make_unique<Native>()),
      random_(Seed()) {}

// Defaulted here rather than in the header, where Native is only declared and unique_ptr could not
// delete it.
Folder::~Folder() = default;

bool Folder::Open(bool make, std::string& error, bool* missing) {
  // Returning early for an open folder also keeps the cleanup below to a single run.
  if (native_->IsOpen()) return true;
  bool absent = false;
  if (!native_->Open(path_, make, error, absent)) {
    if (missing != nullptr) *missing = absent;
    return false;
  }
  RemoveStaleTemporaries();
  return true;
}

void Folder::RemoveStaleTemporaries() {
  for (const Native::Entry& entry : native_->Entries()) {
    if (!IsTemporaryName(entry.name, keeps_)) continue;
    // A younger temporary may belong to another game that is still writing it, so it stays.
    const bool stale = entry.plainFile && entry.minutes >= kStaleMinutes;
    std::string ignored;
    // A failed removal is ignored: a leftover must not keep the folder from opening.
    if (entry.link || stale) native_->Remove(entry.name, ignored);
  }
}

// The shape must stay in step with IsTemporaryName, or leftovers would no longer be recognised.
std::string Folder::TemporaryName(std::string_view name) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string temporary = "." + std::string(name) + ".";
  for (std::size_t i = 0; i < kRandomLetters; ++i) {
    temporary += kLetters[random_() % kLetters.size()];
  }
  return temporary + std::string(kTemporaryEnd);
}

// Only a taken name leads to another try with fresh letters; any other failure ends the write at
// once. On success `temporary` names a file that the caller must rename or remove.
bool Folder::WriteTemporary(std::string_view name, std::string_view content, std::string& temporary,
                            Identity& written, std::string& error) {
  if (!Open(true, error)) return false;
  for (int tries = 0; tries < kNameTries; ++tries) {
    temporary = TemporaryName(name);
    switch (native_->CreateNew(temporary, content, written, error)) {
      case Native::Created::kDone:
        return true;
      case Native::Created::kFailed:
        return false;
      case Native::Created::kNameTaken:
        break;
    }
  }
  error = "no free name for a new file";
  return false;
}

bool Folder::Write(std::string_view name, std::string_view content, std::string& error,
                   Identity* written) {
  std::string temporary;
  Identity made;
  if (!WriteTemporary(name, content, temporary, made, error)) return false;
  std::string ignored;
  if (!native_->Rename(temporary, std::string(name), error)) {
    // The removal reports into `ignored`, so `error` still holds the reason the rename failed.
    native_->Remove(temporary, ignored);
    return false;
  }
  native_->Sync();
  if (written != nullptr) *written = made;
  return true;
}

bool Folder::WriteOver(std::string_view name, std::string_view content,
                       const std::optional<Identity>& expected,
                       const std::function<std::string(int)>& aside, Replaced& replaced,
                       std::string& error) {
  std::string temporary;
  Identity made;
  if (!WriteTemporary(name, content, temporary, made, error)) return false;
  const std::string target(name);
  // The content is written before the lock is taken, so other games wait only for the look and the
  // renames.
  const bool done = Locked(*native_, [&] {
    const std::optional<Identity> now = native_->Look(target);
    // An empty name needs no move, and the expected file is simply replaced. When `expected` is
    // none, whatever file is there differs from it and is set aside.
    if (now && now != expected) {
      bool moved = false;
      for (int n = 1; n <= kAsideTries && !moved; ++n) {
        const std::string free = aside(n);
        if (native_->Look(free)) continue;
        // Without this move the other game's file would be overwritten below, so its failure ends
        // the write.
        if (!native_->Rename(target, free, error)) return false;
        replaced.setAside = free;
        moved = true;
      }
      if (!moved) {
        error = "no free name to keep the other game's day under";
        return false;
      }
    }
    return native_->Rename(temporary, target, error);
  });
  std::string ignored;
  if (!done) {
    native_->Remove(temporary, ignored);
    return false;
  }
  native_->Sync();
  replaced.written = made;
  return true;
}

ReadResult Folder::Read(std::string_view name, std::string& content, std::string& reason,
                        std::optional<Identity>* identity) {
  if (identity != nullptr) identity->reset();
  bool missing = false;
  // A read does not make the folder; one that is not there counts as a missing file.
  if (!Open(false, reason, &missing)) {
    return missing ? ReadResult::kMissing : ReadResult::kUnreadable;
  }
  return native_->Read(std::string(name), content, reason, identity);
}

// A missing file has no identity and so never equals `expected`: the result is then false, with
// `error` untouched by the comparison.
bool Folder::RemoveIfSame(std::string_view name, const Identity& expected, std::string& error) {
  if (!Open(false, error)) return false;
  const std::string target(name);
  return Locked(*native_, [&] {
    return native_->Look(target) == expected && native_->Remove(target, error);
  });
}

bool Folder::MoveIfSame(std::string_view name, const Identity& expected, std::string_view to,
                        std::string& error) {
  if (!Open(false, error)) return false;
  const std::string target(name);
  const bool moved = Locked(*native_, [&] {
    // The comparison comes first, so a file that differs is never renamed and `to` keeps what it
    // holds.
    return native_->Look(target) == expected && native_->Rename(target, std::string(to), error);
  });
  if (moved) native_->Sync();
  return moved;
}

}  // namespace tarrow::save_file
