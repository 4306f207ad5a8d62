// The operation tables after init_optabs: the patterns bound under each set
// of target options, the defaults, the shared-code rule and the routine
// names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>
#include <utility>

#include "base/flags.h"
#include "expr/optabs.h"
#include "insn-emit.h"
#include "md-test-support.h"
#include "md-tree-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/md-optabs.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace {

using namespace md_test;

// insn_code_count is one past the last valid code and marks an entry with no pattern, so it is
// tested before insn_name is indexed. A dash in an expected list therefore stands for an unbound
// entry.
std::string code_name(int32_t code) {
  return code == insn_code_count ? "-" : insn_name[code];
}

// The tables are made for the whole run; a test that makes them again
// releases the previous ones first.
void release_optabs() {
  // The list holds the addresses of the global pointers, so that the loop can clear each pointer
  // as well as free its table. A table that init_optabs allocates but that is absent here would
  // leak its previous copy on the next init_with.
  optab *tables[] = {
      &add_optab,        &sub_optab,        &smul_optab, &smul_highpart_optab, &umul_highpart_optab,
      &smul_widen_optab, &umul_widen_optab, &sdiv_optab, &sdivmod_optab,       &udiv_optab,
      &udivmod_optab,    &smod_optab,       &umod_optab, &flodiv_optab,        &ftrunc_optab,
      &and_optab,        &ior_optab,        &xor_optab,  &ashl_optab,          &ashr_optab,
      &lshr_optab,       &rotl_optab,       &rotr_optab, &smin_optab,          &smax_optab,
      &umin_optab,       &umax_optab,       &mov_optab,  &movstrict_optab,     &cmp_optab,
      &ucmp_optab,       &tst_optab,        &neg_optab,  &abs_optab,           &one_cmpl_optab,
      &ffs_optab,        &sqrt_optab,       &sin_optab,  &cos_optab,           &strlen_optab};
  for (optab *t : tables) {
    // free accepts null, and clearing the pointer keeps a second release from freeing the same
    // table twice.
    std::free(*t);
    *t = nullptr;
  }
}

// Makes the tables anew for one option set. The options are globals that decide what init_optabs
// binds, so they are set before it runs, and the old tables go before their pointers are
// overwritten. Nothing puts the options back, so a test that looks at the tables calls this first.
void init_with(int flags, int opt, int isa) {
  start_function();
  // The routine symbols are interned as identifiers.
  start_trees();
  release_optabs();
  target_flags = flags;
  optimize = opt;
  mips_isa = isa;
  init_optabs();
}

// The getter is a function and not a stored code because the tables are replaced for every option
// set, so the entry has to be read after init_optabs. A lambda without captures converts to this
// plain function pointer.
struct lookup {
  const char *what;
  int32_t (*get)();
};

// OPTAB(add_optab, SI) becomes the label "add_optab SI" and a read of
// add_optab->per_mode[SImode].insn_code.
#define OPTAB(T, M)                                                                                \
  {                                                                                                \
#T " " #M, [] { return T->per_mode[M##mode].insn_code; }                                       \
  }
// The order of the two modes differs by table. extendtab and floattab take the result first, so
// DF, SF finds extendsfdf2; fixtrunctab takes the source first, so SF, SI finds fixuns_truncsfsi2.
// A last index of 1 picks the unsigned form, as in zero_extendsidi2.
#define CONV(T, A, B, U)                                                                           \
  {                                                                                                \
#T " " #A " " #B " " #U, [] { return T[A##mode][B##mode][U]; }                                 \
  }
// For the tables that are plain arrays of codes indexed by mode, with no optab in between.
#define BYMODE(T, M)                                                                               \
  {                                                                                                \
#T " " #M, [] { return T[M##mode]; }                                                           \
  }

// The position here is the only link to the expected lists below: a lookup added or moved needs
// the same change at the same place in every option case.
const lookup lookups[] = {
    OPTAB(add_optab, SI),        OPTAB(add_optab, DI),         OPTAB(add_optab, SF),
    OPTAB(add_optab, DF),        OPTAB(smul_optab, DI),        OPTAB(sdivmod_optab, SI),
    OPTAB(sdiv_optab, SI),       OPTAB(sdiv_optab, DI),        OPTAB(udivmod_optab, DI),
    OPTAB(sqrt_optab, SF),       OPTAB(sqrt_optab, DF),        OPTAB(abs_optab, DI),
    OPTAB(neg_optab, DI),        OPTAB(lshr_optab, DI),        OPTAB(mov_optab, SF),
    OPTAB(mov_optab, DF),        OPTAB(cmp_optab, DF),         OPTAB(tst_optab, DI),
    OPTAB(one_cmpl_optab, DI),   CONV(extendtab, DF, SF, 0),   CONV(extendtab, DI, SI, 1),
    CONV(extendtab, SI, QI, 1),  CONV(fixtrunctab, SF, SI, 1), CONV(fixtrunctab, DF, DI, 0),
    CONV(floattab, DF, SI, 0),   CONV(floattab, SF, DI, 0),    CONV(fixtab, DF, SI, 0),
    BYMODE(reload_in_optab, DI), BYMODE(reload_out_optab, SI), BYMODE(movstr_optab, SI),
    BYMODE(movcc_gen_code, SI),
};

struct option_case {
  const char *label;
  int flags, optimize, isa;
  // One name per lookup, "-" for none.
  std::vector<std::string> expected;
};

// The rows differ so that each option shows its effect. Without optimization SImode division binds
// divsi3, and with it divmodsi4 takes over. The movsicc entry is filled only in the two rows with
// ISA 4. With mask_debug_g the double-word adddi3, negdi2 and lshrdi3 disappear, though the first
// row binds them without 64-bit registers, while one_cmpldi2 stays bound throughout. Single float
// keeps addsf3 but drops adddf3, cmpdf and the conversions that involve DFmode.
const option_case option_cases[] = {
    {"-O0 -mips1",
     0,
     0,
     1,
     {"addsi3",
      "adddi3",
      "addsf3",
      "adddf3",
      "-",
      "-",
      "divsi3",
      "-",
      "-",
      "-",
      "-",
      "-",
      "negdi2",
      "lshrdi3",
      "movsf",
      "movdf",
      "cmpdf",
      "-",
      "one_cmpldi2",
      "extendsfdf2",
      "-",
      "zero_extendqisi2",
      "fixuns_truncsfsi2",
      "-",
      "floatsidf2",
      "-",
      "-",
      "-",
      "-",
      "movstrsi",
      "-"}},
    {"-O2 -mgp64 -mips4",
     mask_64bit,
     2,
     4,
     {"addsi3",
      "adddi3",
      "addsf3",
      "adddf3",
      "muldi3",
      "divmodsi4",
      "-",
      "-",
      "udivmoddi4",
      "sqrtsf2",
      "sqrtdf2",
      "absdi2",
      "negdi2",
      "lshrdi3",
      "movsf",
      "movdf",
      "cmpdf",
      "tstdi",
      "one_cmpldi2",
      "extendsfdf2",
      "zero_extendsidi2",
      "zero_extendqisi2",
      "fixuns_truncsfsi2",
      "fix_truncdfdi2",
      "floatsidf2",
      "floatdisf2",
      "-",
      "reload_indi",
      "reload_outsi",
      "movstrsi",
      "movsicc"}},
    {"-O0 -mgp64",
     mask_64bit,
     0,
     3,
     {"addsi3",
      "adddi3",
      "addsf3",
      "adddf3",
      "muldi3",
      "-",
      "divsi3",
      "divdi3",
      "-",
      "sqrtsf2",
      "sqrtdf2",
      "absdi2",
      "negdi2",
      "lshrdi3",
      "movsf",
      "movdf",
      "cmpdf",
      "tstdi",
      "one_cmpldi2",
      "extendsfdf2",
      "zero_extendsidi2",
      "zero_extendqisi2",
      "fixuns_truncsfsi2",
      "fix_truncdfdi2",
      "floatsidf2",
      "floatdisf2",
      "-",
      "reload_indi",
      "reload_outsi",
      "movstrsi",
      "-"}},
    {"-msoft-float -mdebugg",
     mask_soft_float | mask_debug_g,
     1,
     4,
     {"addsi3",      "-",
      "-",           "-",
      "-",           "divmodsi4",
      "-",           "-",
      "-",           "-",
      "-",           "-",
      "-",           "-",
      "movsf",       "movdf",
      "-",           "-",
      "one_cmpldi2", "-",
      "-",           "zero_extendqisi2",
      "-",           "-",
      "-",           "-",
      "-",           "-",
      "-",           "movstrsi",
      "movsicc"}},
    {"-msingle-float -mgp64",
     mask_single_float | mask_64bit,
     1,
     2,
     {"addsi3",
      "adddi3",
      "addsf3",
      "-",
      "muldi3",
      "divmodsi4",
      "-",
      "-",
      "udivmoddi4",
      "sqrtsf2",
      "-",
      "absdi2",
      "negdi2",
      "lshrdi3",
      "movsf",
      "movdf",
      "-",
      "tstdi",
      "one_cmpldi2",
      "-",
      "zero_extendsidi2",
      "zero_extendqisi2",
      "fixuns_truncsfsi2",
      "-",
      "-",
      "-",
      "-",
      "reload_indi",
      "reload_outsi",
      "movstrsi",
      "-"}},
};

TEST(OptabBinding, PatternsPerOptionSet) {
  for (const auto &c : option_cases) {
    init_with(c.flags, c.optimize, c.isa);
    // A fatal check, because the loop below indexes expected by the lookup's position and would
    // run past the end of a shorter list.
    ASSERT_EQ(c.expected.size(), std::size(lookups)) << c.label;
    for (size_t i = 0; i < std::size(lookups); i++)
      EXPECT_EQ(code_name(lookups[i].get()), c.expected[i]) << c.label << ": " << lookups[i].what;
  }
}

// setcc_gen_code holds insn codes and can be compared by name, while bcc_gen_fctn holds generator
// functions and is compared by address.
TEST(OptabBinding, ComparisonTablesByCode) {
  init_with(0, 0, 1);
  const std::pair<rtx_code, const char *> codes[] = {
      {EQ, "eq"}, {NE, "ne"},   {GT, "gt"},   {GE, "ge"},   {LT, "lt"},
      {LE, "le"}, {GTU, "gtu"}, {GEU, "geu"}, {LTU, "ltu"}, {LEU, "leu"}};
  // Parallel to codes: both arrays must keep the same order, since one index walks them together.
  bcc_gen_fn branches[] = {gen_beq, gen_bne,  gen_bgt,  gen_bge,  gen_blt,
                           gen_ble, gen_bgtu, gen_bgeu, gen_bltu, gen_bleu};
  for (size_t i = 0; i < std::size(codes); i++) {
    EXPECT_EQ(code_name(setcc_gen_code[codes[i].first]), std::string("s") + codes[i].second);
    EXPECT_EQ(bcc_gen_fctn[codes[i].first], branches[i]) << codes[i].second;
  }
  // Nothing else is bound by code.
  int bound = 0;
  // The ten names were matched above, so a total of ten over all rtx codes proves that no other
  // code has a set pattern.
  for (int c = 0; c < num_rtx_codes; c++)
    bound += setcc_gen_code[c] != insn_code_count;
  EXPECT_EQ(bound, 10);
}

TEST(OptabBinding, DefaultsAndSharedCodes) {
  init_with(mask_64bit, 1, 4);
  // Walks all mode pairs and both signs, so one stray binding in fixtab ends the test, even with
  // 64-bit registers and ISA 4 turned on.
  for (int i = 0; i < num_machine_modes; i++)
    for (int j = 0; j < num_machine_modes; j++)
      for (int k = 0; k < 2; k++)
        ASSERT_EQ(fixtab[i][j][k], insn_code_count);
  // The map holds a single table per rtx code, and for DIV that is flodiv_optab and not
  // sdiv_optab.
  EXPECT_EQ(code_to_optab[DIV], flodiv_optab);
  EXPECT_EQ(code_to_optab[PLUS], add_optab);
  // A code that stands for no table maps to null, so users of the map have to test for it.
  EXPECT_EQ(code_to_optab[COMPARE], nullptr);
  // The table exists but this mode has no pattern: the entry holds the insn_code_count mark and
  // not zero, which would be a valid code.
  EXPECT_EQ(add_optab->per_mode[QImode].insn_code, insn_code_count);
  EXPECT_EQ(ftrunc_optab->per_mode[DFmode].insn_code, insn_code_count);
}

// A missing routine turns into readable text, so a failed comparison reports it instead of
// dereferencing null.
std::string libname(rtx x) {
  return x ? symbol_ref_name(x) : "(null)";
}

TEST(OptabBinding, RoutineNames) {
  init_with(0, 0, 1);
  // The name is built from two underscores, the operation, the mode in lower case and a digit:
  // add, pdi and 3 give __addpdi3. The digit is 4 for the combined division and 2 for one-operand
  // operations.
  EXPECT_EQ(libname(add_optab->per_mode[PDImode].libfunc), "__addpdi3");
  EXPECT_EQ(libname(add_optab->per_mode[TFmode].libfunc), "__addtf3");
  EXPECT_EQ(libname(sdivmod_optab->per_mode[TImode].libfunc), "__divmodti4");
  EXPECT_EQ(libname(one_cmpl_optab->per_mode[SImode].libfunc), "__one_cmplsi2");
  // The plain library name belongs to the mode of int, here SImode; the other width gets a
  // constructed name.
  EXPECT_EQ(libname(ffs_optab->per_mode[SImode].libfunc), "ffs");
  EXPECT_EQ(libname(ffs_optab->per_mode[DImode].libfunc), "__ffsdi2");
  EXPECT_EQ(libname(abs_optab->per_mode[DCmode].libfunc), "cabs");
  // Complex and half-float additions have no routine at all, so the entry is null and not a symbol
  // with a made-up name.
  EXPECT_EQ(add_optab->per_mode[SCmode].libfunc, nullptr);
  EXPECT_EQ(add_optab->per_mode[HFmode].libfunc, nullptr);
  EXPECT_EQ(libname(bcmp_libfunc), "__zol_bcmp");
  EXPECT_EQ(libname(lehf2_libfunc), "__lehf2");
  EXPECT_EQ(libname(floattitf_libfunc), "__floattitf");
  EXPECT_EQ(libname(fixunsdfsi_libfunc), "__fixunsdfsi");
  EXPECT_EQ(get_mode(memcpy_libfunc), SImode);

  // The tables are made again with 64-bit int and long, and the two ffs names change places:
  // DImode now has the plain one.
  init_with(mask_int64 | mask_long64, 0, 1);
  EXPECT_EQ(libname(ffs_optab->per_mode[DImode].libfunc), "ffs");
  EXPECT_EQ(libname(ffs_optab->per_mode[SImode].libfunc), "__ffssi2");
  EXPECT_EQ(get_mode(memcpy_libfunc), DImode);
  // A routine symbol carries the mode of an address and not that of its operation, so even the
  // SImode addition has a DImode symbol here.
  EXPECT_EQ(get_mode(add_optab->per_mode[SImode].libfunc), DImode);
}

// Needs no tables, only a fresh insn chain. The barrier gives the register copy a successor in the
// chain, and null means that no peephole replaced it.
TEST(OptabBinding, PeepholeAnswersNull) {
  start_function();
  rtx insn = emit_insn(gen_rtx(SET, VOIDmode, reg(100), reg(101)));
  emit_barrier();
  EXPECT_EQ(peephole(insn), nullptr);
}

} // namespace
