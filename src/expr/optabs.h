// The operation tables: for every operation and machine mode the insn code
// of the pattern that performs it and the support-library routine to call
// when there is none; the conversion, store-flag, branch, conditional-move,
// block-move and reload tables; the symbols of the other support routines.
// All are made once by init_optabs and read-only afterwards.
#pragma once

#include "coretypes.h"
#include "insn-codes.h"
#include "rtl/machmode.h"
#include "rtl/rtl.h"

// One machine mode of an operation: the pattern (insn_code_count for none)
// and the library routine (a pointer-mode symbol_ref, or null).
struct optab_mode_entry {
  int32_t insn_code;
  rtx libfunc;
};

struct optab_def {
  int32_t operation; // the rtx code of the operation, 0 for none
  optab_mode_entry per_mode[num_machine_modes];
};
using optab = optab_def *;

extern optab add_optab, sub_optab, smul_optab, smul_highpart_optab, umul_highpart_optab,
    smul_widen_optab, umul_widen_optab, sdiv_optab, sdivmod_optab, udiv_optab, udivmod_optab,
    smod_optab, umod_optab, flodiv_optab, ftrunc_optab, and_optab, ior_optab, xor_optab, ashl_optab,
    ashr_optab, lshr_optab, rotl_optab, rotr_optab, smin_optab, smax_optab, umin_optab, umax_optab,
    mov_optab, movstrict_optab, cmp_optab, ucmp_optab, tst_optab, neg_optab, abs_optab,
    one_cmpl_optab, ffs_optab, sqrt_optab, sin_optab, cos_optab, strlen_optab;

// The table of each rtx code that has one (null elsewhere).
extern optab code_to_optab[num_rtx_codes];

// Conversions, [to or floating mode][from or integer mode][0 signed, 1 unsigned].
extern int32_t extendtab[num_machine_modes][num_machine_modes][2];
extern int32_t fixtab[num_machine_modes][num_machine_modes][2];
extern int32_t fixtrunctab[num_machine_modes][num_machine_modes][2];
extern int32_t floattab[num_machine_modes][num_machine_modes][2];

// By comparison rtx code.
extern int32_t setcc_gen_code[num_rtx_codes];
using bcc_gen_fn = rtx (*)(rtx label);
extern bcc_gen_fn bcc_gen_fctn[num_rtx_codes];

// By machine mode.
extern int32_t movcc_gen_code[num_machine_modes];
extern int32_t movstr_optab[num_machine_modes];
extern int32_t reload_in_optab[num_machine_modes];
extern int32_t reload_out_optab[num_machine_modes];

// The support-library routines outside the operation tables.
#define DEF_LIBFUNC(global, name) extern rtx global;
#include "expr/libfuncs.def"
#undef DEF_LIBFUNC

// Makes every table and routine symbol; once, after the target options are
// final and before any function is expanded.
void init_optabs();

// A new table for the rtx code (0 for none), every mode {no pattern, null};
// also stored in code_to_optab for a code other than 0.
optab init_optab(int code);
// Names the routines of the table for the modes first..last:
// "__" stem lower-case-mode-name suffix.
void init_libfuncs(optab table, int first_mode, int last_mode, const char *stem, char suffix);
void init_integral_libfuncs(optab table, const char *stem, char suffix);
void init_floating_libfuncs(optab table, const char *stem, char suffix);
void init_complex_libfuncs(optab table, const char *stem, char suffix);

// The machine description's part: binds the insn codes of the named
// patterns whose conditions hold (the move-table hook, init_mov_optab, is
// in target/recog.h).
void init_all_optabs();
