#include <clocale>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/options.h"
#include "app/platform.h"
#include "app/program.h"
#include "console/console.h"
#include "data/data_folder.h"

#ifndef TARROW_VERSION
#define TARROW_VERSION "unknown"
#endif

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;

// The character set of the environment, as curses expects to be told.
void ChooseCharacterSet() { std::setlocale(LC_CTYPE, ""); }

// Plays on the given back end; returns the exit status and the signal that
// ended the game, if any.
template <class Io>
int Play(const std::filesystem::path& gameFiles, int& endedBySignal) {
  tarrow::Console console(std::in_place_type<Io>, kStandardInput, kStandardOutput);
  int status = tarrow::RunProgram(console, gameFiles);
  endedBySignal = console.TerminatingSignal();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  tarrow::platform::PrepareStandardStreams();
  namespace data_folder = tarrow::data_folder;
  const tarrow::Options options =
      tarrow::ParseOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  const std::filesystem::path exeFolder = data_folder::ExecutableFolder(argc > 0 ? argv[0] : "");
  switch (options.action) {
    case tarrow::Options::Action::kHelp:
      std::cout << tarrow::HelpText({data_folder::BesideExecutable(exeFolder),
                                     data_folder::Installed(exeFolder)});
      return 0;
    case tarrow::Options::Action::kVersion:
      std::cout << "tarrow " TARROW_VERSION "\n";
      return 0;
    case tarrow::Options::Action::kUsageError:
      std::cerr << "tarrow: " << options.error << '\n';
      return 2;
    case tarrow::Options::Action::kPlay:
      break;
  }
  std::error_code error;
  if (options.data && !std::filesystem::is_directory(*options.data, error)) {
    std::cerr << "tarrow: no data folder at '" << options.data->string() << "'\n";
    return 1;
  }
  const std::filesystem::path gameFiles = data_folder::Find(options.data, exeFolder);
  ChooseCharacterSet();

  bool terminal = !options.plain && tarrow::platform::OutputIsScreen();
  std::string unsupported;
  if (terminal && !tarrow::NativeIo::Supported(kStandardOutput, unsupported)) {
    terminal = false;
    tarrow::platform::WriteNotice("Tarrow: " + unsupported +
                                  "; playing as plain text, screen by screen.\n");
  }
  int endedBySignal = 0;
  int status = 1;
  try {
    status = terminal ? Play<tarrow::NativeIo>(gameFiles, endedBySignal)
                      : Play<tarrow::TranscriptIo>(gameFiles, endedBySignal);
  } catch (const std::exception& error) {
    // Nothing the game does should throw; should it, the console has been
    // given back by now, and the player learns why the game ended.
    std::cerr << "tarrow: " << error.what() << '\n';
    return 1;
  }
  // The terminal is ours again; now end the way the signal asked.
  if (endedBySignal != 0) tarrow::platform::EndBySignal(endedBySignal);
  return status;
}
