#pragma once
// A chart as a self-contained SVG document: no script, no outside fonts or images, a viewBox so
// it scales, shapes and dash patterns instead of colours so it reads in black and white.
#include <string>

#include "charts/chart.h"

namespace travo::charts {

std::string to_svg(const Chart& chart);

// A text with the five characters XML reserves written as references.
std::string xml_text(const std::string& text);

// A coordinate or length of a drawing as SVG writes it: one decimal, as much as a page shows.
std::string svg_number(double v);

}  // namespace travo::charts
