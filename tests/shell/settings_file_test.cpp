#include "shell/settings_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "toolkit/error_record.h"
#include "support/files.h"
#include "toolkit/file_services.h"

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
                                         {13, "32767", Kind::ok},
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
                                         {"+4", 4},
                                         {" 3 ", 3},
                                         {"\t7", 7},
                                         {"1 2", 12},
                                         {"1-2", 1}}) {
    const ParseResult read = parse_settings_text(defaults_with(2, c.field));
    ASSERT_EQ(read.kind, Kind::ok) << '"' << c.field << '"';
    EXPECT_EQ(read.settings.border, c.value) << '"' << c.field << '"';
  }
  for (const std::string factor : {"1E-05", ".5e1", "1D2"}) {
    const ParseResult read = parse_settings_text(defaults_with(17, factor));
    ASSERT_EQ(read.kind, Kind::ok) << factor;
    EXPECT_EQ(read.settings.atmos_factor, static_cast<float>(text_to_number(factor))) << factor;
  }
}

// A value that is not written as a number means the file is not the settings text: an editor
// saved it as UTF-16, or it holds commas, words or another file. Taken as zeros, every colour
// would be black on black.
TEST(SettingsTextTest, ValuesThatAreNoNumbersAreNotTheSettingsText) {
  std::string utf16;
  for (const char c : kDefaultLine) utf16 += std::string{c, '\0'};
  struct Case {
    std::string name;
    std::string text;
    int value_number;
  };
  const std::vector<Case> cases = {
      {"UTF-16 with its byte-order mark", "\xFF\xFE" + utf16, 1},
      {"UTF-16 without one", utf16, 1},
      {"only commas", std::string(40, ','), 1},
      {"an empty value", defaults_with(5, ""), 5},
      {"a word", defaults_with(2, "abc"), 2},
      {"a number with letters after it", defaults_with(2, "5x"), 2},
      {"a hexadecimal number", defaults_with(2, "&H10"), 2},
      {"a sign alone", defaults_with(3, "-"), 3},
      {"an exponent in an integer value", defaults_with(1, "1E2"), 1},
      {"a factor that is a word", defaults_with(17, "abc"), 17},
      {"another program's settings", "[display]\r\ncolour=blue\r\n", 1},
      {"a last value without a number", defaults_with(19, "on"), 19},
  };
  for (const Case& c : cases) {
    const ParseResult read = parse_settings_text(c.text);
    EXPECT_EQ(read.kind, Kind::not_a_number) << c.name;
    EXPECT_EQ(read.value_number, c.value_number) << c.name;
  }
}

// The error level becomes the exit status: one that the status cannot carry is refused rather
// than passed on wrapped (300 would end the program with 44).
TEST(SettingsTextTest, ErrorLevelMustBeAnExitStatus) {
  struct Case {
    std::string value;
    Kind kind;
  };
  for (const auto& c : std::vector<Case>{{"0", Kind::ok},
                                         {"255", Kind::ok},
                                         {"255.4", Kind::ok},
                                         {"256", Kind::value_out_of_range},
                                         {"300", Kind::value_out_of_range},
                                         {"-1", Kind::value_out_of_range},
                                         {"32767", Kind::value_out_of_range}}) {
    const ParseResult read = parse_settings_text(defaults_with(18, c.value));
    EXPECT_EQ(read.kind, c.kind) << c.value;
    if (c.kind != Kind::ok) {
      EXPECT_EQ(read.value_number, 18) << c.value;
    }
  }
}

TEST(SettingsTextTest, AByteOrderMarkInFrontIsSkipped) {
  const ParseResult read = parse_settings_text("\xEF\xBB\xBF" + defaults_with(1, "31"));
  ASSERT_EQ(read.kind, Kind::ok);
  EXPECT_EQ(read.settings.screen, 31);
  // Only in front: elsewhere it is text like any other, and no number.
  EXPECT_EQ(parse_settings_text(defaults_with(2, "\xEF\xBB\xBF" "5")).kind, Kind::not_a_number);
}

TEST(SettingsTextTest, ValuesAreCompleteOnceTheNineteenthHasEnded) {
  const std::string values = "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1";
  struct Case {
    std::string text;
    bool complete;
  };
  for (const auto& c : std::vector<Case>{{values, false},  // the last value may go on
                                         {values + "\r\n", true},
                                         {values + ",", true},
                                         {values + "\x1A", true},
                                         {"112,1\x1A", true},  // the end-of-file mark ends it all
                                         {values.substr(0, values.size() - 2) + ",\r\n  ", false},
                                         {"\xEF\xBB\xBF" + values + "\n", true},
                                         {"", false}}) {
    EXPECT_EQ(settings_values_complete(c.text), c.complete) << c.text;
    if (c.complete) {
      // Nothing after the point of completion changes what is read.
      const ParseResult with_more = parse_settings_text(c.text + "99,junk");
      const ParseResult without = parse_settings_text(c.text);
      EXPECT_EQ(with_more.kind, without.kind) << c.text;
      EXPECT_EQ(settings_file_save_text(with_more.settings), settings_file_save_text(without.settings)) << c.text;
    }
  }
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

  static std::string content_of(const std::string& file) { return test::file_contents(file); }

  fs::path dir_;
};

TEST_F(SettingsFileTest, SaveReplacesTheFileAndLeavesNothingElse) {
  const std::string file = (dir_ / "TRAVO.INI").string();
  ASSERT_TRUE(write_settings_file(file, kDefaultLine));
  EXPECT_EQ(content_of(file), kDefaultLine);
  ::chmod(file.c_str(), 0640);

  for (int i = 0; i < 20; ++i) ASSERT_TRUE(write_settings_file(file, kDefaultSave));
  EXPECT_EQ(content_of(file), kDefaultSave);
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0640));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // A temporary left behind by a save that was killed is cleared away by the next one; one that a
  // save still running holds (locked) is kept, and so are files that only look alike.
  write(file + ".new-a1b2c3", "half a fi");
  const std::string running = write(file + ".new-d4e5f6", "being writ");
  const int held = ::open(running.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  write(file + ".new-bak", "mine");
  write(file + ".bak", "mine");
  ASSERT_TRUE(write_settings_file(file, kDefaultLine));
  EXPECT_EQ(content_of(file), kDefaultLine);
  EXPECT_FALSE(fs::exists(file + ".new-a1b2c3"));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(file + ".new-bak"));
  EXPECT_TRUE(fs::exists(file + ".bak"));
  ::close(held);
  remove_dead_temporaries(file);
  EXPECT_FALSE(fs::exists(running));
}

// Two runs saving at once: each save has a temporary of its own, none fails, and the file is
// always one whole version.
TEST_F(SettingsFileTest, SavesAtTheSameTimeNeverFail) {
  const std::string file = write((dir_ / "TRAVO.INI").string(), kDefaultLine);
  constexpr int kSaves = 300;
  std::vector<pid_t> savers;
  for (const std::string* text : {&kDefaultLine, &kDefaultSave}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0; i < kSaves; ++i) {
        if (!write_settings_file(file, *text)) ::_exit(1);
      }
      ::_exit(0);
    }
    savers.push_back(child);
  }
  int torn = 0;
  std::vector<int> statuses(savers.size(), -1);
  for (std::size_t done = 0; done < savers.size();) {
    const std::string seen = content_of(file);
    if (seen != kDefaultLine && seen != kDefaultSave) ++torn;
    for (std::size_t i = 0; i < savers.size(); ++i) {
      if (statuses[i] == -1 && ::waitpid(savers[i], &statuses[i], WNOHANG) == savers[i]) ++done;
    }
  }
  for (const int status : statuses) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
  }
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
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

  // The new text cannot be written (a file size limit stops even the superuser).
  const std::string file = write((dir_ / "TRAVO.INI").string(), kDefaultSave);
  {
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous_limit{};
    ::getrlimit(RLIMIT_FSIZE, &previous_limit);
    rlimit small = previous_limit;
    small.rlim_cur = 10;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_FALSE(write_settings_file(file, kDefaultLine));
    ::setrlimit(RLIMIT_FSIZE, &previous_limit);
    std::signal(SIGXFSZ, previous_handler);
  }
  EXPECT_NE(last_error(), 0);
  EXPECT_EQ(content_of(file), kDefaultSave);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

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

using FileKind = SettingsFileText::Kind;

TEST_F(SettingsFileTest, OnlyARegularFileIsReadAndNeverWaitedFor) {
  const std::string directory_file = directory("TRAVO.INI");
  EXPECT_EQ(read_settings_file(directory_file).kind, FileKind::not_a_file);

  const std::string fifo = (dir_ / "fifo.ini").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(read_settings_file(fifo).kind, FileKind::not_a_file);  // returns at once

  EXPECT_EQ(read_settings_file("/dev/zero").kind, FileKind::not_a_file);
  EXPECT_EQ(read_settings_file((dir_ / "missing.ini").string()).kind, FileKind::cannot_read);

  const std::string link = (dir_ / "link.ini").string();
  fs::create_symlink(write((dir_ / "real.ini").string(), kDefaultLine), link);
  const SettingsFileText through_link = read_settings_file(link);
  EXPECT_EQ(through_link.kind, FileKind::ok);
  EXPECT_EQ(through_link.text, kDefaultLine);
}

TEST_F(SettingsFileTest, ReadsOnlyWhatTheValuesNeed) {
  const std::string big = (dir_ / "TRAVO.INI").string();
  {
    std::ofstream out(big, std::ios::binary);
    out << kDefaultSave;
    const std::string junk(1 << 20, 'x');
    for (int i = 0; i < 32; ++i) out << junk;  // 32 MB after the values
  }
  const SettingsFileText read = read_settings_file(big);
  ASSERT_EQ(read.kind, FileKind::ok);
  EXPECT_LE(read.text.size(), 4096u);
  EXPECT_EQ(parse_settings_text(read.text).kind, Kind::ok);

  // Values that have not ended within the limit: the file holds no settings at its start.
  write(big, std::string(kSettingsReadLimit + 10, ' ') + kDefaultLine);
  EXPECT_EQ(read_settings_file(big).kind, FileKind::too_long);

  // A short file is read whole, even when its last value has no line end.
  const std::string values = "112,1,112,112,112,127,31,24,22,8,26,85,112,0,1,0,1,0,1";
  write(big, values);
  EXPECT_EQ(read_settings_file(big).text, values);
}

}  // namespace
}  // namespace travo
