// Support for the generated parts of the machine description.

#include <cstdio>
#include <cstdlib>

#include "internal-error.h"
#include "target/insn-data.h"

void md_routine_missing(const char *name) {
  static char what[160];
  std::snprintf(what, sizeof what, "machine description routine %s is not implemented", name);
  internal_error(what);
}
