#include "charts/chart.h"

#include <gtest/gtest.h>

#include "charts/svg.h"

namespace travo::charts {
namespace {

struct ScaleCase {
  double low, high;
  bool round_out;
  double min, max;
  std::vector<double> ticks;
};

TEST(Charts, ScalesAreMarkedAtRoundValues) {
  const ScaleCase cases[] = {
      {2601, 2801, true, 2600, 2850, {2600, 2650, 2700, 2750, 2800, 2850}},
      {2601, 2801, false, 2601, 2801, {2650, 2700, 2750, 2800}},
      {39.85, 42.85, false, 39.85, 42.85, {40.0, 40.5, 41.0, 41.5, 42.0, 42.5}},
      {-3.2, 0.4, true, -4, 1, {-4, -3, -2, -1, 0, 1}},
      // A single value is given room of 5% on either side.
      {5, 5, true, 4.7, 5.3, {4.7, 4.8, 4.9, 5.0, 5.1, 5.2, 5.3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.low << " to " << c.high);
    const Scale s = nice_scale(c.low, c.high, 8, c.round_out);
    EXPECT_DOUBLE_EQ(s.min, c.min);
    EXPECT_DOUBLE_EQ(s.max, c.max);
    ASSERT_EQ(s.ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < c.ticks.size(); ++i) EXPECT_NEAR(s.ticks[i], c.ticks[i], 1e-9);
  }
}

TEST(Charts, TickLabelsShowTheDecimalsOfTheirStep) {
  EXPECT_EQ(tick_label(2650, 50), "2650");
  EXPECT_EQ(tick_label(40.5, 0.5), "40.5");
  EXPECT_EQ(tick_label(41.0, 0.5), "41.0");
  EXPECT_EQ(tick_label(-0.0000001, 0.25), "0.00");
}

TEST(Charts, XmlTextEscapesAndKeepsTheDocumentWellFormed) {
  EXPECT_EQ(xml_text("a<b & \"c\" 'd'>"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;");
  EXPECT_EQ(xml_text("°C"), "°C");
  EXPECT_EQ(xml_text("bell\x07here"), "bellhere");
  EXPECT_EQ(xml_text("cut \xC3"), "cut \xEF\xBF\xBD");
  EXPECT_EQ(xml_text("\xC0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // an overlong form is not UTF-8
}

// The legend under the chart names each thing once, whichever panels draw it, with a sample of
// its own dash and mark; what has no name stays out of it.
TEST(Charts, TheSvgLegendNamesEachThingOnce) {
  Chart chart;
  chart.title = "t";
  for (int p = 0; p < 2; ++p) {
    Panel panel;
    panel.bars_name = "mean";
    panel.bars.push_back({1.0, 2.0, 1.5, 2.5});
    Line named{"zero 100", {{0, 0}, {2, 1}}, Dash::DashDot};
    named.mark = Mark::FilledDiamond;
    panel.lines.push_back(named);
    panel.lines.push_back({"", {{0, 1}, {2, 1}}, Dash::Solid});
    chart.panels.push_back(panel);
  }
  const std::string svg = to_svg(chart);
  const auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = svg.find(text); at != std::string::npos; at = svg.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(">zero 100</text>"), 1u);
  EXPECT_EQ(count(">mean</text>"), 1u);
  EXPECT_EQ(count("stroke-dasharray=\"9 3 2 3\""), 3u);  // two panels' lines and the legend's sample
  EXPECT_EQ(count("<polygon"), 2u * 2u + 1u);           // a diamond at each point, and the sample's
  EXPECT_EQ(count("<text"), count("</text>"));
}

}  // namespace
}  // namespace travo::charts

namespace travo::charts {
namespace {

TEST(ChartAxes, LeastSpacingOfTheMarks) {
  EXPECT_DOUBLE_EQ(least_spacing({40.6, 40.0, 40.3, 40.3}), 40.3 - 40.0);  // order and repeats do not count
  EXPECT_DOUBLE_EQ(least_spacing({42.0}), 42.0 * 0.05);                  // one mark: a twentieth of it
  EXPECT_DOUBLE_EQ(least_spacing({0.5, 0.5}), 0.1);                       // at least 0.1
}

TEST(ChartAxes, RangeWithRoomForNotes) {
  Axis axis;
  set_range_with_room(axis, 2800, 2900, 0.2, 0.3);
  EXPECT_DOUBLE_EQ(*axis.min, 2780);
  EXPECT_DOUBLE_EQ(*axis.max, 2930);
  set_range_with_room(axis, 2800, 2800, 0.2, 0.3);  // no span: 1% of the value
  EXPECT_DOUBLE_EQ(*axis.min, 2800 - 0.2 * 28);
  EXPECT_DOUBLE_EQ(*axis.max, 2800 + 0.3 * 28);
}

}  // namespace
}  // namespace travo::charts
