#include "platform/standard_streams.h"
#include "viewers/colour_export.h"
#include "viewers/fanfaro.h"
#include "viewers/viewer.h"

int main(int argc, char** argv) {
  travo::platform::hold_standard_streams();
  if (travo::has_long_option(argc, argv))
    return travo::platform::finish_standard_output("fanfaro", travo::run_viewer_options("fanfaro", argc, argv));
  return travo::run_viewer({"FANFARO", travo::play_fanfaro_tune}, argc, argv);
}
