// The headless console's own inputs: a fault in any of them is one line on standard error and
// status 2, before anything runs (no settings file made, no dump written).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/key_script.h"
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
      // Only a regular file is opened, and opening never waits: a FIFO nobody writes or reads,
      // a device that never ends.
      {"key script file that is a FIFO", {{"TRAVO_KEYS_FILE", "@/fifo"}}, "",
       "cannot read the key script @/fifo (TRAVO_KEYS_FILE): not a regular file", true},
      {"key script file that never ends", {{"TRAVO_KEYS_FILE", "/dev/zero"}}, "",
       "cannot read the key script /dev/zero (TRAVO_KEYS_FILE): not a regular file", true},
      {"key script file beyond the limit", {{"TRAVO_KEYS_FILE", "@/huge.keys"}}, "",
       "cannot read the key script @/huge.keys (TRAVO_KEYS_FILE): larger than 16 MiB", true},
      {"dump into a FIFO", {{"TRAVO_DUMP", "@/fifo"}}, "", "cannot write the dump file @/fifo (TRAVO_DUMP): not a regular file"},
      {"dump into a device", {{"TRAVO_DUMP", "/dev/zero"}}, "", "(TRAVO_DUMP): not a regular file"},
      {"frames into a FIFO", {{"TRAVO_FRAMES", "@/fifo"}}, "",
       "cannot write the frames file @/fifo (TRAVO_FRAMES): not a regular file"},
      {"tone log into a FIFO", {{"TRAVO_TONES", "@/fifo"}}, "",
       "cannot write the tone log @/fifo (TRAVO_TONES): not a regular file"},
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
  const auto in_folder = [](std::string text, const TravoProcess& travo) {
    if (const auto at = text.find('@'); at != std::string::npos) text.replace(at, 1, travo.dir().string());
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TravoProcess travo;
    ASSERT_EQ(::mkfifo((travo.dir() / "fifo").c_str(), 0600), 0);
    std::ofstream(travo.dir() / "huge.keys").close();
    std::filesystem::resize_file(travo.dir() / "huge.keys", platform::kKeyScriptFileLimit + 1);
    for (const auto& [name, value] : c.env) travo.set_env(name, in_folder(value, travo));
    if (c.keys_from_file) travo.unset_env("TRAVO_KEYS");
    const auto r = travo.run(c.keys);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.error_output.rfind("travo: ", 0), 0u) << r.error_output;
    EXPECT_NE(r.error_output.find(in_folder(c.said, travo)), std::string::npos) << r.error_output;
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
  travo.unset_env("TRAVO_DUMP");  // the dump goes to standard output, here a full disk
  travo.set_program("/bin/sh");
  const auto r = travo.run("{Alt+T}E7{Enter}{Esc}{Alt+Q}Y", {"-c", "exec \"$0\" /NFA >/dev/full", TRAVO_BINARY});
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(r.error_output, "travo: cannot write the dump file (standard output): No space left on device\n");
}

// A key script costs memory in proportion to its length: a few bytes a key.
TEST(HeadlessInputs, AKeyScriptCostsAFewTimesItsLength) {
  constexpr std::size_t kKeys = std::size_t{4} << 20;
  TravoProcess travo;
  travo.use_own_process();
  travo.unset_env("TRAVO_KEYS");
  travo.write_file("empty.keys", "");
  travo.set_env("TRAVO_KEYS_FILE", (travo.dir() / "empty.keys").string());
  const auto without_keys = travo.run("");
  ASSERT_EQ(without_keys.status, 0) << without_keys.error_output;
  travo.write_file("long.keys", std::string(kKeys, 'x'));  // keys the main screen ignores
  travo.set_env("TRAVO_KEYS_FILE", (travo.dir() / "long.keys").string());
  const auto with_keys = travo.run("");
  ASSERT_EQ(with_keys.status, 0) << with_keys.error_output;
  EXPECT_LT(with_keys.peak_memory_kb - without_keys.peak_memory_kb, static_cast<long>(8 * kKeys / 1024));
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

  // The null device takes what nobody wants to keep.
  TravoProcess discarded;
  for (const char* variable : {"TRAVO_DUMP", "TRAVO_FRAMES", "TRAVO_TONES", "TRAVO_KEYS_FILE"})
    discarded.set_env(variable, "/dev/null");
  discarded.unset_env("TRAVO_KEYS");
  const auto r = discarded.run("");
  EXPECT_EQ(r.status, 0) << r.error_output;
  EXPECT_EQ(r.error_output, "");
}

}  // namespace
}  // namespace travo
