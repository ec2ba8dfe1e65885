// travo group through real runs: the figures of the example archive against an independent
// computation (scripts/target_example.py, its output below) in each unit system and format, the
// list of its strings, plain files of impacts in each unit, the target drawn (SVG read by an XML
// parser and rendered where rsvg-convert is, the terminal plot in both locales), and every refusal.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "support/command_run.h"
#include "support/files.h"
#include "support/svg_checks.h"

namespace travo {
namespace {

using test::CommandResult;
namespace fs = std::filesystem;

// The name holds blanks and commas, so it has to reach the command as one argument, and the
// messages below repeat it whole.
const std::string kArchive =
    std::string(TRAVO_SOURCE_DIR) + "/docs/examples/target/2024-06-08 300 yards, ladder 40.6 to 42.4 gr, archive.csv";

// Runs the command with "group" put before the arguments, nothing on standard input, and TRAVO and
// HOME pointed at a temporary directory, so that the settings of whoever runs the tests cannot
// change the figures. A test that needs standard input calls run_command itself.
CommandResult travo(std::vector<std::string> args, const std::map<std::string, std::string>& env = {}) {
  // Static, so one directory serves every call and lasts until the test program ends; what one run
  // leaves there, the next one finds.
  static const test::TemporaryDirectory home;
  std::map<std::string, std::string> all = {{"TRAVO", home.path().string()}, {"HOME", home.path().string()}};
  // Assigned after the defaults, so a caller's TRAVO or HOME would replace the ones above.
  for (const auto& [name, value] : env) all[name] = value;
  args.insert(args.begin(), "group");
  return test::run_command({args, "", all, home.path()});
}

// The figures of string 4 (shots 1, 2, 3, 5 and 6; (4) hidden) in the order of the CSV's columns
// after "entries": es, mean radius, sx, sy, sigma and its 95% interval, CEP, the centre and its
// intervals, in the length unit, then MOA, then mil. python3 scripts/target_example.py.
using Block = std::array<double, 14>;
// The same fourteen figures three times over, in the order in which the CSV has its three groups
// of columns.
struct UnitFigures {
  Block length, moa, mil;
};
// The angles follow from the length and the distance: 300 yd is 10800 in., and 0.466154 in. over
// that is 0.0000431625 rad, which is 0.0431625 mil or 0.148382 MOA. The intervals of the centre
// lie evenly about it: 0.038 less and plus 0.142764 gives -0.104764 and 0.180764.
const UnitFigures kUs = {
    {0.466154480832, 0.174352969285, 0.114978258814, 0.167720004770, 0.143788038445, 0.0971226420308, 0.275464937369,
     0.169297477584, 0.038, -0.006, -0.104764364546, 0.180764364546, -0.214251891701, 0.202251891701},
    {0.148381579646, 0.0554982738042, 0.0365987164755, 0.0533869356247, 0.0457691541495, 0.0309150971298, 0.0876832128426,
     0.0538890608164, 0.0120957756749, -0.00190985931710, -0.0333475329537, 0.0575390842994, -0.0681984952532,
     0.0643787766204},
    {0.0431624519021, 0.0161437934509, 0.0106461350750, 0.0155296300700, 0.0133137072627, 0.00899283722483, 0.0255060127138,
     0.0156756923676, 0.00351851851850, -0.000555555555555, -0.00970040412433, 0.0167374411601, -0.0198381381179,
     0.0187270270072}};
// From the mm columns, in cm.
const UnitFigures kMetric = {
    {1.17046999107, 0.436093648691, 0.268328157300, 0.432434966209, 0.359861084309, 0.243070700804, 0.689411387223,
     0.423704047379, 0.08, -0.02, -0.253173412624, 0.413173412624, -0.556938929106, 0.516938929106},
    {0.146681956462, 0.0546507557751, 0.0336265768533, 0.0541922538836, 0.0450973782605, 0.0304613413801, 0.0863962441554,
     0.0530981051520, 0.0100255082262, -0.00250637705656, -0.0317274016357, 0.0517784180852, -0.0697949476814,
     0.0647821935702},
    {0.0426680515588, 0.0158972604496, 0.00978157470441, 0.0157638876558, 0.0131182955777, 0.00886084502761, 0.0251316486978,
     0.0154456126912, 0.00291630212889, -0.000729075532225, -0.00922912702743, 0.0150617312844, -0.0203025273050,
     0.0188443762411}};

// Matched to Block by index, so a key added or moved here needs the same change in every block of
// kUs and kMetric.
const std::vector<std::string> kKeys = {"es",       "mean_radius",         "sample_sd_x",          "sample_sd_y",
                                        "sigma",    "sigma_ci95_low",      "sigma_ci95_high",      "cep50",
                                        "centre_x", "centre_y",            "centre_x_t_ci95_low",  "centre_x_t_ci95_high",
                                        "centre_y_t_ci95_low", "centre_y_t_ci95_high"};

// Checks a printed figure against the exact one: three decimals, and no further off than rounding
// to them allows, which is half of the last place. The 1e-9 leaves room for a tie that binary
// fractions put slightly to one side.
void expect_shown(const std::string& shown, double exact, const std::string& what) {
  SCOPED_TRACE(what + " '" + shown + "'");
  // The count of decimals on the next line means nothing without a point. A failed ASSERT leaves
  // this helper alone; the calling test goes on to its next figure.
  ASSERT_NE(shown.find('.'), std::string::npos);
  EXPECT_EQ(shown.size() - shown.find('.') - 1, 3u);
  EXPECT_NEAR(std::stod(shown), exact, 0.0005 + 1e-9);
}

// Each CSV column against the figures, the angles' columns named with "_moa" and "_mil".
void expect_csv(const CommandResult& r, const UnitFigures& figures) {
  ASSERT_EQ(r.status, 0) << r.err;
  const auto records = test::parse_csv(r.out);
  ASSERT_EQ(records.size(), 2u);
  // The count of entries, then 14 columns for each of length, MOA and mil: 43 in all. This has to
  // hold before the loop below indexes the records.
  ASSERT_EQ(records[0].size(), 1 + 3 * kKeys.size());
  EXPECT_EQ(records[0][0], "entries");
  EXPECT_EQ(records[1][0], "5");
  const std::array<std::pair<std::string, const Block*>, 3> blocks = {{{"", &figures.length}, {"_moa", &figures.moa}, {"_mil", &figures.mil}}};
  for (std::size_t b = 0; b < blocks.size(); ++b)
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
      // Skips "entries" and the blocks before this one: for b = 1 and k = 2 it is 1 + 14 + 2 = 17,
      // the column sample_sd_x_moa.
      const std::size_t column = 1 + b * kKeys.size() + k;
      // csv_keys takes the unit off a heading, so that "es (in)" compares as "es"; the suffix of
      // the angle is part of the key and stays.
      EXPECT_EQ(test::csv_keys({records[0][column]})[0], kKeys[k] + blocks[b].first);
      expect_shown(records[1][column], (*blocks[b].second)[k], records[0][column]);
    }
}

TEST(GroupCommand, TheExampleArchivesFiguresAgainstAnIndependentComputation) {
  expect_csv(travo({kArchive, "--series", "4", "--units", "us", "--format", "csv"}), kUs);
  // For these figures mixed units are the US ones, so both runs share one expectation.
  expect_csv(travo({kArchive, "--series", "4", "--units", "mixed", "--format", "csv"}), kUs);
  // The metric figures are not the US ones converted: 1.17047 cm is 0.4608 in., against 0.4662 in.
  // from the inch columns. The two sets of columns differ in the archive, so a program that
  // converted inches would fail here.
  expect_csv(travo({kArchive, "--series", "4", "--units", "metric", "--format", "csv"}), kMetric);
}

TEST(GroupCommand, JsonHoldsTheFiguresTheirUnitsAndWhatWasRead) {
  const CommandResult r = travo({kArchive, "--series", "4", "--units", "us", "--format", "json"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;  // what was read is said beside the text only
  const auto parsed = test::parse_json(r.out);
  ASSERT_TRUE(parsed.ok) << parsed.error << r.out;
  // The leaves are keyed by their dotted path, with array elements numbered from 0, and their
  // values are compared as text.
  const auto& leaf = parsed.leaves;
  EXPECT_EQ(leaf.at("command"), "group");
  EXPECT_EQ(leaf.at("unit_system"), "us");
  EXPECT_EQ(leaf.at("results.entries"), "5");
  for (std::size_t k = 0; k < kKeys.size(); ++k) {
    EXPECT_NEAR(std::stod(leaf.at("results." + kKeys[k])), kUs.length[k], 0.0005 + 1e-9) << kKeys[k];
    EXPECT_EQ(leaf.at("units." + kKeys[k]), "in");
    EXPECT_EQ(leaf.at("units." + kKeys[k] + "_moa"), "MOA");
    EXPECT_EQ(leaf.at("units." + kKeys[k] + "_mil"), "mil");
  }
  EXPECT_EQ(leaf.at("source.format"), "target");
  EXPECT_EQ(leaf.at("source.series"), "4");
  EXPECT_EQ(leaf.at("source.label"), "Jun 8 2024, A. Reloader, 6.5 mm 41.5 gr, 300y, 0.46 inch");
  EXPECT_EQ(leaf.at("source.unit"), "in");
  EXPECT_EQ(leaf.at("source.file_unit"), "in");
  EXPECT_EQ(leaf.at("source.distance"), "300");
  EXPECT_EQ(leaf.at("units.distance"), "yd");
  EXPECT_EQ(leaf.at("source.distance_source"), "the title line");
  EXPECT_EQ(leaf.at("source.left_out.0.id"), "(4)");
  EXPECT_EQ(leaf.at("source.left_out.0.why"), "hidden");
  // Index 4 is the fifth shot counted. Its id is 6 because the hidden (4) is among left_out and
  // takes no place here.
  EXPECT_EQ(leaf.at("source.impacts.4.id"), "6");
  EXPECT_EQ(leaf.at("source.impacts.4.x"), "0.1");
  EXPECT_EQ(leaf.at("source.impacts.4.y"), "-0.22");
  // The target's own 0.46 in. against the ES of the shots it counts, 0.466 in.
  EXPECT_EQ(leaf.at("source.device_group_size"), "0.46");
  // The figure read would round to 0.47, yet it agrees with 0.46, so the check must allow for more
  // than rounding.
  EXPECT_EQ(leaf.at("source.device_group_unit"), "in");
  EXPECT_EQ(leaf.at("source.device_group_read"), "0.466");
  EXPECT_EQ(leaf.at("source.device_group_agrees"), "true");

  // In metric, from the mm columns: the distance in m, the same check in the target's inches.
  const auto metric = test::parse_json(travo({kArchive, "--series", "4", "--units", "metric", "--format", "json"}).out);
  ASSERT_TRUE(metric.ok);
  EXPECT_EQ(metric.leaves.at("source.unit"), "cm");
  EXPECT_EQ(metric.leaves.at("source.file_unit"), "mm");
  // 300 yd times 0.9144 is 274.32 m, shown to one decimal.
  EXPECT_EQ(metric.leaves.at("source.distance"), "274.3");
  EXPECT_EQ(metric.leaves.at("units.distance"), "m");
  EXPECT_EQ(metric.leaves.at("units.es"), "cm");
  // Here 1.170 cm, or 0.461 in., is held against the same 0.46 in.
  EXPECT_EQ(metric.leaves.at("source.device_group_agrees"), "true");
}

TEST(GroupCommand, TheTextOfOneStringAndWhatWasReadOnStandardError) {
  const CommandResult r = travo({kArchive, "--series", "4", "--units", "us"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> lines = test::text_lines(r.out);
  // The title, the heading with the units, and the eleven rows listed below.
  ASSERT_EQ(lines.size(), 13u) << r.out;
  EXPECT_EQ(lines[0], "Group of 5 shots at 300 yds");
  // Each line: its label, then the figure in in., MOA and mil; an interval "low to high".
  const auto row = [](const std::string& label, const std::string& in, const std::string& moa, const std::string& mil) {
    return std::vector<std::string>{label, in, moa, mil};
  };
  // The degrees in the labels come from the five shots: 2 x (5 - 1) = 8 for the chi-square
  // interval and 5 - 1 = 4 for Student's t. The centre's height in mil, -0.000556, rounds to
  // -0.001 and keeps its sign.
  const std::vector<std::vector<std::string>> expected = {
      row("Extreme spread", "0.466", "0.148", "0.043"),
      row("Mean radius", "0.174", "0.055", "0.016"),
      row("SD horizontal (x)", "0.115", "0.037", "0.011"),
      row("SD vertical (y)", "0.168", "0.053", "0.016"),
      row("Sigma (Rayleigh)", "0.144", "0.046", "0.013"),
      row("95%, chi-square (8 degrees)", "0.097 to 0.275", "0.031 to 0.088", "0.009 to 0.026"),
      row("CEP (50%)", "0.169", "0.054", "0.016"),
      row("Centre right (x)", "0.038", "0.012", "0.004"),
      row("95%, Student's t (4 degrees)", "-0.105 to 0.181", "-0.033 to 0.058", "-0.010 to 0.017"),
      row("Centre up (y)", "-0.006", "-0.002", "-0.001"),
      row("95%, Student's t (4 degrees)", "-0.214 to 0.202", "-0.068 to 0.064", "-0.020 to 0.019"),
  };
  EXPECT_NE(lines[1].find("in."), std::string::npos);
  EXPECT_NE(lines[1].find("MOA"), std::string::npos);
  EXPECT_NE(lines[1].find("mil"), std::string::npos);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(lines[k + 2]);
    // Each cell is looked for from the end of the one before it, so the cells must come in order
    // while the width of the blanks between them is free. A plain search from the start could find
    // the same digits in the wrong column.
    std::size_t at = 0;
    for (const std::string& cell : expected[k]) {
      at = lines[k + 2].find(cell, at);
      ASSERT_NE(at, std::string::npos) << cell;
      at += cell.size();
    }
    // The mil figure ends the line: no blanks and no further column may follow it.
    EXPECT_EQ(at, lines[k + 2].size());
  }
  // The whole of standard error is compared, so a warning or an extra line would fail here too.
  // The JSON run carries the same facts under "source" and leaves standard error empty.
  EXPECT_EQ(r.err, "travo group: " + kArchive +
                       ": target, string 4 of 7 \"Jun 8 2024, A. Reloader, 6.5 mm 41.5 gr, 300y, "
                       "0.46 inch\", 5 shots in in. at 300 yds (the title line); left out: (4) (hidden); the target's own group "
                       "size 0.46 in (read 0.466) agrees\n");
}

TEST(GroupCommand, EveryStringOfTheFilesIsAList) {
  // python3 scripts/target_example.py: each string's shots, ES, mean radius, sigma and centre (in.).
  const std::vector<std::vector<double>> expected = {
      {5, 1.66508258053, 0.575459968674, 0.507941925814, 0.364, -1.686},
      {5, 1.54508899420, 0.449438189027, 0.440511066830, 0.078, -0.584},
      {5, 0.483321838944, 0.194694374753, 0.163217646105, 0.014, 0.060},
      {5, 0.466154480832, 0.174352969285, 0.143788038445, 0.038, -0.006},
      {5, 0.712530701093, 0.275349296417, 0.229477667759, 0.018, 0.0},
      {5, 1.64401946460, 0.378515808828, 0.416893271714, -0.142, 0.896},
      {5, 1.39387947829, 0.449775159561, 0.408595154156, 0.028, 1.604},
  };
  // With no --series the archive's seven strings are all taken, and the output turns from the
  // figures of one group into a table with a row for each string.
  const CommandResult csv = travo({kArchive, "--units", "us", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto records = test::parse_csv(csv.out);
  ASSERT_EQ(records.size(), expected.size() + 1);
  EXPECT_EQ(test::csv_keys(records[0]), (std::vector<std::string>{"index", "label", "distance", "entries", "es", "mean_radius",
                                                                  "sigma", "centre_x", "centre_y", "device_group"}));
  // The raw heading is checked here because csv_keys above has dropped the unit.
  EXPECT_EQ(records[0][2], "distance (yd)");  // each column with its unit's symbol
  EXPECT_EQ(records[0][4], "es (in)");
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(records[k + 1][0], std::to_string(k + 1));
    EXPECT_EQ(records[k + 1][2], "300");
    EXPECT_EQ(records[k + 1][3], "5");
    // The first number of each expected row is the count of shots, checked as "5" above, so this
    // starts at 1: c = 1 is es in column 4 and c = 5 is centre_y in column 8.
    for (std::size_t c = 1; c < 6; ++c) expect_shown(records[k + 1][3 + c], expected[k][c], records[0][3 + c]);
    EXPECT_EQ(records[k + 1][9], "agrees");  // each title line's own size
  }
  const CommandResult text = travo({kArchive, "--units", "us", "--series", "2-3"});
  ASSERT_EQ(text.status, 0) << text.err;
  const std::vector<std::string> lines = test::text_lines(text.out);
  // Two lines of headings and one line for each of the two strings.
  ASSERT_EQ(lines.size(), 4u);
  // Wider than the terminal with its labels: the columns one blank apart.
  EXPECT_TRUE(lines[0].starts_with("String Label")) << lines[0];
  EXPECT_NE(lines[1].find("yds"), std::string::npos);
  // A string keeps its number in the files: the first row of the choice 2-3 is numbered 2, not 1,
  // so the number can be given back to --series.
  EXPECT_TRUE(lines[2].starts_with("     2 Jun 8 2024")) << lines[2];
  EXPECT_EQ(text.err, "travo group: 2 of 7 strings from " + kArchive + " (target)\n");
  const auto json = test::parse_json(travo({kArchive, "--units", "metric", "--format", "json"}).out);
  ASSERT_TRUE(json.ok);
  // The array counts from 0 and the index field from 1, so element 6 is string 7.
  EXPECT_EQ(json.leaves.at("series.6.index"), "7");
  EXPECT_EQ(json.leaves.at("series.0.distance"), "274.3");
  EXPECT_EQ(json.leaves.at("series.0.device_group"), "agrees");
  EXPECT_EQ(json.leaves.at("units.es"), "cm");
  EXPECT_EQ(json.leaves.at("source.format"), "target");
}

// The target's own size that disagrees with the shots is a warning in every format.
TEST(GroupCommand, ATargetsOwnSizeThatDisagreesIsAWarning) {
  test::TemporaryDirectory dir;
  std::string text = test::file_contents(kArchive);
  const std::string own = "300y,0.46 inch";
  // The text has to be in the archive: were it gone, find would give npos and replace would throw
  // std::out_of_range, ending the test instead of letting it run on an unchanged copy.
  text.replace(text.find(own), own.size(), "300y,0.52 inch");
  const std::string file = (dir.path() / "archive.csv").string();
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the command reads it.
  std::ofstream(file, std::ios::binary) << text;
  for (const char* format : {"text", "json"}) {
    const CommandResult r = travo({file, "--series", "4", "--units", "us", "--format", format});
    // A disagreement is a warning and not a refusal: the status stays 0 and the figures are still
    // written.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("travo group: " + file + " string 4: warning: the target's own group size disagrees with the shots read: "
                         "0.52 in (read 0.466)\n"),
              std::string::npos)
        << r.err;
  }
}

// A distance given that is not the target's: its own MOA columns say so, in every format.
TEST(GroupCommand, TheTargetsOwnAnglesCheckADistanceGiven) {
  // The true distance given by hand must pass without a word on standard error.
  const CommandResult right = travo({kArchive, "--series", "4", "--units", "us", "--distance", "300", "--format", "json"});
  ASSERT_EQ(right.status, 0) << right.err;
  EXPECT_EQ(right.err, "");
  EXPECT_EQ(test::parse_json(right.out).leaves.at("source.device_angles_agree"), "true");
  // The lengths are as measured whatever the distance, but their angles shrink with it: the
  // extreme spread of 0.148 MOA at 300 yds would be 0.135 MOA at 330. That tenth is what gives the
  // wrong distance away.
  const CommandResult wrong = travo({kArchive, "--series", "4", "--units", "us", "--distance", "330", "--format", "json"});
  ASSERT_EQ(wrong.status, 0) << wrong.err;
  EXPECT_EQ(test::parse_json(wrong.out).leaves.at("source.device_angles_agree"), "false");
  EXPECT_NE(wrong.err.find("string 4: warning: the target's own MOA columns disagree with its lengths at 330 yds (--distance): "
                           "is that its distance?"),
            std::string::npos)
      << wrong.err;
}

// A plain file of x and y in each unit the header names: the same shots (python3: group() of
// (12, -3.5), (-8.5, 6), (3, 14.5), (-15, -9) mm, its ES and sigma in inches and in MOA at 100 m).
TEST(GroupCommand, PlainFilesOfImpactsInEachUnit) {
  test::TemporaryDirectory dir;
  const auto write = [&](const std::string& name, const std::string& text) { return test::write_file(dir.path() / name, text); };
  // The spread is between (3, 14.5) and (-15, -9): the root of 18² + 23.5² is 29.6015 mm, or
  // 1.16541 in. Over 100 m that is 0.000296015 rad, or 1.01763 MOA.
  const double es_in = 1.16541418233, sigma_in = 0.441836690727, es_moa = 1.01762527613;
  struct Case {
    std::string header;
    double per_mm;  // of the file's unit
  };
  for (const Case& c : {Case{"x (mm),y (mm)", 1.0}, Case{"x (cm),y (cm)", 0.1}, Case{"x (in),y (in)", 1 / 25.4},
                        Case{"y (inch),x (inch)", 1 / 25.4}}) {
    SCOPED_TRACE(c.header);
    // The last case has y as its first column, so it passes only if the columns are found by their
    // headings and not by their place.
    const bool swapped = c.header.starts_with("y");
    std::string text = c.header + "\n";
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{12, -3.5}, {-8.5, 6}, {3, 14.5}, {-15, -9}}) {
      char row[80];
      // Nine decimals keep the loss from writing the converted values far below the third decimal
      // compared later.
      std::snprintf(row, sizeof row, "%.9f,%.9f\n", (swapped ? y : x) * c.per_mm, (swapped ? x : y) * c.per_mm);
      text += row;
    }
    const std::string file = write("impacts.csv", text);
    const CommandResult r = travo({file, "--distance", "100", "--units", "metric", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = test::parse_json(r.out);
    ASSERT_TRUE(json.ok);
    // The expectation is in inches and the metric report in cm, hence the 2.54.
    EXPECT_NEAR(std::stod(json.leaves.at("results.es")), es_in * 2.54, 0.0005 + 1e-9);
    EXPECT_NEAR(std::stod(json.leaves.at("results.es_moa")), es_moa, 0.0005 + 1e-9);
    EXPECT_EQ(json.leaves.at("source.format"), "plain");
    EXPECT_EQ(json.leaves.at("source.distance_source"), "--distance");
    // A plain file has no size of its own to check against; the JSON null arrives here as the text
    // "null".
    EXPECT_EQ(json.leaves.at("source.device_group_size"), "null");
    // The same file without a distance: the lengths are still worked out, and the angles are null
    // and not zero.
    const auto us = test::parse_json(travo({file, "--units", "us", "--format", "json"}).out);
    ASSERT_TRUE(us.ok);
    EXPECT_NEAR(std::stod(us.leaves.at("results.sigma")), sigma_in, 0.0005 + 1e-9);
    EXPECT_EQ(us.leaves.at("results.es_moa"), "null");  // no distance: no angle
    EXPECT_EQ(us.leaves.at("source.distance"), "null");
  }
  // Without a distance the text has no angles, and says why.
  const std::string mm = write("mm.csv", "x (mm),y (mm)\n12,-3.5\n-8.5,6\n3,14.5\n-15,-9\n");
  // In the text the angle columns disappear altogether, where JSON keeps their keys with null.
  const CommandResult text = travo({mm, "--units", "us"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(test::text_lines(text.out)[0], "Group of 4 shots");
  EXPECT_EQ(test::text_lines(text.out)[1].find("MOA"), std::string::npos);
  EXPECT_NE(text.err.find("; no distance (give --distance): no MOA or mil"), std::string::npos) << text.err;
  // Angles in MOA at 1000 yd (python3: tan of each times 36000 in., then group()).
  const std::string moa = write("moa.csv", "x (moa),y (moa)\n0.25,-0.5\n1,0.125\n-0.75,0.3\n");
  // Angles need the distance to become lengths. The widest pair is 1.75 by 0.175 MOA apart, or
  // 1.75873 MOA; at 1000 yd one MOA is 10.472 in., which makes 18.417 in.
  const auto angles = test::parse_json(travo({moa, "--distance", "1000", "--units", "us", "--format", "json"}).out);
  ASSERT_TRUE(angles.ok);
  EXPECT_NEAR(std::stod(angles.leaves.at("results.es")), 18.4173594141, 0.0005 + 1e-9);
  EXPECT_NEAR(std::stod(angles.leaves.at("results.es_moa")), 1.75872812024, 0.0005 + 1e-9);
}

TEST(GroupCommand, SightersAndACalledFlyer) {
  // String 1 opens with two sighters: counted with --sighters, numbered in shooting order.
  const auto plain = test::parse_json(travo({kArchive, "--series", "1", "--units", "us", "--format", "json"}).out);
  ASSERT_TRUE(plain.ok);
  EXPECT_EQ(plain.leaves.at("results.entries"), "5");
  EXPECT_EQ(plain.leaves.at("source.left_out.0.id"), "S1");
  EXPECT_EQ(plain.leaves.at("source.left_out.1.why"), "sighter");
  // The five shots and the two sighters make seven, and leaving one out gives the six in the
  // title. With the sighters counted, --exclude 3 goes by the order of shooting, S1, S2, 1, and so
  // drops the shot whose id is 1. The size read for the target's own check stays 1.665, the spread
  // of the string's five shots in the list above.
  const CommandResult r = travo({kArchive, "--series", "1", "--sighters", "--exclude", "3", "--units", "us"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::text_lines(r.out)[0], "Group of 6 shots at 300 yds");
  // Counted with its sighters, the target's shot 1 is the third: named by both.
  EXPECT_NE(r.err.find("; left out: 3 (id 1) (excluded); the target's own group size 1.67 in (read 1.665) agrees"), std::string::npos)
      << r.err;
}

TEST(GroupCommand, EveryRefusalIsOneLineWithStatusTwo) {
  test::TemporaryDirectory dir;
  const auto write = [&](const std::string& name, const std::string& text) { return test::write_file(dir.path() / name, text); };
  // A readable file of velocities: it is refused for having no impacts, not for its format.
  const std::string radar = write("radar.csv", "Units velocity;fps;;\nShot ID;V0\n0001;2780\n0002;2790\n");
  const std::string moa = write("moa.csv", "x (moa),y (moa)\n0.25,-0.5\n1,0.125\n");
  const std::string bad = write("bad.csv", "x (in),y (in)\n0.5,1\n0.5o,1\n");
  const std::string empty = write("empty.csv", "x (in),y (in)\n,\n");
  const std::string missing = (dir.path() / "missing.csv").string();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each case is the arguments and the exact message after "travo group: ". The distances show the
  // order of the checks: "3oo" and "-300" fail on their characters, "." passes those but is not a
  // number, and 0 is a number but not above zero. "-300" is also taken as the value of --distance
  // and not as another option.
  const Case cases[] = {
      {{}, "no file given (travo group FILE...: a target's archive, a CSV file of x and y, or - for standard input)"},
      {{missing}, missing + ": no such file or directory"},
      {{radar}, radar + ": the file holds no impacts (no shot with its x and y)"},
      {{bad}, bad + ":3: x '0.5o' is not a number"},
      {{empty}, empty + ": the file holds no impacts (no shot with its x and y)"},
      {{moa}, "the file has its impacts in moa: give the distance to the target (--distance is missing)"},
      {{kArchive, "--distance", "0"}, "not a number above zero (--distance 0)"},
      {{kArchive, "--distance", "3oo"}, "digits and '.' only: a number above zero (--distance 3oo)"},
      {{kArchive, "--distance", "-300"}, "digits and '.' only: a number above zero (--distance -300)"},
      {{kArchive, "--distance", "."}, "not a number (--distance .)"},
      {{kArchive, "--series", "9"}, "there is no string 9: the files hold 7 (--series 9)"},
      {{kArchive, "--series", "2,2"}, "string 2 is named twice (--series 2,2)"},
      {{kArchive, "--series", "x"}, "not a list of string numbers (3, 3-5 or 2,7,9) (--series x)"},
      {{kArchive, "--series", "4", "--exclude", "9"}, "string 4 has no shot 9 (--exclude 9)"},
      {{kArchive, "--exclude", "1"}, "leaves shots out of one string: choose it with --series N (--exclude 1)"},
      {{kArchive, "--sighters=yes"}, "option '--sighters' takes no value"},
      {{kArchive, "--series", "4", "--plot", "--format", "csv"}, "--plot draws the target in the text format only"},
      {{kArchive, "--svg", (dir.path() / "t.svg").string()}, "--svg and --plot draw one string: choose it with --series N"},
      {{kArchive, "--series", "4", "--svg", dir.path().string()}, "--svg " + dir.path().string() + ": is a directory; only a file is written"},
      {{kArchive, "--units", "imperial"}, "--units: 'imperial' is none of us, metric, mixed"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    const CommandResult r = travo(c.args);
    EXPECT_EQ(r.status, 2);
    // Nothing may reach standard output, so a program reading it cannot mistake part of a report
    // for a result.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "travo group: " + c.message + "\n");
  }
  // One of the cases above names this file without choosing a string; its refusal must come before
  // anything is written.
  EXPECT_FALSE(fs::exists(dir.path() / "t.svg"));
}

// "-" reads standard input as travo stats does; every line that does not read is named.
TEST(GroupCommand, StandardInput) {
  // The travo helper passes an empty standard input, so this test calls run_command itself, with a
  // directory of its own for TRAVO and HOME.
  static const test::TemporaryDirectory home;
  const std::map<std::string, std::string> env = {{"TRAVO", home.path().string()}, {"HOME", home.path().string()}};
  const CommandResult r = test::run_command({{"group", "-", "--series", "4", "--units", "us", "--format", "csv"},
                                            test::file_contents(kArchive), env, home.path()});
  // The archive through a pipe must give the same figures as the archive read by its name.
  expect_csv(r, kUs);
  // Reading goes on after the first bad line, so both are reported in one run, each with its own
  // line number.
  const CommandResult bad = test::run_command({{"group", "-"}, "x (in),y (in)\n1,a\n2,b\n", env, home.path()});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "travo group: standard input:2: y 'a' is not a number\ntravo group: standard input:3: y 'b' is not a number\n");
}

TEST(GroupCommand, TheTargetAsSvg) {
  test::TemporaryDirectory dir;
  const std::string svg = (dir.path() / "group.svg").string();
  const CommandResult r = travo({kArchive, "--series", "4", "--units", "us", "--svg", svg});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(r.out.empty());  // the figures still go to standard output
  const test::XmlDocument doc = test::parse_xml(test::file_contents(svg));
  ASSERT_TRUE(doc.ok) << doc.error;
  test::expect_self_contained_svg(doc);
  // Each shot of the group a numbered circle (and one in the legend), the hidden one a cross
  // with its id, the centre a diamond, the mean radius a dashed circle.
  std::size_t shots = 0, dashed = 0;
  for (const test::XmlElement* c : test::elements_of(doc, "circle")) {
    // The radius tells the circles of shots from the one of the mean radius. at() throws for a
    // circle without r, which fails the test as well.
    if (c->attributes.at("r") == "8") ++shots;
    if (c->attributes.count("stroke-dasharray")) ++dashed;
  }
  EXPECT_EQ(shots, 5u + 1u);
  EXPECT_EQ(dashed, 1u);
  const std::vector<std::string> texts = test::texts_of(doc);
  // The hidden shot's "(4)" is among the labels: it is drawn though it does not count in the
  // figures.
  for (const char* text : {"1", "2", "3", "5", "6", "(4)", "right (in.)", "up (in.)", "scale: 0.1 in."})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
  bool caption = false;
  // The start of the caption is enough; what follows these figures is left free.
  for (const std::string& t : texts) caption = caption || t.starts_with("5 shots at 300 yds: extreme spread 0.466 in. (0.148 MOA)");
  EXPECT_TRUE(caption);
  // It renders where a renderer is installed.
  if (test::run_command({{"-c", "command -v rsvg-convert"}, "", {}, {}, "/bin/sh"}).status == 0) {
    const std::string png = (dir.path() / "group.png").string();
    // With sh -c the words after the script become $0 and $1, and the quotes around them keep a
    // path with blanks in one piece.
    EXPECT_EQ(test::run_command({{"-c", "rsvg-convert \"$0\" -o \"$1\"", svg, png}, "", {}, {}, "/bin/sh"}).status, 0);
    // An exit status of 0 alone would let an empty picture through.
    EXPECT_GT(fs::file_size(png), 1000u);
  }
}

TEST(GroupCommand, TheTargetInTheTerminalInEitherLocale) {
  for (const char* locale : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    const CommandResult r = travo({kArchive, "--series", "4", "--units", "us", "--plot"}, {{"LC_ALL", locale}});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = test::text_lines(r.out);
    // The figures take 13 lines by themselves, so more than 40 means that the plot was written as
    // well.
    ASSERT_GT(lines.size(), 40u);
    const bool unicode = std::string(locale) == "C.UTF-8";
    for (const std::string& line : lines) {
      std::size_t characters = 0;
      // Counts characters and not bytes: in UTF-8 a byte of the form 10xxxxxx continues a
      // character and is skipped. "┼" has three bytes and counts once, so the limit of 80 is one
      // of columns in both locales.
      for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      EXPECT_LE(characters, 80u) << line;
      if (!unicode) {
        // In the C locale every byte must be plain ASCII, the table's as well as the plot's.
        for (const char c : line) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << line;
      }
    }
    // The same marks in two alphabets: the plot has to choose by the locale passed in LC_ALL,
    // while the axis title and the caption below are the same in both.
    EXPECT_NE(r.out.find(unicode ? "┼" : "+"), std::string::npos);
    EXPECT_NE(r.out.find(unicode ? "◆ centre" : "X centre"), std::string::npos);
    EXPECT_NE(r.out.find("right (in.)"), std::string::npos);
    EXPECT_NE(r.out.find("5 shots at 300 yds: extreme spread 0.466 in. (0.148 MOA)"), std::string::npos);
  }
}

}  // namespace
}  // namespace travo
