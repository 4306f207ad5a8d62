// Global register allocation: the dump of the dispositions.

#include "regalloc/global.h"

#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "rtl/rtl.h"

void dump_global_regs(FILE *file) {
  std::fprintf(file, ";; Register dispositions:\n");
  int j = 0;
  for (int i = hard_register_count; i < max_regno; i++) {
    if (reg_renumber[i] >= 0) {
      std::fprintf(file, "%d in %d  ", i, reg_renumber[i]);
      if (++j % 6 == 0)
        std::fputc('\n', file);
    }
  }
  std::fprintf(file, "\n\n;; Hard regs used: ");
  for (int i = 0; i < hard_register_count; i++)
    if (regs_ever_live[i])
      std::fprintf(file, " %d", i);
  std::fprintf(file, "\n\n");
}
