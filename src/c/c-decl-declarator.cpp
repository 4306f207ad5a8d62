// Declarators and parameter lists: from the specifiers and the declarator
// tree of one declarator to a declaration (or, for a type name, a type), and
// the parameter declarations and argument types of a function declarator.

#include <cstring>

#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-tree.h"
#include "driver/flags.h"
#include "driver/state-reset.h"
#include "driver/toplev.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

tree last_function_parms;
tree last_function_parm_tags;
tree current_function_parm_tags;
int warn_about_return_type;
int current_extern_inline;

namespace {

// Set once the two lines on the scope of parameter-list tags were given.
int parm_tags_scope_explained;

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
  return t->code == error_mark ? t : as_type(t)->main_variant;
}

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
  return uint32_t{1} << r;
}
bool has(uint32_t specbits, rid r) {
  return (specbits & bit(r)) != 0;
}

// Strips the conversions that leave the type as it is.
tree strip_type_nops(tree t) {
  while ((t->code == nop_expr || t->code == convert_expr || t->code == non_lvalue_expr) &&
         tree_operand(t, 0)->type == t->type)
    t = tree_operand(t, 0);
  return t;
}

} // namespace

tree grokdeclarator(tree declarator, tree declspecs, int decl_context, int initialized) {
  uint32_t specbits = 0;
  tree type = nullptr;
  int longlong = 0;
  int constp, volatilep, inlinep;
  int explicit_int = 0, explicit_char = 0, defaulted_int = 0;
  tree typedef_decl = nullptr;
  const char *name;
  tree typedef_type = nullptr;
  int funcdef_flag = 0;
  tree_code innermost_code = error_mark;
  int bitfield = 0;
  int size_varies = 0;
  tree decl_machine_attr = nullptr;

  if (decl_context == ctx_bitfield) {
    bitfield = 1;
    decl_context = field;
  }
  if (decl_context == funcdef) {
    funcdef_flag = 1;
    decl_context = normal;
  }

  push_obstacks_nochange();
  if (flag_traditional && allocation_temporary_p())
    end_temporary_allocation();

  // The name for messages, and the innermost declarator code.
  {
    tree decl = declarator;
    name = nullptr;
    while (decl) {
      switch (decl->code) {
      case array_ref:
      case indirect_ref:
      case call_expr:
        innermost_code = decl->code;
        decl = tree_operand(decl, 0);
        break;
      case identifier_node:
        name = identifier_pointer(decl);
        decl = nullptr;
        break;
      default:
        internal_error("grokdeclarator: unhandled tree code");
      }
    }
    if (name == nullptr)
      name = "type name";
  }

  if (funcdef_flag && innermost_code != call_expr) {
    pop_obstacks();
    return nullptr;
  }

  if (decl_context == normal && !funcdef_flag && current_binding_level->parm_flag)
    decl_context = parm;

  // The specifiers.
  for (tree spec = declspecs; spec; spec = spec->chain) {
    tree id = tree_value(spec);
    if (id == ridpointers[rid_int])
      explicit_int = 1;
    if (id == ridpointers[rid_char])
      explicit_char = 1;
    if (id->code == identifier_node) {
      int i;
      for (i = rid_unsigned; i < rid_max; i++) {
        if (ridpointers[i] != id)
          continue;
        rid r = static_cast<rid>(i);
        if (r == rid_long && has(specbits, rid_long)) {
          if (longlong)
            error("`long long long' is too long for ZOL");
          else {
            if (pedantic && !in_system_header)
              pedwarn("ANSI C does not support `long long'");
            longlong = 1;
          }
        } else if (has(specbits, r)) {
          pedwarn("duplicate `%s'", identifier_pointer(id));
        }
        specbits |= bit(r);
        break;
      }
      if (i < rid_max)
        continue;
    }
    if (type) {
      error("two or more data types in declaration of `%s'", name);
    } else if (id->code == type_decl) {
      if (id->type != error_mark_node) {
        type = id->type;
        decl_machine_attr = as_decl(id)->machine_attributes;
        typedef_decl = id;
      }
    } else if (id->code == identifier_node) {
      tree t = lookup_name(id);
      if (t == nullptr || t->code != type_decl) {
        if (!(t && t->type == error_mark_node))
          error("`%s' fails to be a typedef or built in type", identifier_pointer(id));
      } else if (t->type == error_mark_node) {
      } else {
        type = t->type;
        typedef_decl = t;
      }
    } else if (id->code != error_mark) {
      type = id;
    }
  }

  typedef_type = type;
  if (type)
    size_varies = c_type_variable_size(type);

  if (type == nullptr) {
    if (funcdef_flag && warn_return_type &&
        !(specbits & (bit(rid_long) | bit(rid_short) | bit(rid_signed) | bit(rid_unsigned))))
      warn_about_return_type = 1;
    defaulted_int = 1;
    type = integer_type_node;
  }

  if (has(specbits, rid_long) && main_variant(type) == double_type_node) {
    specbits &= ~bit(rid_long);
    type = long_double_type_node;
  }

  const uint32_t size_signedness =
      bit(rid_long) | bit(rid_short) | bit(rid_unsigned) | bit(rid_signed);
  if (specbits & size_signedness) {
    int ok = 0;
    if (type->code != integer_type)
      error("long, short, signed or unsigned invalid for `%s'", name);
    else if (has(specbits, rid_long) && has(specbits, rid_short))
      error("long and short specified together for `%s'", name);
    else if ((has(specbits, rid_long) || has(specbits, rid_short)) && explicit_char)
      error("long or short specified with char for `%s'", name);
    else if (has(specbits, rid_signed) && has(specbits, rid_unsigned))
      error("signed and unsigned given together for `%s'", name);
    else {
      ok = 1;
      if (!explicit_int && !defaulted_int && !explicit_char && pedantic) {
        pedwarn("long, short, signed or unsigned used invalidly for `%s'", name);
        if (flag_pedantic_errors)
          ok = 0;
      }
    }
    if (!ok) {
      specbits &= ~size_signedness;
      longlong = 0;
    }
  }

  if (has(specbits, rid_complex) && type->code != integer_type && type->code != real_type) {
    error("complex invalid for `%s'", name);
    specbits &= ~bit(rid_complex);
  }

  // Signedness.
  if (has(specbits, rid_unsigned) ||
      (bitfield && flag_traditional &&
       (!explicit_flag_signed_bitfields || !flag_signed_bitfields)) ||
      (bitfield && !flag_signed_bitfields && type->code != enumeral_type &&
       !has(specbits, rid_signed) &&
       (explicit_int || defaulted_int || explicit_char ||
        !(typedef_decl != nullptr && c_typedef_explicitly_signed(typedef_decl))))) {
    if (longlong)
      type = long_long_unsigned_type_node;
    else if (has(specbits, rid_long))
      type = long_unsigned_type_node;
    else if (has(specbits, rid_short))
      type = short_unsigned_type_node;
    else if (type == char_type_node)
      type = unsigned_char_type_node;
    else if (typedef_decl)
      type = unsigned_type(type);
    else
      type = unsigned_type_node;
  } else if (has(specbits, rid_signed) && type == char_type_node) {
    type = signed_char_type_node;
  } else if (longlong) {
    type = long_long_integer_type_node;
  } else if (has(specbits, rid_long)) {
    type = long_integer_type_node;
  } else if (has(specbits, rid_short)) {
    type = short_integer_type_node;
  }

  if (has(specbits, rid_complex)) {
    if (defaulted_int && !longlong && !(specbits & size_signedness))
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

  // Qualifiers.
  constp = has(specbits, rid_const) + type->readonly;
  volatilep = has(specbits, rid_volatile) + type->volatile_flag;
  inlinep = has(specbits, rid_inline);
  if (constp > 1)
    pedwarn("duplicate `const'");
  if (volatilep > 1)
    pedwarn("duplicate `volatile'");
  if (!flag_gen_aux_info && (type->readonly || type->volatile_flag))
    type = main_variant(type);

  // Storage classes.
  {
    int nclasses = 0;
    for (rid r : {rid_auto, rid_static, rid_extern, rid_register, rid_typedef, rid_iterator})
      nclasses += has(specbits, r);
    if (nclasses > 1) {
      error("multiple storage classes in declaration of `%s'", name);
    } else if (funcdef_flag &&
               (specbits & (bit(rid_register) | bit(rid_auto) | bit(rid_typedef)))) {
      if (has(specbits, rid_auto) && (pedantic || current_binding_level == global_binding_level))
        pedwarn("function definition declared `auto'");
      if (has(specbits, rid_register))
        error("function definition declared `register'");
      if (has(specbits, rid_typedef))
        error("function definition declared `typedef'");
      specbits &= ~(bit(rid_typedef) | bit(rid_register) | bit(rid_auto));
    } else if (decl_context != normal && nclasses > 0) {
      if (decl_context == parm && has(specbits, rid_register))
        ;
      else {
        error(decl_context == field  ? "storage class specified for structure field `%s'"
              : decl_context == parm ? "storage class specified for parameter `%s'"
                                     : "storage class specified for typename",
              name);
        specbits &= ~(bit(rid_typedef) | bit(rid_register) | bit(rid_auto) | bit(rid_static) |
                      bit(rid_extern));
      }
    } else if (has(specbits, rid_extern) && initialized && !funcdef_flag) {
      if (current_binding_level == global_binding_level)
        warning("`%s' initialized and declared `extern'", name);
      else
        error("`%s' has both `extern' and initializer", name);
    } else if (has(specbits, rid_extern) && funcdef_flag &&
               current_binding_level != global_binding_level) {
      error("nested function `%s' declared `extern'", name);
    } else if (current_binding_level == global_binding_level && has(specbits, rid_auto)) {
      error("top-level declaration of `%s' specifies `auto'", name);
    } else if (has(specbits, rid_iterator) && declarator && declarator->code != identifier_node) {
      error("iterator `%s' has derived type", name);
      type = error_mark_node;
    } else if (has(specbits, rid_iterator) && type->code != integer_type) {
      error("iterator `%s' has noninteger type", name);
      type = error_mark_node;
    }
  }

  // The declarator, outside in.
  while (declarator && declarator->code != identifier_node) {
    if (type == error_mark_node) {
      declarator = tree_operand(declarator, 0);
      continue;
    }
    if (declarator->code == array_ref) {
      tree itype = nullptr;
      tree size = tree_operand(declarator, 1);
      tree index_type = signed_type(sizetype);
      declarator = tree_operand(declarator, 0);

      if (main_variant(type) == void_type_node) {
        error("declaration of `%s' as array of voids", name);
        type = error_mark_node;
      }
      if (type->code == function_type) {
        error("declaration of `%s' as array of functions", name);
        type = error_mark_node;
      }
      if (size == error_mark_node)
        type = error_mark_node;
      if (type == error_mark_node)
        continue;

      if (!initialized && has(specbits, rid_extern) && allocation_temporary_p())
        end_temporary_allocation();

      if (size) {
        size = strip_type_nops(size);
        if (size->type->code != integer_type && size->type->code != enumeral_type) {
          error("size of array `%s' has non-integer type", name);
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
          size_varies = 1;
          if (pedantic) {
            if (size->constant)
              pedwarn("ANSI C forbids array `%s' whose size can't be evaluated", name);
            else
              pedwarn("ANSI C forbids variable-size array `%s'", name);
          }
        }
        itype = fold(build(minus_expr, index_type, convert(index_type, size),
                           convert(index_type, size_one_node)));
        if (size_varies)
          itype = variable_size(itype);
        itype = build_index_type(itype);
      }

      type = build_array_type(type, itype);
      if (constp || volatilep)
        type = c_build_type_variant(type, constp, volatilep);
      if (size_varies)
        set_c_type_variable_size(type, true);
    } else if (declarator->code == call_expr) {
      size_varies = 0;
      if (type->code == function_type) {
        error("`%s' declared as function returning a function", name);
        type = integer_type_node;
      }
      if (type->code == array_type) {
        error("`%s' declared as function returning an array", name);
        type = integer_type_node;
      }
      if (flag_traditional && main_variant(type) == float_type_node)
        type = double_type_node;
      if (!(has(specbits, rid_auto) && current_binding_level != global_binding_level) &&
          allocation_temporary_p())
        end_temporary_allocation();

      tree arg_types =
          grokparms(tree_operand(declarator, 1),
                    funcdef_flag && tree_operand(declarator, 0)->code == identifier_node);
      // Qualifiers written before a function declarator qualify what it
      // returns: `const int f()' is an ordinary function returning const
      // int, never one without side effects, and `volatile int g()' one
      // that returns (a qualified function typedef or an attribute says
      // those things).  The one exception is `volatile void', which means
      // nothing as a return type: it stays the mark of a function that
      // does not return.
      bool noreturn_mark = volatilep && main_variant(type) == void_type_node;
      if (constp || (volatilep && !noreturn_mark))
        type = c_build_type_variant(type, constp, noreturn_mark ? 0 : volatilep);
      constp = 0;
      if (!noreturn_mark)
        volatilep = 0;
      type = build_function_type(type, arg_types);
      declarator = tree_operand(declarator, 0);

      for (tree link = current_function_parm_tags; link; link = link->chain)
        as_type(tree_value(link))->context = type;
    } else if (declarator->code == indirect_ref) {
      if (pedantic && type->code == function_type && (constp || volatilep))
        pedwarn("ANSI C forbids const or volatile function types");
      if (constp || volatilep)
        type = c_build_type_variant(type, constp, volatilep);
      constp = volatilep = 0;
      size_varies = 0;
      type = build_pointer_type(type);

      tree quals = declarator->type;
      if (quals) {
        int erred = 0;
        for (tree q = quals; q; q = q->chain) {
          tree qualifier = tree_value(q);
          if (qualifier == ridpointers[rid_const])
            constp++;
          else if (qualifier == ridpointers[rid_volatile])
            volatilep++;
          else if (!erred) {
            erred = 1;
            error("invalid type modifier within pointer declarator");
          }
        }
        if (constp > 1)
          pedwarn("duplicate `const'");
        if (volatilep > 1)
          pedwarn("duplicate `volatile'");
      }
      declarator = tree_operand(declarator, 0);
    } else {
      internal_error("grokdeclarator: unhandled declarator code");
    }
  }

  // declarator is now the identifier (or null).

  if (has(specbits, rid_typedef)) {
    if (pedantic && type->code == function_type && (constp || volatilep))
      pedwarn("ANSI C forbids const or volatile function types");
    if (constp || volatilep)
      type = c_build_type_variant(type, constp, volatilep);
    pop_obstacks();
    tree decl = build_decl(type_decl, declarator, type);
    if (has(specbits, rid_signed) || (typedef_decl && c_typedef_explicitly_signed(typedef_decl)))
      set_c_typedef_explicitly_signed(decl, true);
    return decl;
  }

  if (type && typedef_type && type->code == array_type && as_type(type)->domain == nullptr &&
      main_variant(type) == typedef_type) {
    type = build_array_type(type->type, nullptr);
    if (size_varies)
      set_c_type_variable_size(type, true);
  }

  if (decl_context == type_name) {
    if (pedantic && type->code == function_type && (constp || volatilep))
      pedwarn("ANSI C forbids const or volatile function types");
    if (constp || volatilep)
      type = c_build_type_variant(type, constp, volatilep);
    pop_obstacks();
    return type;
  }

  if (main_variant(type) == void_type_node && decl_context != parm &&
      !((decl_context != field && type->code != function_type) &&
        (has(specbits, rid_extern) || (current_binding_level == global_binding_level &&
                                       !(specbits & (bit(rid_static) | bit(rid_register))))))) {
    error("variable or field `%s' declared void", name);
    type = integer_type_node;
  }

  tree decl;
  if (decl_context == parm) {
    tree type_as_written = type;
    if (type->code == array_type) {
      type = build_pointer_type(c_build_type_variant(type->type, constp, volatilep));
      volatilep = constp = 0;
      size_varies = 0;
    } else if (type->code == function_type) {
      if (pedantic && (constp || volatilep))
        pedwarn("ANSI C forbids const or volatile function types");
      type = build_pointer_type(c_build_type_variant(type, constp, volatilep));
      volatilep = constp = 0;
    }
    decl = build_decl(parm_decl, declarator, type);
    if (size_varies)
      set_c_decl_variable_size(decl, true);

    tree promoted_type = type;
    if (main_variant(type) == float_type_node)
      promoted_type = double_type_node;
    else if (promoting_integer_type_p(type)) {
      if (type_unsigned(type) && type_precision(type) == type_precision(integer_type_node))
        promoted_type = unsigned_type_node;
      else
        promoted_type = integer_type_node;
    }
    as_decl(decl)->initial = promoted_type;
    as_decl(decl)->result = type_as_written;
  } else if (decl_context == field) {
    if (type->code == function_type) {
      error("field `%s' declared as a function", name);
      type = build_pointer_type(type);
    } else if (type->code != error_mark && as_type(type)->size == nullptr) {
      error("field `%s' has incomplete type", name);
      type = error_mark_node;
    }
    if (type->code == array_type && (constp || volatilep))
      type = build_array_type(c_build_type_variant(type->type, constp, volatilep),
                              as_type(type)->domain);
    decl = build_decl(field_decl, declarator, type);
    if (size_varies)
      set_c_decl_variable_size(decl, true);
  } else if (type->code == function_type) {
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

    decl = build_decl(function_decl, declarator, type);
    decl = build_decl_attribute_variant(decl, decl_machine_attr);

    if (pedantic && (constp || volatilep) && !in_system_header)
      pedwarn("ANSI C forbids const or volatile functions");
    if (volatilep && main_variant(type->type) != void_type_node)
      warning("`noreturn' function returns non-void value");

    if (extern_ref)
      as_decl(decl)->external = 1;
    decl->public_flag = !(specbits & (bit(rid_static) | bit(rid_auto)));

    if (inlinep) {
      tree last = tree_last(as_type(type)->arg_types);
      if (std::strcmp(name, "main") == 0)
        warning("cannot inline function `main'");
      else if (last && tree_value(last) != void_type_node)
        warning("inline declaration ignored for function with `...'");
      else
        as_decl(decl)->inline_flag = 1;
      if (has(specbits, rid_extern))
        current_extern_inline = 1;
    }
  } else {
    int extern_ref = !initialized && has(specbits, rid_extern);
    if (type->code == array_type && (constp || volatilep))
      type = build_array_type(c_build_type_variant(type->type, constp, volatilep),
                              as_type(type)->domain);
    if (extern_ref && allocation_temporary_p())
      end_temporary_allocation();
    decl = build_decl(var_decl, declarator, type);
    if (size_varies)
      set_c_decl_variable_size(decl, true);
    if (inlinep)
      pedwarn_with_decl(decl, "variable `%s' declared `inline'");
    as_decl(decl)->external = extern_ref;
    if (current_binding_level == global_binding_level) {
      decl->public_flag = !(specbits & (bit(rid_static) | bit(rid_register)));
      decl->static_flag = !extern_ref;
    } else {
      decl->static_flag = has(specbits, rid_static);
      decl->public_flag = extern_ref;
    }
    if (has(specbits, rid_iterator))
      set_iterator_p(decl, true);
  }

  if (has(specbits, rid_register))
    as_decl(decl)->regdecl = 1;
  if (constp)
    decl->readonly = 1;
  if (volatilep) {
    decl->side_effects = 1;
    decl->volatile_flag = 1;
  }
  if (type->code != error_mark && (type->code == record_type || type->code == union_type) &&
      c_type_fields_volatile(type))
    mark_addressable(decl);

  pop_obstacks();
  return decl;
}

tree groktypename(tree typename_tree) {
  if (typename_tree->code != tree_list)
    return typename_tree;
  return grokdeclarator(tree_value(typename_tree), tree_purpose(typename_tree), type_name, 0);
}

tree groktypename_in_parm_context(tree typename_tree) {
  if (typename_tree->code != tree_list)
    return typename_tree;
  return grokdeclarator(tree_value(typename_tree), tree_purpose(typename_tree), parm, 0);
}

tree grokparms(tree parms_info, int funcdef_flag) {
  tree first_parm = parms_info->chain;
  last_function_parms = tree_purpose(parms_info);
  last_function_parm_tags = tree_value(parms_info);

  if (warn_strict_prototypes && first_parm == nullptr && !funcdef_flag && !in_system_header)
    warning("function declaration isn't a prototype");

  if (first_parm != nullptr && tree_value(first_parm)->code == identifier_node) {
    if (!funcdef_flag)
      pedwarn("parameter names (without types) in function declaration");
    last_function_parms = first_parm;
    return nullptr;
  }

  tree typelt = first_parm;
  for (tree parm = last_function_parms; parm && typelt; parm = parm->chain) {
    if (parm->code != parm_decl)
      continue;
    tree type = tree_value(typelt);
    if (type != error_mark_node && as_type(type)->size == nullptr) {
      if (funcdef_flag && as_decl(parm)->name != nullptr)
        error("parameter `%s' has incomplete type", identifier_pointer(as_decl(parm)->name));
      else
        warning("parameter has incomplete type");
      if (funcdef_flag) {
        tree_value(typelt) = error_mark_node;
        parm->type = error_mark_node;
      }
    }
    typelt = typelt->chain;
  }

  if (first_parm && !first_parm->permanent) {
    tree result = nullptr;
    for (tree t = first_parm; t; t = t->chain)
      result = saveable_tree_cons(nullptr, tree_value(t), result);
    return nreverse(result);
  }
  return first_parm;
}

void clear_parm_order() {
  current_binding_level->parm_order = nullptr;
}

void push_parm_decl(tree parm) {
  int old_immediate_size_expand = immediate_size_expand;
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
  current_binding_level->parm_order = tree_cons(nullptr, decl, current_binding_level->parm_order);
  finish_decl(decl, nullptr, nullptr);
}

tree get_parm_info(int void_at_end) {
  tree tags = gettags();
  tree parms = getdecls();
  tree types = nullptr;
  tree new_parms = nullptr;
  tree order = current_binding_level->parm_order;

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
  for (tree t = order; t; t = t->chain) {
    if (value_member(tree_value(t), t->chain))
      continue;
    tree_value(t)->chain = decls;
    decls = tree_value(t);
  }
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
    as_decl(decl)->initial = passed;
    types = saveable_tree_cons(nullptr, decl->type, types);
    if (main_variant(tree_value(types)) == void_type_node && !erred &&
        as_decl(decl)->name == nullptr) {
      error("`void' in parameter list must be the entire list");
      erred = 1;
    }
  }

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
    if (!parm_tags_scope_explained) {
      warning("its scope is only this definition or declaration,");
      warning("which is probably not what you want.");
      parm_tags_scope_explained = 1;
    }
  }
}
