// Declarations with declarators: opened before their initializer is parsed
// and completed after it, which is where they reach the RTL generator and the
// assembly output; and the completion of an array type from its initializer.

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "driver/toplev.h"
#include "expand/stmt.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

// Carries a declaration through its two halves. start_decl builds the node, rejects initializers
// that cannot apply and binds the name; the parser then reads any initializer, and finish_decl
// stores it, fixes the size and passes the object on for RTL and output. The obstack state pushed
// in the first is popped in the second, so the calls must pair up. They also share the initial
// field: error_mark_node there announces an initializer to come, and null makes finish_decl
// discard one. complete_array_type supplies a missing array bound.
tree start_decl(tree declarator, tree declspecs, int initialized, tree attributes,
                tree prefix_attributes) {
  // Kept apart from initialized, which the errors below clear: a rejected initializer is still
  // going to be parsed and needs its storage set up.
  int init_written = initialized;
  tree decl = grokdeclarator(declarator, declspecs, 0, initialized);
  push_obstacks_nochange();

  if (initialized) {
    switch (decl->code) {
    case type_decl:
      if (pedantic || list_length(declspecs) > 1) {
        error("typedef `%s' is initialized", identifier_pointer(as_decl(decl)->name));
        initialized = 0;
      }
      break;
    case function_decl:
      error("function `%s' is initialized like a variable",
            identifier_pointer(as_decl(decl)->name));
      initialized = 0;
      break;
    case parm_decl:
      error("parameter `%s' is initialized", identifier_pointer(as_decl(decl)->name));
      initialized = 0;
      break;
    default: {
      tree type = decl->type;
      if (type == error_mark_node)
        break;
      tree size = as_type(type)->size;
      // An array with no size passes if its elements are complete, as in `int a[] = {1, 2}`;
      // finish_decl gets the bound from the initializer.
      if (size != nullptr) {
        if (size->code != integer_cst || c_decl_variable_size(decl)) {
          error("variable-sized object may not be initialized");
          initialized = 0;
        }
      } else if (type->code != array_type) {
        error("variable `%s' has initializer but incomplete type",
              identifier_pointer(as_decl(decl)->name));
        initialized = 0;
      } else if (as_type(type->type)->size == nullptr) {
        error("elements of array `%s' have incomplete type",
              identifier_pointer(as_decl(decl)->name));
        initialized = 0;
      }
    }
    }
  }

  if (initialized) {
    as_decl(decl)->external = 0;
    if (current_binding_level == global_binding_level)
      decl->static_flag = 1;
    as_decl(decl)->initial = error_mark_node;
  }

  if (decl->code == function_decl)
    gen_aux_info_record(decl, 0, 0, as_type(decl->type)->arg_types != nullptr);

  as_decl(decl)->common = 1;
  decl_attributes(decl, attributes, prefix_attributes);

  tree tem = pushdecl(decl);

  // A local object gets its RTL before its initializer is parsed, unless the node already has
  // some. A sizeless array with an initializer is expanded too and, if automatic, again in
  // finish_decl.
  if (current_binding_level != global_binding_level && as_decl(tem)->rtl == nullptr) {
    tree type = tem->type;
    if (type != error_mark_node && (as_type(type)->size != nullptr ||
                                    (type->code == array_type && as_decl(tem)->initial != nullptr)))
      expand_decl(tem);
  }

  // A file-scope initializer is built in temporary storage, released when
  // the declaration is finished.  A typedef's initializer only gives the
  // typedef its type, which must last as long as the name does: it is built
  // where the typedef lives.
  if (init_written && current_binding_level == global_binding_level && tem->code != type_decl)
    temporary_allocation();

  return tem;
}

// The size and the allocation mode are sampled on entry because the steps below can change both,
// and later decisions need the old values.
void finish_decl(tree decl, tree init, tree asmspec_tree) {
  declaration_node *d = as_decl(decl);
  tree type = decl->type;
  int was_incomplete = d->size == nullptr;
  int temporary = allocation_temporary_p();
  const char *asmspec = asmspec_tree ? as_string(asmspec_tree)->pointer : nullptr;

  if (init != nullptr && d->initial == nullptr)
    init = nullptr;
  if (decl->code == parm_decl)
    init = nullptr;

  if (decl->code == var_decl && iterator_p(decl)) {
    if (init == nullptr)
      error_with_decl(decl, "iterator has no initial value");
    else
      init = save_expr(init);
  }

  if (init) {
    if (decl->code == type_decl) {
      decl->type = init->type;
      d->initial = init = nullptr;
    } else {
      store_init_value(decl, init);
    }
  }

  // The obstacks saved by start_decl, push_parm_decl or grokfield.
  pop_obstacks();

  if (type->code == array_type && as_type(type)->domain == nullptr && decl->code != type_decl) {
    // do_default asks for one element when no initializer gives the bound. An automatic `int a[];`
    // gets it together with the error below; an extern array, or a public one with static storage,
    // stays open.
    int do_default = decl->static_flag ? (pedantic && !decl->public_flag) : !d->external;
    int failure = complete_array_type(type, d->initial, do_default);
    type = decl->type;
    if (failure == 1)
      error_with_decl(decl, "initializer fails to determine size of `%s'");
    if (failure == 2) {
      if (do_default)
        error_with_decl(decl, "array size missing in `%s'");
      else if (!pedantic && decl->static_flag && !decl->public_flag)
        d->external = 1;
    }
    if (pedantic && as_type(type)->domain != nullptr &&
        tree_int_cst_lt(as_type(as_type(type)->domain)->max, integer_zero_node))
      error_with_decl(decl, "zero or negative size array `%s'");
    layout_decl(decl, 0);
  }

  if (decl->code == var_decl) {
    if (d->size == nullptr && type != error_mark_node && as_type(type)->size != nullptr)
      layout_decl(decl, 0);
    // A static object with neither initializer nor context may still wait for its type, as `struct
    // s x;` at file scope does until finish_struct; anything else that needs storage now is an
    // error.
    if (d->size == nullptr &&
        (decl->static_flag ? (d->initial != nullptr || d->context != nullptr) : !d->external)) {
      error_with_decl(decl, "storage size of `%s' isn't known");
      decl->type = error_mark_node;
    }
    if ((d->external || decl->static_flag) && d->size != nullptr) {
      if (d->size->code == integer_cst)
        constant_expression_warning(d->size);
      else
        error_with_decl(decl, "storage size of `%s' isn't constant");
    }
  }

  if (decl->code == function_decl && asmspec) {
    d->built_in = 0;
    d->rtl = nullptr;
  }

  if (decl->code == var_decl || decl->code == function_decl) {
    int toplevel = d->context == nullptr;
    // A permanent declaration must not point to RTL in storage that will be released, so
    // allocation becomes permanent just for this call.
    if ((flag_traditional || decl->permanent) && allocation_temporary_p()) {
      push_obstacks_nochange();
      end_temporary_allocation();
      rest_of_decl_compilation(decl, asmspec, toplevel, 0);
      pop_obstacks();
    } else {
      rest_of_decl_compilation(decl, asmspec, toplevel, 0);
    }
    if (d->context != nullptr) {
      // The object had no size when start_decl ran, so it is expanded now. One already used is
      // marked addressable first, which keeps it in memory.
      if (was_incomplete && !decl->static_flag && !d->external) {
        decl->addressable = decl->used;
        if (d->size == nullptr)
          d->initial = nullptr;
        expand_decl(decl);
      }
      if (decl->code != function_decl)
        expand_decl_init(decl);
    }
  }

  if (decl->code == type_decl)
    rest_of_decl_compilation(decl, nullptr, d->context == nullptr, 0);

  // The initializer lives in temporary storage. A readonly or iterator variable keeps its value
  // for later use; otherwise error_mark_node remains, recording that there was an initializer
  // without pointing at it.
  if (temporary && decl->code != parm_decl && !(decl->code == function_decl && d->inline_flag)) {
    if (d->initial != nullptr && d->initial != error_mark_node) {
      if (decl->readonly || (decl->code == var_decl && iterator_p(decl))) {
        preserve_initializer();
        d->initial->permanent = 1;
        d->initial->type = decl->type;
      } else {
        d->initial = error_mark_node;
      }
    }
  }

  if (warn_larger_than && (decl->code == var_decl || decl->code == parm_decl) && !d->external &&
      decl->type != error_mark_node && d->size != nullptr && d->size->code == integer_cst) {
    uint32_t units = tree_int_cst_low(d->size) / 8;
    if (units > static_cast<uint32_t>(larger_than_size))
      warning_with_decl(decl, "size of `%s' is %u bytes", units);
  }

  if (temporary && !allocation_temporary_p())
    permanent_allocation(0);

  // The variable sizes of the types made in this declaration (the parameter
  // types of a prototype in it) are not wanted by the next function
  // definition, which would evaluate them at its start: they are dropped,
  // at file scope and in a function body alike.  The declarations of a
  // parameter list keep theirs for the definition they may belong to.
  if (!in_parm_level_p())
    get_pending_sizes();
}

// Sets the domain in the type node itself, so other users of that node see it. Returns 0 when the
// initializer gave the bound, 1 when it was of a kind that cannot, and 2 when there was none; the
// caller reports the errors.
int complete_array_type(tree type, tree initial_value, int do_default) {
  tree maxindex = nullptr;
  int value = 0;

  if (initial_value) {
    if (initial_value->code == string_cst) {
      // Length counts bytes: 12 bytes of 4-byte elements give 12 / 4 - 1 = 2, the highest index of
      // three.
      int eltsize = int_size_in_bytes(initial_value->type->type);
      maxindex =
          build_int_2(static_cast<uint32_t>(as_string(initial_value)->length / eltsize - 1), 0);
    } else if (initial_value->code == constructor) {
      tree elts = tree_operand(initial_value, 1);
      // Starting one below zero makes the first unlabelled element index 0. A purpose resets the
      // running index: `{1, [5] = 2, 3}` goes 0, 5, 6, so seven elements.
      maxindex = size_binop(minus_expr, integer_zero_node, size_one_node);
      for (; elts; elts = elts->chain) {
        if (tree_purpose(elts))
          maxindex = tree_purpose(elts);
        else
          maxindex = size_binop(plus_expr, maxindex, size_one_node);
      }
      // maxindex may be a node of the initializer or a shared constant, and its type may be set
      // below, so a copy is used.
      maxindex = copy_node(maxindex);
    } else {
      if (initial_value != error_mark_node)
        value = 1;
      maxindex = build_int_2(0, 0);
    }
  }

  if (maxindex == nullptr) {
    if (do_default)
      maxindex = build_int_2(0, 0);
    value = 2;
  }

  if (maxindex) {
    as_type(type)->domain = build_index_type(maxindex);
    if (maxindex->type == nullptr)
      maxindex->type = as_type(type)->domain;
  }

  layout_type(type);
  return value;
}

tree maybe_build_cleanup(tree) {
  return nullptr;
}
