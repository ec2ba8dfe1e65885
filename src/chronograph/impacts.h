#pragma once
// What the readers of a target's impacts share: the columns "x (U)" and "y (U)" and their unit, a
// coordinate as the files write it (signed), and the distance and the group size a target writes
// on a string's title line ("600y", "4.23 inch").
#include <optional>
#include <string_view>

#include "chronograph/chronograph.h"

namespace travo::chronograph::detail {

// The unit of a header cell "x (U)" for the axis 'x' or 'y' (blanks and case aside), U one of in,
// inch, mm, cm, moa, mil; none for any other cell.
std::optional<ImpactUnit> impact_column_unit(std::string_view cell, char axis);

// A coordinate: a number with a sign where it is below the aim point or left of it ("-23",
// "+0.5", "12.07"); a decimal comma where allowed.
std::optional<double> parse_coordinate(std::string_view text, bool comma_allowed);

// A distance as a target writes it: "600y", "600 yd", "300m" (whole or decimal, above zero).
std::optional<TargetDistance> parse_distance(std::string_view cell);

// A group size as a target writes it: "4.23 inch", "107 mm", "0.68 moa" (above zero).
std::optional<DeviceGroupSize> parse_group_size(std::string_view cell);

// The impact of a row from its x and y cells, or why there is none; the series' step of the
// impacts' last digit follows the finest of them.
void read_impact(ShotImpact& shot, std::string_view x, std::string_view y, bool comma_allowed, Series& series);

}  // namespace travo::chronograph::detail
