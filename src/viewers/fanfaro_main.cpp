#include "viewers/viewer.h"

int main(int argc, char** argv) { return travo::run_viewer({"FANFARO", nullptr}, argc, argv); }
