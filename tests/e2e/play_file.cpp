/*
 * Plays one moves file through a GameProcess, waiting with a five-minute limit, and takes the
 * transcript only after that wait has returned.
 */
#include "e2e/play_file.h"

#include "e2e/game_process.h"

namespace tarrow::e2e {

PlayedFile PlayFile(const std::string& movesPath, const std::vector<std::string>& args,
                    const std::vector<std::pair<std::string, std::string>>& env) {
  GameProcess game(args, env, {}, movesPath);
  PlayedFile played;
  played.status = game.Wait(std::chrono::minutes(5));
  played.transcript = game.Transcript();
  return played;
}

}  // namespace tarrow::e2e
