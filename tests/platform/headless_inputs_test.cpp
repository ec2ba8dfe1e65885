// The headless console's own inputs: a fault in any of them is one line on standard error and
// status 2, before anything runs (no settings file made, no dump written).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/travo_process.h"

namespace travo {
namespace {

using test::TravoProcess;

TEST(HeadlessInputs, FaultsEndTheRunBeforeItStarts) {
  struct Case {
    std::string name;
    std::map<std::string, std::string> env;  // "@" stands for the run's own folder
    std::string keys;
    std::string said;  // a piece of the one line on standard error
    bool keys_from_file = false;
  };
  const std::vector<Case> cases = {
      {"dump into a folder", {{"TRAVO_DUMP", "@"}}, "", "cannot write the dump file"},
      {"dump into a missing folder", {{"TRAVO_DUMP", "@/missing/dump.txt"}}, "", "cannot write the dump file"},
      {"tone log into a folder", {{"TRAVO_TONES", "@"}}, "", "cannot write the tone log"},
      {"frames into a folder", {{"TRAVO_FRAMES", "@"}}, "", "cannot write the frames file"},
      {"key script file that is a folder", {{"TRAVO_KEYS_FILE", "@"}}, "", "cannot read the key script", true},
      {"key script file that is missing", {{"TRAVO_KEYS_FILE", "@/missing.keys"}}, "", "cannot read the key script",
       true},
      {"a character code page 437 lacks", {}, "ab\u20AC", "code page 437 does not have in the key script: \u20AC"},
      {"bytes that are not UTF-8", {}, "ab\xFF", "not UTF-8 text in the key script: FF"},
      {"an unknown key name", {}, "ab{Nonsense}", "unknown key name in the key script: {Nonsense}"},
      {"an unterminated name", {}, "ab{Enter", "a { without its } in the key script: {Enter"},
      {"a console that does not exist", {{"TRAVO_CONSOLE", "Headless"}}, "", "TRAVO_CONSOLE must be terminal or headless"},
      {"display kind 0", {{"TRAVO_DISPLAY", "0"}}, "", "TRAVO_DISPLAY must be a display kind from 1 to 11"},
      {"display kind 12", {{"TRAVO_DISPLAY", "12"}}, "", "TRAVO_DISPLAY must be a display kind from 1 to 11"},
      {"display kind 3x", {{"TRAVO_DISPLAY", "3x"}}, "", "TRAVO_DISPLAY must be a display kind from 1 to 11"},
      {"display kind -3", {{"TRAVO_DISPLAY", "-3"}}, "", "TRAVO_DISPLAY must be a display kind from 1 to 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TravoProcess travo;
    for (const auto& [name, value] : c.env) {
      std::string with_folder = value;
      if (const auto at = value.find('@'); at != std::string::npos) with_folder.replace(at, 1, travo.dir().string());
      travo.set_env(name, with_folder);
    }
    if (c.keys_from_file) travo.unset_env("TRAVO_KEYS");
    const auto r = travo.run(c.keys);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.error_output.rfind("travo: ", 0), 0u) << r.error_output;
    EXPECT_NE(r.error_output.find(c.said), std::string::npos) << r.error_output;
    EXPECT_EQ(r.error_output.find('\n'), r.error_output.size() - 1) << "not one line: " << r.error_output;
    EXPECT_EQ(r.error_output.find("{{"), std::string::npos) << r.error_output;
    EXPECT_FALSE(std::filesystem::exists(travo.dir() / "TRAVO.INI")) << "the program ran";
    EXPECT_TRUE(r.dump.raw.empty());
  }
}

// A dump that cannot be written at the end (a full disk) is said, and the status stays the
// program's own.
TEST(HeadlessInputs, ADumpThatCannotBeWrittenAtTheEndIsSaid) {
  TravoProcess travo;
  travo.set_env("TRAVO_DUMP", "/dev/full");
  const auto r = travo.run("{Alt+T}E7{Enter}{Esc}{Alt+Q}Y");
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(r.error_output, "travo: cannot write the dump file /dev/full: No space left on device\n");
}

// The values that are right run as before: a key script from a file, the display kinds at the
// ends of their range, the console named in full.
TEST(HeadlessInputs, GoodValuesRun) {
  TravoProcess travo;
  travo.write_file("script.keys", "{Alt+T}\n");
  travo.set_env("TRAVO_KEYS_FILE", (travo.dir() / "script.keys").string());
  travo.unset_env("TRAVO_KEYS");
  const auto from_file = travo.run("");
  EXPECT_EQ(from_file.status, 0) << from_file.error_output;
  EXPECT_NE(from_file.dump.raw.find("Metric"), std::string::npos);  // the seTtings pull-down is open

  for (const std::string kind : {"1", "11"}) {
    TravoProcess display;
    display.set_env("TRAVO_DISPLAY", kind);
    EXPECT_EQ(display.run("").status, 0) << kind;
  }
  TravoProcess named;
  named.set_env("TRAVO_CONSOLE", "headless");
  EXPECT_EQ(named.run("").status, 0);
}

}  // namespace
}  // namespace travo
