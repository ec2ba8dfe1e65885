// travo's bash completion, sourced into bash and asked as bash asks it: COMP_WORDS and COMP_CWORD
// set, the function called, COMPREPLY read back. It completes against the travo just built.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/command_run.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

struct Case {
  std::vector<std::string> words;  // the line up to the cursor, split as bash splits it
  std::vector<std::string> offered;
};

// What the completion offers for each line, in a directory with a few files; bash calls the
// function with the command word as typed, and PATH is the build directory's unless one is given.
std::vector<std::vector<std::string>> offered_for(const std::vector<Case>& cases, const fs::path& dir,
                                                  std::map<std::string, std::string> env = {}) {
  std::string script = "source '" + std::string(TRAVO_SOURCE_DIR) + "/completions/travo'\n"
                       "complete -p travo >/dev/null || exit 3\n";
  for (const Case& c : cases) {
    script += "COMP_WORDS=(";
    for (const std::string& word : c.words) script += " '" + word + "'";
    script += " ); COMP_CWORD=" + std::to_string(c.words.size() - 1) +
              "; _travo \"${COMP_WORDS[0]}\" \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
              "printf '%s\\n' \"${COMPREPLY[@]}\"; echo '--'\n";
  }
  if (!env.count("PATH")) env["PATH"] = std::string(TRAVO_BUILD_DIR) + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  const test::CommandResult r = test::run_command({{"bash", "--norc", "-c", script}, "", env, dir, "/usr/bin/env"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::vector<std::string>> replies(1);
  for (const std::string& line : test::text_lines(r.out)) {
    if (line == "--") {
      replies.emplace_back();
    } else if (!line.empty()) {
      replies.back().push_back(line);
    }
  }
  replies.pop_back();
  return replies;
}

TEST(Completion, CommandsOptionsValuesAndFiles) {
  if (test::run_command({{"-c", "command -v bash"}, "", {}, {}, "/bin/sh"}).status != 0) GTEST_SKIP() << "no bash";
  std::string pattern = (fs::temp_directory_path() / "travo-completion-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  std::ofstream(dir / "shots one.csv") << "2800\n";
  std::ofstream(dir / "shots2.txt") << "2800\n";
  fs::create_directory(dir / "sub");

  const std::vector<Case> cases = {
      {{"travo", ""}, {"path", "bc", "stats", "ladder", "group", "card", "stability", "atmos", "energy", "twist", "barrel", "count",
                       "ball", "help"}},
      {{"travo", "help", "s"}, {"stats", "stability"}},
      {{"travo", "b"}, {"bc", "barrel", "ball"}},
      {{"travo", "--"}, {"--help", "--version"}},
      {{"travo", "/n"}, {"/nfa", "/nra"}},
      {{"travo", "/NFA", "pa"}, {}},  // after a switch the line is the full screen's
      {{"travo", "path", "--f"}, {"--factor", "--format"}},
      {{"travo", "ball", "--gr"}, {"--grams", "--grains"}},
      {{"travo", "bc", "--reference-boat-tail", "--new-d"}, {"--new-diameter"}},  // after a flag
      {{"travo", "path", "--format", ""}, {"text", "csv", "json"}},
      {{"travo", "energy", "--units", "m"}, {"metric", "mixed"}},
      {{"travo", "bc", "--from", ""}, {"drop", "bullets", "shape"}},
      {{"travo", "path", "--format", "=", "c"}, {"csv"}},  // --format=c, split at "=" as bash does
      {{"travo", "path", "--units=u"}, {"--units=us"}},
      {{"travo", "path", "--weight", ""}, {}},  // a number: nothing to offer
      {{"travo", "stats", "--column", ""}, {}},
      {{"travo", "stats", "sh"}, {"shots one.csv", "shots2.txt"}},
      {{"travo", "stats", "shots2.txt", ""}, {"shots one.csv", "shots2.txt", "sub"}},
      {{"travo", "ladder", "sh"}, {"shots one.csv", "shots2.txt"}},
      {{"travo", "ladder", "--by", ""}, {"charge", "depth"}},
      {{"travo", "ladder", "--measure", "v"}, {"velocity", "vertical"}},
      {{"travo", "group", "sh"}, {"shots one.csv", "shots2.txt"}},
      {{"travo", "group", "--series", ""}, {}},
      {{"travo", "card", "--svg-size", ""}, {"page", "cap"}},
      {{"travo", "card", "--true-by", ""}, {"mv", "bc"}},
      {{"travo", "twist", ""}, {}},  // no files for a command that reads none
      {{"travo", "path", ""}, {}},   // nor for one whose only file is an option's
      {{"travo", "path", "--svg", ""}, {"shots one.csv", "shots2.txt", "sub"}},
      {{"travo", "ladder", "x.csv", "--svg", "sh"}, {"shots one.csv", "shots2.txt"}},
      {{"travo", "path", "--drag", ""}, {"g1", "g7"}},
      {{"travo", "stats", "--device", ""},
       {"radar", "barrel-sensor", "doppler-csv", "doppler-fit", "target", "optical", "plain"}},
      {{"travo", "stats", "--device", "d"}, {"doppler-csv", "doppler-fit"}},
      {{"travo", "stats", "--device=o"}, {"--device=optical"}},
      {{"travo", "nosuch", "--"}, {}},
  };
  const std::vector<std::vector<std::string>> replies = offered_for(cases, dir);
  ASSERT_EQ(replies.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string line;
    for (const std::string& word : cases[i].words) line += word + " ";
    std::vector<std::string> got = replies[i];
    std::vector<std::string> expected = cases[i].offered;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << line;
  }
  fs::remove_all(dir);
}

// The travo whose line is completed is asked, by the word it was typed as: a path, one from the
// home directory, with no travo on the PATH at all.
TEST(Completion, AsksTheTravoBeingCompleted) {
  if (test::run_command({{"-c", "command -v bash"}, "", {}, {}, "/bin/sh"}).status != 0) GTEST_SKIP() << "no bash";
  const fs::path program = fs::path(TRAVO_BINARY);
  const fs::path home = program.parent_path().parent_path();
  const std::string from_home = "~/" + program.parent_path().filename().string() + "/" + program.filename().string();
  const std::vector<Case> cases = {
      {{program.string(), "pa"}, {"path"}},
      {{from_home, "b"}, {"bc", "barrel", "ball"}},
      {{from_home, "path", "--dr"}, {"--drag"}},
      {{"travo", "pa"}, {}},  // none on the PATH: nothing to ask
  };
  const auto replies = offered_for(cases, fs::temp_directory_path(), {{"PATH", "/usr/bin:/bin"}, {"HOME", home.string()}});
  ASSERT_EQ(replies.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(replies[i], cases[i].offered) << cases[i].words[0];
}

// Every option a command's --help lists is offered for it, so the two cannot drift apart.
TEST(Completion, OffersEveryOptionOfEveryCommand) {
  if (test::run_command({{"-c", "command -v bash"}, "", {}, {}, "/bin/sh"}).status != 0) GTEST_SKIP() << "no bash";
  const std::vector<std::string> commands = {"path",  "bc",     "stats", "ladder", "group", "card", "stability",
                                             "atmos", "energy", "twist", "barrel", "count", "ball"};
  std::vector<Case> cases;
  for (const std::string& command : commands) cases.push_back({{"travo", command, "--"}, {}});
  const std::vector<std::vector<std::string>> replies = offered_for(cases, fs::temp_directory_path());
  ASSERT_EQ(replies.size(), cases.size());
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const std::string help = test::run_travo_command({commands[i], "--help"}).out;
    std::vector<std::string> listed;
    for (const std::string& line : test::text_lines(help))
      if (line.starts_with("  --")) listed.push_back(line.substr(2, line.find(' ', 2) - 2));
    std::vector<std::string> got = replies[i];
    std::sort(got.begin(), got.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(got, listed) << commands[i];
    EXPECT_GE(listed.size(), 3u) << commands[i];
  }
}

}  // namespace
}  // namespace travo
