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
#include "console/native_io.h"
#include "console/plain_io.h"
#include "console/transcript_io.h"
#include "data/build_info.h"
#include "data/data_folder.h"
#include "data/save_file.h"
#include "present/plain_presenter.h"

namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;

// The character set of the environment, as curses expects to be told.
void ChooseCharacterSet() { std::setlocale(LC_CTYPE, ""); }

// How the program ends, known once the console is given back: its exit
// status, and what made it end otherwise.
struct ExitStatus {
  int status = 0;
  int signal = 0;      // the signal that ended the game, or 0
  int writeError = 0;  // why the output could not be written, or 0
  // What the player must still read (a day that could not be kept).
  std::vector<std::string> told;
};

// How the game is shown: on the screen (a terminal or a console it can
// drive), as the screens' plain-text transcript (the output a file or a
// pipe), or as plain lines told once (for a screen reader, a braille
// display, a terminal it cannot drive).
enum class Shown { kScreen, kTranscript, kPlainLines };

// What a game played on `io` came to: `play` runs it, fills in what it told
// at the end and gives the input and output back; then `io` says how it
// ended.
template <class Io, class PlayGame>
ExitStatus Played(Io& io, PlayGame play) {
  ExitStatus result;
  result.status = play(result.told);
  result.signal = io.TerminatingSignal();
  result.writeError = io.WriteError();
  return result;
}

// Plays on the given back end of the console.
template <class Io>
ExitStatus Play(const std::filesystem::path& gameFiles, tarrow::TitleMotion motion,
                const tarrow::SaveSettings& saves) {
  Io io(kStandardInput, kStandardOutput);
  tarrow::Console console(io);
  return Played(io, [&](std::vector<std::string>& told) {
    const int status = tarrow::RunProgram(console, gameFiles, motion, saves, &told);
    console.Finish();
    return status;
  });
}

// Plays as plain lines on the standard streams.
ExitStatus PlayPlainLines(const std::filesystem::path& gameFiles, tarrow::TitleMotion motion,
                          const tarrow::SaveSettings& saves) {
  tarrow::PlainIo io(kStandardInput, kStandardOutput, tarrow::platform::InputIsKeyboard());
  tarrow::PlainPresenter presenter(io);
  return Played(io, [&](std::vector<std::string>& told) {
    const int status = tarrow::RunProgram(presenter, gameFiles, motion, saves, &told);
    io.Finish();
    return status;
  });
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

// --plain asks for plain lines wherever the output goes. Otherwise the
// game takes the screen over when it is a terminal or a console the game
// can drive; at one it cannot drive it says why and plays as plain lines;
// output to a file or a pipe gets the transcript of the screens.
Shown ChooseHowShown(const tarrow::Options& options) {
  if (options.plain) return Shown::kPlainLines;
  if (!tarrow::platform::OutputIsScreen()) return Shown::kTranscript;
  std::string unsupported;
  if (tarrow::NativeIo::Supported(kStandardOutput, unsupported)) return Shown::kScreen;
  tarrow::platform::WriteNotice("Tarrow: " + unsupported + "; playing as plain text.\n");
  return Shown::kPlainLines;
}

// Plays the way chosen; once the console is given back, ends the way the
// game's end asks. The exit status.
int PlayAndEnd(const std::filesystem::path& gameFiles, Shown shown, tarrow::TitleMotion motion,
               const tarrow::SaveSettings& saves) {
  ExitStatus result;
  try {
    switch (shown) {
      case Shown::kScreen:
        result = Play<tarrow::NativeIo>(gameFiles, motion, saves);
        break;
      case Shown::kTranscript:
        result = Play<tarrow::TranscriptIo>(gameFiles, motion, saves);
        break;
      case Shown::kPlainLines:
        result = PlayPlainLines(gameFiles, motion, saves);
        break;
    }
  } catch (const std::exception& error) {
    // Nothing the game does should throw; should it, the console has been
    // given back by now, and the player learns why the game ended.
    std::cerr << "tarrow: " << error.what() << '\n';
    return 1;
  }
  // The console is given back: what the player could not read on it (the
  // plain lines said it where they go, and stay).
  if (shown != Shown::kPlainLines) {
    for (const std::string& line : result.told) std::cerr << "tarrow: " << line << '\n';
  }
  if (result.writeError != 0) {
    std::cerr << "tarrow: cannot write the "
              << (shown == Shown::kPlainLines ? "plain text" : "transcript") << ": "
              << std::strerror(result.writeError) << '\n';
    return 1;
  }
  // The terminal is ours again; now end the way the signal asked.
  if (result.signal != 0) tarrow::platform::EndBySignal(result.signal);
  return result.status;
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

  const Shown shown = ChooseHowShown(options);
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
  return PlayAndEnd(gameFiles, shown, motion, saves);
}
