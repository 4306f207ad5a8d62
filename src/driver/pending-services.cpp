// Entry points of subsystems that are not written yet, so that the program
// links while the compiler is built subsystem by subsystem.  Each definition
// is weak: a test may link a double of its own, and the owner's real
// definition replaces the entry here, which the owner deletes when writing it.
// A function here that is reached ends the run: no result it could give would
// be right.
#include <cstdio>
#include <cstdlib>

#include "expand/function.h"
#include "expr/expr.h"
#include "opt/jump.h"
#include "output/varasm.h"
#include "regalloc/reload.h"
#include "rtl/md-services.h"
#include "target/target-services.h"

#define PENDING __attribute__((weak))

namespace {
[[noreturn]] void not_built(const char *name) {
  std::fprintf(stderr, "zol: internal error: %s is not built yet\n", name);
  std::abort();
}
} // namespace

// Jump optimisation.
PENDING rtx *jump_chain;
PENDING int max_jump_chain;

// Register allocation and reload.
PENDING int reload_in_progress;
PENDING int reload_completed;
PENDING int16_t *reg_renumber;
PENDING int strict_memory_address_p(machine_mode, rtx) { not_built("strict_memory_address_p"); }

// Function expansion.
PENDING rtx stack_slot_list;

// Machine description: change groups and splitting.
PENDING rtx embedded_pic_fnaddr_rtx;
PENDING int validate_change(rtx, rtx *, rtx, int) { not_built("validate_change"); }
PENDING int apply_change_group() { not_built("apply_change_group"); }
PENDING rtx split_insns(rtx, rtx) { not_built("split_insns"); }

// Expression expansion.
PENDING rtx plus_constant_wide(rtx, host_wide_int) { not_built("plus_constant_wide"); }
PENDING rtx plus_constant_for_output_wide(rtx, host_wide_int) {
  not_built("plus_constant_for_output_wide");
}
PENDING rtx emit_move_insn(rtx, rtx) { not_built("emit_move_insn"); }

// Assembly output.
PENDING rtx get_pool_constant(rtx) { not_built("get_pool_constant"); }

PENDING int which_alternative;
PENDING int recog_memoized(rtx) { not_built("recog_memoized"); }
PENDING int asm_noperands(rtx) { not_built("asm_noperands"); }
PENDING void insn_extract(rtx) { not_built("insn_extract"); }
PENDING int constrain_operands(int, int) { not_built("constrain_operands"); }
