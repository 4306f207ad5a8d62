// Register sets and classes: initialisation from the target's tables, the
// register options, global register variables, the class tables and move
// costs, and the natural mode of each hard register.

#include "regalloc/regclass.h"

#include <cctype>
#include <initializer_list>
#include <cstring>

#include "base/services.h"
#include "output/varasm.h"
#include "rtl/rtl.h"
#include "target/target.h"

// Derives the tables that the register allocators index from the target's constant ones.
// init_reg_sets comes first: it copies the initial register flags and works out class sizes,
// unions, subclass lists and move costs. fix_register may then edit the flags, after which
// init_regs builds the bit sets and natural modes from them. From that point flags and sets must
// change together, as globalize_reg does; running init_reg_sets_1 again would rebuild
// call_fixed_regs from fixed_regs.
char fixed_regs[hard_register_count];
char call_used_regs[hard_register_count];
char global_regs[hard_register_count];
char call_fixed_regs[hard_register_count];

// Bit-set copies of the flag arrays above, valid once init_reg_sets_1 has run.
hard_reg_set fixed_reg_set;
hard_reg_set call_used_reg_set;
hard_reg_set call_fixed_reg_set;
hard_reg_set no_pseudo_home_regs[num_machine_modes];
int n_non_fixed_regs;

int reg_class_size[n_reg_classes];
int reg_class_subclasses[n_reg_classes][n_reg_classes];
int reg_class_superclasses[n_reg_classes][n_reg_classes];
int reg_class_subunion[n_reg_classes][n_reg_classes];
int reg_class_superunion[n_reg_classes][n_reg_classes];

machine_mode reg_raw_mode[hard_register_count];

namespace {

// Both are filled by init_reg_sets from the class tables alone, so later changes to the register
// flags do not affect them.
int move_cost_table[n_reg_classes][n_reg_classes];
int may_move_cost_table[n_reg_classes][n_reg_classes];

// Is every register of the set in class cls?
bool set_in_class_p(const hard_reg_set &set, int cls) {
  // Each word may have no bit that the class lacks; an empty set therefore passes for every class.
  for (int w = 0; w < 3; w++)
    if (set.bits[w] & ~reg_class_contents[cls][w])
      return false;
  return true;
}

bool md_class_p(int cls) {
  return cls == HI_REG || cls == LO_REG || cls == HILO_REG || cls == MD_REGS;
}

} // namespace

// Only these exact classes are matched, and other pairs cost 12. Moves within larger classes are
// covered by init_reg_sets, which takes the maximum over subclasses.
int class_move_cost(int from, int to) {
  if ((from == GR_REGS && to == GR_REGS) || (from == FP_REGS && to == FP_REGS))
    return 2;
  if ((from == GR_REGS && to == FP_REGS) || (from == FP_REGS && to == GR_REGS))
    return 4;
  if (md_class_p(from) && to == GR_REGS)
    return 6;
  if (from == GR_REGS && (to == HI_REG || to == LO_REG || to == MD_REGS))
    return 6;
  return 12;
}

int mem_copy_cost() {
  return memory_move_cost();
}

int move_cost(int from, int to) {
  return move_cost_table[from][to];
}
int may_move_cost(int from, int to) {
  return may_move_cost_table[from][to];
}

bool reg_class_subset_p(int c1, int c2) {
  if (c1 == c2 || c2 == ALL_REGS)
    return 1;
  for (int w = 0; w < 3; w++)
    if (reg_class_contents[c1][w] & ~reg_class_contents[c2][w])
      return 0;
  return 1;
}

bool reg_classes_intersect_p(int c1, int c2) {
  // ALL_REGS is taken to meet every class without looking at the members.
  if (c1 == c2 || c1 == ALL_REGS || c2 == ALL_REGS)
    return 1;
  for (int w = 0; w < 3; w++)
    if (reg_class_contents[c1][w] & reg_class_contents[c2][w])
      return 1;
  return 0;
}

void init_reg_sets() {
  std::memcpy(fixed_regs, target_fixed_registers, sizeof fixed_regs);
  std::memcpy(call_used_regs, target_call_used_registers, sizeof call_used_regs);
  std::memset(global_regs, 0, sizeof global_regs);

  for (int c = 0; c < n_reg_classes; c++) {
    reg_class_size[c] = 0;
    for (int r = 0; r < hard_register_count; r++)
      if (class_contains_regno(c, r))
        reg_class_size[c]++;
  }

  for (int i = 0; i < n_reg_classes; i++)
    for (int j = 0; j < n_reg_classes; j++) {
      hard_reg_set u = class_hard_reg_set(i);
      ior_hard_reg_set(u, class_hard_reg_set(j));
      int choice = NO_REGS;
      // A later class replaces the choice whenever it is not contained in it, even if it is
      // smaller. For the union {1,2,3} and classes {1}, {1,2}, {3} in that order, the choice ends
      // as {3}. The numbering of the classes therefore matters.
      for (int k = 0; k < n_reg_classes; k++) {
        // k inside the union and not already inside the current choice.
        bool inside_union = true;
        for (int w = 0; w < 3; w++)
          if (reg_class_contents[k][w] & ~u.bits[w])
            inside_union = false;
        if (inside_union && !set_in_class_p(class_hard_reg_set(k), choice))
          choice = k;
      }
      reg_class_subunion[i][j] = choice;
      // Stays LIM_REG_CLASSES if no class holds the whole union.
      int super = LIM_REG_CLASSES;
      for (int k = 0; k < n_reg_classes; k++)
        if (set_in_class_p(u, k)) {
          super = k;
          break;
        }
      reg_class_superunion[i][j] = super;
    }

  // Filled with the end marker first, because the appending loops below look for the first marker.
  for (int i = 0; i < n_reg_classes; i++)
    for (int j = 0; j < n_reg_classes; j++)
      reg_class_subclasses[i][j] = reg_class_superclasses[i][j] = LIM_REG_CLASSES;
  // Class 0 is left out, and a pair is noted only when the containing class has the higher number,
  // so subclasses have to be numbered before their superclasses.
  for (int i = 1; i < n_reg_classes; i++)
    for (int j = i + 1; j < n_reg_classes; j++)
      if (set_in_class_p(class_hard_reg_set(i), j)) {
        int *super = reg_class_superclasses[i];
        while (*super != LIM_REG_CLASSES)
          ++super;
        *super = j;
        int *sub = reg_class_subclasses[j];
        while (*sub != LIM_REG_CLASSES)
          ++sub;
        *sub = i;
      }

  for (int i = 0; i < n_reg_classes; i++)
    for (int j = 0; j < n_reg_classes; j++) {
      // The same class starts at 2 directly, since class_move_cost gives that only for GR_REGS and
      // FP_REGS.
      int cost = i == j ? 2 : class_move_cost(i, j);
      // The cost is raised to the worst pair of subclasses, because the register finally picked
      // may lie in any of them. If i to j costs 4 but a subclass of i to j costs 12, the entry
      // becomes 12. The subclass lists must be complete by now.
      for (const int *p2 = reg_class_subclasses[j]; *p2 != LIM_REG_CLASSES; p2++)
        if (*p2 != i && class_move_cost(i, *p2) > cost)
          cost = class_move_cost(i, *p2);
      for (const int *p1 = reg_class_subclasses[i]; *p1 != LIM_REG_CLASSES; p1++) {
        if (*p1 != j && class_move_cost(*p1, j) > cost)
          cost = class_move_cost(*p1, j);
        for (const int *p2 = reg_class_subclasses[j]; *p2 != LIM_REG_CLASSES; p2++)
          if (*p1 != *p2 && class_move_cost(*p1, *p2) > cost)
            cost = class_move_cost(*p1, *p2);
      }
      move_cost_table[i][j] = cost;
      // A register of a subset is already in the wanted class, so no move is needed.
      may_move_cost_table[i][j] = reg_class_subset_p(i, j) ? 0 : cost;
    }
}

void init_reg_sets_1() {
  // Must come before the copy and the loop below, so that these registers also reach
  // call_fixed_regs, the sets and the count.
  if (soft_float_p()) {
    for (int regno = fp_reg_first; regno <= fp_reg_last; regno++)
      fixed_regs[regno] = call_used_regs[regno] = 1;
  }
  clear_hard_reg_set(fixed_reg_set);
  clear_hard_reg_set(call_used_reg_set);
  clear_hard_reg_set(call_fixed_reg_set);
  // Emptied first because the loop only sets bits, and a repeated call would otherwise keep old
  // ones.
  for (hard_reg_set &set : no_pseudo_home_regs)
    clear_hard_reg_set(set);
  std::memcpy(call_fixed_regs, fixed_regs, sizeof call_fixed_regs);
  n_non_fixed_regs = 0;
  for (int regno = 0; regno < hard_register_count; regno++) {
    if (fixed_regs[regno])
      set_hard_reg_bit(fixed_reg_set, regno);
    else
      n_non_fixed_regs++;
    if (call_used_regs[regno])
      set_hard_reg_bit(call_used_reg_set, regno);
    if (call_fixed_regs[regno])
      set_hard_reg_bit(call_fixed_reg_set, regno);
    // A set bit means barred, so users mask these registers out of a class.
    for (int mode = 0; mode < num_machine_modes; mode++)
      if (!target_pseudo_home_ok_p(regno, static_cast<machine_mode>(mode)))
        set_hard_reg_bit(no_pseudo_home_regs[mode], regno);
  }
}

machine_mode choose_hard_reg_mode(int regno, int nregs) {
  // Integer modes take precedence: a floating mode is considered only if no integer mode fits.
  for (machine_mode_class cls : {int_class, float_class}) {
    machine_mode found = VOIDmode;
    // The search does not stop at the first fit; going from narrow to wide, the last fit kept is
    // the widest.
    for (machine_mode m = class_narrowest_mode[cls]; m != VOIDmode; m = mode_wider_mode[m])
      if (hard_reg_count_for_mode(regno, m) == nregs && target_hard_regno_mode_ok[m][regno])
        found = m;
    if (found != VOIDmode)
      return found;
  }
  // Tried last, for registers that hold neither integer nor floating values of this size.
  if (hard_reg_count_for_mode(regno, CCmode) == nregs && target_hard_regno_mode_ok[CCmode][regno])
    return CCmode;
  return VOIDmode;
}

void init_reg_modes() {
  for (int r = 0; r < hard_register_count; r++) {
    reg_raw_mode[r] = choose_hard_reg_mode(r, 1);
    // Keeps VOIDmode out of the table, so each register has a usable mode.
    if (reg_raw_mode[r] == VOIDmode)
      reg_raw_mode[r] = word_mode;
  }
}

void init_regs() {
  init_reg_sets_1();
  init_reg_modes();
}

void fix_register(const char *name, int fixed, int call_used) {
  int regno = decode_reg_name(name);
  if (regno < 0) {
    warning("unknown register name: %s", name);
    return;
  }
  // A register the machine itself reserves (zero, the assembler's and the
  // kernel's registers, the global and stack pointers, the return address,
  // the floating status) cannot be handed to the allocator; a register that
  // carries return values is changed by every call that returns one, so no
  // function can keep it for its caller.  The tables stay as they are.
  if (!fixed && target_fixed_registers[regno]) {
    error("register `%s' has a fixed role and cannot be made call-%s", name,
          call_used ? "used" : "saved");
    return;
  }
  if (!call_used && target_function_value_regno_p(regno)) {
    error("register `%s' carries function return values and cannot be made call-saved", name);
    return;
  }
  // Only the flag arrays change here; the bit sets and n_non_fixed_regs follow when
  // init_reg_sets_1 runs.
  fixed_regs[regno] = static_cast<char>(fixed);
  call_used_regs[regno] = static_cast<char>(call_used);
}

void globalize_reg(int regno) {
  if (global_regs[regno]) {
    warning("register used for two global register variables");
    return;
  }
  // Tested before the flags are overwritten below, which would make the register look fixed.
  if (call_used_regs[regno] && !fixed_regs[regno])
    warning("call-clobbered register used for global register variable");
  global_regs[regno] = 1;
  // Already counted as fixed, so n_non_fixed_regs must not drop again.
  if (fixed_regs[regno])
    return;
  call_fixed_regs[regno] = call_used_regs[regno] = fixed_regs[regno] = 1;
  n_non_fixed_regs--;
  set_hard_reg_bit(fixed_reg_set, regno);
  set_hard_reg_bit(call_used_reg_set, regno);
  set_hard_reg_bit(call_fixed_reg_set, regno);
}

int class_reg_count_for_mode(int cls, machine_mode mode) {
  int size = get_mode_size(mode);
  if (cls == FP_REGS) {
    // Counted in units of 8 bytes, each taking one 64-bit register or a pair of 32-bit ones. A
    // 4-byte value thus counts as 1 or 2 registers, and a 12-byte value as 2 or 4.
    int units = (size + 7) / 8;
    return fp64_p() ? units : 2 * units;
  }
  // Rounds up to whole words: 8 bytes take two registers with 4-byte words and one with 8-byte
  // words.
  return (size + units_per_word() - 1) / units_per_word();
}
