// Support for the generated parts of the machine description.

#include <cstdio>
#include <cstdlib>

#include "target/insn-data.h"

void md_routine_missing(const char *name) {
  std::fprintf(stderr, "internal error: machine description routine %s is not implemented\n", name);
  std::abort();
}
