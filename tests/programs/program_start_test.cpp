// A command's whole run is mostly the program's start: the programs carry the C++ runtime inside
// them, and load nothing beyond the C library (and the terminfo library where no static archive
// of it was found, and ALSA where it is used).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/command_run.h"

namespace travo {
namespace {

TEST(ProgramStart, TheProgramsLoadNoCxxRuntime) {
#if TRAVO_RUNTIME_LINKED_IN
  if (test::run_command({{"-c", "command -v readelf"}, "", {}, {}, "/bin/sh"}).status != 0)
    GTEST_SKIP() << "readelf is not installed";
  const std::set<std::string> allowed = {"libc.so.6", "libm.so.6", "libtinfo.so.6", "libasound.so.2"};
  for (const std::string program : {TRAVO_BINARY, SHOW_BINARY, FANFARO_BINARY}) {
    const auto libraries = test::needed_libraries(program);
    EXPECT_FALSE(libraries.empty()) << program;
    for (const std::string& library : libraries)
      EXPECT_TRUE(allowed.count(library) || library.starts_with("ld-linux")) << program << " loads " << library;
  }
#else
  GTEST_SKIP() << "built with the shared C++ runtime (a sanitized or fuzzing build, or TRAVO_STATIC_RUNTIME off)";
#endif
}

}  // namespace
}  // namespace travo
