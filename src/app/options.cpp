/*
 * Turns the argument list into an Options value and builds the --help text. ParseOptions goes
 * through the arguments once from left to right and stops at the first request for help or the
 * version, or at the first usage error. The action field then tells main whether to print,
 * complain or play. Nothing is written to a stream here, and folders are stored without a look at
 * the disk; main tests the data folder later. HelpText uses nothing from parsing: the caller hands
 * it the folders to list.
 */
#include "app/options.h"

#include <string_view>

#include "data/data_folder.h"

namespace tarrow {

namespace {

// Starts from a fresh Options, so whatever was read before the faulty argument is dropped. The
// text has no line end, since main adds that and the "tarrow: " in front.
Options UsageError(std::string message) {
  Options options;
  options.action = Options::Action::kUsageError;
  options.error = std::move(message) + " (try 'tarrow --help')";
  return options;
}

}  // namespace

// An empty list gives the defaults, which means play. When an option is repeated, the last value
// wins.
Options ParseOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A view into args, so cutting a prefix off below leaves the argument itself unchanged.
    // Whatever outlives the call is copied into a string or a path.
    std::string_view arg = args[i];
    // Returning at once leaves later arguments unread: "--help --bogus" shows the help, while
    // "--bogus --help" is a usage error.
    if (arg == "-h" || arg == "--help") {
      options.action = Options::Action::kHelp;
      return options;
    }
    if (arg == "--version") {
      options.action = Options::Action::kVersion;
      return options;
    }
    if (arg == "--plain") {
      options.plain = true;
    } else if (arg == "--no-animation") {
      options.noAnimation = true;
    } else if (arg == "--data") {
      // This test must come before ++i, which would otherwise step past the end. The increment
      // also keeps the loop from reading the folder as an argument of its own. The next argument
      // is taken whatever it looks like: "--data --plain" names a folder "--plain".
      if (i + 1 == args.size()) return UsageError("option '--data' needs a folder");
      options.data = args[++i];
    } else if (arg.starts_with("--data=")) {
      // Only the prefix goes, so a later "=" stays in the name: "--data=a=b" gives "a=b".
      arg.remove_prefix(std::string_view("--data=").size());
      if (arg.empty()) return UsageError("option '--data' needs a folder");
      options.data = std::string(arg);
    } else if (arg == "--save-dir") {
      if (i + 1 == args.size()) return UsageError("option '--save-dir' needs a folder");
      options.saveDir = args[++i];
    } else if (arg.starts_with("--save-dir=")) {
      arg.remove_prefix(std::string_view("--save-dir=").size());
      if (arg.empty()) return UsageError("option '--save-dir' needs a folder");
      options.saveDir = std::string(arg);
    } else if (arg.starts_with("-")) {
      // Has to stay below the known options, which start with a dash as well. A lone "-" also ends
      // up here.
      return UsageError("unknown option '" + std::string(arg) + "'");
    } else {
      // There are no positional arguments, so a bare word is refused; an empty argument is too, as
      // it has no dash.
      return UsageError("unexpected argument '" + std::string(arg) + "'");
    }
  }
  return options;
}

std::string HelpText(const std::vector<std::filesystem::path>& places) {
  std::string text =
      "Usage: tarrow [--plain] [--no-animation] [--data DIR] [--save-dir DIR]\n"
      "       tarrow --help | --version\n"
      "\n"
      "Jake has one working day, 9:00 am to 5:00 pm, to stop a bank robbery.\n"
      "Walk the town, drive across it, take, use and sell things, talk to people,\n"
      "and live the same day again until you get it right.\n"
      "\n"
      "Options:\n"
      "  --data DIR      read the data files (" +
      data_folder::FileNames() +
      ")\n"
      "                  from DIR\n"
      "  --plain         tell the game as plain lines, each thing once, with no\n"
      "                  screen to draw (for screen readers, braille displays and\n"
      "                  logs); a terminal the game cannot drive gets them too\n"
      "  --no-animation  show the title page and the credits at once instead of\n"
      "                  sliding them in\n"
      "  --save-dir DIR  keep saved days in DIR (moves read from a file or a pipe\n"
      "                  read and write saved days only with this option)\n"
      "  --help          show this text and exit\n"
      "  --version       show the version and exit\n"
      "\n"
      "Playing: type a command at the >> prompt and press Enter: north, south, east,\n"
      "west (or n, s, e, w), look THING, use THING, take THING, talk PERSON, inv,\n"
      "wait (or z; wait N waits N turns, stopped when something happens), restart\n"
      "(or sleep), help (or ?), quit (or q). Words shown in green can be looked at,\n"
      "used, taken or talked to. examine (or x, l) is look, i is inv.\n"
      "time tells the watch and the wallet. In plain lines a room seen before is told\n"
      "by its name and what changed (brief), or in full every time after verbose;\n"
      "look alone tells the room again.\n"
      "\n"
      "Saved days: save [NAME] and restore [NAME] keep and bring back the day (NAME\n"
      "is letters, digits, - and _; without one, the slot \"default\"); undo takes\n"
      "back the last turn that changed anything, back to the start of the day (at\n"
      "the first prompt after a death or an ending, the command that led to it);\n"
      "again (or g) repeats the last command. Leaving the game in the middle of a\n"
      "day (quit, Ctrl-C, a closed window) keeps the day, and the title menu then\n"
      "offers to continue it; an ending or a death forgets it. The files are in\n"
      "$XDG_STATE_HOME/tarrow (by default ~/.local/state/tarrow), on Windows in\n"
      "%LOCALAPPDATA%\\Tarrow, unless --save-dir says otherwise.\n"
      "\n"
      "Keys at the prompt: Left/Right (Ctrl-B/Ctrl-F) move, Home/End (Ctrl-A/Ctrl-E)\n"
      "jump, Backspace and Delete erase, Ctrl-U/Ctrl-K erase to the start/end,\n"
      "Ctrl-W erases a word, Up/Down (Ctrl-P/Ctrl-N) recall earlier commands, Tab\n"
      "completes a command word, a word seen on the screen or a save slot (several\n"
      "are listed; Tab again goes through them). Ctrl-D on an empty line ends the\n"
      "input; Ctrl-Z stops the game; Ctrl-C leaves it at once.\n"
      "\n"
      "The game wants a terminal of at least 100 columns by 50 rows. When the output\n"
      "is not a terminal it writes a plain-text transcript of its screens, so moves\n"
      "can be played from a file: tarrow < moves.txt > transcript.txt\n"
      "\n"
      "Without --data the data files are looked for in:\n";
  // One indented line for each folder, in the order given, which should be the order of the search
  // because the heading above promises places looked in.
  for (const auto& place : places) text += "  " + place.string() + "\n";
  text += "\nCheck edited data files with tarrow-check. See tarrow(6).\n";
  return text;
}

}  // namespace tarrow
