// travo card and travo stability as a user runs them: the README's card in each format and unit
// system, every refusal with its message, profiles read and saved, truing, the point-blank range,
// the printable cards, and the files a user may get wrong.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "calculations/ballistics/drag_file.h"
#include "engines/ballistics/drag_tables.h"
#include "support/command_run.h"
#include "support/files.h"
#include "support/svg_checks.h"

namespace travo {
namespace {

namespace fs = std::filesystem;
using test::CommandResult;

// The README's card: a 6.5 mm 140 gr G7 0.305 at 2710 ft/s, 1.37 in long, 0.264 in diameter,
// 100 yd zero, 5000 ft, 10 mph from 10 o'clock, 1:8 twist.
const std::vector<std::string> kReadmeCard = {"card",    "--units",    "us",      "--bc",     "0.305",  "--weight",
                                              "140",     "--velocity", "2710",    "--length", "1.37",   "--diameter",
                                              "0.264",   "--twist",    "8",       "--zero",   "100",    "--altitude",
                                              "5000",    "--wind",     "10",      "--wind-from", "10"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& extra) {
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

CommandResult run_in(const fs::path& dir, const std::vector<std::string>& args) {
  test::CommandRun run;
  run.args = args;
  run.dir = dir;
  run.env["TRAVO"] = dir.string();
  return test::run_command(run);
}

double leaf(const test::JsonLeaves& json, const std::string& key) { return std::stod(json.leaves.at(key)); }

TEST(CardCommand, TheReadmeCardAsText) {
  const CommandResult r = test::run_travo_command(with(kReadmeCard, {"--title", "6.5 mm 140 gr"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const auto lines = test::text_lines(r.out);
  EXPECT_EQ(lines[0], "Range card: 6.5 mm 140 gr");
  for (const std::string& line : lines) {
    std::size_t characters = 0;
    for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_LE(characters, 80u) << line;
  }
  // Every condition is stated.
  for (const std::string said : {"Bullet: 140 gr, G7 BC 0.305, 2710 ft/s", "length 1.37 in, diameter 0.264 in, twist 8 in/turn right-hand",
                                  "Sight: zero 100 yd, sight height 1.5 in, clicks 0.25 MOA",
                                  "Air: altitude 5000 ft, 41.169 °F, station pressure 24.896 inHg, humidity 0 %",
                                  "Wind: 10 mph from 10 o'clock; look angle 0 deg (level)",
                                  "Spin drift: on, stability factor 1.97 (stable); Earth's rotation: off",
                                  "Zero elevation 3.77 MOA above the line of sight"}) {
    EXPECT_NE(r.out.find(said), std::string::npos) << said;
  }
  EXPECT_NE(r.out.find("Range  Vel.  Mach  Energy   Time    Path  Elev.  Clk  Drift  Wind.  Clk"), std::string::npos);
  // The widest figures a card can have stay within 80 columns too: 2750 m in cm and J, every effect.
  const CommandResult wide = test::run_travo_command(
      {"card", "--units", "metric", "--bc", "0.6", "--weight", "48", "--velocity", "900", "--ranges", "0:250:2750", "--click",
       "0.1mil", "--wind", "40", "--wind-from", "3", "--look-angle", "-30", "--twist", "-25", "--length", "6", "--diameter",
       "1.3", "--latitude", "-33", "--azimuth", "270", "--qnh", "101.2", "--vital", "30"});
  ASSERT_EQ(wide.status, 0) << wide.err;
  for (const std::string& line : test::text_lines(wide.out)) {
    std::size_t characters = 0;
    for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_LE(characters, 80u) << line;
  }
  EXPECT_NE(r.out.find(" 1000  1572  1.44     768  1.455  -305.9  29.21  117   60.7  -5.80  -23"), std::string::npos) << r.out;
}

TEST(CardCommand, CsvAndJsonCarryEveryColumnUnrounded) {
  const CommandResult csv = test::run_travo_command(with(kReadmeCard, {"--format", "csv"}));
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto records = test::parse_csv(csv.out);
  ASSERT_EQ(records.size(), 11u);
  const std::vector<std::string> keys = {"range", "velocity", "mach", "energy", "time", "path", "elevation_moa",
                                         "elevation_mil", "elevation_clicks", "drift", "windage_moa", "windage_mil",
                                         "windage_clicks", "spin_drift", "coriolis_vertical", "coriolis_horizontal", "regime"};
  EXPECT_EQ(test::csv_keys(records[0]), keys);
  EXPECT_EQ(records[0][0], "range (yd)");  // each column with its unit's symbol
  EXPECT_EQ(records[0][3], "energy (ft·lbf)");
  EXPECT_EQ(records[10][0], "1000");
  EXPECT_GT(records[10][5].size(), 10u);  // the path unrounded
  EXPECT_EQ(records[10][16], "supersonic");
  if (!test::have_python3()) GTEST_SKIP() << "python3 reads the JSON";
  const auto json = test::parse_json(test::run_travo_command(with(kReadmeCard, {"--format", "json"})).out);
  ASSERT_TRUE(json.ok) << json.error;
  EXPECT_EQ(json.leaves.at("command"), "card");
  EXPECT_EQ(json.leaves.at("unit_system"), "us");
  EXPECT_EQ(leaf(json, "rows.9.range"), 1000);
  EXPECT_NEAR(leaf(json, "rows.9.path"), std::stod(records[10][5]), 1e-9);
  EXPECT_NEAR(leaf(json, "rows.9.elevation_moa"), -std::atan(leaf(json, "rows.9.path") / 36000) * 10800 / M_PI, 1e-9);
  EXPECT_NEAR(leaf(json, "stability"), 1.969, 0.001);
  EXPECT_NEAR(leaf(json, "zero_elevation_moa"), 3.766, 0.001);
  // What was not asked is null, and every entry is named with its unit by its symbol.
  EXPECT_EQ(json.leaves.at("mpbr"), "null");
  EXPECT_EQ(json.leaves.at("trued"), "null");
  EXPECT_EQ(json.leaves.at("entries.latitude"), "null");
  EXPECT_EQ(json.leaves.at("entries.drag_function"), "g7");
  EXPECT_EQ(json.leaves.at("entries.temperature"), "41.169");
  EXPECT_EQ(json.leaves.at("units.energy"), "ft·lbf");
  EXPECT_EQ(json.leaves.at("units.station_pressure"), "inHg");
  EXPECT_EQ(json.leaves.at("units.twist"), "in/turn");
  EXPECT_EQ(json.leaves.at("units.look_angle"), "°");  // the sign, as travo path writes it
}

TEST(CardCommand, EachUnitSystemNamesItsUnits) {
  if (!test::have_python3()) GTEST_SKIP() << "python3 reads the JSON";
  const struct {
    std::string units;
    std::map<std::string, std::string> named;
  } cases[] = {
      {"metric",
       {{"range", "m"}, {"path", "cm"}, {"velocity", "m/s"}, {"energy", "J"}, {"bullet_weight", "g"}, {"temperature", "°C"},
        {"station_pressure", "kPa"}, {"wind", "km/h"}, {"length", "cm"}, {"twist", "cm/turn"}, {"sight_height", "cm"}}},
      {"mixed",
       {{"range", "yd"}, {"path", "in"}, {"velocity", "ft/s"}, {"energy", "ft·lbf"}, {"temperature", "°C"},
        {"station_pressure", "kPa"}, {"altitude", "m"}, {"wind", "mph"}, {"twist", "in/turn"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    const CommandResult r = test::run_travo_command({"card", "--units", c.units, "--bc", "0.3", "--weight", "10", "--velocity",
                                                     "800", "--twist", "20", "--length", "3", "--diameter", "0.65",
                                                     "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = test::parse_json(r.out);
    ASSERT_TRUE(json.ok) << json.error;
    for (const auto& [key, unit] : c.named) EXPECT_EQ(json.leaves.at("units." + key), unit) << key;
    // The defaults are the same figures: 100 to 1000 in steps of 100, zeroed at 100.
    EXPECT_EQ(leaf(json, "rows.0.range"), 100);
    EXPECT_EQ(leaf(json, "rows.9.range"), 1000);
    EXPECT_NEAR(leaf(json, "rows.0.path"), 0.0, 1e-4);
    EXPECT_EQ(json.leaves.at("entries.sight_height"), "1.5");
  }
}

TEST(CardCommand, Refusals) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::vector<std::string> bullet = {"card", "--units", "us", "--bc", "0.305", "--weight", "140", "--velocity", "2710"};
  const Case cases[] = {
      {{"card", "--units", "us", "--weight", "140", "--velocity", "2710"},
       "give the ballistic coefficient, or its bands with --bc-bands (--bc is missing)"},
      {{"card", "--units", "us", "--bc", ".3", "--velocity", "2710"}, "the bullet's weight is needed (--weight is missing)"},
      {with(bullet, {"--bc-bands", "2000:.3"}), "give the ballistic coefficient or its bands, not both (--bc-bands 2000:.3)"},
      {with(bullet, {"--weight", "abc"}), "'abc' is not a number (--weight abc)"},
      {with(bullet, {"--weight", "0"}), "the bullet's weight must be above 0 and at most 10000 gr (--weight 0)"},
      {with(bullet, {"--ranges", "100:100"}), "the ranges are START:STEP:END, three numbers (--ranges 100:100)"},
      {with(bullet, {"--ranges", "0:100:4000"}), "the last range must be at most 3000 yd (--ranges 0:100:4000)"},
      {with(bullet, {"--units", "metric", "--velocity", "826", "--ranges", "0:100:3000"}),
       "the last range must be at most 2750 m (--ranges 0:100:3000)"},
      {with(bullet, {"--ranges", "0:1:1500"}), "the ranges give more than 1000 rows (--ranges 0:1:1500)"},
      {with(bullet, {"--zero", "3500"}), "the zero range must be above 0 and at most 3000 yd (--zero 3500)"},
      {with(bullet, {"--qnh", "30", "--station-pressure", "25"}), "give the station pressure or the QNH, not both (--qnh 30)"},
      {with(bullet, {"--twist", "8", "--length", "1.2"}),
       "spin drift needs the twist, the bullet's length and its diameter together (--diameter is missing)"},
      {with(bullet, {"--twist", "0", "--length", "1", "--diameter", ".3"}),
       "the twist must be from -100 to 100 in/turn, not 0 (--twist 0)"},
      {with(bullet, {"--latitude", "45"}), "the Earth's rotation needs the latitude and the azimuth together (--azimuth is missing)"},
      {with(bullet, {"--wind-from", "13"}), "the wind's clock direction must be above 0 and at most 12 o'clock (--wind-from 13)"},
      {with(bullet, {"--look-angle", "61"}), "the look angle must be from -60 to 60 deg (--look-angle 61)"},
      {with(bullet, {"--humidity", "101"}), "the humidity must be from 0 to 100 % (--humidity 101)"},
      {with(bullet, {"--temperature", "-100"}), "the temperature must be from -80 to 160 °F (--temperature -100)"},
      {with(bullet, {"--click", "0.25"}), "a click is a value and moa or mil, as 0.25moa or 0.1mil (--click 0.25)"},
      {with(bullet, {"--true-by", "bc"}), "truing needs the drop seen: give --true-drop (--true-by bc)"},
      {with(bullet, {"--true-drop", "1000:30"}),
       "the drop seen needs its unit: in, cm, moa or mil, as 1000:34.6moa (--true-drop 1000:30)"},
      {with(bullet, {"--true-drop", "1000:30moa", "--true-by", "xx"}),
       "truing changes mv (the muzzle velocity) or bc (--true-by xx)"},
      {with(bullet, {"--true-drop", "1000:500moa"}),
       "no muzzle velocity from 1355 ft/s to 5420 ft/s gives an elevation correction of 500 MOA at 1000 yd in the card's "
       "conditions (--true-drop 1000:500moa)"},
      {with(bullet, {"--velocity", "400", "--zero", "3000"}),
       "no barrel elevation up to 45 degrees puts the bullet on the line of sight at 3000 yd: the zero is beyond its reach "
       "(--zero 3000)"},
      {with(bullet, {"--velocity", "300", "--ranges", "0:500:3000"}),
       "2200 yd is beyond the bullet's reach: it turns away from the line of sight before it (--ranges 0:500:3000)"},
      {with(bullet, {"--velocity", "900", "--look-angle", "60", "--ranges", "0:500:3000"}),
       "the bullet cannot climb to 2600 yd up a line of sight 60 degrees uphill: it turns away from the line of sight before "
       "it (--look-angle 60)"},
      {with(bullet, {"--vital", "41"}), "the vital zone must be above 0 and at most 40 in (--vital 41)"},
      {with(bullet, {"--velocity", "6000"}),
       "the muzzle velocity is Mach 5.37 through the air, outside the G7 drag table (Mach 0.00 to 5.00)"},
      {with(bullet, {"--drag", "g5"}), "--drag g5: none of g1, g7, and no such file"},
      {with(bullet, {"--svg-size", "cap"}), "--svg-size goes with --svg FILE"},
      {with(bullet, {"--svg", "card.svg", "--svg-size", "big"}), "--svg-size: 'big' is none of page, cap"},
      {with(bullet, {"--svg", "card.svg", "--svg-size", "cap", "--ranges", "0:25:1000"}),
       "a scope-cap card holds at most 36 rows; this one has 41 (--svg-size cap)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const CommandResult r = test::run_travo_command(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "travo card: " + c.err + "\n");
    EXPECT_EQ(r.out, "");
  }
}

TEST(CardCommand, AProfileKeepsTheEntriesAndTheCommandLineOverridesThem) {
  test::TemporaryDirectory dir;
  const fs::path saved = dir.path() / "rifle.txt";
  const CommandResult first = run_in(dir.path(), with(kReadmeCard, {"--title", "6.5 \"Creedmoor\" # 140", "--format", "csv",
                                                                    "--save-profile", saved.string()}));
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string profile = test::file_contents(saved);
  EXPECT_NE(profile.find("units us\n"), std::string::npos) << profile;
  EXPECT_NE(profile.find("velocity 2710\n"), std::string::npos) << profile;
  EXPECT_NE(profile.find("title \"6.5 \\\"Creedmoor\\\" # 140\"\n"), std::string::npos) << profile;
  // Read back, the same card; under any --units of the settings the profile's own units hold.
  const CommandResult again = run_in(dir.path(), {"card", "--profile", saved.string(), "--format", "csv"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, first.out);
  EXPECT_NE(again.err.find("units: us (from --profile " + saved.string() + ")"), std::string::npos) << again.err;
  // The command line over the profile.
  const CommandResult faster = run_in(dir.path(), {"card", "--profile", saved.string(), "--velocity", "2800", "--format", "csv"});
  ASSERT_EQ(faster.status, 0) << faster.err;
  EXPECT_NE(faster.out, first.out);
  EXPECT_EQ(test::parse_csv(faster.out)[1][1].substr(0, 4), "2668");
  // Bands on the command line take the place of the profile's coefficient.
  const CommandResult bands = run_in(dir.path(), {"card", "--profile", saved.string(), "--bc-bands", "2000:.3,2500:.31"});
  EXPECT_EQ(bands.status, 0) << bands.err;
  EXPECT_NE(bands.out.find("G7 BC bands 2000 ft/s 0.3, 2500 ft/s 0.31"), std::string::npos) << bands.out;
  // A profile in U.S. units is not read as metric figures.
  const CommandResult metric = run_in(dir.path(), {"card", "--profile", saved.string(), "--units", "metric"});
  EXPECT_EQ(metric.status, 2);
  EXPECT_EQ(metric.err, "travo card: the profile's entries are in us units: give --units us, or no --units (--profile " +
                            saved.string() + ")\n");
}

TEST(CardCommand, AProfileThatCannotBeReadIsRefusedWithItsLine) {
  test::TemporaryDirectory dir;
  const std::string unknown = test::write_file(dir.path() / "unknown.txt", "bc 0.3\n# a comment\nweigth 140\n");
  const std::string twice = test::write_file(dir.path() / "twice.txt", "bc 0.3\nbc 0.4\n");
  const std::string units = test::write_file(dir.path() / "units.txt", "units imperial\n");
  const std::string large = test::write_file(dir.path() / "large.txt", std::string(70 * 1024, '#'));
  const std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path, err;
  } cases[] = {
      {unknown, "--profile " + unknown + ": line 3: 'weigth' is not an entry of the card"},
      {twice, "--profile " + twice + ": line 2: the option 'bc' is given again (first on line 1)"},
      {units, "--profile " + units + ": line 1: 'imperial' is none of us, metric, mixed"},
      {large, "--profile " + large + ": is larger than 64 KiB: it is not a profile"},
      {fifo, "--profile " + fifo + ": is a FIFO; only a file is read"},
      {dir.path().string(), "--profile " + dir.path().string() + ": is a directory; only a file is read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const CommandResult r = run_in(dir.path(), {"card", "--profile", c.path, "--weight", "140", "--velocity", "2700"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "travo card: " + c.err + "\n");
  }
}

TEST(CardCommand, SavingAProfileWritesItWholeOrSaysWhy) {
  test::TemporaryDirectory dir;
  const fs::path profile = dir.path() / "rifle.txt";
  std::ofstream(profile) << "old\n";
  ::chmod(profile.c_str(), 0640);
  ASSERT_EQ(run_in(dir.path(), with(kReadmeCard, {"--save-profile", profile.string()})).status, 0);
  EXPECT_TRUE(test::file_contents(profile).starts_with("# The entries of a range card"));
  EXPECT_EQ(fs::status(profile).permissions() & fs::perms::all, fs::perms(0640));
  const struct {
    std::string path, err;
  } cases[] = {
      {(dir.path() / "missing" / "p.txt").string(),
       "--save-profile " + (dir.path() / "missing" / "p.txt").string() + ": cannot be written (No such file or directory)"},
      {dir.path().string(), "--save-profile " + dir.path().string() + ": is a directory; only a file is written"},
      {"/dev/full", "--save-profile /dev/full: is a device; only a file is written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const CommandResult r = run_in(dir.path(), with(kReadmeCard, {"--save-profile", c.path}));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "travo card: " + c.err + "\n");
  }
  // Nothing is left beside the profile: no temporary.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1u);
}

// A profile or a chart named by a link is written to the file it points at, the link kept.
TEST(CardCommand, WritingThroughALinkKeepsTheLink) {
  test::TemporaryDirectory dir;
  fs::create_directories(dir.path() / "real");
  for (const char* option : {"--save-profile", "--svg"}) {
    SCOPED_TRACE(option);
    const fs::path target = dir.path() / "real" / (std::string(option + 2) + ".out");
    const fs::path link = dir.path() / (std::string(option + 2) + ".link");
    std::ofstream(target) << "old\n";
    fs::create_symlink(target, link);
    const CommandResult r = run_in(dir.path(), with(kReadmeCard, {option, link.string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_NE(test::file_contents(target), "old\n");
    EXPECT_EQ(test::file_contents(link), test::file_contents(target));
  }
  // Nothing is left beside the files: no temporary.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path() / "real")) ++files;
  EXPECT_EQ(files, 2u);
}

TEST(CardCommand, ADragFunctionFromAFileIsUsedAsTheStandardOnesAre) {
  test::TemporaryDirectory dir;
  const fs::path file = dir.path() / "g7.csv";
  std::ofstream(file) << calculations::drag_points_text(ballistics::standard_drag_knots(ballistics::DragFunction::G7));
  const CommandResult standard = run_in(dir.path(), with(kReadmeCard, {"--format", "csv"}));
  const CommandResult own = run_in(dir.path(), with(kReadmeCard, {"--format", "csv", "--drag", file.string()}));
  ASSERT_EQ(own.status, 0) << own.err;
  EXPECT_EQ(own.out, standard.out);
  // A profile names its drag file beside itself.
  std::ofstream(dir.path() / "rifle.txt") << "drag g7.csv\nbc 0.305\nweight 140\nvelocity 2710\n";
  fs::create_directories(dir.path() / "elsewhere");
  const CommandResult from_profile =
      run_in(dir.path() / "elsewhere", {"card", "--profile", (dir.path() / "rifle.txt").string(), "--units", "us", "--format", "csv"});
  ASSERT_EQ(from_profile.status, 0) << from_profile.err;
  // Saved, the drag file goes by its whole path, and the profile reads from anywhere.
  const fs::path saved = dir.path() / "elsewhere" / "saved.txt";
  ASSERT_EQ(run_in(dir.path(), with(kReadmeCard, {"--drag", "g7.csv", "--save-profile", saved.string()})).status, 0);
  EXPECT_NE(test::file_contents(saved).find("drag " + (dir.path() / "g7.csv").string() + "\n"), std::string::npos);
  const CommandResult resaved = run_in(dir.path() / "elsewhere", {"card", "--profile", "saved.txt", "--format", "csv"});
  ASSERT_EQ(resaved.status, 0) << resaved.err;
  EXPECT_EQ(resaved.out, standard.out);
  std::ofstream(dir.path() / "bad.csv") << "mach,cd\n0.5,0.2\n0.4,0.3\n";
  const CommandResult bad = run_in(dir.path(), with(kReadmeCard, {"--drag", (dir.path() / "bad.csv").string()}));
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "travo card: line 3: Mach 0.4 does not rise above the Mach 0.5 of line 2: the Mach numbers must rise from "
                     "line to line (--drag " + (dir.path() / "bad.csv").string() + ")\n");
}

TEST(CardCommand, TruingRecoversTheVelocityThatGaveTheDrop) {
  if (!test::have_python3()) GTEST_SKIP() << "python3 reads the JSON";
  const auto json = test::parse_json(test::run_travo_command(with(kReadmeCard, {"--format", "json"})).out);
  ASSERT_TRUE(json.ok);
  const std::string seen = "1000:" + json.leaves.at("rows.9.elevation_moa") + "moa";
  std::vector<std::string> slower = kReadmeCard;
  slower[8] = "2600";  // the velocity
  const CommandResult trued = test::run_travo_command(with(slower, {"--true-drop", seen, "--format", "json"}));
  ASSERT_EQ(trued.status, 0) << trued.err;
  EXPECT_TRUE(trued.err.starts_with("travo card: trued the muzzle velocity to 2710.0 ft/s (2600 given) from the drop seen, 1000:"))
      << trued.err;
  const auto again = test::parse_json(trued.out);
  EXPECT_EQ(again.leaves.at("trued.quantity"), "mv");
  EXPECT_NEAR(leaf(again, "trued.value"), 2710.0, 1e-3);
  EXPECT_NEAR(leaf(again, "rows.9.path"), leaf(json, "rows.9.path"), 1e-4);
  EXPECT_NEAR(leaf(again, "stability"), leaf(json, "stability"), 1e-6);
  // Truing by the coefficient, in bands: every band by one factor.
  const CommandResult bands = test::run_travo_command(
      {"card", "--units", "us", "--bc-bands", "2000:.29,2500:.3", "--weight", "140", "--velocity", "2710", "--true-drop",
       "1000:30moa", "--true-by", "bc", "--format", "json"});
  ASSERT_EQ(bands.status, 0) << bands.err;
  const auto banded = test::parse_json(bands.out);
  EXPECT_EQ(banded.leaves.at("trued.quantity"), "bc");
  EXPECT_NEAR(leaf(banded, "trued.bands.0.bc") / 0.29, leaf(banded, "trued.value"), 1e-12);
  EXPECT_NEAR(leaf(banded, "trued.bands.1.bc") / 0.3, leaf(banded, "trued.value"), 1e-12);
  EXPECT_NEAR(leaf(banded, "rows.9.elevation_moa"), 30.0, 1e-6);
}

TEST(CardCommand, TheMaximumPointBlankRange) {
  if (!test::have_python3()) GTEST_SKIP() << "python3 reads the JSON";
  const CommandResult r = test::run_travo_command(with(kReadmeCard, {"--vital", "8", "--format", "json"}));
  ASSERT_EQ(r.status, 0) << r.err;
  const auto json = test::parse_json(r.out);
  const double zero = leaf(json, "mpbr.zero"), near_zero = leaf(json, "mpbr.near_zero"), far = leaf(json, "mpbr.far_zero");
  const double longest = leaf(json, "mpbr.max_range");
  EXPECT_EQ(zero, far);
  EXPECT_GT(near_zero, 10);
  EXPECT_LT(near_zero, 60);
  EXPECT_GT(zero, 200);
  EXPECT_GT(longest, zero);
  EXPECT_LT(longest, 400);
  EXPECT_EQ(json.leaves.at("units.mpbr"), "yd");
  // The card itself stays at its zero (the head wind's part aside).
  EXPECT_NEAR(leaf(json, "rows.0.path"), 0.0, 1e-3);
  const CommandResult text = test::run_travo_command(with(kReadmeCard, {"--vital", "8"}));
  EXPECT_NE(text.out.find("Point-blank range (vital zone 8 in): zero at "), std::string::npos) << text.out;
}

TEST(CardCommand, ABulletThatMayTumbleIsSaidAndTheCardStillPrinted) {
  std::vector<std::string> slow = kReadmeCard;
  slow[14] = "14";  // the twist
  const CommandResult r = test::run_travo_command(slow);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "travo card: warning: the stability factor is 0.64, below 1.0: the bullet may tumble, and the card assumes "
                   "it flies point first\n");
  EXPECT_NE(r.out.find("stability factor 0.64 (unstable)"), std::string::npos);
}

TEST(CardCommand, ThePrintableCardsShowTheTable) {
  if (!test::have_python3()) GTEST_SKIP() << "python3 parses the SVG";
  test::TemporaryDirectory dir;
  for (const std::string size : {"page", "cap"}) {
    SCOPED_TRACE(size);
    const fs::path svg = dir.path() / (size + ".svg");
    const CommandResult r = run_in(dir.path(), with(kReadmeCard, {"--title", "6.5 & 140", "--ranges", "100:100:1500", "--svg",
                                                                  svg.string(), "--svg-size", size}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto document = test::parse_xml(test::file_contents(svg));
    ASSERT_TRUE(document.ok) << document.error;
    test::expect_self_contained_svg(document);
    const auto texts = test::texts_of(document);
    const auto shows = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(shows(size == "cap" ? "6.5 & 140" : "Range card: 6.5 & 140"));
    EXPECT_TRUE(shows("1500"));
    EXPECT_TRUE(shows("t"));  // the transonic rows marked
    if (size == "cap") {
      EXPECT_EQ(document.elements.front().attributes.at("width"), "50mm");
      EXPECT_EQ(document.elements.front().attributes.at("height"), "90mm");
      EXPECT_TRUE(shows("U 117"));
      EXPECT_TRUE(shows("L 23"));
      EXPECT_FALSE(shows("1572"));  // no velocities on a cap
    } else {
      EXPECT_TRUE(shows("Sight: zero 100 yd, sight height 1.5 in, clicks 0.25 MOA"));
      EXPECT_TRUE(shows("1572"));
      EXPECT_TRUE(shows("117"));
      EXPECT_TRUE(shows("-305.9"));
    }
  }
  const CommandResult into_dir = run_in(dir.path(), with(kReadmeCard, {"--svg", dir.path().string()}));
  EXPECT_EQ(into_dir.status, 2);
  EXPECT_EQ(into_dir.err, "travo card: --svg " + dir.path().string() + ": is a directory; only a file is written\n");
}

TEST(CardCommand, TheReadmesCardIsWhatTheCommandPrints) {
  test::TemporaryDirectory dir;
  const fs::path docs = fs::path(TRAVO_SOURCE_DIR) / "docs";
  const std::vector<std::string> card = with(kReadmeCard, {"--title", "6.5 mm 140 gr, 1:8 twist"});
  const CommandResult text = run_in(dir.path(), card);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, test::file_contents(docs / "card.txt"));
  const std::string readme = test::file_contents(fs::path(TRAVO_SOURCE_DIR) / "README.md");
  for (const std::string& line : test::text_lines(text.out))
    if (!line.empty()) {
      EXPECT_NE(readme.find("\n    " + line + "\n"), std::string::npos) << line;
    }
  for (const std::string size : {"page", "cap"}) {
    const fs::path svg = dir.path() / "card.svg";
    ASSERT_EQ(run_in(dir.path(), with(card, {"--svg", svg.string(), "--svg-size", size})).status, 0);
    EXPECT_EQ(test::file_contents(svg), test::file_contents(docs / (size == "cap" ? "card-cap.svg" : "card.svg"))) << size;
  }
}

TEST(StabilityCommand, TheFactorWhatItMeansAndTheTwistForOneWanted) {
  const CommandResult r = test::run_travo_command({"stability", "--units", "us", "--weight", "140", "--diameter", "0.264",
                                                   "--length", "1.37", "--twist", "8", "--velocity", "2710", "--altitude", "5000",
                                                   "--sg", "1.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Stability factor SG (Miller) for a twist of 8 in/turn: 1.97, stable"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("SG below 1.0: unstable"), std::string::npos);
  EXPECT_NE(r.out.find("1.4 and above: stable"), std::string::npos);
  EXPECT_NE(r.out.find("Slowest twist for SG 1.5: 9.17 in/turn"), std::string::npos) << r.out;
  if (test::have_python3()) {
    const auto json = test::parse_json(test::run_travo_command({"stability", "--units", "metric", "--weight", "9.07", "--diameter",
                                                                "0.67", "--length", "3.48", "--sg", "1.4", "--format", "json"})
                                           .out);
    ASSERT_TRUE(json.ok) << json.error;
    EXPECT_EQ(json.leaves.at("command"), "stability");
    EXPECT_EQ(json.leaves.at("results.sg"), "null");
    EXPECT_GT(leaf(json, "results.twist_for_sg"), 20);
    EXPECT_EQ(json.leaves.at("units.twist_for_sg"), "cm/turn");
    EXPECT_EQ(json.leaves.at("entries.muzzle_velocity"), "853.44");  // 2800 ft/s
  }
  const struct {
    std::vector<std::string> args;
    std::string err;
  } refusals[] = {
      {{"stability", "--weight", "140", "--length", "1.37", "--twist", "8"}, "the bullet's diameter is needed (--diameter is missing)"},
      {{"stability", "--weight", "140", "--diameter", ".264", "--length", "1.37"},
       "give the twist, or the stability factor wanted (--sg) for the slowest twist (--twist is missing)"},
      {{"stability", "--units", "us", "--weight", "140", "--diameter", ".264", "--length", "1.37", "--twist", "8", "--sg", "0"},
       "the stability factor wanted must be above 0 and at most 10 (--sg 0)"},
  };
  for (const auto& c : refusals) {
    const CommandResult refused = test::run_travo_command(c.args);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "travo stability: " + c.err + "\n");
  }
}

}  // namespace
}  // namespace travo
