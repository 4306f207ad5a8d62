// Memory alias analysis.

#include "internal-error.h"
#include "rtl/alias.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "rtl/emit-rtl.h"
#include "real/real.h"
#include "tree/tree.h"
#include "tree/storage.h"

rtx *reg_known_value;
char *reg_known_equiv_p;
int reg_known_value_size;

void init_alias_analysis() {
  int count = max_reg_num();
  reg_known_value_size = count;

  // Both tables are indexed by register number; the hard-register entries
  // are never used.
  int entries = count > first_pseudo_register ? count : first_pseudo_register;
  reg_known_value = reinterpret_cast<rtx *>(oballoc(entries * static_cast<int>(sizeof(rtx))));
  std::memset(reg_known_value, 0, entries * sizeof(rtx));
  reg_known_equiv_p = oballoc(entries);
  std::memset(reg_known_equiv_p, 0, entries);

  for (rtx insn = get_insns(); insn; insn = insn_next(insn)) {
    rtx set = single_set(insn);
    if (set == nullptr || get_code(set_dest(set)) != REG)
      continue;
    int regno = reg_number(set_dest(set));
    if (regno < first_pseudo_register || regno >= count)
      continue;
    // A REG_EQUAL note counts only for a register set once.
    bool set_once = regno < highest_regno_in_uid_map && reg_n_sets[regno] == 1;
    rtx note = find_reg_note(insn, REG_EQUAL, nullptr);
    if (note == nullptr || !set_once)
      note = find_reg_note(insn, REG_EQUIV, nullptr);
    if (note != nullptr && get_code(xexp(note, 0)) != EXPR_LIST) {
      reg_known_value[regno] = xexp(note, 0);
      reg_known_equiv_p[regno] = get_reg_note_kind(note) == REG_EQUIV;
    }
  }

  for (int regno = count - 1; regno >= first_pseudo_register; regno--)
    if (reg_known_value[regno] == nullptr)
      reg_known_value[regno] = regno_reg_rtx[regno];
}

rtx canon_rtx(rtx x) {
  if (get_code(x) == REG && reg_number(x) >= first_pseudo_register &&
      reg_number(x) < reg_known_value_size)
    return reg_known_value[reg_number(x)];
  if (get_code(x) == PLUS) {
    rtx x0 = canon_rtx(xexp(x, 0));
    rtx x1 = canon_rtx(xexp(x, 1));
    if (x0 != xexp(x, 0) || x1 != xexp(x, 1)) {
      // A lo_sum may get an offset here: the result is only compared.
      if (get_code(x0) == CONST_INT)
        return plus_constant_for_output_wide(x1, intval(x0));
      if (get_code(x1) == CONST_INT)
        return plus_constant_for_output_wide(x0, intval(x1));
      return gen_rtx(PLUS, get_mode(x), x0, x1);
    }
  }
  return x;
}

namespace {

int memref_equal_step(rtx x, rtx y, void *) {
  return rtx_equal_for_memref_p(x, y);
}

} // namespace

bool rtx_equal_for_memref_p(rtx x, rtx y) {
  if (x == nullptr && y == nullptr)
    return 1;
  if (x == nullptr || y == nullptr)
    return 0;
  x = canon_rtx(x);
  y = canon_rtx(y);
  if (x == y)
    return 1;

  rtx_code code = get_code(x);
  if (code != get_code(y) || get_mode(x) != get_mode(y))
    return 0;

  if (code == REG)
    return reg_number(x) == reg_number(y);
  if (code == LABEL_REF)
    return label_ref_label(x) == label_ref_label(y);
  if (code == SYMBOL_REF)
    return symbol_ref_name(x) == symbol_ref_name(y);

  // Back pointers and pass-specific words do not matter.
  static const rtx_equal_policy policy = {memref_equal_step, nullptr, true, false, false, true};
  return rtx_equal_walk(x, y, policy);
}

rtx find_symbolic_term(rtx x) {
  rtx_code code = get_code(x);
  if (code == SYMBOL_REF || code == LABEL_REF)
    return x;
  if (get_rtx_class(code) == 'o')
    return nullptr;
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      rtx t = find_symbolic_term(xexp(x, i));
      if (t != nullptr)
        return t;
    } else if (fmt[i] == 'E') {
      break;
    }
  }
  return nullptr;
}

namespace {

// Do [0, xsize) and [c, c + ysize) overlap?  A size of 0 overlaps anything.
int overlap(int xsize, int ysize, host_wide_int c) {
  if (xsize == 0 || ysize == 0)
    return 1;
  int64_t offset = c;
  return (offset >= 0 && xsize > offset) || (offset < 0 && ysize + offset > 0);
}

bool base_register_p(rtx x) {
  return x == frame_pointer_rtx || x == hard_frame_pointer_rtx || x == stack_pointer_rtx;
}

rtx strip_address(rtx x) {
  if (get_code(x) == HIGH)
    return xexp(x, 0);
  if (get_code(x) == LO_SUM)
    return xexp(x, 1);
  return canon_rtx(x);
}

} // namespace

bool memrefs_conflict_p(int xsize, rtx x, int ysize, rtx y, host_wide_int c) {
  x = strip_address(x);
  y = strip_address(y);

  if (rtx_equal_for_memref_p(x, y))
    return overlap(xsize, ysize, c);

  if (base_register_p(y)) {
    std::swap(x, y);
    std::swap(xsize, ysize);
  }

  if (base_register_p(x)) {
    // Stack data and static data never overlap.
    if (constant_p(y))
      return 0;
    if (get_code(y) == PLUS && canon_rtx(xexp(y, 0)) == x) {
      rtx y1 = canon_rtx(xexp(y, 1));
      if (get_code(y1) == CONST_INT)
        return overlap(xsize, ysize, hwi_add(c, intval(y1)));
    }
    if (get_code(y) == PLUS && constant_p(canon_rtx(xexp(y, 0))))
      return 0;
    return 1;
  }

  if (get_code(x) == PLUS) {
    // x and y are canonical, so are their operands.
    rtx x0 = xexp(x, 0), x1 = xexp(x, 1);
    if (get_code(y) == PLUS) {
      rtx y0 = xexp(y, 0), y1 = xexp(y, 1);
      if (rtx_equal_for_memref_p(x1, y1))
        return memrefs_conflict_p(xsize, x0, ysize, y0, c);
      if (rtx_equal_for_memref_p(x0, y0))
        return memrefs_conflict_p(xsize, x1, ysize, y1, c);
      if (get_code(x1) == CONST_INT) {
        if (get_code(y1) == CONST_INT)
          return memrefs_conflict_p(xsize, x0, ysize, y0,
                                    hwi_add(hwi_sub(c, intval(x1)), intval(y1)));
        return memrefs_conflict_p(xsize, x0, ysize, y, hwi_sub(c, intval(x1)));
      }
      if (get_code(y1) == CONST_INT)
        return memrefs_conflict_p(xsize, x, ysize, y0, hwi_add(c, intval(y1)));
      // Distinct symbols are distinct objects, whatever is added to them.
      rtx xsym = find_symbolic_term(x);
      if (xsym == nullptr)
        return 1;
      rtx ysym = find_symbolic_term(y);
      if (ysym == nullptr)
        return 1;
      return rtx_equal_for_memref_p(xsym, ysym);
    }
    if (get_code(x1) == CONST_INT)
      return memrefs_conflict_p(xsize, x0, ysize, y, hwi_sub(c, intval(x1)));
  } else if (get_code(y) == PLUS) {
    rtx y0 = xexp(y, 0), y1 = xexp(y, 1);
    if (get_code(y1) == CONST_INT)
      return memrefs_conflict_p(xsize, x, ysize, y0, hwi_add(c, intval(y1)));
    return 1;
  }

  if (get_code(x) == MULT && get_code(y) == MULT) {
    // The same factor on both sides: only the first operands matter.
    rtx x1 = canon_rtx(xexp(x, 1));
    rtx y1 = canon_rtx(xexp(y, 1));
    if (!rtx_equal_for_memref_p(x1, y1))
      return 1;
    rtx x0 = canon_rtx(xexp(x, 0));
    rtx y0 = canon_rtx(xexp(y, 0));
    if (rtx_equal_for_memref_p(x0, y0))
      return overlap(xsize, ysize, c);
    // The sizes cannot be scaled by an unknown or zero factor.
    if (get_code(x1) != CONST_INT || intval(x1) == 0)
      return 1;
    int64_t factor = intval(x1);
    return memrefs_conflict_p(static_cast<int>(xsize / factor), x0,
                              static_cast<int>(ysize / factor), y0,
                              static_cast<host_wide_int>(static_cast<uint32_t>(c / factor)));
  }

  if (constant_p(x)) {
    if (get_code(x) == CONST_INT && get_code(y) == CONST_INT)
      return overlap(xsize, ysize, hwi_add(c, hwi_sub(intval(y), intval(x))));
    if (get_code(x) == CONST) {
      if (get_code(y) == CONST)
        return memrefs_conflict_p(xsize, canon_rtx(xexp(x, 0)), ysize, canon_rtx(xexp(y, 0)), c);
      return memrefs_conflict_p(xsize, canon_rtx(xexp(x, 0)), ysize, y, c);
    }
    if (get_code(y) == CONST)
      return memrefs_conflict_p(xsize, x, ysize, canon_rtx(xexp(y, 0)), c);
    if (constant_p(y))
      return rtx_equal_for_memref_p(x, y) && overlap(xsize, ysize, c);
    return 1;
  }
  return 1;
}

namespace {

// The conflict test shared by the three dependence tests.  Only the
// addresses decide: an aggregate reference through a varying address may
// still reach a scalar (the aggregate mark is also given to every reference
// through a pointer sum, so `q[i]' with q pointing at a scalar has it).
int conflict_test(rtx mem, rtx x) {
  return memrefs_conflict_p(get_mode_size(get_mode(mem)), mem_address(mem),
                            get_mode_size(get_mode(x)), mem_address(x), 0)
             ? 1
             : 0;
}

} // namespace

int read_dependence(rtx mem, rtx x) {
  return mem_volatile(x) && mem_volatile(mem);
}

int true_dependence(rtx mem, rtx x) {
  // A read of memory that never changes cannot see an ordinary store; a
  // store to such memory (its initialisation) may still conflict.
  if (mem_readonly(x) && !mem_readonly(mem))
    return 0;
  if (mem_volatile(x) && mem_volatile(mem))
    return 1;
  return conflict_test(mem, x);
}

int anti_dependence(rtx mem, rtx x) {
  if (mem_readonly(mem))
    return 0;
  if (mem_volatile(x) && mem_volatile(mem))
    return 1;
  return conflict_test(mem, x);
}

int output_dependence(rtx mem, rtx x) {
  if (mem_volatile(x) && mem_volatile(mem))
    return 1;
  return conflict_test(mem, x);
}
