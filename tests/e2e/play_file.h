#pragma once

// The game played from a moves file with its output to a pipe: the plain
// transcript, as a player gets it with `tarrow < moves.txt > out.txt`.

#include <string>
#include <utility>
#include <vector>

namespace tarrow::e2e {

struct PlayedFile {
  std::string transcript;
  int status = -1;  // as waitpid gives it
};

// Runs the built game with `args`, standard input from `movesPath` and the
// environment variables `env` set, until it ends.
PlayedFile PlayFile(const std::string& movesPath, const std::vector<std::string>& args = {},
                    const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace tarrow::e2e
