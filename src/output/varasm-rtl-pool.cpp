// The per-function RTL constant pool: constants an insn cannot hold as an
// immediate, placed under ".LC" labels written ahead of the function.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/recog.h"
#include "tree/storage.h"

namespace {

// An odd modulus still spreads aligned addresses, whose low bits are zero, over the buckets.
constexpr int pool_buckets = 61;

// Finds a constant by value and yields its label, so equal constants in one mode share a pool
// slot.
struct rtl_pool_key {
  rtl_pool_key *next;
  const char *label;
  rtx_const_key key;
};

// Entries are chained in order of creation, which is also the order of their offsets and of the
// output.
struct rtl_pool_entry {
  rtl_pool_key *key;
  rtl_pool_entry *next;
  machine_mode mode;
  rtx constant;
  int labelno;
  int align;
  int offset;
};

// Leads from a symbol's name back to its entry. The label is compared as a pointer, not as text.
struct pool_symbol_link {
  const char *label;
  rtl_pool_entry *entry;
  pool_symbol_link *next;
};

rtl_pool_key **const_rtx_hash_table;
pool_symbol_link **const_rtx_sym_hash_table;
rtl_pool_entry *first_pool;
rtl_pool_entry *last_pool;
// The end of the last entry, alignment gaps included; the next constant is placed from here.
int pool_offset;

void reset_pool_state() {
  const_rtx_hash_table = nullptr;
  const_rtx_sym_hash_table = nullptr;
  first_pool = last_pool = nullptr;
  pool_offset = 0;
}
// A nested function keeps its own pool through save_varasm_status, so the
// state is only reset with the translation unit.
state_reset_registration reset_pool(state_scope::translation_unit, reset_pool_state,
                                    "varasm rtl pool");

void decode_rtx_const(machine_mode mode, rtx x, rtx_const_key *key) {
  if (!decode_rtx_constant(mode, x, key))
    internal_error("decode_rtx_const: decode_rtx_constant(mode, x, key) is false");
}

// The mask keeps the value non-negative as an int, so the remainder is a valid bucket index.
int hash_key(const rtx_const_key &key) {
  uint32_t first = static_cast<uint32_t>(key.kind) | (static_cast<uint32_t>(key.mode) << 16);
  uint32_t h = first + static_cast<uint32_t>(key.base) + key.offset;
  return static_cast<int>((h & 0x3fffffff) % pool_buckets);
}

int hash_pointer(const void *p) {
  return static_cast<int>((reinterpret_cast<uintptr_t>(p) & 0x3fffffff) % pool_buckets);
}

// The address must carry the very name string that force_const_mem stored; equal text at another
// address is not found and stops the compiler.
rtl_pool_entry *find_pool_constant(rtx addr) {
  if (const_rtx_sym_hash_table) {
    const char *label = symbol_ref_name(addr);
    for (pool_symbol_link *l = const_rtx_sym_hash_table[hash_pointer(label)]; l; l = l->next)
      if (l->label == label)
        return l->entry;
  }
  internal_error("find_pool_constant: address not in the pool");
}

bool label_deleted_p(rtx label) {
  return get_code(label) == NOTE || insn_deleted(label);
}

} // namespace

// Starts an empty pool. The tables are cleared by hand because oballoc does not promise zeroed
// memory. const_labelno is left alone, so labels stay distinct from those of earlier pools.
void init_const_rtx_hash_table() {
  size_t bytes = sizeof(void *) * pool_buckets;
  const_rtx_hash_table = reinterpret_cast<rtl_pool_key **>(oballoc(static_cast<int>(bytes)));
  const_rtx_sym_hash_table =
      reinterpret_cast<pool_symbol_link **>(oballoc(static_cast<int>(bytes)));
  std::memset(const_rtx_hash_table, 0, bytes);
  std::memset(const_rtx_sym_hash_table, 0, bytes);
  first_pool = last_pool = nullptr;
  pool_offset = 0;
}

rtx force_const_mem(machine_mode mode, rtx x) {
  if (!const_rtx_hash_table)
    init_const_rtx_hash_table();
  // A const_double remembers its last memory, which is reused only in the same mode. Nested
  // functions skip this, as the remembered memory may belong to another function's pool.
  if (!outer_function_chain && get_code(x) == CONST_DOUBLE) {
    rtx m = const_double_memory(x);
    if (m && get_code(m) == MEM && get_mode(m) == mode)
      return m;
  }

  rtx_const_key key;
  decode_rtx_const(mode, x, &key);
  int bucket = hash_key(key);
  const char *found = nullptr;
  for (rtl_pool_key *k = const_rtx_hash_table[bucket]; k; k = k->next)
    if (keys_equal(k->key, key)) {
      found = k->label;
      break;
    }

  if (!found) {
    auto *k = reinterpret_cast<rtl_pool_key *>(savealloc(sizeof(rtl_pool_key)));
    k->key = key;
    k->label = nullptr;
    k->next = const_rtx_hash_table[bucket];
    const_rtx_hash_table[bucket] = k;

    // Alignment follows the mode's size, up to 8 bytes. With the offset at 4, an 8-byte constant
    // goes to (4 + 7) / 8 * 8 = 8 and moves the offset on to 16.
    int align = mode == VOIDmode ? units_per_word() : get_mode_size(mode);
    if (align > 8)
      align = 8;
    if (align > 0)
      pool_offset = (pool_offset + align - 1) / align * align;

    // The entry is read again when the pool is written, so the CONST and its PLUS are rebuilt on
    // the saveable obstack; their operands are shared, not copied.
    if (get_code(x) == CONST && rtl_obstack != saveable_obstack) {
      push_obstacks_nochange();
      rtl_in_saveable_obstack();
      rtx inner = xexp(x, 0);
      x = gen_rtx(CONST, get_mode(x), gen_rtx(PLUS, get_mode(x), xexp(inner, 0), xexp(inner, 1)));
      pop_obstacks();
    }

    auto *e = reinterpret_cast<rtl_pool_entry *>(savealloc(sizeof(rtl_pool_entry)));
    e->key = k;
    e->next = nullptr;
    e->mode = mode;
    e->constant = x;
    // The same number goes into the label text below, so the definition written later matches the
    // references; it may only be advanced after both have used it.
    e->labelno = const_labelno;
    e->align = align;
    e->offset = pool_offset;
    if (last_pool)
      last_pool->next = e;
    else
      first_pool = e;
    last_pool = e;
    pool_offset += get_mode_size(mode);

    char buf[internal_label_buffer_size];
    asm_generate_internal_label(buf, "LC", const_labelno);
    const_labelno++;
    // The symbol's own copy of the name, which every copy of the rtx
    // shares, is what the symbol table is searched by.
    found = symbol_ref_name(gen_rtx(SYMBOL_REF, pointer_mode(), save_string_on_saveable(buf)));
    k->label = found;

    auto *link = reinterpret_cast<pool_symbol_link *>(savealloc(sizeof(pool_symbol_link)));
    link->label = found;
    link->entry = e;
    int sb = hash_pointer(found);
    link->next = const_rtx_sym_hash_table[sb];
    const_rtx_sym_hash_table[sb] = link;
  }

  // Each call that gets this far builds a new symbol and MEM, but the shared name pointer lets
  // find_pool_constant recognise them all.
  rtx sym = gen_rtx(SYMBOL_REF, pointer_mode(), found);
  set_symbol_constant_pool(sym, true);
  rtx def = gen_rtx(MEM, mode, sym);
  set_mem_readonly(def, true);
  current_function_uses_const_pool = 1;

  // Feeds the shortcut at the top and has to keep the same condition on nested functions.
  if (!outer_function_chain && get_code(x) == CONST_DOUBLE) {
    chain_const_double(x);
    const_double_memory(x) = def;
  }
  return def;
}

namespace {

// plus_constant_wide's view of the pool: the pooled copy of the constant a
// pool mem holds plus c, when the address rule takes its address.
rtx pool_plus_constant(rtx mem, host_wide_int c) {
  // If mem holds 5 and c is 3, this pools 8 in the same mode. The new entry stays in the pool even
  // when its address is refused and null is returned.
  rtx pool =
      force_const_mem(get_mode(mem), plus_constant_wide(get_pool_constant(mem_address(mem)), c));
  return memory_address_p(get_mode(pool), mem_address(pool)) ? pool : nullptr;
}

// rtl/ reaches the pool through these hooks.
[[maybe_unused]] const bool pool_hooks_set =
    (pool_plus_constant_hook = pool_plus_constant, pool_constant_hook = get_pool_constant, true);

} // namespace

// Takes the SYMBOL_REF inside a pool MEM, not the MEM itself.
rtx get_pool_constant(rtx addr) {
  return find_pool_constant(addr)->constant;
}
machine_mode get_pool_mode(rtx addr) {
  return find_pool_constant(addr)->mode;
}
int get_pool_offset(rtx addr) {
  return find_pool_constant(addr)->offset;
}
int get_pool_size() {
  return pool_offset;
}

// Writes the entries in creation order. A constant that refers to a deleted label becomes zero but
// keeps its slot and its own label, since insns may still refer to them.
void output_constant_pool(const char *, tree) {
  for (rtl_pool_entry *e = first_pool; e; e = e->next) {
    rtx x = e->constant;
    if (get_code(x) == LABEL_REF && label_deleted_p(label_ref_label(x)))
      x = const0_rtx;
    else if (get_code(x) == CONST && get_code(xexp(x, 0)) == PLUS &&
             get_code(xexp(xexp(x, 0), 0)) == LABEL_REF &&
             label_deleted_p(label_ref_label(xexp(xexp(x, 0), 0))))
      x = const0_rtx;

    // Chosen inside the loop, so an empty pool does not switch sections.
    readonly_data_section();
    // The entry holds bytes and the writer wants bits: 8 becomes 64.
    if (e->align > 1)
      write_align_bits(e->align * 8);
    asm_output_internal_label(asm_out_file, "LC", e->labelno);

    machine_mode_class mc = get_mode_class(e->mode);
    if (mc == int_class || mc == partial_int_class)
      assemble_integer(x, get_mode_size(e->mode), 1);
    else if (mc == float_class) {
      if (get_code(x) != CONST_DOUBLE)
        internal_error("output_constant_pool: x is not a CONST_DOUBLE");
      assemble_real(const_double_real_value(x), e->mode);
    } else
      internal_error("output_constant_pool: unhandled mode class");
  }
  // Dropping the list keeps the entries from being written twice. The hash tables stay, so lookups
  // by symbol still work.
  first_pool = last_pool = nullptr;
}

// Saves only the pointers, and the tables remain in use. init_const_rtx_hash_table has to follow
// before a nested function adds constants, or both would share one pool.
void save_varasm_status(varasm_status *saved) {
  saved->const_rtx_hash_table = const_rtx_hash_table;
  saved->const_rtx_sym_hash_table = const_rtx_sym_hash_table;
  saved->first_pool = first_pool;
  saved->last_pool = last_pool;
  saved->pool_offset = pool_offset;
}

// const_labelno is not part of the saved state, so numbers used by the nested function are not
// given out again.
void restore_varasm_status(const varasm_status *saved) {
  const_rtx_hash_table = static_cast<rtl_pool_key **>(saved->const_rtx_hash_table);
  const_rtx_sym_hash_table = static_cast<pool_symbol_link **>(saved->const_rtx_sym_hash_table);
  first_pool = static_cast<rtl_pool_entry *>(saved->first_pool);
  last_pool = static_cast<rtl_pool_entry *>(saved->last_pool);
  pool_offset = saved->pool_offset;
}
