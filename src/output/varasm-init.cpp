// Initialiser data: a constant tree written as assembler data by the kind
// of its type, aggregates element by element with zero fill and bit-fields
// packed in the target's bit order.

#include <cstdint>
#include <cstdlib>

#include "bytecode/bc-data.h"
#include "bytecode/bc-emit.h"
#include "base/flags.h"
#include "base/services.h"
#include "output/varasm-internal.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

// expand_expr's modifier for static initialisers.
constexpr int expand_for_initializer = 3;

// Unlike the loop in output_constant, this also drops conversions that change a scalar's type; the
// caller passes the size separately, so the width written is unaffected.
tree strip_all_conversions(tree exp) {
  while (exp->code == nop_expr || exp->code == convert_expr || exp->code == non_lvalue_expr)
    exp = tree_operand(exp, 0);
  return exp;
}

// The caller keeps the books: it must advance its byte count and reset the accumulator after each
// call.
void write_pending_byte(unsigned byte) {
  if (output_bytecode) {
    unsigned char b = static_cast<unsigned char>(byte);
    bc_emit(&b, 1);
    return;
  }
  std::fprintf(asm_out_file, "\t.byte\t0x%x\n", byte);
}

// The offset is in bits from the start of the record, so callers divide by 8 to get the byte.
uint32_t bit_position(tree field) {
  return tree_int_cst_low(as_decl(field)->bitpos);
}

} // namespace

// Returns 1 when the value holds an address and 0 when it does not. On the way, constants whose
// address is taken are handed to output_constant_def, so that they exist for the reference to
// name.
int output_addressed_constants(tree exp) {
  switch (exp->code) {
  case addr_expr: {
    tree t = tree_operand(exp, 0);
    // An address such as that of s.a.b concerns the whole object s, so the member references are
    // peeled off first.
    while (t->code == component_ref)
      t = tree_operand(t, 0);
    if (tree_code_class(t->code) == 'c' || t->code == constructor)
      output_constant_def(t);
    return 1;
  }
  case plus_expr:
  case minus_expr:
    // The plain | visits both operands even if the first already gave 1; with || a constant
    // addressed in the second would not be output.
    return output_addressed_constants(tree_operand(exp, 0)) |
           output_addressed_constants(tree_operand(exp, 1));
  case nop_expr:
  case convert_expr:
  case non_lvalue_expr:
    return output_addressed_constants(tree_operand(exp, 0));
  case constructor: {
    int reloc = 0;
    for (tree l = tree_operand(exp, 1); l; l = l->chain)
      if (tree_value(l))
        reloc |= output_addressed_constants(tree_value(l));
    return reloc;
  }
  default:
    return 0;
  }
}

// Fills size bytes for exp. A case that falls out of the switch leaves in size what it has not
// written, and the end of the function zero-fills that; cases that return have dealt with the
// whole size themselves.
void output_constant(tree exp, int size) {
  if (size == 0)
    return;
  // The type code is taken before conversions are stripped, because the layout follows the type of
  // the initialiser as given, not that of the inner expression.
  tree_code code = exp->type->code;
  while ((exp->code == nop_expr &&
          (exp->type == tree_operand(exp, 0)->type || aggregate_type_code_p(exp->type->code))) ||
         exp->code == non_lvalue_expr)
    exp = tree_operand(exp, 0);

  // A constructor without elements is all zeros whatever its type, so it needs no walk over
  // fields.
  if (exp->code == constructor && !tree_operand(exp, 1)) {
    assemble_zeros(size);
    return;
  }

  switch (code) {
  case integer_type:
  case enumeral_type:
  case boolean_type:
  case char_type:
  case pointer_type:
  case reference_type: {
    exp = strip_all_conversions(exp);
    if (output_bytecode) {
      bc_assemble_integer(exp, size);
      size = 0;
      break;
    }
    rtx x = expand_expr(exp, nullptr, VOIDmode, expand_for_initializer);
    if (!assemble_integer(x, size, 0))
      error("initializer for integer value is too complicated");
    size = 0;
    break;
  }
  case real_type: {
    // After the error v is still zero, so the object keeps its size in the output.
    real_value v = dconst0;
    if (exp->code != real_cst)
      error("initializer for floating value is not a floating constant");
    else
      v = as_real_cst(exp)->value;
    assemble_real(v, mode_for_size(static_cast<unsigned>(size * 8), float_class, 0));
    size = 0;
    break;
  }
  case complex_type:
    // A 16-byte complex is written as two 8-byte halves, real part first.
    output_constant(as_complex(exp)->real, size / 2);
    output_constant(as_complex(exp)->imag, size / 2);
    size -= (size / 2) * 2;
    break;
  case array_type:
    if (exp->code == constructor) {
      output_constructor(exp, size);
      return;
    }
    if (exp->code == string_cst) {
      // With a length of 4, an array of 10 gets 4 bytes and then 6 zeros, while an array of 3 gets
      // only the first 3 bytes.
      int n = as_string(exp)->length < size ? as_string(exp)->length : size;
      assemble_string(as_string(exp)->pointer, n);
      size -= n;
      break;
    }
    internal_error("output_constant: array initializer is not a string");
  case record_type:
  case union_type:
    if (exp->code == constructor) {
      output_constructor(exp, size);
      return;
    }
    internal_error("output_constant: unhandled union_type");
  case set_type:
    if (exp->code == integer_cst) {
      assemble_integer(expand_expr(exp, nullptr, VOIDmode, expand_for_initializer), size, 1);
    } else if (exp->code == constructor) {
      unsigned char *buffer = reinterpret_cast<unsigned char *>(xmalloc(static_cast<size_t>(size)));
      if (get_set_constructor_bytes(exp, buffer, size))
        internal_error("output_constant: set constructor not constant");
      assemble_string(reinterpret_cast<const char *>(buffer), size);
      std::free(buffer);
    } else
      error("unknown set constructor type");
    return;
  default:
    break;
  }
  if (size > 0)
    assemble_zeros(size);
}

// Between steps, total is the number of bytes already written, and byte collects the bits that
// belong at offset total; pending says whether it holds any. Values must come in ascending
// position, because output only moves forward and gaps are filled from total.
void output_constructor(tree exp, int size) {
  tree type = exp->type;
  int total = 0;
  unsigned byte = 0;
  bool pending = false;
  // Record fields advance in step with the values. A union starts without a field and takes it
  // from the value's purpose, which also overrides the running field of a record.
  tree field = type->code == record_type ? as_type(type)->fields : nullptr;
  int32_t min_index = 0;
  if (type->code == array_type && as_type(type)->domain && as_type(as_type(type)->domain)->min)
    min_index = static_cast<int32_t>(tree_int_cst_low(as_type(as_type(type)->domain)->min));

  for (tree link = tree_operand(exp, 1); link;
       link = link->chain, field = field ? field->chain : nullptr) {
    tree val = tree_value(link);
    tree index = nullptr;
    if (type->code == record_type || type->code == union_type || type->code == qual_union_type) {
      if (tree_purpose(link))
        field = tree_purpose(link);
    } else if (type->code == array_type)
      index = tree_purpose(link);

    if (val)
      val = strip_nops(val);

    if (!field || !as_decl(field)->built_in) {
      // -1 means no stated position, so the element directly follows the last one. For an array
      // with lower bound 2 and 4-byte elements, index 5 gives (5 - 2) * 4 = 12.
      int pos = -1;
      if (field)
        pos = static_cast<int>(bit_position(field) / 8);
      else if (index && val)
        pos = static_cast<int>(
            (static_cast<int32_t>(tree_int_cst_low(index)) - min_index) *
            (static_cast<int32_t>(tree_int_cst_low(as_type(val->type)->size)) / 8));
      // An ordinary member starts on a new byte, so the open bit-field byte goes out first;
      // otherwise total would be one short and the gap below one too long.
      if (pending) {
        write_pending_byte(byte);
        total++;
        pending = false;
      }
      if (pos >= 0 && pos != total) {
        assemble_zeros(pos - total);
        total = pos;
      }
      int len;
      if (field) {
        tree fsize = as_decl(field)->size;
        if (!fsize || fsize->code != integer_cst)
          internal_error("output_constructor: fsize is null or fsize is not an integer_cst");
        // Both arms round bits up to bytes: 33 bits take 5.
        if (tree_int_cst_low(fsize) > 100000) {
          tree b = size_binop(ceil_div_expr, fsize, size_int(8));
          len = static_cast<int>(tree_int_cst_low(b));
        } else
          len = static_cast<int>((tree_int_cst_low(fsize) + 7) / 8);
      } else
        len = int_size_in_bytes(type->type);
      if (!val)
        assemble_zeros(len);
      else
        output_constant(val, len);
      total += len;
      continue;
    }

    if (val && val->code != integer_cst) {
      tree name = as_decl(field)->name;
      error("invalid initial value for member `%s'", name ? identifier_pointer(name) : "");
      continue;
    }

    int next = static_cast<int>(bit_position(field));
    int end = next + static_cast<int>(tree_int_cst_low(as_decl(field)->size));
    // The field starts outside the open byte. With total 1, a pending byte and a start at bit 24,
    // byte 1 is written, one zero follows, and total becomes 3.
    if (next / 8 != total) {
      if (pending) {
        write_pending_byte(byte);
        total++;
        pending = false;
      }
      if (next / 8 != total) {
        assemble_zeros(next / 8 - total);
        total = next / 8;
      }
    }
    if (!pending)
      byte = 0;
    uint32_t lo = val ? tree_int_cst_low(val) : 0;
    uint32_t hi = val ? static_cast<uint32_t>(tree_int_cst_high(val)) : 0;
    while (next < end) {
      // A full byte is written only when the next bits need a later one, so the final byte is left
      // to the flush after the loop.
      while (next / 8 != total) {
        write_pending_byte(byte);
        total++;
        byte = 0;
      }
      int bit = next % 8;
      // A 10-bit field at bit 6 goes out as 2 bits, then 8. Little-endian uses shifts 0 and 2, the
      // low bits first; big-endian uses shifts 8 and 0, the high bits first.
      int n = end - next < 8 - bit ? end - next : 8 - bit;
      int shift =
          bytes_big_endian() ? end - next - n : next - static_cast<int>(bit_position(field));
      // Never straddle the two words of the constant: big-endian takes the
      // high word's part first, little-endian the low word's.
      if (shift < 32 && shift + n > 32) {
        // With shift 30 and n 8, little-endian takes 2 bits now and continues at shift 32;
        // big-endian takes 6 bits from the high word and leaves 2 for the next round at shift 30.
        if (bytes_big_endian()) {
          n -= 32 - shift;
          shift = 32;
        } else
          n = 32 - shift;
      }
      uint32_t word;
      if (shift < 32)
        word = lo >> shift;
      else if (shift < 64)
        word = hi >> (shift - 32);
      else
        internal_error("output_constructor: shift beyond 64 bits");
      // n lies between 1 and 8, so the mask is well defined and keeps neighbouring bits of the
      // constant out of the byte.
      uint32_t bits = word & ((1u << n) - 1);
      byte |= bytes_big_endian() ? bits << (8 - n - bit) : bits << bit;
      next += n;
      pending = true;
    }
  }
  if (pending) {
    write_pending_byte(byte);
    total++;
  }
  // Covers trailing members without a value as well as tail padding.
  if (total < size)
    assemble_zeros(size - total);
}
