// --help, --version and unknown options; the switches of the full screen keep their meaning.
#include <gtest/gtest.h>

#include "cli/commands.h"
#include "support/command_run.h"
#include "support/screen_test.h"

namespace travo {
namespace {

using test::CommandResult;
using test::run_travo_command;

// A run builds only the command it names, by the name its maker is listed under: each maker
// builds the command of that name, and no two share one.
TEST(CommandLine, EachCommandIsBuiltUnderItsOwnName) {
  const auto& makers = cli::command_makers();
  const auto& built = cli::all_commands();
  ASSERT_EQ(built.size(), makers.size());
  for (std::size_t i = 0; i < makers.size(); ++i) {
    EXPECT_EQ(built[i].name, makers[i].name);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(makers[j].name, makers[i].name);
  }
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
  const CommandResult help = run_travo_command({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  for (const std::string part : {"Usage: travo [/B] [/NFA | /NRA]", "/NFA", "  path ", "  bc ", "  stats ", "  ladder ",
                                 "--format text|csv|json", "TRAVO_CONSOLE", "TRAVO_PRINTER", "TRAVO.INI", "TRAVOSCR."})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  const CommandResult version = run_travo_command({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "travo 1.0.0\n");
  // Each command's own options.
  const CommandResult path_help = run_travo_command({"path", "--help"});
  EXPECT_EQ(path_help.status, 0);
  for (const std::string part : {"Usage: travo path", "--sight-height N", "(default 9)", "--crosswind N", "--units"})
    EXPECT_NE(path_help.out.find(part), std::string::npos) << part;
}

TEST(CommandLine, UnknownOptionsAndCommandsAreOneLineOnStandardError) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"--colour"}, "travo: unknown option '--colour' (try travo --help)\n"},
      {{"/NFA", "--quiet"}, "travo: unknown option '--quiet' (try travo --help)\n"},
      {{"path", "--colour=red"}, "travo path: unknown option '--colour'\n"},
      {{"stats", "--format"}, "travo stats: option '--format' needs a value\n"},
      {{"bc", "extra"}, "travo bc: unexpected argument 'extra'\n"},
      // An option whose value is left out is named, not the word after the next option.
      {{"path", "--interval", "100", "--velocity", "--bc", ".4"}, "travo path: option '--velocity' needs a value\n"},
      {{"path", "--velocity", "--bc=.4"}, "travo path: option '--velocity' needs a value\n"},
      {{"stats", "--series", "--", "file"}, "travo stats: option '--series' needs a value\n"},
      {{"bc"}, "travo bc: --from is missing: give --from drop, bullets or shape\n"},
      // A first word that is no command, before an option, is named with the command nearest to it.
      {{"pth", "--units", "us"}, "travo: unknown command 'pth': the nearest is 'path' (try travo --help)\n"},
      {{"PATH", "--velocity", "2800"}, "travo: unknown command 'PATH': the nearest is 'path' (try travo --help)\n"},
      {{"statistics", "--format", "csv"}, "travo: unknown command 'statistics': the nearest is 'stats' (try travo --help)\n"},
      {{"ladr", "--help"}, "travo: unknown command 'ladr': the nearest is 'ladder' (try travo --help)\n"},
      {{"help", "atmo"}, "travo: unknown command 'atmo': the nearest is 'atmos' (try travo --help)\n"},
      {{"zzzzzz", "--units", "us"}, "travo: unknown command 'zzzzzz' (try travo --help)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const CommandResult r = run_travo_command(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

// The help says what each unit system measures each quantity in: mixed is U.S. with metric weather.
TEST(CommandLine, TheHelpSaysWhatEachUnitSystemMeans) {
  // The table's lines with each run of blanks made one.
  std::string help;
  for (const char c : run_travo_command({"--help"}).out)
    if (c != ' ' || help.empty() || help.back() != ' ') help += c;
  for (const std::string row : {"\n us metric mixed (the default)\n", "\n velocity ft/s m/s ft/s\n",
                                "\n bullet and powder weight gr g gr\n", "\n altitude ft m m\n",
                                "\n air temperature °F °C °C\n", "\n air pressure inHg kPa kPa\n",
                                "\n powder temperature °F °C °C\n"})
    EXPECT_NE(help.find(row), std::string::npos) << row << help;
}

// -h and help give the help wherever --help does: the program's, and each command's.
TEST(CommandLine, ShortHelpAndTheWordHelpGiveTheHelp) {
  const std::string usage = run_travo_command({"--help"}).out;
  const std::string path_usage = run_travo_command({"path", "--help"}).out;
  const std::string stats_usage = run_travo_command({"stats", "--help"}).out;
  struct Case {
    std::vector<std::string> args;
    const std::string& out;
  };
  const std::vector<Case> cases = {
      {{"-h"}, usage},
      {{"help"}, usage},
      {{"/NFA", "-h"}, usage},
      {{"help", "path"}, path_usage},
      {{"path", "-h"}, path_usage},
      {{"path", "help"}, path_usage},
      {{"path", "--velocity", "2800", "-h"}, path_usage},
      {{"stats", "-h"}, stats_usage},
      {{"stats", "help"}, stats_usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    const CommandResult r = run_travo_command(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.out);
  }
  // A file of that name is still read, as ./help.
  EXPECT_NE(run_travo_command({"stats", "./help"}).err.find("./help"), std::string::npos);
}

// Without a command or a "--" option the full screen runs, with its switches as before.
TEST(CommandLine, SwitchesStillStartTheFullScreen) {
  test::TravoProcess travo;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"/NFA"}, {"/nra"}, {"/B/NFA"}, {"PATH", "/NFA"}, {"/NFA", "stats"}}) {
    SCOPED_TRACE(args[0]);
    const auto r = travo.run("{Alt+P}", args);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.dump.row(1).find("Path"), std::string::npos) << r.dump.row(1);
  }
}

}  // namespace
}  // namespace travo
