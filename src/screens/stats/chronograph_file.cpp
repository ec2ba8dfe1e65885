#include "screens/stats/chronograph_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "calculations/stats/chronograph_strings.h"
#include "calculations/stats/functions.h"
#include "chronograph/read_path.h"
#include "codepage/cp437.h"
#include "codepage/text.h"
#include "forms/list_window.h"
#include "forms/number_window.h"
#include "forms/name_window.h"
#include "numbers/units.h"
#include "screens/screens_state.h"
#include "screens/stats/file_notice.h"
#include "toolkit/keyboard.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

namespace chrono = chronograph;

constexpr int kNoticeRow = 10;
constexpr int kNoticeWidth = kFileNoticeWidth;
constexpr int kWideNoticeWidth = 72;
constexpr int kNoticeTicks = 60;
constexpr int kTicksPerExtraLine = 20;  // past its first three
constexpr int kLastNoticeRow = 23;      // the notice's bottom edge at the lowest
constexpr std::size_t kLabelWidth = 36;
constexpr int kNameLines = 4;  // at most, of a notice that names the file

// The name typed last, offered again: a second string often comes from the same file.
std::string& remembered_name() { return screens_state().chronograph_file; }

std::string cp437(const std::string& utf8) { return codepage::utf8_to_cp437(utf8); }

// A notice that names the file, a long name shortened in its middle to a few lines of the box.
std::string with_name(const std::string& name, const std::function<std::string(const std::string&)>& text_with) {
  return message_with_path(text_with, name, kNoticeWidth, kNameLines);
}

std::string right_aligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string left_aligned(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The text cut to the width at a word, "..." saying that more follows.
std::string cut_at_word(const std::string& text, std::size_t width) {
  if (text.size() <= width) return text;
  const std::string_view ellipsis = "...";
  const std::size_t room = width - ellipsis.size();
  std::size_t cut = text.rfind(' ', room);
  if (cut == std::string::npos || cut == 0) cut = room;
  std::string kept = text.substr(0, cut);
  while (!kept.empty() && std::string_view(" ,;:-").find(kept.back()) != std::string_view::npos) kept.pop_back();
  return kept + std::string(ellipsis);
}

// The series' label in the list: the device's, and for a series of a directory the file it came
// from, by its name within the directory.
std::string list_label(const chrono::Series& series, const std::filesystem::path& source) {
  const std::string label = calculations::series_label(series);
  if (series.file.empty() || std::filesystem::path(series.file) == source) return cp437(label);
  const std::string file = std::filesystem::path(series.file).lexically_relative(source).string();
  return cp437(series.label.empty() ? file : label + " (" + file + ")");
}

// A row of the list: the series' number, as much of its label as fits, its shots and its mean.
std::string series_row(std::size_t index, const chrono::Series& series, const std::filesystem::path& source,
                       const std::string& unit) {
  const calculations::SeriesSummary s = calculations::summarise(series);
  return " " + right_aligned(std::to_string(index), 3) + "  " +
         left_aligned(cut_at_word(list_label(series, source), kLabelWidth), kLabelWidth) + "  " +
         right_aligned(std::to_string(s.entries), 3) + (s.entries == 1 ? " shot   " : " shots  ") + "mean " +
         right_aligned(s.mean, 9) + " " + unit;
}

// The series the user chooses, the only one without asking; none after Esc. The list covers the
// grid's lines whole, from the first column's labels to the last column's windows.
std::optional<std::size_t> chosen_series(const std::vector<chrono::Series>& all, const std::filesystem::path& source) {
  if (all.size() == 1) return 0;
  const std::string unit = trim_text(unit_of(Quantity::Velocity, settings().unit_system()).label);
  ListWindow list{.title = " Choose a series ", .keys = " Enter = Read   Esc = Cancel "};
  for (std::size_t i = 0; i < all.size(); ++i) list.rows.push_back(series_row(i + 1, all[i], source, unit));
  list.left = 3;
  list.width = 74;
  return choose_from_list(list);
}

// What the notice after the fill says: the files of a directory passed over, the shots of the
// file left out and those left out for want of room, and the entries whose readings look like
// misreads (kept all the same).
std::string fill_notice(const chrono::Reading& reading, const std::filesystem::path& source,
                        const chrono::Series& series, std::size_t kept, const FileRoom& room) {
  std::string notice = passed_over_text(reading.skipped, source) + left_out_text(series.left_out);
  if (series.shots.size() > kept) {
    const std::size_t left = series.shots.size() - kept;
    notice += " " + std::to_string(left) + (left == 1 ? " shot" : " shots") + " left out: " + room.limit + ". ";
  }
  const std::vector<chrono::Shot> in_grid(series.shots.begin(), series.shots.begin() + std::ptrdiff_t(kept));
  return notice + suspects_text(in_grid);
}

// The largest whole number an entry window holds: as many nines as it takes characters.
double largest_in_window() {
  double largest = 0;
  for (int i = 0; i < kNumberWindowWidth - 1; ++i) largest = largest * 10 + 9;
  return largest;
}

}  // namespace

chrono::Series held_by_windows(chrono::Series series) {
  std::vector<chrono::Shot> held;
  for (const chrono::Shot& shot : series.shots) {
    if (!std::isfinite(shot.velocity) || shot.velocity < 0) {
      series.left_out.push_back({shot.number, "not a velocity"});
    } else if (std::round(shot.velocity) > largest_in_window()) {
      series.left_out.push_back({shot.number, "more digits than an entry window holds"});
    } else {
      held.push_back(shot);
    }
  }
  series.shots = std::move(held);
  return series;
}

void show_file_notice(const std::string& text) {
  const platform::Cursor cursor = screen_buffer().cursor;
  // A longer notice stands higher, to end above the key line, and a little longer; one too long
  // for the rows above that takes the screen's width.
  const auto lines_at = [&](int width) { return static_cast<int>(message_box_lines(text, width).size()); };
  const int most_lines = kLastNoticeRow - 2;
  const int width = lines_at(kNoticeWidth) > most_lines ? kWideNoticeWidth : kNoticeWidth;
  const int lines = lines_at(width);
  locate(std::max(std::min(kNoticeRow, kLastNoticeRow - lines - 1), 1));
  message_box(text, width, settings().message_box, settings().message_shadow);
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
    const std::string reason = screen_reason(read.error().reason);
    show_file_notice(with_name(*name, [&](const std::string& shown) { return " " + shown + ": " + reason + ". "; }));
    return std::nullopt;
  }
  std::vector<chrono::Series>& all = read.reading().series;
  for (chrono::Series& series : all) series = calculations::series_in(std::move(series), unit);
  const auto index = chosen_series(all, source);
  if (!index) return std::nullopt;
  const chrono::Series series = held_by_windows(all[*index]);
  if (series.shots.empty()) {
    show_file_notice(with_name(*name, [&](const std::string& shown) {
      return " Series " + std::to_string(*index + 1) + " of " + shown + " holds no shots. " + left_out_text(series.left_out);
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
