#include "viewers/viewer.h"

int main(int argc, char** argv) { return travo::run_viewer({"SHOW", nullptr}, argc, argv); }
