#include "viewers/fanfaro.h"
#include "viewers/viewer.h"

int main(int argc, char** argv) { return travo::run_viewer({"FANFARO", travo::play_fanfaro_tune}, argc, argv); }
