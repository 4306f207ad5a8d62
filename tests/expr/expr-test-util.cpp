#include "expr-test-util.h"

#include "../target/md-test-support.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-regs.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace expr_test {

void start(int flags) {
  md_test::start_function();
  label_num = 1;
  target_flags = flags;
  // The word and pointer modes follow the options, as after start-up.
  word_mode = units_per_word() == 8 ? DImode : SImode;
  ptr_mode = pointer_mode();
  init_optabs();
  // The costs the multiplication and division synthesis reads, measured as
  // at start-up; the chain starts afresh after the measuring insns.
  init_expmed();
  init_emit();
  init_reg_sets();
  mips_init_register_tables();
  pending_chain = nullptr;
  inhibit_defer_pop = 0;
  // An adjustment left pending shows where a service flushes it.
  pending_stack_adjust = 4;
  // The standard types the services read (made by the front end in the
  // compiler).
  if (!integer_type_node) {
    integer_type_node = make_signed_type(32);
    sizetype = make_unsigned_type(32);
    integer_one_node = build_int_2_wide(1, 0);
    integer_one_node->type = integer_type_node;
  }
  // The front end's conversion and type of a mode, in their plainest form.
  lang_hooks.convert = [](tree type, tree expr) -> tree {
    return expr->type == type ? expr : fold(build1(nop_expr, type, expr));
  };
  lang_hooks.type_for_mode = [](int mode, int) -> tree {
    machine_mode m = static_cast<machine_mode>(mode);
    tree t = make_signed_type(get_mode_bitsize(m));
    as_type(t)->mode = m;
    return t;
  };
}

rtx r(int n, machine_mode mode) {
  return md_test::reg(100 + n, mode);
}

std::string insns_text(rtx first) {
  std::string s;
  if (first && get_code(first) == SEQUENCE) {
    for (int i = 0; i < xveclen(first, 0); i++)
      s += insns_text(xvecexp(first, 0, i));
    return s;
  }
  for (rtx insn = first; insn; insn = insn_next(insn)) {
    switch (get_code(insn)) {
    case INSN:
      s += "insn ";
      break;
    case JUMP_INSN:
      s += "jump ";
      break;
    case CALL_INSN:
      s += "call ";
      break;
    case CODE_LABEL:
      s += "label\n";
      continue;
    case BARRIER:
      s += "barrier\n";
      continue;
    default:
      s += "note\n";
      continue;
    }
    s += md_test::dump(insn_pattern(insn));
    std::string notes;
    for (rtx n = insn_reg_note_list(insn); n; n = xexp(n, 1)) {
      reg_note_kind k = get_reg_note_kind(n);
      notes += notes.empty() ? "" : " ";
      notes += reg_note_name[k];
      if (k == REG_EQUAL || k == REG_NO_CONFLICT)
        notes += ":" + md_test::dump(xexp(n, 0));
    }
    if (!notes.empty())
      s += " {" + notes + "}";
    s += "\n";
  }
  return s;
}

std::string chain() {
  return insns_text(get_insns());
}

} // namespace expr_test
