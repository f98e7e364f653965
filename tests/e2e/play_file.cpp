#include "e2e/play_file.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/paths.h"

namespace tarrow::e2e {

PlayedFile PlayFile(const std::string& movesPath, const std::vector<std::string>& args,
                    const std::vector<std::pair<std::string, std::string>>& env) {
  PlayedFile played;
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return played;
  std::vector<std::string> all = {test_paths::GameBinary()};
  all.insert(all.end(), args.begin(), args.end());
  pid_t pid = fork();
  if (pid == 0) {
    int in = open(movesPath.c_str(), O_RDONLY);
    if (in < 0) _exit(126);
    dup2(in, 0);
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  char buffer[65536];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    played.transcript.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  waitpid(pid, &played.status, 0);
  return played;
}

}  // namespace tarrow::e2e
