// Binding levels and name lookup: the scopes of the C front end, the bindings
// of identifiers, tags, labels, and the binding of a declaration to its name.

#include <cstring>
#include <unordered_map>

#include "c/c-lang.h"
#include "c/c-decl-internal.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "driver/toplev.h"
#include "expand/function.h"
#include "expand/integrate.h"
#include "expand/stmt.h"
#include "tree/storage.h"

// Keeps the scopes as a stack of binding levels and ties identifiers to their declarations.
// pushlevel opens a level. pushdecl and pushtag then put declarations and tags at the head of its
// lists, and pushdecl also sets the identifier's local or global binding and saves a hidden outer
// local in the level's shadowed list. Lookups of names read the identifier, while lookups of tags
// walk the levels outward. poplevel undoes the local bindings, turns the level into a block where
// one is wanted and recycles the level. Labels live outside these levels, in named_labels and
// shadowed_labels, with their own stack for label scopes.
binding_level *current_binding_level;
binding_level *global_binding_level;

// Shared with the function definitions: the current function's labels, and
// the outermost body level's request to keep its block.
int keep_next_if_subblocks;
// A list whose values are the label declarations made since the last push_label_level or the last
// pushlevel from file scope. The links are separate nodes, so a label's own chain field stays free
// for the block's variable list in poplevel.
tree named_labels;
// Labels of outer scopes whose names were taken over by an inner one; pop_label_level binds them
// to their names again.
tree shadowed_labels;

namespace {

// Popped binding levels and popped label levels share this list, linked through level_chain.
// Entries keep their old contents.
binding_level *free_binding_level;
const binding_level clear_binding_level = {};

// A one-shot request: the next pushlevel copies it into its level and clears it.
int keep_next_level_flag;

// The stack of saved label lists, separate from current_binding_level although it is made of the
// same structure.
binding_level *label_level_chain;

// The tag last found with the wrong kind, kept with its position until pending_xref_error reports
// it or shadow_tag_warned drops it.
tree pending_invalid_xref;
const char *pending_invalid_xref_file;
int pending_invalid_xref_line;

std::vector<tree> incomplete_file_decls;

// The file scope's tags by name and by type: the first entry of its tag list
// for each, as the linear walk of lookup_tag and lookup_tag_reverse finds it.
// The list only grows at its head (pushtag); the index is rebuilt whenever the
// head is not the one it was built for.
struct tag_index {
  // The list head the maps were built for. While it equals the file scope's current head, the maps
  // match the list.
  tree head = nullptr;
  bool built = false;
  std::unordered_map<tree, tree> by_name;
  std::unordered_map<tree, tree> by_type;
};
tag_index file_tags;

void index_tag_entry(tree entry) {
  // emplace leaves an existing key alone. The list is walked from its newest entry, so with two
  // entries for `s` the newer one stays in the map and the older is ignored, just as in a linear
  // search.
  file_tags.by_name.emplace(tree_purpose(entry), entry);
  file_tags.by_type.emplace(tree_value(entry), entry);
}

// The index of the file scope's tags, brought up to date with its list.
tag_index &file_scope_tags() {
  tree tags = global_binding_level->tags;
  // The index is built on the first lookup, not on the first pushtag. After that pushtag moves the
  // head along with the list, so a rebuild is needed only when the list was replaced some other
  // way, as by storetags.
  if (!file_tags.built || file_tags.head != tags) {
    file_tags.by_name.clear();
    file_tags.by_type.clear();
    for (tree t = tags; t; t = t->chain)
      index_tag_entry(t);
    file_tags.head = tags;
    file_tags.built = true;
  }
  return file_tags;
}

// Static state added to this file has to be cleared here too, or it would carry over into the next
// translation unit. The tag maps are keyed by node pointers, so entries of an earlier unit must
// not remain in them.
void reset_binding_state() {
  current_binding_level = global_binding_level = nullptr;
  free_binding_level = nullptr;
  keep_next_level_flag = keep_next_if_subblocks = 0;
  named_labels = shadowed_labels = nullptr;
  label_level_chain = nullptr;
  pending_invalid_xref = nullptr;
  pending_invalid_xref_file = nullptr;
  pending_invalid_xref_line = 0;
  incomplete_file_decls.clear();
  file_tags.by_name.clear();
  file_tags.by_type.clear();
  file_tags.head = nullptr;
  file_tags.built = false;
}
state_reset_registration reset_bindings(state_scope::translation_unit, reset_binding_state,
                                        "c-decl bindings");

// The result has unspecified contents, either stale from its last use or fresh from xmalloc. The
// caller must set each field it will read: pushlevel clears the whole structure, push_label_level
// sets just the three fields that pop_label_level reads.
binding_level *take_binding_level() {
  binding_level *b;
  if (free_binding_level) {
    b = free_binding_level;
    free_binding_level = b->level_chain;
  } else {
    b = make_binding_level();
  }
  return b;
}

// Reports a label used and never defined (and defines it where the scope
// ends), or an unused defined one.
void check_label_at_scope_end(tree label) {
  // A null initial means that no definition was seen. define_label finds the label through its
  // identifier, so callers must run this check before they clear the identifier's label binding;
  // otherwise a second label would be made.
  if (as_decl(label)->initial == nullptr) {
    error_with_decl(label, "label `%s' used but not defined");
    define_label(input_filename, lineno, as_decl(label)->name);
  } else if (warn_unused && !label->used) {
    warning_with_decl(label, "label `%s' defined but not used");
  }
}

// The type chain of an external declaration contains a type that is not
// permanent (-traditional moves such a declaration only when it is global).
bool type_chain_temporary_p(tree decl) {
  for (tree t = decl->type; t && t != error_mark_node; t = t->type) {
    if (!t->permanent)
      return true;
    // The function type's own permanence has been tested by now; with a parameter list present,
    // its return type is not looked at.
    if (t->code == function_type && as_type(t)->arg_types)
      break;
  }
  return false;
}

// Whether the type, or a type it is made of, lives in the current function's
// storage: a structure, union or enumeration or a typedef of the function, or
// an array of variable size.  The permanent flag of the type itself is not
// enough: a type made permanent (in a nested function, say) can be made of
// the containing function's types.
bool type_in_function_storage(tree type) {
  // Follows pointers, array elements and return types inward, so `struct s *(*)[3]` is judged by
  // the pointer, the array and finally the structure. A null or erroneous type counts as not
  // local.
  while (type != nullptr && type != error_mark_node) {
    if (!type->permanent)
      return true;
    // A typedef's copy of a type names its declaration, which goes with
    // the block that made it.
    tree type_name = as_type(type)->name;
    if (type_name != nullptr && type_name->code == type_decl && !type_name->permanent)
      return true;
    switch (type->code) {
    case pointer_type:
    case reference_type:
      break;
    case array_type: {
      tree domain = as_type(type)->domain;
      if (domain != nullptr) {
        // An array without a domain, as in `int a[]`, passes. A bound that is not an integer
        // constant means a size computed at run time, which belongs to the function even if the
        // node is permanent.
        tree max = as_type(domain)->max;
        if (!domain->permanent || (max != nullptr && (max->code != integer_cst || !max->permanent)))
          return true;
      }
      break;
    }
    case function_type:
      // Both the list node and the type it holds are tested, since a permanent function type may
      // still name a parameter type of the enclosing function. The return type is handled by the
      // next turn of the loop.
      for (tree a = as_type(type)->arg_types; a != nullptr; a = a->chain)
        if (!a->permanent || type_in_function_storage(tree_value(a)))
          return true;
      break;
    // Other types end the walk: they are judged by their own flag and their typedef name, and the
    // members of a structure are not searched.
    default:
      return false;
    }
    type = type->type;
  }
  return false;
}

} // namespace

void clear_binding_levels() {
  reset_binding_state();
}

binding_level *make_binding_level() {
  return static_cast<binding_level *>(xmalloc(sizeof(binding_level)));
}

int global_bindings_p() {
  return current_binding_level == global_binding_level;
}

void keep_next_level() {
  keep_next_level_flag = 1;
}

// Tells whether the current level has something worth a block. Tags of a tag-transparent level do
// not count, because pushtag enters them in an outer level.
bool kept_level_p() {
  const binding_level *b = current_binding_level;
  return (b->keep_if_subblocks && b->blocks != nullptr) || b->keep || b->names != nullptr ||
         (b->tags != nullptr && !b->tag_transparent);
}

// Marks the level as holding parameters. pushdecl looks at this flag one level out to recognize a
// body declaration that hides a parameter.
void declare_parm_level() {
  current_binding_level->parm_flag = 1;
}

bool in_parm_level_p() {
  return current_binding_level->parm_flag;
}

void pushlevel(int tag_transparent) {
  // Leaving file scope starts a new function, so its label list starts empty.
  if (current_binding_level == global_binding_level)
    named_labels = nullptr;
  binding_level *b = take_binding_level();
  *b = clear_binding_level;
  // A level is transparent by request or because the enclosing level wants that of its inner
  // levels. Tags declared in it then go to the nearest outer level that is not transparent.
  b->tag_transparent = static_cast<uint8_t>(
      tag_transparent ||
      (current_binding_level ? current_binding_level->subblocks_tag_transparent : 0));
  b->level_chain = current_binding_level;
  current_binding_level = b;
  // The keep requests are moved into this level and then cleared, so they affect one level and not
  // those nested in it.
  b->keep = static_cast<uint8_t>(keep_next_level_flag);
  b->keep_if_subblocks = static_cast<uint8_t>(keep_next_if_subblocks);
  keep_next_level_flag = 0;
  keep_next_if_subblocks = 0;
}

namespace {

// Appends a chain of blocks to a level's blocks.  The level remembers its
// last block, so that a level with many inner blocks is not walked for each.
void append_blocks(binding_level *b, tree chain) {
  // Popping a level without inner blocks may hand over an empty chain, for which tree_last and the
  // tail must not be touched.
  if (chain == nullptr)
    return;
  if (b->blocks == nullptr) {
    b->blocks = chain;
  } else {
    // The remembered tail is trusted only if nothing follows it. delete_block resets it to null,
    // and then the list is walked once to find the end again.
    tree last = b->blocks_tail;
    if (last == nullptr || last->chain != nullptr)
      last = tree_last(b->blocks);
    // If the current last block were part of the new chain, linking the chain behind it would
    // close a loop and later walks would not end.
    for (tree t = chain; t != nullptr; t = t->chain)
      if (t == last)
        internal_error("append_blocks: the chain would become circular");
    last->chain = chain;
  }
  // The chain may hold several blocks, as when poplevel passes up the inner blocks of a level
  // without a block of its own, so the new tail is the chain's last element.
  b->blocks_tail = tree_last(chain);
}

} // namespace

// Closes the current level and returns its block, or null if none was made. The lists are copied
// to locals first, because the level goes to the free list before the blocks and tag contexts are
// finished. With functionbody set, the block becomes the function's initial value instead of
// joining the outer level's blocks.
tree poplevel(int keep, int reverse, int functionbody) {
  binding_level *level = current_binding_level;
  keep |= level->keep;
  tree decls = level->names;
  // Declarations are chained newest first, so reversing gives source order. nreverse relinks in
  // place, which is why the level's own pointer has to be updated as well.
  if (reverse)
    decls = level->names = nreverse(decls);
  tree tags = level->tags;
  tree subblocks = level->blocks;

  // Inline functions whose address was taken are written now.
  for (tree d = decls; d; d = d->chain) {
    if (d->code != function_decl || d->asm_written || as_decl(d)->initial == nullptr ||
        !d->addressable)
      continue;
    tree origin = as_decl(d)->abstract_origin;
    // A block-scope extern copy of an inline function, made in pushdecl, has its file-scope
    // declaration as origin. Taking the copy's address marks that declaration instead of writing
    // the function from here.
    if (origin && origin != d) {
      origin->addressable = 1;
    } else if (as_decl(d)->saved_insns != nullptr) {
      // Only a function kept as RTL for inlining is written from it (a
      // definition cut short by errors never was).
      push_function_context();
      output_inline_function(d);
      pop_function_context();
    }
  }

  tree block = nullptr;
  bool block_previously_created = level->this_block != nullptr;
  if (block_previously_created) {
    // A block given through set_block is filled in here, but not appended to the outer level
    // below.
    block = level->this_block;
  } else if (keep || functionbody || (level->keep_if_subblocks && subblocks != nullptr)) {
    block = make_node(tree_code::block);
  }
  if (block) {
    as_block(block)->vars = decls;
    as_block(block)->tags = tags;
    as_block(block)->subblocks = subblocks;
    remember_end_note(block);
  }
  // When no block was made, the inner blocks get a null supercontext for now. They are handed to
  // the outer level below, and the pop that gives them an enclosing block sets it.
  for (tree s = subblocks; s; s = s->chain)
    as_block(s)->supercontext = block;

  for (tree d = decls; d; d = d->chain) {
    tree name = as_decl(d)->name;
    // The stubs made by pushtag have no name and so no binding to undo.
    if (name == nullptr)
      continue;
    // The external symbol outlives this scope, so its use and the taking of its address are
    // recorded on the identifiers before the binding goes.
    if (as_decl(d)->external) {
      if (d->used)
        name->used = 1;
      if (d->addressable && as_decl(d)->assembler_name)
        as_decl(d)->assembler_name->addressable = 1;
    }
    as_c_identifier(name)->local = nullptr;
  }
  // This must follow the clearing above. For an inner `x` that hides an outer local `x`, the first
  // loop sets the binding to null and this one puts the outer declaration back; in the other order
  // the outer one would be lost.
  for (tree s = level->shadowed; s; s = s->chain)
    as_c_identifier(tree_purpose(s))->local = tree_value(s);

  if (functionbody) {
    // The outermost block lists the function's labels in place of the level's declarations. The
    // block exists here, since functionbody forces one to be made.
    as_block(block)->vars = nullptr;
    for (tree l = named_labels; l; l = l->chain) {
      tree label = tree_value(l);
      check_label_at_scope_end(label);
      // Cleared only after the check, which may still have to find the label by name in order to
      // define it.
      as_c_identifier(as_decl(label)->name)->label = nullptr;
      label->chain = as_block(block)->vars;
      as_block(block)->vars = label;
    }
  }

  // From here on the current level is the enclosing one, which is what append_blocks needs.
  current_binding_level = level->level_chain;
  level->level_chain = free_binding_level;
  free_binding_level = level;

  if (functionbody) {
    as_decl(current_function_decl)->initial = block;
  } else if (block) {
    if (!block_previously_created)
      append_blocks(current_binding_level, block);
  } else if (subblocks) {
    // With no block of its own the level vanishes from the block tree: its inner blocks become
    // direct children of the enclosing level.
    append_blocks(current_binding_level, subblocks);
  }

  // A tag's type belongs to the function or the new block. If neither applies, its context stays
  // as it was.
  for (tree t = tags; t; t = t->chain) {
    if (functionbody)
      as_type(tree_value(t))->context = current_function_decl;
    else if (block)
      as_type(tree_value(t))->context = block;
  }

  if (block)
    block->used = 1;
  return block;
}

void delete_block(tree block) {
  binding_level *b = current_binding_level;
  // The removed block may have been the last one, so the tail is forgotten and append_blocks finds
  // it again.
  b->blocks_tail = nullptr;
  if (b->blocks == block) {
    b->blocks = block->chain;
  } else {
    for (tree t = b->blocks; t; t = t->chain)
      if (t->chain == block) {
        t->chain = block->chain;
        break;
      }
  }
  block->chain = nullptr;
  block->used = 0;
}

void insert_block(tree block) {
  block->used = 1;
  append_blocks(current_binding_level, block);
}

void set_block(tree block) {
  // poplevel uses this block for the level instead of making a new one.
  current_binding_level->this_block = block;
}

// ---- Label scopes --------------------------------------------------------

void push_label_level() {
  // Saves the enclosing label lists and starts with empty ones. Each call needs a matching
  // pop_label_level, which brings the saved lists back.
  binding_level *b = take_binding_level();
  b->level_chain = label_level_chain;
  label_level_chain = b;
  b->names = named_labels;
  b->shadowed = shadowed_labels;
  named_labels = nullptr;
  shadowed_labels = nullptr;
}

void pop_label_level() {
  binding_level *b = label_level_chain;
  tree prev = nullptr;
  for (tree link = named_labels; link;) {
    tree label = tree_value(link);
    // Labels declared for this scope end here: they are checked, unbound and unlinked. The others
    // stay in the list and pass to the enclosing scope.
    if (c_declared_label_flag(label)) {
      check_label_at_scope_end(label);
      as_c_identifier(as_decl(label)->name)->label = nullptr;
      if (prev)
        prev->chain = link->chain;
      else
        named_labels = link->chain;
    } else {
      prev = link;
    }
    link = link->chain;
  }
  // Runs after the unbinding above, so a restored outer label is not cleared again.
  for (tree link = shadowed_labels; link; link = link->chain) {
    tree label = tree_value(link);
    if (as_decl(label)->name)
      as_c_identifier(as_decl(label)->name)->label = label;
  }
  // If `a` was declared in this scope, `b` was merely used, and the outer list held `c`, then `a`
  // is gone by now and the joined list is `b`, `c`.
  named_labels = chainon(named_labels, b->names);
  shadowed_labels = b->shadowed;
  label_level_chain = b->level_chain;
  b->level_chain = free_binding_level;
  free_binding_level = b;
}

// Returns the label for a name, making an undefined one on first mention so that a jump may come
// before the definition. Returns null, after an error, outside a function.
tree lookup_label(tree id) {
  if (current_function_decl == nullptr) {
    error("label %s referenced outside of any function", identifier_pointer(id));
    return nullptr;
  }
  tree existing = as_c_identifier(id)->label;
  if (existing) {
    // An undeclared label of another function is not visible here and is shadowed by a new one. A
    // declared label is returned even if it belongs to an enclosing function.
    if (as_decl(existing)->context != current_function_decl && !c_declared_label_flag(existing))
      return shadow_label(id);
    return existing;
  }
  tree decl = build_decl(label_decl, id, void_type_node);
  label_rtx(decl);
  as_decl(decl)->context = current_function_decl;
  as_decl(decl)->mode = VOIDmode;
  as_decl(decl)->line = lineno;
  as_decl(decl)->file = input_filename;
  as_c_identifier(id)->label = decl;
  named_labels = tree_cons(nullptr, decl, named_labels);
  return decl;
}

tree shadow_label(tree name) {
  tree decl = as_c_identifier(name)->label;
  if (decl) {
    // A label already in the current list is a duplicate, not something to shadow. The binding is
    // left in place, so the call below finds the earlier label.
    for (tree dup = named_labels; dup; dup = dup->chain)
      if (tree_value(dup) == decl) {
        error("duplicate label declaration `%s'", identifier_pointer(name));
        error_with_decl(tree_value(dup), "this is a previous declaration");
        return lookup_label(name);
      }
    // The old label is saved and unbound together; with the binding still set, lookup_label would
    // find it again instead of making a new one.
    shadowed_labels = tree_cons(nullptr, decl, shadowed_labels);
    as_c_identifier(name)->label = nullptr;
  }
  return lookup_label(name);
}

tree define_label(const char *filename, int line, tree name) {
  tree decl = lookup_label(name);
  // lookup_label may return a declared label of an enclosing function, which is right for a jump
  // but not for a definition. It is shadowed, and the second lookup makes a label of this
  // function.
  if (decl && as_decl(decl)->context != current_function_decl) {
    shadowed_labels = tree_cons(nullptr, decl, shadowed_labels);
    as_c_identifier(name)->label = nullptr;
    decl = lookup_label(name);
  }
  if (decl == nullptr)
    return nullptr;
  if (as_decl(decl)->initial != nullptr) {
    error("duplicate label `%s'", identifier_pointer(name));
    return nullptr;
  }
  // Any non-null value marks the label as defined. The duplicate test above and
  // check_label_at_scope_end rely on it.
  as_decl(decl)->initial = error_mark_node;
  as_decl(decl)->file = filename;
  as_decl(decl)->line = line;
  return decl;
}

// ---- Declarations and tags of the current level ----------------------------

tree getdecls() {
  return current_binding_level->names;
}

tree gettags() {
  return current_binding_level->tags;
}

void storedecls(tree decls) {
  // Replaces only the chain; identifier bindings and the count of incomplete declarations are left
  // alone.
  current_binding_level->names = decls;
}

void storetags(tree tags) {
  // At file scope a list with a different head makes file_scope_tags rebuild its index at the next
  // lookup.
  current_binding_level->tags = tags;
}

void pushtag(tree name, tree type) {
  binding_level *b = current_binding_level;
  // The search needs a level that is not transparent further out, since it does not test for the
  // end of the chain.
  while (b->tag_transparent)
    b = b->level_chain;
  // A type keeps the first name it was given.
  if (name && as_type(type)->name == nullptr)
    as_type(type)->name = name;
  if (b == global_binding_level) {
    // Must be decided before the list grows, as afterwards the heads differ. A stale index is not
    // updated but left for the next lookup to rebuild.
    bool indexed = file_tags.built && file_tags.head == b->tags;
    // File-scope entries are made permanent because they must outlast the function in which they
    // may be created.
    b->tags = perm_tree_cons(name, type, b->tags);
    if (indexed) {
      // The new entry comes first in the list: it hides any older one.
      file_tags.by_name[name] = b->tags;
      file_tags.by_type[type] = b->tags;
      file_tags.head = b->tags;
    }
  } else {
    b->tags = saveable_tree_cons(name, type, b->tags);
  }
  // The stub has a null name, so pushdecl skips the name binding and just chains it into the
  // current level, where an incomplete type is also counted.
  tree stub = pushdecl(build_decl(type_decl, nullptr, type));
  type->chain = stub;
}

namespace {

// The first entry of a level's tag list for a name, or null.
tree find_tag_entry(binding_level *level, tree name) {
  if (level == global_binding_level) {
    tag_index &index = file_scope_tags();
    auto it = index.by_name.find(name);
    return it == index.by_name.end() ? nullptr : it->second;
  }
  for (tree t = level->tags; t; t = t->chain)
    if (tree_purpose(t) == name)
      return t;
  return nullptr;
}

} // namespace

tree lookup_tag(tree_code code, tree name, binding_level *level, int thislevel_only) {
  // The innermost entry for the name decides, whatever its kind. If `struct s` is in scope and
  // `union s` is asked for, the mismatch is noted for pending_xref_error and the structure type is
  // still returned.
  for (; level; level = level->level_chain) {
    if (tree t = find_tag_entry(level, name)) {
      if (tree_value(t)->code != code) {
        pending_invalid_xref = name;
        pending_invalid_xref_file = input_filename;
        pending_invalid_xref_line = lineno;
      }
      return tree_value(t);
    }
    // Transparent levels do not stop a search limited to this level, because pushtag would have
    // put the tag further out.
    if (thislevel_only && !level->tag_transparent)
      return nullptr;
  }
  return nullptr;
}

void pending_xref_error() {
  if (pending_invalid_xref != nullptr)
    error_with_file_and_line(pending_invalid_xref_file, pending_invalid_xref_line,
                             "`%s' defined as wrong kind of tag",
                             identifier_pointer(pending_invalid_xref));
  pending_invalid_xref = nullptr;
}

// Finds the name under which a type was entered, innermost level first. Null means either that the
// type has no entry or that its entry has no name.
tree lookup_tag_reverse(tree type) {
  for (binding_level *level = current_binding_level; level; level = level->level_chain) {
    if (level == global_binding_level) {
      tag_index &index = file_scope_tags();
      auto it = index.by_type.find(type);
      if (it != index.by_type.end())
        return tree_purpose(it->second);
      continue;
    }
    for (tree t = level->tags; t; t = t->chain)
      if (tree_value(t) == type)
        return tree_purpose(t);
  }
  return nullptr;
}

void shadow_tag(tree declspecs) {
  shadow_tag_warned(declspecs, 0);
}

// A value of 1 in warned silences the later messages about missing instances and empty
// declarations; 2 silences only further useless-keyword warnings. Thus `int;` can give the keyword
// warning and then still the one for an empty declaration.
void shadow_tag_warned(tree declspecs, int warned) {
  int found_tag = 0;
  pending_invalid_xref = nullptr;
  for (tree link = declspecs; link; link = link->chain) {
    tree value = tree_value(link);
    tree_code code = value->code;
    if (code == record_type || code == union_type || code == enumeral_type) {
      tree name = lookup_tag_reverse(value);
      // A second definition of a tag makes a type bound to no tag list (see
      // start_struct); it is named all the same.
      if (name == nullptr && as_type(value)->name != nullptr &&
          as_type(value)->name->code == identifier_node)
        name = as_type(value)->name;
      found_tag++;
      if (name == nullptr) {
        if (warned != 1 && code != enumeral_type) {
          pedwarn("unnamed struct/union that defines no instances");
          warned = 1;
        }
      } else if (lookup_tag(code, name, current_binding_level, 1) == nullptr) {
        push_obstacks_nochange();
        end_temporary_allocation();
        pushtag(name, make_node(code));
        pop_obstacks();
      }
    } else {
      if (!warned && !in_system_header) {
        warning("useless keyword or type name in empty declaration");
        warned = 2;
      }
    }
  }
  if (found_tag > 1)
    error("two types specified in one empty declaration");
  if (warned != 1 && found_tag == 0)
    pedwarn("empty declaration");
}

// ---- Name lookup ---------------------------------------------------------

tree lookup_name(tree name) {
  c_identifier *id = as_c_identifier(name);
  // Local bindings are ignored at file scope. They may still be set then, as when
  // pushdecl_top_level switches levels in the middle of a function.
  if (current_binding_level != global_binding_level && id->local)
    return id->local;
  return id->global;
}

tree lookup_name_current_level(tree name) {
  c_identifier *id = as_c_identifier(name);
  if (current_binding_level == global_binding_level)
    return id->global;
  // Without a local binding the walk is needless. With one it is still required, since the binding
  // may come from an enclosing level.
  if (id->local == nullptr)
    return nullptr;
  for (tree t = current_binding_level->names; t; t = t->chain)
    if (as_decl(t)->name == name)
      return t;
  return nullptr;
}

// Unlike lookup_name, this skips a local of an enclosing block and returns the file-scope
// declaration that it hides.
tree lookup_name_current_level_global(tree name) {
  c_identifier *id = as_c_identifier(name);
  if (current_binding_level != global_binding_level && id->local) {
    for (tree t = current_binding_level->names; t; t = t->chain)
      if (as_decl(t)->name == name)
        return t;
  }
  return id->global;
}

// ---- Binding a declaration -------------------------------------------------

tree pushdecl(tree x) {
  binding_level *b = current_binding_level;
  declaration_node *xd = as_decl(x);
  tree name = xd->name;

  xd->context = current_function_decl;
  if (x->code == function_decl && xd->external && xd->initial == nullptr)
    xd->context = nullptr;

  if (warn_nested_externs && xd->external && b != global_binding_level && name &&
      x != as_c_identifier(name)->implicit && !xd->in_system_header)
    warning("nested extern declaration of `%s'", identifier_pointer(name));

  // A block-scope extern whose type is made of the function's own types is
  // bound in its block only.  What the file scope keeps of it (the file-scope
  // declaration it would be merged into, the name's limbo value) outlives the
  // function's storage and must not point into it.
  bool local_type = b != global_binding_level && xd->external && type_in_function_storage(x->type);

  if (name) {
    c_identifier *id = as_c_identifier(name);
    tree t;
    if (xd->external && x->public_flag && !flag_traditional && !local_type)
      t = lookup_name_current_level_global(name);
    else
      t = lookup_name_current_level(name);
    if (t != nullptr && t == error_mark_node) {
      error_with_decl(x, "`%s' used prior to declaration");
      t = nullptr;
    }
    // Taken before duplicate_decls gets hold of the old declaration, so that the message below
    // gives the earlier position.
    const char *file = t ? as_decl(t)->file : nullptr;
    int line = t ? as_decl(t)->line : 0;

    if (t && duplicate_decls(x, t)) {
      if (t->code == parm_decl) {
        t->asm_written = x->asm_written;
        return t;
      }
      if (!flag_traditional && name->public_flag && !x->public_flag && !xd->external &&
          id->implicit != nullptr) {
        pedwarn("`%s' was declared implicitly `extern' and later `static'",
                identifier_pointer(name));
        pedwarn_with_file_and_line(file, line, "previous declaration of `%s'",
                                   identifier_pointer(name));
      }
      // A block-scope extern behind a local that hides the file-scope
      // declaration is also bound here.
      if (!((x->public_flag || xd->external) && lookup_name(name) != t))
        return t;
    }

    if (x->code == type_decl) {
      if (xd->line == 0) {
        if (as_type(x->type)->name == nullptr)
          as_type(x->type)->name = x;
      } else if (x->type != error_mark_node) {
        tree tt = x->type;
        x->type = build_type_copy(tt);
        as_type(x->type)->name = x;
      }
    }

    if (x->public_flag && !xd->inline_flag) {
      tree decl;
      if (flag_traditional && id->global &&
          (as_decl(id->global)->external || id->global->public_flag))
        decl = id->global;
      else
        decl = id->limbo_value;
      if (decl && !comptypes(x->type, decl->type) &&
          !(decl->code == function_decl && as_decl(decl)->built_in)) {
        pedwarn_with_decl(x, "type mismatch with previous external decl");
        pedwarn_with_decl(decl, "previous external decl of `%s'");
      }
    }

    if (id->implicit && id->global == nullptr && x->code == function_decl &&
        !comptypes(x->type, id->implicit->type)) {
      warning_with_decl(x, "type mismatch with previous implicit declaration");
      warning_with_decl(id->implicit, "previous implicit declaration of `%s'");
    }

    // The type chain stops at a prototype, so a return type of the
    // function's own (enum e f (void)) is caught only by local_type.
    if (flag_traditional && xd->external && lookup_name(name) == nullptr) {
      // With -traditional an extern not yet visible is bound at file scope even inside a block,
      // unless its type would not last that long.
      if (type_chain_temporary_p(x) || local_type)
        warning("type of external `%s' is not global", identifier_pointer(name));
      else
        b = global_binding_level;
    }

    if (b == global_binding_level) {
      // Tests the previous global binding, so it has to come before the assignment below.
      if (id->global == nullptr && x->public_flag)
        name->public_flag = 1;
      id->global = x;
      id->limbo_value = nullptr;
      // Uses made through the implicit declaration count for the real one as well.
      if (id->implicit && id->implicit->used)
        x->used = 1, name->used = 1;
      if (id->implicit && id->implicit->addressable)
        x->addressable = 1;
      if (id->implicit &&
          !(x->code == function_decl && as_type(x->type->type)->main_variant == integer_type_node))
        pedwarn("`%s' was previously implicitly declared to return `int'",
                identifier_pointer(name));
      if (name->public_flag && !x->public_flag && !xd->external &&
          !(t && t->code == function_decl && (as_decl(t)->built_in || decl_built_in_nonansi(t)))) {
        if (id->implicit)
          pedwarn("`%s' was declared implicitly `extern' and later `static'",
                  identifier_pointer(name));
        else
          pedwarn("`%s' was declared `extern' and later `static'", identifier_pointer(name));
      }
    } else {
      // Both old bindings are read before x replaces the local one. The checks below and the
      // shadowed list depend on them.
      tree oldlocal = id->local;
      tree oldglobal = id->global;
      id->local = x;

      if (oldlocal == nullptr && xd->external && !xd->inline_flag && x->code == function_decl &&
          oldglobal && oldglobal->code == function_decl) {
        declaration_node *g = as_decl(oldglobal);
        if (!comptypes(x->type, oldglobal->type)) {
          pedwarn_with_decl(x, "extern declaration of `%s' doesn't match global one");
        } else {
          if (g->inline_flag) {
            xd->inline_flag = 1;
            // Inside the function itself the body is not complete, so the copy gets none, and
            // poplevel then passes over it.
            xd->initial = current_function_decl == oldglobal ? nullptr : g->initial;
            xd->saved_insns = g->saved_insns;
            xd->frame_size = g->frame_size;
            xd->arguments = g->arguments;
            xd->result = g->result;
            x->asm_written = oldglobal->asm_written;
            xd->abstract_origin = oldglobal;
          }
          if (g->built_in) {
            xd->built_in = 1;
            xd->built_in_code = g->built_in_code;
          }
          // After a file-scope definition `int f(int a) {...}`, a block's `extern int f();` takes
          // over the full type, so calls in the block know the parameters.
          if (as_type(oldglobal->type)->arg_types && g->initial &&
              as_type(x->type)->arg_types == nullptr)
            x->type = oldglobal->type;
        }
      }

      // The flag on the name outlives the block: implicitly_declare uses it to tell that the
      // function was declared within one. Only the first such declaration becomes the limbo value.
      if (oldlocal == nullptr && oldglobal == nullptr && xd->external && x->public_flag) {
        name->public_flag = 1;
        if (id->limbo_value == nullptr && !local_type)
          id->limbo_value = x;
      }

      binding_level *outer = b->level_chain;
      // Catches `int f(int a) { int a; }`: the body level lies directly inside the parameter level
      // that holds the old binding. This is reported without -Wshadow, unlike the cases below.
      if (oldlocal && !xd->external && !b->parm_flag && outer && outer->parm_flag &&
          chain_member(oldlocal, outer->names)) {
        if (oldlocal->code == parm_decl)
          pedwarn("declaration of `%s' shadows a parameter", identifier_pointer(name));
        else
          pedwarn("declaration of `%s' shadows a symbol from the parameter list",
                  identifier_pointer(name));
      } else if (warn_shadow && !xd->external && xd->line != 0 && xd->abstract_origin == nullptr) {
        const char *warnstring = nullptr;
        // Parameters of a function declarator within a parameter list hide outer names without a
        // warning.
        if (x->code == parm_decl && outer && outer->parm_flag)
          ;
        else if (oldlocal && oldlocal->code == parm_decl)
          warnstring = "declaration of `%s' shadows a parameter";
        else if (oldlocal)
          warnstring = "declaration of `%s' shadows previous local";
        else if (oldglobal && oldglobal != error_mark_node)
          warnstring = "declaration of `%s' shadows global declaration";
        if (warnstring)
          warning(warnstring, identifier_pointer(name));
      }

      // The binding to bring back when the level is left.  A declaration of
      // this very level that an error kept apart (a redeclaration of another
      // kind, conflicting types) is not one: it goes with the level.
      if (oldlocal && !chain_member(oldlocal, b->names))
        b->shadowed = tree_cons(name, oldlocal, b->shadowed);
    }
  }

  // A type without a size, as in `struct s x;` before `s` is defined, is counted so that the
  // declaration can be completed later. File-scope ones are also listed in order of declaration.
  if (x->type && x->type->code != error_mark && as_type(x->type)->size == nullptr) {
    b->n_incomplete++;
    if (b == global_binding_level)
      incomplete_file_decls.push_back(x);
  }
  // Chained at the head, so the list runs from newest to oldest. Unnamed declarations are entered
  // too.
  x->chain = b->names;
  b->names = x;
  return x;
}

std::vector<tree> &file_scope_incomplete_decls() {
  return incomplete_file_decls;
}

tree pushdecl_top_level(tree x) {
  binding_level *b = current_binding_level;
  // Makes pushdecl look up and bind at file scope while a function is open. The open level must be
  // restored afterwards, or later locals would land in the file scope.
  current_binding_level = global_binding_level;
  tree t = pushdecl(x);
  current_binding_level = b;
  return t;
}

tree implicitly_declare(tree functionid) {
  c_identifier *id = as_c_identifier(functionid);
  int traditional_warning = 0;
  // Read before id->implicit is set below, so the warning is given once for each name.
  int implicit_warning = id->implicit == nullptr;

  // The declaration stays reachable through id->implicit after the current function ends, so it is
  // allocated outside temporary storage. pop_obstacks restores the former state.
  push_obstacks_nochange();
  end_temporary_allocation();

  tree decl = build_decl(function_decl, functionid, default_function_type);
  as_decl(decl)->external = 1;
  decl->public_flag = 1;

  // Must be tested before pushdecl, which can itself set both the flag and the global binding.
  if (functionid->public_flag && id->global == nullptr)
    traditional_warning = 1;

  // Set before pushdecl, which compares x with it to leave out the nested-extern warning for
  // implicit declarations.
  id->implicit = decl;
  pushdecl(decl);
  rest_of_decl_compilation(decl, nullptr, 0, 0);

  if (warn_implicit && implicit_warning)
    warning("implicit declaration of function `%s'", identifier_pointer(functionid));
  else if (warn_traditional && traditional_warning)
    warning("function `%s' was previously declared within a block", identifier_pointer(functionid));

  gen_aux_info_record(decl, 0, 1, 0);
  pop_obstacks();
  return decl;
}
