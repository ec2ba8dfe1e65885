#include "calculations/misc/lead_ball.h"

#include "engines/misc/lead_ball.h"

namespace travo::calculations {
namespace {

constexpr int kFigureCol = 50;

constexpr EntryDef kEntries[kBallKnowns] = {
    {.option = "grams", .key = "grams", .label = "grams", .help = "weight in grams", .symbol = "g", .width = 10,
     .zero_allowed = true},
    {.option = "grains", .key = "grains", .label = "grains", .help = "weight in grains", .symbol = "gr", .width = 10,
     .zero_allowed = true},
    {.option = "ounces", .key = "ounces", .label = "ounces", .help = "weight in ounces", .symbol = "oz", .width = 10,
     .zero_allowed = true},
    {.option = "inches", .key = "inches", .label = "inches", .help = "diameter in inches", .symbol = "in", .width = 10,
     .zero_allowed = true},
    {.option = "millimetres", .key = "millimetres", .label = "millimetres", .help = "diameter in millimetres",
     .symbol = "mm", .width = 10, .zero_allowed = true},
    {.option = "gauge", .key = "gauge", .label = "gauge", .help = "gauge (bore)", .width = 10, .zero_allowed = true},
};

constexpr std::array<misc::BallEntry, kBallKnowns> kEngineEntries{
    misc::BallEntry::Grams,  misc::BallEntry::Grains,      misc::BallEntry::Ounces,
    misc::BallEntry::Inches, misc::BallEntry::Millimetres, misc::BallEntry::Gauge};

constexpr std::array<std::string_view, kBallQuantities> kPictures{
    "######.#  ", "######.#  ", "######.###", "######.###", "######.###", "######    ", "######.###"};

}  // namespace

EntryTable lead_ball_entries() { return kEntries; }

Outcome<LeadBallFigures> lead_ball(const LeadBallEntries& entries) {
  if (entries.value == 0) return Refusal{" An entry of 0 gives no ball ", entries.known, true};
  const misc::BallFigures f =
      misc::ball_figures(misc::ball_diameter(kEngineEntries[static_cast<std::size_t>(entries.known)], entries.value));
  const std::array<float, kBallQuantities> values{f.grams,       f.grains, f.ounces, f.inches,
                                                  f.millimetres, f.gauge,  f.ballistic_coefficient};
  LeadBallFigures shown;
  for (std::size_t i = 0; i < values.size(); ++i) shown[i] = shown_figure(values[i], kPictures[i], kFigureCol);
  return shown;
}

}  // namespace travo::calculations
