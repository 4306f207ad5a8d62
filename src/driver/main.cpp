#include <cstdlib>

#include "driver/toplev.h"

// The crash handlers belong to the program: a test or fuzzing harness that
// runs toplev_main in its own process keeps the plain abort.
int main(int argc, char **argv) {
  install_crash_handlers();
  std::exit(toplev_main(argc, argv));
}
