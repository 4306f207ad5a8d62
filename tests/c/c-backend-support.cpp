// The back end's start-up for the front-end tests, whose grammar actions now
// expand every function they parse.  Kept apart from the lexer's header: the
// parser's token codes and the rtx codes share names.

#include "expand/stmt.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "opt/loop.h"
#include "regalloc/regclass.h"
#include "regalloc/reload.h"
#include "target/mips-options.h"

void start_back_end_for_tests() {
  static bool started = false;
  if (started)
    return;
  started = true;
  // The target's register, constraint and operand-printing tables, which
  // the allocators and the final pass read.
  init_reg_sets();
  override_options();
  init_regs();
  init_optabs();
  init_stmt();
  init_expmed();
  init_expr_once();
  init_loop();
  init_reload();
}
