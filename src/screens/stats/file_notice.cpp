#include "screens/stats/file_notice.h"

#include <algorithm>
#include <cstddef>

#include "codepage/cp437.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

namespace chrono = chronograph;

constexpr std::size_t kNamedFiles = 3;     // of those passed over for one reason
constexpr std::size_t kNamedShots = 6;     // of those left out for one reason
constexpr std::size_t kNamedSuspects = 8;
constexpr std::size_t kNamedReasons = 3;   // the items of any more reasons are counted

std::string listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

std::string counted(std::size_t n, const std::string& one, const std::string& more) {
  return std::to_string(n) + " " + (n == 1 ? one : more);
}

// The first few by name, the rest counted: "a, b, c and 2 others".
std::string few_of(const std::vector<std::string>& names, std::size_t most) {
  if (names.size() <= most) return listed(names);
  std::vector<std::string> named(names.begin(), names.begin() + std::ptrdiff_t(most));
  named.push_back(counted(names.size() - most, "other", "others"));
  return listed(named);
}

// Things named with why they were passed over, grouped by why in the order the reasons come.
struct Reasoned {
  std::string name;
  std::string why;
};
struct ReasonGroup {
  std::string why;
  std::vector<std::string> names;
};

std::vector<ReasonGroup> by_reason(const std::vector<Reasoned>& items) {
  std::vector<ReasonGroup> groups;
  for (const Reasoned& item : items) {
    auto group = std::find_if(groups.begin(), groups.end(), [&](const ReasonGroup& g) { return g.why == item.why; });
    if (group == groups.end()) group = groups.insert(groups.end(), {item.why, {}});
    group->names.push_back(item.name);
  }
  return groups;
}

// "a and b (why); c (why)", the items of reasons past the first few counted.
template <typename Named>
std::string grouped(const std::vector<Reasoned>& items, const Named& named) {
  const std::vector<ReasonGroup> groups = by_reason(items);
  std::string text;
  std::size_t others = 0;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (i >= kNamedReasons) {
      others += groups[i].names.size();
    } else {
      text += (i == 0 ? "" : "; ") + named(groups[i].names) + " (" + groups[i].why + ")";
    }
  }
  if (others > 0) text += "; " + counted(others, "other", "others");
  return text;
}

std::vector<std::string> numbered(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  for (const int number : numbers) texts.push_back(std::to_string(number));
  return texts;
}

// A file by its name within the directory, a long one shortened in its middle to a line.
std::string name_within(const std::string& file, const std::filesystem::path& directory) {
  const std::filesystem::path path(file);
  std::string name = path.lexically_relative(directory).string();
  if (name.empty() || name.starts_with("..")) name = path.filename().string();
  return message_with_path([](const std::string& shown) { return shown; }, codepage::utf8_to_cp437(name),
                           kFileNoticeWidth - 4, 1);
}

}  // namespace

std::string screen_reason(const std::string& reason) {
  std::string text = reason;
  for (const std::string_view advice : {"; give --column", ", or --column N"})
    if (const auto at = text.find(advice); at != std::string::npos) text.erase(at, advice.size());
  return codepage::utf8_to_cp437(text);
}

std::string passed_over_text(const std::vector<chrono::Skipped>& skipped, const std::filesystem::path& directory) {
  if (skipped.empty()) return {};
  std::vector<Reasoned> files;
  for (const chrono::Skipped& file : skipped) files.push_back({name_within(file.file, directory), screen_reason(file.why)});
  const auto named = [](const std::vector<std::string>& names) { return few_of(names, kNamedFiles); };
  return " " + counted(skipped.size(), "file", "files") + " passed over: " + grouped(files, named) + ". ";
}

std::string left_out_text(const std::vector<chrono::LeftOut>& left_out) {
  if (left_out.empty()) return {};
  std::vector<Reasoned> shots;
  for (const chrono::LeftOut& shot : left_out) shots.push_back({std::to_string(shot.number), screen_reason(shot.why)});
  const auto named = [](const std::vector<std::string>& numbers) {
    return (numbers.size() == 1 ? "shot " : "shots ") + few_of(numbers, kNamedShots);
  };
  return " " + counted(left_out.size(), "shot", "shots") + " of the file left out: " + grouped(shots, named) + ". ";
}

std::string suspects_text(const std::vector<chrono::Shot>& shots) {
  std::vector<int> entries, numbers;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    if (!shots[i].suspect) continue;
    entries.push_back(int(i + 1));
    numbers.push_back(shots[i].number);
  }
  if (entries.empty()) return {};
  const bool one = entries.size() == 1;
  const std::string verb = one ? " lies" : " lie";
  const std::string as_entries = (one ? "ntry " : "ntries ") + few_of(numbered(entries), kNamedSuspects);
  const std::string median = " more than 10% from the median: a misread? ";
  if (numbers == entries) return " E" + as_entries + verb + median;
  return std::string(one ? " Shot " : " Shots ") + few_of(numbered(numbers), kNamedSuspects) + " of the file (e" +
         as_entries + ")" + verb + median;
}

}  // namespace travo
