// The services of the machine description and the MIPS target support that
// the RTL layer calls.  They are defined by the target subsystem (the pattern
// tables, the recogniser's change groups, the splitter and the address
// predicates); this header only declares what the RTL code uses of them.
#pragma once

#include "rtl/rtl.h"

// The names of the recognised insn patterns, indexed by insn code.
extern const char *const *insn_name_ptr;
// The pattern (set (pc) (label_ref label)).
rtx gen_jump(rtx label);
// The replacement of a pattern (a sequence of new insns or one new pattern),
// or null when no split pattern matches.
rtx split_insns(rtx pattern, rtx insn);
// Change groups: queue or apply one change of an operand slot.
int validate_change(rtx object, rtx *loc, rtx new_rtx, int in_group);
int apply_change_group();
// 1 when addr is a valid (non-strict) address for a value of mode.
int memory_address_p(machine_mode mode, rtx addr);
// 1 for (const (plus (symbol_ref) (const_int c))) with c outside 16 bits.
int pic_address_needs_scratch(rtx x);
// The per-function cached function-address register.
extern rtx embedded_pic_fnaddr_rtx;
