#include "shell/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "toolkit/error_record.h"
#include "toolkit/files.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

using Kind = ParseResult::Kind;

const std::string kDefaultLine = "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1\r\n";
const std::string kDefaultSave = "112,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,0,1,0,1\r\n0,1\r\n";

// The default text with the value at the (1-based) position replaced.
std::string defaults_with(int position, const std::string& value) {
  std::string text = "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1";
  std::size_t begin = 0;
  for (int i = 1; i < position; ++i) begin = text.find(',', begin) + 1;
  const std::size_t end = text.find(',', begin);
  return text.replace(begin, end == std::string::npos ? std::string::npos : end - begin, value);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(SettingsTextTest, DefaultFileIsOneLine) {
  EXPECT_EQ(settings_file_default_text(1), kDefaultLine);
  EXPECT_EQ(settings_file_default_text(0), "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,0\r\n");
}

TEST(SettingsTextTest, SaveWritesFourLines) {
  EXPECT_EQ(settings_file_save_text(Settings{}), kDefaultSave);

  Settings metric{};
  metric.metric = 1;
  metric.mixed = 0;
  metric.usa = 0;
  EXPECT_EQ(lines_of(settings_file_save_text(metric)).at(2), "85,112,1,0,0,1");

  Settings changed{};
  changed.screen = -1;
  changed.error_level = 255;
  changed.reserved = 0;
  changed.atmos_factor = 0.95f;
  EXPECT_EQ(settings_file_save_text(changed),
            "-1,1,112,112,112,127\r\n31,24,22,8,26\r\n85,112,0,1,0,.95\r\n255,0\r\n");
}

TEST(SettingsTextTest, FactorSurvivesReadAndSave) {
  const ParseResult read = parse_settings_text(defaults_with(17, ".95"));
  ASSERT_EQ(read.kind, Kind::ok);
  EXPECT_EQ(read.settings.atmos_factor, 0.95f);
  EXPECT_EQ(lines_of(settings_file_save_text(read.settings)).at(2), "85,112,0,1,0,.95");

  const ParseResult again = parse_settings_text(settings_file_save_text(read.settings));
  ASSERT_EQ(again.kind, Kind::ok);
  EXPECT_EQ(again.settings.atmos_factor, 0.95f);
}

TEST(SettingsTextTest, ValuesMayBeSpreadOverAnyLines) {
  const std::vector<std::string> layouts{
      kDefaultLine,
      kDefaultSave,
      "112\r\n1\r\n112,112\r\n112,127,31,24,22,8,26,85,112,0,1,0,1,0,1",
      "112,1,\r\n112,112,112,\r\n\r\n127,31,24,22,8,26,85\n112,0,1,0\n1,0,1\n",
      "  112 , 1,112,112,112,127,31,24,22,8,26,85,112,0,1,0, 1 ,0,1,99,more,text\r\n",
      kDefaultLine + "\x1A" + "junk",
  };
  const std::string expected = settings_file_save_text(Settings{});
  for (const auto& text : layouts) {
    const ParseResult read = parse_settings_text(text);
    ASSERT_EQ(read.kind, Kind::ok) << text;
    EXPECT_EQ(settings_file_save_text(read.settings), expected) << text;
  }
}

TEST(SettingsTextTest, EndingEarlyIsTooFewValues) {
  struct Case {
    std::string text;
    int missing;
  };
  for (const auto& c : std::vector<Case>{{"112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0\r\n", 19},
                                         {"112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,\r\n", 19},
                                         {"", 1},
                                         {"\r\n  \r\n", 1},
                                         {"112,1\x1A,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1", 3}}) {
    const ParseResult read = parse_settings_text(c.text);
    EXPECT_EQ(read.kind, Kind::too_few_values) << c.text;
    EXPECT_EQ(read.value_number, c.missing) << c.text;
  }
}

TEST(SettingsTextTest, ValuesBeyondSixteenBitsAreOutOfRange) {
  struct Case {
    int position;
    std::string value;
    Kind kind;
  };
  for (const auto& c : std::vector<Case>{{1, "70000", Kind::value_out_of_range},
                                         {18, "32768", Kind::value_out_of_range},
                                         {18, "32767.5", Kind::value_out_of_range},
                                         {2, "-32769", Kind::value_out_of_range},
                                         {17, "1E39", Kind::value_out_of_range},
                                         {18, "32767", Kind::ok},
                                         {2, "-32768", Kind::ok},
                                         {17, "1E38", Kind::ok}}) {
    const ParseResult read = parse_settings_text(defaults_with(c.position, c.value));
    EXPECT_EQ(read.kind, c.kind) << c.value;
    if (c.kind != Kind::ok) {
      EXPECT_EQ(read.value_number, c.position) << c.value;
    }
  }
}

TEST(SettingsTextTest, IntegerFieldsReadTextLikeTypedNumbers) {
  struct Case {
    std::string field;
    int value;
  };
  for (const auto& c : std::vector<Case>{{"12.7", 13},
                                         {"12.2", 12},
                                         {"2.5", 2},
                                         {"3.5", 4},
                                         {"-1.5", -2},
                                         {"abc", 0},
                                         {"", 0},
                                         {" 3 ", 3},
                                         {"\t7", 7},
                                         {"1 2", 12},
                                         {"5x", 5},
                                         {"&H10", 0}}) {
    const ParseResult read = parse_settings_text(defaults_with(18, c.field));
    ASSERT_EQ(read.kind, Kind::ok) << '"' << c.field << '"';
    EXPECT_EQ(read.settings.error_level, c.value) << '"' << c.field << '"';
  }
  const ParseResult bad_factor = parse_settings_text(defaults_with(17, "abc"));
  ASSERT_EQ(bad_factor.kind, Kind::ok);
  EXPECT_EQ(bad_factor.settings.atmos_factor, 0.0f);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "travo-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir_, ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(dir_, ignored);
  }

  std::string directory(const std::string& name) const {
    fs::create_directories(dir_ / name);
    return (dir_ / name).string() + "/";
  }

  static std::string write(const std::string& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

  static std::string content_of(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(SettingsFileTest, TravoDirectoryComesFirst) {
  SettingsEnvironment env;
  env.travo = directory("cfg").substr(0, directory("cfg").size() - 1);  // without the final "/"
  env.program_dir = directory("bin");
  write(env.program_dir + "TRAVO.INI", kDefaultLine);
  write(*env.travo + "/TRAVO.INI", kDefaultLine);

  const SettingsLocation location = find_settings_file(env);
  EXPECT_EQ(location.settings_path, *env.travo + "/TRAVO.INI");
  EXPECT_EQ(location.files_directory, *env.travo + "/");
  EXPECT_TRUE(location.found);

  fs::remove(*env.travo + "/TRAVO.INI");
  const SettingsLocation fallback = find_settings_file(env);
  EXPECT_EQ(fallback.settings_path, env.program_dir + "TRAVO.INI");
  EXPECT_EQ(fallback.files_directory, *env.travo + "/");  // the files still go where TRAVO says
}

TEST_F(SettingsFileTest, ProgramDirectoryThenCurrentDirectory) {
  SettingsEnvironment env;
  env.travo = "";  // set but empty counts as unset
  env.program_dir = directory("bin");
  env.home = dir_.string() + "/home";

  EXPECT_EQ(find_settings_file(env).files_directory, env.program_dir);
  EXPECT_EQ(find_settings_file(env).settings_path, "TRAVO.INI");

  write(env.program_dir + "TRAVO.INI", kDefaultLine);
  const SettingsLocation location = find_settings_file(env);
  EXPECT_EQ(location.settings_path, env.program_dir + "TRAVO.INI");
  EXPECT_TRUE(location.found);
  EXPECT_FALSE(fs::exists(env.program_dir + "LIKE-WOW.MAN"));
  EXPECT_FALSE(fs::exists(*env.home));  // the per-user directory is not needed
}

TEST_F(SettingsFileTest, UnwritableProgramDirectoryGivesWayToThePerUserDirectory) {
  SettingsEnvironment env;
  env.program_dir = "/proc/";  // takes no files, not even from root
  env.xdg_config_home = dir_.string() + "/xdg";
  env.home = dir_.string() + "/home";

  const SettingsLocation location = find_settings_file(env);
  EXPECT_EQ(location.files_directory, dir_.string() + "/xdg/travo/");
  EXPECT_TRUE(fs::is_directory(location.files_directory));
  EXPECT_EQ(location.settings_path, "TRAVO.INI");

  write(location.files_directory + "TRAVO.INI", kDefaultLine);
  EXPECT_EQ(find_settings_file(env).settings_path, location.files_directory + "TRAVO.INI");

  // Without XDG_CONFIG_HOME, or with a relative one, the per-user directory is under HOME.
  for (const auto& xdg : std::vector<std::optional<std::string>>{std::nullopt, "", "relative/cfg"}) {
    env.xdg_config_home = xdg;
    EXPECT_EQ(find_settings_file(env).files_directory, dir_.string() + "/home/.config/travo/");
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "home/.config/travo"));

  // TRAVO set: the files go there, but the per-user file is still found after it.
  env.xdg_config_home = dir_.string() + "/xdg";
  env.travo = directory("cfg");
  const SettingsLocation with_travo = find_settings_file(env);
  EXPECT_EQ(with_travo.files_directory, directory("cfg"));
  EXPECT_EQ(with_travo.settings_path, location.files_directory + "TRAVO.INI");
}

TEST_F(SettingsFileTest, SaveReplacesTheFileAndLeavesNothingElse) {
  const std::string file = (dir_ / "TRAVO.INI").string();
  ASSERT_TRUE(write_settings_file(file, kDefaultLine));
  EXPECT_EQ(content_of(file), kDefaultLine);
  ::chmod(file.c_str(), 0640);

  for (int i = 0; i < 20; ++i) ASSERT_TRUE(write_settings_file(file, kDefaultSave));
  EXPECT_EQ(content_of(file), kDefaultSave);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // A temporary left behind by an interrupted save does not stop the next one.
  write(file + ".new", "half a fi");
  ASSERT_TRUE(write_settings_file(file, kDefaultLine));
  EXPECT_EQ(content_of(file), kDefaultLine);
  EXPECT_FALSE(fs::exists(file + ".new"));
}

TEST_F(SettingsFileTest, SaveThroughALinkKeepsTheLink) {
  const std::string real = write((dir_ / "real.ini").string(), "old");
  const std::string link = (dir_ / "TRAVO.INI").string();
  fs::create_symlink(real, link);
  ASSERT_TRUE(write_settings_file(link, kDefaultSave));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(content_of(real), kDefaultSave);
}

TEST_F(SettingsFileTest, FailedSaveLeavesTheOldFileIntact) {
  EXPECT_FALSE(write_settings_file((dir_ / "missing/TRAVO.INI").string(), kDefaultLine));
  EXPECT_EQ(last_error(), 76);
  EXPECT_FALSE(fs::exists(dir_ / "missing"));

  // The temporary cannot be made: something that is not a file stands in its place.
  const std::string file = write((dir_ / "TRAVO.INI").string(), kDefaultSave);
  fs::create_directory(file + ".new");
  EXPECT_FALSE(write_settings_file(file, kDefaultLine));
  EXPECT_NE(last_error(), 0);
  EXPECT_EQ(content_of(file), kDefaultSave);
  fs::remove(file + ".new");

  if (::geteuid() != 0) {
    ::chmod(dir_.c_str(), 0555);
    EXPECT_FALSE(write_settings_file(file, kDefaultLine));
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(content_of(file), kDefaultSave);
    EXPECT_FALSE(fs::exists(file + ".new"));
  }
}

TEST_F(SettingsFileTest, ReadOnlyFileIsSavedOverAndReadOnlyAgain) {
  const std::string file = write((dir_ / "TRAVO.INI").string(), kDefaultLine);
  set_file_attr(file, kAttrReadOnly);

  const int remembered = get_file_attr(file);
  ASSERT_EQ(remembered, kAttrReadOnly);
  set_file_attr(file, 0);
  ASSERT_TRUE(write_settings_file(file, kDefaultSave));
  set_file_attr(file, remembered);

  EXPECT_EQ(get_file_attr(file), kAttrReadOnly);
  EXPECT_EQ(content_of(file), kDefaultSave);
}

}  // namespace
}  // namespace travo
