// The storage discipline of trees and RTL (see storage.h).

#include "tree/storage.h"

#include "tree/fold-const.h"

#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

#include "base/services.h"
#include "tree/tree.h"

// Manages the obstacks that trees and RTL are allocated from, and decides which of them serves
// each kind of allocation at a given moment. The selectors current_obstack, saveable_obstack,
// expression_obstack and rtl_obstack point at obstacks, and the regime functions, pushes and
// momentary levels redirect them. Release works by marks: freeing to a saved address drops
// everything allocated after it, so data is preserved by moving a mark up. init_obstacks has to
// run first, and pushes, momentary levels and saved function states are undone in reverse order.
obstack permanent_obstack;
obstack temporary_obstack;
obstack momentary_obstack;
obstack maybepermanent_obstack;
obstack temp_decl_obstack;
obstack obstack_stack_obstack;

// Marks for release: what lies below a mark survives permanent_allocation, what lies above it is
// freed.
char *temporary_firstobj;
char *momentary_firstobj;
char *momentary_function_firstobj;
char *maybepermanent_firstobj;
char *temp_decl_firstobj;

// Normally temporary_obstack and maybepermanent_obstack; save_tree_status substitutes others while
// a nested function is compiled.
obstack *function_obstack;
obstack *function_maybepermanent_obstack;

obstack *current_obstack;
obstack *saveable_obstack;
obstack *expression_obstack;
obstack *rtl_obstack;

obstack_stack_frame *obstack_stack;
momentary_frame *momentary_stack;
tree_storage_status *saved_tree_status_chain;

namespace {

// A chunk of a huge page or more is given whole huge pages where the system
// has them: the passes walk a big function's chain over and over, and with
// small pages each step of such a walk may also miss the address cache.
constexpr size_t huge_page_size = size_t{2} << 20;

void *chunk_alloc(size_t size) {
#ifdef MADV_HUGEPAGE
  if (size >= huge_page_size) {
    // aligned_alloc wants a size that is a multiple of the alignment, so a request of 2 MiB plus
    // one byte becomes 4 MiB. The madvise call is only a hint and its result does not matter; if
    // the aligned allocation fails, xmalloc below is tried.
    size_t whole = (size + huge_page_size - 1) & ~(huge_page_size - 1);
    if (void *p = aligned_alloc(huge_page_size, whole)) {
      madvise(p, whole, MADV_HUGEPAGE);
      return p;
    }
  }
#endif
  return xmalloc(size);
}
void chunk_free(void *p) {
  free(p);
}

// A zero-length object yields the address where the next one will start. Passing it to
// obstack_free later releases everything allocated since.
char *mark(obstack *h) {
  return static_cast<char *>(obstack_alloc(h, 0));
}

void all_permanent() {
  current_obstack = saveable_obstack = expression_obstack = rtl_obstack = &permanent_obstack;
}

} // namespace

void zol_obstack_init(obstack *h) {
  obstack_specify_allocation(h, 0, 0, chunk_alloc, chunk_free);
}

void init_obstacks() {
  zol_obstack_init(&obstack_stack_obstack);
  zol_obstack_init(&permanent_obstack);
  zol_obstack_init(&temporary_obstack);
  // Each mark is taken while its obstack is still empty, so freeing to it empties the obstack but
  // keeps it usable.
  temporary_firstobj = mark(&temporary_obstack);
  zol_obstack_init(&momentary_obstack);
  momentary_firstobj = momentary_function_firstobj = mark(&momentary_obstack);
  zol_obstack_init(&maybepermanent_obstack);
  maybepermanent_firstobj = mark(&maybepermanent_obstack);
  zol_obstack_init(&temp_decl_obstack);
  temp_decl_firstobj = mark(&temp_decl_obstack);

  function_obstack = &temporary_obstack;
  function_maybepermanent_obstack = &maybepermanent_obstack;
  all_permanent();
  obstack_stack = nullptr;
  momentary_stack = nullptr;
  saved_tree_status_chain = nullptr;
  // Everything that points into the obstacks begins again with them.
  clear_identifier_table();
  clear_type_hash_table();
  reset_size_table();
}

// ---- Switching regimes ---------------------------------------------------

void temporary_allocation() {
  // Regime for a function body: ordinary trees and expressions go on the function's obstack, while
  // saveable data and RTL go where they can outlive it. Open momentary levels are forgotten, which
  // is the one difference from resume_temporary_allocation.
  current_obstack = expression_obstack = function_obstack;
  saveable_obstack = rtl_obstack = function_maybepermanent_obstack;
  momentary_stack = nullptr;
}

void end_temporary_allocation() {
  all_permanent();
}

void resume_temporary_allocation() {
  current_obstack = expression_obstack = function_obstack;
  saveable_obstack = rtl_obstack = function_maybepermanent_obstack;
}

void saveable_allocation() {
  expression_obstack = current_obstack = saveable_obstack;
}

void rtl_in_current_obstack() {
  rtl_obstack = current_obstack;
}

void rtl_in_saveable_obstack() {
  rtl_obstack = saveable_obstack;
}

void push_obstacks(obstack *current, obstack *saveable) {
  push_obstacks_nochange();
  current_obstack = expression_obstack = current;
  saveable_obstack = rtl_obstack = saveable;
}

void push_obstacks_nochange() {
  // The frame records all four selectors, so code between the push and its pop may redirect them
  // freely.
  auto *p = static_cast<obstack_stack_frame *>(
      obstack_alloc(&obstack_stack_obstack, sizeof(obstack_stack_frame)));
  p->prev = obstack_stack;
  p->current = current_obstack;
  p->saveable = saveable_obstack;
  p->expression = expression_obstack;
  p->rtl = rtl_obstack;
  obstack_stack = p;
}

void pop_obstacks() {
  obstack_stack_frame *p = obstack_stack;
  obstack_stack = p->prev;
  current_obstack = p->current;
  saveable_obstack = p->saveable;
  expression_obstack = p->expression;
  rtl_obstack = p->rtl;
  // This frees the frame and any pushed after it, so it comes last, once the fields have been
  // read.
  obstack_free(&obstack_stack_obstack, p);
}

bool allocation_temporary_p() {
  return current_obstack != &permanent_obstack;
}

// ---- Release and preservation --------------------------------------------

void permanent_allocation(int function_end) {
  // Ends a function or a top-level declaration. Only what lies above the marks goes; data kept by
  // preserve_data or preserve_initializer stays.
  obstack_free(&temporary_obstack, temporary_firstobj);
  if (function_end) {
    obstack_free(&momentary_obstack, momentary_function_firstobj);
    // The lower mark was just used, so memory up to the old momentary_firstobj may be gone and
    // that mark has to come down too.
    momentary_firstobj = momentary_function_firstobj;
  } else {
    obstack_free(&momentary_obstack, momentary_firstobj);
  }
  obstack_free(function_maybepermanent_obstack, maybepermanent_firstobj);
  obstack_free(&temp_decl_obstack, temp_decl_firstobj);
  all_permanent();
}

void preserve_data() {
  // Everything allocated so far now lies below the mark, so the next release leaves it alone.
  maybepermanent_firstobj = mark(function_maybepermanent_obstack);
}

void preserve_initializer() {
  temporary_firstobj = mark(&temporary_obstack);
  maybepermanent_firstobj = mark(function_maybepermanent_obstack);
  char *old = momentary_firstobj;
  momentary_firstobj = mark(&momentary_obstack);
  // Open momentary levels still hold bases below the new mark, and popping or clearing one of them
  // would free the kept initializer. The bases of all levels are therefore raised.
  if (momentary_firstobj != old)
    for (momentary_frame *f = momentary_stack; f != nullptr; f = f->prev)
      f->base = momentary_firstobj;
  // Outside a function, the end of the next function must not free the
  // kept initializer either: optimised code reads the constants of a
  // read-only variable's initializer in every later function.
  if (current_function_decl == nullptr)
    momentary_function_firstobj = momentary_firstobj;
}

// ---- Momentary levels ----------------------------------------------------

void push_momentary() {
  auto *f =
      static_cast<momentary_frame *>(obstack_alloc(&momentary_obstack, sizeof(momentary_frame)));
  f->prev = momentary_stack;
  // Read after the frame is allocated, so base points just past it. Clearing the level then frees
  // its contents but not the frame itself.
  f->base = static_cast<char *>(obstack_base(&momentary_obstack));
  f->expression = expression_obstack;
  momentary_stack = f;
  expression_obstack = &momentary_obstack;
}

// Frees the level's contents and restores the previous expression_obstack. The frame's own bytes
// lie below base and stay until something further down is freed.
void pop_momentary() {
  momentary_frame *f = momentary_stack;
  char *base = f->base;
  momentary_stack = f->prev;
  expression_obstack = f->expression;
  obstack_free(&momentary_obstack, base);
}

// The contents are left in place and from now on belong to the enclosing level, which frees them
// with its own.
void pop_momentary_nofree() {
  momentary_frame *f = momentary_stack;
  momentary_stack = f->prev;
  expression_obstack = f->expression;
}

void clear_momentary() {
  // The level stays open and can be filled again; one has to be open, as momentary_stack is
  // dereferenced.
  obstack_free(&momentary_obstack, momentary_stack->base);
}

void preserve_momentary() {
  // Moving base up protects what the level holds now from its own clear or pop, though an outer
  // level can still free it.
  momentary_stack->base = static_cast<char *>(obstack_base(&momentary_obstack));
}

// The result has to be handed to resume_momentary. In nested use the inner call returns 0, so its
// resume changes nothing and only the outermost one switches back.
int suspend_momentary() {
  int was_momentary = expression_obstack == &momentary_obstack;
  expression_obstack = saveable_obstack;
  return was_momentary;
}

void resume_momentary(int yes) {
  if (yes)
    expression_obstack = &momentary_obstack;
}

// ---- Nested functions ----------------------------------------------------

void save_tree_status(tree_storage_status *p, tree context) {
  // The state is stored in the caller's record, which stays linked in the chain and must remain
  // valid until restore_tree_status.
  p->decl = context;
  p->momentary_stack = momentary_stack;
  p->maybepermanent_firstobj = maybepermanent_firstobj;
  p->momentary_firstobj = momentary_firstobj;
  p->momentary_function_firstobj = momentary_function_firstobj;
  p->function_obstack = function_obstack;
  p->function_maybepermanent_obstack = function_maybepermanent_obstack;
  p->current_obstack = current_obstack;
  p->expression_obstack = expression_obstack;
  p->saveable_obstack = saveable_obstack;
  p->rtl_obstack = rtl_obstack;
  p->outer = saved_tree_status_chain;
  saved_tree_status_chain = p;

  // What the nested function leaves behind has to live as long as the containing function, so the
  // container's function obstack becomes the nested one's maybepermanent obstack. This precedes
  // the next assignments, which replace function_obstack with a fresh one.
  function_maybepermanent_obstack = function_obstack;
  maybepermanent_firstobj = mark(function_maybepermanent_obstack);
  function_obstack = static_cast<obstack *>(xmalloc(sizeof(obstack)));
  zol_obstack_init(function_obstack);
  all_permanent();
  // New marks keep the end of the nested function from freeing momentary data of the containing
  // one.
  momentary_firstobj = momentary_function_firstobj = mark(&momentary_obstack);
}

void restore_tree_status(tree_storage_status *p) {
  momentary_stack = p->momentary_stack;
  // The nested function's storage is released while the globals still describe it, before they are
  // overwritten below. Freeing to null drops every chunk of its obstack, and then the
  // heap-allocated header itself goes.
  obstack_free(&momentary_obstack, momentary_function_firstobj);
  obstack_free(function_maybepermanent_obstack, maybepermanent_firstobj);
  obstack_free(function_obstack, nullptr);
  free(function_obstack);

  maybepermanent_firstobj = p->maybepermanent_firstobj;
  momentary_firstobj = p->momentary_firstobj;
  momentary_function_firstobj = p->momentary_function_firstobj;
  function_obstack = p->function_obstack;
  function_maybepermanent_obstack = p->function_maybepermanent_obstack;
  current_obstack = p->current_obstack;
  expression_obstack = p->expression_obstack;
  saveable_obstack = p->saveable_obstack;
  rtl_obstack = p->rtl_obstack;
  saved_tree_status_chain = p->outer;
}

void save_storage_status(tree_storage_status *) {}
void restore_storage_status(tree_storage_status *) {}

obstack *saved_function_maybepermanent_obstack(tree fndecl) {
  // Searches from the innermost saved function outwards, by the declaration given to
  // save_tree_status.
  for (tree_storage_status *p = saved_tree_status_chain; p != nullptr; p = p->outer)
    if (p->decl == fndecl)
      return p->function_maybepermanent_obstack;
  internal_error("saved_function_maybepermanent_obstack: function not saved");
}

// ---- Allocation ----------------------------------------------------------

char *oballoc(int size) {
  return static_cast<char *>(obstack_alloc(current_obstack, static_cast<size_t>(size)));
}

void obfree(char *ptr) {
  // Also frees everything allocated after ptr on that obstack. ptr must come from the obstack that
  // is current now.
  obstack_free(current_obstack, ptr);
}

char *permalloc(int size) {
  return static_cast<char *>(obstack_alloc(&permanent_obstack, static_cast<size_t>(size)));
}

char *perm_calloc(int nelem, int size) {
  // Both factors are widened first, so the product is not computed in int.
  size_t bytes = static_cast<size_t>(nelem) * static_cast<size_t>(size);
  char *p = static_cast<char *>(obstack_alloc(&permanent_obstack, bytes));
  // Obstack memory is not cleared, and may hold old data where it is reused.
  memset(p, 0, bytes);
  return p;
}

char *savealloc(int size) {
  return static_cast<char *>(obstack_alloc(saveable_obstack, static_cast<size_t>(size)));
}

// ---- Debugging aids ------------------------------------------------------

bool object_permanent_p(tree obj) {
  return obstack_contains(&permanent_obstack, obj);
}

void print_obstack_name(char *object, FILE *file, const char *prefix) {
  obstack *found = nullptr;
  const char *name = nullptr;
  // Obstacks of saved functions are tried first and without stopping, so a match in the list below
  // overrides them. While a nested function is compiled, its container's function obstack is thus
  // reported as the current maybepermanent one.
  for (tree_storage_status *p = saved_tree_status_chain; p != nullptr; p = p->outer) {
    if (obstack_contains(p->function_obstack, object)) {
      found = p->function_obstack;
      name = "containing function obstack";
    }
    if (obstack_contains(p->function_maybepermanent_obstack, object)) {
      found = p->function_maybepermanent_obstack;
      name = "containing function maybepermanent obstack";
    }
  }
  const struct {
    obstack *h;
    const char *name;
  } candidates[] = {
      {&obstack_stack_obstack, "obstack_stack_obstack"},
      {function_obstack, "function obstack"},
      {&permanent_obstack, "permanent_obstack"},
      {&momentary_obstack, "momentary_obstack"},
      {function_maybepermanent_obstack, "function maybepermanent obstack"},
      {&temp_decl_obstack, "temp_decl_obstack"},
  };
  for (const auto &c : candidates)
    if (c.h != nullptr && obstack_contains(c.h, object)) {
      found = c.h;
      name = c.name;
      break;
    }

  // An address in the newest chunk at or past the next free byte is reported as free space: it
  // lies in the obstack, but no live object covers it.
  if (found == nullptr)
    fprintf(file, "%s not allocated from any obstack", prefix);
  else if (obstack_chunk_of(found, object) == found->chunk &&
           object >= static_cast<char *>(obstack_next_free(found)) && object < found->chunk_limit)
    fprintf(file, "%s in free portion of obstack %s", prefix, name);
  else
    fprintf(file, "%s allocated from %s", prefix, name);
}

void debug_obstack(char *object) {
  print_obstack_name(object, stderr, "object");
  fprintf(stderr, ".\n");
}

void print_obstack_statistics(const char *str, obstack *o) {
  int n_chunks = 0;
  long long n_bytes = 0;
  for (obstack_chunk *c = o->chunk; c != nullptr; c = c->prev) {
    n_chunks++;
    // Counts the capacity of each chunk, including the unused tail of the newest one, not the
    // bytes handed out.
    n_bytes += c->limit - c->contents;
  }
  fprintf(stderr, "obstack %s: %d bytes, %d chunks\n", str, static_cast<int>(n_bytes), n_chunks);
}
