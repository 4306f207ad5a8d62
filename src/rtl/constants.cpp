// Constants: the shared const_doubles of double-word integers and floating
// values with the current function's chain of them, and the folding of a
// constant term into a sum.

#include <cstring>

#include "base/state-reset.h"
#include "internal-error.h"
#include "real/real.h"
#include "rtl/rtl.h"
#include "tree/storage.h"
#include "tree/tree.h"

// Makes double-word integer and floating constants and folds integer terms into expressions. Both
// kinds of constant go through immed_double_const, which gives a const_int when one word holds an
// integer and otherwise reuses an equal entry of the chain before it allocates. A sum that folds
// into a const_double comes back through the same routine. The chain is shared by the whole file
// and stays valid until it is forgotten or reset.
bool (*const_double_chain_open_hook)();
rtx (*pool_plus_constant_hook)(rtx mem, host_wide_int c);
rtx (*pool_constant_hook)(rtx symbol);

namespace {

// The const_doubles made or pooled while the current top-level function is
// compiled, linked through const_double_chain_next.
rtx const_double_chain;

void reset_const_double_chain() {
  const_double_chain = nullptr;
}
// The chain is emptied by forget_const_double_chain after each top-level
// function; a nested function must not lose its enclosing function's chain.
state_reset_registration reset_chain(state_scope::translation_unit, reset_const_double_chain,
                                     "rtl const_double chain");

} // namespace

// The walk keeps an rtx from being linked twice: relinking the head would make it its own
// successor, and later walks would never end.
void chain_const_double(rtx x) {
  for (rtx r = const_double_chain; r; r = const_double_chain_next(r))
    if (r == x)
      return;
  const_double_chain_next(x) = const_double_chain;
  const_double_chain = x;
}

void forget_const_double_chain() {
  rtx next;
  for (rtx r = const_double_chain; r; r = next) {
    next = const_double_chain_next(r);
    const_double_chain_next(r) = nullptr;
    const_double_memory(r) = cc0_rtx;
  }
  const_double_chain = nullptr;
}

rtx immed_double_const(host_wide_int low, host_wide_int high, machine_mode mode) {
  machine_mode_class mc = get_mode_class(mode);
  if (mc == int_class || mc == partial_int_class) {
    int width = get_mode_bitsize(mode);
    if (width < 32) {
      uint32_t top = 0xffffffffu << (width - 1);
      // In an 8-bit mode -1 has all the top bits set and is kept, while 0x180 loses its upper bits
      // and becomes 128.
      if ((static_cast<uint32_t>(low) & top) != top) {
        low = static_cast<host_wide_int>(static_cast<uint32_t>(low) & ((1u << width) - 1));
        high = 0;
      }
    } else if (width == 32) {
      if (!(high == -1 && low < 0))
        high = 0;
    } else if (width > 64)
      internal_error("immed_double_const: unexpected width > 64");
    // With high forced to the sign of low, the next test succeeds, so an integer mode of at most
    // 32 bits never yields a const_double.
    if (width <= 32)
      high = low < 0 ? -1 : 0;
    if ((high == 0 && low >= 0) || (high == -1 && low < 0))
      return gen_const_int(low);
    // Wide integers drop their mode, so equal values share one entry across modes; floating
    // constants keep theirs and match only within it.
    mode = VOIDmode;
  }

  for (rtx r = const_double_chain; r; r = const_double_chain_next(r))
    if (const_double_low(r) == low && const_double_high(r) == high && get_mode(r) == mode)
      return r;

  // On the saveable obstack, so that a pass freeing its own memory keeps it.
  push_obstacks_nochange();
  rtl_in_saveable_obstack();
  rtx r = rtx_alloc(CONST_DOUBLE);
  pop_obstacks();
  put_mode(r, mode);
  const_double_low(r) = low;
  const_double_high(r) = high;
  const_double_chain_next(r) = nullptr;
  // Unless the hook is set and agrees, the new rtx stays off the chain, and a later equal request
  // makes another one.
  if (const_double_chain_open_hook && const_double_chain_open_hook()) {
    const_double_chain_next(r) = const_double_chain;
    const_double_chain = r;
  }
  const_double_memory(r) = const0_rtx;
  return r;
}

rtx immed_real_const_1(real_value d, machine_mode mode) {
  // Comparing bytes rather than values keeps minus zero from being taken for plus zero.
  if (!std::memcmp(&d, &dconst0, sizeof d))
    return const_tiny_rtx[0][mode];
  if (!target_isnan(d) && ereal_cmp(d, dconst1) == 0)
    return const_tiny_rtx[1][mode];
  uint32_t w[2];
  real_value_to_words(d, w);
  return immed_double_const(static_cast<host_wide_int>(w[0]), static_cast<host_wide_int>(w[1]),
                            mode);
}

rtx plus_constant_wide(rtx x, host_wide_int c) {
  if (c == 0)
    return x;
  machine_mode mode = get_mode(x);
  bool all_constant = false;
  for (;;) {
    rtx_code code = get_code(x);
    if (code == CONST_INT)
      return gen_const_int(hwi_add(intval(x), c));
    if (code == CONST_DOUBLE) {
      uint32_t lv;
      int32_t hv;
      add_double(static_cast<uint32_t>(const_double_low(x)), const_double_high(x),
                 static_cast<uint32_t>(c), c < 0 ? -1 : 0, &lv, &hv);
      return immed_double_const(static_cast<host_wide_int>(lv), hv, VOIDmode);
    }
    if (code == MEM) {
      rtx addr = mem_address(x);
      if (get_code(addr) == SYMBOL_REF && symbol_constant_pool(addr) && pool_plus_constant_hook)
        if (rtx pool = pool_plus_constant_hook(x, c))
          return pool;
      break;
    }
    if (code == CONST) {
      x = xexp(x, 0);
      all_constant = true;
      continue;
    }
    if (code == SYMBOL_REF || code == LABEL_REF) {
      all_constant = true;
      break;
    }
    if (code == PLUS) {
      rtx a = xexp(x, 0), b = xexp(x, 1);
      // Adding 8 to (plus reg 4) recurses with 12; adding -4 gives back the bare reg.
      if (get_code(b) == CONST_INT)
        return plus_constant_wide(a, hwi_add(c, intval(b)));
      if (constant_p(a))
        return gen_rtx(PLUS, mode, plus_constant_wide(a, c), b);
      if (constant_p(b))
        return gen_rtx(PLUS, mode, a, plus_constant_wide(b, c));
    }
    break;
  }
  rtx r = gen_rtx(PLUS, mode, x, gen_const_int(c));
  // A symbol plus 4 becomes (const (plus symbol 4)); a CONST stripped in the loop is put back
  // here.
  return all_constant ? gen_rtx(CONST, mode, r) : r;
}

rtx plus_constant_for_output_wide(rtx x, host_wide_int c) {
  if (get_code(x) == LO_SUM)
    return gen_rtx(LO_SUM, get_mode(x), xexp(x, 0), plus_constant_for_output_wide(xexp(x, 1), c));
  return plus_constant_wide(x, c);
}
