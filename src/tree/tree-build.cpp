// Expression and declaration builders, and the transformations of values and
// references shared by the front end and the expanders.

#include <cstdio>
#include <cstring>

#include "base/services.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

// ---- Node constructors -----------------------------------------------------

namespace {

// Only ever sets the two flags and never clears them, so calling it once per operand gives the
// union over all operands. A null operand is legal and contributes nothing. save_expr and
// stabilize_reference_1 later read side_effects to decide whether a value may be evaluated twice,
// so losing the flag here would duplicate effects.
void propagate_flags(tree t, tree operand) {
  if (operand == nullptr)
    return;
  if (operand->side_effects)
    t->side_effects = 1;
  if (operand->raises)
    t->raises = 1;
}

// Copies the attributes a rebuilt reference keeps from the one it replaces.
tree copy_reference_flags(tree result, tree ref) {
  // Nodes from build_nt arrive with neither type nor flags set by the builder. Without these
  // copies a stabilised volatile reference would look untyped and free of effects.
  result->type = ref->type;
  result->readonly = ref->readonly;
  result->side_effects = ref->side_effects;
  result->volatile_flag = ref->volatile_flag;
  result->raises = ref->raises;
  return result;
}

} // namespace

// Builds a typed node whose operand count must equal the entry of its code in tree_code_length.
// Unlike build_nt_v, it also lets the flags of each operand flow into the new node.
tree build_v(tree_code code, tree type, int count, const tree *operands) {
  if (count != tree_code_length[code])
    internal_error("build_v: count is not tree_code_length[code]");
  // Apart from class 's' codes, single-operand nodes must come from build1, which allocates and
  // fills them itself instead of calling make_node.
  if (count == 1 && tree_code_class(code) != 's')
    internal_error("build_v: one-operand nodes are made with build1");
  tree t = make_node(code);
  t->type = type;
  for (int i = 0; i < count; i++) {
    tree_operand(t, i) = operands[i];
    propagate_flags(t, operands[i]);
  }
  return t;
}

// Makes a one-operand node directly on expression_obstack, with room for the common part and
// exactly one operand slot. Writing a second operand into such a node would run into the next
// object on the obstack.
tree build1(tree_code code, tree type, tree node) {
  obstack *ob = expression_obstack;
  size_t size = expression_operands_offset + sizeof(tree_operand_slot);
  tree t = static_cast<tree>(obstack_alloc(ob, size));
  // Obstack storage is not cleared on allocation, so the flags and chain would otherwise hold
  // leftovers.
  memset(t, 0, size);
  t->code = code;
  t->type = type;
  // Permanence follows from the obstack in force at this moment, not from the operand: the node is
  // permanent exactly when expression_obstack is &permanent_obstack.
  t->permanent = ob == &permanent_obstack;
  tree_operand(t, 0) = node;
  propagate_flags(t, node);
  return t;
}

// Leaves type and flags to the caller. The stabilising functions rely on this and complete the
// node with copy_reference_flags.
tree build_nt_v(tree_code code, int count, const tree *operands) {
  if (count != tree_code_length[code])
    internal_error("build_nt_v: count is not tree_code_length[code]");
  tree t = make_node(code);
  for (int i = 0; i < count; i++)
    tree_operand(t, i) = operands[i];
  return t;
}

tree build_parse_node_v(tree_code code, int count, const tree *operands) {
  // Constructors find their obstack through the global pointers, so the expression pointer is
  // redirected around the call and then put back. Without the restore, later expression nodes
  // would land among the parse nodes and share their lifetime.
  obstack *ambient = expression_obstack;
  expression_obstack = &temp_decl_obstack;
  tree t = build_nt_v(code, count, operands);
  expression_obstack = ambient;
  return t;
}

tree build_decl(tree_code code, tree name, tree type) {
  tree t = make_node(code);
  as_decl(t)->name = name;
  as_decl(t)->assembler_name = name;
  t->type = type;
  // Only these three kinds are laid out at creation. A function_decl instead gets an integer mode
  // of pointer width, DImode for 64 bits and SImode otherwise; other codes get no mode here.
  if (code == var_decl || code == parm_decl || code == result_decl)
    layout_decl(t, 0);
  else if (code == function_decl)
    as_decl(t)->mode = pointer_size() == 64 ? DImode : SImode;
  return t;
}

tree build_block(tree vars, tree tags, tree subblocks, tree supercontext, tree chain) {
  tree b = make_node(block);
  tree_block *bl = as_block(b);
  bl->vars = vars;
  bl->tags = tags;
  bl->subblocks = subblocks;
  bl->supercontext = supercontext;
  b->chain = chain;
  return b;
}

tree build_decl_attribute_variant(tree decl, tree attributes) {
  // Changes the declaration in place and returns the same node, so every holder of decl sees the
  // new attributes and the previous list is dropped.
  as_decl(decl)->machine_attributes = attributes;
  return decl;
}

// ---- Evaluating once and stabilising references ----------------------------

tree save_expr(tree expr) {
  // Folding first may turn the expression into a constant, which needs no wrapper. The
  // non_lvalue_expr layers are then peeled off so that the tests below see the real value.
  tree t = fold(expr);
  while (t->code == non_lvalue_expr)
    t = tree_operand(t, 0);
  // These values can be repeated as they are, or are wrapped already. An expression with a
  // placeholder is also returned bare, since its value depends on the object substituted later and
  // must not be frozen now.
  if (t->constant || (t->readonly && !t->side_effects) || t->code == save_expr_code ||
      t->code == error_mark || contains_placeholder_p(t))
    return t;
  // Operand 1 records the function in which the value is computed; decl_function_context reads it
  // back from there. The last operand starts out null.
  t = build(save_expr_code, expr->type, t, current_function_decl, nullptr);
  // Marked even when the operand has no effects, so that code which drops or duplicates
  // effect-free expressions leaves the node alone.
  t->side_effects = 1;
  return t;
}

// Returns a reference to the same object that can be used twice, as both source and target of an
// update. The outer shape stays a reference, while computed parts such as pointers and indexes go
// through stabilize_reference_1. For a[i++], the array is rebuilt as a reference and i++ becomes a
// save_expr, so i advances once.
tree stabilize_reference(tree ref) {
  tree result;
  switch (ref->code) {
  case var_decl:
  case parm_decl:
  case result_decl:
    return ref;
  case nop_expr:
  case convert_expr:
  case float_expr:
  case fix_trunc_expr:
  case fix_floor_expr:
  case fix_round_expr:
  case fix_ceil_expr:
    result = build_nt(ref->code, stabilize_reference(tree_operand(ref, 0)));
    break;
  // The pointer is a value, not a reference, so it takes the value version; the indirection itself
  // must stay outside any save_expr to remain assignable.
  case indirect_ref:
    result = build_nt(indirect_ref, stabilize_reference_1(tree_operand(ref, 0)));
    break;
  case component_ref:
    result =
        build_nt(component_ref, stabilize_reference(tree_operand(ref, 0)), tree_operand(ref, 1));
    break;
  case bit_field_ref:
    result = build_nt(bit_field_ref, stabilize_reference(tree_operand(ref, 0)),
                      stabilize_reference_1(tree_operand(ref, 1)),
                      stabilize_reference_1(tree_operand(ref, 2)));
    break;
  case array_ref:
    result = build_nt(array_ref, stabilize_reference(tree_operand(ref, 0)),
                      stabilize_reference_1(tree_operand(ref, 1)));
    break;
  // The left operand is evaluated only for its effects and must run once, while the right operand
  // is the actual reference.
  case compound_expr:
    result = build_nt(compound_expr, stabilize_reference_1(tree_operand(ref, 0)),
                      stabilize_reference(tree_operand(ref, 1)));
    break;
  // The insns of an rtl_expr must not be expanded twice. Saving its address and dereferencing that
  // keeps the result a reference.
  case rtl_expr:
    result = build1(indirect_ref, ref->type,
                    save_expr(build1(addr_expr, build_pointer_type(ref->type), ref)));
    break;
  case error_mark:
    return error_mark_node;
  // Any other code is handed back untouched, so the caller cannot assume that every expression
  // comes back stabilised.
  default:
    return ref;
  }
  return copy_reference_flags(result, ref);
}

// Value counterpart of stabilize_reference. It pushes the saving down to the operands where it
// can, so that cheap arithmetic is redone and only the parts with effects are wrapped: i++ + 4
// becomes a sum of a save_expr and the constant.
tree stabilize_reference_1(tree e) {
  if (e->constant || e->code == save_expr_code)
    return e;
  tree_code code = e->code;
  tree result;
  switch (tree_code_class(code)) {
  case 'x':
  case 't':
  case 'd':
  case 'b':
  case '<':
  case 's':
  case 'e':
  case 'r':
    // Without side effects, repeating the expression is accepted and no save_expr is made.
    return e->side_effects ? save_expr(e) : e;
  case 'c':
    return e;
  case '2':
    switch (code) {
    case trunc_div_expr:
    case ceil_div_expr:
    case floor_div_expr:
    case round_div_expr:
    case trunc_mod_expr:
    case ceil_mod_expr:
    case floor_mod_expr:
    case round_mod_expr:
      // A division may trap: evaluate it once.
      return save_expr(e);
    default:
      break;
    }
    result = build_nt(code, stabilize_reference_1(tree_operand(e, 0)),
                      stabilize_reference_1(tree_operand(e, 1)));
    break;
  case '1':
    result = build_nt(code, stabilize_reference_1(tree_operand(e, 0)));
    break;
  default:
    internal_error("stabilize_reference_1: unhandled tree code class");
  }
  return copy_reference_flags(result, e);
}

// Answers nonzero when the address of arg is fixed for the whole run. Component and array
// references inherit the answer from the object they select from.
int staticp(tree arg) {
  switch (arg->code) {
  case function_decl:
    // A nested function has an enclosing function context and does not count.
    return decl_function_context(arg) == nullptr;
  case var_decl:
    return arg->static_flag || as_decl(arg)->external;
  case string_cst:
    return 1;
  case constructor:
    return arg->static_flag;
  case component_ref:
  case bit_field_ref:
    return staticp(tree_operand(arg, 0));
  case array_ref: {
    // The offset is a constant only when both element size and index are integer constants; a
    // missing or variable size gives 0.
    tree size = arg->type != nullptr ? as_type(arg->type)->size : nullptr;
    if (size != nullptr && size->code == integer_cst && tree_operand(arg, 1)->code == integer_cst)
      return staticp(tree_operand(arg, 0));
    return 0;
  }
  default:
    return 0;
  }
}

// ---- Placeholders ----------------------------------------------------------

bool contains_placeholder_p(tree exp) {
  if (exp == nullptr)
    return 0;
  tree_code code = exp->code;
  // A with_record_expr supplies the object for the placeholders beneath it, so none is left open
  // to the outside.
  if (code == with_record_expr)
    return 0;
  switch (tree_code_class(code)) {
  case 'r': {
    // Follows operand 0 down to the innermost object. Indexes and bit positions along the way are
    // not examined.
    tree inner = exp;
    while (inner != nullptr && tree_code_class(inner->code) == 'r')
      inner = tree_operand(inner, 0);
    return inner != nullptr && inner->code == placeholder_expr;
  }
  case '1':
  case '2':
  case '<':
  case 'e':
    switch (tree_code_length[code]) {
    case 1:
      return contains_placeholder_p(tree_operand(exp, 0));
    case 2:
      if (code == rtl_expr || code == constructor)
        return 0;
      return contains_placeholder_p(tree_operand(exp, 0)) ||
             contains_placeholder_p(tree_operand(exp, 1));
    case 3:
      // This also stops at save_expr nodes, which have three operands too.
      if (code != cond_expr)
        return 0;
      return contains_placeholder_p(tree_operand(exp, 0)) ||
             contains_placeholder_p(tree_operand(exp, 1)) ||
             contains_placeholder_p(tree_operand(exp, 2));
    default:
      return 0;
    }
  default:
    return 0;
  }
}

// Replaces each selection of field f from a placeholder by r, rebuilding the operators above it.
// Constants and declarations come back as the same node, while operators are rebuilt and folded
// even if nothing beneath them changed. Operands must not be null, since the code is read at once.
tree substitute_in_expr(tree exp, tree f, tree r) {
  tree_code code = exp->code;
  tree new_node;
  switch (tree_code_class(code)) {
  case 'c':
  case 'd':
    return exp;
  case 'x':
    if (code == placeholder_expr)
      return exp;
    internal_error("substitute_in_expr: unhandled ' '");
  case '1':
  case '2':
  case '<':
  case 'e':
    switch (tree_code_length[code]) {
    case 1:
      new_node = build1(code, exp->type, substitute_in_expr(tree_operand(exp, 0), f, r));
      break;
    case 2:
      if (code == rtl_expr)
        return exp;
      if (code == constructor)
        internal_error("substitute_in_expr: code is constructor");
      new_node = build(code, exp->type, substitute_in_expr(tree_operand(exp, 0), f, r),
                       substitute_in_expr(tree_operand(exp, 1), f, r));
      break;
    case 3:
      // A save_expr stands for one evaluation shared by all its users; a rebuilt copy would be
      // evaluated separately.
      if (code == save_expr_code)
        return exp;
      if (code != cond_expr)
        internal_error("substitute_in_expr: code is not cond_expr");
      new_node = build(code, exp->type, substitute_in_expr(tree_operand(exp, 0), f, r),
                       substitute_in_expr(tree_operand(exp, 1), f, r),
                       substitute_in_expr(tree_operand(exp, 2), f, r));
      break;
    default:
      internal_error("substitute_in_expr: unhandled tree_code_length[code]");
    }
    break;
  case 'r':
    switch (code) {
    case component_ref: {
      tree inner = tree_operand(exp, 0);
      while (tree_code_class(inner->code) == 'r')
        inner = tree_operand(inner, 0);
      // Matching is by field node identity. The replacement covers the whole reference, so r is
      // returned without a further walk into the object.
      if (inner->code == placeholder_expr && tree_operand(exp, 1) == f)
        return r;
      new_node = build(code, exp->type, substitute_in_expr(tree_operand(exp, 0), f, r),
                       tree_operand(exp, 1));
      break;
    }
    case bit_field_ref:
      new_node = build(code, exp->type, substitute_in_expr(tree_operand(exp, 0), f, r),
                       substitute_in_expr(tree_operand(exp, 1), f, r),
                       substitute_in_expr(tree_operand(exp, 2), f, r));
      break;
    case offset_ref:
      new_node = build(code, exp->type, substitute_in_expr(tree_operand(exp, 0), f, r),
                       substitute_in_expr(tree_operand(exp, 1), f, r));
      break;
    case indirect_ref:
    case buffer_ref:
      new_node = build1(code, exp->type, substitute_in_expr(tree_operand(exp, 0), f, r));
      break;
    default:
      internal_error("substitute_in_expr: unhandled tree code");
    }
    break;
  default:
    internal_error("substitute_in_expr: unhandled tree code class");
  }
  // The flag goes on the node built here, before it is folded: fold may
  // return one of its operands (a declaration, a shared constant), whose own
  // flag must not change.
  new_node->readonly = exp->readonly;
  return fold(new_node);
}

// ---- Stripping extensions --------------------------------------------------

namespace {

int prec_of(tree t) {
  return as_type(t->type)->precision;
}

// A component_ref of the same object and field, in type t.
tree narrower_component_ref(tree op, tree t) {
  tree win = build_nt(component_ref, tree_operand(op, 0), tree_operand(op, 1));
  win->type = t;
  win->side_effects = op->side_effects;
  win->volatile_flag = op->volatile_flag;
  win->raises = op->raises;
  return win;
}

} // namespace

// Strips widening conversions whose effect can be recreated by extending the result to for_type,
// or to the type of op when for_type is null. op walks inward while win stays at the last value
// proven usable. For a signed char sc, (int)(short)sc yields sc, but (int)(unsigned short)sc stops
// at the unsigned short, because -1 must become 65535.
tree get_unwidened(tree op, tree for_type) {
  tree type = op->type;
  int final_prec = as_type(for_type != nullptr ? for_type : type)->precision;
  // uns means that a zero extension is already due on the outside: here, when an unsigned value
  // will be widened to for_type.
  bool uns = for_type != nullptr && for_type != type && final_prec > as_type(type)->precision &&
             type_unsigned(type);
  tree win = op;

  while (op->code == nop_expr) {
    int bitschange = prec_of(op) - prec_of(tree_operand(op, 0));
    // A truncation followed by a widening cannot be removed.
    if (bitschange < 0 && final_prec > prec_of(op))
      break;
    op = tree_operand(op, 0);
    if (bitschange > 0) {
      // Once a zero extension is involved, an inner sign extension may go only if for_type is too
      // narrow to show the bits it produced.
      if (!(uns && final_prec > prec_of(op)))
        win = op;
      // An unsigned inner type means this step was a zero extension, which combines with an outer
      // one. From here on uns restricts what else can be stripped.
      if ((uns || op->code == nop_expr) && type_unsigned(op->type)) {
        uns = true;
        win = op;
      }
    }
  }

  if (op->code == component_ref && type->code != real_type) {
    tree field = tree_operand(op, 1);
    tree field_size = as_decl(field)->size;
    uint32_t w = field_size != nullptr ? tree_int_cst_low(field_size) : 0;
    tree t = lang_hooks.type_for_size(w, field->unsigned_flag);
    // Reads the field in a type of its own width, such as 8 bits for a field declared with a
    // 32-bit type. This is again an extension being stripped, so it obeys the same uns rule.
    if (w < static_cast<uint32_t>(prec_of(op)) &&
        (for_type != nullptr || !as_decl(field)->built_in) &&
        (!uns || static_cast<uint32_t>(final_prec) <= w || field->unsigned_flag) && t != nullptr)
      win = narrower_component_ref(op, t);
  }
  return win;
}

// Like get_unwidened without a target type, but reports through unsignedp_ptr how the result must
// be extended to recover op. In (int)(unsigned short)sc it stops at the unsigned short with 1,
// since the sign extension inside has the other kind. When nothing is stripped, it stores 0
// whatever the type of op.
tree get_narrower(tree op, int *unsignedp_ptr) {
  bool uns = false;
  bool first = true;
  tree win = op;

  while (op->code == nop_expr) {
    int bitschange = prec_of(op) - prec_of(tree_operand(op, 0));
    if (bitschange < 0)
      break; // truncations are many-one
    op = tree_operand(op, 0);
    if (bitschange > 0) {
      // After a sign extension only sign extensions can be stripped, and
      // likewise for zero extensions.
      if (first)
        uns = type_unsigned(op->type);
      else if (uns != static_cast<bool>(type_unsigned(op->type)))
        break;
    } else if (first) {
      // A conversion of equal width can be dropped, but the signedness beneath it still has to be
      // remembered for a later extension.
      uns = type_unsigned(op->type);
    }
    first = false;
    win = op;
  }

  if (op->code == component_ref && op->type->code != real_type) {
    tree field = tree_operand(op, 1);
    tree field_size = as_decl(field)->size;
    uint32_t w = field_size != nullptr ? tree_int_cst_low(field_size) : 0;
    tree t = lang_hooks.type_for_size(w, op->unsigned_flag);
    if (w < static_cast<uint32_t>(prec_of(op)) && !as_decl(field)->built_in &&
        (first || uns == static_cast<bool>(field->unsigned_flag)) && t != nullptr) {
      if (first)
        uns = field->unsigned_flag;
      win = narrower_component_ref(op, t);
    }
  }
  *unsignedp_ptr = uns;
  return win;
}

// ---- Contexts --------------------------------------------------------------

tree decl_function_context(tree decl) {
  // Finds the innermost function around a declaration or save_expr, or null at file level. Blocks
  // and type declarations are climbed through on the way.
  if (decl == error_mark_node || decl->code == error_mark)
    return nullptr;
  tree context = decl->code == save_expr_code ? tree_operand(decl, 1) : as_decl(decl)->context;
  while (context != nullptr && context->code != function_decl) {
    switch (context->code) {
    // Members of a record or union count as having no function, even when the type itself is
    // declared inside one.
    case record_type:
    case union_type:
      return nullptr;
    case type_decl:
      context = as_decl(context)->context;
      break;
    case block:
      context = as_block(context)->supercontext;
      break;
    default:
      internal_error("decl_function_context: unhandled code");
    }
  }
  return context;
}

tree decl_type_context(tree decl) {
  // Finds the innermost enclosing record or union. Unlike decl_function_context, it climbs through
  // functions, so a local variable of a function declared inside a record yields that record.
  tree context = as_decl(decl)->context;
  while (context != nullptr) {
    switch (context->code) {
    case record_type:
    case union_type:
    case qual_union_type:
      return context;
    case type_decl:
    case function_decl:
      context = as_decl(context)->context;
      break;
    case block:
      context = as_block(context)->supercontext;
      break;
    default:
      internal_error("decl_type_context: unhandled code");
    }
  }
  return nullptr;
}

void dump_tree_statistics() {
  fprintf(stderr, "\n??? tree nodes created\n\n");
  fprintf(stderr, "(No per-node statistics)\n");
  if (lang_hooks.print_lang_statistics != nullptr)
    lang_hooks.print_lang_statistics();
}
