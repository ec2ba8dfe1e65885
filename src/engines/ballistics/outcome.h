#pragma once
// An engine's result, or why there is none; never a part of one.
#include <utility>
#include <variant>

namespace travo::ballistics {

template <typename Result, typename Failure>
class EngineOutcome {
 public:
  EngineOutcome(Result result) : outcome_(std::move(result)) {}     // NOLINT: a result is an outcome
  EngineOutcome(Failure failure) : outcome_(std::move(failure)) {}  // NOLINT: so is a failure

  bool has_value() const { return std::holds_alternative<Result>(outcome_); }
  explicit operator bool() const { return has_value(); }
  const Result& value() const { return std::get<Result>(outcome_); }
  const Result& operator*() const { return value(); }
  const Result* operator->() const { return &value(); }
  const Failure& failure() const { return std::get<Failure>(outcome_); }

 private:
  std::variant<Result, Failure> outcome_;
};

}  // namespace travo::ballistics
