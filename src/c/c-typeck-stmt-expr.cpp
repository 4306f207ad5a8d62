// The grammar's actions around a statement expression ({ ... }) used as a
// value.  Apart from the parser's other actions because the statement
// expander's header and the parser's token names do not mix.
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/stmt.h"
#include "tree/tree.h"

tree parser_start_stmt_expr() {
  if (current_function_decl == nullptr) {
    error("braced-group within expression allowed only inside a function");
    return nullptr;
  }
  keep_next_level();
  push_iterator_stack();
  push_label_level();
  return expand_start_stmt_expr();
}

tree parser_finish_stmt_expr(tree rtl_expr, tree block) {
  if (pedantic)
    pedwarn("ANSI C forbids braced-groups within expressions");
  pop_iterator_stack();
  pop_label_level();
  tree e = expand_end_stmt_expr(rtl_expr);
  e->side_effects = 1;
  if (block != nullptr && block->code == tree_code::block) {
    tree result = build(bind_expr, e->type, nullptr, e, block);
    delete_block(block);
    return result;
  }
  return block;
}
