// The per-insn state the reload analysis files share: the insn under
// analysis, the replacement records and the secondary memory slots.  Only
// the reload files include this header.
#pragma once

#include "regalloc/reload.h"
#include "rtl/rtl.h"

struct replacement {
  rtx *place;        // the slot to receive the reload register
  rtx *subreg_place; // the enclosing subreg's slot when its register is reloaded
  int reload_index;
  machine_mode mode; // the mode the register is used in there
};

extern replacement replacements[max_replacements];
extern int n_replacements;
extern int replace_reloads;

extern rtx this_insn;
extern int this_insn_is_asm;
// Set when an operand of the asm under analysis asks for a class no
// register of which can hold its mode (reported by push_reload); the asm
// is then given up.
extern bool asm_operand_impossible;
extern int hard_regs_live_known;
extern short *static_reload_reg_p;
extern int output_reloadnum;

// The secondary memory location of each mode and operand for this insn.
// Set entries only through set_secondary_memloc, which lets the next insn
// skip clearing a table nothing wrote.
extern rtx secondary_memlocs_elim[num_machine_modes][10];
void set_secondary_memloc(machine_mode mode, int opnum, rtx loc);

// Opens the per-insn state: empties the table, the replacements, the memory
// locations and the early clobbers.
void start_reload_insn(rtx insn, int replace, int live_known, short *reload_reg_p);
// Forgets the memory references make_memloc made for the last insn.
void forget_memlocs();

// The equivalences of a pseudo register; null when the driver has none.
rtx equiv_constant(int regno);
rtx equiv_memory_loc(int regno);
rtx equiv_address(int regno);
rtx equiv_mem(int regno);

// The class a reload of x into cls really uses: ALL_REGS narrowed by the
// value's mode.
reg_class narrowed_reload_class(rtx x, reg_class cls);
bool reload_constant_p(rtx x);
// Whether a copy between registers of the two classes in mode goes through
// memory.
bool needs_memory_copy(int c1, int c2, machine_mode mode);
// Ends the run naming the insn when a fixed-size reload table is full.
[[noreturn]] void reload_table_overflow(const char *what);
