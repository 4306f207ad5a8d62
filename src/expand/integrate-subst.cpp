// Constant substitution in a body just copied into the current function.
// Registers known to hold constants (a parameter bound to a constant
// argument, the address of the callee's frame area, a register an earlier
// copied insn set to a constant) are replaced by their values wherever the
// insn stays recognised, operations on constants are folded, the constants
// the insn stores are recorded, and every register it stores otherwise
// forgets its value.  The equivalences live in the integration map.
#include <cstdlib>

#include "expand/integrate.h"
#include "expr/expr.h"
#include "internal-error.h"
#include "opt/cse.h"
#include "rtl/rtl.h"
#include "rtl/simplify-rtx.h"
#include "target/recog.h"

namespace {

// The valid equivalence of register x, or null.  A hard register that is a
// user variable (a global register variable) never has one.
rtx valid_equivalence(rtx x, integration_map *map) {
  int regno = reg_number(x);
  if (regno < first_pseudo_register && reg_user_variable(x))
    return nullptr;
  if (regno >= map->const_equiv_map_size)
    return nullptr;
  size_t index = static_cast<size_t>(regno);
  rtx value = map->const_equiv_map[index];
  if (value == nullptr || map->age_map[index] < map->current_age)
    return nullptr;
  return value;
}

// A value worth remembering as a register's equivalence: a constant, a
// frame-area virtual register or such a register plus a constant, or a
// comparison.
bool recordable_value_p(rtx src) {
  if (constant_p(src))
    return true;
  auto frame_register = [](rtx r) {
    return r->code == REG && (reg_number(r) == virtual_incoming_args_regnum ||
                              reg_number(r) == virtual_stack_vars_regnum);
  };
  if (frame_register(src))
    return true;
  if (src->code == PLUS && frame_register(xexp(src, 0)) && constant_p(xexp(src, 1)))
    return true;
  return src->code == COMPARE;
}

void subst_subreg_of_reg(rtx *loc, rtx insn, integration_map *map) {
  rtx x = *loc;
  rtx inner = subreg_reg(x);
  rtx value = valid_equivalence(inner, map);
  if (value == nullptr)
    value = inner;
  machine_mode mode = get_mode(x);
  rtx candidate = nullptr;
  if (get_mode_class(mode) == int_class && get_mode_size(mode) == units_per_word() &&
      get_mode(inner) != VOIDmode)
    candidate = operand_subword(value, subreg_word(x), 0, get_mode(inner));
  if (candidate == nullptr && subreg_lowpart_p(x))
    candidate = gen_lowpart_common(mode, value);
  if (candidate != nullptr)
    validate_change(insn, loc, candidate, 1);
}

void subst_set(rtx x, rtx insn, integration_map *map) {
  subst_constants(&set_src(x), insn, map);

  rtx dest = set_dest(x);
  while (dest->code == ZERO_EXTRACT || dest->code == SUBREG || dest->code == STRICT_LOW_PART) {
    if (dest->code == ZERO_EXTRACT) {
      subst_constants(&xexp(dest, 1), insn, map);
      subst_constants(&xexp(dest, 2), insn, map);
    }
    dest = xexp(dest, 0);
  }
  if (dest->code == MEM)
    subst_constants(&mem_address(dest), insn, map);

  rtx src = set_src(x);
  dest = set_dest(x);
  if (dest->code == SUBREG) {
    rtx inner = subreg_reg(dest);
    int dest_size = get_mode_size(get_mode(dest));
    int inner_size = get_mode_size(get_mode(inner));
    if (dest_size <= units_per_word() && inner_size <= units_per_word() &&
        inner_size <= dest_size) {
      rtx low = gen_lowpart_if_possible(get_mode(inner), src);
      if (low != nullptr) {
        src = low;
        dest = inner;
      }
    }
  }

  if (map->set_count < integration_max_sets &&
      (recordable_value_p(src) ||
       (dest == pc_rtx && (src == pc_rtx || src->code == RETURN || src->code == LABEL_REF)))) {
    map->sets[map->set_count].dest = dest;
    map->sets[map->set_count].value = copy_rtx(src);
    map->set_count++;
  }
}

void subst_operation(rtx *loc, rtx insn, integration_map *map) {
  rtx x = *loc;
  rtx_code code = x->code;
  const char *fmt = rtx_format[code];
  int length = rtx_length[code];
  machine_mode op0_mode = VOIDmode;
  if (length > 0 && fmt[0] == 'e' && xexp(x, 0) != nullptr)
    op0_mode = get_mode(xexp(x, 0));

  for (int i = 0; i < length; i++) {
    switch (fmt[i]) {
    case 'e':
      if (xexp(x, i) != nullptr)
        subst_constants(&xexp(x, i), insn, map);
      break;
    case 'E':
    case 'V':
      if (xvec(x, i) != nullptr)
        for (int j = 0; j < xveclen(x, i); j++)
          subst_constants(&xvecexp(x, i, j), insn, map);
      break;
    case '0':
    case 'i':
    case 'n':
    case 's':
    case 'S':
    case 'u':
    case 'w':
      break;
    default:
      internal_error("subst_operation: unhandled format letter");
    }
  }

  char cls = rtx_class[code];
  if ((cls == 'c' || code == NE || code == EQ) && constant_p(xexp(x, 0)) &&
      xexp(x, 1)->code != CONST_INT) {
    rtx op0 = xexp(x, 0);
    rtx op1 = xexp(x, 1);
    validate_change(insn, &xexp(x, 0), op1, 1);
    validate_change(insn, &xexp(x, 1), op0, 1);
  }

  rtx folded = nullptr;
  switch (cls) {
  case '1':
    folded = simplify_unary_operation(code, get_mode(x), xexp(x, 0), op0_mode);
    break;
  case '<': {
    machine_mode mode = get_mode(xexp(x, 0));
    if (mode == VOIDmode)
      mode = get_mode(xexp(x, 1));
    folded = simplify_relational_operation(code, mode, xexp(x, 0), xexp(x, 1));
    break;
  }
  case '2':
  case 'c':
    folded = simplify_binary_operation(code, get_mode(x), xexp(x, 0), xexp(x, 1));
    break;
  case 'b':
  case '3':
    folded =
        simplify_ternary_operation(code, get_mode(x), op0_mode, xexp(x, 0), xexp(x, 1), xexp(x, 2));
    break;
  default:
    break;
  }
  if (folded != nullptr)
    validate_change(insn, loc, folded, 1);
}

// The number of registers from regno that a store of mode changes.
int stored_register_count(int regno, machine_mode mode) {
  if (regno >= first_pseudo_register)
    return 1;
  return hard_reg_count_for_mode(regno, mode);
}

} // namespace

void subst_constants(rtx *loc, rtx insn, integration_map *map) {
  rtx x = *loc;
  if (x == nullptr)
    return;
  int pending = num_validated_changes();

  switch (x->code) {
  case PC:
  case CONST_INT:
  case CONST_DOUBLE:
  case SYMBOL_REF:
  case CONST:
  case LABEL_REF:
  case ADDRESS:
    return;

  case USE:
  case CLOBBER:
    if (xexp(x, 0)->code == MEM)
      subst_constants(&mem_address(xexp(x, 0)), insn, map);
    return;

  case REG: {
    rtx value = valid_equivalence(x, map);
    if (value != nullptr)
      validate_change(insn, loc, value, 1);
    return;
  }

  case SUBREG:
    if (subreg_reg(x)->code == REG) {
      subst_subreg_of_reg(loc, insn, map);
      return;
    }
    break;

  case MEM:
    subst_constants(&mem_address(x), insn, map);
    // An address that became invalid loses the substitutions made in it.
    if (insn != nullptr && num_validated_changes() != pending &&
        !memory_address_p(get_mode(x), mem_address(x)))
      cancel_changes(pending);
    return;

  case SET:
    subst_set(x, insn, map);
    return;

  default:
    break;
  }
  subst_operation(loc, insn, map);
}

namespace {

// A note_stores callback: the register stored into loses its equivalence
// in the integration_map m.
void mark_stores(rtx dest, rtx, void *m) {
  auto *map = static_cast<integration_map *>(m);
  int regno;
  machine_mode mode;
  if (dest->code == REG) {
    regno = reg_number(dest);
    mode = get_mode(dest);
  } else if (dest->code == SUBREG && subreg_reg(dest)->code == REG) {
    // Counted by the subreg's own mode: exactly the stored words.
    regno = reg_number(subreg_reg(dest)) + subreg_word(dest);
    mode = get_mode(dest);
  } else {
    return;
  }
  int count = stored_register_count(regno, mode);
  for (int r = regno; r < regno + count; r++)
    if (r >= 0 && r < map->const_equiv_map_size)
      map->const_equiv_map[static_cast<size_t>(r)] = nullptr;
}

} // namespace

void try_constants(rtx insn, integration_map *map) {
  map->set_count = 0;
  subst_constants(&insn_pattern(insn), insn, map);
  apply_change_group();

  note_stores(insn_pattern(insn), mark_stores, map);

  map->pc_set_value = nullptr;
  for (int i = 0; i < map->set_count; i++) {
    rtx dest = map->sets[i].dest;
    rtx value = map->sets[i].value;
    if (dest->code == REG && reg_number(dest) < map->const_equiv_map_size) {
      size_t regno = static_cast<size_t>(reg_number(dest));
      rtx &entry = map->const_equiv_map[regno];
      if (entry == nullptr || !rtx_equal_p(entry, value)) {
        entry = value;
        map->set_equivalence_age(static_cast<int>(regno), map->current_age);
      }
    } else if (dest == pc_rtx) {
      map->pc_set_value = value;
    }
  }
}
