// The comparison key of an RTL constant, shared by the RTL constant pool and
// the simplification of constant differences.

#include <cstdint>

#include "output/varasm-internal.h"
#include "output/varasm.h"
#include "rtl/rtl.h"

// The key of x in mode; false when x is no constant this pool knows.
bool decode_rtx_constant(machine_mode mode, rtx x, rtx_const_key *key) {
  key->kind = 1;
  key->mode = mode;
  key->base = 0;
  key->offset = 0;
  switch (get_code(x)) {
  case CONST_DOUBLE:
    key->kind = 0;
    if (get_mode(x) != VOIDmode) {
      // Keyed by the requested mode too: a double's pool word read as a
      // float would be the wrong value.
      uint32_t w[2];
      real_value_to_words(const_double_real_value(x), w);
      key->base = w[0];
      key->offset = w[1];
    } else {
      key->base = static_cast<uint32_t>(const_double_high(x));
      key->offset = static_cast<uint32_t>(const_double_low(x));
    }
    return true;
  case CONST_INT:
    key->offset = static_cast<uint32_t>(intval(x));
    return true;
  case SYMBOL_REF:
    key->base = reinterpret_cast<uintptr_t>(symbol_ref_name(x));
    return true;
  case LABEL_REF:
    key->base = reinterpret_cast<uintptr_t>(label_ref_label(x));
    return true;
  case PC:
    key->base = reinterpret_cast<uintptr_t>(x);
    return true;
  case CONST: {
    rtx e = xexp(x, 0);
    if ((get_code(e) != PLUS && get_code(e) != MINUS) || get_code(xexp(e, 1)) != CONST_INT)
      return false;
    rtx b = xexp(e, 0);
    if (get_code(b) == SYMBOL_REF)
      key->base = reinterpret_cast<uintptr_t>(symbol_ref_name(b));
    else if (get_code(b) == LABEL_REF)
      key->base = reinterpret_cast<uintptr_t>(label_ref_label(b));
    else if (get_code(b) == PC)
      key->base = reinterpret_cast<uintptr_t>(b);
    else
      return false;
    uint32_t n = static_cast<uint32_t>(intval(xexp(e, 1)));
    key->offset = get_code(e) == MINUS ? 0u - n : n;
    return true;
  }
  default:
    return false;
  }
}

rtx simplify_subtraction(rtx x) {
  rtx_const_key a, b;
  machine_mode mode = get_mode(x);
  if (!decode_rtx_constant(mode, xexp(x, 0), &a) || !decode_rtx_constant(mode, xexp(x, 1), &b))
    return x;
  if (a.kind != b.kind || a.base != b.base)
    return x;
  return gen_const_int(static_cast<host_wide_int>(a.offset - b.offset));
}
