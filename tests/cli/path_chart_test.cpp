// travo path --svg: the chart of the path for each zero range and of the drift, read back by a
// real XML parser and held against the figures of the table the same run prints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "support/command_run.h"
#include "support/svg_checks.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

struct ChartRun {
  std::string units, range, length, wind;  // the unit labels the chart must show
  std::vector<std::string> entries;
};

const ChartRun kRuns[] = {
    {"us", "yds", "in.", "10 mph",
     {"--interval", "100", "--sight-height", "1.5", "--weight", "150", "--velocity", "2800", "--bc", ".4", "--intervals", "3"}},
    {"metric", "mtr", "cm.", "16 kph",
     {"--interval", "150", "--sight-height", "4", "--weight", "9.72", "--velocity", "853", "--bc", ".4", "--intervals", "5",
      "--crosswind", "16"}},
};

// A panel's vertical scale read back from two of its tick labels: pixels to figures.
struct Scale {
  double y0 = 0, v0 = 0, per_pixel = 0;
  double value(double y) const { return v0 + (y - y0) * per_pixel; }
};

// The y tick labels (right-aligned left of the frame) between top and bottom.
Scale panel_scale(const test::XmlDocument& d, double top, double bottom) {
  std::vector<std::pair<double, double>> ticks;  // y of the line, value
  for (const auto* e : test::elements_of(d, "text")) {
    if (!e->attributes.count("text-anchor") || e->attributes.at("text-anchor") != "end") continue;
    const double y = std::stod(e->attributes.at("y")) - 4;
    if (y >= top && y <= bottom) ticks.emplace_back(y, std::stod(e->text));
  }
  if (ticks.size() < 2) return {};
  const auto& [y0, v0] = ticks.front();
  const auto& [y1, v1] = ticks.back();
  return {y0, v0, (v1 - v0) / (y1 - y0)};
}

TEST(PathChart, ThePathForEachZeroRangeAndTheDriftFromTheTablesFigures) {
  if (!test::have_python3()) GTEST_SKIP() << "python3 is needed to parse the SVG";
  for (const ChartRun& run : kRuns) {
    SCOPED_TRACE(run.units);
    const fs::path dir = fs::temp_directory_path() / ("travo-path-chart-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<std::string> args = {"path", "--units", run.units};
    args.insert(args.end(), run.entries.begin(), run.entries.end());
    std::vector<std::string> with_svg = args;
    with_svg.insert(with_svg.end(), {"--svg", (dir / "path.svg").string()});
    const test::CommandResult r = test::run_travo_command(with_svg);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, test::run_travo_command(args).out);  // the table as without the chart
    args.insert(args.end(), {"--format", "csv"});
    const auto table = test::parse_csv(test::run_travo_command(args).out);
    const test::XmlDocument d = test::parse_xml(test::file_contents(dir / "path.svg"));
    fs::remove_all(dir);
    ASSERT_TRUE(d.ok) << d.error;
    test::expect_self_contained_svg(d);

    const std::vector<std::string> texts = test::texts_of(d);
    std::vector<std::string> labels = {"Range (" + run.range + ")", "Path above the line of sight (" + run.length + ")",
                                       "Drift in a " + run.wind + " crosswind (" + run.length + ")", "line of sight"};
    const std::vector<std::string> keys = test::csv_keys(table.front());
    std::vector<std::size_t> path_columns;
    for (std::size_t c = 0; c < keys.size(); ++c)
      if (keys[c].starts_with("path_")) {
        path_columns.push_back(c);
        labels.push_back("zero " + keys[c].substr(5) + " " + run.range);
      }
    for (const std::string& label : labels) EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;

    // The line of sight, a line per zero range, then the drift; each point a figure of the table.
    const auto lines = test::elements_of(d, "polyline");
    ASSERT_EQ(lines.size(), path_columns.size() + 2);
    const std::size_t drift_column = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), "drift") - keys.begin());
    const Scale path_scale = panel_scale(d, 50, 390);
    const Scale drift_scale = panel_scale(d, 450, 790);
    ASSERT_NE(path_scale.per_pixel, 0.0);
    ASSERT_NE(drift_scale.per_pixel, 0.0);
    const auto expect_figures = [&](const test::XmlElement& line, std::size_t column, const Scale& scale) {
      const auto points = test::polyline_points(line);
      ASSERT_EQ(points.size(), table.size() - 1);
      for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(scale.value(points[i].y), std::stod(table[i + 1][column]), 0.05 + 0.06 * std::fabs(scale.per_pixel))
            << keys[column] << " at " << table[i + 1][0];
    };
    for (std::size_t j = 0; j < path_columns.size(); ++j) expect_figures(*lines[j + 1], path_columns[j], path_scale);
    expect_figures(*lines.back(), drift_column, drift_scale);
  }
}

TEST(PathChart, OnlyARegularFileOrANewOneIsWritten) {
  const fs::path dir = fs::temp_directory_path() / ("travo-path-chart-dir-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const test::CommandResult r = test::run_travo_command({"path", "--units", "us", "--interval", "100", "--sight-height", "1.5",
                                                         "--weight", "150", "--velocity", "2800", "--bc", ".4", "--svg",
                                                         dir.string()});
  fs::remove_all(dir);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "travo path: --svg " + dir.string() + ": is a directory; only a file is written\n");
}

}  // namespace
}  // namespace travo
