// The services of the machine description and the MIPS target support that
// the RTL layer calls, for those that the target's own headers do not declare
// where this library can include them (the pattern tables' header needs the
// generated insn codes).  Each entry goes away when its owner's header
// declares it.
#pragma once

#include "rtl/rtl.h"
#include "target/mips-predicates.h"
#include "target/recog.h"

// The names of the recognised insn patterns, indexed by insn code.
extern const char *const *insn_name_ptr;
// The pattern (set (pc) (label_ref label)).
rtx gen_jump(rtx label);
// The per-function cached function-address register.
extern rtx embedded_pic_fnaddr_rtx;
