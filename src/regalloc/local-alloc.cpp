// Local register allocation: the dump of the allocation.

#include "regalloc/local-alloc.h"

#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"

void dump_local_alloc(FILE *file) {
  for (int r = hard_register_count; r < max_regno; r++)
    if (reg_renumber[r] != -1)
      std::fprintf(file, ";; Register %d in %d.\n", r, reg_renumber[r]);
}
