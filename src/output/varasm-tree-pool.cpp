// The tree-level constant pool: string literals and other constant trees
// that live in memory, placed once per file under ".LC" labels in the
// read-only data and shared by every use.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bytecode/bc-emit.h"
#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

// Gives each constant tree a label and a memory reference, and writes its bytes once. A constant
// is flattened into a byte record; a hash picks the bucket, and comparing records decides whether
// an earlier label can be reused. The reference is cached on the tree, so later requests for the
// same node skip the lookup. While deferral is on, new constants get their label at once but a
// copy waits in a list until the outermost deferral ends. The table, list and deferral count are
// cleared for each translation unit.
constexpr int const_buckets = 1009;

// A placed constant: its label and the byte record that identifies it.
struct tree_const_record {
  // Next record in the same bucket.
  tree_const_record *next;
  const char *label;
  // Count of bytes in the record, not the size of the constant in memory.
  size_t length;
  // The record runs on past this one element; the allocation in output_constant_def adds the room
  // for it.
  unsigned char bytes[1];
};

tree_const_record *const_hash_table[const_buckets];

struct deferred_pool_output {
  deferred_pool_output *next;
  tree exp;
  int reloc;
  int labelno;
};

// Newest first, so waiting constants are written in reverse order of their labels. That is
// harmless, as each keeps its own labelno.
deferred_pool_output *deferred_constants;
// A nesting count rather than a switch: constants wait while it is above zero.
int defer_addressed_constants_flag;

void reset_tree_pool() {
  // Records come from permanent storage and are merely unlinked here, whereas the list nodes were
  // allocated with xmalloc and must be freed.
  std::memset(const_hash_table, 0, sizeof const_hash_table);
  while (deferred_constants) {
    deferred_pool_output *next = deferred_constants->next;
    std::free(deferred_constants);
    deferred_constants = next;
  }
  defer_addressed_constants_flag = 0;
}
state_reset_registration reset_pool(state_scope::translation_unit, reset_tree_pool,
                                    "varasm tree pool");

// Returns a reference to the slot, so output_constant_def can both test and fill it. A constructor
// keeps its reference in operand 0; its elements are in operand 1.
rtx &constant_rtl(tree exp) {
  switch (exp->code) {
  case real_cst:
    return as_real_cst(exp)->rtl;
  case string_cst:
    return as_string(exp)->rtl;
  case complex_cst:
    return as_complex(exp)->rtl;
  case constructor:
    return tree_operand_rtx(exp, 0);
  default:
    internal_error("constant_rtl: unhandled tree code");
  }
}

} // namespace

// Splits an address into a base and a byte offset by walking from the outermost reference inwards.
// For a[3].f with 32-bit-aligned f at bit 64 and elements of 128 bits, the field adds 8, the index
// adds 384 / 8 = 48, and the base is a with offset 56.
void decode_addr_const(tree exp, address_constant *value) {
  tree target = tree_operand(exp, 0);
  int32_t offset = 0;
  for (;;) {
    if (target->code == component_ref) {
      tree pos = as_decl(tree_operand(target, 1))->bitpos;
      // Without a constant position the walk stops on the component_ref itself, which the switch
      // below rejects with an internal error.
      if (!pos || pos->code != integer_cst)
        break;
      offset += static_cast<int32_t>(tree_int_cst_low(pos) / 8);
      target = tree_operand(target, 0);
    } else if (target->code == array_ref) {
      tree index = tree_operand(target, 1);
      tree esize = as_type(target->type)->size;
      if (index->code != integer_cst || !esize || esize->code != integer_cst)
        internal_error("decode_addr_const: index or element size not constant");
      uint32_t bits = tree_int_cst_low(esize) * tree_int_cst_low(index);
      // The product is made signed before dividing, so negative indexes work: index -1 with 32-bit
      // elements gives -32 bits and thus -4 bytes.
      offset += static_cast<int32_t>(static_cast<int32_t>(bits) / 8);
      target = tree_operand(target, 0);
    } else
      break;
  }

  rtx x;
  switch (target->code) {
  case var_decl:
  case function_decl:
    x = as_decl(target)->rtl;
    break;
  case label_decl:
    // Outside bytecode the label is wrapped in a MEM, so that taking the address below treats it
    // like a variable.
    x = output_bytecode
            ? label_rtx(target)
            : gen_rtx(MEM, pointer_mode(), gen_rtx(LABEL_REF, VOIDmode, label_rtx(target)));
    break;
  case real_cst:
  case string_cst:
  case complex_cst:
  case constructor:
    x = constant_rtl(target);
    break;
  default:
    internal_error("decode_addr_const: unhandled code");
  }
  value->offset = offset;
  // A bytecode label is itself the base and has no MEM to strip, so it must be caught before the
  // check that follows.
  if (output_bytecode && bc_label_rtx_p(x)) {
    value->base = x;
    return;
  }
  if (!x || get_code(x) != MEM)
    internal_error("decode_addr_const: x is null or x is not a MEM");
  value->base = mem_address(x);
}

namespace {

// The name a base is known by in the bytecode segments; null for an
// anonymous bytecode label (the address of a code label).
const char *base_symbol_name(rtx base) {
  if (get_code(base) == SYMBOL_REF)
    return symbol_ref_name(base);
  if (bc_label_rtx_p(base))
    return bytecode_label_name(base);
  return nullptr;
}

// What stands for a base without a name: the number of its label.
uint32_t base_label_number(rtx base) {
  if (bc_label_rtx_p(base))
    return static_cast<uint32_t>(bytecode_label_index(base));
  return static_cast<uint32_t>(code_label_number(label_ref_label(base)));
}

void put_bytes(std::string &r, const void *p, size_t n) {
  r.append(static_cast<const char *>(p), n);
}
// Writes the low byte first whatever the host's order: 0x01020304 becomes 04 03 02 01.
void put_u32(std::string &r, uint32_t v) {
  unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  put_bytes(r, b, 4);
}
void put_pointer(std::string &r, const void *p) {
  uintptr_t v = reinterpret_cast<uintptr_t>(p);
  put_bytes(r, &v, sizeof v);
}

// The byte record of a constant: equal constants give equal records.
// False for a string that must never be shared.
bool record_bytes(tree exp, std::string &r) {
  // The tree code leads each level of the record, so a sum and a difference of the same operands
  // stay apart.
  r.push_back(static_cast<char>(exp->code));
  switch (exp->code) {
  case integer_cst:
    // Precision is part of the identity: the same number in 16 and 32 bits takes different space
    // and must not share a label.
    r.push_back(static_cast<char>(exp->type ? as_type(exp->type)->precision : 0));
    put_u32(r, tree_int_cst_low(exp));
    put_u32(r, static_cast<uint32_t>(tree_int_cst_high(exp)));
    return true;
  case real_cst: {
    r.push_back(static_cast<char>(exp->type ? as_type(exp->type)->precision : 0));
    real_value v = as_real_cst(exp)->value;
    // Compared by representation rather than by floating-point equality.
    put_bytes(r, &v, sizeof v);
    return true;
  }
  case complex_cst:
    return record_bytes(as_complex(exp)->real, r) && record_bytes(as_complex(exp)->imag, r);
  case string_cst:
    // The false result passes up through enclosing constructors, which then are not shared either.
    // An address of such a string is unaffected, since only the string's label name is recorded.
    if (flag_writable_strings)
      return false;
    // The length goes first, so a string may contain zero bytes and still not run into what
    // follows it in the record.
    put_u32(r, static_cast<uint32_t>(as_string(exp)->length));
    put_bytes(r, as_string(exp)->pointer, static_cast<size_t>(as_string(exp)->length));
    return true;
  case constructor: {
    tree type = exp->type;
    // A set is recorded by its finished bytes, so different element lists that describe the same
    // set can share one label.
    if (type->code == set_type) {
      int size = int_size_in_bytes(type);
      put_u32(r, static_cast<uint32_t>(size));
      std::string buf(static_cast<size_t>(size > 0 ? size : 0), '\0');
      get_set_constructor_bytes(exp, reinterpret_cast<unsigned char *>(buf.data()), size);
      r += buf;
      return true;
    }
    tree elts = tree_operand(exp, 1);
    put_u32(r, static_cast<uint32_t>(list_length(elts)));
    // Records match only within the same type node, since equal values may be laid out differently
    // in another structure. Other types put a null here.
    put_pointer(r, type->code == record_type ? type : nullptr);
    // The full array size counts as well: an array of 4 and one of 8 may list the same elements,
    // yet the second needs more room.
    if (type->code == array_type)
      put_u32(r, static_cast<uint32_t>(int_size_in_bytes(type)));
    for (tree l = elts; l; l = l->chain) {
      if (tree_value(l)) {
        if (!record_bytes(tree_value(l), r))
          return false;
      } else
        put_u32(r, 0);
    }
    return true;
  }
  case addr_expr: {
    address_constant value;
    // An addressed constant must already have its memory reference, because the base is read from
    // it.
    decode_addr_const(exp, &value);
    put_u32(r, static_cast<uint32_t>(value.offset));
    // The name is recorded with its terminator, which marks where it ends.
    if (const char *name = base_symbol_name(value.base))
      put_bytes(r, name, std::strlen(name) + 1);
    else
      put_u32(r, base_label_number(value.base));
    return true;
  }
  case plus_expr:
  case minus_expr:
    return record_bytes(tree_operand(exp, 0), r) && record_bytes(tree_operand(exp, 1), r);
  case nop_expr:
  case convert_expr:
  case non_lvalue_expr:
    return record_bytes(tree_operand(exp, 0), r);
  default:
    internal_error("record_bytes: unhandled tree code");
  }
}

// Masking clears the sign bit, so the result lies in 0..1008 even for negative input: -1 becomes
// 1073741823 and then 347.
int fold_hash(int32_t h) {
  return (h & 0x3fffffff) % const_buckets;
}

// Seeded with the length and computed in unsigned arithmetic, where overflow wraps. The single
// byte 0x41 gives 1 * 613 + 65 = 678.
int hash_bytes(const unsigned char *p, int n) {
  int32_t h = n;
  for (int i = 0; i < n; i++)
    h = static_cast<int32_t>(static_cast<uint32_t>(h) * 613u +
                             static_cast<uint32_t>(static_cast<signed char>(p[i])));
  return fold_hash(h);
}

// The hash may ignore what the record tells apart, since a shared bucket only costs comparisons.
// The reverse matters: equal records in different buckets would never be found and the constant
// would be written twice. An integer's precision, for example, is left out here and settled by the
// record.
int const_hash(tree exp) {
  switch (exp->code) {
  case integer_cst: {
    unsigned char b[8];
    uint32_t lo = tree_int_cst_low(exp), hi = static_cast<uint32_t>(tree_int_cst_high(exp));
    std::memcpy(b, &lo, 4);
    std::memcpy(b + 4, &hi, 4);
    return hash_bytes(b, 8);
  }
  case real_cst: {
    real_value v = as_real_cst(exp)->value;
    return hash_bytes(reinterpret_cast<const unsigned char *>(&v), sizeof v);
  }
  case string_cst:
    return hash_bytes(reinterpret_cast<const unsigned char *>(as_string(exp)->pointer),
                      as_string(exp)->length);
  case complex_cst:
    return const_hash(as_complex(exp)->real) * 5 + const_hash(as_complex(exp)->imag);
  case constructor: {
    tree type = exp->type;
    if (type->code == set_type) {
      int size = int_size_in_bytes(type);
      std::string buf(static_cast<size_t>(size > 0 ? size : 0), '\0');
      get_set_constructor_bytes(exp, reinterpret_cast<unsigned char *>(buf.data()), size);
      return hash_bytes(reinterpret_cast<const unsigned char *>(buf.data()), size);
    }
    // A structure hashes by the address of its type node. That can vary between runs but affects
    // only the bucket, as labels are numbered in order of placement.
    int h = type->code == record_type
                ? static_cast<int>((reinterpret_cast<uintptr_t>(type) & 0x3fffffff) % const_buckets)
                : ((5 + int_size_in_bytes(type)) & 0x3fffffff) % const_buckets;
    for (tree l = tree_operand(exp, 1); l; l = l->chain)
      if (tree_value(l))
        h = static_cast<int>(
            (static_cast<uint32_t>(h) * 603u + static_cast<uint32_t>(const_hash(tree_value(l)))) %
            const_buckets);
    return h;
  }
  case addr_expr: {
    address_constant value;
    decode_addr_const(exp, &value);
    int32_t h;
    // The offset seeds the hash of the name: offset 4 with name "x" gives 4 * 613 + 120 = 2572,
    // and so bucket 554.
    if (const char *name = base_symbol_name(value.base)) {
      h = value.offset;
      for (const char *p = name; *p; p++)
        h = static_cast<int32_t>(static_cast<uint32_t>(h) * 613u +
                                 static_cast<uint32_t>(static_cast<signed char>(*p)));
    } else
      h = static_cast<int32_t>(static_cast<uint32_t>(value.offset) +
                               base_label_number(value.base) * 13u);
    return fold_hash(h);
  }
  case plus_expr:
  case minus_expr:
    // The factor keeps operand order significant, so a - b and b - a usually land in different
    // buckets.
    return const_hash(tree_operand(exp, 0)) * 9 + const_hash(tree_operand(exp, 1));
  case nop_expr:
  case convert_expr:
  case non_lvalue_expr:
    return const_hash(tree_operand(exp, 0)) * 7 + 2;
  default:
    return 0;
  }
}

// Sums built from several parts can exceed the table: two complex parts of 1008 give 6048, which
// the remainder brings to 1003. A negative remainder is moved up into range.
int bucket_of(tree exp) {
  int h = const_hash(exp) % const_buckets;
  return h < 0 ? h + const_buckets : h;
}

// Copies a constant deeply for the deferred list. Operands of an address are copied only when they
// are constants; a declaration must remain the same node, since its identity and rtl are what the
// address refers to.
tree copy_constant(tree exp) {
  switch (exp->code) {
  case addr_expr:
    if (tree_code_class(tree_operand(exp, 0)->code) == 'c')
      return build1(addr_expr, exp->type, copy_constant(tree_operand(exp, 0)));
    return copy_node(exp);
  case integer_cst:
  case real_cst:
  case string_cst:
    return copy_node(exp);
  case complex_cst:
    return build_complex(copy_constant(as_complex(exp)->real),
                         copy_constant(as_complex(exp)->imag));
  case plus_expr:
  case minus_expr:
    return build(exp->code, exp->type, copy_constant(tree_operand(exp, 0)),
                 copy_constant(tree_operand(exp, 1)));
  case nop_expr:
  case convert_expr:
    return build1(exp->code, exp->type, copy_constant(tree_operand(exp, 0)));
  case constructor: {
    tree copy = copy_node(exp);
    tree list = copy_list(tree_operand(exp, 1));
    // The copied node still points to the original element list, so the new list is put in place
    // before its values are replaced.
    tree_operand(copy, 1) = list;
    for (tree l = list; l; l = l->chain) {
      if (tree_value(l))
        tree_value(l) = copy_constant(tree_value(l));
      // In a set the purpose holds a constant too, so it is copied along with the value.
      if (exp->type->code == set_type && tree_purpose(l))
        tree_purpose(l) = copy_constant(tree_purpose(l));
    }
    return copy;
  }
  default:
    internal_error("copy_constant: unhandled tree code");
  }
}

// Selects the section, aligns, places the label and then writes the bytes. The alignment must
// precede the label, or padding could fall between the label and the data.
void output_constant_def_contents(tree exp, int, int labelno) {
  bool writable = exp->code == string_cst && flag_writable_strings;
  if (writable)
    data_section();
  else if (output_bytecode)
    text_section();
  else
    readonly_data_section();
  int align = as_type(exp->type)->align;
  // Strings and constructors are raised to word alignment: with 32-bit words an 8-bit aligned
  // string gets 32, which is written as .align 2.
  if ((exp->code == string_cst || exp->code == constructor) && align < bits_per_word())
    align = bits_per_word();
  if (output_bytecode) {
    // The constant goes to the text segment (a writable string to the
    // data segment) under the name its uses are relocated against.
    char buf[internal_label_buffer_size];
    asm_generate_internal_label(buf, "LC", labelno);
    bc_align(align > 8 ? floor_log2(align / 8) : 0);
    bc_emit_labeldef(buf);
  } else {
    write_align_bits(align);
    asm_output_internal_label(asm_out_file, "LC", labelno);
    // The mark holds only up to the next label, so it has to come after this constant's own label.
    if (exp->code == constructor)
      write_unaligned_data_mark(exp->type);
  }
  // A string's size is its stored length; every other constant takes the size of its type.
  output_constant(exp,
                  exp->code == string_cst ? as_string(exp)->length : int_size_in_bytes(exp->type));
}

} // namespace

// Returns the memory reference for exp, placing the constant if no equal one exists. An
// integer_cst is refused, as constant_rtl has no slot for it.
rtx output_constant_def(tree exp) {
  if (exp->code == integer_cst)
    internal_error("output_constant_def: exp is an integer_cst");
  // This also gives an unshareable string one label per node, however often that node is used.
  if (constant_rtl(exp))
    return constant_rtl(exp);

  // Must run before the record is built, because constants addressed by exp need their references
  // by then. It may also place constants of its own, so the label number is read only afterwards.
  int reloc = output_addressed_constants(exp);

  std::string record;
  bool shareable = record_bytes(exp, record);
  int bucket = bucket_of(exp);
  const char *label = nullptr;
  if (shareable)
    for (tree_const_record *c = const_hash_table[bucket]; c; c = c->next)
      if (c->length == record.size() && !std::memcmp(c->bytes, record.data(), record.size())) {
        label = c->label;
        break;
      }

  // An equal constant supplies its label, but exp still gets its own memory reference below.
  bool fresh = !label;
  int labelno = const_labelno;
  if (fresh) {
    char buf[internal_label_buffer_size];
    asm_generate_internal_label(buf, "LC", labelno);
    label = save_string_permanent(buf);
    // Permanent storage, because later functions in the translation unit look through the same
    // table.
    auto *c = reinterpret_cast<tree_const_record *>(
        permalloc(static_cast<int>(sizeof(tree_const_record) + record.size())));
    c->label = label;
    c->length = shareable ? record.size() : 0;
    std::memcpy(c->bytes, record.data(), record.size());
    // A string that may not be shared gets a record no lookup can match.
    if (!shareable)
      c->length = static_cast<size_t>(-1);
    c->next = const_hash_table[bucket];
    const_hash_table[bucket] = c;
  }

  // The memory reference is cached on the constant and the constant's label
  // is permanent, so the reference is too: a constant that is not marked
  // permanent may still outlive the function (the initializer of a
  // read-only variable, kept at file scope, is read by every later
  // function), and a reference on the function's obstack would dangle.
  push_obstacks_nochange();
  end_temporary_allocation();
  rtx def = gen_rtx(MEM, as_type(exp->type)->mode, gen_rtx(SYMBOL_REF, pointer_mode(), label));
  set_mem_readonly(def, true);
  if (aggregate_type_code_p(exp->type->code))
    set_mem_in_aggregate(def, true);
  pop_obstacks();
  constant_rtl(exp) = def;
  mark_symbol_for_target(def, exp);

  if (fresh) {
    if (defer_addressed_constants_flag) {
      push_obstacks_nochange();
      int momentary = suspend_momentary();
      auto *p = static_cast<deferred_pool_output *>(xmalloc(sizeof(deferred_pool_output)));
      // The contents are written later, so a copy is queued instead of relying on exp staying
      // intact until then.
      p->exp = copy_constant(exp);
      resume_momentary(momentary);
      pop_obstacks();
      p->reloc = reloc;
      p->labelno = labelno;
      p->next = deferred_constants;
      deferred_constants = p;
      // The number is taken now although the bytes come later; otherwise the next constant would
      // receive the same label.
      const_labelno++;
    } else {
      output_constant_def_contents(exp, reloc, labelno);
      const_labelno++;
    }
  }
  return def;
}

// Each call must be paired with one to output_deferred_addressed_constants.
void defer_addressed_constants() {
  defer_addressed_constants_flag++;
}

void output_deferred_addressed_constants() {
  // Only the call that closes the outermost deferral writes anything: after two defers the first
  // call lowers the count to 1 and returns, and the second reaches 0.
  if (--defer_addressed_constants_flag != 0)
    return;
  deferred_pool_output *p = deferred_constants;
  // The list is detached before writing, so the walk below owns its nodes alone. With the count at
  // 0, a constant first requested during the walk is written at once instead of queued.
  deferred_constants = nullptr;
  while (p) {
    deferred_pool_output *next = p->next;
    output_constant_def_contents(p->exp, p->reloc, p->labelno);
    std::free(p);
    p = next;
  }
}
