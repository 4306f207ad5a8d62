// Function definitions: start_function makes the declaration and opens the
// parameter scope, store_parm_decls settles the parameters (prototype or old
// style, checked against an earlier prototype) and starts the function's
// RTL, finish_function ends it and hands it to the pass sequence; nested
// functions save and restore the front end's per-function state around them.

#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "driver/passes.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt.h"
#include "opt/jump.h"
#include "output/varasm.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"

// Turns a parsed function header and body into a compiled function, through state the parser
// carries between separate calls. start_function must return 1 before store_parm_decls runs, and
// finish_function closes what these two opened. A parameter's decl keeps its declared type in type
// and the type it is passed in in initial, while result serves as a temporary "already matched"
// mark when identifier lists are paired with declarations. For a nested definition,
// push_c_function_context and pop_c_function_context bracket the same sequence and keep the
// enclosing function's values on a linked stack.
tree current_function_parms;

// Place of the earlier declaration whose type start_function took over for a definition without
// argument types. store_old_style_parms names it when the parameters disagree with that type.
const char *current_function_prototype_file;
int current_function_prototype_line;
// These two record whether the body returns with a value and without one. finish_function also
// counts falling off the end as returning without a value.
int current_function_returns_value;
int current_function_returns_null;
// Set between start_function, which clears it, and store_parm_decls, which reads it.
int c_function_varargs;
// Stack of saved contexts with the innermost at the head. It is null when no nested definition is
// open.
c_function_context *c_function_chain;

namespace {

// store_parm_decls has run for the current function definition.  Error
// recovery inside a nested definition can go back before its body and parse
// the parameter declarations again; the parameters are stored once.
bool parms_stored;

// The declarator context of a function definition (grokdeclarator).
constexpr int funcdef_context = 1;

// Brings the state back to that of a fresh start, so that nothing from one translation unit
// reaches the next. The registration below ties it to that scope. The chain is dropped without
// freeing its nodes, so open contexts have to be popped beforehand.
void reset_function_definition_state() {
  current_function_parms = current_function_parm_tags = nullptr;
  parms_stored = false;
  current_function_prototype_file = nullptr;
  current_function_prototype_line = 0;
  current_function_returns_value = current_function_returns_null = 0;
  c_function_varargs = 0;
  c_function_chain = nullptr;
}
state_reset_registration reset_function_definitions(state_scope::translation_unit,
                                                    reset_function_definition_state,
                                                    "c function definitions");

// Strips qualifiers so that types can be compared by pointer: const void and void give the same
// node. error_mark is handed back as it is, because it has no variant to look up.
tree main_variant(tree t) {
  return t->code == error_mark ? t : as_type(t)->main_variant;
}

// An unnamed declaration gives a string rather than null, so the result can go straight to strcmp
// or to a %s.
const char *decl_name_text(tree d) {
  tree n = as_decl(d)->name;
  return n ? identifier_pointer(n) : "";
}

// Looks at the name only. A nested function may also be called main, so store_parm_decls checks
// the context as well.
bool is_main(tree decl) {
  return std::strcmp(decl_name_text(decl), "main") == 0;
}

// The type a parameter of type t is passed in: an integer type narrower
// than int is passed as int.
tree passed_type(tree t) {
  // With a 16-bit short and a 32-bit int, short and unsigned short both become int, because 16 <
  // 32. A type as wide as int keeps its own type, and so does float, which is neither an integer
  // nor an enumeral type.
  if ((t->code == integer_type || t->code == enumeral_type) &&
      as_type(t)->precision < as_type(integer_type_node)->precision)
    return integer_type_node;
  return t;
}

// Changes a parameter's type after its declaration was laid out. The passing type in initial has
// to follow the new type, and the old size is cleared so that layout_decl works it out again.
void relayout_parm(tree parm, tree type) {
  parm->type = type;
  as_decl(parm)->initial = type;
  as_decl(parm)->size = nullptr;
  layout_decl(parm, 0);
}

// The parameters of a prototype definition.
void store_prototype_parms(tree fndecl, tree parms, tree decls) {
  // The separate declarations are discarded and the prototype's win. The names' local bindings are
  // cleared first and the shadowed ones put back second; in the other order the clearing would
  // wipe out a binding just restored.
  if (decls != nullptr) {
    error_with_decl(fndecl, "parm types given both in parmlist and separately");
    for (tree d = decls; d; d = d->chain)
      if (as_decl(d)->name)
        as_c_identifier(as_decl(d)->name)->local = nullptr;
    for (tree s = current_binding_level->shadowed; s; s = s->chain)
      as_c_identifier(tree_purpose(s))->local = tree_value(s);
    current_binding_level->names = nullptr;
    current_binding_level->shadowed = nullptr;
  }
  // The list is reversed before it is pushed, and the final argument order is read back from the
  // binding level below, not from this list.
  tree specparms = nreverse(parms);
  tree others = nullptr;
  for (tree parm = specparms, next; parm; parm = next) {
    // The link is read first, because the step below either pushes the node or chains it onto
    // others, and both can change its chain.
    next = parm->chain;
    if (parm->code == parm_decl) {
      if (as_decl(parm)->name == nullptr)
        error_with_decl(parm, "parameter name omitted");
      else if (parm->type != error_mark_node && main_variant(parm->type) == void_type_node) {
        // The type becomes error_mark_node so that later checks pass over this parameter instead
        // of reporting it again.
        error_with_decl(parm, "parameter `%s' declared void");
        parm->type = error_mark_node;
      }
      pushdecl(parm);
    } else {
      // Declarations that are not parameters, such as those that came along with the list, are set
      // aside so that the level holds just parameters when the arguments are read from it.
      parm->chain = others;
      others = parm;
    }
  }
  // This must come before the others are pushed, or they could end up among the arguments.
  as_decl(fndecl)->arguments = getdecls();
  for (tree d = others, next; d; d = next) {
    next = d->chain;
    d->chain = nullptr;
    // Unnamed and void entries are left out, as there is nothing to look up in the body by them.
    if (as_decl(d)->name && d->type && main_variant(d->type) != void_type_node &&
        d->code != parm_decl)
      pushdecl(d);
  }
  // Tags declared inside the parameter list join this level, so the body can see them.
  current_binding_level->tags = chainon(current_function_parm_tags, current_binding_level->tags);
}

// The parameters of an old-style definition: the identifier list matched
// against the declarations of the parameter level.
void store_old_style_parms(tree fndecl, tree parms, tree decls) {
  // The first declaration of each name, as the names are looked up below.
  std::unordered_map<tree, tree> first_decl;
  for (tree d = decls; d; d = d->chain) {
    // A null result means "not yet claimed by the identifier list", so an old value here would
    // look like a duplicate parameter.
    as_decl(d)->result = nullptr;
    first_decl.emplace(as_decl(d)->name, d);
  }

  for (tree p = parms; p; p = p->chain) {
    // An entry skipped by the continue below keeps a null purpose, which the argument loop further
    // down passes over.
    tree_purpose(p) = nullptr;
    tree name = tree_value(p);
    if (name == nullptr) {
      error_with_decl(fndecl, "parameter name missing from parameter list");
      continue;
    }
    auto first = first_decl.find(name);
    tree found = first == first_decl.end() ? nullptr : first->second;
    // In f(a, a) with int a, the first a claims the declaration. The second finds result set,
    // reports the duplicate and falls through to a fresh int parameter, so each list entry still
    // has a decl of its own.
    if (found && found->code == parm_decl && as_decl(found)->result != nullptr) {
      error_with_decl(found, "multiple parameters named `%s'");
      found = nullptr;
    }
    // A name declared as something else, such as a typedef, counts as undeclared and gets the int
    // default.
    if (found && found->code != parm_decl)
      found = nullptr;
    if (found && found->type != error_mark_node && main_variant(found->type) == void_type_node) {
      error_with_decl(found, "parameter `%s' declared void");
      // After the error the parameter goes on as int, so the rest of the function can still be
      // compiled.
      relayout_parm(found, integer_type_node);
    } else if (found && flag_traditional && found->type != error_mark_node &&
               main_variant(found->type) == float_type_node) {
      // Under traditional rules a float parameter is itself a double, not just passed as one.
      relayout_parm(found, double_type_node);
    }
    if (found == nullptr) {
      found = build_decl(parm_decl, name, integer_type_node);
      as_decl(found)->initial = integer_type_node;
      as_decl(found)->file = as_decl(fndecl)->file;
      as_decl(found)->line = as_decl(fndecl)->line;
      if (extra_warnings)
        warning_with_decl(found, "type of `%s' defaults to `int'");
      // Pushing makes the defaulted parameter visible to the body and puts it on the list that the
      // getdecls loop below walks.
      pushdecl(found);
    }
    tree_purpose(p) = found;
    as_decl(found)->result = error_mark_node; // matched
  }

  tree nonparms = nullptr;
  tree last = nullptr;
  std::unordered_set<tree> listed_decls;
  // Collects the decls the identifier list claimed and leaves last at the end of that list, where
  // unmatched declarations are appended.
  for (tree p = parms; p; p = p->chain) {
    last = p;
    listed_decls.insert(tree_purpose(p));
  }
  for (tree d = getdecls(), next; d; d = next) {
    next = d->chain;
    // The level's chain is taken apart here: marks are cleared, links are cut and non-parameters
    // move to their own list. The level's names are put together again at the end of the function.
    as_decl(d)->result = nullptr;
    d->chain = nullptr;
    if (d->code != parm_decl) {
      d->chain = nonparms;
      nonparms = d;
      continue;
    }
    // A type without a size cannot be laid out as a parameter, so it is replaced by the error
    // type.
    if (d->type != error_mark_node && as_type(d->type)->size == nullptr) {
      error_with_decl(d, "parameter `%s' has incomplete type");
      d->type = error_mark_node;
    }
    // A parameter declared but not listed, as in f(a) int a, b;, is reported for b and then added
    // to the end of the list. It still becomes an argument, so uses of b in the body have a proper
    // decl.
    if (!listed_decls.count(d)) {
      error_with_decl(d, "declaration for parameter `%s' but no such parameter");
      listed_decls.insert(d);
      tree entry = tree_cons(d, nullptr, nullptr);
      if (last)
        last->chain = entry;
      else
        parms = entry;
      last = entry;
    }
  }

  // The arguments in the order of the identifier list.
  tree args = nullptr, tail = nullptr;
  for (tree p = parms; p; p = p->chain) {
    tree d = tree_purpose(p);
    if (d == nullptr)
      continue;
    d->chain = nullptr;
    if (tail)
      tail->chain = d;
    else
      args = d;
    tail = d;
  }
  as_decl(fndecl)->arguments = args;

  tree fntype = fndecl->type;
  // Argument types are present here when start_function took over an earlier prototype, or when
  // the definition was written with (void). In the latter case args is null and the first type is
  // void, so the loop ends at once.
  if (as_type(fntype)->arg_types != nullptr) {
    tree type = as_type(fntype)->arg_types;
    for (tree parm = args;; parm = parm->chain) {
      if (parm == nullptr && main_variant(tree_value(type)) == void_type_node)
        break;
      // One list ended before the other: two parameters against the prototype (int, void) stop
      // here at the second, and so does one parameter against (int, int, void).
      if (parm == nullptr || main_variant(tree_value(type)) == void_type_node) {
        error("number of arguments doesn't match prototype");
        error_with_file_and_line(current_function_prototype_file, current_function_prototype_line,
                                 "prototype declaration");
        break;
      }
      tree proto = tree_value(type);
      // The comparison uses the type the argument is passed in, because callers that saw the
      // prototype pass the prototype's type.
      tree passed = as_decl(parm)->initial ? as_decl(parm)->initial : parm->type;
      if (!comptypes(passed, proto)) {
        // The declared type agrees and only the promotion differs. For a float parameter with
        // double in initial and a prototype saying float, initial becomes float, which matches
        // what such callers pass. It is accepted, with a complaint only under pedantic.
        if (main_variant(parm->type) == main_variant(proto)) {
          as_decl(parm)->initial = passed_type(parm->type);
          if (pedantic) {
            pedwarn("promoted argument `%s' doesn't match prototype", decl_name_text(parm));
            warning_with_file_and_line(current_function_prototype_file,
                                       current_function_prototype_line, "prototype declaration");
          }
        } else if (!(flag_traditional && main_variant(parm->type) == integer_type_node &&
                     main_variant(proto) == unsigned_type_node)) {
          error("argument `%s' doesn't match prototype", decl_name_text(parm));
          error_with_file_and_line(current_function_prototype_file, current_function_prototype_line,
                                   "prototype declaration");
        }
      }
      // A prototype without a closing void entry, one ending in an ellipsis, simply runs out of
      // types, and the check ends there.
      type = type->chain;
      if (type == nullptr)
        break;
    }
    // The prototype already describes the arguments, so no separate list is kept from the
    // definition.
    as_type(fntype)->definition_arg_types = nullptr;
  } else {
    // The list built here hangs off the function's type and has to outlast the body, so temporary
    // allocation is ended around it. The two saved allocation states are restored in the reverse
    // order.
    int momentary = suspend_momentary();
    push_obstacks_nochange();
    end_temporary_allocation();
    tree actual = nullptr, last_actual = nullptr;
    for (tree parm = args; parm; parm = parm->chain) {
      tree passed = as_decl(parm)->initial ? as_decl(parm)->initial : parm->type;
      tree entry = tree_cons(nullptr, passed, nullptr);
      if (last_actual)
        last_actual->chain = entry;
      else
        actual = entry;
      last_actual = entry;
    }
    // The void entry marks a fixed argument list: int a and double b give (int, double, void), and
    // a function without parameters gives (void).
    tree end = tree_cons(nullptr, void_type_node, nullptr);
    if (last_actual)
      last_actual->chain = end;
    else
      actual = end;
    // start_function may have made this the very type node of an earlier declaration, so it is
    // copied before the list is attached. Otherwise that declaration would change too.
    fndecl->type = build_type_copy(fndecl->type);
    as_type(fndecl->type)->definition_arg_types = actual;
    pop_obstacks();
    resume_momentary(momentary);
  }

  // Rebuilds the chain cut above, non-parameters first. They were gathered back to front, so
  // nreverse restores their order.
  current_binding_level->names = chainon(nreverse(nonparms), as_decl(fndecl)->arguments);
}

} // namespace

// Returns 1 with the function current and its parameter level open, or 0 if the declarator did not
// make a function. After 0 no level has been pushed, so neither store_parm_decls nor
// finish_function may follow.
int start_function(tree declspecs, tree declarator, tree prefix_attributes, tree attributes,
                   int nested) {
  // These are cleared before grokdeclarator runs, because warn_about_return_type and
  // current_extern_inline are read after it and must reflect this declarator alone.
  current_function_returns_value = 0;
  current_function_returns_null = 0;
  warn_about_return_type = 0;
  current_extern_inline = 0;
  c_function_varargs = 0;
  named_labels = nullptr;
  shadowed_labels = nullptr;
  // Size expansion is held off while the header is read, since the function's code has not been
  // started yet. Both exits put the old value back.
  int old_immediate_size_expand = immediate_size_expand;
  immediate_size_expand = 0;

  // Taken before the declarator is processed, so errors in the header already count as this
  // function's own.
  function_diagnostics_base = errorcount + sorrycount;
  tree decl1 = grokdeclarator(declarator, declspecs, funcdef_context, 1);
  // A declarator whose type was dropped after an error (an iterator with a
  // parameter list) makes a variable, which cannot have a body.
  if (decl1 == nullptr || decl1->code != function_decl) {
    immediate_size_expand = old_immediate_size_expand;
    return 0;
  }
  decl_attributes(decl1, prefix_attributes, attributes);
  announce_function(decl1);

  tree restype = decl1->type->type;
  if (as_type(restype)->size == nullptr) {
    error("return-type is an incomplete type");
    // The function goes on as one returning void, with its argument types kept.
    decl1->type = build_function_type(void_type_node, as_type(decl1->type)->arg_types);
  }
  if (warn_about_return_type)
    warning("return-type defaults to `int'");

  // Copied now because old-style parameter declarations are still to be parsed before
  // store_parm_decls uses these, and a function declarator among them could replace the last_
  // values.
  current_function_parms = last_function_parms;
  parms_stored = false;
  current_function_parm_tags = last_function_parm_tags;
  // A non-null placeholder until the body's block exists. finish_function tests for it before
  // treating initial as a block.
  as_decl(decl1)->initial = error_mark_node;

  tree name = as_decl(decl1)->name;
  tree old_decl = lookup_name_current_level(name);
  // With int f(short); followed by int f(a) short a; {...}, the definition has no argument types
  // and takes the prototype's, so store_old_style_parms can check a against it. A built-in
  // declaration or a different return type prevents this.
  if (old_decl != nullptr && old_decl->type->code == function_type &&
      !as_decl(old_decl)->built_in &&
      main_variant(decl1->type->type) == main_variant(old_decl->type->type) &&
      as_type(decl1->type)->arg_types == nullptr) {
    decl1->type = old_decl->type;
    current_function_prototype_file = as_decl(old_decl)->file;
    current_function_prototype_line = as_decl(old_decl)->line;
  }
  // With no visible declaration, an implicit one left by an earlier call stands in. The chain of
  // warnings below then reports "used with no declaration" rather than "no previous declaration",
  // and gives at most one message for the function.
  if (old_decl == nullptr)
    old_decl = as_c_identifier(name)->implicit;

  bool old_has_args = old_decl != nullptr && as_type(old_decl->type)->arg_types != nullptr;
  if (warn_strict_prototypes && as_type(decl1->type)->arg_types == nullptr && !old_has_args)
    warning("function declaration isn't a prototype");
  else if (warn_missing_prototypes && decl1->public_flag && !old_has_args && !is_main(decl1))
    warning_with_decl(decl1, "no previous prototype for `%s'");
  else if (warn_missing_prototypes && old_decl != nullptr && old_decl->used && !old_has_args)
    warning_with_decl(decl1, "`%s' was used with no prototype before its definition");
  else if (warn_missing_declarations && decl1->public_flag && old_decl == nullptr &&
           !is_main(decl1))
    warning_with_decl(decl1, "no previous declaration for `%s'");
  else if (warn_missing_declarations && old_decl != nullptr && old_decl->used &&
           old_decl == as_c_identifier(name)->implicit)
    warning_with_decl(decl1, "`%s' was used with no declaration before its definition");

  as_decl(decl1)->external = current_extern_inline;
  decl1->static_flag = 1;
  // A function defined inside another is local to it.  pushdecl gives the
  // declaration its context only below, so the enclosing function is asked
  // for here.
  if (nested || current_function_decl != nullptr)
    decl1->public_flag = 0;

  // pushdecl may merge the definition into an earlier declaration and return that one, so from
  // here on current_function_decl is used and not decl1. It runs before pushlevel so that the
  // function's name lands in the enclosing scope and not among the parameters.
  current_function_decl = pushdecl(decl1);
  pushlevel(0);
  declare_parm_level();
  current_binding_level->subblocks_tag_transparent = 1;

  make_function_rtl(current_function_decl);

  tree restype_main = main_variant(current_function_decl->type->type);
  tree result_type = current_function_decl->type->type;
  if (restype_main == char_type_node || restype_main == signed_char_type_node ||
      restype_main == unsigned_char_type_node || restype_main == short_integer_type_node ||
      restype_main == short_unsigned_type_node) {
    // Small return types are widened in the result decl, while the function's type stays as
    // declared. With 16-bit short and 32-bit int, unsigned short gives int, or unsigned int under
    // traditional rules. Where both have 16 bits, int could not hold every value, so it gives
    // unsigned int.
    bool promote_unsigned = restype_main->unsigned_flag &&
                            (flag_traditional || as_type(restype_main)->precision ==
                                                     as_type(integer_type_node)->precision);
    result_type = promote_unsigned ? unsigned_type_node : integer_type_node;
  }
  as_decl(current_function_decl)->result = build_decl(result_decl, nullptr, result_type);

  // A nested function is defined while its outer function already uses temporary storage, so only
  // the outermost one switches. finish_function undoes this under the same condition.
  if (!nested)
    temporary_allocation();
  // A mark already made on the assembler name is carried over to the decl.
  tree asm_name = as_decl(current_function_decl)->assembler_name;
  if (asm_name != nullptr && asm_name->addressable)
    current_function_decl->addressable = 1;

  immediate_size_expand = old_immediate_size_expand;
  return 1;
}

// Only leaves a note, because the function's state is not set up until store_parm_decls. A call
// after that point has no effect on the current function.
void c_mark_varargs() {
  c_function_varargs = 1;
}

void store_parm_decls() {
  tree fndecl = current_function_decl;
  if (parms_stored)
    return;
  // Set before the work starts. push_c_function_context saves this flag, so a nested definition
  // does not disturb the outer function's value.
  parms_stored = true;
  tree parms = current_function_parms;
  tree decls = getdecls();
  // A definition with a parameter list of declarations, or with the empty
  // list of (void), is prototyped; an identifier list, or none, is old style.
  bool prototype = parms != nullptr && parms->code != tree_list;
  // A (void) definition has no parms but does have argument types. It takes the old-style path
  // below with empty lists, yet is recorded as prototyped.
  bool prototyped = prototype || (parms == nullptr && as_type(fndecl->type)->arg_types != nullptr);

  if (prototype)
    store_prototype_parms(fndecl, parms, decls);
  else
    store_old_style_parms(fndecl, parms, decls);

  keep_next_if_subblocks = 1;
  gen_aux_info_record(fndecl, 1, 0, prototyped);

  // The order matters: init_function_start sets up the per-function state that mark_varargs then
  // alters, and both must precede expand_function_start, which emits the entry code for the
  // parameters.
  init_function_start(fndecl, input_filename, lineno);
  if (c_function_varargs)
    mark_varargs();
  declare_function_name();
  expand_function_start(fndecl, 0);
  if (is_main(fndecl) && as_decl(fndecl)->context == nullptr)
    expand_main_function();
}

// Joins an identifier list with the declarations held in parmlist's purpose, for a header that is
// not the definition being opened. The result has the parameters as purpose, parmlist's own value,
// and the argument types as its chain. Unlike store_old_style_parms, a name without a declaration
// is an error here, though it still becomes int.
tree combine_parm_decls(tree specparms, tree parmlist, int void_at_end) {
  tree parmdecls = tree_purpose(parmlist);
  for (tree d = parmdecls; d; d = d->chain)
    as_decl(d)->result = nullptr;
  tree parms = nullptr, tail = nullptr;
  for (tree p = specparms; p; p = p->chain) {
    tree name = tree_value(p);
    tree found = nullptr;
    for (tree d = parmdecls; d; d = d->chain)
      if (as_decl(d)->name == name && d->code == parm_decl)
        found = d;
    if (found && as_decl(found)->result != nullptr) {
      error_with_decl(found, "multiple parameters named `%s'");
      found = nullptr;
    }
    if (found && main_variant(found->type) == void_type_node) {
      error_with_decl(found, "parameter `%s' declared void");
      relayout_parm(found, integer_type_node);
    }
    if (found == nullptr) {
      found = build_decl(parm_decl, name, integer_type_node);
      as_decl(found)->initial = integer_type_node;
      error_with_decl(found, "type of parameter `%s' is not declared");
      pushdecl(found);
    }
    as_decl(found)->result = error_mark_node;
    tree copy = found;
    if (tail)
      tail->chain = copy;
    else
      parms = copy;
    tail = copy;
  }
  if (tail)
    tail->chain = nullptr;
  tree types = nullptr, last = nullptr;
  for (tree parm = parms; parm; parm = parm->chain) {
    // Clears the matching mark, so that result is null again for later users of the decl.
    as_decl(parm)->result = nullptr;
    // The type list takes the passing type from initial, not the declared type. For parameters a
    // and b passed as int and double it is (int, double), with void added when void_at_end is set.
    tree entry = tree_cons(nullptr, as_decl(parm)->initial, nullptr);
    if (last)
      last->chain = entry;
    else
      types = entry;
    last = entry;
  }
  if (void_at_end) {
    tree entry = tree_cons(nullptr, void_type_node, nullptr);
    if (last)
      last->chain = entry;
    else
      types = entry;
  }
  return tree_cons(parms, tree_value(parmlist), types);
}

// Must run with the function's outermost level still open. A caller passing nested non-zero has to
// call pop_c_function_context afterwards, which does the clean-up left out here.
void finish_function(int nested) {
  tree fndecl = current_function_decl;
  poplevel(1, 0, 1);
  // poplevel has normally stored the body's block in initial by now. The test keeps the
  // placeholder from start_function from being treated as a block.
  if (as_decl(fndecl)->initial != nullptr && as_decl(fndecl)->initial != error_mark_node)
    as_block(as_decl(fndecl)->initial)->supercontext = fndecl;
  // The result decl was built without a context, so it gets its owner here, before the passes see
  // it.
  as_decl(as_decl(fndecl)->result)->context = fndecl;

  if (flag_traditional && current_function_calls_setjmp) {
    setjmp_protect(as_decl(fndecl)->initial);
    setjmp_protect_args();
  }

  expand_function_end(input_filename, lineno, 0);
  // Cleared just before the passes, which set it if control can fall off the end. That is why the
  // return warnings come after rest_of_compilation.
  can_reach_end = 0;
  rest_of_compilation(fndecl);

  // In int f(x) { if (x) return 1; } the end can be reached, so returns_null becomes 1 beside
  // returns_value. With warn_return_type the second message is given; with extra_warnings alone,
  // the last one. At most one is issued.
  current_function_returns_null |= can_reach_end;
  tree restype = main_variant(fndecl->type->type);
  if (fndecl->volatile_flag && current_function_returns_null)
    warning("`noreturn' function does return");
  else if (warn_return_type && can_reach_end && restype != void_type_node)
    warning("control reaches end of non-void function");
  else if (extra_warnings && current_function_returns_value && current_function_returns_null)
    warning("this function may return with or without a value");

  if (warn_larger_than && !as_decl(fndecl)->external && fndecl->type->type != nullptr) {
    tree size = as_type(fndecl->type->type)->size;
    if (size != nullptr && size->code == integer_cst) {
      // The size is in bits: 8192 gives 1024 bytes, which is reported for a limit of 1000 but not
      // for a limit of 1024. Sizes that are not constant are passed over.
      uint32_t bytes = tree_int_cst_low(size) / 8;
      if (bytes > static_cast<uint32_t>(larger_than_size))
        warning_with_decl(fndecl, "size of return value of `%s' is %u bytes", bytes);
    }
  }

  // Sizes still queued by type names in the body (a cast to a prototype
  // with a variable-size parameter) belong to this function's storage.
  get_pending_sizes();

  if (!nested) {
    // Leaves temporary storage and releases the body's trees. Unless saved_insns shows that the
    // body is kept, initial and arguments would point into released storage, so they are replaced;
    // error_mark_node still records that a definition exists.
    permanent_allocation(1);
    if (as_decl(fndecl)->saved_insns == nullptr) {
      if (as_decl(fndecl)->initial != nullptr)
        as_decl(fndecl)->initial = error_mark_node;
      as_decl(fndecl)->arguments = nullptr;
    }
  }

  if (as_decl(fndecl)->constructor_attr)
    assemble_constructor(identifier_pointer(as_decl(fndecl)->assembler_name));
  if (as_decl(fndecl)->destructor_attr)
    assemble_destructor(identifier_pointer(as_decl(fndecl)->assembler_name));

  // For a nested function it stays set, because pop_c_function_context still reads it before the
  // enclosing function is restored.
  if (!nested)
    current_function_decl = nullptr;
}

// To be called before start_function for the nested definition, which overwrites most of the
// values saved here. Each call needs one matching pop_c_function_context.
void push_c_function_context() {
  if (pedantic)
    pedwarn("ANSI C forbids nested functions");
  push_function_context();
  auto *p = static_cast<c_function_context *>(xmalloc(sizeof(c_function_context)));
  p->next = c_function_chain;
  c_function_chain = p;
  p->named_labels = named_labels;
  p->shadowed_labels = shadowed_labels;
  p->returns_value = current_function_returns_value;
  p->returns_null = current_function_returns_null;
  p->warn_about_return_type = warn_about_return_type;
  p->extern_inline = current_extern_inline;
  p->level = current_binding_level;
  p->diagnostics_base = function_diagnostics_base;
  p->parms_stored = parms_stored;
}

// Needs a non-empty chain. It also works on a nested function that finish_function never reached,
// since the saved binding level is put back directly, without popping the levels in between.
void pop_c_function_context() {
  c_function_context *p = c_function_chain;
  // Labels of the enclosing function that were hidden by the nested one are bound to their names
  // again. This has to happen while shadowed_labels is still the nested function's list.
  for (tree link = shadowed_labels; link; link = link->chain)
    if (as_decl(tree_value(link))->name != nullptr)
      as_c_identifier(as_decl(tree_value(link))->name)->label = tree_value(link);

  // The same clean-up finish_function does for an outermost function. It must precede
  // pop_function_context, after which current_function_decl is the enclosing function.
  if (as_decl(current_function_decl)->saved_insns == nullptr) {
    as_decl(current_function_decl)->initial = error_mark_node;
    as_decl(current_function_decl)->arguments = nullptr;
  }
  pop_function_context();

  c_function_chain = p->next;
  named_labels = p->named_labels;
  shadowed_labels = p->shadowed_labels;
  current_function_returns_value = p->returns_value;
  current_function_returns_null = p->returns_null;
  warn_about_return_type = p->warn_about_return_type;
  current_extern_inline = p->extern_inline;
  current_binding_level = p->level;
  function_diagnostics_base = p->diagnostics_base;
  parms_stored = p->parms_stored;
  std::free(p);
}

// The parse may stop inside a nested function (at the end of the input):
// its context and those of the functions around it are still pushed, so the
// storage and emission state are those of the innermost one.  Popping them
// all goes back to the outermost function's, as a parse error there leaves it.
void pop_open_c_function_contexts() {
  // Each pop moves the head of the chain outwards, so the loop ends with the outermost function's
  // state, and does nothing if no nested definition is open.
  while (c_function_chain != nullptr)
    pop_c_function_context();
}

// Does nothing: the argument is left as it is.
void copy_lang_decl(tree) {}
