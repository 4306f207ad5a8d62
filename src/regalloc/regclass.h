// Hard register sets and register classes: the fixed, call-used and global
// hard registers and the options that change them, the class tables and
// move costs, the natural mode of each hard register, and the class
// preferences of the pseudo registers.
#pragma once

#include <cstdint>

#include "coretypes.h"
#include "rtl/machmode.h"
#include "target/target.h"

// A set of hard registers: three 32-bit words of register bits.
struct hard_reg_set {
  uint32_t bits[3];
};

inline void clear_hard_reg_set(hard_reg_set &set) {
  set.bits[0] = set.bits[1] = set.bits[2] = 0;
}
inline void set_hard_reg_bit(hard_reg_set &set, int regno) {
  set.bits[regno / 32] |= 1u << (regno % 32);
}
inline void clear_hard_reg_bit(hard_reg_set &set, int regno) {
  set.bits[regno / 32] &= ~(1u << (regno % 32));
}
inline bool test_hard_reg_bit(const hard_reg_set &set, int regno) {
  return (set.bits[regno / 32] >> (regno % 32)) & 1;
}
inline void ior_hard_reg_set(hard_reg_set &to, const hard_reg_set &from) {
  for (int i = 0; i < 3; i++)
    to.bits[i] |= from.bits[i];
}
// The members of a class as a set.
inline hard_reg_set class_hard_reg_set(int cls) {
  return {{reg_class_contents[cls][0], reg_class_contents[cls][1], reg_class_contents[cls][2]}};
}
inline bool class_contains_regno(int cls, int regno) {
  return (reg_class_contents[cls][regno / 32] >> (regno % 32)) & 1;
}

// 1 for a register never allocated.
extern char fixed_regs[hard_register_count];
// 1 for a register a call clobbers (fixed registers included).
extern char call_used_regs[hard_register_count];
// 1 for a register that holds a global register variable.
extern char global_regs[hard_register_count];
// 1 for a register whose value cannot be kept across a call by saving it.
extern char call_fixed_regs[hard_register_count];

extern hard_reg_set fixed_reg_set;
extern hard_reg_set call_used_reg_set;
extern hard_reg_set call_fixed_reg_set;
// By mode, the registers no allocator gives a pseudo of that mode
// (target_pseudo_home_ok_p).
extern hard_reg_set no_pseudo_home_regs[num_machine_modes];
// The number of hard registers that are not fixed.
extern int n_non_fixed_regs;

// The class tables (the members are reg_class_contents, target/mips-regs.h).
// The lists of sub- and superclasses end with LIM_REG_CLASSES.
extern int reg_class_size[n_reg_classes];
extern int reg_class_subclasses[n_reg_classes][n_reg_classes];
extern int reg_class_superclasses[n_reg_classes][n_reg_classes];
// A large class inside the union of two classes, and the smallest-numbered
// class containing it.
extern int reg_class_subunion[n_reg_classes][n_reg_classes];
extern int reg_class_superunion[n_reg_classes][n_reg_classes];

// The widest mode that fills exactly one hard register.
extern machine_mode reg_raw_mode[hard_register_count];

// The target's cost of a move from a register of one class to one of the
// other, and of a move between a register and memory.
int class_move_cost(int from, int to);
int mem_copy_cost();
// The move costs maximised over subclasses; may_move_cost is 0 where the
// first class is a subset of the second.
int move_cost(int from, int to);
int may_move_cost(int from, int to);

// The target's initial sets and every class table; called before the
// options are decoded, so that -ffixed-, -fcall-used- and -fcall-saved- act
// on them.
void init_reg_sets();
// Rebuilds the register sets, call_fixed_regs and n_non_fixed_regs from the
// flag tables (no floating registers under -msoft-float).
void init_reg_sets_1();
void init_reg_modes();
// The widest mode occupying exactly nregs hard registers from regno that the
// target allows there, VOIDmode when none.
machine_mode choose_hard_reg_mode(int regno, int nregs);
// init_reg_sets_1 then init_reg_modes: once the options are known.
void init_regs();

// Marks the named hard register; an unknown name is a warning.
void fix_register(const char *name, int fixed, int call_used);
// Makes a hard register the home of a global register variable.
void globalize_reg(int regno);

bool reg_class_subset_p(int c1, int c2);
bool reg_classes_intersect_p(int c1, int c2);

// The number of registers of the class a value of the mode occupies.
int class_reg_count_for_mode(int cls, machine_mode mode);

// ---- Class preferences of the pseudo registers.

// The preferred and alternate class of a register as the last preferencing
// run found them; GR_REGS and ALL_REGS when there has been none.
reg_class reg_preferred_class(int regno);
reg_class reg_alternate_class(int regno);
// Forgets the preferences of the previous function.
void regclass_init();
// Computes the class preferences of every pseudo register of the chain.
void regclass(rtx first_insn, int nregs);
