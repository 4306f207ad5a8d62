// The incremental initializer machine: a braced initializer is taken one
// element at a time while it is parsed.  The machine keeps the position in
// the aggregate, opens and closes the brace levels the source leaves out,
// reorders designated elements, and either collects the elements into a
// constructor or, for a static variable, writes them to the assembly file as
// soon as they come in order, with zeros for the gaps.  It also keeps the
// spelling of the element being initialized (x.a[2]) for messages.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "c/c-lang.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/varasm.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// One entry of the spelling stack.
struct spelling_entry {
  int kind; // 1 a string (the variable's name), 2 a member name, 3 an index
  const char *text;
  int index;
};
constexpr int spelling_string = 1;
constexpr int spelling_member = 2;
constexpr int spelling_bounds = 3;

// The saved state of an enclosing brace level.
struct constructor_stack_entry {
  constructor_stack_entry *next;
  tree type, fields, index, range_end, max_index, unfilled_index, unfilled_fields, bit_index;
  tree elements;
  tree pending_elts;
  std::map<int64_t, tree> *pending_index;
  int depth;
  tree replacement_value;
  bool constant, simple, erroneous, incremental, implicit, error_type;
};

// The saved state of an enclosing initializer.
struct initializer_stack_entry {
  initializer_stack_entry *next;
  tree decl;
  const char *asmspec;
  constructor_stack_entry *constructor_stack;
  tree elements;
  std::vector<spelling_entry> spelling;
  bool top_level, incremental, require_constant_value, require_constant_elements, deferred;
  bool missing_braces_mentioned;
};

// The current level.
tree constructor_type;
tree constructor_fields;
tree constructor_index;
tree constructor_range_end;
tree constructor_max_index;
tree constructor_unfilled_index;
tree constructor_unfilled_fields;
tree constructor_bit_index;
tree constructor_elements;
tree constructor_pending_elts;
// The array elements of constructor_pending_elts by index, each to its
// cell: every one ever made pending, written out or not, as the list holds
// them (null while there is none).
std::map<int64_t, tree> *constructor_pending_index;
bool constructor_constant;
bool constructor_simple;
bool constructor_erroneous;
int constructor_depth;
bool constructor_incremental;
// The level has no type because its object has the error type: it reads its
// elements without messages.
bool constructor_error_type;

// The whole initializer.
tree constructor_decl;
const char *constructor_asmspec;
bool constructor_top_level;
bool require_constant_value;
bool require_constant_elements;
bool constructor_subconstants_deferred;
bool missing_braces_mentioned;
constructor_stack_entry *constructor_stack;
initializer_stack_entry *initializer_stack;
std::vector<spelling_entry> spelling;

void reset_initializer_state() {
  while (constructor_stack != nullptr) {
    constructor_stack_entry *q = constructor_stack;
    constructor_stack = q->next;
    delete q->pending_index;
    delete q;
  }
  while (initializer_stack != nullptr) {
    initializer_stack_entry *q = initializer_stack;
    initializer_stack = q->next;
    delete q;
  }
  constructor_type = constructor_fields = constructor_index = nullptr;
  constructor_range_end = constructor_max_index = constructor_unfilled_index = nullptr;
  constructor_unfilled_fields = constructor_bit_index = constructor_elements = nullptr;
  constructor_pending_elts = nullptr;
  delete constructor_pending_index;
  constructor_pending_index = nullptr;
  constructor_constant = constructor_simple = constructor_erroneous = false;
  constructor_depth = 0;
  constructor_incremental = false;
  constructor_error_type = false;
  constructor_decl = nullptr;
  constructor_asmspec = nullptr;
  constructor_top_level = require_constant_value = require_constant_elements = false;
  constructor_subconstants_deferred = missing_braces_mentioned = false;
  spelling.clear();
}

state_reset_registration reset_initializers(state_scope::translation_unit, reset_initializer_state,
                                            "c-typeck-initmachine");

// ---- Spelling ------------------------------------------------------------------

int spelling_depth() {
  return static_cast<int>(spelling.size());
}

void restore_spelling_depth(int depth) {
  if (depth >= 0 && depth < spelling_depth())
    spelling.resize(static_cast<size_t>(depth));
}

void push_string(const char *string) {
  spelling.push_back({spelling_string, string, 0});
}

void push_member_name(tree decl) {
  const char *text =
      as_decl(decl)->name != nullptr ? identifier_pointer(as_decl(decl)->name) : "<anonymous>";
  spelling.push_back({spelling_member, text, 0});
}

void push_array_bounds(int bounds) {
  spelling.push_back({spelling_bounds, nullptr, bounds});
}

std::string print_spelling() {
  std::string out;
  for (const spelling_entry &p : spelling) {
    if (p.kind == spelling_bounds) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "[%d]", p.index);
      out += buf;
    } else {
      if (p.kind == spelling_member)
        out += '.';
      out += p.text;
    }
  }
  return out;
}

// The text inserted into an initializer message.
std::string init_locus(const char *local_format, const char *ofwhat) {
  std::string where = ofwhat != nullptr ? std::string(ofwhat) : print_spelling();
  if (where.empty())
    return "";
  std::string local = local_format;
  size_t at = local.find("%s");
  if (at == std::string::npos)
    return local;
  return local.substr(0, at) + where + local.substr(at + 2);
}

// ---- Level bookkeeping -----------------------------------------------------------

bool record_or_union(tree type) {
  return type != nullptr && (type->code == record_type || type->code == union_type);
}

bool char_string_array(tree type) {
  return type->code == array_type && type->type->code == integer_type;
}

// A private copy of an integer constant, changed in place later.
tree copy_index(tree value) {
  return copy_node(value);
}

void set_index_value(tree dest, tree value) {
  tree_int_cst_low(dest) = tree_int_cst_low(value);
  tree_int_cst_high(dest) = tree_int_cst_high(value);
}

void increment_index(tree index) {
  uint32_t low;
  int32_t high;
  add_double(tree_int_cst_low(index), tree_int_cst_high(index), 1, 0, &low, &high);
  tree_int_cst_low(index) = low;
  tree_int_cst_high(index) = high;
}

tree field_bitpos(tree field) {
  return as_decl(field)->bitpos;
}

// Positions in the object being written are worked out in 64 bits from the
// double-word constants: an index times the element size, or a bit position
// rounded to bytes, would wrap in int.
int64_t cst_value(tree t) {
  uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(tree_int_cst_high(t))) << 32) |
                  tree_int_cst_low(t);
  return static_cast<int64_t>(bits);
}

int64_t element_bytes(tree array_type) {
  return std::max(0, int_size_in_bytes(array_type->type));
}

// The byte at which the element of an index starts.
int64_t index_byte(tree index, tree array_type) {
  return cst_value(index) * element_bytes(array_type);
}

int64_t field_byte_floor(tree field) {
  return cst_value(field_bitpos(field)) / 8;
}

// Zero bytes for a gap or a tail; none for a negative count.
void pad_zeros(int64_t bytes) {
  while (bytes > 0) {
    int chunk = static_cast<int>(std::min<int64_t>(bytes, int64_t{1} << 30));
    assemble_zeros(chunk);
    bytes -= chunk;
  }
}

// Whether array_type has elements of nonzero size but was laid out empty:
// its size was too large and refused.
bool size_refused(tree array_type) {
  tree domain = as_type(array_type)->domain;
  tree size = as_type(array_type)->size;
  tree min = as_type(domain)->min, max = as_type(domain)->max;
  return size != nullptr && size->code == integer_cst && integer_zerop(size) &&
         element_bytes(array_type) > 0 && min != nullptr && max != nullptr &&
         min->code == integer_cst && max->code == integer_cst && !tree_int_cst_lt(max, min);
}

// The key of an array index in constructor_pending_index: its two words.
int64_t pending_key(tree index) {
  return static_cast<int64_t>((static_cast<uint64_t>(tree_int_cst_high(index)) << 32) |
                              tree_int_cst_low(index));
}

// Whether an array without a bound would grow to 2^32 bits or more, the
// largest object, to hold the element of this index. The index is
// refused, so that no position beyond it is ever worked out.
bool index_too_large(tree index) {
  if (as_type(constructor_type)->domain != nullptr || tree_int_cst_sgn(index) < 0)
    return false;
  int64_t bytes = element_bytes(constructor_type);
  if (bytes == 0)
    return false;
  if (tree_int_cst_high(index) != 0)
    return true;
  return (int64_t{tree_int_cst_low(index)} + 1) * bytes >= int64_t{1} << 29;
}

bool unnamed_bit_field(tree field) {
  return as_decl(field)->built_in && as_decl(field)->name == nullptr;
}

tree skip_unnamed_bit_fields(tree field) {
  while (field != nullptr && unnamed_bit_field(field))
    field = field->chain;
  return field;
}

// The level is implicit and has no room left.
bool implicit_level_exhausted() {
  if (record_or_union(constructor_type))
    return constructor_fields == nullptr;
  if (constructor_type != nullptr && constructor_type->code == array_type)
    return constructor_max_index != nullptr &&
           tree_int_cst_lt(constructor_max_index, constructor_index);
  return false;
}

// A bit-field cannot be written as a whole value of its type, in a union no
// more than in a record: such an initializer is built whole and written by
// the constructor output, which packs the field's bits.
void check_init_type_bitfields(tree type) {
  if (type->code == record_type || type->code == union_type) {
    for (tree tail = as_type(type)->fields; tail != nullptr; tail = tail->chain) {
      // A field whose declaration failed has no type to write it by.
      if (tail->type == error_mark_node || tail->type->code == error_mark ||
          as_decl(tail)->built_in || as_decl(tail)->mode != as_type(tail->type)->mode) {
        constructor_incremental = false;
        return;
      }
      check_init_type_bitfields(tail->type);
    }
  } else if (type->code == array_type) {
    check_init_type_bitfields(type->type);
  }
}

constructor_stack_entry *save_level(bool implicit) {
  auto *p = new constructor_stack_entry;
  p->type = constructor_type;
  p->fields = constructor_fields;
  p->index = constructor_index;
  p->range_end = constructor_range_end;
  p->max_index = constructor_max_index;
  p->unfilled_index = constructor_unfilled_index;
  p->unfilled_fields = constructor_unfilled_fields;
  p->bit_index = constructor_bit_index;
  p->elements = constructor_elements;
  p->pending_elts = constructor_pending_elts;
  p->pending_index = constructor_pending_index;
  p->depth = constructor_depth;
  p->replacement_value = nullptr;
  p->constant = constructor_constant;
  p->simple = constructor_simple;
  p->erroneous = constructor_erroneous;
  p->incremental = constructor_incremental;
  p->error_type = constructor_error_type;
  p->implicit = implicit;
  p->next = constructor_stack;
  constructor_stack = p;
  constructor_constant = true;
  constructor_simple = true;
  constructor_depth = spelling_depth();
  constructor_elements = nullptr;
  constructor_pending_elts = nullptr;
  constructor_pending_index = nullptr;
  return p;
}

// Sets the current level up for constructor_type.
void enter_level(bool warn_scalar) {
  if (record_or_union(constructor_type)) {
    constructor_fields = skip_unnamed_bit_fields(as_type(constructor_type)->fields);
    constructor_unfilled_fields = constructor_fields;
    constructor_bit_index = copy_index(integer_zero_node);
  } else if (constructor_type->code == array_type) {
    constructor_range_end = nullptr;
    tree domain = as_type(constructor_type)->domain;
    if (domain != nullptr) {
      constructor_max_index = as_type(domain)->max;
      constructor_index = copy_index(as_type(domain)->min);
      // An array whose size layout refused (it was made empty, after the
      // error) holds no element: initializing its nominal billions of
      // elements one by one would not end.
      if (size_refused(constructor_type))
        constructor_max_index = build_int_2_wide(0xffffffffu, -1);
    } else {
      constructor_index = copy_index(integer_zero_node);
    }
    constructor_unfilled_index = copy_index(constructor_index);
  } else {
    if (warn_scalar)
      warning_init("braces around scalar initializer%s", " for `%s'", nullptr);
    constructor_fields = constructor_type;
    constructor_unfilled_fields = constructor_type;
  }
}

// Pads an incrementally written record up to the field's byte position.
void pad_to_field(tree field) {
  if (!tree_int_cst_equal(constructor_bit_index, field_bitpos(field)))
    pad_zeros(field_byte_floor(field) - cst_value(constructor_bit_index) / 8);
}

void set_bit_index_past(tree field) {
  tree temp = size_binop(plus_expr, field_bitpos(field), as_decl(field)->size);
  set_index_value(constructor_bit_index, temp);
}

void output_pending_init_elements(int all);

namespace {

// The element's value as stored; a value digest_init rejects (and reports)
// leaves the constructor erroneous as a whole: it is never built, output or
// copied with the hole in it.
tree digest_element(tree type, tree value) {
  tree digested = digest_init(type, value, require_constant_value, require_constant_elements);
  if (digested == error_mark_node || digested->code == error_mark)
    constructor_erroneous = true;
  return digested;
}

} // namespace

void output_init_element(tree value, tree type, tree field, int pending) {
  bool duplicate = false;
  tree vtype = value->type;

  if (vtype->code == function_type ||
      (vtype->code == array_type && !(value->code == string_cst && char_string_array(type)) &&
       !comptypes(as_type(vtype)->main_variant, as_type(type)->main_variant)))
    value = default_conversion(value);

  if (value == error_mark_node || value->code == error_mark)
    constructor_erroneous = true;
  else if (!value->constant)
    constructor_constant = false;
  else if (initializer_constant_valid_p(value, value->type) == nullptr ||
           (record_or_union(constructor_type) && field != nullptr && as_decl(field)->built_in &&
            value->code != integer_cst))
    constructor_simple = false;

  bool erroneous = value == error_mark_node || value->code == error_mark;
  if (erroneous) {
    // Reported where it was made.
  } else if (type == error_mark_node || type->code == error_mark) {
    // A member whose declaration was refused takes its value quietly.
    value = error_mark_node;
  } else if (require_constant_value && !value->constant) {
    error_init("initializer element%s is not constant", " for `%s'", nullptr);
    value = error_mark_node;
  } else if (require_constant_elements &&
             initializer_constant_valid_p(value, value->type) == nullptr) {
    error_init("initializer element%s is not computable at load time", " for `%s'", nullptr);
    value = error_mark_node;
  }
  if (value == error_mark_node)
    constructor_erroneous = true;

  if (pending) {
    if (record_or_union(constructor_type)) {
      if (purpose_member(field, constructor_pending_elts) != nullptr) {
        error_init("duplicate initializer%s", " for `%s'", nullptr);
        duplicate = true;
      }
    } else if (constructor_type->code == array_type) {
      if (constructor_pending_index != nullptr &&
          constructor_pending_index->count(pending_key(field)) != 0) {
        error_init("duplicate initializer%s", " for `%s'", nullptr);
        duplicate = true;
      }
    }
  }

  if (constructor_type->code == array_type &&
      !tree_int_cst_equal(field, constructor_unfilled_index)) {
    if (!duplicate) {
      constructor_pending_elts =
          tree_cons(copy_index(field), digest_element(type, value), constructor_pending_elts);
      if (constructor_pending_index == nullptr)
        constructor_pending_index = new std::map<int64_t, tree>;
      constructor_pending_index->emplace(pending_key(field), constructor_pending_elts);
    }
    return;
  }
  if (constructor_type->code == record_type && field != constructor_unfilled_fields) {
    if (!duplicate)
      constructor_pending_elts =
          tree_cons(field, digest_element(type, value), constructor_pending_elts);
    return;
  }

  if (!duplicate) {
    tree digested = digest_element(type, value);
    if (!constructor_incremental) {
      if (field != nullptr && field->code == integer_cst)
        field = copy_index(field);
      constructor_elements = tree_cons(field, digested, constructor_elements);
    } else {
      if (constructor_type->code == record_type)
        pad_to_field(field);
      // A rejected element still takes its room, so that what follows stays
      // where the type puts it.
      if (digested != error_mark_node && digested->code != error_mark)
        output_constant(digested, int_size_in_bytes(type));
      else if (int_size_in_bytes(type) > 0)
        assemble_zeros(int_size_in_bytes(type));
      if (record_or_union(constructor_type))
        set_bit_index_past(field);
    }
  }

  if (constructor_type->code == array_type)
    increment_index(constructor_unfilled_index);
  else if (constructor_type->code == record_type)
    constructor_unfilled_fields = constructor_unfilled_fields->chain;
  else if (constructor_type->code == union_type)
    constructor_unfilled_fields = nullptr;

  if (pending)
    output_pending_init_elements(0);
}

namespace {

// The pending array element at the unfilled index, or null; next is set to
// the first pending index after it, if any.  Indexes of array elements are
// never negative, so the keys order them as the indexes do.
tree pending_array_element(tree *next) {
  if (constructor_pending_index == nullptr)
    return nullptr;
  auto it = constructor_pending_index->lower_bound(pending_key(constructor_unfilled_index));
  if (it == constructor_pending_index->end())
    return nullptr;
  if (it->first == pending_key(constructor_unfilled_index))
    return it->second;
  *next = tree_purpose(it->second);
  return nullptr;
}

// The same for the members of a record: a walk of the list.
tree pending_member(tree *next) {
  for (tree tail = constructor_pending_elts; tail != nullptr; tail = tail->chain) {
    if (tree_purpose(tail) == constructor_unfilled_fields)
      return tail;
    if (constructor_unfilled_fields == nullptr ||
        tree_int_cst_lt(field_bitpos(tree_purpose(tail)),
                        field_bitpos(constructor_unfilled_fields)))
      continue;
    if (*next == nullptr || tree_int_cst_lt(field_bitpos(tree_purpose(tail)), field_bitpos(*next)))
      *next = tree_purpose(tail);
  }
  return nullptr;
}

} // namespace

void output_pending_init_elements(int all) {
  while (true) {
    tree next = nullptr;
    if (constructor_type->code == array_type) {
      if (tree cell = pending_array_element(&next)) {
        output_init_element(tree_value(cell), constructor_type->type, constructor_unfilled_index,
                            0);
        continue;
      }
    } else if (record_or_union(constructor_type)) {
      if (tree cell = pending_member(&next)) {
        output_init_element(tree_value(cell), constructor_unfilled_fields->type,
                            constructor_unfilled_fields, 0);
        continue;
      }
    }
    if (!(all && next != nullptr))
      return;

    // Jump the gap to the next pending element.
    if (constructor_incremental) {
      int64_t filled = 0, nextpos = 0;
      if (record_or_union(constructor_type)) {
        tree tail;
        for (tail = as_type(constructor_type)->fields; tail != nullptr; tail = tail->chain)
          if (tail->chain == constructor_unfilled_fields)
            break;
        if (tail != nullptr)
          filled = (cst_value(field_bitpos(tail)) + cst_value(as_decl(tail)->size) + 7) / 8;
        nextpos = (cst_value(field_bitpos(next)) + 7) / 8;
        set_index_value(constructor_bit_index, field_bitpos(next));
        constructor_unfilled_fields = next;
      } else if (constructor_type->code == array_type) {
        filled = index_byte(constructor_unfilled_index, constructor_type);
        nextpos = index_byte(next, constructor_type);
        set_index_value(constructor_unfilled_index, next);
      }
      pad_zeros(nextpos - filled);
    } else {
      if (record_or_union(constructor_type))
        constructor_unfilled_fields = next;
      else if (constructor_type->code == array_type)
        set_index_value(constructor_unfilled_index, next);
    }
  }
}

} // namespace

// ---- Messages ----------------------------------------------------------------

int start_decl_spelling(tree decl) {
  int depth = spelling_depth();
  if (depth == 0 && decl != nullptr && as_decl(decl)->name != nullptr)
    push_string(identifier_pointer(as_decl(decl)->name));
  return depth;
}

void end_decl_spelling(int depth) {
  restore_spelling_depth(depth);
}

const char *get_spelling(const char *errtype) {
  return errtype;
}

void error_init(const char *format, const char *local_format, const char *ofwhat) {
  error(format, init_locus(local_format, ofwhat).c_str());
}

void pedwarn_init(const char *format, const char *local_format, const char *ofwhat) {
  pedwarn(format, init_locus(local_format, ofwhat).c_str());
}

void warning_init(const char *format, const char *local_format, const char *ofwhat) {
  warning(format, init_locus(local_format, ofwhat).c_str());
}

// ---- Start and finish ------------------------------------------------------------

void start_init(tree decl, tree asmspec_tree, int top_level) {
  auto *p = new initializer_stack_entry;
  p->decl = constructor_decl;
  p->asmspec = constructor_asmspec;
  p->incremental = constructor_incremental;
  p->require_constant_value = require_constant_value;
  p->require_constant_elements = require_constant_elements;
  p->constructor_stack = constructor_stack;
  p->elements = constructor_elements;
  p->spelling = std::move(spelling);
  p->deferred = constructor_subconstants_deferred;
  p->top_level = constructor_top_level;
  p->missing_braces_mentioned = missing_braces_mentioned;
  p->next = initializer_stack;
  initializer_stack = p;

  constructor_decl = decl;
  constructor_incremental = top_level != 0;
  constructor_asmspec = asmspec_tree != nullptr ? as_string(asmspec_tree)->pointer : nullptr;
  constructor_subconstants_deferred = false;
  constructor_top_level = top_level != 0;

  const char *locus;
  if (decl != nullptr) {
    require_constant_value = decl->static_flag;
    tree_code c = decl->type->code;
    require_constant_elements =
        (decl->static_flag || pedantic) &&
        (c == array_type || c == record_type || c == union_type || c == qual_union_type);
    locus = as_decl(decl)->name != nullptr ? identifier_pointer(as_decl(decl)->name) : "";
    constructor_incremental |= decl->static_flag != 0;
  } else {
    require_constant_value = false;
    require_constant_elements = false;
    locus = "(anonymous)";
  }

  constructor_stack = nullptr;
  missing_braces_mentioned = false;
  spelling = std::vector<spelling_entry>();
  push_string(locus);
}

void finish_init() {
  if (constructor_subconstants_deferred)
    output_deferred_addressed_constants();

  while (constructor_stack != nullptr) {
    constructor_stack_entry *q = constructor_stack;
    constructor_stack = q->next;
    delete q;
  }

  initializer_stack_entry *p = initializer_stack;
  constructor_decl = p->decl;
  constructor_asmspec = p->asmspec;
  constructor_incremental = p->incremental;
  require_constant_value = p->require_constant_value;
  require_constant_elements = p->require_constant_elements;
  constructor_stack = p->constructor_stack;
  constructor_elements = p->elements;
  spelling = std::move(p->spelling);
  constructor_subconstants_deferred = p->deferred;
  constructor_top_level = p->top_level;
  missing_braces_mentioned = p->missing_braces_mentioned;
  initializer_stack = p->next;
  delete p;
}

void really_start_incremental_init(tree type) {
  if (type == nullptr && constructor_decl != nullptr)
    type = constructor_decl->type;

  // With neither a declaration nor a type, or with the error type, there is
  // nothing to initialize: the level is superfluous and its elements are
  // dropped without further messages.
  if (type == nullptr || type->code == error_mark) {
    constructor_stack_entry *p = save_level(false);
    p->next = nullptr;
    constructor_stack = p;
    constructor_type = nullptr;
    constructor_error_type = true;
    constructor_fields = constructor_unfilled_fields = nullptr;
    return;
  }

  check_init_type_bitfields(type);

  constructor_stack_entry *p = save_level(false);
  p->next = nullptr;
  constructor_stack = p;
  constructor_type = type;
  constructor_error_type = false;
  enter_level(false);

  if (constructor_incremental) {
    int momentary = suspend_momentary();
    push_obstacks_nochange();
    if (constructor_decl->permanent)
      end_temporary_allocation();
    make_decl_rtl(constructor_decl, constructor_asmspec, constructor_top_level);
    assemble_variable(constructor_decl, constructor_top_level, 0, 1);
    pop_obstacks();
    resume_momentary(momentary);
    defer_addressed_constants();
    constructor_subconstants_deferred = true;
  }
}

// ---- Brace levels --------------------------------------------------------------

void push_init_level(int implicit) {
  while (constructor_stack->implicit && implicit_level_exhausted())
    process_init_element(pop_init_level(1));

  // A member that comes in order is written in place, after the zeros up to
  // it.  One designated past the first unfilled member is built whole and
  // waits with the pending elements, which pad their own gaps when they are
  // written: zeros here would stand where the members before it go.
  if (constructor_incremental && constructor_type != nullptr &&
      constructor_type->code == record_type && constructor_fields != nullptr &&
      constructor_fields == constructor_unfilled_fields)
    pad_to_field(constructor_fields);

  save_level(implicit != 0);

  if (constructor_type == nullptr) {
    // Inside a superfluous level everything is superfluous.
    if (constructor_error_type) {
      constructor_fields = constructor_unfilled_fields = nullptr;
      return;
    }
  } else if (record_or_union(constructor_type)) {
    if (constructor_fields == nullptr) {
      constructor_type = nullptr;
    } else if (constructor_fields->type->code == error_mark) {
      // A member of the error type: its braces are read quietly.
      constructor_type = nullptr;
      constructor_error_type = true;
      push_member_name(constructor_fields);
      constructor_depth++;
      constructor_fields = constructor_unfilled_fields = nullptr;
      return;
    } else {
      constructor_type = constructor_fields->type;
      push_member_name(constructor_fields);
      constructor_depth++;
      if (constructor_fields != constructor_unfilled_fields)
        constructor_incremental = false;
    }
  } else if (constructor_type->code == array_type) {
    constructor_type = constructor_type->type;
    push_array_bounds(static_cast<int>(tree_int_cst_low(constructor_index)));
    constructor_depth++;
    if (!tree_int_cst_equal(constructor_index, constructor_unfilled_index) ||
        constructor_range_end != nullptr)
      constructor_incremental = false;
  } else {
    // Braces inside the braces of a scalar.
    constructor_type = nullptr;
  }

  if (constructor_type == nullptr) {
    error_init("extra brace group at end of initializer%s", " for `%s'", nullptr);
    constructor_fields = nullptr;
    constructor_unfilled_fields = nullptr;
    return;
  }

  check_init_type_bitfields(constructor_type);

  if (implicit && warn_missing_braces && !missing_braces_mentioned) {
    missing_braces_mentioned = true;
    warning_init("missing braces around initializer%s", " for `%s'", nullptr);
  }

  enter_level(true);
}

tree pop_init_level(int implicit) {
  tree value = nullptr;

  if (implicit == 0)
    while (constructor_stack->implicit)
      process_init_element(pop_init_level(1));

  constructor_stack_entry *p = constructor_stack;
  int size = constructor_type != nullptr ? int_size_in_bytes(constructor_type) : 0;

  if (constructor_type != nullptr)
    output_pending_init_elements(1);

  if (p->replacement_value != nullptr) {
    value = p->replacement_value;
    if (p->next == nullptr && constructor_decl != nullptr && constructor_incremental) {
      value =
          digest_init(constructor_type, value, require_constant_value, require_constant_elements);
      if (constructor_type->code == array_type && as_type(constructor_type)->domain == nullptr) {
        push_obstacks_nochange();
        if (constructor_type->permanent)
          end_temporary_allocation();
        int momentary = suspend_momentary();
        if (constructor_stack->next != nullptr)
          internal_error("pop_init_level: constructor_stack->next is not null");
        if (complete_array_type(constructor_type, value, 0) != 0)
          internal_error("pop_init_level: array type not completed");
        size = int_size_in_bytes(constructor_type);
        resume_momentary(momentary);
        pop_obstacks();
      }
      if (value == error_mark_node || value->code == error_mark)
        assemble_zeros(size);
      else
        output_constant(value, size);
    }
  } else if (constructor_type == nullptr) {
    // A superfluous level has no value.
  } else if (!record_or_union(constructor_type) && constructor_type->code != array_type &&
             !constructor_incremental) {
    if (constructor_elements == nullptr) {
      error_init("empty scalar initializer%s", " for `%s'", nullptr);
      value = error_mark_node;
    } else {
      value = tree_value(constructor_elements);
    }
  } else if (!constructor_incremental) {
    if (constructor_erroneous) {
      value = error_mark_node;
    } else {
      int momentary = suspend_momentary();
      value = build(constructor, constructor_type, nullptr, nreverse(constructor_elements));
      if (constructor_constant)
        value->constant = 1;
      if (constructor_constant && constructor_simple)
        value->static_flag = 1;
      resume_momentary(momentary);
    }
  } else {
    int momentary = suspend_momentary();
    int64_t filled = -1;
    if (record_or_union(constructor_type)) {
      filled = (cst_value(constructor_bit_index) + 7) / 8;
    } else if (constructor_type->code == array_type) {
      if (as_type(constructor_type)->domain == nullptr) {
        tree maxindex = size_binop(minus_expr, constructor_unfilled_index, integer_one_node);
        push_obstacks_nochange();
        if (constructor_type->permanent)
          end_temporary_allocation();
        maxindex = copy_node(maxindex);
        // The sign is read from the index itself: the domain holds it as a
        // size, where -1 reads as a huge positive bound.
        bool negative = tree_int_cst_sgn(maxindex) < 0;
        as_type(constructor_type)->domain = build_index_type(maxindex);
        maxindex->type = as_type(constructor_type)->domain;
        if (pedantic && negative)
          error_with_decl(constructor_decl, "zero or negative array size `%s'");
        layout_type(constructor_type);
        size = int_size_in_bytes(constructor_type);
        pop_obstacks();
      }
      filled = index_byte(constructor_unfilled_index, constructor_type);
    } else if (constructor_fields != nullptr) {
      // An empty brace pair for a scalar that is written as it is read: the
      // variable's label is out already, so it gets its room as zeros.
      error_init("empty scalar initializer%s", " for `%s'", nullptr);
      filled = 0;
    }
    if (filled >= 0)
      pad_zeros(size - filled);
    resume_momentary(momentary);
  }

  constructor_type = p->type;
  constructor_fields = p->fields;
  constructor_index = p->index;
  constructor_range_end = p->range_end;
  constructor_max_index = p->max_index;
  constructor_unfilled_index = p->unfilled_index;
  constructor_unfilled_fields = p->unfilled_fields;
  constructor_bit_index = p->bit_index;
  constructor_elements = p->elements;
  constructor_constant = p->constant;
  constructor_simple = p->simple;
  constructor_erroneous = p->erroneous;
  constructor_pending_elts = p->pending_elts;
  delete constructor_pending_index;
  constructor_pending_index = p->pending_index;
  constructor_depth = p->depth;
  constructor_incremental = p->incremental;
  constructor_error_type = p->error_type;
  restore_spelling_depth(constructor_depth);

  constructor_stack = p->next;
  delete p;

  if (value == nullptr && constructor_stack == nullptr)
    return error_mark_node;
  return value;
}

// ---- Designators -----------------------------------------------------------------

void set_init_index(tree first, tree last) {
  first = strip_nops(first);
  if (last != nullptr)
    last = strip_nops(last);

  if (constructor_type == nullptr)
    return;
  if (constructor_type->code != array_type) {
    error_init("array index in non-array initializer%s", " for `%s'", nullptr);
    return;
  }
  if (first->code != integer_cst || (last != nullptr && last->code != integer_cst)) {
    error_init("nonconstant array index in initializer%s", " for `%s'", nullptr);
  } else if (index_too_large(first) || (last != nullptr && index_too_large(last))) {
    error_init("size of array%s is too large", " `%s'", nullptr);
  } else if (tree_int_cst_lt(first, constructor_unfilled_index)) {
    error_init("duplicate array index in initializer%s", " for `%s'", nullptr);
  } else {
    set_index_value(constructor_index, first);
    if (last != nullptr && tree_int_cst_lt(last, first)) {
      error_init("empty index range in initializer%s", " for `%s'", nullptr);
    } else {
      if (pedantic)
        pedwarn("ANSI C forbids specifying element to initialize");
      constructor_range_end = last;
    }
  }
}

void set_init_label(tree fieldname) {
  if (constructor_type == nullptr)
    return;

  // The members have distinct names: the one named is sought first from the
  // first unfilled member on (designators mostly come in order), then
  // before it, where it is already initialized.
  tree tail = nullptr;
  bool passed = false;
  if (record_or_union(constructor_type)) {
    for (tail = constructor_unfilled_fields; tail != nullptr; tail = tail->chain)
      if (as_decl(tail)->name == fieldname)
        break;
    passed = tail != nullptr;
    if (tail == nullptr)
      for (tail = as_type(constructor_type)->fields; tail != constructor_unfilled_fields;
           tail = tail->chain)
        if (as_decl(tail)->name == fieldname)
          break;
    if (tail == constructor_unfilled_fields && !passed)
      tail = nullptr;
  }

  if (tail == nullptr) {
    error("unknown field `%s' specified in initializer", identifier_pointer(fieldname));
  } else if (!passed) {
    error("field `%s' already initialized", identifier_pointer(fieldname));
  } else {
    constructor_fields = tail;
    if (pedantic)
      pedwarn("ANSI C forbids specifying structure member to initialize");
  }
}

// ---- Elements --------------------------------------------------------------------

void process_init_element(tree value) {
  tree orig_value = value;
  bool string_flag = value != nullptr && value->code == string_cst;

  if (string_flag && constructor_type != nullptr && char_string_array(constructor_type) &&
      integer_zerop(constructor_unfilled_index)) {
    constructor_stack->replacement_value = value;
    return;
  }

  if (constructor_stack->replacement_value != nullptr) {
    error_init("excess elements in struct initializer%s", " after `%s'", nullptr);
    return;
  }

  if (constructor_type == nullptr)
    return;

  while (constructor_stack->implicit && implicit_level_exhausted())
    process_init_element(pop_init_level(1));

  while (true) {
    if (record_or_union(constructor_type)) {
      bool is_union = constructor_type->code == union_type;
      if (constructor_fields == nullptr) {
        pedwarn_init(is_union ? "excess elements in union initializer%s"
                              : "excess elements in struct initializer%s",
                     " after `%s'", nullptr);
        break;
      }
      tree fieldtype = constructor_fields->type;
      if (fieldtype != error_mark_node)
        fieldtype = as_type(fieldtype)->main_variant;
      tree_code fieldcode = fieldtype->code;

      if (value != nullptr && string_flag && char_string_array(fieldtype)) {
        value = orig_value;
      } else if (value != nullptr && value != error_mark_node && value->code != error_mark &&
                 as_type(value->type)->main_variant != fieldtype &&
                 (fieldcode == record_type || fieldcode == array_type || fieldcode == union_type)) {
        push_init_level(1);
        continue;
      }

      if (value != nullptr) {
        push_member_name(constructor_fields);
        output_init_element(value, fieldtype, constructor_fields, 1);
        restore_spelling_depth(constructor_depth);
      } else if (is_union) {
        set_index_value(constructor_bit_index, as_decl(constructor_fields)->size);
        constructor_unfilled_fields = constructor_fields->chain;
      } else {
        set_bit_index_past(constructor_fields);
        constructor_unfilled_fields = constructor_fields->chain;
      }

      if (is_union)
        constructor_fields = nullptr;
      else
        constructor_fields = skip_unnamed_bit_fields(constructor_fields->chain);
      break;
    }

    if (constructor_type->code == array_type) {
      tree elttype = as_type(constructor_type->type)->main_variant;
      tree_code eltcode = elttype->code;

      if (value != nullptr && string_flag && char_string_array(elttype)) {
        value = orig_value;
      } else if (value != nullptr && value != error_mark_node && value->code != error_mark &&
                 as_type(value->type)->main_variant != elttype &&
                 (eltcode == record_type || eltcode == array_type || eltcode == union_type)) {
        push_init_level(1);
        continue;
      }

      if (constructor_max_index != nullptr &&
          tree_int_cst_lt(constructor_max_index, constructor_index)) {
        pedwarn_init("excess elements in array initializer%s", " after `%s'", nullptr);
        break;
      }

      if (constructor_range_end != nullptr && value != nullptr)
        value = save_expr(value);

      // A range goes no further than the array's last element.
      if (constructor_range_end != nullptr && constructor_max_index != nullptr &&
          tree_int_cst_lt(constructor_max_index, constructor_range_end)) {
        pedwarn_init("excess elements in array initializer%s", " after `%s'", nullptr);
        constructor_range_end = constructor_max_index;
      }

      do {
        if (value != nullptr) {
          push_array_bounds(static_cast<int>(tree_int_cst_low(constructor_index)));
          output_init_element(value, elttype, constructor_index, 1);
          restore_spelling_depth(constructor_depth);
        }
        increment_index(constructor_index);
        if (value == nullptr)
          set_index_value(constructor_unfilled_index, constructor_index);
      } while (constructor_range_end != nullptr &&
               !tree_int_cst_lt(constructor_range_end, constructor_index));
      break;
    }

    // The one element of a braced scalar.
    if (constructor_fields == nullptr) {
      pedwarn_init("excess elements in scalar initializer%s", " after `%s'", nullptr);
      break;
    }
    if (value != nullptr)
      output_init_element(value, constructor_type, nullptr, 1);
    constructor_fields = nullptr;
    break;
  }
}
