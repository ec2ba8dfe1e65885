#include "screens/stats/chronograph_file.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "calculations/stats/chronograph_strings.h"
#include "calculations/stats/functions.h"
#include "chronograph/read_path.h"
#include "codepage/cp437.h"
#include "codepage/text.h"
#include "forms/list_window.h"
#include "forms/name_window.h"
#include "numbers/units.h"
#include "screens/screens_state.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

namespace chrono = chronograph;

constexpr int kNoticeRow = 10;
constexpr int kNoticeWidth = 50;
constexpr int kNoticeTicks = 60;
constexpr int kTicksPerExtraLine = 20;  // past its first three
constexpr int kLastNoticeRow = 23;      // the notice's bottom edge at the lowest
constexpr std::size_t kNamedFiles = 3;    // of those passed over in a directory for one reason
constexpr std::size_t kNamedReasons = 3;  // why files were passed over
constexpr int kLabelWidth = 28;
constexpr int kNameLines = 4;  // at most, of a notice that names the file

// The name typed last, offered again: a second string often comes from the same file.
std::string& remembered_name() { return screens_state().chronograph_file; }

std::string cp437(const std::string& utf8) { return codepage::utf8_to_cp437(utf8); }

// A notice that names the file, a long name shortened in its middle to a few lines of the box.
std::string with_name(const std::string& name, const std::function<std::string(const std::string&)>& text_with) {
  return message_with_path(text_with, name, kNoticeWidth, kNameLines);
}

// The reader's reason without its advice to the command line.
std::string screen_reason(std::string reason) {
  for (const std::string_view advice : {"; give --column", ", or --column N"})
    if (const auto at = reason.find(advice); at != std::string::npos) reason.erase(at, advice.size());
  return reason;
}

std::string right_aligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string left_aligned(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A row of the list: the series' number, its label, its shots and its mean.
std::string series_row(std::size_t index, const chrono::Series& series, const std::string& unit) {
  const calculations::SeriesSummary s = calculations::summarise(series);
  return " " + right_aligned(std::to_string(index), 3) + "  " + left_aligned(cp437(s.label), kLabelWidth) + "  " +
         right_aligned(std::to_string(s.entries), 3) + (s.entries == 1 ? " shot   " : " shots  ") + "mean " +
         right_aligned(s.mean, 9) + " " + unit;
}

// The series the user chooses, the only one without asking; none after Esc.
std::optional<std::size_t> chosen_series(const std::vector<chrono::Series>& all) {
  if (all.size() == 1) return 0;
  const std::string unit = trim_text(unit_of(Quantity::Velocity, settings().unit_system()).label);
  ListWindow list{.title = " Choose a series ", .keys = " Enter = Read   Esc = Cancel "};
  for (std::size_t i = 0; i < all.size(); ++i) list.rows.push_back(series_row(i + 1, all[i], unit));
  list.left = 6;
  list.width = 66;
  return choose_from_list(list);
}

std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

std::string listed(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  for (const int number : numbers) texts.push_back(std::to_string(number));
  return listed(texts);
}

std::string counted(std::size_t n, const std::string& one, const std::string& more) {
  return std::to_string(n) + " " + (n == 1 ? one : more);
}

// A file passed over in a directory, by its name within the directory.
std::string passed_over_name(const std::string& file, const std::filesystem::path& directory) {
  const std::filesystem::path path(file);
  std::string name = path.lexically_relative(directory).string();
  if (name.empty() || name.starts_with("..")) name = path.filename().string();
  return message_with_path([](const std::string& shown) { return shown; }, cp437(name), kNoticeWidth - 4, 1);
}

// The files of a directory that were passed over, by why: a few by name, the rest counted.
std::string passed_over(const std::vector<chrono::Skipped>& skipped, const std::filesystem::path& directory) {
  if (skipped.empty()) return {};
  std::vector<std::string> reasons;
  std::vector<std::vector<std::string>> names;  // by reason
  for (const chrono::Skipped& file : skipped) {
    const std::string why = cp437(screen_reason(file.why));
    const auto reason = std::size_t(std::find(reasons.begin(), reasons.end(), why) - reasons.begin());
    if (reason == reasons.size()) {
      reasons.push_back(why);
      names.emplace_back();
    }
    names[reason].push_back(passed_over_name(file.file, directory));
  }
  std::vector<std::string> groups;
  std::size_t others = 0;
  for (std::size_t i = 0; i < reasons.size(); ++i) {
    if (i >= kNamedReasons) {
      others += names[i].size();
      continue;
    }
    std::vector<std::string> named(names[i].begin(), names[i].begin() + std::ptrdiff_t(std::min(names[i].size(), kNamedFiles)));
    if (names[i].size() > kNamedFiles) named.push_back(counted(names[i].size() - kNamedFiles, "other", "others"));
    groups.push_back(listed(named) + " (" + reasons[i] + ")");
  }
  std::string text = " " + counted(skipped.size(), "file", "files") + " passed over: ";
  for (std::size_t i = 0; i < groups.size(); ++i) text += (i == 0 ? "" : "; ") + groups[i];
  if (others > 0) text += "; " + counted(others, "other", "others");
  return text + ". ";
}

// What the notice after the fill says: the files of a directory passed over, the shots left out
// for want of room, and the entries whose readings look like misreads (kept all the same).
std::string fill_notice(const chrono::Reading& reading, const std::filesystem::path& source,
                        const chrono::Series& series, std::size_t kept, const FileRoom& room) {
  std::string notice = passed_over(reading.skipped, source);
  if (series.shots.size() > kept) {
    const std::size_t left = series.shots.size() - kept;
    notice += " " + counted(left, "shot", "shots") + " left out: " + room.limit + ". ";
  }
  std::vector<int> suspect;
  for (std::size_t i = 0; i < kept; ++i)
    if (series.shots[i].suspect) suspect.push_back(static_cast<int>(i + 1));
  if (!suspect.empty())
    notice += std::string(" Entr") + (suspect.size() == 1 ? "y " : "ies ") + listed(suspect) +
              (suspect.size() == 1 ? " lies" : " lie") + " more than 10% from the median: a misread? ";
  return notice;
}

}  // namespace

void show_file_notice(const std::string& text) {
  const platform::Cursor cursor = screen_buffer().cursor;
  // A longer notice stands higher, to end above the key line, and a little longer.
  const int lines = static_cast<int>(message_box_lines(text, kNoticeWidth).size());
  locate(std::max(std::min(kNoticeRow, kLastNoticeRow - lines - 1), 1));
  message_box(text, kNoticeWidth, settings().message_box, settings().message_shadow);
  pause_ticks(kNoticeTicks + kTicksPerExtraLine * std::max(lines - 3, 0));
  message_box("", 0, 0, 0);
  screen_buffer().cursor = cursor;
}

std::optional<FileString> string_from_file(const FileRoom& room) {
  if (room.entries < int(calculations::kMinSampleEntries)) {
    show_file_notice(room.no_room);
    return std::nullopt;
  }
  const auto name = ask_name({.prompt = " Chronograph file: ", .text = remembered_name(), .field = NameField::Path});
  if (!name) return std::nullopt;
  remembered_name() = *name;
  const chrono::VelocityUnit unit = calculations::velocity_unit_of(settings().unit_system());
  const std::filesystem::path source = codepage::cp437_to_utf8(*name);
  chrono::ReadResult read = chrono::read_chronograph_path(source, {.preferred_unit = unit});
  if (!read.ok()) {
    const std::string reason = cp437(screen_reason(read.error().reason));
    show_file_notice(with_name(*name, [&](const std::string& shown) { return " " + shown + ": " + reason + ". "; }));
    return std::nullopt;
  }
  std::vector<chrono::Series>& all = read.reading().series;
  for (chrono::Series& series : all) series = calculations::series_in(std::move(series), unit);
  const auto index = chosen_series(all);
  if (!index) return std::nullopt;
  const chrono::Series& series = all[*index];
  if (series.shots.empty()) {
    show_file_notice(with_name(*name, [&](const std::string& shown) {
      return " Series " + std::to_string(*index + 1) + " of " + shown + " holds no shots. ";
    }));
    return std::nullopt;
  }
  const std::size_t kept = std::min(series.shots.size(), std::size_t(room.entries));
  FileString string;
  for (std::size_t i = 0; i < kept; ++i) string.texts.push_back(calculations::window_text(series.shots[i].velocity));
  string.notice = fill_notice(read.reading(), source, series, kept, room);
  return string;
}

}  // namespace travo
