#pragma once

// The game run as a process of its own, its standard streams pipes of the
// test's (or its input a file): moves written to it while it runs, its
// transcript and error output read as they come.

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarrow::e2e {

// A test waits for what it checks (a text in the transcript, the end of
// the process), never for a time; the limits only catch a game that hangs.
class GameProcess {
 public:
  // Where the game's standard output goes: a pipe the test reads (the
  // transcript), a full disk (/dev/full), or a pipe whose reader has gone
  // (the game inherits SIGPIPE ignored, as under some shells and
  // supervisors, and sees EPIPE).
  enum class Output { kRead, kFullDisk, kReaderGone };

  // Starts the built game with `args` and the environment variables `env`
  // set; its input is a pipe that Send writes to, or the file `inputFile`
  // when one is named. Another program (Wine, with the Windows game among
  // `args`) when `program` names one.
  GameProcess(const std::vector<std::string>& args,
              const std::vector<std::pair<std::string, std::string>>& env = {},
              const std::string& program = {}, const std::string& inputFile = {},
              Output output = Output::kRead);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Types `moves` (lines ending with "\n").
  void Send(const std::string& moves);
  // Ends the input, as the end of a moves file does.
  void CloseInput();
  // Reads the output until `done` holds for the transcript so far; false
  // when the game ended or the limit passed first.
  bool WaitForOutput(const std::function<bool(const std::string&)>& done,
                     std::chrono::milliseconds limit = std::chrono::seconds(20));
  // Waits until the game has read the line `typed` and shows its prompt
  // again after it.
  bool WaitForPrompt(const std::string& typed,
                     std::chrono::milliseconds limit = std::chrono::seconds(20));
  void Signal(int sig);
  // Reads everything to the end and waits for the process: its wait
  // status, or -1 when it did not end within the limit (it is then killed).
  int Wait(std::chrono::milliseconds limit = std::chrono::seconds(20));
  // Whether the game shows `text` anywhere in its transcript so far.
  bool Shows(const std::string& text) const { return out_.find(text) != std::string::npos; }

  const std::string& Transcript() const { return out_; }
  const std::string& Errors() const { return err_; }
  pid_t Pid() const { return pid_; }

 private:
  // Reads what the two outputs have within `ms`; false once both ended.
  bool Pump(int ms);

  pid_t pid_ = -1;
  int in_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string out_;
  std::string err_;
  // The wait status once reaped; -1 before, -2 when it had to be killed.
  int status_ = -1;
};

}  // namespace tarrow::e2e
