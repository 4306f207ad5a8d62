// The C checks and conversions of three statements before the statement
// expander makes their RTL: asm with operands, return, and the start of a
// switch.

#include <vector>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "tree/storage.h"

namespace {

// Turns the C statements that the grammar recognises into calls on the statement expander, making
// the checks and conversions that C asks for first. The parser_* actions of one construct must run
// in source order, because the expander keeps the open binding level, condition, loop or switch
// between the calls. What a start action returns (a statement count, the switch expression, a
// started flag) has to be handed to the matching end action. The statement counter and the saved
// position of the last if are shared by these actions and serve the empty-body warnings.
tree main_variant(tree t) {
  return t->code == error_mark ? t : as_type(t)->main_variant;
}

// A structure or union with a read-only field, at any depth.
bool has_readonly_field(tree type) {
  if (type->code != record_type && type->code != union_type)
    return false;
  for (tree f = as_type(type)->fields; f; f = f->chain)
    if (f->readonly || has_readonly_field(f->type))
      return true;
  return false;
}

bool pointer_like(tree type) {
  return type->code == pointer_type || type->code == reference_type;
}

// Warns when the returned value is the address of a local variable.
void check_returned_address(tree t) {
  // Walks down to the expression that supplies the address: conversions and additions are followed
  // through operand 0, so `(char *) (&x + 1)` leads to `&x`.
  while (true) {
    tree_code c = t->code;
    if (c == nop_expr || c == non_lvalue_expr || c == convert_expr || c == plus_expr) {
      t = tree_operand(t, 0);
      continue;
    }
    // Subtracting an integer from an address still gives an address, but subtracting a pointer
    // gives a plain difference. Integer conversions around the second operand are peeled off so
    // that a pointer converted to an integer is still recognised, and in that case no warning is
    // due.
    if (c == minus_expr) {
      tree op1 = tree_operand(t, 1);
      while ((op1->code == nop_expr || op1->code == non_lvalue_expr || op1->code == convert_expr) &&
             !pointer_like(op1->type))
        op1 = tree_operand(op1, 0);
      if (pointer_like(op1->type))
        return;
      t = tree_operand(t, 0);
      continue;
    }
    break;
  }
  if (t->code != addr_expr)
    return;
  // Goes from a component or element to the object that holds it, so `&s.a[2]` is judged by the
  // storage of `s`.
  tree whats_returned = tree_operand(t, 0);
  while (tree_code_class(whats_returned->code) == 'r')
    whats_returned = tree_operand(whats_returned, 0);
  // Static and extern variables outlive the call, and a variable of an enclosing function has a
  // different context, so these are left out.
  if (whats_returned->code == var_decl && !as_decl(whats_returned)->external &&
      !whats_returned->static_flag && as_decl(whats_returned)->context == current_function_decl)
    warning("function returns address of local variable");
}

} // namespace

void c_expand_asm_operands(tree string, tree outputs, tree inputs, tree clobbers, int vol,
                           const char *filename, int line) {
  if (string->code == addr_expr)
    string = tree_operand(string, 0);
  if (string->code != string_cst) {
    error("asm template is not a string constant");
    return;
  }
  // The operand expander may put another tree in an output's list entry. The original lvalues are
  // saved here, in list order, so the loop after the expansion can tell which entries changed.
  std::vector<tree> remembered;
  for (tree t = outputs; t; t = t->chain)
    remembered.push_back(tree_value(t));
  // Arrays and functions cannot be operands by value, so they become pointers in place. Other
  // inputs are left unpromoted.
  for (tree t = inputs; t; t = t->chain) {
    tree v = tree_value(t);
    if (v->type && (v->type->code == array_type || v->type->code == function_type))
      tree_value(t) = default_conversion(v);
  }
  expand_asm_operands(string, outputs, inputs, clobbers, vol, filename, line);
  size_t i = 0;
  for (tree t = outputs; t; t = t->chain, i++) {
    tree o = remembered[i];
    // A changed entry means the asm wrote to a substitute, and its value still has to be assigned
    // to the user's lvalue. An unchanged entry was written directly, with no assignment built
    // here, so the read-only check must be made by hand.
    if (o != tree_value(t)) {
      expand_expr(build_modify_expr(o, nop_expr, tree_value(t)), nullptr, VOIDmode, 0);
      free_temp_slots();
    } else if (o->readonly || (o->type && (o->type->readonly || has_readonly_field(o->type)))) {
      readonly_warning(o, "modification by `asm'");
    }
  }
  // Emits side effects still queued from the operands, such as a postincrement, before the next
  // statement starts.
  emit_queue();
}

void c_expand_return(tree retval) {
  tree valtype = current_function_decl->type->type;
  if (current_function_decl->volatile_flag)
    warning("function declared `noreturn' has a `return' statement");

  if (retval == nullptr) {
    current_function_returns_null = 1;
    if (warn_return_type && valtype != nullptr && valtype->code != void_type)
      warning("`return' with no value, in function returning non-void");
    expand_null_return();
  } else if (valtype == nullptr || valtype->code == void_type) {
    current_function_returns_null = 1;
    if (pedantic || retval->type->code != void_type)
      pedwarn("`return' with a value, in function returning void");
    expand_return(retval);
  } else {
    // Converts by the rules of assignment, with "return" naming the context for messages. On
    // failure neither the returns-null nor the returns-value flag is set.
    tree t = convert_for_assignment(valtype, retval, "return", nullptr, nullptr, 0);
    if (t == error_mark_node)
      return;
    tree res = as_decl(current_function_decl)->result;
    // The result declaration can have another type than the function's declared return type, so
    // the value is converted once more before the store is built.
    t = convert(res->type, t);
    check_returned_address(t);
    t = build(modify_expr, res->type, res, t);
    // The node comes from plain build, so the store is marked by hand as having an effect.
    t->side_effects = 1;
    expand_return(t);
    current_function_returns_value = 1;
  }
}

tree c_expand_start_case(tree exp) {
  tree type = exp->type;
  tree_code code = type->code;
  if (code != integer_type && code != enumeral_type && code != error_mark) {
    error("switch quantity not an integer");
    exp = error_mark_node;
  } else {
    // An error_mark expression also takes this branch, without a second message; the local
    // main_variant returns it unchanged instead of reading it as a type.
    tree main = main_variant(type);
    if (warn_traditional && (main == long_integer_type_node || main == long_unsigned_type_node))
      pedwarn("`long' switch expression not converted to `int' in ANSI C");
    exp = default_conversion(exp);
    type = exp->type;
    // Drops a widening that adds nothing. A signed char promoted to int is switched on as signed
    // char, since both are signed. An unsigned char promoted to a signed int differs in signedness
    // and stays widened. The promoted type is still passed on separately.
    tree idx = get_unwidened(exp, nullptr);
    if (type_unsigned(idx->type) == type_unsigned(exp->type))
      exp = idx;
  }
  expand_start_case(1, exp, type, "switch statement");
  return exp;
}

// ---- The statement actions of the grammar ---------------------------------------
// The grammar calls position_after_white_space itself after the head of a
// construct (the lexer's header and the RTL headers cannot meet).

namespace {

// Counts statements as they are parsed: an unchanged count across a body
// means the body was empty.
int stmt_count;
// Where the most recent if was, for the empty-body warning.
const char *if_stmt_file;
int if_stmt_line;

// Translates the result codes of pushcase and pushcase_range. Code 0 falls to the default and is
// silent; code 4 is reported for ranges alone. The duplicate tree is read for code 2 only.
void report_case_result(int r, tree duplicate, bool range) {
  switch (r) {
  case 1:
    error("case label not within a switch statement");
    break;
  case 2:
    error("duplicate case value");
    error_with_decl(duplicate, "this is the first entry for that value");
    break;
  case 3:
    warning("case value out of range");
    break;
  case 4:
    if (range)
      warning("empty case range");
    break;
  case 5:
    error("case label within scope of cleanup or variable array");
    break;
  default:
    break;
  }
}

} // namespace

void parser_start_compound() {
  emit_line_note(input_filename, lineno);
  pushlevel(0);
  clear_last_expr();
  push_momentary();
  expand_start_bindings(0);
}

tree parser_end_compound(int with_decls) {
  emit_line_note(input_filename, lineno);
  if (with_decls) {
    // The declarations are fetched while the level is still current; poplevel then removes it and
    // yields the block that is returned.
    expand_end_bindings(getdecls(), 1, 0);
    return poplevel(1, 1, 0);
  }
  // Without declarations, kept_level_p decides both for the expander and for poplevel, and has to
  // be asked before the level is popped.
  expand_end_bindings(getdecls(), kept_level_p(), 0);
  return poplevel(kept_level_p(), 0, 0);
}

void parser_label_decls(tree names) {
  for (tree link = names; link; link = link->chain) {
    tree label = shadow_label(tree_value(link));
    label->tree_1 = 1;
    declare_nonlocal_label(label);
  }
}

void parser_count_stmt() {
  stmt_count++;
}

void parser_expr_stmt(const char *file, int line, tree expr) {
  stmt_count++;
  emit_line_note(file, line);
  iterator_expand(expr);
  clear_statement_momentary();
}

void parser_break_stmt(const char *file, int line) {
  stmt_count++;
  emit_line_note(file, line);
  if (!expand_exit_something())
    error("break statement not within loop or switch");
}

void parser_continue_stmt(const char *file, int line) {
  stmt_count++;
  emit_line_note(file, line);
  if (!expand_continue_loop(nullptr))
    error("continue statement not within a loop");
}

void parser_return_stmt(const char *file, int line, tree value) {
  stmt_count++;
  emit_line_note(file, line);
  c_expand_return(value);
}

void parser_goto_stmt(const char *file, int line, tree name) {
  stmt_count++;
  emit_line_note(file, line);
  tree label = lookup_label(name);
  if (label) {
    label->used = 1;
    expand_goto(label);
  }
}

void parser_computed_goto_stmt(const char *file, int line, tree expr) {
  stmt_count++;
  emit_line_note(file, line);
  expand_computed_goto(convert(ptr_type_node, expr));
}

// Returns the count before the body is parsed. If it is 7 here and still 7 at the end, no counted
// statement came between.
int parser_if_prefix(const char *file, int line, tree cond) {
  emit_line_note(file, line);
  expand_start_cond(truthvalue_conversion(cond), 0);
  if_stmt_file = file;
  if_stmt_line = line;
  return stmt_count;
}

int parser_start_else() {
  expand_start_else();
  return stmt_count;
}

void parser_end_if_else(int count_at_else) {
  expand_end_cond();
  if (extra_warnings && stmt_count == count_at_else)
    warning("empty body in an else-statement");
}

void parser_end_if(int count_at_if) {
  expand_end_cond();
  if (extra_warnings && stmt_count++ == count_at_if)
    warning_with_file_and_line(if_stmt_file, if_stmt_line, "empty body in an if-statement");
}

void parser_end_cond() {
  expand_end_cond();
}

// Emits the line note and a nop ahead of the loop; the loop itself is opened by parser_while_cond.
void parser_while_start(const char *file, int line) {
  stmt_count++;
  emit_line_note(file, line);
  emit_nop();
}

void parser_while_cond(tree cond) {
  // The loop is opened before the test is expanded, so the condition is evaluated again on each
  // iteration.
  expand_start_loop(1);
  emit_line_note(input_filename, lineno);
  expand_exit_loop_if_false(nullptr, truthvalue_conversion(cond));
}

void parser_do_start(const char *file, int line) {
  stmt_count++;
  emit_line_note(file, line);
  emit_nop();
  // The test of a do loop follows its body, so the continue point is not the loop's start;
  // parser_do_body_end places it just before the test.
  expand_start_loop_continue_elsewhere(1);
}

void parser_do_end(tree cond) {
  emit_line_note(input_filename, lineno);
  expand_exit_loop_if_false(nullptr, truthvalue_conversion(cond));
  expand_end_loop();
  clear_statement_momentary();
}

// Closes the loop when the condition could not be parsed; otherwise it would stay open in the
// expander and enclose the statements that follow.
void parser_do_error() {
  expand_end_loop();
  clear_statement_momentary();
}

void parser_for_init(const char *file, int line, tree init) {
  stmt_count++;
  emit_line_note(file, line);
  emit_nop();
  if (init)
    c_expand_expr_stmt(init);
}

void parser_for_cond(const char *cond_file, int cond_line, tree cond) {
  // The initialiser is already expanded outside the loop. Here the continue point is deferred, and
  // parser_for_incr places it after the body. A null condition emits no exit test.
  expand_start_loop_continue_elsewhere(1);
  emit_line_note(cond_file, cond_line);
  if (cond)
    expand_exit_loop_if_false(nullptr, truthvalue_conversion(cond));
  push_momentary();
}

void parser_for_incr(const char *file, int line, tree incr) {
  emit_line_note(file, line);
  // Must come before the increment is expanded, so that `continue` still runs it.
  expand_loop_continue_here();
  if (incr)
    c_expand_expr_stmt(incr);
}

// The returned expression can differ from the argument and must be the one given to
// parser_switch_end.
tree parser_switch_start(const char *file, int line, tree expr) {
  stmt_count++;
  emit_line_note(file, line);
  tree exp = c_expand_start_case(expr);
  push_momentary();
  return exp;
}

void parser_case_label(tree value) {
  tree v = check_case_value(value);
  tree label = build_decl(label_decl, nullptr, nullptr);
  stmt_count++;
  // A value that check_case_value rejected is not pushed, but the label was counted as a statement
  // all the same.
  if (v != error_mark_node) {
    tree duplicate = nullptr;
    int r = pushcase(v, convert_and_check, label, &duplicate);
    report_case_result(r, duplicate, false);
  }
}

void parser_case_range(tree low_value, tree high_value) {
  tree low = check_case_value(low_value);
  tree high = check_case_value(high_value);
  tree label = build_decl(label_decl, nullptr, nullptr);
  stmt_count++;
  if (low != error_mark_node && high != error_mark_node) {
    tree duplicate = nullptr;
    int r = pushcase_range(low, high, convert_and_check, label, &duplicate);
    report_case_result(r, duplicate, true);
  }
}

void parser_default_label() {
  tree duplicate = nullptr;
  // A null value is what marks the default label, so no conversion function is needed. The
  // messages differ from those for case values, hence no call to report_case_result.
  int r = pushcase(nullptr, nullptr, build_decl(label_decl, nullptr, nullptr), &duplicate);
  stmt_count++;
  if (r == 1) {
    error("default label not within a switch statement");
  } else if (r == 2) {
    error("multiple default labels in one switch");
    error_with_decl(duplicate, "this is the first default label");
  }
}

void parser_named_label(tree name) {
  tree label = define_label(input_filename, lineno, name);
  stmt_count++;
  emit_nop();
  if (label)
    expand_label(label);
}

void parser_asm_stmt(const char *file, int line, tree expr) {
  stmt_count++;
  emit_line_note(file, line);
  // Peels conversions that keep the machine mode, then the address-of left when a string decays to
  // a pointer, to reach the literal.
  while ((expr->code == nop_expr || expr->code == convert_expr || expr->code == non_lvalue_expr) &&
         tree_operand(expr, 0)->type != nullptr &&
         as_type(expr->type)->mode == as_type(tree_operand(expr, 0)->type)->mode)
    expr = tree_operand(expr, 0);
  if (expr->code == addr_expr && tree_operand(expr, 0)->code == string_cst)
    expr = tree_operand(expr, 0);
  if (expr->code == string_cst)
    expand_asm(expr);
  else
    error("argument of `asm' is not a constant string");
}

void parser_asm_operands_stmt(const char *file, int line, tree qualifier, tree templ, tree outputs,
                              tree inputs, tree clobbers) {
  stmt_count++;
  emit_line_note(file, line);
  // Identifier nodes are unique for each spelling, so comparing pointers is enough.
  int vol = qualifier != nullptr && qualifier == get_identifier("volatile");
  c_expand_asm_operands(templ, outputs, inputs, clobbers, vol, input_filename, lineno);
}

tree parser_asm_qualifier(tree qualifier) {
  emit_line_note(input_filename, lineno);
  return qualifier;
}

// Returns 1 only when a loop was really opened. parser_iterator_for_end needs that result so as
// not to close a loop that never started.
int parser_iterator_for_start(tree primary) {
  if (primary->code != var_decl) {
    error("invalid `for (ITERATOR)' syntax");
    return 0;
  }
  if (!iterator_p(primary)) {
    error("`%s' is not an iterator", identifier_pointer(as_decl(primary)->name));
    return 0;
  }
  // On an iterator, the read-only flag is taken to mean that its own loop is already being
  // expanded.
  if (primary->readonly) {
    error("`for (%s)' inside expansion of same iterator",
          identifier_pointer(as_decl(primary)->name));
    return 0;
  }
  if (!iterator_has_count(primary))
    return 0;
  iterator_for_loop_start(primary);
  return 1;
}

void parser_iterator_for_end(tree primary, int started) {
  if (started)
    iterator_for_loop_end(primary);
}

void parser_do_body_end() {
  expand_loop_continue_here();
}
void parser_while_end() {
  expand_end_loop();
}
void parser_for_end() {
  expand_end_loop();
}
void parser_switch_end(tree exp) {
  expand_end_case(exp);
}
