#include "cli/path_chart.h"

#include "cli/command_context.h"
#include "cli/report.h"

namespace travo::cli {
namespace {

// Each zero range its own mark and dash, so that the lines are told apart in black and white.
constexpr charts::Mark kMarks[] = {charts::Mark::Circle,        charts::Mark::FilledSquare, charts::Mark::Triangle,
                                   charts::Mark::FilledDiamond, charts::Mark::Cross,        charts::Mark::Square,
                                   charts::Mark::FilledTriangle, charts::Mark::Diamond,     charts::Mark::Dot};
constexpr charts::Dash kDashes[] = {charts::Dash::Solid, charts::Dash::Dashed, charts::Dash::DashDot,
                                    charts::Dash::LongDash, charts::Dash::Dotted};

// A line of the table against the range line: each range point's figures as computed.
std::vector<charts::Point> points_of(const calculations::TableLine& x, const calculations::TableLine& y) {
  std::vector<charts::Point> points;
  for (std::size_t i = 0; i < x.cells.size() && i < y.cells.size(); ++i)
    points.push_back({x.cells[i].value, y.cells[i].value});
  return points;
}

}  // namespace

charts::Chart path_chart(const calculations::BulletPathResult& result, const std::string& title,
                         const std::string& crosswind) {
  using calculations::kPathBoreLine;
  const calculations::TableLine& ranges = result.lines[calculations::kPathRangeLine];
  const double furthest = ranges.cells.back().value;
  const std::string range = unit_name(result.range);
  const std::string length = unit_name(result.length);
  charts::Chart chart;
  chart.title = title;
  chart.x.title = "Range (" + range + ")";
  chart.x.min = 0.0;
  chart.x.max = furthest;

  charts::Panel path;
  path.y.title = "Path above the line of sight (" + length + ")";
  charts::Line sight{"line of sight", {{0.0, 0.0}, {furthest, 0.0}}, charts::Dash::Solid};
  sight.width = 0.8;
  path.lines.push_back(sight);
  for (std::size_t j = 0; j + kPathBoreLine + 1 < result.lines.size(); ++j) {
    charts::Line line{"zero " + data_value(ranges.cells[j + 1].figure) + " " + range,
                      points_of(ranges, result.lines[kPathBoreLine + 1 + j]), kDashes[j % std::size(kDashes)]};
    line.mark = kMarks[j % std::size(kMarks)];
    path.lines.push_back(std::move(line));
  }
  chart.panels.push_back(std::move(path));

  charts::Panel drift;
  drift.y.title = "Drift in a " + crosswind + " crosswind (" + length + ")";
  charts::Line line{"", points_of(ranges, result.lines[calculations::kPathDriftLine]), charts::Dash::Solid};
  line.mark = charts::Mark::Dot;
  drift.lines.push_back(std::move(line));
  chart.panels.push_back(std::move(drift));
  chart.caption = {"Each line the path of the bullet when the sight is zeroed at that range; below, its drift in the wind."};
  return chart;
}

}  // namespace travo::cli
