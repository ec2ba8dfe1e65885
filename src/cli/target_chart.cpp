#include "cli/target_chart.h"

#include "numbers/entry.h"

namespace travo::cli {
namespace {

using calculations::StringGroup;

// A figure of the results by its key, with the length unit: "4.229 in.".
std::string figure_of(const StringGroup& g, std::string_view key, const std::string& unit) {
  for (const calculations::NamedFigure& f : g.results)
    if (f.name.key == key) return f.text.empty() ? std::string() : f.text + (unit.empty() ? "" : " " + unit);
  return {};
}

std::vector<std::string> caption_of(const StringGroup& g, const std::string& length, const std::string& at) {
  std::vector<std::string> lines;
  const std::size_t n = g.impacts.size();
  std::string first = std::to_string(n) + (n == 1 ? " shot" : " shots") + at;
  if (g.figures.es) {
    first += ": extreme spread " + figure_of(g, "es", length);
    if (g.moa) first += " (" + figure_of(g, "es_moa", "MOA") + ")";
  }
  lines.push_back(first);
  if (g.figures.sigma)
    lines.push_back("mean radius " + figure_of(g, "mean_radius", length) + ", sigma " + figure_of(g, "sigma", length) +
                    " (95%: " + figure_of(g, "sigma_ci95_low", "") + " to " + figure_of(g, "sigma_ci95_high", "") +
                    "), CEP (50%) " + figure_of(g, "cep50", length));
  if (n > 0) {
    // "0.038 in. right, 0.006 in. low": the centre's way from the aim point in words, not signs.
    const auto way = [&](double value, std::string_view key, const char* plus, const char* minus) {
      std::string text = figure_of(g, key, length);
      if (text.starts_with('-')) text.erase(0, 1);
      return text + " " + (value < 0 && text.find_first_not_of("0. ") != std::string::npos ? minus : plus);
    };
    lines.push_back("centre " + way(g.figures.centre_x, "centre_x", "right", "left") + ", " +
                    way(g.figures.centre_y, "centre_y", "high", "low") + " of the aim point");
  }
  if (!g.left_out.empty()) {
    std::string left = "left out:";
    for (std::size_t k = 0; k < g.left_out.size(); ++k) left += (k ? ", " : " ") + g.left_out[k].name + " (" + g.left_out[k].why + ")";
    lines.push_back(left);
  }
  return lines;
}

}  // namespace

charts::TargetChart target_chart(const StringGroup& g, UnitSystem units, std::optional<charts::Glyphs> terminal) {
  charts::TargetChart chart;
  const std::string length = unit_name(calculations::group_length_unit(units));
  const std::string at = g.distance ? " at " + calculations::group_row(g)[2] + " " + unit_name(calculations::group_distance_unit(units)) : "";
  const std::size_t n = g.impacts.size();
  chart.title = g.label.empty() ? "Group of " + std::to_string(n) + (n == 1 ? " shot" : " shots") + at : g.label;
  chart.unit = length;
  for (const calculations::CountedImpact& i : g.impacts) chart.shots.push_back({{i.x, i.y}, std::to_string(i.number)});
  for (const calculations::ImpactLeftOut& out : g.left_out)
    if (out.at) chart.left_out.push_back({{out.at->x, out.at->y}, out.name});
  if (!g.impacts.empty()) chart.centre = charts::Point{g.figures.centre_x, g.figures.centre_y};
  chart.mean_radius = g.figures.mean_radius;
  if (g.figures.es_shots) {
    const auto& a = g.impacts[static_cast<std::size_t>(g.figures.es_shots->first)];
    const auto& b = g.impacts[static_cast<std::size_t>(g.figures.es_shots->second)];
    chart.es = std::pair{charts::Point{a.x, a.y}, charts::Point{b.x, b.y}};
  }
  chart.names.shots = terminal ? "shots by their numbers" : "a shot of the group, by its number";
  chart.names.left_out = terminal ? "left out" : "left out (not in the figures)";
  chart.names.mean_radius = terminal ? "mean radius" : "mean radius about the centre";
  chart.names.centre = terminal ? "centre" : "centre (mean point of impact)";
  chart.caption = caption_of(g, length, at);
  return chart;
}

}  // namespace travo::cli
