// Declarators and parameter lists: from the specifiers and the declarator
// tree of one declarator to a declaration (or, for a type name, a type), and
// the parameter declarations and argument types of a function declarator.

#include <cstring>
#include <unordered_map>

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

// Builds a declaration in stages that share one declarator_state. grokdeclarator reads the
// specifiers, settles the base type, qualifiers and storage class, then peels the declarator down
// to its identifier, and a make_ function creates the node; later stages read and correct what
// earlier ones left, so their order matters. For parameter lists, push_parm_decl records each
// parameter at the binding level, get_parm_info packs them into one list node, and grokparms
// unpacks it, leaving parameters and tags in last_function_parms and last_function_parm_tags for
// the function declarator handled last.
tree last_function_parms;
tree last_function_parm_tags;
// The tags whose context apply_function_declarator sets to the function type it has just built.
tree current_function_parm_tags;
// Raised by check_type_words when a function definition names no return type and warn_return_type
// is on; int is then assumed.
int warn_about_return_type;
// Raised by make_function_decl for a function declared both extern and inline, even where the
// inline request itself was turned down with a warning.
int current_extern_inline;

namespace {

// Set once the two lines on the scope of parameter-list tags were given.
int parm_tags_scope_explained;

// These variables hold tree nodes and flags of one translation unit, so they are cleared before
// another begins; a stale parameter list would otherwise be taken for that of a new function.
void reset_declarator_state() {
  parm_tags_scope_explained = 0;
  last_function_parms = last_function_parm_tags = nullptr;
  current_function_parm_tags = nullptr;
  warn_about_return_type = 0;
  current_extern_inline = 0;
}
state_reset_registration reset_declarators(state_scope::translation_unit, reset_declarator_state,
                                           "c-decl declarators");

// The contexts of a declarator.
enum decl_context_kind {
  normal = 0,
  funcdef = 1,
  parm = 2,
  field = 3,
  ctx_bitfield = 4,
  type_name = 5
};

// The main variant of a type (the error mark stands for itself).
tree main_variant(tree t) {
  // The error mark is tested first because it is not a type node whose variant could be read.
  return t->code == error_mark ? t : as_type(t)->main_variant;
}

// Tells whether a parameter of this type is passed as an int. Main variants are compared, so
// `const short` counts as short; enumerated types have another code and do not count.
bool promoting_integer_type_p(tree t) {
  if (t->code != integer_type)
    return false;
  tree m = main_variant(t);
  return m == char_type_node || m == signed_char_type_node || m == unsigned_char_type_node ||
         m == short_integer_type_node || m == short_unsigned_type_node;
}

// The bit a modifier word (unsigned, long, static, const...) takes in a
// specifier set.
constexpr uint32_t bit(rid r) {
  // One bit of 32 for each word, so a word used here must be numbered below 32 for the shift to be
  // defined.
  return uint32_t{1} << r;
}
bool has(uint32_t specbits, rid r) {
  return (specbits & bit(r)) != 0;
}

// Strips the conversions that leave the type as it is.
tree strip_type_nops(tree t) {
  // Stops at a conversion that changes the type, unlike a plain strip, so the type checks on an
  // array size still see the type as written.
  while ((t->code == nop_expr || t->code == convert_expr || t->code == non_lvalue_expr) &&
         tree_operand(t, 0)->type == t->type)
    t = tree_operand(t, 0);
  return t;
}

// What the steps of grokdeclarator share: the specifiers read so far, the
// type being built and the qualifier counts that apply to it.
struct declarator_state {
  tree declarator;
  int decl_context;
  int initialized;
  uint32_t specbits;
  tree type;
  int longlong;
  int constp;
  int volatilep;
  int inlinep;
  int explicit_int;
  int explicit_char;
  int defaulted_int;
  tree typedef_decl;
  // The name for messages.
  const char *name;
  tree typedef_type;
  int funcdef_flag;
  tree_code innermost_code;
  int bitfield;
  int size_varies;
  tree decl_machine_attr;
};

// The name for messages, and the innermost declarator code.
void find_declarator_name(declarator_state *s) {
  tree decl = s->declarator;
  s->name = nullptr;
  while (decl) {
    switch (decl->code) {
    case array_ref:
    case indirect_ref:
    case call_expr:
      // Each level overwrites the last, so the code nearest the name remains. For `int *f()` that
      // is the call, for `int (*f)()` the pointer, and so just the first can be a function
      // definition.
      s->innermost_code = decl->code;
      decl = tree_operand(decl, 0);
      break;
    case identifier_node:
      s->name = identifier_pointer(decl);
      decl = nullptr;
      break;
    default:
      internal_error("find_declarator_name: unhandled tree code");
    }
  }
  // An abstract declarator, as in a cast, has no identifier; the messages still need a text to
  // print.
  if (s->name == nullptr)
    s->name = "type name";
}

// One specifier: a modifier word sets its bit; anything else names the
// type.
void read_specifier(declarator_state *s, tree spec) {
  tree id = tree_value(spec);
  // int and char are noted apart from the type, because a typedef of int leads to the same node
  // and some later rules must tell the two apart.
  if (id == ridpointers[rid_int])
    s->explicit_int = 1;
  if (id == ridpointers[rid_char])
    s->explicit_char = 1;
  if (id->code == identifier_node) {
    int i;
    // A word numbered before rid_unsigned is not a modifier; the search ends without a match and
    // the word is looked up as a type name below.
    for (i = rid_unsigned; i < rid_max; i++) {
      if (ridpointers[i] != id)
        continue;
      rid r = static_cast<rid>(i);
      // The second `long` sets longlong while the bit stays set, which is why later stages test
      // longlong before rid_long. A third one is an error.
      if (r == rid_long && has(s->specbits, rid_long)) {
        if (s->longlong)
          error("`long long long' is too long for ZOL");
        else {
          if (pedantic && !in_system_header)
            pedwarn("ANSI C does not support `long long'");
          s->longlong = 1;
        }
      } else if (has(s->specbits, r)) {
        pedwarn("duplicate `%s'", identifier_pointer(id));
      }
      s->specbits |= bit(r);
      break;
    }
    if (i < rid_max)
      return;
  }
  // The first type named is kept; a second is reported and dropped.
  if (s->type) {
    error("two or more data types in declaration of `%s'", s->name);
  } else if (id->code == type_decl) {
    if (id->type != error_mark_node) {
      s->type = id->type;
      s->decl_machine_attr = as_decl(id)->machine_attributes;
      s->typedef_decl = id;
    }
  } else if (id->code == identifier_node) {
    tree t = lookup_name(id);
    if (t == nullptr || t->code != type_decl) {
      // A name whose declaration is already in error gives no second message. The type stays null
      // either way, and check_type_words then makes it int.
      if (!(t && t->type == error_mark_node))
        error("`%s' fails to be a typedef or built in type", identifier_pointer(id));
    } else if (t->type == error_mark_node) {
    } else {
      s->type = t->type;
      s->typedef_decl = t;
    }
  } else if (id->code != error_mark) {
    s->type = id;
  }
}

const uint32_t size_signedness =
    bit(rid_long) | bit(rid_short) | bit(rid_unsigned) | bit(rid_signed);

// Without a type the declaration is an int; long double; the size and
// signedness words and complex must fit the type.
void check_type_words(declarator_state *s) {
  // Keeps the type as the specifiers gave it, so that grokdeclarator can later tell whether an
  // array came straight from a typedef.
  s->typedef_type = s->type;
  if (s->type)
    s->size_varies = c_type_variable_size(s->type);

  if (s->type == nullptr) {
    if (s->funcdef_flag && warn_return_type &&
        !(s->specbits & (bit(rid_long) | bit(rid_short) | bit(rid_signed) | bit(rid_unsigned))))
      warn_about_return_type = 1;
    s->defaulted_int = 1;
    s->type = integer_type_node;
  }

  // The word is used up here. Were its bit left set, the check below would refuse `long` on a type
  // that is not an integer.
  if (has(s->specbits, rid_long) && main_variant(s->type) == double_type_node) {
    s->specbits &= ~bit(rid_long);
    s->type = long_double_type_node;
  }

  const char *name = s->name;
  uint32_t specbits = s->specbits;
  if (specbits & size_signedness) {
    int ok = 0;
    if (s->type->code != integer_type)
      error("long, short, signed or unsigned invalid for `%s'", name);
    else if (has(specbits, rid_long) && has(specbits, rid_short))
      error("long and short specified together for `%s'", name);
    else if ((has(specbits, rid_long) || has(specbits, rid_short)) && s->explicit_char)
      error("long or short specified with char for `%s'", name);
    else if (has(specbits, rid_signed) && has(specbits, rid_unsigned))
      error("signed and unsigned given together for `%s'", name);
    else {
      ok = 1;
      // Reached when the type came from a typedef, as in `unsigned T`. It is accepted with a
      // complaint under pedantic, and the words are dropped if such complaints are errors.
      if (!s->explicit_int && !s->defaulted_int && !s->explicit_char && pedantic) {
        pedwarn("long, short, signed or unsigned used invalidly for `%s'", name);
        if (flag_pedantic_errors)
          ok = 0;
      }
    }
    // After an error the words are forgotten, so apply_type_words leaves the base type as it is.
    if (!ok) {
      s->specbits &= ~size_signedness;
      s->longlong = 0;
    }
  }

  if (has(s->specbits, rid_complex) && s->type->code != integer_type &&
      s->type->code != real_type) {
    error("complex invalid for `%s'", name);
    s->specbits &= ~bit(rid_complex);
  }
}

// The type the size, signedness and complex words select.
void apply_type_words(declarator_state *s) {
  uint32_t specbits = s->specbits;
  tree type = s->type;
  // A bit-field can come here without the word unsigned. When flag_signed_bitfields is off, `int x
  // : 3` becomes unsigned, while outside traditional mode `signed int x : 3`, or a typedef written
  // with signed, keeps its sign.
  if (has(specbits, rid_unsigned) ||
      (s->bitfield && flag_traditional &&
       (!explicit_flag_signed_bitfields || !flag_signed_bitfields)) ||
      (s->bitfield && !flag_signed_bitfields && type->code != enumeral_type &&
       !has(specbits, rid_signed) &&
       (s->explicit_int || s->defaulted_int || s->explicit_char ||
        !(s->typedef_decl != nullptr && c_typedef_explicitly_signed(s->typedef_decl))))) {
    if (s->longlong)
      type = long_long_unsigned_type_node;
    else if (has(specbits, rid_long))
      type = long_unsigned_type_node;
    else if (has(specbits, rid_short))
      type = short_unsigned_type_node;
    else if (type == char_type_node)
      type = unsigned_char_type_node;
    else if (s->typedef_decl)
      type = unsigned_type(type);
    else
      type = unsigned_type_node;
  } else if (has(specbits, rid_signed) && type == char_type_node) {
    type = signed_char_type_node;
  } else if (s->longlong) {
    type = long_long_integer_type_node;
  } else if (has(specbits, rid_long)) {
    type = long_integer_type_node;
  } else if (has(specbits, rid_short)) {
    type = short_integer_type_node;
  }

  if (has(specbits, rid_complex)) {
    // `complex` alone means complex double, although the missing type was filled in as int.
    // `complex int`, or complex with a size word, keeps the integer type chosen above.
    if (s->defaulted_int && !s->longlong && !(specbits & size_signedness))
      type = complex_double_type_node;
    else if (type == integer_type_node)
      type = complex_integer_type_node;
    else if (type == float_type_node)
      type = complex_float_type_node;
    else if (type == double_type_node)
      type = complex_double_type_node;
    else if (type == long_double_type_node)
      type = complex_long_double_type_node;
    else
      type = build_complex_type(type);
  }
  s->type = type;
}

// The qualifier counts of the specifiers and the type.
void count_qualifiers(declarator_state *s) {
  // A qualifier can come from the word and from a typedef. With `typedef const int T`, `const T x`
  // counts to 2 and is reported as a duplicate.
  s->constp = has(s->specbits, rid_const) + s->type->readonly;
  s->volatilep = has(s->specbits, rid_volatile) + s->type->volatile_flag;
  s->inlinep = has(s->specbits, rid_inline);
  if (s->constp > 1)
    pedwarn("duplicate `const'");
  if (s->volatilep > 1)
    pedwarn("duplicate `volatile'");
  // The qualifiers now live in the counts, so they are taken off the type; the later stages put
  // them back at the level where they belong. With flag_gen_aux_info the type keeps them.
  if (!flag_gen_aux_info && (s->type->readonly || s->type->volatile_flag))
    s->type = main_variant(s->type);
}

// The storage classes the context allows; the first rule that applies
// gives its message.
void check_storage_classes(declarator_state *s) {
  const char *name = s->name;
  int decl_context = s->decl_context;
  int nclasses = 0;
  for (rid r : {rid_auto, rid_static, rid_extern, rid_register, rid_typedef, rid_iterator})
    nclasses += has(s->specbits, r);
  // With two storage classes the later rules are skipped, so one mistake gives one message.
  if (nclasses > 1) {
    error("multiple storage classes in declaration of `%s'", name);
  } else if (s->funcdef_flag &&
             (s->specbits & (bit(rid_register) | bit(rid_auto) | bit(rid_typedef)))) {
    if (has(s->specbits, rid_auto) && (pedantic || current_binding_level == global_binding_level))
      pedwarn("function definition declared `auto'");
    if (has(s->specbits, rid_register))
      error("function definition declared `register'");
    if (has(s->specbits, rid_typedef))
      error("function definition declared `typedef'");
    // The refused words are cleared so that the definition goes on as an ordinary function, and is
    // not taken for a typedef further down.
    s->specbits &= ~(bit(rid_typedef) | bit(rid_register) | bit(rid_auto));
  } else if (decl_context != normal && nclasses > 0) {
    // register is the one storage class a parameter may have.
    if (decl_context == parm && has(s->specbits, rid_register))
      ;
    else {
      error(decl_context == field  ? "storage class specified for structure field `%s'"
            : decl_context == parm ? "storage class specified for parameter `%s'"
                                   : "storage class specified for typename",
            name);
      s->specbits &= ~(bit(rid_typedef) | bit(rid_register) | bit(rid_auto) | bit(rid_static) |
                       bit(rid_extern));
    }
  } else if (has(s->specbits, rid_extern) && s->initialized && !s->funcdef_flag) {
    // At file scope `extern int x = 1;` is a definition, and make_var_decl treats it so because
    // the declaration is initialized. In a block it is an error.
    if (current_binding_level == global_binding_level)
      warning("`%s' initialized and declared `extern'", name);
    else
      error("`%s' has both `extern' and initializer", name);
  } else if (has(s->specbits, rid_extern) && s->funcdef_flag &&
             current_binding_level != global_binding_level) {
    error("nested function `%s' declared `extern'", name);
  } else if (current_binding_level == global_binding_level && has(s->specbits, rid_auto)) {
    error("top-level declaration of `%s' specifies `auto'", name);
  } else if (has(s->specbits, rid_iterator) && s->declarator &&
             s->declarator->code != identifier_node) {
    error("iterator `%s' has derived type", name);
    s->type = error_mark_node;
  } else if (has(s->specbits, rid_iterator) && s->type->code != integer_type) {
    error("iterator `%s' has noninteger type", name);
    s->type = error_mark_node;
  }
}

// An array declarator: an array of the current type, with the size's
// index type.
void apply_array_declarator(declarator_state *s) {
  const char *name = s->name;
  tree itype = nullptr;
  tree size = tree_operand(s->declarator, 1);
  // A signed index type lets an array of size 0 have the upper bound -1.
  tree index_type = signed_type(sizetype);
  s->declarator = tree_operand(s->declarator, 0);

  if (main_variant(s->type) == void_type_node) {
    error("declaration of `%s' as array of voids", name);
    s->type = error_mark_node;
  }
  if (s->type->code == function_type) {
    error("declaration of `%s' as array of functions", name);
    s->type = error_mark_node;
  }
  // A bad size spoils the whole type. The level has already been taken off the declarator, so
  // returning here lets the loop go on.
  if (size == error_mark_node)
    s->type = error_mark_node;
  if (s->type == error_mark_node)
    return;

  // An extern array's type may outlive the function in which it is declared, so it is not built in
  // temporary storage.
  if (!s->initialized && has(s->specbits, rid_extern) && allocation_temporary_p())
    end_temporary_allocation();

  if (size) {
    // Without this a constant wrapped in a conversion would be taken for a variable size.
    size = strip_type_nops(size);
    if (size->type->code != integer_type && size->type->code != enumeral_type) {
      error("size of array `%s' has non-integer type", name);
      // A size of 1 stands in after the error, so that the array can still be laid out.
      size = integer_one_node;
    }
    if (pedantic && integer_zerop(size))
      pedwarn("ANSI C forbids zero-size array `%s'", name);
    if (size->code == integer_cst) {
      constant_expression_warning(size);
      if (tree_int_cst_sgn(size) < 0) {
        error("size of array `%s' is negative", name);
        size = integer_one_node;
      }
    } else {
      s->size_varies = 1;
      if (pedantic) {
        if (size->constant)
          pedwarn("ANSI C forbids array `%s' whose size can't be evaluated", name);
        else
          pedwarn("ANSI C forbids variable-size array `%s'", name);
      }
    }
    // The domain runs from 0 to size - 1, so `a[10]` has the upper bound 9. With empty brackets
    // itype stays null and the array is incomplete.
    itype = fold(build(minus_expr, index_type, convert(index_type, size),
                       convert(index_type, size_one_node)));
    // The flag may come from the element type. In `a[3][n]` the `[n]` is handled first, so the
    // constant bound of the outer dimension goes through variable_size too.
    if (s->size_varies)
      itype = variable_size(itype);
    itype = build_index_type(itype);
  }

  s->type = build_array_type(s->type, itype);
  // The counts are not cleared, so a further dimension is qualified alike, and make_parm_decl can
  // move them to the element pointed to.
  if (s->constp || s->volatilep)
    s->type = c_build_type_variant(s->type, s->constp, s->volatilep);
  if (s->size_varies)
    set_c_type_variable_size(s->type, true);
}

// A function declarator: a function returning the current type.
void apply_function_declarator(declarator_state *s) {
  const char *name = s->name;
  tree declarator = s->declarator;
  // What varies is the type returned, not the function, so the mark must not reach the
  // declaration.
  s->size_varies = 0;
  if (s->type->code == function_type) {
    error("`%s' declared as function returning a function", name);
    // int takes the place of the impossible return type, so a function is still declared and uses
    // of its name give no further errors.
    s->type = integer_type_node;
  }
  if (s->type->code == array_type) {
    error("`%s' declared as function returning an array", name);
    s->type = integer_type_node;
  }
  if (flag_traditional && main_variant(s->type) == float_type_node)
    s->type = double_type_node;
  // A function declared auto in a block stays local, so its type may use temporary storage; the
  // type of another function may be needed later.
  if (!(has(s->specbits, rid_auto) && current_binding_level != global_binding_level) &&
      allocation_temporary_p())
    end_temporary_allocation();

  // The list that is directly on the name belongs to the function being defined. In `int (*f(int
  // a))(char)` the `(char)` is handled first with a zero flag and `(int a)` last, so
  // last_function_parms ends up with those of f.
  tree arg_types =
      grokparms(tree_operand(declarator, 1),
                s->funcdef_flag && tree_operand(declarator, 0)->code == identifier_node);
  // Qualifiers written before a function declarator qualify what it
  // returns: `const int f()' is an ordinary function returning const
  // int, never one without side effects, and `volatile int g()' one
  // that returns (a qualified function typedef or an attribute says
  // those things).  The one exception is `volatile void', which means
  // nothing as a return type: it stays the mark of a function that
  // does not return.
  bool noreturn_mark = s->volatilep && main_variant(s->type) == void_type_node;
  if (s->constp || (s->volatilep && !noreturn_mark))
    s->type = c_build_type_variant(s->type, s->constp, noreturn_mark ? 0 : s->volatilep);
  s->constp = 0;
  // A count kept for `volatile void` reaches finish_decl_flags, which sets the same flag on the
  // function as the noreturn attribute does. In front of a pointer it qualifies the function type
  // pointed to.
  if (!noreturn_mark)
    s->volatilep = 0;
  s->type = build_function_type(s->type, arg_types);
  s->declarator = tree_operand(declarator, 0);

  for (tree link = current_function_parm_tags; link; link = link->chain)
    as_type(tree_value(link))->context = s->type;
}

// A pointer declarator: a pointer to the current type, qualified by the
// qualifiers written after its star.
void apply_pointer_declarator(declarator_state *s) {
  if (pedantic && s->type->code == function_type && (s->constp || s->volatilep))
    pedwarn("ANSI C forbids const or volatile function types");
  if (s->constp || s->volatilep)
    s->type = c_build_type_variant(s->type, s->constp, s->volatilep);
  // Qualifiers read so far belong to the type pointed to. Those after the star are counted afresh
  // below and qualify the pointer: in `const int *volatile p` the int is const and p volatile.
  s->constp = s->volatilep = 0;
  // A pointer has a fixed size even if it points to an array whose size varies.
  s->size_varies = 0;
  s->type = build_pointer_type(s->type);

  tree quals = s->declarator->type;
  if (quals) {
    int erred = 0;
    for (tree q = quals; q; q = q->chain) {
      tree qualifier = tree_value(q);
      if (qualifier == ridpointers[rid_const])
        s->constp++;
      else if (qualifier == ridpointers[rid_volatile])
        s->volatilep++;
      else if (!erred) {
        erred = 1;
        error("invalid type modifier within pointer declarator");
      }
    }
    if (s->constp > 1)
      pedwarn("duplicate `const'");
    if (s->volatilep > 1)
      pedwarn("duplicate `volatile'");
  }
  s->declarator = tree_operand(s->declarator, 0);
}

// Applies the declarator from the outside in, until the identifier (or
// nothing) is left.
void apply_declarators(declarator_state *s) {
  while (s->declarator && s->declarator->code != identifier_node) {
    // After an error the levels are still peeled off, because the loop must reach the identifier
    // that the declaration is to carry.
    if (s->type == error_mark_node) {
      s->declarator = tree_operand(s->declarator, 0);
      continue;
    }
    if (s->declarator->code == array_ref)
      apply_array_declarator(s);
    else if (s->declarator->code == call_expr)
      apply_function_declarator(s);
    else if (s->declarator->code == indirect_ref)
      apply_pointer_declarator(s);
    else
      internal_error("apply_declarators: unhandled tree code");
  }
}

// The qualifier counts qualify the type of a typedef or a type name.
void qualify_named_type(declarator_state *s) {
  if (pedantic && s->type->code == function_type && (s->constp || s->volatilep))
    pedwarn("ANSI C forbids const or volatile function types");
  if (s->constp || s->volatilep)
    s->type = c_build_type_variant(s->type, s->constp, s->volatilep);
}

// A parameter: arrays and functions are passed as pointers; the type it is
// promoted to is recorded.
tree make_parm_decl(declarator_state *s) {
  tree type = s->type;
  tree type_as_written = type;
  if (type->code == array_type) {
    // `const int a[3]` becomes `const int *a`: the qualifiers move to the element, and the cleared
    // counts keep the parameter itself assignable.
    type = build_pointer_type(c_build_type_variant(type->type, s->constp, s->volatilep));
    s->volatilep = s->constp = 0;
    s->size_varies = 0;
  } else if (type->code == function_type) {
    if (pedantic && (s->constp || s->volatilep))
      pedwarn("ANSI C forbids const or volatile function types");
    type = build_pointer_type(c_build_type_variant(type, s->constp, s->volatilep));
    s->volatilep = s->constp = 0;
  }
  s->type = type;
  tree decl = build_decl(parm_decl, s->declarator, type);
  if (s->size_varies)
    set_c_decl_variable_size(decl, true);

  // The type an argument has when passed without a prototype: float becomes double and short
  // becomes int. An unsigned type as wide as int, where int cannot hold all its values, becomes
  // unsigned int.
  tree promoted_type = type;
  if (main_variant(type) == float_type_node)
    promoted_type = double_type_node;
  else if (promoting_integer_type_p(type)) {
    if (type_unsigned(type) && type_precision(type) == type_precision(integer_type_node))
      promoted_type = unsigned_type_node;
    else
      promoted_type = integer_type_node;
  }
  // The parameter's initial field holds this type and its result field the type before arrays and
  // functions became pointers. get_parm_info later replaces the former for prototyped lists.
  as_decl(decl)->initial = promoted_type;
  as_decl(decl)->result = type_as_written;
  return decl;
}

// A structure field.
tree make_field_decl(declarator_state *s) {
  const char *name = s->name;
  if (s->type->code == function_type) {
    error("field `%s' declared as a function", name);
    s->type = build_pointer_type(s->type);
  } else if (s->type->code != error_mark && as_type(s->type)->size == nullptr) {
    // A null size means the type is not complete, as with a structure that contains itself; the
    // structure could not be laid out with it.
    error("field `%s' has incomplete type", name);
    s->type = error_mark_node;
  }
  // In C the qualifiers of an array belong to its elements, so the array is built again from a
  // qualified element type with the same domain.
  if (s->type->code == array_type && (s->constp || s->volatilep))
    s->type = build_array_type(c_build_type_variant(s->type->type, s->constp, s->volatilep),
                               as_type(s->type)->domain);
  tree decl = build_decl(field_decl, s->declarator, s->type);
  if (s->size_varies)
    set_c_decl_variable_size(decl, true);
  return decl;
}

// A function declaration: its storage class, its linkage and inline.
tree make_function_decl(declarator_state *s) {
  const char *name = s->name;
  uint32_t specbits = s->specbits;
  tree type = s->type;
  // Zero just for an auto function inside a block. Others refer to a function with a life beyond
  // the block, so they are marked external and built in storage that is kept.
  int extern_ref = !(has(specbits, rid_auto) && current_binding_level != global_binding_level);
  if (has(specbits, rid_auto) && (pedantic || current_binding_level == global_binding_level))
    pedwarn("invalid storage class for function `%s'", name);
  if (has(specbits, rid_register))
    error("invalid storage class for function `%s'", name);
  if (current_binding_level != global_binding_level &&
      (specbits & (bit(rid_static) | bit(rid_inline))) && pedantic)
    pedwarn("invalid storage class for function `%s'", name);
  if (extern_ref && allocation_temporary_p())
    end_temporary_allocation();

  tree decl = build_decl(function_decl, s->declarator, type);
  decl = build_decl_attribute_variant(decl, s->decl_machine_attr);

  if (pedantic && (s->constp || s->volatilep) && !in_system_header)
    pedwarn("ANSI C forbids const or volatile functions");
  // The volatile count marks a function that does not return, so a return value other than void is
  // contradictory.
  if (s->volatilep && main_variant(type->type) != void_type_node)
    warning("`noreturn' function returns non-void value");

  if (extern_ref)
    as_decl(decl)->external = 1;
  decl->public_flag = !(specbits & (bit(rid_static) | bit(rid_auto)));

  if (s->inlinep) {
    // A prototype with fixed parameters ends in void, so another last entry means `...`. A null
    // list, from a declaration without a prototype, passes the test.
    tree last = tree_last(as_type(type)->arg_types);
    if (std::strcmp(name, "main") == 0)
      warning("cannot inline function `main'");
    else if (last && tree_value(last) != void_type_node)
      warning("inline declaration ignored for function with `...'");
    else
      as_decl(decl)->inline_flag = as_decl(decl)->declared_inline = 1;
    if (has(specbits, rid_extern))
      current_extern_inline = 1;
  }
  return decl;
}

// A variable: its linkage and whether it is static.
tree make_var_decl(declarator_state *s) {
  uint32_t specbits = s->specbits;
  // With an initializer, extern no longer makes this a reference: the variable is defined here.
  int extern_ref = !s->initialized && has(specbits, rid_extern);
  if (s->type->code == array_type && (s->constp || s->volatilep))
    s->type = build_array_type(c_build_type_variant(s->type->type, s->constp, s->volatilep),
                               as_type(s->type)->domain);
  if (extern_ref && allocation_temporary_p())
    end_temporary_allocation();
  tree decl = build_decl(var_decl, s->declarator, s->type);
  if (s->size_varies)
    set_c_decl_variable_size(decl, true);
  if (s->inlinep)
    pedwarn_with_decl(decl, "variable `%s' declared `inline'");
  as_decl(decl)->external = extern_ref;
  // At file scope a variable has static storage unless it is just a reference, and is public
  // unless static or register. In a block it is static when the word says so, and public only as
  // an extern reference.
  if (current_binding_level == global_binding_level) {
    decl->public_flag = !(specbits & (bit(rid_static) | bit(rid_register)));
    decl->static_flag = !extern_ref;
  } else {
    decl->static_flag = has(specbits, rid_static);
    decl->public_flag = extern_ref;
  }
  if (has(specbits, rid_iterator))
    set_iterator_p(decl, true);
  return decl;
}

// The flags every declaration takes from register and the qualifiers.
void finish_decl_flags(const declarator_state *s, tree decl) {
  if (has(s->specbits, rid_register))
    as_decl(decl)->regdecl = 1;
  if (s->constp)
    decl->readonly = 1;
  // Reading a volatile object counts as a side effect, so that flag is set along with the
  // qualifier.
  if (s->volatilep) {
    decl->side_effects = 1;
    decl->volatile_flag = 1;
  }
  tree type = s->type;
  if (type->code != error_mark && (type->code == record_type || type->code == union_type) &&
      c_type_fields_volatile(type))
    mark_addressable(decl);
}

} // namespace

tree grokdeclarator(tree declarator, tree declspecs, int decl_context, int initialized) {
  declarator_state s{};
  s.declarator = declarator;
  s.initialized = initialized;
  s.innermost_code = error_mark;

  // The bit-field and definition contexts.
  if (decl_context == ctx_bitfield) {
    s.bitfield = 1;
    decl_context = field;
  }
  if (decl_context == funcdef) {
    s.funcdef_flag = 1;
    decl_context = normal;
  }

  push_obstacks_nochange();
  if (flag_traditional && allocation_temporary_p())
    end_temporary_allocation();

  // The name for messages.
  find_declarator_name(&s);
  // Something like `int x {` is no function definition; null tells the caller so. The obstacks are
  // popped on this path as on the others.
  if (s.funcdef_flag && s.innermost_code != call_expr) {
    pop_obstacks();
    return nullptr;
  }
  // A declaration at a parameter level, as in the old style between the parameter list and the
  // body, declares a parameter.
  if (decl_context == normal && !s.funcdef_flag && current_binding_level->parm_flag)
    decl_context = parm;
  s.decl_context = decl_context;

  // The specifiers.
  for (tree spec = declspecs; spec; spec = spec->chain)
    read_specifier(&s, spec);
  // Default int and the words that must fit the type.
  check_type_words(&s);
  // Signedness and complex.
  apply_type_words(&s);
  // Qualifiers.
  count_qualifiers(&s);
  // Storage classes.
  check_storage_classes(&s);
  // The declarator, outside in; what is left is the identifier (or
  // null).
  apply_declarators(&s);

  // A typedef.
  if (has(s.specbits, rid_typedef)) {
    qualify_named_type(&s);
    // Popped before the node is built, so the typedef's declaration comes from the allocation in
    // force at the call, even if storage was switched while its type was made.
    pop_obstacks();
    tree decl = build_decl(type_decl, s.declarator, s.type);
    // Remembers the word signed, or inherits it from another typedef, for apply_type_words to
    // consult when the typedef is used for a bit-field.
    if (has(s.specbits, rid_signed) ||
        (s.typedef_decl && c_typedef_explicitly_signed(s.typedef_decl)))
      set_c_typedef_explicitly_signed(decl, true);
    return decl;
  }

  // An incomplete array typedef used directly gets a type of its own.
  if (s.type && s.typedef_type && s.type->code == array_type &&
      as_type(s.type)->domain == nullptr && main_variant(s.type) == main_variant(s.typedef_type)) {
    // After `typedef int T[];`, the declarations `T a = {1}, b = {1, 2};` need arrays of different
    // sizes, so neither may complete the typedef's own type.
    s.type = build_array_type(s.type->type, nullptr);
    if (s.size_varies)
      set_c_type_variable_size(s.type, true);
  }

  // A type name.
  if (decl_context == type_name) {
    qualify_named_type(&s);
    pop_obstacks();
    return s.type;
  }

  // Nothing but a function or an extern declaration may be void.
  if (main_variant(s.type) == void_type_node && decl_context != parm &&
      !((decl_context != field && s.type->code != function_type) &&
        (has(s.specbits, rid_extern) || (current_binding_level == global_binding_level &&
                                         !(s.specbits & (bit(rid_static) | bit(rid_register))))))) {
    // At file scope `void x;` gets past the test, as does an extern one, because such an object
    // may be completed elsewhere. In a block, or as a field, it is reported and made int.
    error("variable or field `%s' declared void", s.name);
    s.type = integer_type_node;
  }

  // The declaration.
  tree decl;
  if (decl_context == parm)
    decl = make_parm_decl(&s);
  else if (decl_context == field)
    decl = make_field_decl(&s);
  else if (s.type->code == function_type)
    decl = make_function_decl(&s);
  else
    decl = make_var_decl(&s);

  // Flags from register and the qualifiers.
  finish_decl_flags(&s, decl);
  pop_obstacks();
  return decl;
}

tree groktypename(tree typename_tree) {
  // A type that is already resolved is returned as it is; otherwise the list holds the specifiers
  // as its purpose and the declarator as its value.
  if (typename_tree->code != tree_list)
    return typename_tree;
  return grokdeclarator(tree_value(typename_tree), tree_purpose(typename_tree), type_name, 0);
}

tree groktypename_in_parm_context(tree typename_tree) {
  if (typename_tree->code != tree_list)
    return typename_tree;
  // As a parameter the type goes through make_parm_decl, so an array becomes a pointer. The result
  // is then a parameter declaration and not a type.
  return grokdeclarator(tree_value(typename_tree), tree_purpose(typename_tree), parm, 0);
}

tree grokparms(tree parms_info, int funcdef_flag) {
  // The node comes in the shape get_parm_info builds: parameters as purpose, tags as value, and
  // the list of argument types as the chain.
  tree first_parm = parms_info->chain;
  last_function_parms = tree_purpose(parms_info);
  last_function_parm_tags = tree_value(parms_info);

  if (warn_strict_prototypes && first_parm == nullptr && !funcdef_flag && !in_system_header)
    warning("function declaration isn't a prototype");

  // An old-style list holds bare identifiers. They become the parameters, to be declared later,
  // and the null result gives the function a type without a prototype.
  if (first_parm != nullptr && tree_value(first_parm)->code == identifier_node) {
    if (!funcdef_flag)
      pedwarn("parameter names (without types) in function declaration");
    last_function_parms = first_parm;
    return nullptr;
  }

  tree typelt = first_parm;
  // Two lists advance together. Nodes that are not parameters have no entry among the types, so
  // they are passed over without moving typelt.
  for (tree parm = last_function_parms; parm && typelt; parm = parm->chain) {
    if (parm->code != parm_decl)
      continue;
    tree type = tree_value(typelt);
    if (type != error_mark_node && as_type(type)->size == nullptr) {
      if (funcdef_flag && as_decl(parm)->name != nullptr)
        error("parameter `%s' has incomplete type", identifier_pointer(as_decl(parm)->name));
      else
        warning("parameter has incomplete type");
      // A definition needs the object itself, so both the argument type and the parameter are put
      // in error. A mere declaration may name an incomplete type and is left alone.
      if (funcdef_flag) {
        tree_value(typelt) = error_mark_node;
        parm->type = error_mark_node;
      }
    }
    typelt = typelt->chain;
  }

  // The function type holds on to this list, so one in temporary storage is copied; the copy is
  // built backwards and then reversed.
  if (first_parm && !first_parm->permanent) {
    tree result = nullptr;
    for (tree t = first_parm; t; t = t->chain)
      result = saveable_tree_cons(nullptr, tree_value(t), result);
    return nreverse(result);
  }
  return first_parm;
}

void clear_parm_order() {
  // Parameters pushed so far lose their place in the order. get_parm_info then arranges just those
  // pushed afterwards, so a forward declaration does not fix a position.
  current_binding_level->parm_order = nullptr;
}

void push_parm_decl(tree parm) {
  int old_immediate_size_expand = immediate_size_expand;
  // Array sizes in the parameter are not to be expanded into code while it is being declared; the
  // old setting is put back once it has been pushed.
  immediate_size_expand = 0;
  // The obstacks are restored by finish_decl.  Inside a function, a
  // parameter list belongs to a function type that may be the type of a
  // block-scope extern, which the file scope keeps after the function's
  // storage is released (it is checked against later declarations and merged
  // into file-scope ones): its parameters and their types are permanent.
  push_obstacks_nochange();
  if (current_function_decl != nullptr && allocation_temporary_p())
    end_temporary_allocation();
  tree decl =
      grokdeclarator(tree_value(tree_purpose(parm)), tree_purpose(tree_purpose(parm)), 2, 0);
  decl_attributes(decl, tree_value(tree_value(parm)), tree_purpose(tree_value(parm)));
  decl = pushdecl(decl);
  immediate_size_expand = old_immediate_size_expand;
  // The node pushdecl returned is recorded, which for a repeated name is the first declaration.
  // get_parm_info counts on meeting the same node twice. The newest entry stands first.
  current_binding_level->parm_order = tree_cons(nullptr, decl, current_binding_level->parm_order);
  finish_decl(decl, nullptr, nullptr);
}

tree get_parm_info(int void_at_end) {
  tree tags = gettags();
  tree parms = getdecls();
  tree types = nullptr;
  tree new_parms = nullptr;
  tree order = current_binding_level->parm_order;

  // `(void)` arrives as a single unnamed parameter of type void. It is dropped, and a list holding
  // void alone says that the function takes no arguments.
  if (void_at_end && parms != nullptr && parms->chain == nullptr &&
      main_variant(parms->type) == void_type_node && as_decl(parms)->name == nullptr) {
    parms = nullptr;
    storedecls(nullptr);
    return saveable_tree_cons(nullptr, nullptr,
                              saveable_tree_cons(nullptr, void_type_node, nullptr));
  }

  // The other declarations, and the parameters only declared forward.
  tree decls = nullptr;
  for (tree decl = parms, next; decl; decl = next) {
    // The successor is saved first, because moving the node to new_parms overwrites its chain.
    next = decl->chain;
    if (decl->code != parm_decl) {
      decl->chain = new_parms;
      new_parms = decl;
    } else if (decl->asm_written) {
      error_with_decl(decl, "parameter `%s' has just a forward declaration");
      decl->chain = new_parms;
      new_parms = decl;
    }
  }

  // The parameters in the order written.
  // A parameter declared twice was merged into its first declaration and
  // pushed twice: it is chained once, where it first stood.
  std::unordered_map<tree, int> pushes;
  for (tree t = order; t; t = t->chain)
    pushes[tree_value(t)]++;
  for (tree t = order; t; t = t->chain) {
    // The order runs from the last push to the first, so skipping until the count is 0 keeps the
    // earliest place. For pushes a, b, a the first a goes from 2 to 1 and is skipped, b is
    // chained, then a in front of it.
    if (--pushes[tree_value(t)] > 0)
      continue;
    tree_value(t)->chain = decls;
    decls = tree_value(t);
  }
  // Tags and parameters that were only declared forward go behind the real ones, and the binding
  // level takes over the joined chain.
  decls = chainon(decls, new_parms);
  storedecls(decls);

  int erred = 0;
  for (tree decl = decls; decl; decl = decl->chain) {
    if (decl->code != parm_decl)
      continue;
    tree passed = decl->type;
    if ((passed->code == integer_type || passed->code == enumeral_type) &&
        type_precision(passed) < type_precision(integer_type_node))
      passed = integer_type_node;
    // Replaces the type recorded by make_parm_decl: with a prototype a float is passed as a float,
    // while integers narrower than int are still widened.
    as_decl(decl)->initial = passed;
    types = saveable_tree_cons(nullptr, decl->type, types);
    if (main_variant(tree_value(types)) == void_type_node && !erred &&
        as_decl(decl)->name == nullptr) {
      error("`void' in parameter list must be the entire list");
      erred = 1;
    }
  }

  // types was built backwards, so void put in front of it stands last after the reversal. A list
  // without that end mark is one that accepts further arguments.
  if (void_at_end)
    return saveable_tree_cons(decls, tags,
                              nreverse(saveable_tree_cons(nullptr, void_type_node, types)));
  return saveable_tree_cons(decls, tags, nreverse(types));
}

void parmlist_tags_warning() {
  for (tree elt = current_binding_level->tags; elt; elt = elt->chain) {
    tree_code code = tree_value(elt)->code;
    if (code == union_type && !pedantic)
      continue;
    const char *kind = code == record_type ? "struct" : code == union_type ? "union" : "enum";
    if (tree_purpose(elt) != nullptr)
      warning("`%s %s' declared inside parameter list", kind,
              identifier_pointer(tree_purpose(elt)));
    else
      warning("anonymous %s declared inside parameter list", kind);
    // The two lines of explanation follow the first such warning of a translation unit and are
    // left out after that; reset_declarator_state allows them again.
    if (!parm_tags_scope_explained) {
      warning("its scope is only this definition or declaration,");
      warning("which is probably not what you want.");
      parm_tags_scope_explained = 1;
    }
  }
}
