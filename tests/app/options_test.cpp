/*
 * Checks how a command line becomes Options and what the help text contains. A table of argument
 * lists runs through ParseOptions in one parameterized body, which compares the fields and then
 * holds the error to a single line with a hint for a usage error, and to nothing for the other
 * actions. A separate test searches the help text built for two example folders.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarrow {
namespace {

using Action = Options::Action;

struct OptionsCase {
  std::vector<std::string> args;
  Action action;
  bool plain;
  std::string data;   // empty: none given
  std::string error;  // the start of the error line
  // Defaulted and last, so the cases that leave it out expect false.
  bool noAnimation = false;
};

class ParseOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptionsTest, ReadsTheCommandLine) {
  const OptionsCase& c = GetParam();
  Options options = ParseOptions(c.args);
  EXPECT_EQ(options.action, c.action);
  EXPECT_EQ(options.plain, c.plain);
  EXPECT_EQ(options.noAnimation, c.noAnimation);
  EXPECT_EQ(options.data ? options.data->string() : "", c.data);
  // Compares only as many characters as the case gives, so an empty expected error would match any
  // line; the else branch below settles that for the actions without an error.
  EXPECT_EQ(options.error.substr(0, c.error.size()), c.error);
  if (c.action == Action::kUsageError) {
    EXPECT_NE(options.error.find("try 'tarrow --help'"), std::string::npos);
    EXPECT_EQ(options.error.find('\n'), std::string::npos) << "one line";
  } else {
    EXPECT_EQ(options.error, "");
  }
}

// Of two --data options the later wins ("d" then "e" gives "e"), and -h still means help with an
// unknown option after it. A flag before --version is kept: plain is true there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseOptionsTest,
    ::testing::Values(
        OptionsCase{{}, Action::kPlay, false, "", ""},
        OptionsCase{{"--plain"}, Action::kPlay, true, "", ""},
        OptionsCase{{"--data", "/x/y"}, Action::kPlay, false, "/x/y", ""},
        OptionsCase{{"--data=/x/y", "--plain"}, Action::kPlay, true, "/x/y", ""},
        OptionsCase{{"--plain", "--data", "d", "--data", "e"}, Action::kPlay, true, "e", ""},
        OptionsCase{{"--no-animation"}, Action::kPlay, false, "", "", true},
        OptionsCase{
            {"--plain", "--no-animation", "--data", "d"}, Action::kPlay, true, "d", "", true},
        OptionsCase{{"--help"}, Action::kHelp, false, "", ""},
        OptionsCase{{"-h", "--bogus"}, Action::kHelp, false, "", ""},
        OptionsCase{{"--plain", "--version"}, Action::kVersion, true, "", ""},
        OptionsCase{{"--bogus"}, Action::kUsageError, false, "", "unknown option '--bogus'"},
        OptionsCase{{"-x"}, Action::kUsageError, false, "", "unknown option '-x'"},
        OptionsCase{
            {"moves.txt"}, Action::kUsageError, false, "", "unexpected argument 'moves.txt'"},
        OptionsCase{{"--data"}, Action::kUsageError, false, "", "option '--data' needs a folder"},
        OptionsCase{
            {"--data="}, Action::kUsageError, false, "", "option '--data' needs a folder"}));

TEST(HelpTextTest, NamesTheFlagsTheCommandsAndWhereTheDataIsLookedFor) {
  std::string text = HelpText({"/opt/game/bin/gamefiles", "/opt/game/share/tarrow/gamefiles"});
  for (const char* part : {"Usage: tarrow", "--data DIR", "--plain", "--no-animation", "--help",
                           "--version", "look THING", "Ctrl-D", "tarrow-check"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  // The line end is part of the search, so a path with more text after it would not match.
  auto first = text.find("  /opt/game/bin/gamefiles\n");
  auto second = text.find("  /opt/game/share/tarrow/gamefiles\n");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second) << "the places in the order they are tried";
}

}  // namespace
}  // namespace tarrow
