#include "platform/tone_log.h"

#include <cstdlib>

#include "platform/console.h"

namespace travo::platform {

ToneLog ToneLog::from_environment() {
  const char* path = std::getenv("TRAVO_TONES");
  return ToneLog(path ? path : "");
}

ToneLog::ToneLog(const std::string& path) {
  if (!path.empty()) file_ = std::fopen(path.c_str(), "a");
}

ToneLog::~ToneLog() {
  if (file_) std::fclose(file_);
}

ToneLog::ToneLog(ToneLog&& other) noexcept : file_(other.file_) { other.file_ = nullptr; }

void ToneLog::on(double ticks, int hertz) {
  if (!file_) return;
  std::fprintf(file_, "%.3f on %d\n", ticks * 1000.0 / kTicksPerSecond, hertz);
  std::fflush(file_);
}

void ToneLog::off(double ticks) {
  if (!file_) return;
  std::fprintf(file_, "%.3f off\n", ticks * 1000.0 / kTicksPerSecond);
  std::fflush(file_);
}

}  // namespace travo::platform
