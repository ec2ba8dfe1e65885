#pragma once
// The optional record of every change of the speaker (TRAVO_TONES), kept by either console.
#include <cstdio>
#include <string>

namespace travo::platform {

class ToneLog {
 public:
  // Opens the file named by TRAVO_TONES for appending; logs nothing when it is unset.
  static ToneLog from_environment();
  explicit ToneLog(const std::string& path = {});
  ~ToneLog();
  ToneLog(ToneLog&& other) noexcept;
  ToneLog& operator=(ToneLog&&) = delete;
  ToneLog(const ToneLog&) = delete;
  ToneLog& operator=(const ToneLog&) = delete;

  // Times are ticks since the program started; the log shows them in milliseconds.
  void on(double ticks, int hertz);
  void off(double ticks);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace travo::platform
