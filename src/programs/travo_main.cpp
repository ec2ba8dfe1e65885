#include "programs/screen_registry.h"
#include "shell/app.h"

int main(int argc, char** argv) {
  travo::register_travo_screens();
  return travo::run_travo(argc, argv);
}
