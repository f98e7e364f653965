#include <cerrno>
#include <clocale>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/options.h"
#include "app/platform.h"
#include "app/program.h"
#include "console/console.h"
#include "console/fd_io.h"
#include "data/build_info.h"
#include "data/data_folder.h"
#include "data/save_file.h"

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;

// The character set of the environment, as curses expects to be told.
void ChooseCharacterSet() { std::setlocale(LC_CTYPE, ""); }

// How a game ended, known once the console is given back.
struct Ending {
  int status = 0;
  int signal = 0;      // the signal that ended the game, or 0
  int writeError = 0;  // why the output could not be written, or 0
  // What the player must still read (a day that could not be kept).
  std::vector<std::string> told;
};

// Plays on the given back end.
template <class Io>
Ending Play(const std::filesystem::path& gameFiles, tarrow::TitleMotion motion,
            const tarrow::SaveSettings& saves) {
  tarrow::Console console(std::in_place_type<Io>, kStandardInput, kStandardOutput);
  Ending ending;
  ending.status = tarrow::RunProgram(console, gameFiles, motion, saves, &ending.told);
  console.Finish();
  ending.signal = console.TerminatingSignal();
  ending.writeError = console.WriteError();
  return ending;
}

// Writes a text that is all the program has to say (--help, --version). A
// reader that went away early (a broken pipe) is no fault; any other failed
// write is reported and fails the program.
int Say(std::string_view text, std::string_view what) {
  errno = 0;
  if (tarrow::fd_io::WriteAll(kStandardOutput, text) || errno == EPIPE) return 0;
  std::cerr << "tarrow: cannot write the " << what << ": "
            << std::strerror(errno != 0 ? errno : EIO) << '\n';
  return 1;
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
      return Say(tarrow::HelpText(
                     {data_folder::BesideExecutable(exeFolder), data_folder::Installed(exeFolder)}),
                 "help text");
    case tarrow::Options::Action::kVersion:
      return Say("tarrow " + std::string(tarrow::build_info::kVersion) + "\n", "version");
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
  const tarrow::TitleMotion motion =
      options.noAnimation ? tarrow::TitleMotion::kStill : tarrow::TitleMotion::kSlideIn;
  // Where a player types (at a terminal or a console, the plain text
  // too), the day is kept in the player's folder; moves read from a file
  // or a pipe read and write saved days only in a folder they are given,
  // so that they play the same everywhere.
  tarrow::SaveSettings saves;
  saves.folder = options.saveDir;
  if (!saves.folder && tarrow::platform::InputIsKeyboard()) {
    saves.folder = tarrow::save_file::DefaultFolder();
  }
  // Where the program can be stopped with no warning (a web page closed),
  // the day is kept at every prompt too.
  saves.keepEveryTurn = tarrow::platform::StopsWithoutWarning();
  Ending ending;
  try {
    ending = terminal ? Play<tarrow::NativeIo>(gameFiles, motion, saves)
                      : Play<tarrow::TranscriptIo>(gameFiles, motion, saves);
  } catch (const std::exception& error) {
    // Nothing the game does should throw; should it, the console has been
    // given back by now, and the player learns why the game ended.
    std::cerr << "tarrow: " << error.what() << '\n';
    return 1;
  }
  // The console is given back: what the player could not read on it.
  for (const std::string& line : ending.told) std::cerr << "tarrow: " << line << '\n';
  if (ending.writeError != 0) {
    std::cerr << "tarrow: cannot write the transcript: " << std::strerror(ending.writeError)
              << '\n';
    return 1;
  }
  // The terminal is ours again; now end the way the signal asked.
  if (ending.signal != 0) tarrow::platform::EndBySignal(ending.signal);
  return ending.status;
}
