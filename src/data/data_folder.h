#pragma once

// Where the data folder is found.

#include <filesystem>
#include <optional>
#include <string>

namespace tarrow::data_folder {

// The folder the running executable sits in (argv0 is the fallback where
// the system cannot tell).
std::filesystem::path ExecutableFolder(const char* argv0);

// Where the game and the checker look for the three data files, in order:
// the folder given on the command line; the gamefiles folder beside the
// executable (a build folder); the installed data, by default
// ../share/tarrow/gamefiles from the executable's folder (the build states
// it, in data/build_info.h). Without a folder given, the first place that
// exists is taken, and the one beside the executable when none does (the
// game then reports the files it cannot open).
std::filesystem::path Find(const std::optional<std::filesystem::path>& given,
                           const std::filesystem::path& executableFolder);

// The names of the three data files, "GameWorld.txt, Cmds.txt, npc.txt".
std::string FileNames();

// The places looked at when no folder is given, in order.
std::filesystem::path BesideExecutable(const std::filesystem::path& executableFolder);
std::filesystem::path Installed(const std::filesystem::path& executableFolder);

}  // namespace tarrow::data_folder
