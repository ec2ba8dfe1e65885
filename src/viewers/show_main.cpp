#include "platform/standard_streams.h"
#include "viewers/colour_export.h"
#include "viewers/viewer.h"

int main(int argc, char** argv) {
  travo::platform::hold_standard_streams();
  if (travo::has_long_option(argc, argv))
    return travo::platform::finish_standard_output("show", travo::run_viewer_options("show", argc, argv));
  return travo::run_viewer({"SHOW", nullptr}, argc, argv);
}
