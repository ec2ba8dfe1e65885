#include "calculations/misc/lead_ball.h"

#include "engines/misc/lead_ball.h"

namespace travo::calculations {
namespace {

constexpr int kFigureCol = 50;

constexpr EntryDef entry(std::string_view option, std::string_view help) {
  return {.option = option, .key = option, .label = option, .help = help, .width = 10, .zero_allowed = true};
}

constexpr EntryDef kEntries[kBallKnowns] = {
    entry("grams", "weight in grams"),     entry("grains", "weight in grains"),
    entry("ounces", "weight in ounces"),   entry("inches", "diameter in inches"),
    entry("millimetres", "diameter in millimetres"), entry("gauge", "gauge (bore)"),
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
