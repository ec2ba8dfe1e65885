#include "engines/stats/group.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engines/stats/chi_square.h"
#include "engines/stats/f_test.h"
#include "engines/stats/student_t.h"

namespace travo::stats {
namespace {

double squared_distance(const Impact& a, const Impact& b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Twice the signed area of the triangle o, a, b: positive when o, a, b turn counter-clockwise.
double turn(const Impact& o, const Impact& a, const Impact& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The indices of the hull's vertices counter-clockwise, without collinear or repeated points
// (Andrew's monotone chain). At least 2 impacts give at least 2 indices.
std::vector<int> convex_hull(const std::vector<Impact>& p) {
  std::vector<int> order(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return p[a].x < p[b].x || (p[a].x == p[b].x && p[a].y < p[b].y); });
  std::vector<int> hull(2 * p.size());
  std::size_t k = 0;
  const auto add = [&](int i, std::size_t floor) {
    while (k >= floor && turn(p[hull[k - 2]], p[hull[k - 1]], p[i]) <= 0.0) --k;
    hull[k++] = i;
  };
  for (const int i : order) add(i, 2);                                            // the lower chain
  const std::size_t lower = k + 1;
  for (auto i = order.rbegin() + 1; i != order.rend(); ++i) add(*i, lower);       // the upper chain
  hull.resize(k - 1);  // the last point is the first again
  return hull;
}

// Rotating calipers: for each edge of the hull, the vertex farthest from its line is antipodal to
// both its ends. The vertex after it is tried too, so that an edge parallel to the edge found
// (where either vertex may be the antipode) loses neither pair.
ExtremeSpread hull_diameter(const std::vector<Impact>& p, const std::vector<int>& hull) {
  const std::size_t h = hull.size();
  const auto at = [&](std::size_t k) -> const Impact& { return p[hull[k % h]]; };
  ExtremeSpread best{0.0, {hull[0], hull[1]}};
  double best_squared = -1.0;
  const auto consider = [&](std::size_t a, std::size_t b) {
    const double d = squared_distance(at(a), at(b));
    if (d > best_squared) {
      best_squared = d;
      best.shots = {std::min(hull[a % h], hull[b % h]), std::max(hull[a % h], hull[b % h])};
    }
  };
  std::size_t j = 1;
  for (std::size_t i = 0; i < h; ++i) {
    while (turn(at(i), at(i + 1), at(j + 1)) > turn(at(i), at(i + 1), at(j))) ++j;
    consider(i, j);
    consider(i + 1, j);
    consider(i, j + 1);
    consider(i + 1, j + 1);
  }
  best.distance = std::sqrt(best_squared);
  return best;
}

double mean_of(const std::vector<Impact>& impacts, double Impact::*axis) {
  double sum = 0.0;
  for (const Impact& i : impacts) sum += i.*axis;
  return sum / double(impacts.size());
}

// The sample standard deviation about the centre (divisor n - 1), from the deviations themselves.
double sample_sd(const std::vector<Impact>& impacts, double Impact::*axis, double centre) {
  double squares = 0.0;
  for (const Impact& i : impacts) squares += (i.*axis - centre) * (i.*axis - centre);
  return std::sqrt(squares / double(impacts.size() - 1));
}

double mean_radius_of(const std::vector<Impact>& impacts, const Impact& centre) {
  double sum = 0.0;
  for (const Impact& i : impacts) sum += std::hypot(i.x - centre.x, i.y - centre.y);
  return sum / double(impacts.size());
}

}  // namespace

ExtremeSpread extreme_spread(const std::vector<Impact>& impacts) {
  if (impacts.size() < 2) return {};
  const ExtremeSpread spread = hull_diameter(impacts, convex_hull(impacts));
  if (spread.distance == 0.0) return {0.0, {0, 1}};  // one hole: any two shots, the first two
  return spread;
}

GroupFigures group_figures(const std::vector<Impact>& impacts) {
  GroupFigures g;
  g.entries = static_cast<int>(impacts.size());
  if (impacts.empty()) return g;
  g.centre_x = mean_of(impacts, &Impact::x);
  g.centre_y = mean_of(impacts, &Impact::y);
  if (impacts.size() < 2) return g;

  const double n = double(impacts.size());
  const double sx = sample_sd(impacts, &Impact::x, g.centre_x);
  const double sy = sample_sd(impacts, &Impact::y, g.centre_y);
  const double sigma = std::sqrt((sx * sx + sy * sy) / 2.0);
  const ExtremeSpread spread = extreme_spread(impacts);
  g.centre_x_ci95 = mean_interval95(g.centre_x, sx, n);
  g.centre_y_ci95 = mean_interval95(g.centre_y, sy, n);
  g.es = spread.distance;
  g.es_shots = spread.shots;
  g.mean_radius = mean_radius_of(impacts, {g.centre_x, g.centre_y});
  g.sample_sd_x = sx;
  g.sample_sd_y = sy;
  g.sigma = sigma;
  g.sigma_ci95 = sd_interval95(sigma, 2.0 * (n - 1.0));
  g.cep50 = kCep50PerSigma * sigma;
  return g;
}

Angle angle_of(double size, double distance) {
  const double radians = std::atan(size / distance);
  return {radians * 180.0 / std::numbers::pi * 60.0, radians * 1000.0};
}

double angle_in(double size, double distance, AngularUnit unit) {
  const Angle angle = angle_of(size, distance);
  return unit == AngularUnit::Moa ? angle.moa : angle.mil;
}

GroupFigures group_in_angle(const GroupFigures& group, double distance, AngularUnit unit) {
  const auto angle = [&](double size) { return angle_in(size, distance, unit); };
  const auto optional_angle = [&](const std::optional<double>& size) -> std::optional<double> {
    if (!size) return std::nullopt;
    return angle(*size);
  };
  const auto interval_angle = [&](const std::optional<Interval>& interval) -> std::optional<Interval> {
    if (!interval) return std::nullopt;
    return Interval{angle(interval->low), angle(interval->high)};
  };
  GroupFigures g = group;
  g.centre_x = angle(group.centre_x);
  g.centre_y = angle(group.centre_y);
  g.centre_x_ci95 = interval_angle(group.centre_x_ci95);
  g.centre_y_ci95 = interval_angle(group.centre_y_ci95);
  g.es = optional_angle(group.es);
  g.mean_radius = optional_angle(group.mean_radius);
  g.sample_sd_x = optional_angle(group.sample_sd_x);
  g.sample_sd_y = optional_angle(group.sample_sd_y);
  g.sigma = optional_angle(group.sigma);
  g.sigma_ci95 = interval_angle(group.sigma_ci95);
  g.cep50 = optional_angle(group.cep50);
  return g;
}

std::optional<double> sigma_f_test_p(const GroupFigures& a, const GroupFigures& b) {
  if (!a.sigma || !b.sigma) return std::nullopt;
  return f_test_p(*a.sigma * *a.sigma, 2.0 * (a.entries - 1), *b.sigma * *b.sigma, 2.0 * (b.entries - 1));
}

}  // namespace travo::stats
