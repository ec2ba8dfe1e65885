#include "platform/tone_log.h"

#include <cstdlib>

#include "platform/console.h"
#include "platform/regular_file.h"

namespace travo::platform {

ToneLog ToneLog::from_environment() {
  const char* path = std::getenv("TRAVO_TONES");
  return ToneLog(path ? path : "");
}

ToneLog::ToneLog(const std::string& path) {
  std::string refused;  // said when the consoles check their inputs, before anything runs
  if (!path.empty()) file_ = open_regular_stream(path, FileUse::Append, refused);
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
