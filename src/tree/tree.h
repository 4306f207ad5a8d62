// The tree representation: tree codes and their tables, the node layouts,
// and the constructors, predicates and list primitives shared by the front end
// and the back end.
//
// Every node begins with a tree_header; the rest depends on the node's kind,
// which the code's class decides.  A `tree` is a tree_node *, and tree_node is
// the header itself: header fields are reached as t->chain, t->type, t->code,
// t->side_effects, ...; the other kinds are reached through the as_* casts
// below (as_decl(t)->initial, as_type(t)->size, ...).  Nodes live on obstacks
// (tree/storage.h) and are never freed one by one, so every node type is
// trivially destructible.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "coretypes.h"
#include "internal-error.h"
#include "real/real.h"
#include "rtl/machmode.h"
#include "target/target-facts.h"
#include "tree/storage.h"

// ---- Tree codes ----------------------------------------------------------

enum tree_code : uint8_t {
#define DEFTREECODE(SYM, NAME, TYPE, LENGTH) SYM,
#include "tree/tree.def"
#undef DEFTREECODE
  last_and_unused_tree_code
};
constexpr int num_tree_codes = last_and_unused_tree_code;

// The built-in tables (fixed) and the working copies made by init_tree_codes.
// tree_code_type holds one class letter per code.
extern const char standard_tree_code_type[num_tree_codes];
extern const int standard_tree_code_length[num_tree_codes];
extern const char *const standard_tree_code_name[num_tree_codes];
extern char *tree_code_type;
extern int *tree_code_length;
extern const char **tree_code_name;

// The class letter of a code; 0 for a number beyond the table.
inline char tree_code_class(int code) {
  return code >= 0 && code < num_tree_codes ? standard_tree_code_type[code] : 0;
}
// Classes e, r, 1, 2, < and s: nodes with operands.
inline bool tree_code_expression_p(int code) {
  char c = tree_code_class(code);
  return c == 'e' || c == 'r' || c == '1' || c == '2' || c == '<' || c == 's';
}

// ---- The node header -----------------------------------------------------

struct tree_header {
  tree chain; // next node of a list or chain
  tree type;  // type of an expression, constant or declaration; element,
              // pointee or result type of a type
  tree_code code;
  // First flag byte.
  unsigned side_effects : 1;
  unsigned constant : 1;
  unsigned permanent : 1; // the node lies on permanent_obstack
  unsigned addressable : 1;
  unsigned volatile_flag : 1; // on a function_decl: does not return
  unsigned readonly : 1;      // on a function_decl: the "const" attribute
  unsigned unsigned_flag : 1; // on a function_decl: built_in_nonansi
  unsigned asm_written : 1;
  // Second flag byte.
  unsigned used : 1;
  unsigned raises : 1;
  unsigned static_flag : 1; // constants: constant_overflow; identifier: name written
  unsigned public_flag : 1; // constants: overflow
  // An expression whose calls preexpand_calls has expanded: walking it again
  // expands nothing; calls_preexpanded_flush says whether that walk would
  // meet a point that flushes the pending stack adjustment.
  unsigned calls_preexpanded : 1;
  unsigned calls_preexpanded_flush : 1;
  unsigned tree_0 : 1;
  unsigned tree_1 : 1;
  // Third flag byte: language flags.
  unsigned tree_2 : 1;
  unsigned tree_3 : 1;
  unsigned tree_4 : 1;
  unsigned tree_5 : 1;
  unsigned tree_6 : 1;
};

struct tree_node : tree_header {};

// The overflow flags of integer, real and complex constants.
inline bool tree_overflow(tree t) {
  return t->public_flag;
}
inline bool tree_constant_overflow(tree t) {
  return t->static_flag;
}
inline void set_tree_overflow(tree t, bool v) {
  t->public_flag = v;
}
inline void set_tree_constant_overflow(tree t, bool v) {
  t->static_flag = v;
}

// ---- Node kinds ----------------------------------------------------------

// identifier_node.  The front end extends it (set_identifier_size).
struct tree_identifier : tree_header {
  int length;       // number of characters
  const char *text; // NUL-terminated, on permanent_obstack
};

// tree_list (and op_identifier, whose two trees are purpose and value).
struct tree_list_node : tree_header {
  tree purpose;
  tree value;
};

struct tree_vec_node : tree_header {
  int length;
  tree elts[1]; // length elements
};

struct tree_int_cst : tree_header {
  uint32_t low; // bits 0-31
  int32_t high; // bits 32-63
};

struct tree_real_cst : tree_header {
  rtx rtl; // its memory copy once the constant pool wrote it
  real_value value;
};

struct tree_complex : tree_header {
  rtx rtl;
  tree real;
  tree imag;
};

struct tree_string : tree_header {
  rtx rtl;
  int length;          // bytes, the terminating NUL not counted
  const char *pointer; // the bytes, followed by a NUL
};

// An operand word of an expression: a tree, or an rtx in the slots that hold
// one (call_expr and save_expr 2, method_call_expr 3, with_cleanup_expr 1,
// both of rtl_expr).
union tree_operand_slot {
  tree t;
  rtx r;
};

// Classes e, r, 1, 2, < and s.
struct expression_node : tree_header {
  int spare;                     // the C front end: the operator code as written
  tree_operand_slot operands[1]; // tree_code_length[code] of them
};

// Where the operands of an expression and the elements of a vector start
// (the arrays are the last members, with no padding after them).
constexpr size_t expression_operands_offset = sizeof(expression_node) - sizeof(tree_operand_slot);
constexpr size_t vec_elts_offset = sizeof(tree_vec_node) - sizeof(tree);

struct tree_block : tree_header {
  unsigned char : 1;
  unsigned char abstract_flag : 1;
  tree vars;
  tree tags;
  tree subblocks;
  tree supercontext;
  tree abstract_origin;
  rtx end_note;
};

struct declaration_node : tree_header {
  const char *file;
  int line;
  tree size; // in bits
  int uid;
  machine_mode mode;
  // First flag byte.
  unsigned external : 1; // on a type_decl: suppress_debug
  unsigned nonlocal : 1;
  unsigned regdecl : 1; // on a field_decl: packed
  unsigned inline_flag : 1;
  unsigned built_in : 1; // field_decl: bit_field; label_decl: too_late;
                         // var_decl: in_text_section
  unsigned virtual_flag : 1;
  unsigned ignored : 1;
  unsigned abstract : 1;
  // Second flag byte.
  unsigned in_system_header : 1;
  unsigned common : 1;
  unsigned defer_output : 1;
  unsigned transparent_union : 1;
  unsigned constructor_attr : 1;
  unsigned destructor_attr : 1;
  unsigned hidden : 1;
  unsigned weak : 1;
  // function_decl: written with inline, whatever the inlining decision
  // later makes of inline_flag (an unused one draws no -Wunused warning).
  unsigned declared_inline : 1;
  // Third flag byte: language flags.
  unsigned decl_0 : 1;
  unsigned decl_1 : 1;
  unsigned decl_2 : 1;
  unsigned decl_3 : 1;
  unsigned decl_4 : 1;
  unsigned decl_5 : 1;
  unsigned decl_6 : 1;
  unsigned decl_7 : 1;
  tree name;
  tree context;
  union {
    tree arguments;
    tree bitpos; // field_decl
  };
  union {
    tree result;
    tree bit_field_type; // field_decl
  };
  tree initial;
  tree abstract_origin;
  tree assembler_name;
  tree section_name;
  tree machine_attributes;
  rtx rtl;
  union {
    int align;
    int frame_size;    // inline function_decl
    int built_in_code; // built-in function_decl
  };
  union {
    rtx saved_insns;
    rtx incoming_rtl; // parm_decl
    int field_width;  // field_decl
  };
  void *lang_specific; // null in C
};

struct type_node : tree_header {
  union {
    tree values;    // enumeral_type: the enumerators
    tree fields;    // record, union and qual_union types
    tree arg_types; // function and method types
    tree domain;    // array and set types
  };
  tree size; // in bits; null while incomplete
  tree attributes;
  int uid;
  uint8_t precision;
  machine_mode mode;
  // First flag byte.
  unsigned string_flag : 1;
  unsigned no_force_blk : 1;
  unsigned needs_constructing : 1;
  unsigned transparent_union : 1;
  unsigned packed : 1;
  unsigned type_0 : 1;
  unsigned type_1 : 1;
  unsigned type_2 : 1;
  // Second flag byte.
  unsigned type_3 : 1;
  unsigned type_4 : 1;
  unsigned type_5 : 1;
  unsigned type_6 : 1;
  int align; // in bits
  tree pointer_to_this;
  tree reference_to_this;
  int symtab;
  tree name;
  tree min;
  union {
    tree max;
    tree method_basetype; // method and offset types
  };
  tree next_variant;
  tree main_variant;
  union {
    tree noncopied_parts;
    tree definition_arg_types; // copy of a function type for an old-style definition
  };
  tree context;
  struct obstack *obstack; // the obstack the type was made on
  void *lang_specific;
};

// ---- Casts to the node kinds ---------------------------------------------
//
// In a debug build a cast to the wrong kind aborts.

#ifdef NDEBUG
#define ZOL_TREE_CHECK(cond) ((void)0)
#else
#define ZOL_TREE_CHECK(cond) ((cond) ? (void)0 : internal_error("tree check failed: " #cond))
#endif

inline tree_identifier *as_identifier(tree t) {
  ZOL_TREE_CHECK(t->code == identifier_node);
  return static_cast<tree_identifier *>(static_cast<tree_header *>(t));
}
inline tree_list_node *as_list(tree t) {
  ZOL_TREE_CHECK(t->code == tree_list || t->code == op_identifier);
  return static_cast<tree_list_node *>(static_cast<tree_header *>(t));
}
inline tree_vec_node *as_vec(tree t) {
  ZOL_TREE_CHECK(t->code == tree_vec);
  return static_cast<tree_vec_node *>(static_cast<tree_header *>(t));
}
inline tree_int_cst *as_int_cst(tree t) {
  ZOL_TREE_CHECK(t->code == integer_cst);
  return static_cast<tree_int_cst *>(static_cast<tree_header *>(t));
}
inline tree_real_cst *as_real_cst(tree t) {
  ZOL_TREE_CHECK(t->code == real_cst);
  return static_cast<tree_real_cst *>(static_cast<tree_header *>(t));
}
inline tree_complex *as_complex(tree t) {
  ZOL_TREE_CHECK(t->code == complex_cst);
  return static_cast<tree_complex *>(static_cast<tree_header *>(t));
}
inline tree_string *as_string(tree t) {
  ZOL_TREE_CHECK(t->code == string_cst);
  return static_cast<tree_string *>(static_cast<tree_header *>(t));
}
inline tree_block *as_block(tree t) {
  ZOL_TREE_CHECK(t->code == block);
  return static_cast<tree_block *>(static_cast<tree_header *>(t));
}
inline expression_node *as_expr(tree t) {
  ZOL_TREE_CHECK(tree_code_expression_p(t->code));
  return static_cast<expression_node *>(static_cast<tree_header *>(t));
}
// An erroneous node may stand in for a declaration or a type: it has the
// room of both, with every field empty (its main variant is itself).
inline declaration_node *as_decl(tree t) {
  ZOL_TREE_CHECK(tree_code_class(t->code) == 'd' || t->code == error_mark);
  return static_cast<declaration_node *>(static_cast<tree_header *>(t));
}
inline type_node *as_type(tree t) {
  ZOL_TREE_CHECK(tree_code_class(t->code) == 't' || t->code == error_mark);
  return static_cast<type_node *>(static_cast<tree_header *>(t));
}

// Short forms of the most used fields.
inline tree &tree_operand(tree t, int i) {
  return as_expr(t)->operands[i].t;
}
inline rtx &tree_operand_rtx(tree t, int i) {
  return as_expr(t)->operands[i].r;
}
inline tree &tree_purpose(tree t) {
  return as_list(t)->purpose;
}
inline tree &tree_value(tree t) {
  return as_list(t)->value;
}
inline tree &tree_vec_elt(tree t, int i) {
  return as_vec(t)->elts[i];
}
inline uint32_t &tree_int_cst_low(tree t) {
  return as_int_cst(t)->low;
}
inline int32_t &tree_int_cst_high(tree t) {
  return as_int_cst(t)->high;
}
inline const char *identifier_pointer(tree t) {
  return as_identifier(t)->text;
}
inline int identifier_length(tree t) {
  return as_identifier(t)->length;
}
inline bool type_unsigned(tree t) {
  return t->unsigned_flag;
}

// ---- Shared nodes and counters -------------------------------------------

// Language-independent standard nodes read by the tree layer itself.  They are
// defined here and created by the front end at start-up (with the rest of its
// standard types).
extern tree error_mark_node;
extern tree void_type_node;
extern tree integer_type_node;
extern tree sizetype;
extern tree integer_zero_node;
extern tree integer_one_node;
extern tree size_zero_node;
extern tree size_one_node;

// Set by the directive reader while a system header is read; declarations
// made then are marked.
extern int in_system_header;

extern int next_decl_uid; // from 0
extern int next_type_uid; // from 1

// ---- Codes and nodes -----------------------------------------------------

void init_tree_codes();
tree make_node(tree_code code);
tree copy_node(tree node);
tree copy_list(tree list);
// The size in bytes of a node of this code made by make_node.
size_t tree_node_size(tree_code code);

// ---- Identifiers ---------------------------------------------------------

tree get_identifier(const char *text);
void set_identifier_size(int size);
void start_identifier_warnings();
// Empties the identifier table (init_obstacks); the clash warnings wait for
// start_identifier_warnings again.
void clear_identifier_table();
// The hash of an identifier's whole text; the table's buckets are its low
// bits, and the table doubles as it fills, so a lookup stays short.
uint32_t identifier_hash(const char *text, int length);
// The number of identifiers and of buckets in the table.
size_t identifier_count();
size_t identifier_bucket_count();

// ---- Constants -----------------------------------------------------------

tree build_int_2_wide(uint32_t low, int32_t high);
inline tree build_int_2(uint32_t low, int32_t high) {
  return build_int_2_wide(low, high);
}
tree build_real(tree type, real_value d);
real_value real_value_from_int_cst(tree i);
tree build_real_from_int_cst(tree type, tree i);
tree build_string(int length, const char *str);
tree build_complex(tree real, tree imag);
tree make_tree_vec(int len);

// ---- Predicates and comparisons ------------------------------------------

// expr without its nop_expr, convert_expr and non_lvalue_expr wrappers whose
// type has the same machine mode as their operand's.
tree strip_nops(tree expr);

int integer_zerop(tree expr);
int integer_onep(tree expr);
int integer_all_onesp(tree expr);
int integer_pow2p(tree expr);
int real_zerop(tree expr);
int real_onep(tree expr);
int real_twop(tree expr);
bool really_constant_p(tree exp);
bool int_fits_type_p(tree c, tree type);
int tree_int_cst_equal(tree t1, tree t2);
int tree_int_cst_lt(tree t1, tree t2);
int tree_int_cst_sgn(tree t);
int simple_cst_equal(tree t1, tree t2);
int simple_cst_list_equal(tree l1, tree l2);

// ---- Lists ---------------------------------------------------------------

tree tree_cons(tree purpose, tree value, tree chain);
tree build_tree_list(tree purpose, tree value);
tree perm_tree_cons(tree purpose, tree value, tree chain);
tree temp_tree_cons(tree purpose, tree value, tree chain);
tree saveable_tree_cons(tree purpose, tree value, tree chain);
tree decl_tree_cons(tree purpose, tree value, tree chain);
tree build_decl_list(tree purpose, tree value);
tree chainon(tree op1, tree op2);
tree tree_last(tree chain);
int list_length(tree t);
tree nreverse(tree t);
tree value_member(tree elem, tree list);
tree purpose_member(tree elem, tree list);
tree binfo_member(tree elem, tree list);
int chain_member(tree elem, tree chain);
int chain_member_value(tree elem, tree chain);
int chain_member_purpose(tree elem, tree chain);
tree listify(tree chain);

// ---- Set constructors ----------------------------------------------------

tree get_set_constructor_bits(tree init, char *buffer, int bit_size);
tree get_set_constructor_bytes(tree init, unsigned char *buffer, int wd_size);

// ---- Expression and declaration builders ---------------------------------

// build, build_nt and build_parse_node take as many operand trees after the
// type (build) or the code as the code has; another count aborts.  They are
// templates over the operand list and end in the *_v forms.
tree build_v(tree_code code, tree type, int count, const tree *operands);
tree build_nt_v(tree_code code, int count, const tree *operands);
tree build_parse_node_v(tree_code code, int count, const tree *operands);
template <typename... Operands> tree build(tree_code code, tree type, Operands... operands) {
  const tree ops[] = {static_cast<tree>(operands)..., nullptr};
  return build_v(code, type, static_cast<int>(sizeof...(operands)), ops);
}
template <typename... Operands> tree build_nt(tree_code code, Operands... operands) {
  const tree ops[] = {static_cast<tree>(operands)..., nullptr};
  return build_nt_v(code, static_cast<int>(sizeof...(operands)), ops);
}
template <typename... Operands> tree build_parse_node(tree_code code, Operands... operands) {
  const tree ops[] = {static_cast<tree>(operands)..., nullptr};
  return build_parse_node_v(code, static_cast<int>(sizeof...(operands)), ops);
}
tree build1(tree_code code, tree type, tree node);
tree build_decl(tree_code code, tree name, tree type);
tree build_block(tree vars, tree tags, tree subblocks, tree supercontext, tree chain);
tree build_decl_attribute_variant(tree decl, tree attributes);
tree save_expr(tree expr);
tree stabilize_reference(tree ref);
tree stabilize_reference_1(tree e);
int staticp(tree arg);
bool contains_placeholder_p(tree exp);
tree substitute_in_expr(tree exp, tree f, tree r);
tree get_unwidened(tree op, tree for_type);
tree get_narrower(tree op, int *unsignedp_ptr);
tree decl_function_context(tree decl);
tree decl_type_context(tree decl);
// The identifier "_GLOBAL_.<kind>.<name>" of a file-level function of kind.
tree get_file_function_name(int kind);
void dump_tree_statistics();

// ---- Types and the type hash ---------------------------------------------

tree build_type_variant(tree type, int constp, int volatilep);
tree build_type_copy(tree type);
void change_main_variant(tree type, tree new_main);
tree type_hash_canon(int hashcode, tree type);
tree type_hash_lookup(int hashcode, tree type);
void type_hash_add(int hashcode, tree type);
int type_hash_list(tree list);
int attribute_hash_list(tree list);
int type_list_equal(tree l1, tree l2);
int attribute_list_contained(tree l1, tree l2);
int attribute_list_equal(tree l1, tree l2);
bool is_attribute_p(const char *attr, tree ident);
tree lookup_attribute(const char *attr_name, tree list);
int valid_machine_attribute(tree attr_name, tree attr_args, tree decl, tree type);
tree build_type_attribute_variant(tree ttype, tree attribute);
tree build_pointer_type(tree to_type);
tree build_reference_type(tree to_type);
tree build_index_type(tree maxval);
tree build_range_type(tree type, tree lowval, tree highval);
tree build_index_2_type(tree lowval, tree highval);
int index_type_equal(tree itype1, tree itype2);
tree build_array_type(tree elt_type, tree index_type);
tree build_function_type(tree value_type, tree arg_types);
tree build_method_type(tree basetype, tree type);
tree build_offset_type(tree basetype, tree type);
tree build_complex_type(tree component_type);
tree substitute_in_type(tree t, tree f, tree r);
tree size_in_bytes(tree type);
int int_size_in_bytes(tree type);
tree array_type_nelts(tree type);
int type_precision(tree type);
// The node hash used by the type hash: the whole address, mixed down to 32
// bits.  It only chooses a bucket; the types found there are compared by
// their fields.
inline int type_hash_node(const void *p) {
  uint64_t v = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
  v ^= v >> 33;
  v *= 0xff51afd7ed558ccdull;
  v ^= v >> 33;
  return static_cast<int>(static_cast<uint32_t>(v));
}
// The number of types in the type hash and of its buckets (it doubles as it
// fills).
size_t type_hash_count();
size_t type_hash_bucket_count();
// Empties the type hash.  The table only grows during a run; this is for a
// caller that begins the obstacks again, whose hashed types are gone.
void clear_type_hash_table();

// The target's pointer size in bits: pointer_size(), target/target-facts.h.

// ---- Double-word integer arithmetic --------------------------------------

void encode(uint32_t *words, uint32_t low, int32_t hi);
void decode(const uint32_t *words, uint32_t *low, int32_t *hi);
int force_fit_type(tree t, int overflow);
int add_double(uint32_t l1, int32_t h1, uint32_t l2, int32_t h2, uint32_t *lv, int32_t *hv);
int neg_double(uint32_t l1, int32_t h1, uint32_t *lv, int32_t *hv);
int mul_double(uint32_t l1, int32_t h1, uint32_t l2, int32_t h2, uint32_t *lv, int32_t *hv);
void lshift_double(uint32_t l1, int32_t h1, int count, int prec, uint32_t *lv, int32_t *hv,
                   int arith);
void rshift_double(uint32_t l1, int32_t h1, int count, int prec, uint32_t *lv, int32_t *hv,
                   int arith);
void lrotate_double(uint32_t l1, int32_t h1, int count, int prec, uint32_t *lv, int32_t *hv);
void rrotate_double(uint32_t l1, int32_t h1, int count, int prec, uint32_t *lv, int32_t *hv);
int div_and_round_double(int code, int uns, uint32_t lnum_orig, int32_t hnum_orig,
                         uint32_t lden_orig, int32_t hden_orig, uint32_t *lquo, int32_t *hquo,
                         uint32_t *lrem, int32_t *hrem);
