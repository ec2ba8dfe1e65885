#pragma once
// The target of one string as travo group draws it: each shot of the group with its number, the
// shots left out apart, the aim point, the centre, the mean-radius circle and the extreme spread,
// to scale in the unit system's length, with the group's figures under it.
#include <optional>

#include "calculations/stats/group.h"
#include "charts/target_plot.h"

namespace travo::cli {

charts::TargetChart target_chart(const calculations::StringGroup& string, UnitSystem units,
                                 std::optional<charts::Glyphs> terminal);

}  // namespace travo::cli
