// Types: qualified variants, the type hash that makes equal derived types one
// node, attribute lists, the derived-type builders and the size queries.

#include <cstring>

#include <vector>

#include "base/services.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

// ---- Variants --------------------------------------------------------------

tree build_type_variant(tree type, int constp, int volatilep) {
  // The flags are reduced to 0 or 1 because the search compares them by equality: a constp of 4
  // must still match a stored 1.
  unsigned c = constp ? 1 : 0;
  unsigned v = volatilep ? 1 : 0;
  tree name = as_type(type)->name;
  // The walk starts at the main variant, so the answer does not depend on which variant was passed
  // in. The name has to match as well as the qualifiers; otherwise a variant made for one typedef
  // name could be returned for a type that goes by another.
  for (tree t = as_type(type)->main_variant; t != nullptr; t = as_type(t)->next_variant)
    if (t->readonly == c && t->volatile_flag == v && as_type(t)->name == name)
      return t;
  // The copy is already linked into the variant chain but still carries the qualifiers of type.
  // Setting them here lets the next request for the same combination find it.
  tree t = build_type_copy(type);
  t->readonly = c;
  t->volatile_flag = v;
  return t;
}

// The copy is made on the obstack of the original, so that it lives as long as the type it was
// copied from. copy_node takes its obstack from current_obstack, hence the switch around the call.
tree build_type_copy(tree type) {
  obstack *ambient = current_obstack;
  current_obstack = as_type(type)->obstack;
  tree t = copy_node(type);
  current_obstack = ambient;
  // copy_node also copied the cached pointer and reference types, which lead to the original. Left
  // in place, build_pointer_type on the copy would return a pointer to the wrong type.
  as_type(t)->pointer_to_this = nullptr;
  as_type(t)->reference_to_this = nullptr;
  tree main = as_type(t)->main_variant;
  // The copy goes in directly behind the main variant, which stays the head: a chain main, A
  // becomes main, t, A.
  as_type(t)->next_variant = as_type(main)->next_variant;
  as_type(main)->next_variant = t;
  return t;
}

// Moves one type from its variant chain into the chain of new_main. The predecessor in the old
// chain is relinked first, while next_variant of type still names its old successor; after that
// the field can be reused for the new chain.
void change_main_variant(tree type, tree new_main) {
  tree old_main = as_type(type)->main_variant;
  for (tree t = old_main; t != nullptr; t = as_type(t)->next_variant)
    if (as_type(t)->next_variant == type) {
      as_type(t)->next_variant = as_type(type)->next_variant;
      break;
    }
  as_type(type)->main_variant = new_main;
  as_type(type)->next_variant = as_type(new_main)->next_variant;
  as_type(new_main)->next_variant = type;
}

// ---- The type hash ---------------------------------------------------------

namespace {

// One link of a bucket. The hash code is stored so that growth can place the entry again without
// knowing which builder computed the code, or how.
struct type_hash_entry {
  type_hash_entry *next;
  int hashcode;
  tree type;
};

// Open hashing over a power-of-two number of buckets, doubled whenever the
// table holds more than two types a bucket.
constexpr size_t initial_type_buckets = 256;
// The size must stay a power of two, because bucket_of uses size - 1 as a mask: 256 buckets give
// the mask 0xff.
std::vector<type_hash_entry *> type_hash_table(initial_type_buckets);
size_t type_count;

size_t bucket_of(int hashcode) {
  // The hash codes are sums of node hashes and small integers: mix them
  // before taking the low bits.
  uint32_t h = static_cast<uint32_t>(hashcode);
  // The shifts bring high bits down before the mask drops them, so codes that differ only in their
  // upper half can still reach different buckets.
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  return h & (type_hash_table.size() - 1);
}

void grow_type_hash_table() {
  // After the swap, old holds the former buckets and type_hash_table is the empty table of twice
  // the size. bucket_of reads the size of type_hash_table, so inside the loop it already yields
  // the new positions.
  std::vector<type_hash_entry *> old(type_hash_table.size() * 2);
  old.swap(type_hash_table);
  for (type_hash_entry *head : old)
    for (type_hash_entry *h = head, *next; h != nullptr; h = next) {
      // The successor is read before h->next is overwritten, or the rest of the old bucket would
      // be lost.
      next = h->next;
      type_hash_entry *&slot = type_hash_table[bucket_of(h->hashcode)];
      h->next = slot;
      slot = h;
    }
}

// A canonical type gets its layout once; a found duplicate already has it.
tree laid_out(tree type) {
  // A set size is the sign of a finished layout. Index and range types arrive with the size copied
  // from their base type, so once that is set they are not laid out again here.
  if (as_type(type)->size == nullptr)
    layout_type(type);
  return type;
}

// Bounds may be null. Two nulls match by identity, while a null against a node fails in
// tree_int_cst_equal. Bounds that are not integer constants match only if they are the same node.
bool same_bound(tree a, tree b) {
  return a == b || tree_int_cst_equal(a, b);
}

// A null component counts as permanent, since there is nothing that could be released.
bool permanent_node_p(tree t) {
  return t == nullptr || t->permanent;
}

// The list cells are tested as well as what they hold, because type_list_equal walks both. An
// empty list passes.
bool permanent_list_p(tree list) {
  for (tree l = list; l != nullptr; l = l->chain)
    if (!l->permanent || !permanent_node_p(tree_purpose(l)) || !permanent_node_p(tree_value(l)))
      return false;
  return true;
}

// Whether every node that type_hash_lookup compares a type by lies on
// permanent_obstack.  A permanent type can be made over nodes of a
// function's storage: in a nested function everything is permanent, and an
// array of a local structure of the containing function is one.  Once that
// storage is released, an entry for it would match whatever is later
// allocated at the component's old address, and give a type laid out for the
// old one.
bool permanent_components_p(tree type) {
  type_node *t = as_type(type);
  if (!permanent_node_p(type->type) || !permanent_node_p(t->min) || !permanent_node_p(t->max) ||
      !permanent_list_p(t->attributes))
    return false;
  // A list has to be tested cell by cell; for other nodes the node's own flag decides.
  if (t->values != nullptr && t->values->code == tree_list)
    return permanent_list_p(t->values);
  return permanent_node_p(t->values);
}

} // namespace

// The entries are dropped, not freed, as they lie on permanent_obstack. Types made before the call
// remain usable but are no longer found, so an equal type built later gets a different node.
void clear_type_hash_table() {
  type_hash_table.assign(initial_type_buckets, nullptr);
  type_count = 0;
}

size_t type_hash_count() {
  return type_count;
}
size_t type_hash_bucket_count() {
  return type_hash_table.size();
}

// Equal hash codes prove nothing, since they are plain sums, so the components are compared too.
// The target type is compared by node identity, which relies on derived types having been made
// unique before being built upon.
tree type_hash_lookup(int hashcode, tree type) {
  for (type_hash_entry *h = type_hash_table[bucket_of(hashcode)]; h != nullptr; h = h->next) {
    tree t = h->type;
    if (h->hashcode != hashcode || t->code != type->code || t->type != type->type)
      continue;
    type_node *a = as_type(t);
    type_node *b = as_type(type);
    if (!attribute_list_equal(a->attributes, b->attributes) || !same_bound(a->max, b->max) ||
        !same_bound(a->min, b->min))
      continue;
    // Argument lists are equal when they agree cell by cell, even if the cells are different
    // nodes. Other values, such as an array's domain, have to be the same node.
    if (a->values == b->values ||
        (a->values != nullptr && b->values != nullptr && a->values->code == tree_list &&
         b->values->code == tree_list && type_list_equal(a->values, b->values)))
      return t;
  }
  return nullptr;
}

// Adds without looking for an equal entry; type_hash_canon does the lookup first, and another
// caller has to do the same to avoid duplicates.
void type_hash_add(int hashcode, tree type) {
  auto *h =
      static_cast<type_hash_entry *>(obstack_alloc(&permanent_obstack, sizeof(type_hash_entry)));
  h->hashcode = hashcode;
  h->type = type;
  type_hash_entry *&slot = type_hash_table[bucket_of(hashcode)];
  h->next = slot;
  slot = h;
  // With 256 buckets the 513th type triggers the growth. slot refers into the old table and must
  // not be used after it.
  if (++type_count > 2 * type_hash_table.size())
    grow_type_hash_table();
}

// The caller must go on with the returned node and forget the one it passed in, which is gone when
// a duplicate was found. obstack_free also releases whatever was allocated on that obstack after
// the node, so nothing that has to survive may be made between the node and this call.
tree type_hash_canon(int hashcode, tree type) {
  tree t1 = type_hash_lookup(hashcode, type);
  if (t1 != nullptr) {
    // The new node is the last thing its builder made on that obstack.
    obstack_free(as_type(type)->obstack, type);
    return t1;
  }
  // Other types are returned without an entry, so two equal types in function storage can be
  // different nodes.
  if (type->permanent && permanent_components_p(type))
    type_hash_add(hashcode, type);
  return type;
}

// The sum ignores order: (int, char) and (char, int) get the same code, and type_list_equal tells
// them apart in the lookup. Unsigned arithmetic lets the sum wrap without signed overflow.
int type_hash_list(tree list) {
  uint32_t hashcode = 0;
  for (tree tail = list; tail != nullptr; tail = tail->chain)
    hashcode += static_cast<uint32_t>(type_hash_node(tree_value(tail)));
  return static_cast<int>(hashcode);
}

// Only the names are hashed; lists with the same names but different values share a code and are
// separated by attribute_list_equal. The sum must not depend on order, because that comparison
// accepts the same attributes in another order.
int attribute_hash_list(tree list) {
  uint32_t hashcode = 0;
  for (tree tail = list; tail != nullptr; tail = tail->chain)
    hashcode += static_cast<uint32_t>(type_hash_node(tree_purpose(tail)));
  return static_cast<int>(hashcode);
}

int type_list_equal(tree l1, tree l2) {
  tree t1 = l1, t2 = l2;
  for (; t1 != nullptr && t2 != nullptr; t1 = t1->chain, t2 = t2->chain) {
    if (tree_value(t1) != tree_value(t2))
      return 0;
    tree p1 = tree_purpose(t1), p2 = tree_purpose(t2);
    // Purposes may be different nodes with equal values, provided their types agree too. If just
    // one is null, simple_cst_equal returns 0 and the types are not read. The test is against 1
    // because the result can also be -1, for undecided.
    if (p1 != p2 && (simple_cst_equal(p1, p2) != 1 || p1->type != p2->type))
      return 0;
  }
  // Both are null only if the lists ended together; a longer list leaves one pointer set and the
  // answer is 0.
  return t1 == t2;
}

// ---- Attributes ------------------------------------------------------------

int attribute_list_contained(tree l1, tree l2) {
  // Answers whether the attributes of l2 are found in l1 with equal values. l1 may hold more;
  // attribute_list_equal asks in both directions to exclude that.
  if (l1 == l2)
    return 1;
  tree t1 = l1, t2 = l2;
  // A common beginning is skipped by node identity. What is left of l2 is then looked up in the
  // whole of l1, since the order may differ.
  while (t1 != nullptr && t2 != nullptr && tree_purpose(t1) == tree_purpose(t2) &&
         tree_value(t1) == tree_value(t2)) {
    t1 = t1->chain;
    t2 = t2->chain;
  }
  if (t1 == nullptr && t2 == nullptr)
    return 1;
  for (; t2 != nullptr; t2 = t2->chain) {
    tree attr = lookup_attribute(identifier_pointer(tree_purpose(t2)), l1);
    if (attr == nullptr || simple_cst_equal(tree_value(t2), tree_value(attr)) != 1)
      return 0;
  }
  return 1;
}

int attribute_list_equal(tree l1, tree l2) {
  return attribute_list_contained(l1, l2) && attribute_list_contained(l2, l1);
}

bool is_attribute_p(const char *attr, tree ident) {
  if (ident == nullptr || ident->code != identifier_node)
    return 0;
  const char *p = identifier_pointer(ident);
  if (strcmp(attr, p) == 0)
    return 1;
  size_t attr_len = strlen(attr);
  size_t p_len = static_cast<size_t>(identifier_length(ident));
  // With attr "__packed__" of length 10, the identifier "packed" of length 6 matches. The length
  // is tested before the last two characters are read, so that attr_len - 2 cannot wrap for a name
  // as short as "_".
  if (attr[0] == '_') {
    // "__x__" matches "x".
    if (attr_len < 4 || attr[1] != '_' || attr[attr_len - 1] != '_' || attr[attr_len - 2] != '_')
      internal_error("is_attribute_p: malformed attribute name");
    return p_len == attr_len - 4 && strncmp(attr + 2, p, attr_len - 4) == 0;
  }
  // "x" matches "__x__".
  return p_len == attr_len + 4 && p[0] == '_' && p[1] == '_' && p[attr_len + 2] == '_' &&
         p[attr_len + 3] == '_' && strncmp(attr, p + 2, attr_len) == 0;
}

tree lookup_attribute(const char *attr_name, tree list) {
  // The result is the list cell, not the value, so a caller can continue from its chain to look
  // for a further attribute of the same name.
  for (tree l = list; l != nullptr; l = l->chain) {
    if (tree_purpose(l)->code != identifier_node)
      internal_error("lookup_attribute: tree_purpose(l) is not an identifier_node");
    if (is_attribute_p(attr_name, tree_purpose(l)))
      return l;
  }
  return nullptr;
}

int valid_machine_attribute(tree attr_name, tree, tree, tree) {
  if (attr_name->code != identifier_node)
    internal_error("valid_machine_attribute: attr_name is not an identifier_node");
  return 0; // this target has no machine attributes
}

tree build_type_attribute_variant(tree ttype, tree attribute) {
  // With the same attributes there is nothing to build, and ttype keeps its identity, qualifiers
  // and name.
  if (attribute_list_equal(as_type(ttype)->attributes, attribute))
    return ttype;

  // During permanent allocation the copy is permanent; otherwise it is placed with ttype, whose
  // storage its components can be expected to share.
  obstack *ambient = current_obstack;
  if (ambient != &permanent_obstack)
    current_obstack = as_type(ttype)->obstack;
  tree ntype = copy_node(ttype);
  current_obstack = ambient;

  // The copy becomes the head of its own variant family. Its qualifiers are cleared before hashing
  // so that requests from plain and const types meet in one node; build_type_variant puts them
  // back at the end.
  type_node *n = as_type(ntype);
  n->pointer_to_this = nullptr;
  n->reference_to_this = nullptr;
  n->attributes = attribute;
  n->main_variant = ntype;
  n->next_variant = nullptr;
  ntype->readonly = 0;
  ntype->volatile_flag = 0;

  uint32_t hashcode = static_cast<uint32_t>(ntype->code) +
                      static_cast<uint32_t>(type_hash_node(ntype->type)) +
                      static_cast<uint32_t>(attribute_hash_list(attribute));
  switch (ntype->code) {
  case function_type:
    hashcode += static_cast<uint32_t>(type_hash_node(n->arg_types));
    break;
  case array_type:
    hashcode += static_cast<uint32_t>(type_hash_node(n->domain));
    break;
  case integer_type:
    hashcode += static_cast<uint32_t>(type_hash_node(n->max));
    break;
  case real_type:
    hashcode += n->precision;
    break;
  default:
    break;
  }
  ntype = type_hash_canon(static_cast<int>(hashcode), ntype);
  return build_type_variant(ntype, ttype->readonly, ttype->volatile_flag);
}

// ---- Derived types ---------------------------------------------------------
//
// Hashed builders make the new node after everything it points to, so that a
// duplicate can be freed back to it without releasing anything that must
// survive.

tree build_pointer_type(tree to_type) {
  // The field pointer_to_this serves as the cache that keeps pointer types unique, so they do not
  // go through the type hash. A second request gets the first node, already laid out.
  tree t = as_type(to_type)->pointer_to_this;
  if (t != nullptr)
    return t;
  // The pointer type lives exactly as long as the type it points to.
  push_obstacks(as_type(to_type)->obstack, as_type(to_type)->obstack);
  t = make_node(pointer_type);
  t->type = to_type;
  as_type(to_type)->pointer_to_this = t;
  pop_obstacks();
  layout_type(t);
  return t;
}

tree build_reference_type(tree to_type) {
  tree t = as_type(to_type)->reference_to_this;
  if (t != nullptr)
    return t;
  // The new type is cached in to_type, so it must not be released before it: for a permanent
  // to_type the allocation is switched to permanent. pop_obstacks restores the state in both
  // cases.
  push_obstacks_nochange();
  if (to_type->permanent)
    end_temporary_allocation();
  t = make_node(reference_type);
  t->type = to_type;
  as_type(to_type)->reference_to_this = t;
  pop_obstacks();
  layout_type(t);
  return t;
}

// Builds the domain from 0 to maxval. The type field stays null, just as build_range_type leaves
// it for a null type, and both hash the distance between the bounds. So build_index_type of 9 and
// build_index_2_type of 0 and 9 can yield the same node.
tree build_index_type(tree maxval) {
  tree itype = make_node(integer_type);
  type_node *it = as_type(itype);
  type_node *st = as_type(sizetype);
  it->precision = st->precision;
  it->mode = st->mode;
  it->size = st->size;
  it->align = st->align;
  it->min = build_int_2(0, 0);
  it->min->type = sizetype;
  it->max = lang_hooks.convert(sizetype, maxval);
  // A bound that is not a constant cannot be compared by value, so such a domain is not entered in
  // the hash.
  if (maxval->code != integer_cst)
    return laid_out(itype);
  int32_t maxint = static_cast<int32_t>(tree_int_cst_low(maxval));
  if (tree_int_cst_high(maxval) < 0) {
    // An empty domain keeps its -1 whatever the truncation did.
    it->max = build_int_2(0xffffffffu, -1);
    it->max->type = sizetype;
  }
  // The complement keeps the hash code from being negative: a maxval of -1 gives ~(-1), which is
  // 0.
  return laid_out(type_hash_canon(maxint < 0 ? ~maxint : maxint, itype));
}

tree build_range_type(tree type, tree lowval, tree highval) {
  tree itype = make_node(integer_type);
  // The caller's type is stored before the fallback to sizetype, so a null stays visible in the
  // node and takes part in the lookup.
  itype->type = type;
  if (type == nullptr)
    type = sizetype;
  type_node *it = as_type(itype);
  it->min = lang_hooks.convert(type, lowval);
  it->max = highval != nullptr ? lang_hooks.convert(type, highval) : nullptr;
  it->precision = as_type(type)->precision;
  it->mode = as_type(type)->mode;
  it->size = as_type(type)->size;
  it->align = as_type(type)->align;
  // The ranges 0 to 9 and 1 to 10 both get the code 9; the lookup separates them by their bounds.
  // A range without an upper bound, or with one that is not constant, is not shared.
  if (lowval->code == integer_cst && highval != nullptr && highval->code == integer_cst) {
    uint32_t diff = tree_int_cst_low(highval) - tree_int_cst_low(lowval);
    int32_t maxint = static_cast<int32_t>(diff);
    return laid_out(type_hash_canon(maxint < 0 ? ~maxint : maxint, itype));
  }
  return laid_out(itype);
}

tree build_index_2_type(tree lowval, tree highval) {
  return build_range_type(nullptr, lowval, highval);
}

int index_type_equal(tree itype1, tree itype2) {
  if (itype1->code != itype2->code || itype1->code != integer_type)
    return 0;
  type_node *a = as_type(itype1);
  type_node *b = as_type(itype2);
  // This compares domains by content, for those that are equal without being one node. An
  // undecided -1 from simple_cst_equal counts as different.
  if (a->precision != b->precision || a->mode != b->mode ||
      simple_cst_equal(a->size, b->size) != 1 || a->align != b->align)
    return 0;
  return simple_cst_equal(a->min, b->min) == 1 && simple_cst_equal(a->max, b->max) == 1;
}

tree build_array_type(tree elt_type, tree index_type) {
  if (elt_type->code == function_type) {
    error("arrays of functions are not meaningful");
    elt_type = integer_type_node;
  }
  // Made before the array node, so that freeing a duplicate cannot release it.
  build_pointer_type(elt_type);

  tree t = make_node(array_type);
  t->type = elt_type;
  as_type(t)->domain = index_type;
  // An array without a domain is returned without hashing or layout. Each such call yields a new
  // node, whose size is still null, so size_in_bytes treats it as incomplete.
  if (index_type == nullptr)
    return t;
  int hashcode = static_cast<int>(static_cast<uint32_t>(type_hash_node(elt_type)) +
                                  static_cast<uint32_t>(type_hash_node(index_type)));
  return laid_out(type_hash_canon(hashcode, t));
}

tree build_function_type(tree value_type, tree arg_types) {
  if (value_type->code == function_type) {
    error("function return type cannot be function");
    value_type = integer_type_node;
  }
  tree t = make_node(function_type);
  t->type = value_type;
  // The caller's list is linked in, not copied. When the type enters the hash, a later change to
  // the list would leave its stored hash code stale.
  as_type(t)->arg_types = arg_types;
  uint32_t hashcode = static_cast<uint32_t>(type_hash_node(value_type)) +
                      static_cast<uint32_t>(type_hash_list(arg_types));
  return laid_out(type_hash_canon(static_cast<int>(hashcode), t));
}

tree build_method_type(tree basetype, tree type) {
  if (type->code != function_type)
    internal_error("build_method_type: type is not a function_type");
  // The implicit pointer argument is made first (see above).
  tree this_arg = tree_cons(nullptr, build_pointer_type(basetype), as_type(type)->arg_types);
  tree t = make_node(method_type);
  as_type(t)->method_basetype = as_type(basetype)->main_variant;
  t->type = type->type;
  // The argument list of the function type is shared as the tail: for a class S and a function
  // taking char, the arguments become pointer to S, then char.
  as_type(t)->arg_types = this_arg;
  int hashcode = static_cast<int>(static_cast<uint32_t>(type_hash_node(basetype)) +
                                  static_cast<uint32_t>(type_hash_node(type)));
  return laid_out(type_hash_canon(hashcode, t));
}

tree build_offset_type(tree basetype, tree type) {
  tree t = make_node(offset_type);
  as_type(t)->method_basetype = as_type(basetype)->main_variant;
  t->type = type;
  int hashcode = static_cast<int>(static_cast<uint32_t>(type_hash_node(basetype)) +
                                  static_cast<uint32_t>(type_hash_node(type)));
  return laid_out(type_hash_canon(hashcode, t));
}

tree build_complex_type(tree component_type) {
  tree t = make_node(complex_type);
  // Qualifiers move from the part to the whole: a const float component gives a const complex type
  // over plain float.
  t->type = as_type(component_type)->main_variant;
  t->volatile_flag = component_type->volatile_flag;
  t->readonly = component_type->readonly;
  return laid_out(type_hash_canon(type_hash_node(component_type), t));
}

// ---- Queries ---------------------------------------------------------------

tree size_in_bytes(tree type) {
  if (type == error_mark_node)
    return integer_zero_node;
  // The size is read from the main variant, so the qualified variants of a type give the same
  // answer.
  type = as_type(type)->main_variant;
  tree size = as_type(type)->size;
  if (size == nullptr) {
    lang_hooks.incomplete_type_error(nullptr, type);
    return integer_zero_node;
  }
  // The size is held in bits and rounded up: 12 bits take 2 bytes. A size that depends on run-time
  // values gives an expression here, not a constant.
  tree t = size_binop(ceil_div_expr, size, size_int(8));
  if (t->code == integer_cst)
    force_fit_type(t, 0);
  return t;
}

int int_size_in_bytes(tree type) {
  if (type == error_mark_node)
    return 0;
  type = as_type(type)->main_variant;
  tree size = as_type(type)->size;
  // Unlike size_in_bytes, this reports no error: -1 stands for a size that is missing or not
  // constant.
  if (size == nullptr || size->code != integer_cst)
    return -1;
  if (tree_int_cst_high(size) == 0)
    return static_cast<int>((tree_int_cst_low(size) + 7u) / 8u);
  // Sizes that need the high word go through the double-word division. 0x100000000 bits (high 1,
  // low 0) give 0x20000000 bytes. The low word of the quotient is what is returned.
  uint32_t lquo, lrem;
  int32_t hquo, hrem;
  div_and_round_double(ceil_div_expr, size->type != nullptr && type_unsigned(size->type),
                       tree_int_cst_low(size), tree_int_cst_high(size), 8, 0, &lquo, &hquo, &lrem,
                       &hrem);
  return static_cast<int>(lquo);
}

// The result is max - min, one less than the number of elements: for a domain of 0 to 9 it is 9.
// The array must have a domain, since its bounds are read without a test.
tree array_type_nelts(tree type) {
  tree index_type = as_type(type)->domain;
  tree min = as_type(index_type)->min;
  tree max = as_type(index_type)->max;
  if (integer_zerop(min))
    return max;
  return fold(build(minus_expr, max->type, max, min));
}

int type_precision(tree type) {
  switch (type->code) {
  case integer_type:
  case enumeral_type:
  case real_type:
    return as_type(type)->precision;
  default:
    return pointer_size();
  }
}

// ---- Substitution ----------------------------------------------------------

namespace {

bool bound_has_placeholder(tree bound) {
  return bound != nullptr && bound->code != integer_cst && contains_placeholder_p(bound);
}

tree substitute_bound(tree bound, tree f, tree r) {
  return bound != nullptr ? substitute_in_expr(bound, f, r) : nullptr;
}

// The field list of a record or union type after substitution; fields go to
// the new type rec.
tree substitute_in_fields(tree old_type, tree rec, tree f, tree r) {
  bool qual = old_type->code == qual_union_type;
  tree head = nullptr;
  tree last = nullptr;
  for (tree field = as_type(old_type)->fields; field != nullptr; field = field->chain) {
    tree new_field = copy_node(field);
    new_field->type = substitute_in_type(field->type, f, r);
    tree ftype = new_field->type;
    // An unnamed field of structure type: gone when the type has no field,
    // its only field when it has one.
    if (!qual && as_decl(new_field)->name == nullptr &&
        (ftype->code == record_type || ftype->code == union_type)) {
      // The inner record was copied by substitute_in_type just above, so its field can be moved
      // into the new list without disturbing the original type.
      tree inner = as_type(ftype)->fields;
      if (inner == nullptr)
        continue;
      if (inner->chain == nullptr)
        new_field = inner;
    }
    as_decl(new_field)->context = rec;
    // The old size belongs to the type before substitution; it is cleared for the layout of the
    // new record to fill in.
    as_decl(new_field)->size = nullptr;
    // The qualifier says whether a variant is present. One that becomes 0 is dropped. One that
    // becomes 1 is certain to be chosen, so the list ends with it: qualifiers 0, 1, x leave just
    // the second field.
    if (qual) {
      tree qualifier = substitute_in_expr(as_decl(field)->initial, f, r);
      as_decl(new_field)->initial = qualifier;
      if (integer_zerop(qualifier))
        continue;
    }
    new_field->chain = nullptr;
    if (last == nullptr)
      head = new_field;
    else
      last->chain = new_field;
    last = new_field;
    if (qual && integer_onep(as_decl(new_field)->initial))
      break;
  }
  return head;
}

} // namespace

tree substitute_in_type(tree t, tree f, tree r) {
  switch (t->code) {
  case pointer_type:
  case void_type:
    return t;
  case integer_type:
  case enumeral_type:
  case boolean_type:
  case char_type:
    if (bound_has_placeholder(as_type(t)->min) || bound_has_placeholder(as_type(t)->max))
      return build_range_type(t, substitute_in_expr(as_type(t)->min, f, r),
                              substitute_bound(as_type(t)->max, f, r));
    return t;
  case real_type: {
    tree min = as_type(t)->min;
    tree max = as_type(t)->max;
    if ((min != nullptr && contains_placeholder_p(min)) ||
        (max != nullptr && contains_placeholder_p(max))) {
      // The bounds are changed in a copy, so other users of the real type keep the old ones.
      t = build_type_copy(t);
      as_type(t)->min = substitute_bound(min, f, r);
      as_type(t)->max = substitute_bound(max, f, r);
    }
    return t;
  }
  case complex_type:
    return build_complex_type(substitute_in_type(t->type, f, r));
  case array_type: {
    tree domain = as_type(t)->domain;
    tree n = build_array_type(substitute_in_type(t->type, f, r),
                              domain != nullptr ? substitute_in_type(domain, f, r) : nullptr);
    as_type(n)->size = nullptr;
    layout_type(n);
    return n;
  }
  case record_type:
  case union_type:
  case qual_union_type: {
    tree n = copy_node(t);
    type_node *nt = as_type(n);
    // The copy is a type of its own: laying it out must not touch the
    // original's variants, and its pointer type is not the original's.
    nt->main_variant = n;
    nt->next_variant = nullptr;
    nt->pointer_to_this = nullptr;
    nt->reference_to_this = nullptr;
    nt->size = nullptr;
    nt->fields = substitute_in_fields(t, n, f, r);
    // If no variant is left, or the first one left is certain, nothing remains to be chosen at run
    // time and an ordinary union will do.
    if (t->code == qual_union_type &&
        (nt->fields == nullptr || integer_onep(as_decl(nt->fields)->initial)))
      n->code = union_type;
    layout_type(n);
    return n;
  }
  default:
    internal_error("substitute_in_type: unhandled tree code");
  }
}
