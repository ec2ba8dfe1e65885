#pragma once
// What a calculation says when its entries cannot be computed: its message and the entry it
// belongs to, which the screen shows in its place and the command line names with the entry's
// option and text.
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace travo::calculations {

inline constexpr int kNoEntry = -1;

inline constexpr std::string_view kAllEntries = " All entries must be completed before processing. ";
inline constexpr std::string_view kNoZeros = " No Zeros please ";

struct Refusal {
  std::string message;   // code page 437, blanks included, as the screen shows it
  int entry = kNoEntry;  // the entry it belongs to, by its place in the calculation's table
  bool silent = false;   // the screen says nothing (it takes a figure away or edits again):
                         // the message is the command line's alone

  Refusal() = default;
  Refusal(std::string_view why, int which = kNoEntry, bool unsaid = false)  // NOLINT: a message is a refusal
      : message(why), entry(which), silent(unsaid) {}
};

// A result, or the first refusal met on the way to it (a Refusal, or a calculation's own kind).
template <typename Result, typename Why = Refusal>
class Outcome {
 public:
  Outcome(Result result) : value_(std::move(result)) {}  // NOLINT: a result is an outcome
  Outcome(Why refusal) : value_(std::move(refusal)) {}   // NOLINT: and so is a refusal

  bool refused() const { return std::holds_alternative<Why>(value_); }
  const Why& refusal() const { return std::get<Why>(value_); }
  const Result& result() const { return std::get<Result>(value_); }
  const Result* operator->() const { return &result(); }
  const Result& operator*() const { return result(); }

 private:
  std::variant<Result, Why> value_;
};

}  // namespace travo::calculations
