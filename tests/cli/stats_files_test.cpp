// travo stats on the files chronographs write: each device's file gives the figures of the same
// velocities typed as a list, a file of several series lists them, and --series, --exclude,
// --device and the unit system choose what is computed; whatever cannot be read is refused.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "chronograph/chronograph_fixtures.h"
#include "chronograph/fit_writer.h"
#include "chronograph/read_path.h"
#include "support/command_run.h"

namespace travo {
namespace {

namespace fs = std::filesystem;
using test::CommandResult;
using test::run_travo_command;

// The last line on standard error of a run without --units and without TRAVO.INI.
const std::string kDefaultUnits = "travo stats: units: mixed (the default: no TRAVO.INI)\n";

// The files of one test in a directory of their own.
class Files {
 public:
  Files() {
    std::string pattern = (fs::temp_directory_path() / "travo-stats-files-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp";
    dir_ = pattern;
  }
  ~Files() { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& bytes) const {
    const fs::path file = dir_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  fs::path dir_;
};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The leaves of a JSON member, "key=value" each, in the order python lists them.
std::vector<std::string> leaves_under(const test::JsonLeaves& parsed, const std::string& prefix) {
  std::vector<std::string> found;
  for (const auto& [key, value] : parsed.leaves)
    if (key.starts_with(prefix + ".")) found.push_back(key.substr(prefix.size() + 1) + "=" + value);
  return found;
}

std::string fit_session() { return test::session(false).file(); }

struct DeviceCase {
  std::string name;
  std::string bytes;
  std::vector<std::string> options;
  std::string units;    // the unit system of the run
  std::string same_as;  // the velocities of the string chosen, one a line, in the unit of the figures
  std::string read_line;  // what standard error says after the file's name
  std::vector<std::string> source;  // the JSON source's leaves other than the file
};

const DeviceCase kDevices[] = {
    {"radar card", test::kRadarCard, {}, "us", "2780\n2784\n4399\n2011\n2776\n",
     "radar, series 1 of 1 \"0089\", 5 shots in ft/s; left out: 4 (no reading); suspect: 3, 5; the device's summary agrees",
     {"file_unit=ft/s", "format=radar", "label=0089", "left_out.0.shot=4", "left_out.0.why=no reading", "series=1",
      "suspect.0=3", "suspect.1=5", "unit=ft/s"}},
    // m/s in the U.S. system: each velocity over 0.3048, to the thousandth.
    {"radar app", test::kRadarApp, {}, "us", "2779.856\n2785.105\n2776.247\n",
     "radar, series 1 of 1 \"0012\", 3 shots in ft/s (read in m/s); suspect: none",
     {"file_unit=m/s", "format=radar", "label=0012", "series=1", "unit=ft/s"}},
    {"radar app, metric", test::kRadarApp, {}, "metric", "847.3\n848.9\n846.2\n",
     "radar, series 1 of 1 \"0012\", 3 shots in m/s; suspect: none",
     {"file_unit=m/s", "format=radar", "label=0012", "series=1", "unit=m/s"}},
    {"radar card, metric", test::kRadarCard, {"--exclude", "3-5"}, "metric", "847.344\n848.563\n846.125\n",
     "radar, series 1 of 1 \"0089\", 3 shots in m/s (read in ft/s); left out: 3 (excluded), 4 (no reading), 5 (excluded); "
     "suspect: none; the device's summary agrees",
     {"file_unit=ft/s", "format=radar", "label=0089", "left_out.0.shot=3", "left_out.0.why=excluded", "left_out.1.shot=4",
      "left_out.1.why=no reading", "left_out.2.shot=5", "left_out.2.why=excluded", "series=1", "unit=m/s"}},
    {"barrel log, series 3", test::kBarrelLog, {"--series", "3"}, "us", "2770\n4468\n2775\n2768\n",
     "barrel-sensor, series 3 of 4 \"1\", 4 shots in ft/s; suspect: 2; the device's summary agrees",
     {"file_unit=ft/s", "format=barrel-sensor", "label=1", "series=3", "suspect.0=2", "unit=ft/s"}},
    {"barrel app in the mixed system", test::kBarrelApp, {"--series", "1"}, "mixed", "2790\n2795\n2801\n",
     "barrel-sensor, series 1 of 2 \"2024-05-01 10:02\", 3 shots in ft/s; suspect: none; the device's summary agrees",
     {"file_unit=ft/s", "format=barrel-sensor", "label=2024-05-01 10:02", "series=1", "unit=ft/s"}},
    {"doppler, english", test::kDopplerEnglish, {}, "us", "2808.2\n2790.1\n2784.6\n",
     "doppler-csv, series 1 of 1 \"105 hybrid 31.0gt\", 3 shots in ft/s; left out: 3 (no reading); suspect: none; the device's "
     "summary agrees",
     {"file_unit=ft/s", "format=doppler-csv", "label=105 hybrid 31.0gt", "left_out.0.shot=3",
      "left_out.0.why=no reading", "series=1", "unit=ft/s"}},
    // Speeds of 1000 f/s and more, a comma between their thousands.
    {"doppler, thousands", test::kDopplerThousands, {}, "us", "1369.8\n1371.2\n1370.9\n",
     "doppler-csv, series 1 of 1 \"22 LR subsonic test, 40gr, 1 of 3\", 3 shots in ft/s; suspect: none; the device's summary agrees",
     {"file_unit=ft/s", "format=doppler-csv", "label=22 LR subsonic test, 40gr, 1 of 3", "series=1", "unit=ft/s"}},
    {"doppler, german, metric", test::kDopplerGerman, {}, "metric", "848.2\n846.9\n845.5\n",
     "doppler-csv, series 1 of 1 \"105 hybrid, 31.0gt\", 3 shots in m/s; suspect: none; the device's summary agrees",
     {"file_unit=m/s", "format=doppler-csv", "label=105 hybrid, 31.0gt", "series=1", "unit=m/s"}},
    {"doppler FIT, metric", fit_session(), {}, "metric", "847.344\n848.9\n1290.1\n846.5\n",
     "doppler-fit, series 1 of 1, 4 shots in m/s; left out: 3 (no reading); suspect: 4; the device's summary agrees",
     {"file_unit=m/s", "format=doppler-fit", "label=", "left_out.0.shot=3", "left_out.0.why=no reading", "series=1",
      "suspect.0=4", "unit=m/s"}},
    {"target, sighters left out", test::kTargetArchive, {"--series", "1"}, "us", "2750\n2753\n1941\n",
     // The sighters are named by the target's own ids, not by numbers that shots for record also have.
     "target, series 1 of 2 \"Jan 19 2019, Shooter, 6.5 rifle, 600y\", 3 shots in ft/s; left out: S1 (sighter), S2 "
     "(sighter); suspect: 3; the device's summary agrees",
     {"file_unit=ft/s", "format=target", "label=Jan 19 2019, Shooter, 6.5 rifle, 600y", "left_out.0.id=S1", "left_out.0.shot=1",
      "left_out.0.why=sighter", "left_out.1.id=S2", "left_out.1.shot=2", "left_out.1.why=sighter", "series=1", "suspect.0=3",
      "unit=ft/s"}},
    // The target writes both velocities: the one of the unit system is taken as it stands.
    {"target with its sighters, metric", test::kTargetArchive, {"--series", "1", "--sighters"}, "metric",
     "764.5\n765.1\n838.2\n839.0\n591.7\n",
     "target, series 1 of 2 \"Jan 19 2019, Shooter, 6.5 rifle, 600y\", 5 shots in m/s; suspect: 5",
     {"file_unit=m/s", "format=target", "label=Jan 19 2019, Shooter, 6.5 rifle, 600y", "series=1", "suspect.0=5",
      "unit=m/s"}},
    {"optical, series 1", test::kOpticalList, {"--series", "1"}, "us", "2795.5\n2788.0\n2790.4\n",
     "optical, series 1 of 2 \"String 1\", 3 shots in ft/s; suspect: none",
     {"file_unit=ft/s", "format=optical", "label=String 1", "series=1", "unit=ft/s"}},
    {"optical read as a plain CSV", test::kOpticalList, {"--device", "plain"}, "us", "2805.1\n2799.0\n2790.4\n2788.0\n2795.5\n",
     "plain, series 1 of 1, 5 shots in ft/s; suspect: none",
     {"file_unit=ft/s", "format=plain", "label=", "series=1", "unit=ft/s"}},
};

// A device's string gives the figures of the same velocities typed as a list, in all three outputs.
TEST(StatsFiles, EachDeviceGivesTheFiguresOfItsVelocities) {
  Files files;
  for (const DeviceCase& c : kDevices) {
    SCOPED_TRACE(c.name);
    const std::string file = files.write("device.file", c.bytes);
    const std::vector<std::string> units = {"--units", c.units};
    const std::vector<std::string> options = with(c.options, units);
    const CommandResult text = run_travo_command(with({"stats", file}, options));
    ASSERT_EQ(text.status, 0) << text.err;
    const CommandResult typed = run_travo_command(with({"stats"}, units), c.same_as);
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(text.out, typed.out);
    EXPECT_EQ(text.err, "travo stats: " + file + ": " + c.read_line + "\n");
    EXPECT_EQ(run_travo_command(with({"stats", file, "--format", "csv"}, options)).out,
              run_travo_command(with({"stats", "--format", "csv"}, units), c.same_as).out);

    const CommandResult json = run_travo_command(with({"stats", file, "--format", "json"}, options));
    EXPECT_EQ(json.err, "");
    const auto parsed = test::parse_json(json.out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(leaves_under(parsed, "results"), leaves_under(test::parse_json(run_travo_command(
                                                   with({"stats", "--format", "json"}, units), c.same_as).out),
                                               "results"));
    EXPECT_EQ(parsed.leaves.at("source.file"), file);
    std::vector<std::string> source = leaves_under(parsed, "source");
    std::erase_if(source, [](const std::string& leaf) { return leaf.starts_with("file=") || leaf.starts_with("device_summary"); });
    EXPECT_EQ(source, c.source);
  }
}

// A plain list keeps its figures and its output; JSON adds what was read.
TEST(StatsFiles, APlainListSaysWhatWasReadBesideItsFigures) {
  const std::string list = "2801\n2795\n2810\n2788\n";
  const CommandResult text = run_travo_command({"stats"}, list);
  EXPECT_EQ(text.err, "travo stats: standard input: plain, series 1 of 1, 4 shots in ft/s; suspect: none\n" + kDefaultUnits);
  const auto parsed = test::parse_json(run_travo_command({"stats", "--format", "json"}, list).out);
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(leaves_under(parsed, "source"),
            (std::vector<std::string>{"device_summary=null", "file=-", "file_unit=ft/s", "format=plain", "label=", "series=1",
                                      "unit=ft/s"}));
  // A plain list has no unit of its own: its numbers stay as they are in the metric system too.
  EXPECT_EQ(run_travo_command({"stats", "--units", "metric"}, list).out, text.out);
  // A header that names metres a second is a unit all the same.
  const CommandResult metric = run_travo_command({"stats", "--units", "us"}, "shot,velocity (m/s)\n1,850\n2,851\n3,852\n");
  EXPECT_EQ(metric.out, run_travo_command({"stats"}, "2788.714\n2791.995\n2795.276\n").out);
}

TEST(StatsFiles, SeveralSeriesWithoutAChoiceAreListed) {
  Files files;
  const std::string log = files.write("LOG.CSV", test::kBarrelLog);
  const CommandResult text = run_travo_command({"stats", log});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(test::text_lines(text.out), (std::vector<std::string>{
                                            "Series  Label  Shots      Mean        SD     ES      Low      High",
                                            "     1  1          3  2767.333  41.52509     83     2725      2808",
                                            "     2  2          1      2771                0     2771      2771",
                                            "     3  1          4   3195.25  848.5051   1700     2768      4468",
                                            "     4  2          2  2775.591            6.561  2772.31  2778.871",
                                        }));
  EXPECT_EQ(text.err, "travo stats: " + log + ": barrel-sensor, 4 series, 10 shots in ft/s; suspect: 1 shot; the device's summaries agree\n" +
                          kDefaultUnits);
  EXPECT_EQ(test::parse_csv(run_travo_command({"stats", log, "--format", "csv"}).out),
            (std::vector<std::vector<std::string>>{
                {"index", "label", "entries", "mean (ft/s)", "sample_sd (ft/s)", "es (ft/s)", "low (ft/s)", "high (ft/s)",
                 "device_summary"},
                {"1", "1", "3", "2767.333", "41.52509", "83", "2725", "2808", "agrees"},
                {"2", "2", "1", "2771", "", "0", "2771", "2771", "agrees"},
                {"3", "1", "4", "3195.25", "848.5051", "1700", "2768", "4468", "agrees"},
                {"4", "2", "2", "2775.591", "", "6.561", "2772.31", "2778.871", "agrees"}}));
  const CommandResult json = run_travo_command({"stats", log, "--format", "json"});
  const auto parsed = test::parse_json(json.out);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(leaves_under(parsed, "series.1"),
            (std::vector<std::string>{"device_summary=agrees", "entries=1", "es=0", "high=2771", "index=2", "label=2", "low=2771",
                                      "mean=2771", "sample_sd=null"}));
  EXPECT_NE(json.out.find("\"label\": \"1\""), std::string::npos) << "a label is a word even when it reads as a number";
  EXPECT_EQ(parsed.leaves.at("source.format"), "barrel-sensor");
  EXPECT_EQ(parsed.leaves.at("units.mean"), "ft/s");
  // The same list in metres a second.
  const auto metric = test::parse_json(run_travo_command({"stats", log, "--format", "json", "--units", "metric"}).out);
  EXPECT_EQ(metric.leaves.at("series.0.low"), "830.58");
  EXPECT_EQ(metric.leaves.at("series.3.low"), "845");
  EXPECT_EQ(metric.leaves.at("units.mean"), "m/s");
}

// A card of the radar: a folder a series, read in name order as one list; files that do not read
// (an empty report, notes) passed over and named, each with its reason.
TEST(StatsFiles, ADirectoryOfRadarReportsIsOneList) {
  Files files;
  const auto report = [](const std::string& series, double first_v0) {
    return test::radar_report(series, {first_v0, 2784, 2779, 0, 2011, 2776});
  };
  files.write("card/SR0010/SR0010 Report.csv", report("0010", 2790));
  files.write("card/SR0002/SR0002 Report.csv", report("0002", 2770));
  files.write("card/SR0009/SR0009 Report.csv", report("0009", 2788));
  files.write("card/SR0009/notes.txt", "Load 42.0 gr\n");
  files.write("card/SR0011/SR0011 Report.csv", "");
  const std::string card = files.path("card");
  const std::string passed_over = "travo stats: " + card + "/SR0009/notes.txt:1: passed over: 'Load 42.0 gr' is not a number\n" +
                                  "travo stats: " + card + "/SR0011/SR0011 Report.csv: passed over: the file is empty\n";

  const CommandResult list = run_travo_command({"stats", card});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(test::text_lines(list.out), (std::vector<std::string>{
                                            "Series  Label  Shots    Mean        SD   ES   Low  High",
                                            "     1  0002       5    2624  342.7149  773  2011  2784",
                                            "     2  0009       5  2627.6  344.7206  777  2011  2788",
                                            "     3  0010       5    2628  344.9543  779  2011  2790",
                                        }));
  EXPECT_EQ(list.err, "travo stats: " + card +
                          ": radar, 3 series, 15 shots in ft/s; suspect: 3 shots; 2 files passed over; the device's summaries agree\n" +
                          passed_over + kDefaultUnits);

  const CommandResult one = run_travo_command({"stats", card, "--series", "2", "--exclude", "5"});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, run_travo_command({"stats"}, "2788\n2784\n2779\n2776\n").out);
  EXPECT_EQ(one.err, "travo stats: " + card + ": radar, series 2 of 3 \"0009\" (" + card +
                         "/SR0009/SR0009 Report.csv), 4 shots in ft/s; left out: 4 (no reading), 5 (excluded); suspect: none; the "
                         "device's summary agrees\n" + passed_over + kDefaultUnits);
  const CommandResult json = run_travo_command({"stats", card, "--series", "3", "--format", "json"});
  EXPECT_EQ(json.err, passed_over + kDefaultUnits);
  const auto parsed = test::parse_json(json.out);
  EXPECT_EQ(parsed.leaves.at("source.file"), card + "/SR0010/SR0010 Report.csv");
  EXPECT_EQ(parsed.leaves.at("source.series"), "3");
  EXPECT_EQ(leaves_under(parsed, "source.skipped"),
            (std::vector<std::string>{"0.file=" + card + "/SR0009/notes.txt", "0.line=1", "0.why='Load 42.0 gr' is not a number",
                                      "1.file=" + card + "/SR0011/SR0011 Report.csv", "1.line=null", "1.why=the file is empty"}));
}

// The device's own summary is a check: a disagreement is a warning on standard error in every
// format, the figures computed from the shots all the same; JSON says both sides.
TEST(StatsFiles, TheDevicesOwnSummaryIsChecked) {
  Files files;
  std::string counted_wrong = test::kRadarCard;
  counted_wrong.replace(counted_wrong.find("Total number of shots;0006"), 26, "Total number of shots;0009");
  const std::string file = files.write("SR0089 Report.csv", counted_wrong);
  const std::string warning = "travo stats: " + file +
                              ": warning: the device's own summary disagrees with the shots read: count 9 (read 5), in ft/s\n";
  const CommandResult text = run_travo_command({"stats", file});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, run_travo_command({"stats"}, "2780\n2784\n4399\n2011\n2776\n").out);
  EXPECT_EQ(text.err, "travo stats: " + file +
                          ": radar, series 1 of 1 \"0089\", 5 shots in ft/s; left out: 4 (no reading); suspect: 3, 5; the device's "
                          "summary disagrees\n" + warning + kDefaultUnits);
  const CommandResult json = run_travo_command({"stats", file, "--format", "json"});
  ASSERT_EQ(json.status, 0);
  EXPECT_EQ(json.err, warning + kDefaultUnits);
  const auto parsed = test::parse_json(json.out);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(leaves_under(parsed, "source.device_summary"),
            (std::vector<std::string>{"agrees=false", "count=9", "mean=2950", "read_count=5", "read_mean=2950", "read_sd=875.793", "sd=875.8",
                                      "sd_kind=sample"}));
  // The electronic target's avg: and SD: rows are its summary, not two more shots.
  const std::string target = files.write("archive.csv", test::kTargetArchive);
  const auto first = test::parse_json(run_travo_command({"stats", target, "--series", "1", "--format", "json"}).out);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.leaves.at("results.entries"), "3");
  EXPECT_EQ(first.leaves.at("results.mean"), "2481.333");
  EXPECT_EQ(first.leaves.at("source.device_summary.mean"), "2481");
  EXPECT_EQ(first.leaves.at("source.device_summary.agrees"), "true");
}

// A velocity no chronograph writes (here 10^40 f/s, once read as 3.4e38 with an SD of 0) is left
// out with its reason, the figures those of the others.
TEST(StatsFiles, AVelocityNoChronographWritesIsLeftOut) {
  const std::string huge = "1" + std::string(40, '0');
  const CommandResult r = run_travo_command({"stats"}, "2801\n2795\n" + huge + "\n2810\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, run_travo_command({"stats"}, "2801\n2795\n2810\n").out);
  EXPECT_EQ(r.err, "travo stats: standard input: plain, series 1 of 1, 3 shots in ft/s; left out: 3 (beyond 20000 ft/s); suspect: none\n" +
                       kDefaultUnits);
}

// A label in Latin-1 (not UTF-8) is said with U+FFFD in place of its bytes, on standard error
// and in the text list, never raw.
TEST(StatsFiles, BytesThatAreNotUtf8AreShownAsReplacementCharacters) {
  Files files;
  std::string latin = test::kBarrelApp;
  latin.replace(latin.find("2024-05-01 10:02"), 16, "M\xFCller 10:02");
  const std::string file = files.write("LOG.CSV", latin);
  const CommandResult list = run_travo_command({"stats", file});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("  M\xEF\xBF\xBDller 10:02  "), std::string::npos) << list.out;
  const CommandResult one = run_travo_command({"stats", file, "--series", "1"});
  EXPECT_NE(one.err.find("\"M\xEF\xBF\xBDller 10:02\""), std::string::npos) << one.err;
  EXPECT_EQ(one.err.find('\xFC'), std::string::npos);
}

// Two strings: each chosen from its own file, or both from one file.
TEST(StatsFiles, TwoStringsFromFilesOfSeveralSeries) {
  Files files;
  const std::string log = files.write("LOG.CSV", test::kBarrelLog);
  const std::string target = files.write("target.csv", test::kTargetArchive);
  const CommandResult r = run_travo_command({"stats", log, log, "--series", "1", "--series2", "3", "--exclude2", "2"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string one = files.write("one.txt", "2725\n2769\n2808\n");
  const std::string two = files.write("two.txt", "2770\n2775\n2768\n");
  EXPECT_EQ(r.out, run_travo_command({"stats", one, two}).out);
  EXPECT_EQ(test::text_lines(r.err).size(), 3u);  // what was read of each, and the unit system
  const auto parsed = test::parse_json(
      run_travo_command({"stats", log, target, "--series", "1", "--series2", "1", "--sighters", "--format", "json"}).out);
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.leaves.at("source_1.format"), "barrel-sensor");
  EXPECT_EQ(parsed.leaves.at("source_2.format"), "target");
  EXPECT_EQ(parsed.leaves.at("source_2.series"), "1");
  EXPECT_EQ(parsed.leaves.at("case_2.entries"), "5");
  EXPECT_EQ(parsed.leaves.count("source"), 0u);
}

// Options that choose nothing there is are refused with what there is.
TEST(StatsFiles, ChoicesThatDoNotFitTheFileAreRefused) {
  Files files;
  const std::string log = files.write("LOG.CSV", test::kBarrelLog);
  const std::string card = files.write("card.csv", test::kRadarCard);
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{log, "--series", "5"}, "--series 5: " + log + " holds 4 series"},
      {{log, "--series", "0"}, "--series: '0' is not a series number"},
      {{log, "--series", "2x"}, "--series: '2x' is not a series number"},
      {{log, "--exclude", "2"}, log + " holds 4 series: choose one with --series N (travo stats " + log + " lists them)"},
      {{log, log, "--series", "1"}, log + " holds 4 series: choose one with --series2 N (travo stats " + log + " lists them)"},
      {{log, "--series", "3", "--exclude", "9"}, "--exclude 9: " + log + " series 3 has no shot 9"},
      {{card, "--exclude", "1,,2"}, "--exclude: '1,,2' is not a list of shot numbers (3, 3-5, or 2,7,9)"},
      {{card, "--exclude", "2,3,2"}, "--exclude: shot 2 is named twice"},
      {{card, "--exclude", "5-9"}, "--exclude 7: " + card + " has no shot 7"},
      {{card, "--exclude", "1-2,6"}, "This program requires at least 3 entries (" + card + " holds 2 after --exclude)"},
      {{card, "--exclude", "1,2,6"}, "This program requires at least 3 entries (" + card + " holds 2 after --exclude)"},
      {{log, "--series", "2"}, "This program requires at least 3 entries (" + log + " series 2 holds 1)"},
      {{card, "--series2", "1"}, "--series2 and --exclude2 choose from a second file"},
      {{card, "--device", "Radar"},
       "--device: 'Radar' is none of radar, barrel-sensor, doppler-csv, doppler-fit, target, optical, plain"},
      {{log, "--device", "radar"}, log + ": not a file of the radar format"},
      {{card, "--column", "2"}, "--column: " + card + " is a radar file, whose velocity column is its own (--column is for plain lists and CSV)"},
  };
  for (const auto& [args, error] : cases) {
    SCOPED_TRACE(args.back());
    const CommandResult r = run_travo_command(with({"stats"}, args));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "travo stats: " + error + "\n");
  }
}

// Whatever cannot be read whole is refused in one line naming the file and why, nothing computed.
TEST(StatsFiles, FilesThatCannotBeReadWholeAreRefused) {
  Files files;
  std::string bad_crc = fit_session();
  bad_crc[bad_crc.size() - 3] = static_cast<char>(bad_crc[bad_crc.size() - 3] ^ 0x40);
  files.write("nothing/readme.txt", "a card with no chronograph file\n");
  ::mkfifo(files.path("fifo").c_str(), 0600);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {files.write("empty.csv", ""), "the file is empty"},
      {files.write("blank.csv", "\r\n \r\n"), "the file holds no shots"},
      {files.write("junk.bin", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10)), "binary data, not a chronograph file"},
      {files.write("cut.fit", fit_session().substr(0, 40)), "the file is cut short"},
      {files.write("garbled.csv", test::kRadarCard.substr(0, test::kRadarCard.find("0002;")) + "0002;27#4;2775\r\n"),
       "15: V0 '27#4' is not a number"},
      {files.write("crc.fit", bad_crc), "the CRC is wrong: the file is damaged"},
      {files.write("none.fit", test::FitWriter().file()), "the file holds no shots"},
      {files.write("sighters.csv", test::kTargetArchive.substr(0, test::kTargetArchive.find(",10:19:13"))), "the file holds no shots"},
      // Cut short before its shot table: still the radar's report, refused as one.
      {files.write("cut.csv", test::kRadarCard.substr(0, test::kRadarCard.find("Shot ID"))),
       "the report has no shot table (no 'Shot ID' row)"},
      // A list, not a device's file: too many lines that are not numbers to name each.
      {files.write("prose.txt", "Load notes\n42.0 gr\n42.3 gr\n42.6 gr\n42.9 gr\n43.2 gr\n43.5 gr\n43.8 gr\n44.1 gr\n44.4 gr\n44.7 gr\n45.0 gr\n"),
       "2: '42.0 gr' is not a number (and 10 more lines that are not numbers)"},
      {files.path("nothing"), "the directory holds no chronograph file (1 other file)"},
      {files.path("missing.csv"), "no such file or directory"},
      {files.path("fifo"), "is a FIFO, not a file"},
  };
  for (const auto& [file, why] : cases) {
    SCOPED_TRACE(file);
    const CommandResult r = run_travo_command({"stats", file});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(test::text_lines(r.err).size(), 1u) << r.err;
    const bool at_a_line = why[0] >= '0' && why[0] <= '9';
    EXPECT_EQ(r.err.find("travo stats: " + file + (at_a_line ? ":" : ": ") + why), 0u) << r.err;
  }
}

// travo stats - with the descriptor given as its standard input, in a directory of its own that
// TRAVO names.
CommandResult stats_on_standard_input(int input) {
  Files files;
  const std::string out = files.path("out"), err = files.path("err"), home = files.path("");
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("TRAVO", home.c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out_fd < 0 || err_fd < 0 || ::dup2(input, 0) < 0 || ::dup2(out_fd, 1) < 0 || ::dup2(err_fd, 2) < 0) ::_exit(126);
    ::execl(TRAVO_BINARY, TRAVO_BINARY, "stats", "-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), test::file_contents(out), test::file_contents(err)};
}

// Standard input has a file's limit: a pipe is read up to the limit and a byte more, then refused
// (the writer of 300 MB gets no further than that and what the pipe holds), a file on it is refused
// from its size, and a directory is refused.
TEST(StatsFiles, StandardInputIsReadWithinTheFilesLimit) {
  const std::string too_large = "travo stats: standard input: is too large for a chronograph file (more than 256 MiB)\n";
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const long pipe_holds = ::fcntl(pipe_ends[1], F_GETPIPE_SZ);
  int count_ends[2];
  ASSERT_EQ(::pipe(count_ends), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    ::signal(SIGPIPE, SIG_IGN);
    ::close(pipe_ends[0]);
    const std::string block(1 << 16, '0');
    std::uint64_t written = 0;
    while (written < 300'000'000) {
      const ssize_t n = ::write(pipe_ends[1], block.data(), block.size());
      if (n <= 0) break;
      written += static_cast<std::uint64_t>(n);
    }
    if (::write(count_ends[1], &written, sizeof written) != sizeof written) ::_exit(1);
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  ::close(count_ends[1]);
  const CommandResult piped = stats_on_standard_input(pipe_ends[0]);
  ::close(pipe_ends[0]);
  std::uint64_t written = 0;
  ASSERT_EQ(::read(count_ends[0], &written, sizeof written), static_cast<ssize_t>(sizeof written));
  ::close(count_ends[0]);
  ::waitpid(writer, nullptr, 0);
  EXPECT_EQ(piped.status, 2);
  EXPECT_EQ(piped.err, too_large);
  EXPECT_LE(written, chronograph::kLargestFile + 1 + static_cast<std::uint64_t>(pipe_holds));

  Files files;
  const std::string sparse = files.write("sparse.csv", "");
  ASSERT_EQ(::truncate(sparse.c_str(), 1 << 30), 0);
  const std::string list = files.write("list.csv", "2801\n2795\n2810\n");
  fs::create_directories(files.path("card"));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {sparse, too_large},
      {files.path("card"), "travo stats: standard input: is a directory, not a file\n"},
      {list, "travo stats: standard input: plain, series 1 of 1, 3 shots in ft/s; suspect: none\n"
             "travo stats: units: mixed (the default: no TRAVO.INI)\n"},
  };
  for (const auto& [path, err] : cases) {
    SCOPED_TRACE(path);
    const int input = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(input, 0);
    const CommandResult r = stats_on_standard_input(input);
    ::close(input);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, err == too_large || err.find("directory") != std::string::npos ? 2 : 0);
  }
}

}  // namespace
}  // namespace travo
