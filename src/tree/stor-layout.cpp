// Storage layout of types and declarations.

#include "tree/stor-layout.h"

#include <algorithm>
#include <cstdlib>

#include "base/flags.h"
#include "base/services.h"
#include "rtl/rtl.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

// Computes the size, alignment and machine mode of types, and the size, alignment and bit position
// of declarations. layout_type picks a case by tree code; records, unions and arrays have their
// own helpers, and the first two call layout_decl for their members, which copies from the
// member's type, so that type should already be laid out. Sizes that are not constant pass through
// variable_size, which expands them at once or queues them in pending_sizes until
// get_pending_sizes takes the chain. The make_ and fixup_ functions set an integer type's bounds
// before laying it out. get_best_mode stands apart and picks a mode for accessing a bit-field.
int immediate_size_expand;
int maximum_field_alignment;

namespace {
// As the initial value of size_expander, it turns a call made too early into an internal error
// instead of a jump through a null pointer.
void no_size_expander(tree) {
  internal_error("a variable size to expand without the expression expander");
}
} // namespace

void (*size_expander)(tree size) = no_size_expander;

namespace {

constexpr int bits_per_unit = 8;
// Upper limit, in bits, on the alignment a mode can ask for. Aggregates compare their own
// alignment with it as well: 64 bits is enough for whatever integer mode they get.
constexpr int biggest_alignment = 64;
// With a nonzero limit argument, mode_for_size answers BLKmode above this width even if the
// machine has a wider mode.
constexpr unsigned widest_fixed_mode_bits = 64;

// Save_exprs of variable sizes not yet expanded (tree_list values).
tree pending_sizes;

// On a field_decl the built_in flag means "still a bit-field". layout_decl clears it when the
// field turns out to fit a whole mode, so the answer can change during layout; bit_field_type
// keeps the declared type for later tests.
bool bit_field_p(tree field) {
  return as_decl(field)->built_in;
}
// On a field_decl the regdecl flag marks a packed field.
bool packed_field_p(tree field) {
  return as_decl(field)->regdecl;
}
tree field_bitpos(tree field) {
  return as_decl(field)->bitpos;
}
tree field_bit_field_type(tree field) {
  return as_decl(field)->bit_field_type;
}

bool is_cst(tree t) {
  return t != nullptr && t->code == integer_cst;
}

// A field of this type keeps its record in BLK mode; so does a field whose
// type is in error (it has no mode).
bool blk_field_type_p(tree type) {
  return type == error_mark_node ||
         (as_type(type)->mode == BLKmode && !as_type(type)->no_force_blk);
}

int capped_field_alignment(int align) {
  if (maximum_field_alignment != 0)
    return std::min(align, maximum_field_alignment);
  if (flag_pack_struct)
    return std::min(align, bits_per_unit);
  return align;
}

// Rounds c up to a multiple of align (both positive).
int ceil_to(int c, int align) {
  // For c = 33 and align = 32 this gives 64 / 32 * 32 = 64, while 32 stays 32.
  return (c + align - 1) / align * align;
}
int64_t ceil_to(int64_t c, int64_t align) {
  return (c + align - 1) / align * align;
}

// Sizes are counted in bits in one 32-bit word wherever they are used
// (offsets, stack slots, the assembler directives), so a constant size is
// computed exactly and a type of 2^32 bits or more is refused; it is then
// made empty so that the compilation goes on to report any other errors.
constexpr int64_t size_limit = int64_t{1} << 32;

tree checked_size(int64_t bits, const char *what) {
  // The comparison is made on the 64-bit value, before the cast below could drop the high bits and
  // let an oversized type pass as a small one.
  if (bits >= size_limit) {
    error("size of %s is too large", what);
    return size_zero_node;
  }
  return size_int(static_cast<uint32_t>(bits));
}

// The running offset is kept in two parts: var_size, a tree that stays null until a field needs
// it, plus const_size, a plain count of bits. Their sum is where the next field would start. Most
// records never need the tree part, so their arithmetic stays exact and in integers.
void layout_record(tree rec) {
  type_node *rt = as_type(rec);
  int record_align = std::max(bits_per_unit, rt->align);
  int64_t const_size = 0; // exact: checked against size_limit at the end
  tree var_size = nullptr;
  int var_align = bits_per_unit;
  tree pending_statics = nullptr;

  for (tree field = rt->fields; field != nullptr; field = field->chain) {
    // While there is no variable part the offset itself is passed as known_align, because
    // layout_decl only tests it modulo a mode's alignment: offset 48 passes for 16 and fails for
    // 32. Once there is a variable part, var_align is passed instead.
    int known_align = var_size != nullptr ? var_align : static_cast<int>(const_size);
    // Static members take no room in the record. They are laid out after its size and mode are
    // set, since such a member may have the record's own type and layout_decl copies both from the
    // type.
    if (field->static_flag) {
      pending_statics = tree_cons(nullptr, field, pending_statics);
      continue;
    }
    if (field->code != field_decl)
      continue;
    declaration_node *fd = as_decl(field);
    tree ftype = field->type;

    int desired_align;
    // A packed field's alignment is read before layout_decl, which may raise it to a mode's
    // alignment or fill in the type's; the field is then placed without padding for either. An
    // unpacked field wants the alignment that layout_decl settles on.
    if (packed_field_p(field)) {
      desired_align = fd->align;
      layout_decl(field, static_cast<unsigned>(known_align));
    } else {
      layout_decl(field, static_cast<unsigned>(known_align));
      desired_align = fd->align;
    }
    // A member keeps the whole alignment its type or declaration asks for,
    // as in a union: the C library's ABI places the kernel's 32-byte
    // aligned records at their own alignment inside others.

    if (field_bit_field_type(field) != nullptr && ftype != error_mark_node &&
        !integer_zerop(as_type(ftype)->size)) {
      // A zero-width unpacked bit-field does not raise the record's alignment here; it only asks
      // for its type's alignment, so the next field starts a new unit. With a 32-bit aligned type
      // at offset 8, the padding below moves the offset to 32.
      if (!integer_zerop(fd->size))
        record_align = std::max(record_align, desired_align);
      else if (!packed_field_p(field))
        desired_align = as_type(ftype)->align;
      // A named bit-field also aligns the whole record like its declared type, subject to the
      // packing cap; an unnamed one does not.
      if (fd->name != nullptr)
        record_align = std::max(record_align, capped_field_alignment(as_type(ftype)->align));
    } else {
      record_align = std::max(record_align, desired_align);
    }

    // The test for a positive desired_align also guards the remainders against division by zero,
    // as a packed field may have no alignment set.
    if (desired_align > 0 && (const_size % desired_align != 0 ||
                              (var_size != nullptr && var_align % desired_align != 0))) {
      // If the variable part is already a multiple of the wanted alignment, or absent, rounding
      // the constant part aligns the sum: 8 becomes 32 for an alignment of 32.
      if (var_size == nullptr || var_align % desired_align == 0) {
        const_size = ceil_to(const_size, int64_t{desired_align});
      } else {
        // Here rounding the constant part alone would not align the sum, so it is folded into the
        // tree and the whole is rounded at run time. const_size restarts at 0 because its bits are
        // now counted in var_size.
        if (const_size > 0)
          var_size = size_binop(plus_expr, var_size, size_int(static_cast<uint32_t>(const_size)));
        const_size = 0;
        var_size = round_up(var_size, desired_align);
        var_align = std::min(var_align, desired_align);
      }
    }

    // An unpacked bit-field may not straddle a boundary of its declared type. With 32-bit
    // alignment, a 5-bit field at offset 30 would cover bits 30 to 34; 30 / 32 is 0 but 34 / 32 is
    // 1, so it moves to 32.
    if (field_bit_field_type(field) != nullptr && ftype != error_mark_node &&
        !packed_field_p(field) && maximum_field_alignment == 0 && !flag_pack_struct &&
        !integer_zerop(fd->size)) {
      int type_align = as_type(ftype)->align;
      int field_size = static_cast<int>(tree_int_cst_low(fd->size));
      if (type_align > 0 && const_size / type_align != (const_size + field_size - 1) / type_align)
        const_size = ceil_to(const_size, int64_t{type_align});
    }

    if (var_size != nullptr && const_size != 0) {
      fd->bitpos = size_binop(plus_expr, var_size, size_int(static_cast<uint32_t>(const_size)));
    } else if (var_size != nullptr) {
      fd->bitpos = var_size;
    } else {
      fd->bitpos = size_int(static_cast<uint32_t>(const_size));
      // Padding has moved the field since layout_decl first saw it, so it is laid out again at its
      // real offset. A 16-bit wide bit-field pushed from offset 20 to 32 can now take a 16-bit
      // mode, which 20 % 16 = 4 ruled out before.
      if (known_align != static_cast<int>(const_size))
        layout_decl(field, static_cast<unsigned>(const_size));
    }

    tree dsize = fd->size;
    if (dsize == nullptr) {
      // Nothing to add.
    } else if (dsize->code == integer_cst && tree_int_cst_high(dsize) == 0 &&
               tree_int_cst_low(dsize) > 0) {
      const_size += tree_int_cst_low(dsize);
    } else {
      // A constant size of zero comes here too. It makes var_size non-null, so later fields go by
      // var_align instead of the exact offset.
      var_size = var_size == nullptr ? dsize : size_binop(plus_expr, var_size, dsize);
    }
  }

  // The alignment has to be final before the size is rounded, because the size is padded to a
  // multiple of it: 40 bits at alignment 32 become 64.
  rt->align = std::max(rt->align, record_align);
  if (var_size == nullptr) {
    rt->size = checked_size(ceil_to(const_size, int64_t{rt->align}), "structure");
  } else {
    if (const_size != 0)
      var_size = size_binop(plus_expr, var_size, checked_size(const_size, "structure"));
    rt->size = round_up(var_size, rt->align);
  }

  // BLKmode is the fallback. A register mode needs a constant size, fields that are all suitable
  // for registers, and enough alignment.
  rt->mode = BLKmode;
  if (rt->size->code == integer_cst) {
    int word = bits_per_word();
    bool ok = true;
    for (tree field = rt->fields; field != nullptr && ok; field = field->chain) {
      if (field->code != field_decl)
        continue;
      tree ftype = field->type;
      if (blk_field_type_p(ftype)) {
        ok = false;
        break;
      }
      tree pos = field_bitpos(field);
      tree fsize = as_decl(field)->size;
      if (!is_cst(pos) || !is_cst(fsize)) {
        ok = false;
        break;
      }
      // For a zero-sized field at position 0 the unsigned end position below wraps round, but the
      // field still passes because 0 % w is 0. With 32-bit words, 16 bits at position 24 end at
      // 39, cross into the next word and rule a mode out.
      uint32_t bitpos = tree_int_cst_low(pos);
      uint32_t size = tree_int_cst_low(fsize);
      uint32_t w = static_cast<uint32_t>(word);
      // A field that crosses a word boundary cannot be extracted from
      // registers unless it is made of whole words.
      if (bitpos / w != (size + bitpos - 1) / w && size % w != 0)
        ok = false;
    }
    if (ok) {
      uint32_t size = tree_int_cst_low(rt->size);
      machine_mode m = mode_for_size(size, int_class, 1);
      rt->mode = m;
      // A mode is kept only if the record is aligned to 64 bits or to its own size. Two 16-bit
      // fields give size 32 at alignment 16, so the record falls back to BLKmode; no_force_blk
      // then notes that alignment was the only obstacle, and blk_field_type_p still accepts it
      // inside a larger aggregate.
      if (static_cast<uint32_t>(rt->align) < static_cast<uint32_t>(biggest_alignment) &&
          static_cast<uint32_t>(rt->align) < size) {
        if (m != BLKmode)
          rt->no_force_blk = 1;
        rt->mode = BLKmode;
      }
    }
  }

  for (tree p = pending_statics; p != nullptr; p = p->chain)
    layout_decl(tree_value(p), 0);
}

// Members overlap, so the size is the largest member's, rounded to the alignment. A qualified
// union instead gets a size expression that picks the member whose condition holds.
void layout_union(tree rec) {
  type_node *rt = as_type(rec);
  bool qual = rec->code == qual_union_type;
  // The size expression is nested from the inside out. Walking the fields backwards leaves the
  // first field's condition outermost, so it is tested first; the order is restored after the
  // loop.
  if (qual)
    rt->fields = nreverse(rt->fields);
  int union_align = bits_per_unit;
  int64_t const_size = 0;
  tree var_size = nullptr;

  for (tree field = rt->fields; field != nullptr; field = field->chain) {
    if (field->code == const_decl || field->code == type_decl)
      continue;
    declaration_node *fd = as_decl(field);
    // Each laid out member sits at bit 0, and a known_align of 0 is a multiple of any alignment,
    // so a bit-field whose width matches a mode can take it.
    layout_decl(field, 0);
    fd->bitpos = size_int(0);
    union_align = std::max(union_align, fd->align);
    if (fd->bit_field_type != nullptr)
      union_align = std::max(union_align, as_type(field->type)->align);
    if (!qual) {
      // A constant size with a nonzero high word is replaced by size_limit, which is enough for
      // checked_size to refuse the union later.
      if (is_cst(fd->size))
        const_size = std::max(const_size, tree_int_cst_high(fd->size) != 0
                                              ? size_limit
                                              : int64_t{tree_int_cst_low(fd->size)});
      else if (var_size == nullptr)
        var_size = fd->size;
      else
        var_size = size_binop(max_expr, var_size, fd->size);
    } else {
      // For fields A and B this builds "A's condition ? A's size : (B's condition ? B's size :
      // 0)"; if no condition holds the size is zero.
      var_size = fold(build(cond_expr, sizetype, fd->initial, fd->size,
                            var_size != nullptr ? var_size : integer_zero_node));
    }
  }
  if (qual)
    rt->fields = nreverse(rt->fields);

  rt->align = std::max(rt->align, union_align);
  if (var_size == nullptr) {
    int64_t whole_units = ceil_to(const_size, int64_t{bits_per_unit});
    rt->size = checked_size(ceil_to(whole_units, int64_t{rt->align}), "union");
  } else {
    if (const_size != 0)
      var_size = size_binop(max_expr, var_size,
                            round_up(checked_size(const_size, "union"), bits_per_unit));
    rt->size = round_up(var_size, rt->align);
  }

  rt->mode = BLKmode;
  if (rt->size->code == integer_cst) {
    uint32_t size = tree_int_cst_low(rt->size);
    // As for records, a mode needs alignment of 64 bits or of the whole size, but a union that
    // fails this does not set no_force_blk.
    if (static_cast<uint32_t>(rt->align) >= static_cast<uint32_t>(biggest_alignment) ||
        static_cast<uint32_t>(rt->align) >= size) {
      bool blk = false;
      for (tree field = rt->fields; field != nullptr; field = field->chain)
        if (field->code == field_decl && blk_field_type_p(field->type)) {
          blk = true;
          break;
        }
      if (!blk)
        rt->mode = mode_for_size(size, int_class, 1);
    }
  }
}

void layout_array(tree type) {
  type_node *at = as_type(type);
  tree element = type->type;
  build_pointer_type(element);
  tree index = at->domain;
  // Without both bounds or an element size the array's size stays null. It then counts as not laid
  // out, and a later layout_type call can try again.
  if (index != nullptr && as_type(index)->min != nullptr && as_type(index)->max != nullptr &&
      as_type(element)->size != nullptr) {
    tree ub = as_type(index)->max;
    tree lb = as_type(index)->min;
    // An upper bound of the form max(lb - 1, n) is clamped to keep the length from going negative.
    // The clamp is dropped here to get the simpler n - lb + 1; for a signed sizetype and variable
    // bounds the length itself is clamped to zero below.
    if (ub->code == max_expr) {
      tree o0 = tree_operand(ub, 0);
      tree o1 = tree_operand(ub, 1);
      if (o0->code == minus_expr && integer_onep(tree_operand(o0, 1)) &&
          operand_equal_p(tree_operand(o0, 0), lb, 0))
        ub = o1;
      else if (o1->code == minus_expr && integer_onep(tree_operand(o1, 1)) &&
               operand_equal_p(tree_operand(o1, 0), lb, 0))
        ub = o0;
    }
    tree length = size_binop(plus_expr, size_one_node, size_binop(minus_expr, ub, lb));
    if (!type_unsigned(sizetype) && lb->code != integer_cst && ub->code != integer_cst)
      length = size_binop(max_expr, length, size_zero_node);
    tree element_size = as_type(element)->size;
    // Bounds 0 and 9 give length 10, and 32-bit elements make 320 bits. A nonzero high word in
    // either factor, as a negative length has, is enough to refuse the array.
    if (length->code == integer_cst && element_size->code == integer_cst) {
      // Exact: the size in sizetype would wrap.
      bool huge = tree_int_cst_high(length) != 0 || tree_int_cst_high(element_size) != 0;
      int64_t bits = int64_t{tree_int_cst_low(length)} * int64_t{tree_int_cst_low(element_size)};
      at->size = checked_size(huge ? size_limit : bits, "array");
    } else {
      at->size = size_binop(mult_expr, length, element_size);
    }
  }
  at->align = std::max(as_type(element)->align, bits_per_unit);
  at->mode = BLKmode;
  if (is_cst(at->size) && (as_type(element)->mode != BLKmode || as_type(element)->no_force_blk)) {
    uint32_t size = tree_int_cst_low(at->size);
    at->mode = mode_for_size(size, int_class, 1);
    // Same rule as in layout_record: four 8-bit elements make 32 bits at alignment 8, so the array
    // stays in BLKmode with no_force_blk set.
    if (static_cast<uint32_t>(at->align) < static_cast<uint32_t>(biggest_alignment) &&
        static_cast<uint32_t>(at->align) < size && at->mode != BLKmode) {
      at->no_force_blk = 1;
      at->mode = BLKmode;
    }
  }
}

// Signedness follows the lower bound, not a declaration: a range from 0 is unsigned, one from -1
// is signed, and a missing or non-constant minimum counts as signed.
void set_unsigned_from_min(tree type) {
  tree min = as_type(type)->min;
  type->unsigned_flag = min != nullptr && min->code == integer_cst && tree_int_cst_sgn(min) >= 0;
}

tree bits_tree(machine_mode m) {
  return size_int(static_cast<uint32_t>(get_mode_bitsize(m)));
}

} // namespace

int get_mode_alignment(machine_mode mode) {
  // A mode with unit size 0 still gets alignment 1, so callers can divide by the result; a 16-byte
  // unit would give 128 and is capped at 64.
  int a = get_mode_unit_size(mode) * bits_per_unit;
  return std::clamp(a, 1, biggest_alignment);
}

tree variable_size(tree size) {
  // These sizes are returned as they are: constants, sizes met while global_bindings_p is
  // negative, and sizes with a placeholder, which cannot be evaluated until an object is put in
  // its place.
  if (size->constant || lang_hooks.global_bindings_p() < 0 || contains_placeholder_p(size))
    return size;
  // The save_expr makes the size be computed once and reused, however many expressions share it.
  size = save_expr(size);
  if (lang_hooks.global_bindings_p()) {
    if (size->constant)
      error("type size can't be explicitly evaluated");
    else
      error("variable-size type declared outside of any function");
    // A constant is returned after the error so that layout can go on with a usable size.
    return size_int(1);
  }
  if (immediate_size_expand)
    size_expander(size);
  else
    pending_sizes = tree_cons(nullptr, size, pending_sizes);
  return size;
}

tree get_pending_sizes() {
  // The caller takes over the whole chain, newest size first, and the queue is left empty. Each
  // save_expr is tied to the function current now, which need not be the one current when the size
  // was queued.
  tree chain = pending_sizes;
  for (tree t = chain; t != nullptr; t = t->chain)
    if (tree_value(t)->code == save_expr_code)
      tree_operand(tree_value(t), 1) = current_function_decl;
  pending_sizes = nullptr;
  return chain;
}

// Puts back a chain taken with get_pending_sizes. The queue has to be empty, since the assignment
// would otherwise lose the sizes waiting in it.
void put_pending_sizes(tree chain) {
  if (pending_sizes != nullptr)
    internal_error("put_pending_sizes: pending_sizes is not null");
  pending_sizes = chain;
}

machine_mode mode_for_size(unsigned size, machine_mode_class mclass, int limit) {
  if (limit && size > widest_fixed_mode_bits)
    return BLKmode;
  // Only an exact width counts; a size that falls between two modes gives BLKmode.
  // smallest_mode_for_size is the variant that rounds up.
  for (machine_mode m = class_narrowest_mode[mclass]; m != VOIDmode; m = get_mode_wider_mode(m))
    if (static_cast<unsigned>(get_mode_bitsize(m)) == size)
      return m;
  return BLKmode;
}

machine_mode smallest_mode_for_size(unsigned size, machine_mode_class mclass) {
  // Modes are visited from narrow to wide, so the first one that is wide enough is also the
  // smallest.
  for (machine_mode m = class_narrowest_mode[mclass]; m != VOIDmode; m = get_mode_wider_mode(m))
    if (static_cast<unsigned>(get_mode_bitsize(m)) >= size)
      return m;
  internal_error("smallest_mode_for_size: no mode is wide enough");
}

// Works on trees, so value may be a run-time expression. For 33 and 32 it gives ceil(33 / 32) * 32
// = 64; divisor must not be zero.
tree round_up(tree value, int divisor) {
  tree d = size_int(static_cast<uint32_t>(divisor));
  return size_binop(mult_expr, size_binop(ceil_div_expr, value, d), d);
}

// known_align is an offset or an alignment in bits, used only to decide whether a bit-field can
// become an ordinary field; 0 satisfies any mode. Layout_record may call this twice for one field,
// so a bit-field's size is set afresh from its width each time.
void layout_decl(tree decl, unsigned known_align) {
  tree_code code = decl->code;
  if (code == const_decl)
    return;
  if (code != var_decl && code != parm_decl && code != result_decl && code != field_decl &&
      code != type_decl)
    internal_error("layout_decl: declaration without a layout");
  declaration_node *d = as_decl(decl);
  tree type = decl->type;
  int width = code == field_decl ? d->field_width : 0;
  if (type == error_mark_node) {
    type = void_type_node;
    width = 0;
  }
  d->mode = as_type(type)->mode;
  decl->unsigned_flag = type->unsigned_flag;
  // A size that is already set is kept, except for bit-fields, whose size is their width.
  if (d->size == nullptr)
    d->size = as_type(type)->size;

  bool bit_field = code == field_decl && bit_field_p(decl);
  if (bit_field) {
    if (width == 0 && d->name != nullptr)
      internal_error("layout_decl: width is 0 and d->name is not null");
    d->size = size_int(static_cast<uint32_t>(width));
  } else if (d->align == 0 || (!d->regdecl && as_type(type)->align > d->align)) {
    d->align = as_type(type)->align;
  }

  if (code == field_decl) {
    // Recorded before the block below can clear the bit-field flag, because layout_record and
    // layout_union still need the declared type to align the aggregate.
    d->bit_field_type = bit_field ? type : nullptr;
    d->align = capped_field_alignment(d->align);
  }

  if (bit_field && is_cst(as_type(type)->size)) {
    // A bit-field whose width equals an integer mode's and whose offset suits that mode becomes an
    // ordinary field. A 16-bit wide one at offset 32 qualifies, while at offset 8 it stays a
    // bit-field.
    machine_mode m = mode_for_size(tree_int_cst_low(d->size), int_class, 1);
    if (m != BLKmode && known_align % static_cast<unsigned>(get_mode_alignment(m)) == 0) {
      // The mode's alignment stays under a packing cap: a packed
      // structure is not padded for it.
      d->align = capped_field_alignment(std::max(get_mode_alignment(m), d->align));
      d->mode = m;
      d->size = bits_tree(m);
      d->built_in = 0;
    }
  }

  if (d->size != nullptr && d->size->code != integer_cst)
    d->size = variable_size(d->size);
}

void layout_type(tree type) {
  if (type == nullptr)
    internal_error("layout_type: type is null");
  type_node *ty = as_type(type);
  // A non-null size marks a type as laid out, which makes repeated calls harmless. It also means
  // that changes made to a type afterwards have no effect here.
  if (ty->size != nullptr)
    return;

  // Trees built during layout go on the type's own obstack, so that its size lives as long as the
  // type does. The momentary state is suspended before the push and resumed after the pop, since
  // pop_obstacks restores the selectors as they were at the push.
  int old = suspend_momentary();
  push_obstacks(ty->obstack, ty->obstack);
  saveable_allocation();

  switch (type->code) {
  case lang_type:
    internal_error("layout_type: unexpected lang_type");
  case integer_type:
  case enumeral_type:
    set_unsigned_from_min(type);
    // The size is that of the mode, not the precision: a precision of 20 gets the first integer
    // mode of at least 20 bits.
    ty->mode = smallest_mode_for_size(ty->precision, int_class);
    ty->size = bits_tree(ty->mode);
    break;
  case real_type:
    // The limit argument is 0 so that floating modes wider than 64 bits can be found.
    ty->mode = mode_for_size(ty->precision, float_class, 0);
    ty->size = bits_tree(ty->mode);
    break;
  case complex_type: {
    tree comp = type->type;
    type->unsigned_flag = comp->unsigned_flag;
    // The mode covers both parts: two 64-bit components look for a 128-bit mode in the class that
    // matches the component type.
    machine_mode_class mc = comp->code == integer_type ? complex_int_class : complex_float_class;
    ty->mode = mode_for_size(2u * as_type(comp)->precision, mc, 0);
    ty->size = bits_tree(ty->mode);
    break;
  }
  case boolean_type:
    set_unsigned_from_min(type);
    ty->mode = QImode;
    ty->size = size_int(8);
    ty->precision = 1;
    ty->align = get_mode_alignment(QImode);
    break;
  case char_type:
    ty->mode = QImode;
    ty->size = size_int(8);
    ty->precision = 8;
    ty->align = get_mode_alignment(QImode);
    break;
  case void_type:
    // Zero, not null, so that void counts as laid out.
    ty->size = size_zero_node;
    ty->align = 1;
    ty->mode = VOIDmode;
    break;
  case pointer_type:
  case reference_type:
    ty->mode = ptr_mode;
    ty->size = size_int(static_cast<uint32_t>(pointer_size()));
    ty->precision = static_cast<uint8_t>(pointer_size());
    type->unsigned_flag = 1;
    break;
  case offset_type:
    ty->size = size_int(static_cast<uint32_t>(pointer_size()));
    ty->mode = ptr_mode;
    break;
  case function_type:
  case method_type:
    ty->size = size_int(static_cast<uint32_t>(2 * pointer_size()));
    ty->mode = mode_for_size(static_cast<unsigned>(2 * pointer_size()), int_class, 0);
    break;
  case file_type:
    ty->align = biggest_alignment;
    ty->mode = BLKmode;
    break;
  case set_type: {
    tree dom = ty->domain;
    tree lo = dom != nullptr ? as_type(dom)->min : nullptr;
    tree hi = dom != nullptr ? as_type(dom)->max : nullptr;
    if (!is_cst(lo) || !is_cst(hi))
      internal_error("layout_type: is_cst(lo) is false or is_cst(hi) is false");
    int align = bits_per_word();
    // A domain of 0 to 99 gives 100 bits. With 32-bit words that rounds up to 128, more than one
    // word, so the set is kept in BLKmode; 0 to 31 fits one word and gets its integer mode.
    int bits = static_cast<int>(tree_int_cst_low(hi) - tree_int_cst_low(lo) + 1);
    int rounded = ceil_to(bits, align);
    ty->align = align;
    ty->size = size_int(static_cast<uint32_t>(rounded));
    ty->mode =
        rounded > align ? BLKmode : mode_for_size(static_cast<unsigned>(align), int_class, 1);
    ty->precision = static_cast<uint8_t>(bits);
    break;
  }
  case array_type:
    layout_array(type);
    break;
  case record_type:
    layout_record(type);
    break;
  case union_type:
  case qual_union_type:
    layout_union(type);
    break;
  default:
    internal_error("layout_type: unhandled tree code");
  }

  // A type with a real mode takes that mode's alignment, replacing any set above. The integer,
  // real, complex, pointer, offset and function cases rely on this and set none themselves.
  if (ty->mode != BLKmode && ty->mode != VOIDmode)
    ty->align = get_mode_alignment(ty->mode);

  if (ty->size != nullptr && ty->size->code != integer_cst)
    ty->size = variable_size(ty->size);

  // Qualified variants share one layout. Copying the size to each of them also makes later
  // layout_type calls on a variant return at once.
  tree main = ty->main_variant != nullptr ? ty->main_variant : type;
  if (ty->next_variant != nullptr || main != type) {
    for (tree v = main; v != nullptr; v = as_type(v)->next_variant) {
      as_type(v)->size = ty->size;
      as_type(v)->align = ty->align;
      as_type(v)->mode = ty->mode;
    }
  }

  pop_obstacks();
  resume_momentary(old);
}

// The bounds are 64-bit values in two 32-bit halves. Precision 8 gives a low half of 0xffffff80
// with high half -1, which is -128, and a maximum of 0x7f. They have to be in place before
// layout_type, which derives the signedness from the minimum.
tree make_signed_type(int precision) {
  tree type = make_node(integer_type);
  as_type(type)->precision = static_cast<uint8_t>(precision);
  int p = std::clamp(precision, 1, 64);
  uint32_t min_low, max_low;
  int32_t min_high, max_high;
  if (p <= 32) {
    min_low = 0xffffffffu << (p - 1);
    min_high = -1;
    max_low = (1u << (p - 1)) - 1;
    max_high = 0;
  } else {
    min_low = 0;
    min_high = static_cast<int32_t>(0xffffffffu << (p - 33));
    max_low = 0xffffffffu;
    max_high = static_cast<int32_t>((1u << (p - 33)) - 1);
  }
  tree min = build_int_2(min_low, min_high);
  tree max = build_int_2(max_low, max_high);
  min->type = type;
  max->type = type;
  as_type(type)->min = min;
  as_type(type)->max = max;
  // The first integer type made becomes sizetype. This comes before layout because layout itself
  // builds size constants.
  if (sizetype == nullptr)
    sizetype = type;
  layout_type(type);
  return type;
}

tree make_unsigned_type(int precision) {
  tree type = make_node(integer_type);
  as_type(type)->precision = static_cast<uint8_t>(precision);
  if (sizetype == nullptr)
    sizetype = type;
  fixup_unsigned_type(type);
  return type;
}

void fixup_unsigned_type(tree type) {
  // Clamping to 1..64 keeps the shift counts below in range.
  int p = std::clamp(static_cast<int>(as_type(type)->precision), 1, 64);
  uint32_t max_low = p >= 32 ? 0xffffffffu : (1u << p) - 1;
  // Precision 40 gives a high half of 0xff. At 64 all bits are set, written as -1, because a shift
  // by 32 would be undefined.
  int32_t max_high = p <= 32 ? 0 : p >= 64 ? -1 : static_cast<int32_t>((1u << (p - 32)) - 1);
  tree min = build_int_2(0, 0);
  tree max = build_int_2(max_low, max_high);
  min->type = type;
  max->type = type;
  as_type(type)->min = min;
  as_type(type)->max = max;
  layout_type(type);
}

// Sets the same bounds as make_signed_type, but on an existing type with its precision already
// filled in.
void fixup_signed_type(tree type) {
  int p = std::clamp(static_cast<int>(as_type(type)->precision), 1, 64);
  uint32_t min_low = p <= 32 ? 0xffffffffu << (p - 1) : 0;
  int32_t min_high = p <= 32 ? -1 : static_cast<int32_t>(0xffffffffu << (p - 33));
  uint32_t max_low = p <= 32 ? (1u << (p - 1)) - 1 : 0xffffffffu;
  int32_t max_high = p <= 32 ? 0 : static_cast<int32_t>((1u << (p - 33)) - 1);
  tree min = build_int_2(min_low, min_high);
  tree max = build_int_2(max_low, max_high);
  min->type = type;
  max->type = type;
  as_type(type)->min = min;
  as_type(type)->max = max;
  layout_type(type);
}

machine_mode get_best_mode(int bitsize, int bitpos, int align, machine_mode largest_mode,
                           int volatilep) {
  machine_mode mode = VOIDmode;
  int unit = 0;
  for (machine_mode m = class_narrowest_mode[int_class]; m != VOIDmode;
       m = get_mode_wider_mode(m)) {
    unit = get_mode_bitsize(m);
    // The field must lie inside one aligned unit. Bits 10 to 17 span two 8-bit units (1 and 2) and
    // two 16-bit units (0 and 1), but lie inside the first 32-bit unit.
    if (bitpos / unit == (bitpos + bitsize - 1) / unit) {
      mode = m;
      break;
    }
  }
  // If even the narrowest fitting mode needs more alignment than there is, or exceeds
  // largest_mode, no wider one can help, and VOIDmode reports failure.
  if (mode == VOIDmode || std::min(unit, biggest_alignment) > align ||
      (largest_mode != VOIDmode && unit > get_mode_bitsize(largest_mode)))
    return VOIDmode;
  // A volatile field is accessed in the narrowest mode that holds it, so that no more neighbouring
  // bits are touched than needed.
  if (volatilep)
    return mode;

  // Otherwise the widest fitting mode is preferred, up to a word and within the known alignment.
  // If none passes these limits, the narrowest mode found above is used.
  machine_mode wide = VOIDmode;
  for (machine_mode m = class_narrowest_mode[int_class]; m != VOIDmode;
       m = get_mode_wider_mode(m)) {
    int u = get_mode_bitsize(m);
    if (bitpos / u == (bitpos + bitsize - 1) / u && u <= bits_per_word() &&
        u <= std::min(align, biggest_alignment) &&
        (largest_mode == VOIDmode || u <= get_mode_bitsize(largest_mode)))
      wide = m;
  }
  return wide != VOIDmode ? wide : mode;
}
