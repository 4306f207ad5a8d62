// Doubles of the expression-expansion and target-support services that the
// expanders call, each emitting a small recognisable insn so that a test
// sees in the sequence where and with what the service was called.  They
// are weak: the real definitions win wherever their libraries are linked.

#include <cstdarg>

#include "expand/function.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "target/recog.h"
#include "target/target-facts.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-frame.h"
#include "target/mips-move.h"
#include "tree/tree.h"
#include "md-tree-support.h"

#define WEAK __attribute__((weak))

namespace md_test {
void start_trees() {
  static bool started = false;
  if (started)
    return;
  started = true;
  init_tree_codes();
  set_identifier_size(sizeof(tree_identifier));
}
} // namespace md_test
