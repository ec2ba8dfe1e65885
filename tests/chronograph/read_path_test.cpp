// Chronograph files and directories on disk: a radar's card read folder by folder in name
// order, other files passed over, and whatever is not a file refused without waiting on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "chronograph/read_path.h"
#include "chronograph_fixtures.h"
#include "fit_writer.h"

namespace travo {
namespace {

namespace fs = std::filesystem;
using chronograph::Format;
using chronograph::read_chronograph_path;

// A fresh temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "travo-chrono-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp";
    path_ = pattern;
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  fs::path write(const std::string& name, const std::string& bytes) const {
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  fs::path path_;
};

// The radar card's report of another series.
std::string radar_report(const std::string& series, double first_v0) {
  return test::radar_report(series, {first_v0, 2784, 4399, 0, 2011, 2776});
}

TEST(ChronographPath, ARadarCardIsOneListOfSeriesInNameOrder) {
  TempDir card;
  card.write("SR0010/SR0010 Report.csv", radar_report("0010", 2790));
  card.write("SR0002/SR0002 Report.csv", radar_report("0002", 2770));
  card.write("SR0002/notes.txt", "Load 42.0 gr, 140 gr\n");
  card.write("SR0009/._SR0009 Report.csv", radar_report("0009", 1234));  // hidden: a desktop's own copy
  card.write(".Trashes/SR0001/SR0001 Report.csv", radar_report("0001", 2700));   // deleted, hidden
  card.write("SR0009/SR0009 Report.csv", radar_report("0009", 2788));
  card.write("FIRMWARE.BIN", std::string("\x7F\x01\x02\x03", 4));
  ::mkfifo((card.path() / "SR0002" / "pipe").c_str(), 0600);  // never opened

  const auto result = read_chronograph_path(card.path());
  ASSERT_TRUE(result.ok()) << result.error().reason;
  const auto& reading = result.reading();
  EXPECT_EQ(reading.format, Format::Radar);
  std::vector<std::string> labels, files;
  for (const auto& series : reading.series) {
    labels.push_back(series.label + " " + std::to_string(static_cast<int>(series.shots.front().velocity)));
    files.push_back(fs::path(series.file).lexically_relative(card.path()).string());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"0002 2770", "0009 2788", "0010 2790"}));
  EXPECT_EQ(files, (std::vector<std::string>{"SR0002/SR0002 Report.csv", "SR0009/SR0009 Report.csv", "SR0010/SR0010 Report.csv"}));
  std::vector<std::string> skipped;
  for (const auto& s : reading.skipped) skipped.push_back(fs::path(s.file).lexically_relative(card.path()).string() + ": " + s.why);
  EXPECT_EQ(skipped, (std::vector<std::string>{"FIRMWARE.BIN: binary data, not a chronograph file",
                                                "SR0002/notes.txt: no column of the header names the velocity; give --column"}));
}

TEST(ChronographPath, AFileIsReadAndNamed) {
  TempDir dir;
  const fs::path file = dir.write("LOG.CSV", test::kBarrelLog);
  const auto result = read_chronograph_path(file);
  ASSERT_TRUE(result.ok()) << result.error().reason;
  EXPECT_EQ(result.reading().series.size(), 4u);
  for (const auto& series : result.reading().series) EXPECT_EQ(series.file, file.string());
}

// A card is read as far as it reads: a file that holds no shots, an empty one, a damaged one or
// one whose line does not read is passed over with its reason, the others' series listed.
TEST(ChronographPath, ACardIsReadAsFarAsItReads) {
  TempDir card;
  std::string damaged = test::session(false).file();
  damaged.back() = static_cast<char>(damaged.back() ^ 1);
  std::string garbled = radar_report("0003", 2781);
  garbled.replace(garbled.find("0002;2784"), 9, "0002;27#4");
  card.write("SR0001/SR0001 Report.csv", radar_report("0001", 2779));
  card.write("SR0002/SR0002 Report.csv", "");
  card.write("SR0003/SR0003 Report.csv", garbled);
  card.write("SR0004/SR0004 Report.csv", radar_report("0004", 2790));
  card.write("SESSIONS/noshots.fit", test::FitWriter().file());
  card.write("SESSIONS/damaged.fit", damaged);
  card.write("SESSIONS/good.fit", test::session(false).file());

  const auto result = read_chronograph_path(card.path());
  ASSERT_TRUE(result.ok()) << result.error().reason;
  std::vector<std::string> read;
  for (const auto& series : result.reading().series)
    read.push_back(fs::path(series.file).lexically_relative(card.path()).string() + " " + std::to_string(series.shots.size()));
  EXPECT_EQ(read, (std::vector<std::string>{"SESSIONS/good.fit 4", "SR0001/SR0001 Report.csv 5", "SR0004/SR0004 Report.csv 5"}));
  std::vector<std::string> skipped;
  for (const auto& s : result.reading().skipped)
    skipped.push_back(fs::path(s.file).lexically_relative(card.path()).string() + " " + std::to_string(s.line) + " " + s.why + " (" +
                      (s.format ? std::string(chronograph::format_name(*s.format)) : "none") + ")");
  EXPECT_EQ(skipped, (std::vector<std::string>{
                         "SESSIONS/damaged.fit 0 the CRC is wrong: the file is damaged (doppler-fit)",
                         "SESSIONS/noshots.fit 0 the file holds no shots (doppler-fit)",
                         "SR0002/SR0002 Report.csv 0 the file is empty (none)",
                         "SR0003/SR0003 Report.csv 11 line 11: V0 '27#4' is not a number (radar)",
                     }));
}

TEST(ChronographPath, RefusalsNameWhatIsWrong) {
  TempDir dir;
  dir.write("empty/readme.txt", "nothing here\n");
  fs::create_directories(dir.path() / "nothing");
  std::string damaged_fit(16, '\0');
  damaged_fit[0] = 12;
  damaged_fit.replace(8, 4, ".FIT");
  dir.write("card/B/b.fit", damaged_fit);
  dir.write("cards/A/a.fit", test::FitWriter().file());
  dir.write("cards/B/b.fit", damaged_fit);
  dir.write("one/empty.csv", "");
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  const std::vector<std::pair<fs::path, std::string>> cases = {
      {dir.path() / "missing.csv", "no such file or directory"},
      {dir.path() / "nothing", "the directory holds no chronograph file"},
      {dir.path() / "empty", "the directory holds no chronograph file (1 other file)"},
      {dir.path() / "card", "B/b.fit: the CRC is wrong: the file is damaged"},
      {dir.path() / "cards", "none of its 2 chronograph files reads"},
      {dir.path() / "one/empty.csv", "the file is empty"},
      {fifo, "is a FIFO, not a file"},
      {"/dev/null", "is a device, not a file"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.string());
    const auto result = read_chronograph_path(path);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason.find(reason), 0u) << result.error().reason;
  }
}

// The bytes this process has read so far, by every read() it made.
std::uint64_t bytes_read_so_far() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value)
    if (key == "rchar:") return value;
  return 0;
}

// A file larger than the limit is refused from its size, before a byte of it is read: a sparse
// file of a gigabyte costs nothing, by its path and as an open descriptor alike. One within the
// limit whose size says nothing (as a file of /proc) is read to its end.
TEST(ChronographPath, AFileLargerThanTheLimitIsRefusedUnread) {
  if (!fs::exists("/proc/self/io")) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
  TempDir dir;
  const fs::path sparse = dir.write("sparse.csv", "2801\n");
  ASSERT_EQ(::truncate(sparse.c_str(), std::int64_t{1} << 30), 0);
  const std::string too_large = "is too large for a chronograph file (more than 256 MiB)";

  const std::uint64_t before = bytes_read_so_far();
  const auto by_path = read_chronograph_path(sparse);
  const int fd = ::open(sparse.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const auto by_descriptor = chronograph::read_chronograph_descriptor(fd);
  ::close(fd);
  const std::uint64_t read = bytes_read_so_far() - before;
  ASSERT_FALSE(by_path.ok());
  EXPECT_EQ(by_path.error().reason, too_large);
  ASSERT_FALSE(by_descriptor.ok());
  EXPECT_EQ(by_descriptor.error().reason, too_large);
  EXPECT_LT(read, 1u << 20);

  // A size of 0 that holds bytes: its text is read (and is no list of velocities).
  const auto sized_nothing = read_chronograph_path("/proc/self/status");
  ASSERT_FALSE(sized_nothing.ok());
  EXPECT_NE(sized_nothing.error().reason, "the file is empty");
  const auto whole = read_chronograph_path(dir.write("listed.csv", "2801\n2795\n2810\n"));
  ASSERT_TRUE(whole.ok()) << whole.error().reason;
  EXPECT_EQ(whole.reading().series.front().shots.size(), 3u);
}

// Standard input when it is a stream of the program's own, not the process's descriptor.
TEST(ChronographPath, AStreamIsReadAsAFileIs) {
  std::istringstream list("2801\n2795\n2810\n");
  const auto read = chronograph::read_chronograph_stream(list);
  ASSERT_TRUE(read.ok()) << read.error().reason;
  EXPECT_EQ(test::describe(read.reading().series.front()), " [ft/s] 1:2801 2:2795 3:2810");
  std::istringstream nothing("");
  const auto empty = chronograph::read_chronograph_stream(nothing);
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().reason, "the file is empty");
}

// A card is read within a file's limits: its files together up to 256 MiB (one that would pass
// them is passed over unread, one larger than a file may be refused from its size, the files
// after them read all the same), their series together up to 100 000.
TEST(ChronographPath, ACardIsReadWithinAFilesLimits) {
  if (!fs::exists("/proc/self/io")) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
  TempDir card;
  card.write("SR0001/SR0001 Report.csv", radar_report("0001", 2779));
  const fs::path fills = card.write("SR0002/FILLS.BIN", "");
  ASSERT_EQ(::truncate(fills.c_str(), static_cast<off_t>(chronograph::kLargestFile)), 0);
  card.write("SR0003/SR0003 Report.csv", radar_report("0003", 2781));
  const fs::path huge = card.write("SR0004/HUGE.BIN", "");
  ASSERT_EQ(::truncate(huge.c_str(), std::int64_t{1} << 30), 0);

  const std::uint64_t before = bytes_read_so_far();
  const auto result = read_chronograph_path(card.path());
  EXPECT_LT(bytes_read_so_far() - before, 1u << 20);
  ASSERT_TRUE(result.ok()) << result.error().reason;
  std::vector<std::string> labels, skipped;
  for (const auto& series : result.reading().series) labels.push_back(series.label);
  for (const auto& s : result.reading().skipped) skipped.push_back(fs::path(s.file).lexically_relative(card.path()).string() + ": " + s.why);
  EXPECT_EQ(labels, (std::vector<std::string>{"0001", "0003"}));
  EXPECT_EQ(skipped, (std::vector<std::string>{"SR0002/FILLS.BIN: not read: the card's files pass 256 MiB with it",
                                                "SR0004/HUGE.BIN: is too large for a chronograph file (more than 256 MiB)"}));

  TempDir logs;
  std::string log;
  for (int i = 1; i <= 60'000; ++i) log += "Series, " + std::to_string(i) + ", Shots:,1\r\n" + std::to_string(i) + ", 1, 2801, ft/s\r\n";
  logs.write("A/LOG.CSV", log);
  logs.write("B/LOG.CSV", log);
  logs.write("C/LOG.CSV", test::kBarrelLog);
  const auto many = read_chronograph_path(logs.path());
  ASSERT_TRUE(many.ok()) << many.error().reason;
  EXPECT_EQ(many.reading().series.size(), 60'000u + read_chronograph_path(logs.path() / "C").reading().series.size());
  ASSERT_EQ(many.reading().skipped.size(), 1u);
  EXPECT_EQ(many.reading().skipped.front().why, "the card's series pass 100000 with it");
}

// A directory of more files and folders than any card holds is refused before any is read.
TEST(ChronographPath, ADirectoryOfMoreEntriesThanACardHoldsIsRefused) {
  TempDir tree;
  tree.write("SR0001/SR0001 Report.csv", radar_report("0001", 2779));
  for (int i = 0; i < 100'000; ++i) {
    const int fd = ::open((tree.path() / ("f" + std::to_string(i))).c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  const auto result = read_chronograph_path(tree.path());
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().reason, "holds more than 100000 files and folders, more than a chronograph card");
}

}  // namespace
}  // namespace travo
