// A drag function's file from any bytes: either a refusal that names a line of the file (or the
// whole file) and says why, or points that rise in Mach number within the bounds, that make a
// drag table, and that the reader takes back exactly from the text written of them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calculations/ballistics/drag_file.h"
#include "calculations/ballistics/text_lines.h"

using namespace travo::calculations;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = read_drag_points(text);
  if (read.refused()) {
    const LineRefusal& refusal = read.refusal();
    if (refusal.reason.empty() || refusal.line < 0 || refusal.line > line_count(text)) std::abort();
    return 0;
  }
  const auto& points = *read;
  if (points.size() < 2 || points.size() > kMaxDragPoints) std::abort();
  for (std::size_t k = 0; k < points.size(); ++k) {
    const auto& p = points[k];
    if (!std::isfinite(p.mach) || !std::isfinite(p.cd) || p.mach < 0.0 || p.mach > kMaxDragMach ||
        p.cd < 0.0 || p.cd > kMaxDragCoefficient) {
      std::abort();
    }
    if (k > 0 && !(p.mach > points[k - 1].mach)) std::abort();
  }
  const auto table = read_drag_function("fuzz", text);
  if (table.refused()) std::abort();
  for (const auto& p : points) {
    if (table->cd(p.mach) != p.cd) std::abort();  // through every point exactly
  }
  const auto again = read_drag_points(drag_points_text(points));
  if (again.refused() || again->size() != points.size()) std::abort();
  for (std::size_t k = 0; k < points.size(); ++k) {
    if ((*again)[k].mach != points[k].mach || (*again)[k].cd != points[k].cd) std::abort();
  }
  return 0;
}
