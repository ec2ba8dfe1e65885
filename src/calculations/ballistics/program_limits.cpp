#include "calculations/ballistics/program_limits.h"

#include "calculations/shown.h"
#include "codepage/cp437_literal.h"
#include "codepage/text.h"
#include "numbers/number_text.h"

namespace travo::calculations {
namespace {

// A second line of its own, about the middle of the message box's rows.
LimitLine centred(std::string text) {
  const int col = 40 - static_cast<int>(text.size()) / 2;
  return {std::move(text), col};
}

}  // namespace

LimitLine limit_line(LimitCode code) {
  switch (code) {
    case LimitCode::Intervals: return {" The maximum Number of Intervals is 9 ", 21};
    case LimitCode::Range: return {" The maximum range is 1500 yds / 1350 mtr. ", 18};
    case LimitCode::Angle: return {std::string(" The maximum angle allowed is 89°. "_cp), 24};
    case LimitCode::MuzzleVelocity: return {" The minimum Muzzle Velocity is 400 f/s or 122 m/s. ", 14};
    case LimitCode::MaxMuzzleVelocity:
      return centred(" The maximum Muzzle Velocity is " + figure_text(kMaxMuzzleVelocity) + " f/s or " +
                     figure_text(kMaxMuzzleVelocityMetric) + " m/s. ");
    case LimitCode::VelocityFloor:
      return {" A bullet velocity of less than 200 f/s or 61 m/s has been calculated ", 5};
    case LimitCode::Coefficient:
    case LimitCode::None: break;
  }
  return {"", 0};
}

LimitLine coefficient_limit_line(const LimitBand& band) {
  return centred(" The maximum Ballistic Coefficient is " + figure_text(band.most) + " up to " +
                 figure_text(band.up_to) + " f/s or " + figure_text(band.up_to_metric) + " m/s. ");
}

LimitRefusal::LimitRefusal(LimitCode code, int which) : LimitRefusal(code, which, limit_line(code)) {}

LimitRefusal::LimitRefusal(LimitCode code, int which, LimitLine second)
    : Refusal(trim_text(kLimitsExceeded) + " " + trim_text(second.text), which), limit(code), line(std::move(second)) {}

std::optional<LimitRefusal> check_coefficient(float bc, float velocity, bool metric, int entry) {
  // Compared as the single-precision value the entry holds: "0.85" is at the limit, not above it.
  const LimitBand* band = band_of(kCoefficientLimit, velocity, metric);
  if (band == nullptr || !(bc > static_cast<float>(band->most))) return std::nullopt;
  return LimitRefusal{LimitCode::Coefficient, entry, coefficient_limit_line(*band)};
}

}  // namespace travo::calculations
