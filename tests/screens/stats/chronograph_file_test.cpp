// F4 on the raw entry grids: a chronograph file read into the grid as if its velocities were
// typed, a series chosen from a list, the notices of what is left out, and a grid left as it was
// when the file is not read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "chronograph/chronograph_fixtures.h"
#include "calculations/stats/chronograph_strings.h"
#include "forms/name_window.h"
#include "screens/stats/chronograph_file.h"
#include "screens/stats/file_notice.h"
#include "screens/stats/stats_runs.h"
#include "support/command_run.h"
#include "support/screen_test.h"

namespace travo {
namespace {

using stats_test::entered;
using stats_test::kOpenCompareRawData;
using stats_test::kOpenFunctions;
using test::repeat;
using test::RunResult;
using test::TravoProcess;

// What the notice says of the radar's card: its shot 4 has no reading, so its shots 3 and 5 are
// entries 3 and 4 of the grid.
const std::string kCardNotice =
    "1 shot of the file left out: shot 4 (no reading). Shots 3 and 5 of the file (entries 3 and 4) lie more than 10% "
    "from the median: a misread?";

constexpr int kMenu = 0x70;
constexpr int kMenuHighlight = 0x1F;

// The values typed into the grid, the last one not yet left: the grid a file's string gives.
std::string typed(const std::vector<std::string>& values) {
  const std::vector<std::string> all_but_last(values.begin(), values.end() - 1);
  return entered(all_but_last) + values.back();
}

// Whether two screens show the same cells in the same colours (the cursor aside).
void expect_same_cells(const RunResult& a, const RunResult& b) {
  EXPECT_EQ(a.dump.rows, b.dump.rows);
  EXPECT_EQ(a.dump.attrs, b.dump.attrs);
}

std::string window_of(const RunResult& r, int k) {
  return r.dump.text((k - 1) % 20 + 3, (k - 1) / 20 * 19 + 10, 10);
}

// The row of a notice box's top edge in the frame (row 10, or higher for a long notice), or 0.
int notice_top(const test::Frame& frame) {
  for (int row = 10; row >= 1; --row)
    if (frame.dump.text(row, 13, 1) == "╔") return row;
  return 0;
}

// The text of the last notice box a frame showed, its rows joined.
std::string notice_of(const RunResult& r) {
  std::string notice;
  for (const test::Frame& frame : r.frames) {
    const int top = notice_top(frame);
    if (top == 0) continue;
    std::string text;
    for (int row = top + 1; frame.dump.text(row, 13, 1) == "║"; ++row)
      text += test::trim_blanks(frame.dump.text(row, 15, 50)) + " ";
    notice = test::trim_blanks(text);
  }
  // Blanks run together where a sentence ended inside a row.
  for (auto at = notice.find("  "); at != std::string::npos; at = notice.find("  ")) notice.erase(at, 1);
  return notice;
}

class ChronographFileTest : public ::testing::Test {
 protected:
  ChronographFileTest() {
    travo_.write_file("card.csv", test::kRadarCard);
    travo_.write_file("LOG.CSV", test::kBarrelLog);
    travo_.write_file("app.csv", test::kRadarApp);
    std::string hundred;
    for (int i = 1; i <= 100; ++i) hundred += std::to_string(2780 + i % 9) + "\n";
    travo_.write_file("hundred.txt", hundred);
  }
  RunResult run(const std::string& keys) { return travo_.run(keys); }

  TravoProcess travo_;
};

// One series: its velocities fill the grid as typed, the last one current, and F5 processes them.
TEST_F(ChronographFileTest, OneSeriesFillsTheGridAndF5ProcessesIt) {
  const std::vector<std::string> velocities = {"2780", "2784", "4399", "2011", "2776"};
  const RunResult filled = run(kOpenFunctions + "{F4}card.csv{Enter}");
  expect_same_cells(filled, run(kOpenFunctions + typed(velocities)));
  EXPECT_EQ(filled.dump.cursor_row, 7);
  EXPECT_EQ(filled.dump.cursor_col, 10);
  EXPECT_EQ(notice_of(filled), kCardNotice);
  EXPECT_EQ(run(kOpenFunctions + "{F4}card.csv{Enter}{F5}").dump.raw, run(kOpenFunctions + typed(velocities) + "{F5}").dump.raw);
  // The window that asked for the name, in the message box colour with the name in the Screen colour.
  const RunResult asking = run(kOpenFunctions + "{F4}card.csv");
  EXPECT_EQ(asking.dump.text(11, 4, 74), "╔" + repeat("═", 72) + "╗");
  EXPECT_EQ(asking.dump.text(12, 4, 74), "║ Chronograph file: card.csv" + std::string(45, ' ') + "║");
  EXPECT_EQ(asking.dump.attr(12, 6), stats_test::kMessageBox);
  EXPECT_EQ(asking.dump.attr(12, 24), stats_test::kScreen);
  EXPECT_EQ(asking.dump.cursor_row, 12);
  EXPECT_EQ(asking.dump.cursor_col, 32);
  // F4 on a line with entries already there replaces them all.
  expect_same_cells(run(kOpenFunctions + typed({"1", "2", "3", "4", "5", "6", "7"}) + "{F4}card.csv{Enter}"), filled);
}

// A row of the series list: its number, its label, its shots and their mean.
std::string list_row(int index, const std::string& label, int shots, const std::string& mean) {
  const std::string number = std::to_string(index), count = std::to_string(shots);
  return " " + std::string(3 - number.size(), ' ') + number + "  " + label + std::string(36 - test::utf8_length(label), ' ') +
         "  " + std::string(3 - count.size(), ' ') + count + (shots == 1 ? " shot   " : " shots  ") + "mean " +
         std::string(9 - mean.size(), ' ') + mean + " f/s ";
}

const std::string kListTop = "┌" + repeat("─", 27) + "┤ Choose a series ├" + repeat("─", 28) + "┐";
const std::string kListKeys = "┤ Enter = Read   Esc = Cancel ├";

// Several series: a list to choose one; Esc there leaves the grid as it was.
TEST_F(ChronographFileTest, SeveralSeriesAreChosenFromAList) {
  const RunResult list = run(kOpenFunctions + "{F4}LOG.CSV{Enter}{Down}{Down}");
  EXPECT_EQ(list.dump.text(3, 3, 76), kListTop);
  EXPECT_EQ(list.dump.text(4, 4, 74), list_row(1, "1", 3, "2767.333"));
  EXPECT_EQ(list.dump.text(7, 4, 74), list_row(4, "2", 2, "2775.591"));
  EXPECT_EQ(list.dump.text(8, 3, 76), "└" + repeat("─", 21) + kListKeys + repeat("─", 22) + "┘");
  EXPECT_EQ(list.dump.attr(6, 4), kMenuHighlight);
  EXPECT_EQ(list.dump.attr(5, 4), kMenu);
  EXPECT_FALSE(list.dump.cursor_on);

  expect_same_cells(run(kOpenFunctions + "{F4}LOG.CSV{Enter}{Down}{Down}{Enter}"),
                    run(kOpenFunctions + typed({"2770", "4468", "2775", "2768"})));
  expect_same_cells(run(kOpenFunctions + "{F4}LOG.CSV{Enter}{End}{Up}{Up}{Up}{Up}{Enter}"),
                    run(kOpenFunctions + typed({"2725", "2769", "2808"})));
  const std::string before = kOpenFunctions + "2800{Enter}2810{Enter}28";
  const RunResult left = run(before + "{F4}LOG.CSV{Enter}{Esc}");
  expect_same_cells(left, run(before));
  // Editing goes on in the same window.
  EXPECT_EQ(window_of(run(before + "{F4}LOG.CSV{Enter}{Esc}{End}5"), 3), "285       ");
}

// The list over a full grid covers its lines whole: no label cut, nothing of the grid beside the
// box.
TEST_F(ChronographFileTest, TheListCoversTheGridsLinesWhole) {
  std::string log;
  for (int n = 1; n <= 18; ++n) {
    const std::string series = std::to_string(n);
    log += "Series, " + series + ", Shots:,3\r\nMin,2780, Max,2800\r\nAvg,2790 ,S-D,10.0\r\nES ,  20\r\n\r\nSeries,Shot,Speed\r\n";
    for (int shot = 1; shot <= 3; ++shot)
      log += " " + series + ", " + std::to_string(shot) + ", " + std::to_string(2770 + 10 * shot + n) + ", ft/s\r\n";
    log += "----,----,----,----\r\n";
  }
  travo_.write_file("many.csv", log);
  const RunResult r = run(kOpenFunctions + stats_test::counted_entries(80) + "{Up}{F4}many.csv{Enter}");
  EXPECT_EQ(r.dump.row(3), "│░" + kListTop + "░│");
  for (int i = 1; i <= 16; ++i)
    EXPECT_EQ(r.dump.row(3 + i), "│░│" + list_row(i, std::to_string(i), 3, std::to_string(2790 + i)) + "│░│");
  EXPECT_EQ(r.dump.row(20), "│░└" + repeat("─", 21) + kListKeys + repeat("─", 20) + "▼─┘░│");
  EXPECT_EQ(r.dump.row(21), "│░░ 19■>░19        ░░░ 39■>░39        ░░░ 59■>░59        ░░░ 79■>░79        ░░░│");
}

// The labels: as much as fits, cut at a word; a series of a directory names its file.
TEST_F(ChronographFileTest, ListLabelsAreCutAtAWord) {
  const std::string header = ",time,id,tags,score,x (mm),y (mm),v (m/s),v (fps),yaw (deg), pitch (deg),quality\n";
  const std::string shots = ",10:19:13 am,1,,X,-23,29,838.2,2750,0.3,0.2,,\n,10:20:40 am,2,,10,12,-8,839.0,2753,0.1,0.9,,\n";
  travo_.write_file("target.csv", "Target Archived Data (generated Jan 19 2019)\n\n"
                                  "Jan 19 2019,Shooter,6.5 Creedmoor Tikka T3x Tac A1,600y,\n\n" + header + shots +
                                  "\nJan 19 2019,Shooter,6.5 Creedmoor Tikka T3x Tac A1,800y,\n\n" + header + shots);
  const RunResult target = run(kOpenFunctions + "{F4}target.csv{Enter}");
  EXPECT_EQ(target.dump.text(4, 4, 74), list_row(1, "Jan 19 2019, Shooter, 6.5...", 2, "2751.5"));
  EXPECT_EQ(target.dump.text(5, 4, 74), list_row(2, "Jan 19 2019, Shooter, 6.5...", 2, "2751.5"));

  std::filesystem::create_directories(travo_.dir() / "card" / "SR0089");
  travo_.write_file("card/SR0089/SR0089 Report.csv", test::kRadarCard);
  travo_.write_file("card/LOG.CSV", test::kBarrelLog);
  const RunResult card = run(kOpenFunctions + "{F4}card{Enter}");
  EXPECT_EQ(card.dump.text(4, 4, 74), list_row(1, "1 (LOG.CSV)", 3, "2767.333"));
  EXPECT_EQ(card.dump.text(6, 4, 74), list_row(3, "1 (LOG.CSV)", 4, "3195.25"));
  EXPECT_EQ(card.dump.text(8, 4, 74), list_row(5, "0089 (SR0089/SR0089 Report.csv)", 5, "2950"));
}

// More than the grid holds: the first 80, and a notice of how many were left out.
TEST_F(ChronographFileTest, TooManyShotsKeepTheFirstOnes) {
  const RunResult r = run(kOpenFunctions + "{F4}hundred.txt{Enter}");
  EXPECT_EQ(notice_of(r), "20 shots left out: the grid holds 80.");
  EXPECT_EQ(window_of(r, 1), "2781      ");
  EXPECT_EQ(window_of(r, 80), "2788      ");
  EXPECT_EQ(r.dump.cursor_row, 22);
  EXPECT_EQ(r.dump.cursor_col, 67);
  EXPECT_EQ(run(kOpenFunctions + "{F4}hundred.txt{Enter}{F5}").dump.text(3, 34, 12), " 80 Entries ");
}

// Compare Raw Data: the first case leaves the second its 3 entries, the second takes what the 70
// together leave; a name typed once is offered again.
TEST_F(ChronographFileTest, CompareRawDataKeepsTheTwoCasesWithinSeventy) {
  const RunResult first = run(kOpenCompareRawData + "{F4}hundred.txt{Enter}");
  EXPECT_EQ(notice_of(first), "33 shots left out: the two cases may hold 70 together, 3 of them case #2's.");
  EXPECT_EQ(notice_of(run(kOpenCompareRawData + "{F4}hundred.txt{Enter}{F5}{F4}{Enter}")),
            "97 shots left out: the two cases may hold 70 together.");
  EXPECT_EQ(window_of(first, 67), "2784      ");
  EXPECT_EQ(window_of(first, 68), repeat("░", 10));  // never visited
  const RunResult both = run(kOpenCompareRawData + "{F4}hundred.txt{Enter}{F5}{F4}{Enter}{F5}");
  EXPECT_EQ(both.dump.text(11, 8, 22), " Entries   ▒   67     ");
  EXPECT_EQ(both.dump.text(11, 51, 22), " Entries   ▒    3     ");
  // Series 1 and 3 of one log, the second read by the name offered again.
  EXPECT_EQ(run(kOpenCompareRawData + "{F4}LOG.CSV{Enter}{Enter}{F5}{F4}{Enter}{Down}{Down}{Enter}{F5}").dump.raw,
            run(kOpenCompareRawData + typed({"2725", "2769", "2808"}) + "{F5}" + typed({"2770", "4468", "2775", "2768"}) +
                "{F5}")
                .dump.raw);
  // No room left for a string of 3.
  const RunResult full = run(kOpenCompareRawData + typed(std::vector<std::string>(68, "2800")) + "{F5}{F4}");
  EXPECT_EQ(notice_of(full), "Case #1 holds 68 entries: the two cases may hold 70 together.");
  EXPECT_EQ(window_of(full, 1), "          ");
}

// A file that cannot be read: a notice saying why, and the grid as it was; Esc in the name's
// window the same without a notice.
TEST_F(ChronographFileTest, AFileNotReadLeavesTheGridAsItWas) {
  travo_.write_file("junk.bin", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10));
  std::filesystem::create_directories(travo_.dir() / "notes");
  travo_.write_file("notes/readme.txt", "no chronograph here\n");
  travo_.write_file("sparse.csv", "");
  ASSERT_EQ(::truncate((travo_.dir() / "sparse.csv").c_str(), std::int64_t{1} << 30), 0);  // refused unread
  ASSERT_EQ(::mkfifo((travo_.dir() / "pipe").c_str(), 0600), 0);                          // never opened
  const std::string before = kOpenFunctions + "2800{Enter}2810{Enter}28";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing.csv", "missing.csv: no such file or directory."},
      {"junk.bin", "junk.bin: binary data, not a chronograph file."},
      {"notes", "notes: the directory holds no chronograph file (1 other file)."},
      {"sparse.csv", "sparse.csv: is too large for a chronograph file (more than 256 MiB)."},
      {"pipe", "pipe: is a FIFO, not a file."},
  };
  for (const auto& [name, notice] : cases) {
    SCOPED_TRACE(name);
    const RunResult r = run(before + "{F4}" + name + "{Enter}");
    EXPECT_EQ(notice_of(r), notice);
    expect_same_cells(r, run(before));
  }
  const RunResult escaped = run(before + "{F4}card.csv{Esc}");
  expect_same_cells(escaped, run(before));
  EXPECT_EQ(notice_of(escaped), "");
  expect_same_cells(run(before + "{F4}{Enter}"), run(before));  // no name: nothing read
}

// A name longer than the window, as real exports and cards have them: the window scrolls over
// it, the file is read, and the name is offered again whole. One the system cannot take is
// refused a character at a time with the tone.
TEST_F(ChronographFileTest, ALongNameIsReadWhole) {
  const std::string folder = "2024 season/308 Win 175gr SMK ladder";
  const std::string name = folder + "/SR0089 Report 2024-05-02 44.0gr Varget.csv";
  std::filesystem::create_directories(travo_.dir() / folder);
  travo_.write_file(name, test::kRadarCard);
  const RunResult typing = run(kOpenFunctions + "{F4}" + name);
  EXPECT_EQ(typing.dump.text(12, 4, 74),
            "║ Chronograph file:◄" + name.substr(name.size() - 51) + "  ║");
  const RunResult read = run(kOpenFunctions + "{F4}" + name + "{Enter}");
  expect_same_cells(read, run(kOpenFunctions + typed({"2780", "2784", "4399", "2011", "2776"})));
  expect_same_cells(run(kOpenFunctions + "{F4}" + name + "{Enter}{F10}Y{F4}{Enter}"), read);
  EXPECT_EQ(run(kOpenFunctions + "{F4}" + name + "{Enter}{F4}{Home}").dump.text(12, 23, 54),
            " " + name.substr(0, 52) + "►");

  const std::string too_long(longest_path_name() + 1, 'a');
  const RunResult refused = run(kOpenFunctions + "{F4}" + too_long);
  EXPECT_EQ(test::tone_frequencies(refused.tones), std::vector<int>{440});
  EXPECT_EQ(refused.dump.text(12, 4, 74), "║ Chronograph file:◄" + repeat("a", 51) + "  ║");
}

// The name read last is offered again, highlighted: a new name typed replaces it whole (not
// "svi.csvv"), an editing key keeps it to be edited.
TEST_F(ChronographFileTest, TheNameOfferedAgainIsOvertyped) {
  travo_.write_file("svde.csv", test::kRadarCard);
  travo_.write_file("svi.csv", test::kRadarApp);
  travo_.write_file("svi.csv.csv", "2800\n2810\n2790\n");
  const std::string first = kOpenFunctions + "{F4}svde.csv{Enter}{F10}Y";
  const RunResult offered = run(first + "{F4}");
  EXPECT_EQ(offered.dump.text(12, 4, 74), "║ Chronograph file: svde.csv" + std::string(45, ' ') + "║");
  EXPECT_EQ(offered.dump.attr(12, 24), kMenuHighlight);
  EXPECT_EQ(offered.dump.cursor_col, 32);
  const RunResult app = run(kOpenFunctions + typed({"2779.856", "2785.105", "2776.247"}));
  expect_same_cells(run(first + "{F4}svi.csv{Enter}"), app);
  expect_same_cells(run(kOpenFunctions + "{F4}svi.csv{Enter}{F10}Y{F4}{End}.csv{Enter}"),
                    run(kOpenFunctions + typed({"2800", "2810", "2790"})));
  EXPECT_EQ(run(first + "{F4}{Home}").dump.attr(12, 24), stats_test::kScreen);
}

// A directory (a card): every file that reads gives its series, and the notice names the files
// passed over and why.
TEST_F(ChronographFileTest, ADirectoryReadsEveryFileThatReads) {
  std::filesystem::create_directories(travo_.dir() / "card3" / "SR0089");
  travo_.write_file("card3/SR0089/SR0089 Report.csv", test::kRadarCard);
  travo_.write_file("card3/empty.csv", "");
  const RunResult one = run(kOpenFunctions + "{F4}card3{Enter}");
  expect_same_cells(one, run(kOpenFunctions + typed({"2780", "2784", "4399", "2011", "2776"})));
  EXPECT_EQ(notice_of(one), "1 file passed over: empty.csv (the file is empty). " + kCardNotice);
  // Several files passed over: three by name, the rest counted; the series of two files listed.
  travo_.write_file("card3/LOG.CSV", test::kBarrelLog);
  for (const std::string name : {"a.bin", "b.bin", "c.bin"}) travo_.write_file("card3/" + name, std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10));
  const RunResult several = run(kOpenFunctions + "{F4}card3{Enter}{End}{Enter}");
  expect_same_cells(several, run(kOpenFunctions + typed({"2780", "2784", "4399", "2011", "2776"})));
  EXPECT_EQ(notice_of(several),
            "4 files passed over: a.bin, b.bin and c.bin (binary data, not a chronograph file); empty.csv (the file is "
            "empty). " + kCardNotice);
  for (const std::string name : {"d.bin", "e.bin"}) travo_.write_file("card3/" + name, std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10));
  EXPECT_EQ(notice_of(run(kOpenFunctions + "{F4}card3{Enter}{End}{Enter}")),
            "6 files passed over: a.bin, b.bin, c.bin and 2 others (binary data, not a chronograph file); empty.csv "
            "(the file is empty). " + kCardNotice);
  expect_same_cells(run(kOpenFunctions + "{F4}card3{Enter}{Enter}"), run(kOpenFunctions + typed({"2725", "2769", "2808"})));
}

// A radar report of the velocities, shots numbered from 1; 0 is a shot the radar did not read.
std::string radar_report(const std::vector<int>& velocities) {
  std::string report = "Device ID;LBR-0042;;\r\nSeries No;0012;;\r\nUnits velocity;fps;;\r\nShot ID;V0;V10;Date;Time\r\n";
  for (std::size_t i = 0; i < velocities.size(); ++i)
    report += std::to_string(1001 + i).substr(1) + ";" + std::to_string(velocities[i]) + ";0;05-02-2024;09:01:10\r\n";
  return report;
}

// The shots the reader left out are said with how many and why, beside the suspect readings,
// which are named by the file's shot numbers where those are not the entries'.
TEST_F(ChronographFileTest, TheNoticeSaysWhichShotsOfTheFileWereLeftOut) {
  travo_.write_file("doppler.csv", test::kDopplerEnglish);
  travo_.write_file("target.csv", test::kTargetArchive);
  travo_.write_file("plain.txt", "2800\n2810\n4000\n2790\n");
  travo_.write_file("misses.csv", radar_report({2800, 0, 0, 0, 0, 0, 0, 0, 2810, 0, 0, 0, 2790, 3300}));
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases = {
      {"card.csv{Enter}", {"2780", "2784", "4399", "2011", "2776"}, kCardNotice},
      {"doppler.csv{Enter}", {"2808.2", "2790.1", "2784.6"}, "1 shot of the file left out: shot 3 (no reading)."},
      {"target.csv{Enter}{Enter}", {"2750", "2753", "1941"},
       "2 shots of the file left out: shots 1 and 2 (sighter). Entry 3 lies more than 10% from the median: a misread?"},
      {"plain.txt{Enter}", {"2800", "2810", "4000", "2790"}, "Entry 3 lies more than 10% from the median: a misread?"},
      {"misses.csv{Enter}", {"2800", "2810", "2790", "3300"},
       "10 shots of the file left out: shots 2, 3, 4, 5, 6, 7 and 4 others (no reading). Shot 14 of the file (entry 4) "
       "lies more than 10% from the median: a misread?"},
  };
  for (const auto& [keys, velocities, notice] : cases) {
    SCOPED_TRACE(keys);
    const RunResult r = run(kOpenFunctions + "{F4}" + keys);
    expect_same_cells(r, run(kOpenFunctions + typed(velocities)));
    EXPECT_EQ(notice_of(r), notice);
  }
}

// A value the window cannot hold: a long decimal is rounded to what the window holds, a whole
// part of more digits than it takes is left out and said, never cut.
TEST_F(ChronographFileTest, AValueTooLongForTheWindowIsRoundedOrLeftOut) {
  travo_.write_file("long.txt", "123456789012\n2800.123456789\n2810\n2790.55555555\n999999999.7\n");
  const RunResult r = run(kOpenFunctions + "{F4}long.txt{Enter}");
  expect_same_cells(r, run(kOpenFunctions + typed({"2800.1235", "2810", "2790.5556"})));
  // The reason is the window's, or the reader's where it refuses such a velocity first.
  EXPECT_TRUE(notice_of(r).starts_with("2 shots of the file left out: shots 1 and 5 (")) << notice_of(r);

  const auto shots_of = [](const std::vector<double>& velocities) {
    chronograph::Series series;
    for (std::size_t i = 0; i < velocities.size(); ++i) series.shots.push_back({int(i + 1), velocities[i], false});
    return series;
  };
  const chronograph::Series held = held_by_windows(
      shots_of({123456789012.0, 999999999.4, 999999999.6, 12345678.96, 2800.123456789, -5, std::nan(""), 1e39}));
  std::vector<std::string> texts;
  for (const chronograph::Shot& shot : held.shots) texts.push_back(calculations::window_text(shot.velocity));
  EXPECT_EQ(texts, (std::vector<std::string>{"999999999", "12345679", "2800.1235"}));
  std::vector<std::pair<int, std::string>> left_out;
  for (const chronograph::LeftOut& shot : held.left_out) left_out.emplace_back(shot.number, shot.why);
  const std::string too_long = "more digits than an entry window holds";
  EXPECT_EQ(left_out, (std::vector<std::pair<int, std::string>>{
                          {1, too_long}, {3, too_long}, {6, "not a velocity"}, {7, "not a velocity"}, {8, too_long}}));
  EXPECT_EQ(left_out_text(held.left_out),
            " 5 shots of the file left out: shots 1, 3 and 8 (more digits than an entry window holds); shots 6 and 7 (not "
            "a velocity). ");
}

// The velocities in the screen's unit system: metres a second become feet a second in the U.S.
// and miXed systems, and stay as they are in metric.
TEST_F(ChronographFileTest, VelocitiesInTheUnitSystemOfTheScreen) {
  expect_same_cells(run(kOpenFunctions + "{F4}app.csv{Enter}"), run(kOpenFunctions + typed({"2779.856", "2785.105", "2776.247"})));
  expect_same_cells(run(test::kMetric + kOpenFunctions + "{F4}app.csv{Enter}"),
                    run(test::kMetric + kOpenFunctions + typed({"847.3", "848.9", "846.2"})));
  expect_same_cells(run(test::kMetric + kOpenFunctions + "{F4}card.csv{Enter}"),
                    run(test::kMetric + kOpenFunctions + typed({"847.344", "848.563", "1340.815", "612.953", "846.125"})));
}

// The help pages of both screens say what F4 does; the key line stays as it was.
TEST_F(ChronographFileTest, TheHelpPagesTellOfF4) {
  const RunResult functions = run(kOpenFunctions + "{F1}");
  const std::vector<std::string> paragraph = {
      "   F4 reads the velocities of a chronograph file, or of each file of a card,",
      " into the grid: type its name and, if it holds several strings, choose one.",
      " Readings more than 10% from the median of their string are pointed out."};
  for (std::size_t i = 0; i < paragraph.size(); ++i)
    EXPECT_EQ(functions.dump.row(13 + int(i)), "║" + paragraph[i] + std::string(78 - paragraph[i].size(), ' ') + "║");
  EXPECT_EQ(functions.dump.row(16), "╚" + repeat("═", 78) + "╝");
  EXPECT_EQ(functions.dump.row(25), " F1=Help  F3=Calc'r  F5=Process  F7=Ins Line  F8=Del Line  F9=Sv Scrn  F10=Redo ");
  const RunResult compare = run(kOpenCompareRawData + "{F1}");
  EXPECT_EQ(compare.dump.text(10, 2, 76), "   F4 reads a string from a chronograph file into the grid, as on Functions.");
}

}  // namespace
}  // namespace travo
