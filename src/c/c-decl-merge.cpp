// Redeclaration merging: whether a new declaration of a name bound in the
// same scope may be the same entity as the old one, the messages when it may
// not, and the merge of the new node into the old one.

#include <cstring>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "output/varasm.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

namespace {

// The main variant of a type (the error mark stands for itself).
tree main_variant(tree t) {
  // The error mark is tested first so that as_type is applied only to real types. Callers compare
  // the result with the shared type nodes by pointer.
  return t->code == error_mark ? t : as_type(t)->main_variant;
}

// Goes by the main variant, so const char counts like char. int and the wider integer types fall
// through to false.
bool promoting_integer_type_p(tree t) {
  if (t->code != integer_type)
    return false;
  tree m = main_variant(t);
  return m == char_type_node || m == signed_char_type_node || m == unsigned_char_type_node ||
         m == short_integer_type_node || m == short_unsigned_type_node;
}

// Only a function with initial set counts; an initialized variable gives false here.
bool is_definition(tree d) {
  return d->code == function_decl && as_decl(d)->initial != nullptr;
}

// The previously-declared/defined note through the old declaration.
void report_previous(tree olddecl, bool as_warning) {
  // The word "defined" needs both an initial and file scope. Inside a block even an initialized
  // variable is noted as "previously declared".
  const char *msg = (as_decl(olddecl)->initial && current_binding_level == global_binding_level)
                        ? "`%s' previously defined here"
                        : "`%s' previously declared here";
  if (as_warning)
    warning_with_decl(olddecl, msg);
  else
    error_with_decl(olddecl, msg);
}

// Switches to the obstack of the old type (or the permanent one when the
// two types live on different obstacks) for the types the merge builds.
void push_type_obstack(tree newtype, tree oldtype) {
  // Each call needs a matching pop_obstacks; duplicate_decls must not return between the two.
  obstack *o = as_type(oldtype)->obstack;
  if (as_type(newtype)->obstack != o)
    o = &permanent_obstack;
  push_obstacks(o, o);
}

// The error pair for a prototype-less declaration met by a list that an
// empty parameter name list cannot match.
void explain_empty_list_mismatch(tree newdecl, tree olddecl) {
  // The caller has seen that one of the two lists is empty, so this picks the one that may have
  // entries. Only the first reason found is reported.
  tree t = as_type(olddecl->type)->arg_types;
  if (t == nullptr)
    t = as_type(newdecl->type)->arg_types;
  for (; t; t = t->chain) {
    tree type = tree_value(t);
    // A list without an ellipsis ends in void: f(int) is stored as int, void, while f(int, ...)
    // stops at int. A last entry other than void therefore means an ellipsis.
    if (t->chain == nullptr && main_variant(type) != void_type_node) {
      error("A parameter list with an ellipsis can't match");
      error("an empty parameter name list declaration.");
      break;
    }
    // Without a prototype a float is passed as double and a char or short as int, so f(char)
    // cannot agree with f().
    if (main_variant(type) == float_type_node || promoting_integer_type_p(type)) {
      error("An argument type that has a default promotion");
      error("can't match an empty parameter name list declaration.");
      break;
    }
  }
}

} // namespace

// Returns 1 when olddecl stands for both declarations and 0 when newdecl must be bound as a
// separate entity. A conflict that was reported as an error still goes through the merge and
// returns 1, so the result says nothing about whether the declarations agreed.
int duplicate_decls(tree newdecl, tree olddecl) {
  declaration_node *nd = as_decl(newdecl);
  declaration_node *od = as_decl(olddecl);
  tree newtype = newdecl->type;
  tree oldtype = olddecl->type;
  int types_match = comptypes(newtype, oldtype);
  // Whatever comptypes said, an erroneous type never counts as a match, which keeps it away from
  // common_type below.
  if (newtype->code == error_mark || oldtype->code == error_mark)
    types_match = 0;
  // Taken now because the merge may store the old initial in newdecl, after which a plain
  // declaration would look like a definition.
  int new_is_definition = is_definition(newdecl);
  const char *errmsg = nullptr;

  nd->machine_attributes = od->machine_attributes;

  if (newdecl->code != olddecl->code) {
    // Built-in and library functions may be hidden by another kind of symbol, with at most a
    // warning: given for a public newdecl, and otherwise only under warn_shadow. Any other change
    // of kind is an error. Nothing is merged in either case.
    if (olddecl->code == function_decl && (od->built_in || decl_built_in_nonansi(olddecl))) {
      if (newdecl->public_flag) {
        if (od->built_in)
          warning_with_decl(newdecl, "built-in function `%s' declared as non-function");
        else
          warning_with_decl(newdecl, "library function `%s' declared as non-function");
      } else if (warn_shadow) {
        if (od->built_in)
          warning_with_decl(newdecl, "shadowing built-in function `%s'");
        else
          warning_with_decl(newdecl, "shadowing library function `%s'");
      }
    } else {
      error_with_decl(newdecl, "`%s' redeclared as different kind of symbol");
      error_with_decl(olddecl, "previous declaration of `%s'");
    }
    return 0;
  }

  // Returns before the merge, so the marked parameter's own type, size and rtl stay as they are.
  if (types_match && newdecl->code == parm_decl && olddecl->asm_written && !newdecl->asm_written)
    return 1;

  // This arm only skips the messages; the merge further down still runs, with types_match as
  // comptypes left it.
  if (flag_traditional && newdecl->code == function_decl &&
      as_c_identifier(nd->name)->implicit == olddecl && od->initial == nullptr) {
    // An implicit declaration met its real one: nothing to say.
  } else if (olddecl->code == function_decl && od->built_in) {
    // A non-public function is a different function from the built-in, so the two are kept apart.
    if (!newdecl->public_flag) {
      if (warn_shadow)
        warning_with_decl(newdecl, "shadowing built-in function `%s'");
      return 0;
    }
    // A built-in tolerates two small differences, tried in turn: the return type, then the first
    // argument type. Each try builds a variant of the built-in's type and compares again. A
    // declaration that is incompatible in both places matches neither variant.
    if (!types_match) {
      tree oldreturn = oldtype->type;
      tree newreturn = newtype->type;
      push_type_obstack(newtype, oldtype);
      // Equal machine modes are enough here: where int and pointers share a mode, a built-in
      // returning a pointer may be declared as returning int. On success olddecl takes the
      // adjusted type, so the merge sees agreeing types.
      if (as_type(oldreturn)->mode == as_type(newreturn)->mode) {
        tree trytype = build_function_type(newreturn, as_type(oldtype)->arg_types);
        types_match = comptypes(newtype, trytype);
        if (types_match)
          oldtype = olddecl->type = trytype;
      }
      tree oldargs = as_type(oldtype)->arg_types;
      tree newargs = as_type(newtype)->arg_types;
      // Only the first argument is replaced; the rest of the old list is shared through
      // oldargs->chain and must still match as it is.
      if (!types_match && oldargs && newargs &&
          as_type(tree_value(oldargs))->mode == as_type(tree_value(newargs))->mode) {
        tree trytype = build_function_type(oldtype->type,
                                           tree_cons(nullptr, tree_value(newargs), oldargs->chain));
        types_match = comptypes(newtype, trytype);
        if (types_match)
          oldtype = olddecl->type = trytype;
      }
      pop_obstacks();
    }
    // The user's declaration wins by staying separate; the built-in's node is not changed to the
    // conflicting type.
    if (!types_match) {
      warning_with_decl(newdecl, "conflicting types for built-in function `%s'");
      return 0;
    }
  } else if (olddecl->code == function_decl && od->line == 0) {
    if (!newdecl->public_flag)
      return 0;
    // On a mismatch the merge overwrites the old volatile_flag with the new one, so the old flag
    // has to be added to newdecl first or it would be lost.
    if (!types_match)
      newdecl->volatile_flag |= olddecl->volatile_flag;
  } else if (!types_match && newdecl->code == function_decl &&
             newtype->type->code == pointer_type && oldtype->type->code == pointer_type &&
             (nd->in_system_header || od->in_system_header) &&
             ((main_variant(newtype->type->type) == void_type_node &&
               as_type(oldtype)->arg_types == nullptr &&
               self_promoting_args_p(as_type(newtype)->arg_types) &&
               oldtype->type->type == char_type_node) ||
              (newtype->type->type == char_type_node && as_type(newtype)->arg_types == nullptr &&
               main_variant(oldtype->type->type) == void_type_node &&
               self_promoting_args_p(as_type(oldtype)->arg_types)))) {
    // Reached when one side says char *f() and the other void *f(args) with self-promoting
    // arguments, and at least one comes from a system header. Such a pair is accepted, with a
    // message only when pedantic.
    if (pedantic)
      pedwarn_with_decl(newdecl, "conflicting types for `%s'");
    // types_match is still 0, so the merge copies newdecl's type into olddecl. Taking over the old
    // type here makes the void * prototype survive whichever declaration came first.
    if (main_variant(oldtype->type->type) == void_type_node)
      newdecl->type = newtype = oldtype;
    // Set by hand because the branch that combines the two header flags runs only when the types
    // match.
    nd->in_system_header = 1;
  } else if (!types_match &&
             !(olddecl->code == function_decl && !pedantic &&
               comptypes(oldtype->type, newtype->type) && as_type(newtype)->arg_types == nullptr)) {
    // Not reached, unless pedantic, for a function redeclared with an empty list and a compatible
    // return type: int f(float); then int f(); goes on to the last arm instead.
    error_with_decl(newdecl, "conflicting types for `%s'");
    if (olddecl->code == function_decl && comptypes(oldtype->type, newtype->type) &&
        ((as_type(oldtype)->arg_types == nullptr && od->initial == nullptr) ||
         (as_type(newtype)->arg_types == nullptr && nd->initial == nullptr)))
      explain_empty_list_mismatch(newdecl, olddecl);
    error_with_decl(olddecl, "previous declaration of `%s'");
  } else {
    // A message left in errmsg also silences the redundant-declaration warning below.
    errmsg = redeclaration_error_message(newdecl, olddecl);
    if (errmsg) {
      error_with_decl(newdecl, errmsg);
      report_previous(olddecl, false);
      // A variable declared twice in one block keeps its first declaration
      // as it is: merging the second's storage class into it would make an
      // automatic variable, whose rtl is a register, look static to the
      // output.
      if (newdecl->code == var_decl && olddecl->code == var_decl && od->context != nullptr)
        return 1;
    } else if (newdecl->code == type_decl && (od->in_system_header || nd->in_system_header)) {
      // redeclaration_error_message lets a repeated typedef pass when a system header is involved,
      // so it gets a warning here instead of an error.
      warning_with_decl(newdecl, "redefinition of `%s'");
      report_previous(olddecl, true);
    } else if (olddecl->code == function_decl && od->initial != nullptr &&
               as_type(oldtype)->arg_types == nullptr &&
               as_type(oldtype)->definition_arg_types != nullptr &&
               as_type(newtype)->arg_types != nullptr) {
      // A prototype follows an old-style definition. The definition has no arg_types, so its
      // parameter types come from definition_arg_types and are compared one by one. With f(a, b)
      // defined for int and char *, a later f(int, int) agrees at nargs 1 and fails at nargs 2,
      // giving "argument 2".
      int nargs = 1;
      const char *msg = nullptr;
      tree oldparm = as_type(oldtype)->definition_arg_types;
      tree newparm = as_type(newtype)->arg_types;
      for (;; oldparm = oldparm->chain, newparm = newparm->chain, nargs++) {
        // The end of a list, whether a null pointer or a void entry, is turned into void. Since a
        // void on either side leaves the loop, the step to the next entry never follows a null
        // pointer.
        tree oldval = oldparm ? main_variant(tree_value(oldparm)) : void_type_node;
        tree newval = newparm ? main_variant(tree_value(newparm)) : void_type_node;
        if (oldval == void_type_node && newval == void_type_node)
          break;
        if (oldval == void_type_node || newval == void_type_node) {
          msg = "prototype for `%s' follows and number of arguments";
          break;
        }
        // Traditional mode accepts an int parameter met by unsigned in the prototype, but not the
        // reverse.
        if (!comptypes(oldval, newval) &&
            !(flag_traditional && oldval == integer_type_node && newval == unsigned_type_node)) {
          msg = "prototype for `%s' follows and argument %d";
          break;
        }
      }
      if (msg) {
        error_with_decl(newdecl, msg, nargs);
        error_with_decl(olddecl, "doesn't match non-prototype definition here");
      } else {
        warning_with_decl(newdecl, "prototype for `%s' follows");
        warning_with_decl(olddecl, "non-prototype definition here");
      }
    } else {
      // Both inline warnings can appear for one function that was called and defined before being
      // declared inline.
      if (olddecl->code == function_decl && !od->inline_flag && nd->inline_flag && olddecl->used)
        warning_with_decl(newdecl, "`%s' declared inline after being called");
      if (olddecl->code == function_decl && !od->inline_flag && nd->inline_flag &&
          od->initial != nullptr)
        warning_with_decl(newdecl, "`%s' declared inline after its definition");
      // Functions are always checked; variables only when pedantic.
      if ((pedantic || olddecl->code == function_decl) && olddecl->public_flag &&
          !newdecl->public_flag)
        warning_with_decl(newdecl, "static declaration for `%s' follows non-static");
      // Adding const to a variable always warns. The broader qualifier check is the else branch,
      // so one redeclaration gets at most one of the two messages.
      if (olddecl->code != function_decl && !olddecl->readonly && newdecl->readonly)
        warning_with_decl(newdecl, "const declaration for `%s' follows non-const");
      else if (pedantic && olddecl->code != function_decl &&
               (olddecl->readonly != newdecl->readonly ||
                olddecl->volatile_flag != newdecl->volatile_flag))
        pedwarn_with_decl(newdecl, "type qualifiers for `%s' conflict with previous decl");
    }
  }

  if (errmsg == nullptr && warn_redundant_decls && od->line != 0 &&
      !(new_is_definition && od->initial == nullptr) && !(od->external && !nd->external)) {
    warning_with_decl(newdecl, "redundant redeclaration of `%s' in same scope");
    warning_with_decl(olddecl, "previous declaration of `%s'");
  }

  // Merge the new declaration into the old one.
  if (types_match) {
    // The combined type built below must be allocated where it lives as long as the types it
    // joins, so the obstack is chosen first and popped at the end of this branch.
    push_type_obstack(newdecl->type, oldtype);
    // Both nodes get one shared type that joins what each knows: int a[] and int a[5] become
    // int[5]. A function that is still built-in is left out, so each declaration keeps its own
    // type.
    if (!(newdecl->code == function_decl && od->built_in))
      newdecl->type = olddecl->type = common_type(newdecl->type, oldtype);
    // If the result is the old type node itself, olddecl's size still holds and is copied, and the
    // larger alignment wins. A different node has to be laid out, and a variable's size computed
    // again from it.
    if (oldtype != newdecl->type) {
      if (newdecl->type != error_mark_node)
        layout_type(newdecl->type);
      if (newdecl->code != function_decl && newdecl->code != type_decl &&
          newdecl->code != const_decl)
        layout_decl(newdecl, 0);
    } else {
      nd->size = od->size;
      if (olddecl->code != function_decl && od->align > nd->align)
        nd->align = od->align;
    }
    // References made so far use the old rtl, so it goes into newdecl before that node is copied
    // over the old one.
    nd->rtl = od->rtl;
    if (decl_built_in_nonansi(olddecl) && olddecl->volatile_flag && !newdecl->volatile_flag)
      olddecl->volatile_flag = 0;
    // Qualifiers only accumulate when the types match: once either declaration is const, the
    // merged one is.
    if (newdecl->readonly)
      olddecl->readonly = 1;
    if (newdecl->volatile_flag) {
      olddecl->volatile_flag = 1;
      if (newdecl->code == var_decl)
        make_var_volatile(newdecl);
    }
    // The old source position is kept when only the old declaration has an initial, or when a
    // declaration inside a block repeats a file-scope one. In the second case a variable's context
    // is cleared too, so extern int x; inside a function does not turn the file-scope x into a
    // local one.
    if ((nd->initial == nullptr && od->initial != nullptr) ||
        (nd->context != nullptr && od->context == nullptr)) {
      nd->file = od->file;
      nd->line = od->line;
      if (od->context == nullptr && newdecl->code != function_decl)
        nd->context = nullptr;
    }
    nd->in_system_header = od->in_system_header = nd->in_system_header | od->in_system_header;
    if (nd->initial == nullptr)
      nd->initial = od->initial;
    if (nd->section_name == nullptr)
      nd->section_name = od->section_name;
    if (newdecl->code == function_decl) {
      nd->constructor_attr |= od->constructor_attr;
      nd->destructor_attr |= od->destructor_attr;
    }
    pop_obstacks();
  } else {
    // With conflicting types nothing is combined: the later declaration's type and qualifiers
    // replace the old ones.
    olddecl->type = newdecl->type;
    olddecl->readonly = newdecl->readonly;
    olddecl->volatile_flag = newdecl->volatile_flag;
    olddecl->side_effects = newdecl->side_effects;
  }

  nd->weak |= od->weak;
  if (newdecl->code == function_decl) {
    // A function declared static once stays static: static int f(); followed by int f(); gives 0 &
    // 1 = 0, and the identifier's public flag is cleared with it.
    newdecl->public_flag &= olddecl->public_flag;
    olddecl->public_flag = newdecl->public_flag;
    if (!olddecl->public_flag)
      od->name->public_flag = 0;
  }
  // An extern declaration adds nothing about linkage and takes over the old flags, so int x;
  // extern int x; remains a definition. Otherwise the new flags win. The static and public flags
  // are in the common header, which the final copy does not touch, so olddecl's are set by
  // assignment.
  if (nd->external) {
    newdecl->static_flag = olddecl->static_flag;
    nd->external = od->external;
    newdecl->public_flag = olddecl->public_flag;
  } else {
    olddecl->static_flag = newdecl->static_flag;
    olddecl->public_flag = newdecl->public_flag;
  }

  // inline counts only if it comes before the body. After int f() { ... } a later inline int f();
  // leaves inline_flag clear, though declared_inline is still recorded.
  if (nd->inline_flag && od->initial == nullptr)
    od->inline_flag = 1;
  nd->inline_flag = od->inline_flag;
  od->declared_inline |= nd->declared_inline;
  nd->declared_inline = od->declared_inline;

  if (newdecl->code == function_decl) {
    // Defining the function in the source ends its built-in status, while a matching plain
    // declaration keeps both that status and the built-in code.
    if (od->built_in && (!types_match || new_is_definition)) {
      olddecl->type = newdecl->type;
      od->built_in = 0;
    }
    // A plain declaration after a definition has no body data of its own. Without these copies the
    // final memcpy would wipe out the result, instructions and arguments of the function already
    // compiled.
    if (!new_is_definition) {
      if (od->built_in) {
        nd->built_in = 1;
        nd->built_in_code = od->built_in_code;
      } else {
        nd->frame_size = od->frame_size;
      }
      nd->result = od->result;
      if (nd->initial == nullptr)
        nd->initial = od->initial;
      nd->saved_insns = od->saved_insns;
      nd->arguments = od->arguments;
    }
  }

  // Everything after the common header goes to the old node, which keeps its
  // uid.
  int olddecl_uid = od->uid;
  // The copy runs from the file field to the end of the node, so anything of the old declaration
  // that must survive has to be in newdecl by now.
  char *from = reinterpret_cast<char *>(&nd->file);
  size_t length =
      sizeof(declaration_node) - static_cast<size_t>(from - reinterpret_cast<char *>(nd));
  std::memcpy(static_cast<void *>(&od->file), from, length);
  // The uid was just overwritten along with the rest and is put back from the saved value.
  od->uid = olddecl_uid;
  return 1;
}

// A null result means the repetition is allowed. The string is a format whose %s the caller fills
// with the declaration's name.
const char *redeclaration_error_message(tree newdecl, tree olddecl) {
  declaration_node *nd = as_decl(newdecl);
  declaration_node *od = as_decl(olddecl);
  if (newdecl->code == type_decl) {
    // Traditional mode allows a typedef to be repeated with the same type.
    if (flag_traditional &&
        (newdecl->type == olddecl->type || as_type(olddecl->type)->main_variant == newdecl->type))
      return nullptr;
    if (od->in_system_header || nd->in_system_header)
      return nullptr;
    return "redefinition of `%s'";
  }
  if (newdecl->code == function_decl) {
    // Two bodies clash, except that an extern inline body may be followed by one that is not
    // extern inline, which then replaces it.
    if (od->initial != nullptr && nd->initial != nullptr &&
        !(od->inline_flag && od->external && !(nd->inline_flag && nd->external)))
      return "redefinition of `%s'";
    return nullptr;
  }
  // At file scope int x; int x = 1; is allowed, since only one of them has an initial. An extern
  // on either side ends the checks early, so neither initializers nor linkage are compared then.
  if (current_binding_level == global_binding_level) {
    if (nd->external || od->external)
      return nullptr;
    if (nd->initial && od->initial)
      return "redefinition of `%s'";
    if (olddecl->public_flag != newdecl->public_flag)
      return "conflicting declarations of `%s'";
    return nullptr;
  }
  // A marked parameter may be declared again in the same parameter level, which is how the early
  // return for parameters in duplicate_decls is matched here.
  if (current_binding_level->parm_flag && olddecl->asm_written && !newdecl->asm_written)
    return nullptr;
  // In a block, two extern declarations may repeat each other, but int x; extern int x; in the
  // same context is an error.
  if (!(nd->external && od->external) && nd->context == od->context)
    return "redeclaration of `%s'";
  return nullptr;
}
