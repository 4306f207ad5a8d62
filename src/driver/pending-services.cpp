// Entry points of subsystems that are not written yet, so that the program
// links while the compiler is built subsystem by subsystem.  A function here
// that is reached ends the run: no result it could give would be right.
// Each definition is weak so that a test may link a double of its own; the
// build fails (tools/check-standins) as soon as a library that zol or a test
// links defines one of these for real, so the owner deletes the entry here
// when writing it.
#include <cstdio>
#include <cstdlib>

#include "c/c-tree.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "opt/jump.h"
#include "output/final.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "target/mips-asm-file.h"
#include "expr/optabs.h"
#include "regalloc/regclass.h"
#include "target/mips-frame.h"
#include "target/recog.h"
#include "tree/stor-layout.h"
#include "driver/toplev.h"
#include "regalloc/global.h"
#include "combine/combine.h"
#include "opt/cse.h"
#include "opt/loop.h"

#define PENDING __attribute__((weak))

namespace {
// Ends the run as a fatal error does: the message and status 33.
[[noreturn]] void not_built(const char *name) {
  std::fflush(nullptr);
  std::fprintf(stderr, "zol: internal error: %s is not built yet\n", name);
  std::exit(33);
}
} // namespace

// Jump optimisation.

// Register allocation and reload.

// Expression expansion.

// Register allocation and life analysis: what function expansion reads.

// Expression expansion: what function expansion calls.

// Statement expansion: what function expansion calls.

// The inliner.

// Assembly output: what function expansion and the frame writer call.

// Register allocation: global register variables.

// MIPS target support: the function's text and the assembly file.

// C front end: format checking, iterators and the auxiliary-information file.
// C front end: iterators.
// C front end: format checking.
// Expression expansion: the tree code of an rtx operation.

// Function expansion: the state and the frame services statement expansion uses.

// Register classes.

// Expression expansion used by statement expansion.

// Assembly output: the constant pool.

// Merged from the other side.

// Merged from the other side.

// Merged from the other side.
PENDING void mark_elimination(int, int) { not_built("mark_elimination"); }
PENDING void retry_global_alloc(int, const hard_reg_set &) { not_built("retry_global_alloc"); }
PENDING void jump_rewrite_table(jump_rewrite &) {}
PENDING void jump_rewrite_to_return(jump_rewrite &) {}
PENDING bool jump_rewrite_to_next(jump_rewrite &) { return false; }
PENDING void jump_rewrite_use_before_jump(jump_rewrite &) {}
PENDING bool jump_hoist_else_assignment(jump_rewrite &) { return false; }
PENDING bool jump_conditional_assignment(jump_rewrite &) { return false; }
PENDING bool jump_conditional_increment(jump_rewrite &) { return false; }
PENDING bool jump_rewrite_redundant(jump_rewrite &) { return false; }
PENDING bool jump_rewrite_around_jump(jump_rewrite &) { return false; }
PENDING void jump_rewrite_jump_to_jump(jump_rewrite &) {}
PENDING bool jump_rewrite_block_swap(jump_rewrite &) { return false; }
PENDING void jump_cross_jump(jump_rewrite &) {}
PENDING int duplicate_loop_exit_test(rtx) { return 0; }
// Until CSE lands: no low part is had without new insns.
PENDING rtx gen_lowpart_if_possible(machine_mode, rtx) { return nullptr; }

// Merged from the other side.
PENDING rtx expand_inline_function(tree, tree, rtx, int, tree, rtx) {
  not_built("expand_inline_function");
}
