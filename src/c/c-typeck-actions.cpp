// The grammar's expression and initializer actions that do more than one
// call: the identifier as a primary expression, the address of a label,
// sizeof of an expression, parentheses, assignments, __extension__,
// constructor expressions and braced initializers.
#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-parse.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// The explanation of undeclared identifiers is given once per file.
bool undeclared_variable_notice;

// Runs through the registration below, at translation-unit scope, so the two-line explanation can
// be given again in another file.
void reset_undeclared_notice() {
  undeclared_variable_notice = false;
}
state_reset_registration reset_action_state(state_scope::translation_unit, reset_undeclared_notice,
                                            "c-typeck-actions");

// The actions here touch the spare field only after this test, because as_expr is meant for nodes
// of these four classes and not for constants or declarations.
bool expression_class_p(tree t) {
  char c = tree_code_class(t->code);
  return c == 'e' || c == '1' || c == '2' || c == '<';
}

// The lookahead token, read now when none is held.
int lookahead_token() {
  // The token stays in yychar, so the parser still sees it as its lookahead and a second call
  // reads nothing.
  if (yychar == yyempty)
    yychar = yylex();
  return yychar;
}

} // namespace

tree parser_identifier_expr(tree id, tree decl) {
  tree result;
  if (decl == nullptr || decl == error_mark_node) {
    // An unknown name is declared implicitly only when a call follows, so f(1) passes while a bare
    // f is an error.
    if (lookahead_token() == '(') {
      result = implicitly_declare(id);
      assemble_external(result);
      result->used = 1;
    } else if (current_function_decl == nullptr) {
      error("`%s' undeclared here (not in a function)", identifier_pointer(id));
      result = error_mark_node;
    } else {
      c_identifier *cid = as_c_identifier(id);
      // The error writes error_mark_node and the current function into the identifier. A second
      // use in that function finds both and stays silent; a use in another function differs in
      // error_locus and is reported again.
      if (cid->global != error_mark_node || cid->error_locus != current_function_decl) {
        error("`%s' undeclared (first use this function)", identifier_pointer(id));
        if (!undeclared_variable_notice) {
          error("(Each undeclared identifier is reported only once");
          error("for each function it appears in.)");
          undeclared_variable_notice = true;
        }
      }
      result = error_mark_node;
      cid->global = error_mark_node;
      cid->error_locus = current_function_decl;
    }
  } else if (decl->type == error_mark_node) {
    result = error_mark_node;
  } else if (as_decl(decl)->decl_3) {
    // A built-in function the program has not declared.
    as_decl(decl)->decl_3 = 0;
    // The flag is already cleared, so later uses of this declaration take the plain branch and
    // repeat none of these messages.
    if (lookahead_token() == '(') {
      if (decl->code != function_decl) {
        error("`%s' implicitly declared as function", identifier_pointer(as_decl(decl)->name));
      } else {
        tree ret = decl->type->type;
        if (as_type(ret)->mode != as_type(integer_type_node)->mode && ret != void_type_node)
          pedwarn("type mismatch in implicit declaration for built-in function `%s'",
                  identifier_pointer(as_decl(decl)->name));
        // An implicit declaration returns int, so a void built-in gets a new function type with
        // the same arguments. The declaration itself changes, which affects its later uses too.
        if (ret == void_type_node)
          decl->type = build_function_type(integer_type_node, as_type(decl->type)->arg_types);
      }
    } else {
      pedwarn("built-in function `%s' used without declaration",
              identifier_pointer(as_decl(decl)->name));
    }
    assemble_external(decl);
    decl->used = 1;
    result = decl;
  } else {
    assemble_external(decl);
    decl->used = 1;
    result = decl;
  }

  // The constant is replaced by its value. The flag goes on a fresh nop_expr, so the initial node
  // held by the declaration is not modified.
  if (result->code == const_decl) {
    tree value = as_decl(result)->initial;
    result = build1(nop_expr, value->type, value);
    result->constant = 1;
  }
  return result;
}

tree parser_label_address(tree id) {
  tree label = lookup_label(id);
  if (pedantic)
    pedwarn("ANSI C forbids `&&'");
  // Without a label the caller still gets a usable pointer constant, not a null tree.
  if (label == nullptr)
    return null_pointer_node;
  label->used = 1;
  tree t = build1(addr_expr, ptr_type_node, label);
  t->constant = 1;
  return t;
}

// A bit-field is reported, but the size of its type is still returned, so parsing goes on.
// Parentheses do not hide the field, since parser_paren_expr returns the same node.
tree parser_sizeof_expr(tree expr) {
  if (expr->code == component_ref && as_decl(tree_operand(expr, 1))->built_in)
    error("`sizeof' applied to a bit-field");
  return c_sizeof(expr->type);
}

// Clearing spare tells parser_build_binary_op that the grouping was explicit: a + b << c draws a
// warning, (a + b) << c does not.
tree parser_paren_expr(tree expr) {
  if (expression_class_p(expr))
    as_expr(expr)->spare = 0;
  return expr;
}

tree parser_assignment(tree lhs, tree_code code, tree rhs) {
  tree result = build_modify_expr(lhs, code, rhs);
  // A plain assignment arrives as nop_expr and is marked modify_expr; a compound one such as +=
  // gets 0.
  if (expression_class_p(result))
    as_expr(result)->spare = code == nop_expr ? modify_expr : 0;
  return result;
}

tree parser_unary_expr(tree_code code, tree operand) {
  tree result = build_unary_op(code, operand, 0);
  overflow_warning(result);
  return result;
}

// The old value is returned, not kept in a global, so extensions nest: the outer call saves 1, the
// inner saves 0, and ending them in reverse order restores 0 and then 1.
int parser_begin_extension() {
  int saved = pedantic;
  pedantic = 0;
  return saved;
}

void parser_end_extension(int saved) {
  pedantic = saved;
}

tree parser_start_constructor_expr(tree type_name) {
  // start_init must open the initializer before the type is set up. The returned type has to reach
  // parser_finish_constructor_expr, which closes both.
  start_init(nullptr, nullptr, 0);
  tree type = groktypename(type_name);
  really_start_incremental_init(type);
  return type;
}

tree parser_finish_constructor_expr(tree type) {
  tree result = pop_init_level(0);
  finish_init();
  if (pedantic)
    pedwarn("ANSI C forbids constructor expressions");
  // For (int []){1, 2, 3} the length is known only now, from the finished constructor, so the type
  // is completed last.
  if (type->code == array_type && as_type(type)->size == nullptr) {
    int failure = complete_array_type(type, result, 1);
    if (failure)
      internal_error("parser_finish_constructor_expr: unexpected failure");
  }
  return result;
}

// The momentary level pushed here is popped by parser_finish_braced_init, so the two calls must
// pair.
void parser_start_braced_init() {
  really_start_incremental_init(nullptr);
  push_momentary();
}

tree parser_finish_braced_init() {
  tree result = pop_init_level(0);
  // A constant or string the lookahead holds must outlive the level.
  int token = yychar;
  // Memory is released only if the result is the error node and the lookahead is neither kind of
  // literal; otherwise the level is popped but its contents stay.
  if (result == error_mark_node && token != STRING && token != CONSTANT)
    pop_momentary();
  else
    pop_momentary_nofree();
  return result;
}

void parser_empty_initializer_braces() {
  if (pedantic)
    pedwarn("ANSI C forbids empty initializer braces");
}
