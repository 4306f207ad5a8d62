// Tree codes and nodes, identifiers, integer constants, predicates and lists.

#include "tree/tree.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/flags.h"
#include "base/services.h"
#include "rtl/machmode.h"
#include "target/target-facts.h"
#include "tree/lang-hooks.h"

// ---- Code tables -----------------------------------------------------------

const char standard_tree_code_type[num_tree_codes] = {
#define DEFTREECODE(SYM, NAME, TYPE, LENGTH) TYPE,
#include "tree/tree.def"
#undef DEFTREECODE
};

// tree.def is expanded once for each table with a different column picked, so the tables share one
// order and are indexed by tree code. A negative length for identifier_node means that its size
// has not been set yet.
const int standard_tree_code_length[num_tree_codes] = {
#define DEFTREECODE(SYM, NAME, TYPE, LENGTH) LENGTH,
#include "tree/tree.def"
#undef DEFTREECODE
};

const char *const standard_tree_code_name[num_tree_codes] = {
#define DEFTREECODE(SYM, NAME, TYPE, LENGTH) NAME,
#include "tree/tree.def"
#undef DEFTREECODE
};

// Writable copies of the standard tables, filled by init_tree_codes. Until then they are null, and
// code_length reads the standard table instead.
char *tree_code_type;
int *tree_code_length;
const char **tree_code_name;

tree error_mark_node;
tree void_type_node;
tree integer_type_node;
tree sizetype;
tree integer_zero_node;
tree integer_one_node;
tree size_zero_node;
tree size_one_node;

int in_system_header;
int next_decl_uid;
// Type numbers start at 1 while declaration numbers start at 0, so no type gets the number 0
// before the counter wraps.
int next_type_uid = 1;

lang_tree_hooks lang_hooks;

namespace {

// Size in bytes of an identifier node, set once by the front end.
size_t identifier_node_size;

int code_length(tree_code code) {
  return tree_code_length != nullptr ? tree_code_length[code] : standard_tree_code_length[code];
}

size_t expression_size(int length) {
  return expression_operands_offset + static_cast<size_t>(length) * sizeof(tree_operand_slot);
}

size_t vec_size(int length) {
  return vec_elts_offset + static_cast<size_t>(length) * sizeof(tree);
}

// Clearing the memory is something the constructors rely on: they set just the fields that are not
// zero, so chains, operands and flags start out empty.
tree alloc_node(obstack *ob, size_t size) {
  void *p = obstack_alloc(ob, size);
  memset(p, 0, size);
  return static_cast<tree>(p);
}

// How the diagnostics read a declaration.
const char *diagnostic_decl_file(tree decl) {
  return as_decl(decl)->file;
}
int diagnostic_decl_line(tree decl) {
  return as_decl(decl)->line;
}
int diagnostic_decl_in_system_header(tree decl) {
  return as_decl(decl)->in_system_header;
}
const char *diagnostic_decl_name_text(tree decl) {
  // An unnamed declaration gives a null text, which the code behind ir_access has to expect.
  tree name = as_decl(decl)->name;
  return name != nullptr ? identifier_pointer(name) : nullptr;
}

} // namespace

void init_tree_codes() {
  ir_access.decl_file = diagnostic_decl_file;
  ir_access.decl_line = diagnostic_decl_line;
  ir_access.decl_in_system_header = diagnostic_decl_in_system_header;
  ir_access.decl_name_text = diagnostic_decl_name_text;

  // This has to run before set_identifier_size, which stores the identifier length only if the
  // writable table exists. The copies start with the standard values.
  tree_code_type = static_cast<char *>(xmalloc(sizeof standard_tree_code_type));
  memcpy(tree_code_type, standard_tree_code_type, sizeof standard_tree_code_type);
  tree_code_length = static_cast<int *>(xmalloc(sizeof standard_tree_code_length));
  memcpy(tree_code_length, standard_tree_code_length, sizeof standard_tree_code_length);
  tree_code_name = static_cast<const char **>(xmalloc(sizeof standard_tree_code_name));
  memcpy(tree_code_name, standard_tree_code_name, sizeof standard_tree_code_name);
}

// ---- Nodes -----------------------------------------------------------------

size_t tree_node_size(tree_code code) {
  switch (tree_code_class(code)) {
  case 'e':
  case 'r':
  case '1':
  case '2':
  case '<':
  case 's':
    return expression_size(code_length(code));
  case 'b':
    return sizeof(tree_block);
  case 't':
    return sizeof(type_node);
  case 'd':
    return sizeof(declaration_node);
  case 'c':
    switch (code) {
    case integer_cst:
      return sizeof(tree_int_cst);
    case real_cst:
      return sizeof(tree_real_cst);
    case complex_cst:
      return sizeof(tree_complex);
    case string_cst:
      return sizeof(tree_string);
    default:
      // Constants without a structure of their own are a header followed by as many tree pointers
      // as the length table says.
      return sizeof(tree_header) + static_cast<size_t>(code_length(code)) * sizeof(tree);
    }
  case 'x':
    switch (code) {
    case identifier_node:
      if (code_length(code) < 0)
        internal_error("tree_node_size: set_identifier_size has not been called");
      return identifier_node_size;
    case op_identifier:
    case tree_list:
      return sizeof(tree_list_node);
    case tree_vec:
      // The code alone does not tell the length of a vector, so this is the size for one element.
      // make_tree_vec and copy_node compute the real size from the length.
      return vec_size(1);
    case error_mark:
      // Code that meets an erroneous type or declaration reads its fields
      // as it would a real one's: the node has room for either, all empty.
      return std::max(sizeof(type_node), sizeof(declaration_node));
    default:
      return sizeof(tree_header) + static_cast<size_t>(code_length(code)) * sizeof(tree);
    }
  default:
    internal_error("tree_node_size: unhandled tree code class");
  }
}

tree make_node(tree_code code) {
  char cls = tree_code_class(code);
  obstack *ob;
  switch (cls) {
  case 'e':
  case 'r':
  case '1':
  case '2':
  case '<':
  case 's':
    ob = expression_obstack;
    // A bind_expr is stored with blocks and declarations instead of with the other expressions,
    // unless expressions are permanent anyway.
    if (code == bind_expr && expression_obstack != &permanent_obstack)
      ob = saveable_obstack;
    break;
  case 'b':
  case 'd':
  case 't':
    // Blocks, declarations and types are permanent if the current allocation is, and otherwise go
    // on saveable_obstack even when current_obstack is some other one.
    ob = current_obstack == &permanent_obstack ? &permanent_obstack : saveable_obstack;
    // Inside a nested function a parameter is placed with the containing function's storage, so it
    // does not depend on the storage of the nested one.
    if (code == parm_decl && ob != &permanent_obstack && current_function_decl != nullptr) {
      tree context = decl_function_context(current_function_decl);
      if (context != nullptr)
        ob = saved_function_maybepermanent_obstack(context);
    }
    break;
  case 'c':
    ob = expression_obstack;
    break;
  case 'x':
    // Identifiers are made permanent whatever the current obstack is, because the identifier table
    // goes on pointing to them.
    ob = code == identifier_node ? &permanent_obstack : current_obstack;
    break;
  default:
    internal_error("make_node: unhandled tree code class");
  }

  tree t = alloc_node(ob, tree_node_size(code));
  t->code = code;
  t->permanent = ob == &permanent_obstack;

  switch (cls) {
  case 'c':
    t->constant = 1;
    break;
  case 'd': {
    declaration_node *d = as_decl(t);
    if (code != function_decl)
      d->align = 1;
    // Declarations that are not permanent are left unmarked, even in a system header.
    d->in_system_header = in_system_header && t->permanent;
    d->line = lineno;
    d->file = input_filename != nullptr ? input_filename : "<built-in>";
    d->uid = next_decl_uid++;
    break;
  }
  case 's':
    t->side_effects = 1;
    t->type = void_type_node;
    break;
  case 't': {
    type_node *ty = as_type(t);
    ty->uid = next_type_uid++;
    ty->align = 1;
    ty->main_variant = t;
    // The obstack is remembered because later steps need it: build_type_copy and
    // build_pointer_type allocate beside the type, and type_hash_canon frees a duplicate from it.
    ty->obstack = ob;
    ty->attributes = nullptr;
    break;
  }
  default:
    break;
  }
  return t;
}

tree copy_node(tree node) {
  // For a vector the size must come from its own length, since tree_node_size counts one element
  // and would cut off the rest.
  size_t size =
      node->code == tree_vec ? vec_size(as_vec(node)->length) : tree_node_size(node->code);
  tree t = static_cast<tree>(obstack_copy(current_obstack, node, size));
  t->chain = nullptr;
  // A copy is for changing: its operands are walked anew.
  t->calls_preexpanded = 0;
  t->calls_preexpanded_flush = 0;
  char cls = tree_code_class(t->code);
  if (cls == 'd') {
    as_decl(t)->uid = next_decl_uid++;
  } else if (cls == 't') {
    // The copy is a type with its own number, but its main_variant, next_variant and cached
    // pointer types are still those of the original. The caller has to correct them, as
    // build_type_copy and substitute_in_type do.
    as_type(t)->uid = next_type_uid++;
    as_type(t)->obstack = current_obstack;
  }
  // The flag copied from the original describes the original's storage, so it is computed again
  // for the copy's.
  t->permanent = current_obstack == &permanent_obstack;
  return t;
}

tree copy_list(tree list) {
  if (list == nullptr)
    return nullptr;
  // Just the list cells are copied; purposes and values are shared with the old list.
  tree head = copy_node(list);
  tree prev = head;
  for (tree next = list->chain; next != nullptr; next = next->chain) {
    prev->chain = copy_node(next);
    prev = prev->chain;
  }
  return head;
}

// ---- Identifiers -----------------------------------------------------------

namespace {

// Open hashing over a power-of-two number of buckets, doubled whenever the
// table holds more than two identifiers a bucket; an identifier's chain field
// links its bucket.
constexpr size_t initial_identifier_buckets = 1024;
std::vector<tree> id_buckets(initial_identifier_buckets);
size_t id_count;
// While this is 0 the prefixes are still recorded, so a name made before start_identifier_warnings
// can be mentioned in a later warning.
int do_identifier_warnings;

// -Wid-clash: for each text of id_clash_len characters, the identifier
// made most recently whose name begins with it.
std::unordered_map<std::string, tree> clash_prefixes;

// The mask works because the number of buckets is a power of two: with 1024 buckets the low ten
// bits of the hash are the index.
size_t bucket_index(uint32_t hash, size_t buckets) {
  return hash & (buckets - 1);
}

void grow_identifier_table() {
  std::vector<tree> bigger(id_buckets.size() * 2);
  for (tree head : id_buckets)
    for (tree idp = head, next; idp != nullptr; idp = next) {
      next = idp->chain;
      tree_identifier *id = as_identifier(idp);
      // The hash is computed again from the text, as the node does not store it. The new size is
      // passed explicitly because id_buckets is still the old table until the swap.
      tree &slot = bigger[bucket_index(identifier_hash(id->text, id->length), bigger.size())];
      idp->chain = slot;
      slot = idp;
    }
  id_buckets.swap(bigger);
}

// The "identical in first N characters" warning, for an identifier about to
// be made: names the identifier made last that begins with the same
// id_clash_len characters.
void check_identifier_clash(const char *text, int len) {
  // Every two names agree in their first 0 characters: a length of 0 asks
  // for no check.
  if (id_clash_len <= 0 || len < id_clash_len)
    return;
  // The test above ensures that the text has at least id_clash_len characters to read. With a
  // length of 8, "identifier_a" and "identifier_b" share the key "identifi".
  std::string prefix(text, static_cast<size_t>(id_clash_len));
  auto it = clash_prefixes.find(prefix);
  if (it != clash_prefixes.end() && do_identifier_warnings)
    warning("`%s' and `%s' identical in first %d characters", identifier_pointer(it->second), text,
            id_clash_len);
}

void record_identifier_prefix(tree idp, int len) {
  if (id_clash_len <= 0 || len < id_clash_len)
    return;
  // This runs after the node exists and after the clash check, so a new name is compared with its
  // predecessor and not with itself. It then replaces the predecessor.
  clash_prefixes[std::string(identifier_pointer(idp), static_cast<size_t>(id_clash_len))] = idp;
}

} // namespace

// The old nodes are not freed, but they are no longer found: the same text gets a new node
// afterwards, so names from before and after the call must not be compared by pointer.
void clear_identifier_table() {
  id_buckets.assign(initial_identifier_buckets, nullptr);
  id_count = 0;
  clash_prefixes.clear();
  do_identifier_warnings = 0;
}

uint32_t identifier_hash(const char *text, int length) {
  // FNV-1a over every byte.
  uint32_t h = 2166136261u;
  for (int i = 0; i < length; i++) {
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // change the hash from host to host.
    h ^= static_cast<unsigned char>(text[i]);
    h *= 16777619u;
  }
  return h;
}

size_t identifier_count() {
  return id_count;
}
size_t identifier_bucket_count() {
  return id_buckets.size();
}

tree get_identifier(const char *text) {
  int len = static_cast<int>(strlen(text));
  uint32_t hash = identifier_hash(text, len);
  // Each spelling has one node as long as the table is not cleared, so names can be compared by
  // pointer. bucket refers into id_buckets and is valid until the table grows, which is why growth
  // comes last.
  tree &bucket = id_buckets[bucket_index(hash, id_buckets.size())];
  for (tree idp = bucket; idp != nullptr; idp = idp->chain) {
    tree_identifier *id = as_identifier(idp);
    if (id->length == len && memcmp(id->text, text, static_cast<size_t>(len)) == 0)
      return idp;
  }

  if (warn_id_clash)
    check_identifier_clash(text, len);

  if (code_length(identifier_node) < 0)
    internal_error("get_identifier: the front end has not called set_identifier_size");
  tree idp = make_node(identifier_node);
  tree_identifier *id = as_identifier(idp);
  id->length = len;
  // The text is copied with a terminating zero, so the caller may reuse its buffer.
  id->text = static_cast<const char *>(obstack_copy0(&permanent_obstack, text, len));
  idp->chain = bucket;
  bucket = idp;
  if (warn_id_clash)
    record_identifier_prefix(idp, len);
  // With 1024 buckets the 2049th identifier doubles the table.
  if (++id_count > 2 * id_buckets.size())
    grow_identifier_table();
  return idp;
}

void set_identifier_size(int size) {
  size_t bytes = static_cast<size_t>(size);
  // A front end may ask for room for its own fields, but the node is not made smaller than the
  // fields used here.
  if (bytes < sizeof(tree_identifier))
    bytes = sizeof(tree_identifier);
  identifier_node_size = bytes;
  // The length is the space after the header, in pointers and rounded up: with 8-byte pointers, 20
  // extra bytes count as 3. Since it is not negative, it also ends the state in which
  // get_identifier refuses to work.
  int words = static_cast<int>((bytes - sizeof(tree_header) + sizeof(tree) - 1) / sizeof(tree));
  if (tree_code_length != nullptr)
    tree_code_length[identifier_node] = words;
}

void start_identifier_warnings() {
  do_identifier_warnings = 1;
}

// ---- Integer constants and other constant nodes ----------------------------

tree build_int_2_wide(uint32_t low, int32_t high) {
  // The value is held as 64 bits in two words: 5 is low 5, high 0, and -1 is low 0xffffffff, high
  // -1. The type starts as integer_type_node; callers that need another replace it, as
  // build_index_type does with sizetype.
  tree t = make_node(integer_cst);
  as_int_cst(t)->low = low;
  as_int_cst(t)->high = high;
  t->type = integer_type_node;
  return t;
}

tree build_string(int length, const char *str) {
  tree s = make_node(string_cst);
  as_string(s)->length = length;
  // The bytes are copied by length, so the string may contain zeros, and one more zero follows
  // them. The node has no type yet; setting it is left to the caller.
  as_string(s)->pointer =
      static_cast<const char *>(obstack_copy0(saveable_obstack, str, static_cast<size_t>(length)));
  return s;
}

tree build_complex(tree real, tree imag) {
  tree t = make_node(complex_cst);
  as_complex(t)->real = real;
  as_complex(t)->imag = imag;
  // The complex type is derived from the real part alone, so the imaginary part is expected to
  // have the same type.
  t->type = build_complex_type(real->type);
  set_tree_overflow(t, tree_overflow(real) || tree_overflow(imag));
  set_tree_constant_overflow(t, tree_constant_overflow(real) || tree_constant_overflow(imag));
  return t;
}

tree make_tree_vec(int len) {
  // make_node cannot be used because it does not know the length. The elements start as null.
  tree t = alloc_node(current_obstack, vec_size(len));
  t->code = tree_vec;
  as_vec(t)->length = len;
  t->permanent = current_obstack == &permanent_obstack;
  return t;
}

// ---- Predicates ------------------------------------------------------------

namespace {

bool conversion_code_p(tree_code code) {
  return code == nop_expr || code == convert_expr || code == non_lvalue_expr;
}

} // namespace

tree strip_nops(tree t) {
  while (conversion_code_p(t->code)) {
    tree op = tree_operand(t, 0);
    // A conversion is removed only if it keeps the machine mode. One between int and unsigned int
    // is looked through, while one that narrows to char stays, as it may change the value. The
    // result can therefore differ from t in signedness.
    if (op == nullptr || op == error_mark_node || t->type == nullptr || op->type == nullptr ||
        as_type(t->type)->mode != as_type(op->type)->mode)
      break;
    t = op;
  }
  return t;
}

namespace {

bool power_of_two_p(uint32_t x) {
  // Clearing the lowest set bit leaves 0 for a power of two: 8 & 7 is 0, but 6 & 5 is 4. Zero
  // would pass that test and is excluded first.
  return x != 0 && (x & (x - 1)) == 0;
}

} // namespace

int integer_zerop(tree expr) {
  expr = strip_nops(expr);
  if (expr->code == integer_cst)
    return tree_int_cst_low(expr) == 0 && tree_int_cst_high(expr) == 0;
  if (expr->code == complex_cst)
    return integer_zerop(as_complex(expr)->real) && integer_zerop(as_complex(expr)->imag);
  return 0;
}

int integer_onep(tree expr) {
  expr = strip_nops(expr);
  if (expr->code == integer_cst)
    return tree_int_cst_low(expr) == 1 && tree_int_cst_high(expr) == 0;
  // The complex one is 1 + 0i, so the imaginary part is tested for zero.
  if (expr->code == complex_cst)
    return integer_onep(as_complex(expr)->real) && integer_zerop(as_complex(expr)->imag);
  return 0;
}

int integer_all_onesp(tree expr) {
  expr = strip_nops(expr);
  if (expr->code == complex_cst)
    return integer_all_onesp(as_complex(expr)->real) && integer_zerop(as_complex(expr)->imag);
  if (expr->code != integer_cst)
    return 0;
  uint32_t low = tree_int_cst_low(expr);
  int32_t high = tree_int_cst_high(expr);
  // A signed constant is held sign-extended, so -1 has both words full of ones whatever the width
  // of its type.
  if (!type_unsigned(expr->type))
    return low == 0xffffffffu && high == -1;
  // For an unsigned type the ones reach just as far as its mode: 0xffff for 16 bits. Widths from
  // 32 up are handled separately because shifting a 32-bit value by 32 is undefined.
  int prec = get_mode_bitsize(as_type(expr->type)->mode);
  if (prec < 32)
    return low == (1u << prec) - 1;
  if (prec > 64)
    internal_error("integer_all_onesp: precision above 64");
  if (low != 0xffffffffu)
    return 0;
  if (prec == 64)
    return high == -1;
  // The high word holds the bits beyond 32: a 40-bit type needs 0xff there, and a 32-bit type
  // needs 0.
  return static_cast<uint32_t>(high) == (prec == 32 ? 0u : (1u << (prec - 32)) - 1);
}

int integer_pow2p(tree expr) {
  expr = strip_nops(expr);
  if (expr->code == complex_cst)
    return integer_pow2p(as_complex(expr)->real) && integer_zerop(as_complex(expr)->imag);
  if (expr->code != integer_cst)
    return 0;
  uint32_t low = tree_int_cst_low(expr);
  uint32_t high = static_cast<uint32_t>(tree_int_cst_high(expr));
  // The single bit may lie in either word while the other is zero: 2 to the power 33 is high 2,
  // low 0. The high word is taken as unsigned, so a lone sign bit counts too.
  return (high == 0 && power_of_two_p(low)) || (low == 0 && power_of_two_p(high));
}

bool really_constant_p(tree exp) {
  // Unlike strip_nops, this also looks through conversions that change the mode.
  while (conversion_code_p(exp->code))
    exp = tree_operand(exp, 0);
  return exp->constant;
}

namespace {

// Double-word comparison a < b: the high words as the flag says, then the
// low words unsigned.
bool double_lt(uint32_t al, int32_t ah, uint32_t bl, int32_t bh, bool uns) {
  // With high words -1 and 0, a is smaller if signed, but larger if unsigned, where -1 reads as
  // 0xffffffff.
  if (ah != bh)
    return uns ? static_cast<uint32_t>(ah) < static_cast<uint32_t>(bh) : ah < bh;
  return al < bl;
}

} // namespace

bool int_fits_type_p(tree c, tree type) {
  // The signedness comes from the type and not from the constant: -1 tested against an unsigned
  // type reads as a huge value and exceeds its maximum. A bound that is missing or not constant is
  // not checked, so the value passes on that side.
  bool uns = type_unsigned(type);
  uint32_t cl = tree_int_cst_low(c);
  int32_t ch = tree_int_cst_high(c);
  tree max = as_type(type)->max;
  tree min = as_type(type)->min;
  if (max != nullptr && max->code == integer_cst &&
      double_lt(tree_int_cst_low(max), tree_int_cst_high(max), cl, ch, uns))
    return 0;
  if (min != nullptr && min->code == integer_cst &&
      double_lt(cl, ch, tree_int_cst_low(min), tree_int_cst_high(min), uns))
    return 0;
  return 1;
}

int tree_int_cst_equal(tree t1, tree t2) {
  if (t1 == t2)
    return 1;
  // The types are not compared, so a zero of int equals a zero of sizetype. Null is accepted on
  // either side, which same_bound needs for types without bounds.
  if (t1 == nullptr || t2 == nullptr)
    return 0;
  return t1->code == integer_cst && t2->code == integer_cst &&
         tree_int_cst_low(t1) == tree_int_cst_low(t2) &&
         tree_int_cst_high(t1) == tree_int_cst_high(t2);
}

int tree_int_cst_lt(tree t1, tree t2) {
  if (t1 == t2)
    return 0;
  // The signedness of t1 governs both operands, so the two should agree in it.
  return double_lt(tree_int_cst_low(t1), tree_int_cst_high(t1), tree_int_cst_low(t2),
                   tree_int_cst_high(t2), type_unsigned(t1->type));
}

int tree_int_cst_sgn(tree t) {
  if (tree_int_cst_low(t) == 0 && tree_int_cst_high(t) == 0)
    return 0;
  // An unsigned value that is not zero is positive even with its top bit set.
  if (type_unsigned(t->type))
    return 1;
  return tree_int_cst_high(t) < 0 ? -1 : 1;
}

// ---- Structural equality ---------------------------------------------------

int simple_cst_equal(tree t1, tree t2) {
  // There are three answers: 1 for equal, 0 for different and -1 when the codes cannot be judged
  // here. A caller must test for 1 and not merely for nonzero, or it would take -1 as equal.
  if (t1 == t2)
    return 1;
  if (t1 == nullptr || t2 == nullptr)
    return 0;

  // Conversions are skipped on either side without a look at their types. Where the type matters,
  // the caller checks it, as type_list_equal does.
  if (conversion_code_p(t1->code)) {
    if (conversion_code_p(t2->code))
      return simple_cst_equal(tree_operand(t1, 0), tree_operand(t2, 0));
    return simple_cst_equal(tree_operand(t1, 0), t2);
  }
  if (conversion_code_p(t2->code))
    return simple_cst_equal(t1, tree_operand(t2, 0));

  tree_code code = t1->code;
  if (code != t2->code)
    return 0;

  switch (code) {
  case integer_cst:
    return tree_int_cst_low(t1) == tree_int_cst_low(t2) &&
           tree_int_cst_high(t1) == tree_int_cst_high(t2);
  case real_cst:
    return ereal_cmp(as_real_cst(t1)->value, as_real_cst(t2)->value) == 0;
  case string_cst:
    return as_string(t1)->length == as_string(t2)->length &&
           memcmp(as_string(t1)->pointer, as_string(t2)->pointer,
                  static_cast<size_t>(as_string(t1)->length)) == 0;
  case constructor:
    internal_error("simple_cst_equal: unexpected constructor");
  case save_expr_code:
    return simple_cst_equal(tree_operand(t1, 0), tree_operand(t2, 0));
  case call_expr: {
    int cmp = simple_cst_equal(tree_operand(t1, 0), tree_operand(t2, 0));
    // A result of 0 or -1 is passed on as it is, so that undecided does not turn into different.
    if (cmp <= 0)
      return cmp;
    return simple_cst_list_equal(tree_operand(t1, 1), tree_operand(t2, 1));
  }
  case target_expr: {
    // An unnamed target without rtl is a placeholder: any two are equal.
    auto anonymous = [](tree target) {
      return target->code == var_decl && as_decl(target)->name == nullptr &&
             as_decl(target)->rtl == nullptr;
    };
    int cmp;
    if (anonymous(tree_operand(t1, 0)) || anonymous(tree_operand(t2, 0)))
      cmp = 1;
    else
      cmp = simple_cst_equal(tree_operand(t1, 0), tree_operand(t2, 0));
    if (cmp <= 0)
      return cmp;
    return simple_cst_equal(tree_operand(t1, 1), tree_operand(t2, 1));
  }
  case with_cleanup_expr: {
    int cmp = simple_cst_equal(tree_operand(t1, 0), tree_operand(t2, 0));
    if (cmp <= 0)
      return cmp;
    return simple_cst_equal(tree_operand(t1, 2), tree_operand(t2, 2));
  }
  case component_ref:
    // The field must be the same declaration; the object it is taken from is compared by
    // structure.
    if (tree_operand(t1, 1) == tree_operand(t2, 1))
      return simple_cst_equal(tree_operand(t1, 0), tree_operand(t2, 0));
    return 0;
  // One and the same declaration was accepted at the top, so two that arrive here are different.
  case var_decl:
  case parm_decl:
  case const_decl:
  case function_decl:
    return 0;
  default:
    break;
  }

  // Codes past the standard ones have no entry in the standard tables, so no answer is attempted.
  if (code >= num_tree_codes)
    return -1;
  if (tree_code_expression_p(code)) {
    int length = code_length(code);
    for (int i = 0; i < length; i++) {
      // The operands are compared in order, and the first result other than 1 decides the whole,
      // including an undecided -1.
      int cmp = simple_cst_equal(tree_operand(t1, i), tree_operand(t2, i));
      if (cmp != 1)
        return cmp;
    }
    return 1;
  }
  return -1;
}

int simple_cst_list_equal(tree l1, tree l2) {
  while (l1 != nullptr && l2 != nullptr) {
    // An undecided pair makes the lists different here: the result is 0 or 1, not -1.
    if (simple_cst_equal(tree_value(l1), tree_value(l2)) != 1)
      return 0;
    l1 = l1->chain;
    l2 = l2->chain;
  }
  return l1 == l2;
}

// ---- Lists -----------------------------------------------------------------

tree tree_cons(tree purpose, tree value, tree chain) {
  // The cell is taken from current_obstack, which is what lets cons_on choose the storage by
  // switching that variable for the length of the call.
  tree node = alloc_node(current_obstack, sizeof(tree_list_node));
  node->code = tree_list;
  node->permanent = current_obstack == &permanent_obstack;
  node->chain = chain;
  tree_purpose(node) = purpose;
  tree_value(node) = value;
  return node;
}

tree build_tree_list(tree purpose, tree value) {
  tree t = make_node(tree_list);
  tree_purpose(t) = purpose;
  tree_value(t) = value;
  return t;
}

namespace {

tree cons_on(obstack *ob, tree purpose, tree value, tree chain) {
  obstack *saved = current_obstack;
  current_obstack = ob;
  tree node = tree_cons(purpose, value, chain);
  current_obstack = saved;
  return node;
}

} // namespace

tree perm_tree_cons(tree purpose, tree value, tree chain) {
  return cons_on(&permanent_obstack, purpose, value, chain);
}

tree temp_tree_cons(tree purpose, tree value, tree chain) {
  return cons_on(&temporary_obstack, purpose, value, chain);
}

tree saveable_tree_cons(tree purpose, tree value, tree chain) {
  return cons_on(saveable_obstack, purpose, value, chain);
}

tree decl_tree_cons(tree purpose, tree value, tree chain) {
  return cons_on(&temp_decl_obstack, purpose, value, chain);
}

tree build_decl_list(tree purpose, tree value) {
  obstack *saved = current_obstack;
  current_obstack = &temp_decl_obstack;
  tree node = build_tree_list(purpose, value);
  current_obstack = saved;
  return node;
}

tree chainon(tree op1, tree op2) {
  if (op1 == nullptr)
    return op2;
  tree last = tree_last(op1);
  // If op2 already contains the last cell of op1, linking them would close a loop and later walks
  // would not end. The check comes before the link, so op1 is still intact when the error is
  // raised.
  for (tree t = op2; t != nullptr; t = t->chain)
    if (t == last)
      internal_error("chainon: the chain would become circular");
  last->chain = op2;
  return op1;
}

tree tree_last(tree chain) {
  if (chain == nullptr)
    return nullptr;
  while (chain->chain != nullptr)
    chain = chain->chain;
  return chain;
}

int list_length(tree t) {
  int len = 0;
  for (; t != nullptr; t = t->chain)
    len++;
  return len;
}

tree nreverse(tree t) {
  tree prev = nullptr;
  while (t != nullptr) {
    // The successor is read before the link is turned round. The list is reversed in place: 1, 2,
    // 3 becomes 3, 2, 1, and the old head is now the last cell, so the caller must keep the
    // result.
    tree next = t->chain;
    t->chain = prev;
    prev = t;
    t = next;
  }
  return prev;
}

tree value_member(tree elem, tree list) {
  // Values are compared by node identity. The cell found is returned, so a search can be resumed
  // from its chain.
  for (; list != nullptr; list = list->chain)
    if (tree_value(list) == elem)
      return list;
  return nullptr;
}

tree purpose_member(tree elem, tree list) {
  for (; list != nullptr; list = list->chain)
    if (tree_purpose(list) == elem)
      return list;
  return nullptr;
}

tree binfo_member(tree elem, tree list) {
  for (; list != nullptr; list = list->chain)
    if (list->type == elem)
      return list;
  return nullptr;
}

int chain_member(tree elem, tree chain) {
  for (; chain != nullptr; chain = chain->chain)
    if (chain == elem)
      return 1;
  return 0;
}

int chain_member_value(tree elem, tree chain) {
  for (; chain != nullptr; chain = chain->chain)
    if (tree_value(chain) == elem)
      return 1;
  return 0;
}

int chain_member_purpose(tree elem, tree chain) {
  for (; chain != nullptr; chain = chain->chain)
    if (tree_purpose(chain) == elem)
      return 1;
  return 0;
}

tree listify(tree chain) {
  tree result = nullptr;
  // The elements are wrapped in new cells and their own chain stays as it is. tree_cons adds at
  // the front, so the result has to be reversed to regain the order.
  for (tree t = chain; t != nullptr; t = t->chain)
    result = tree_cons(nullptr, t, result);
  return nreverse(result);
}

// ---- Set constructors ------------------------------------------------------

tree get_set_constructor_bits(tree init, char *buffer, int bit_size) {
  tree non_const = nullptr;
  memset(buffer, 0, static_cast<size_t>(bit_size));
  tree domain = as_type(init->type)->domain;
  // buffer uses one char per set member, and index 0 stands for the lowest value of the domain.
  int32_t domain_min = static_cast<int32_t>(tree_int_cst_low(as_type(domain)->min));

  for (tree vals = tree_operand(init, 1); vals != nullptr; vals = vals->chain) {
    tree purpose = tree_purpose(vals);
    tree value = tree_value(vals);
    // Elements that are not constant cannot be placed here. They are collected, last one first,
    // and returned for the caller to deal with.
    if (value->code != integer_cst || (purpose != nullptr && purpose->code != integer_cst)) {
      non_const = tree_cons(purpose, value, non_const);
    } else if (purpose != nullptr) {
      // The subtraction is done in 64 bits so that it cannot overflow. With a domain starting at
      // 10, the range 12 to 14 sets entries 2, 3 and 4.
      int64_t lo =
          static_cast<int64_t>(static_cast<int32_t>(tree_int_cst_low(purpose))) - domain_min;
      int64_t hi = static_cast<int64_t>(static_cast<int32_t>(tree_int_cst_low(value))) - domain_min;
      if (lo < 0 || lo >= bit_size || hi < 0 || hi >= bit_size)
        internal_error("get_set_constructor_bits: range outside the set");
      for (int64_t i = lo; i <= hi; i++)
        buffer[i] = 1;
    } else {
      int64_t i = static_cast<int64_t>(static_cast<int32_t>(tree_int_cst_low(value))) - domain_min;
      if (i < 0 || i >= bit_size) {
        error("invalid initializer for bit string");
        return nullptr;
      }
      buffer[i] = 1;
    }
  }
  return non_const;
}

tree get_set_constructor_bytes(tree init, unsigned char *buffer, int wd_size) {
  int bit_size = wd_size * 8;
  // The extra byte keeps the request above zero when wd_size is 0.
  char *bits = static_cast<char *>(xmalloc(static_cast<size_t>(bit_size) + 1));
  tree non_const = get_set_constructor_bits(init, bits, bit_size);
  memset(buffer, 0, static_cast<size_t>(wd_size));
  bool big_endian = bytes_big_endian();
  // Eight entries are packed into a byte, counted from the top bit on a big-endian target and from
  // the bottom bit otherwise. Entry 10 goes to byte 1, as 0x20 in the first case and 0x04 in the
  // second.
  for (int i = 0; i < bit_size; i++)
    if (bits[i])
      buffer[i / 8] |= static_cast<unsigned char>(1u << (big_endian ? 7 - i % 8 : i % 8));
  free(bits);
  return non_const;
}
