#pragma once
// Chronograph files read into series of shots: the bytes of one file in, its series out. The
// format is recognised from the content alone; a file that cannot be read whole is refused with
// a one-line reason, never read in part. Nothing here throws. read_path.h reads a file or a
// directory from the disk; nothing else here touches the file system.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace travo::chronograph {

// One value for each kind of file a device writes (its phone app's variant included), and the
// plain list of velocities that was the only input before.
enum class Format {
  Radar,         // the muzzle radar's report, SD card or phone app
  BarrelSensor,  // the barrel-mounted sensor's LOG.CSV, or its phone app's export
  DopplerCsv,    // the Doppler chronograph's phone-app CSV
  DopplerFit,    // the Doppler chronograph's own FIT file
  Target,        // the electronic target's archive CSV
  Optical,       // the optical chronographs' shot list
  Plain,         // one velocity a line, or a CSV column named by its header or chosen by number
};

// Every format, in the order of the one table of formats (which names each, tells it from its
// content and reads it).
std::vector<Format> all_formats();

// Short stable names, fit for a command-line switch: radar, barrel-sensor, doppler-csv,
// doppler-fit, target, optical, plain.
std::string_view format_name(Format format);
std::optional<Format> format_from_name(std::string_view name);

enum class VelocityUnit { FeetPerSecond, MetresPerSecond };

std::string_view unit_name(VelocityUnit unit);  // "ft/s" or "m/s"

// 1 ft = 0.3048 m exactly.
double convert_velocity(double velocity, VelocityUnit from, VelocityUnit to);

struct Shot {
  int number = 0;         // the device's shot number, or its place in shooting order
  double velocity = 0.0;  // in the unit of its series
  bool suspect = false;   // more than 10% from the median of its series (kept all the same)
};

// The device's own name of a shot ("7", "(14)"), where it writes one.
struct ShotId {
  int number = 0;
  std::string id;
};

// A shot the file names but that gives no velocity to count.
struct LeftOut {
  int number = 0;
  std::string why;  // "no reading", "sighter", "beyond 20000 ft/s"
  std::string id;   // the device's own name of the shot ("S1" for a sighter), where it writes one
};

// How messages name a shot: the device's own id where it writes one ("S1", "(14)", "7"), else its
// number; a number of the device's that is not the shot's number (sighters counted shift the
// shots for record) beside it: "3 (id 1)".
std::string shot_name(int number, const std::string& id);

// The unit of the impacts on a target: a length, or the angle a length subtends at the distance.
enum class ImpactUnit { Inch, Millimetre, Centimetre, Moa, Mil };

// "in", "mm", "cm", "moa", "mil".
std::string_view impact_unit_name(ImpactUnit unit);
bool is_angular(ImpactUnit unit);

// Where a shot struck the target, from the aim point: x to the right, y up.
struct Impact {
  double x = 0.0;
  double y = 0.0;
};

// A shot as the target saw it, beside its velocity: the number of its shot (of the shot read or
// of the one left out), the device's id, where it struck (or why the row says not), and whether
// it is a sighter or a shot the target's owner hid. The group of a string leaves both out.
struct ShotImpact {
  int number = 0;
  std::string id;
  std::optional<Impact> impact;   // in the series' impact unit
  std::string missing;            // why the row gives no impact: "no x", "no x or y", "x '1o' is not a number"
  std::optional<Impact> angle;    // the device's own angular columns, where it writes them beside the lengths
  bool sighter = false;
  bool hidden = false;
};

enum class DistanceUnit { Yards, Metres };

struct TargetDistance {
  double value = 0.0;
  DistanceUnit unit = DistanceUnit::Yards;
};

// The size the target gives a string's group itself: a check of the group from the impacts.
struct DeviceGroupSize {
  double size = 0.0;
  ImpactUnit unit = ImpactUnit::Inch;
  double step = 1.0;  // the value of the last digit it wrote: 0.01 for "4.23"
};

// No chronograph reads 20 000 ft/s (6096 m/s): a velocity that is not a finite positive number
// below it is no reading of a shot.
inline constexpr double kFastestFeetPerSecond = 20000.0;

// How a device divides the squared deviations of its standard deviation: by n - 1 (the sample's),
// by n (the population's), or as its files do not say.
enum class SpreadKind { Sample, Population, Unstated };

// What a device writes about a series beside its shots, each figure none where the file has none:
// a check on what was read, never data.
struct DeviceSummary {
  std::optional<int> count;
  std::optional<double> mean;
  std::optional<double> sd;
  SpreadKind sd_kind = SpreadKind::Sample;
  double mean_step = 1.0;  // the value of the last digit the device wrote of its mean: 0.01 for "2771.40"
};

// The device's summary beside the same figures of the shots read. The count agrees when it is the
// number of shots read, or of those and the shots the device did not read; the mean when it lies
// within half its last written digit plus 0.5 (rows may be whole numbers of finer readings); the
// standard deviation, of the device's kind, within 2% or 0.2 of the unit, plus what rounding finer
// readings to the rows' last digit can change it by (half that digit, times sqrt(n / (n - 1)) for
// a sample's: a 5-shot string of whole numbers may differ by 0.56 from the device's own).
struct SummaryCheck {
  DeviceSummary device;
  int shots = 0;              // read
  int named = 0;              // read, or named without a velocity (sighters and choices aside)
  double mean = 0.0;          // of the shots read
  std::optional<double> sd;   // of the device's kind (the nearer of the two when it is unstated), from 2 shots
  bool count_agrees = true;
  bool mean_agrees = true;
  bool sd_agrees = true;

  bool agrees() const { return count_agrees && mean_agrees && sd_agrees; }
};

struct Series {
  std::string label;  // the device's own name of the series (its number, date or title); may be empty
  VelocityUnit unit = VelocityUnit::FeetPerSecond;
  std::vector<Shot> shots;  // in shooting order
  std::vector<LeftOut> left_out;
  // The device's own names of the shots it read, where it writes them (the target's ids), in shot
  // order: apart from the shots, which a string of millions keeps small.
  std::vector<ShotId> shot_ids;
  Format format = Format::Plain;  // the format of the file it came from
  std::string file;               // that file's path, when it was read from a path
  // The device's own summary checked against the shots as read; none when the file has none.
  std::optional<SummaryCheck> summary;
  // Where each shot struck, in shooting order (sighters and hidden shots marked), from a target's
  // file or a plain file of impacts; empty for a chronograph's.
  std::vector<ShotImpact> impacts;
  std::optional<ImpactUnit> impact_unit;   // of the impacts
  double impact_step = 0.0;                // the value of their last written digit, the finest seen: 0.01 for "12.07"
  std::optional<ImpactUnit> angle_unit;    // of the device's own angular columns (ShotImpact::angle)
  double angle_step = 0.0;                 // the value of their last written digit, the finest seen
  std::optional<TargetDistance> distance;  // as the file names it (the target's title line)
  std::optional<DeviceGroupSize> device_group;
};

// No chronograph writes more series than this to one file, nor to one card.
inline constexpr std::size_t kMostSeries = 100000;

// The series converted to another unit (its suspect marks and the summary's verdict stay).
Series in_unit(Series series, VelocityUnit unit);

// Which column of a plain CSV file holds the velocities; neither: the header says.
struct ColumnChoice {
  std::optional<int> number;         // 1-based
  std::optional<std::string> name;   // a header's text, case ignored
};

struct ReadOptions {
  std::optional<Format> device;  // read as this format only; none: recognise it
  VelocityUnit preferred_unit = VelocityUnit::FeetPerSecond;  // where a file holds both, and for unitless lists
  bool include_sighters = false;
  ColumnChoice column;  // plain CSV only
  // Read for the impacts on a target: a string without velocities is kept, a plain CSV is read by
  // its header "x (U),y (U)", and a file is refused when it holds no impact rather than no velocity.
  bool impacts = false;
};

// A file passed over while a directory was read: it holds nothing a chronograph writes, or it
// does not read (no shots, damaged, cut short).
struct Skipped {
  std::string file;
  std::string why;                // the reason a reading of the file alone gives
  int line = 0;                   // the line of the file the reason is about, 0 for none
  std::optional<Format> format;   // what the content was recognised as, as in ReadError
};

struct Reading {
  Format format = Format::Plain;  // of the first series (each series names its own)
  std::vector<Series> series;     // in file order; at least one, and at least one shot in all
  std::vector<Skipped> skipped;   // reading a directory only
};

// How many of a plain list's bad lines a refusal lists: a list with more is no list at all.
inline constexpr std::size_t kBadLinesListed = 100;

struct ReadError {
  std::string reason;              // one line, no file name; "line N: " first when it is about a line
  // A plain list: its bad lines as "LINE: 'TEXT' is not a number", the first kBadLinesListed of
  // them (the reason counts them all).
  std::vector<std::string> lines;
  // The format the content was recognised as before it was refused; none: nothing a device
  // writes (empty, binary, or the wrong device when one was forced).
  std::optional<Format> format;
  int line = 0;  // the line the reason is about (the first bad one of a plain list), 0 for none
};

// Where a reason is about, as messages name it: "FILE:LINE", or "FILE" for no line.
std::string place_of(std::string_view file, int line);
// The reason without the "line N: " it begins with when it is about line N.
std::string_view reason_alone(std::string_view reason, int line);
// "FILE:LINE: what", or "FILE: what".
std::string located(std::string_view file, const ReadError& error);

struct ReadResult {
  std::variant<Reading, ReadError> value;

  bool ok() const { return std::holds_alternative<Reading>(value); }
  const Reading& reading() const { return std::get<Reading>(value); }
  Reading& reading() { return std::get<Reading>(value); }
  const ReadError& error() const { return std::get<ReadError>(value); }
};

// Reads the bytes of one file.
ReadResult read_chronograph(std::string_view bytes, const ReadOptions& options = {});

}  // namespace travo::chronograph
