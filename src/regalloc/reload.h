// Reload: the flags that tell the rest of the compiler how far register
// allocation has got, the allocation result and the strict address test.
#pragma once

#include <cstdint>
#include <cstdio>

#include "coretypes.h"
#include "rtl/machmode.h"

// Nonzero while reload runs.
extern int reload_in_progress;
// 1 from the end of register allocation to the end of the function.
extern int reload_completed;
// The hard register given to each pseudo register, -1 for one left in
// memory; null before allocation.
extern int16_t *reg_renumber;
// 1 when the function keeps $30 as its frame pointer.
extern int frame_pointer_needed;
// 1 for each hard register used anywhere in the function.
extern char regs_ever_live[68];
// Set when caller-save code is needed for the function.
extern int caller_save_needed;

// Life analysis: the basic blocks, and what it found about registers that
// may be used before being set or clobbered by longjmp.
extern int n_basic_blocks;
extern rtx *basic_block_head;
int regno_uninitialized(int regno);
int regno_clobbered_at_setjmp(int regno);

// Like memory_address_p, with pseudo registers counted only through their
// allocated hard registers.
int strict_memory_address_p(machine_mode mode, rtx addr);

// Whether two operands match as a matching constraint needs (same register
// or the same rtx).
int operands_match_p(rtx x, rtx y);
// Whether op stays valid when the early-clobbered register clobber is written.
int safe_from_earlyclobber(rtx op, rtx clobber);
// Makes the pending reload replacements recorded inside x apply to the
// same places inside y, a copy of x.
void copy_replacements(rtx x, rtx y);

// The number of times the character c occurs in the string s.
int n_occurrences(int c, const char *s);

// ---- The reload pass ------------------------------------------------------------

// Once per compilation: the tables of the reload pass.
void init_reload();
// Makes every insn of the chain satisfy its constraints; global when the
// global allocator ran.  Nonzero when the function could not be reloaded.
int reload(rtx first, int global, FILE *dumpfile);
// Once per compilation, under -fcaller-saves: the save and restore insns.
void init_caller_save();
