#include "shell/app.h"

int main(int argc, char** argv) { return travo::run_travo(argc, argv); }
