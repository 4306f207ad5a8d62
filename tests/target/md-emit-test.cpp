// The plain emitters: the shape each builds, in the RTL dump notation, and
// the sharing rules (fresh scratches and hard registers, shared constants,
// a duplicated operand being the argument object itself).

#include <gtest/gtest.h>

#include <cstring>

#include <set>
#include <string>
#include <vector>

#include "insn-emit.h"
#include "md-test-support.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"

namespace {

using namespace md_test;

// $n stands for argument n, passed as (reg:SI 100+n); $C for a comparison
// (gtu:DI (reg:SI 98) (reg:SI 99)) passed as argument 0; L for a code label
// passed in place of the argument at that position.
struct shape_case {
  // Must equal the insn_name entry exactly, because code_of finds the code by comparing the text.
  const char *name;
  // The expected dump with the placeholders still in it; ShapesInDumpNotation fills them in before
  // comparing.
  const char *shape;
};

// Adjacent string literals join, so SET_OP("DF", "plus") becomes "(set $0 (plus:DF $1 $2))". Both
// arguments must therefore be string literals, not bare words.
#define SET_OP(M, OP) "(set $0 (" OP ":" M " $1 $2))"
// Starts with a space so that it can follow the previous element of a PARALLEL directly. Repeating
// the macro gives as many scratch clobbers as the pattern has.
#define CLOBBER_SCRATCH(M) " (clobber (scratch:" M "))"

// The arguments are SImode registers even where the shape has DF or DI operators, because the
// emitters put their arguments in place without looking at modes. The table therefore pins the
// structure, the operator modes and the fixed registers, but not which operands a pattern accepts.
// Several codes share one shape, such as the moves that are just "(set $0 $1)"; they are separate
// rows because each has its own emitter.
const shape_case shape_cases[] = {
    // Arithmetic.
    {"adddf3", SET_OP("DF", "plus")},
    {"addsf3", SET_OP("SF", "plus")},
    {"subdf3", SET_OP("DF", "minus")},
    {"subsf3", SET_OP("SF", "minus")},
    {"muldf3", SET_OP("DF", "mult")},
    {"mulsf3", SET_OP("SF", "mult")},
    {"divdf3", SET_OP("DF", "div")},
    {"divsf3", SET_OP("SF", "div")},
    {"addsi3_internal", SET_OP("SI", "plus")},
    {"subsi3_internal", SET_OP("SI", "minus")},
    {"adddi3_internal_3", SET_OP("DI", "plus")},
    {"subdi3_internal_3", SET_OP("DI", "minus")},
    {"addsi3_internal_2", "(set $0 (sign_extend:DI (plus:SI $1 $2)))"},
    {"subsi3_internal_2", "(set $0 (sign_extend:DI (minus:SI $1 $2)))"},
    {"adddi3_internal_1", "(parallel [(set $0 (plus:DI $1 $2)) (clobber $3)])"},
    {"adddi3_internal_2", "(parallel [(set $0 (plus:DI $1 $2)) (clobber $3)])"},
    {"subdi3_internal", "(parallel [(set $0 (minus:DI $1 $2)) (clobber $3)])"},
    {"subdi3_internal_2", "(parallel [(set $0 (minus:DI $1 $2)) (clobber $3)])"},
    {"negsi2", "(set $0 (neg:SI $1))"},
    {"negdi2_internal_2", "(set $0 (neg:DI $1))"},
    {"negdf2", "(set $0 (neg:DF $1))"},
    {"negsf2", "(set $0 (neg:SF $1))"},
    {"negdi2_internal", "(parallel [(set $0 (neg:DI $1)) (clobber $2)])"},
    {"abssi2", "(set $0 (abs:SI $1))"},
    {"absdi2", "(set $0 (abs:DI $1))"},
    {"absdf2", "(set $0 (abs:DF $1))"},
    {"abssf2", "(set $0 (abs:SF $1))"},
    {"sqrtdf2", "(set $0 (sqrt:DF $1))"},
    {"sqrtsf2", "(set $0 (sqrt:SF $1))"},
    {"ffssi2", "(parallel [(set $0 (ffs:SI $1))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") "])"},
    {"ffsdi2", "(parallel [(set $0 (ffs:DI $1))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    // Multiplication and division.
    {"mulsi3_internal",
     "(parallel [(set $0 (mult:SI $1 $2))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") "])"},
    {"mulsi3_r4000", "(parallel [(set $0 (mult:SI $1 $2))" CLOBBER_SCRATCH("SI")
                         CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") "])"},
    {"mulsi3_r4650", "(parallel [(set $0 (mult:SI $1 $2))" CLOBBER_SCRATCH("SI")
                         CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") "])"},
    {"muldi3_internal",
     "(parallel [(set $0 (mult:DI $1 $2))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    {"muldi3_r4000", "(parallel [(set $0 (mult:DI $1 $2))" CLOBBER_SCRATCH("DI")
                         CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    {"mulsidi3_internal",
     "(parallel [(set $0 (mult:DI (sign_extend:DI $1) (sign_extend:DI $2)))" CLOBBER_SCRATCH(
         "SI") "])"},
    {"umulsidi3_internal",
     "(parallel [(set $0 (mult:DI (zero_extend:DI $1) (zero_extend:DI $2)))" CLOBBER_SCRATCH(
         "SI") "])"},
    {"mulsidi3_64bit",
     "(parallel [(set $0 (mult:DI (sign_extend:DI $1) (sign_extend:DI $2)))" CLOBBER_SCRATCH("DI")
         CLOBBER_SCRATCH("DI") "])"},
    {"umulsidi3_64bit",
     "(parallel [(set $0 (mult:DI (zero_extend:DI $1) (zero_extend:DI $2)))" CLOBBER_SCRATCH("DI")
         CLOBBER_SCRATCH("DI") "])"},
    {"smulsi3_highpart",
     "(parallel [(set $0 (truncate:SI (lshiftrt:DI (mult:DI (sign_extend:DI $1) (sign_extend:DI "
     "$2)) (const_int 32))))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") "])"},
    {"umulsi3_highpart",
     "(parallel [(set $0 (truncate:SI (lshiftrt:DI (mult:DI (zero_extend:DI $1) (zero_extend:DI "
     "$2)) (const_int 32))))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") "])"},
    {"smuldi3_highpart",
     "(parallel [(set $0 (truncate:DI (lshiftrt:TI (mult:TI (sign_extend:TI $1) (sign_extend:TI "
     "$2)) (const_int 64))))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    {"umuldi3_highpart",
     "(parallel [(set $0 (truncate:DI (lshiftrt:TI (mult:TI (zero_extend:TI $1) (zero_extend:TI "
     "$2)) (const_int 64))))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    {"madsi", "(parallel [(set $0 (plus:SI (mult:SI $1 $2) $0))" CLOBBER_SCRATCH("SI")
                  CLOBBER_SCRATCH("SI") "])"},
    {"maddi", "(parallel [(set $0 (plus:DI (mult:DI (sign_extend:DI $1) (sign_extend:DI $2)) "
              "$0))" CLOBBER_SCRATCH("SI") "])"},
    {"umaddi", "(parallel [(set $0 (plus:DI (mult:DI (zero_extend:DI $1) (zero_extend:DI $2)) "
               "$0))" CLOBBER_SCRATCH("SI") "])"},
    {"maddi_64bit", "(parallel [(set $0 (plus:DI (mult:DI (sign_extend:DI $1) (sign_extend:DI $2)) "
                    "$0))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    {"umaddi_64bit", "(parallel [(set $0 (plus:DI (mult:DI (zero_extend:DI $1) (zero_extend:DI "
                     "$2)) $0))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    {"divmodsi4", "(parallel [(set $0 (div:SI $1 $2)) (set $3 (mod:SI $1 $2))" CLOBBER_SCRATCH("SI")
                      CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") "])"},
    {"divmoddi4", "(parallel [(set $0 (div:DI $1 $2)) (set $3 (mod:DI $1 $2))" CLOBBER_SCRATCH("DI")
                      CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    {"udivmodsi4", "(parallel [(set $0 (udiv:SI $1 $2)) (set $3 (umod:SI $1 $2))" CLOBBER_SCRATCH(
                       "SI") CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") "])"},
    {"udivmoddi4", "(parallel [(set $0 (udiv:DI $1 $2)) (set $3 (umod:DI $1 $2))" CLOBBER_SCRATCH(
                       "DI") CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI") "])"},
    {"divsi3", "(parallel [(set $0 (div:SI $1 $2))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI")
                   CLOBBER_SCRATCH("SI") "])"},
    {"divdi3", "(parallel [(set $0 (div:DI $1 $2))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI")
                   CLOBBER_SCRATCH("DI") "])"},
    {"modsi3", "(parallel [(set $0 (mod:SI $1 $2))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI")
                   CLOBBER_SCRATCH("SI") "])"},
    {"moddi3", "(parallel [(set $0 (mod:DI $1 $2))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI")
                   CLOBBER_SCRATCH("DI") "])"},
    {"udivsi3", "(parallel [(set $0 (udiv:SI $1 $2))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI")
                    CLOBBER_SCRATCH("SI") "])"},
    {"udivdi3", "(parallel [(set $0 (udiv:DI $1 $2))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI")
                    CLOBBER_SCRATCH("DI") "])"},
    {"umodsi3", "(parallel [(set $0 (umod:SI $1 $2))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI")
                    CLOBBER_SCRATCH("SI") "])"},
    {"umoddi3", "(parallel [(set $0 (umod:DI $1 $2))" CLOBBER_SCRATCH("DI") CLOBBER_SCRATCH("DI")
                    CLOBBER_SCRATCH("DI") "])"},
    // Logical operations.
    {"one_cmplsi2", "(set $0 (not:SI $1))"},
    {"one_cmpldi2", "(set $0 (not:DI $1))"},
    {"norsi3", "(set $0 (not:SI (ior:SI $1 $2)))"},
    {"nordi3", "(set $0 (not:DI (ior:DI $1 $2)))"},
    {"andsi3", SET_OP("SI", "and")},
    {"anddi3", SET_OP("DI", "and")},
    {"anddi3_internal1", SET_OP("DI", "and")},
    {"iorsi3", SET_OP("SI", "ior")},
    {"iordi3", SET_OP("DI", "ior")},
    {"xorsi3", SET_OP("SI", "xor")},
    {"xordi3", SET_OP("DI", "xor")},
    {"xordi3_immed", SET_OP("DI", "xor")},
    // Conversions.
    {"truncdfsf2", "(set $0 (float_truncate:SF $1))"},
    {"truncdisi2", "(set $0 (truncate:SI $1))"},
    {"truncdihi2", "(set $0 (truncate:HI $1))"},
    {"truncdiqi2", "(set $0 (truncate:QI $1))"},
    {"zero_extendsidi2_internal", "(set $0 (zero_extend:DI $1))"},
    {"zero_extendhisi2", "(set $0 (zero_extend:SI $1))"},
    {"zero_extendhidi2", "(set $0 (zero_extend:DI $1))"},
    {"zero_extendqihi2", "(set $0 (zero_extend:HI $1))"},
    {"zero_extendqisi2", "(set $0 (zero_extend:SI $1))"},
    {"zero_extendqidi2", "(set $0 (zero_extend:DI $1))"},
    {"extendsidi2_internal", "(set $0 (sign_extend:DI $1))"},
    {"extendhidi2_internal", "(set $0 (sign_extend:DI $1))"},
    {"extendhisi2_internal", "(set $0 (sign_extend:SI $1))"},
    {"extendqihi2_internal", "(set $0 (sign_extend:HI $1))"},
    {"extendqisi2_insn", "(set $0 (sign_extend:SI $1))"},
    {"extendqidi2_insn", "(set $0 (sign_extend:DI $1))"},
    {"extendsfdf2", "(set $0 (float_extend:DF $1))"},
    {"floatsidf2", "(set $0 (float:DF $1))"},
    {"floatdidf2", "(set $0 (float:DF $1))"},
    {"floatsisf2", "(set $0 (float:SF $1))"},
    {"floatdisf2", "(set $0 (float:SF $1))"},
    {"fix_truncdfsi2",
     "(parallel [(set $0 (fix:SI $1))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("DF") "])"},
    {"fix_truncsfsi2",
     "(parallel [(set $0 (fix:SI $1))" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SF") "])"},
    {"fix_truncdfdi2", "(parallel [(set $0 (fix:DI $1))" CLOBBER_SCRATCH("DF") "])"},
    {"fix_truncsfdi2", "(parallel [(set $0 (fix:DI $1))" CLOBBER_SCRATCH("DF") "])"},
    // Moves and memory blocks.
    {"movdi_internal", "(set $0 $1)"},
    {"movdi_internal2", "(set $0 $1)"},
    {"movsi_internal1", "(set $0 $1)"},
    {"movsi_internal2", "(set $0 $1)"},
    {"movhi_internal1", "(set $0 $1)"},
    {"movhi_internal2", "(set $0 $1)"},
    {"movqi_internal1", "(set $0 $1)"},
    {"movqi_internal2", "(set $0 $1)"},
    {"movsf_internal1", "(set $0 $1)"},
    {"movsf_internal2", "(set $0 $1)"},
    {"movdf_internal1", "(set $0 $1)"},
    {"movdf_internal1a", "(set $0 $1)"},
    {"movdf_internal2", "(set $0 $1)"},
    {"movsi_ulw", "(set $0 (unspec [$1] 0))"},
    {"movsi_usw", "(set $0 (unspec [$1] 1))"},
    {"loadgp",
     "(parallel [(set (reg:DI 28 gp) (unspec_volatile [$0] 2)) (clobber (reg:DI 1 at))])"},
    {"movstrsi_internal",
     "(parallel [(set $0 $1)" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI")
         CLOBBER_SCRATCH("SI") " (use $2) (use $3) (use (const_int 0))])"},
    {"movstrsi_internal2",
     "(parallel [(set $0 $1)" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI")
         CLOBBER_SCRATCH("SI") " (use $2) (use $3) (use (const_int 1))])"},
    {"movstrsi_internal3",
     "(parallel [(set $0 $1)" CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI") CLOBBER_SCRATCH("SI")
         CLOBBER_SCRATCH("SI") " (use $2) (use $3) (use (const_int 2))])"},
    // Shifts.
    {"ashlsi3", SET_OP("SI", "ashift")},
    {"ashrsi3", SET_OP("SI", "ashiftrt")},
    {"lshrsi3", SET_OP("SI", "lshiftrt")},
    {"ashldi3_internal", "(parallel [(set $0 (ashift:DI $1 $2)) (clobber $3)])"},
    {"ashldi3_internal2", "(parallel [(set $0 (ashift:DI $1 $2)) (clobber $3)])"},
    {"ashldi3_internal3", "(parallel [(set $0 (ashift:DI $1 $2)) (clobber $3)])"},
    {"ashrdi3_internal", "(parallel [(set $0 (ashiftrt:DI $1 $2)) (clobber $3)])"},
    {"ashrdi3_internal2", "(parallel [(set $0 (ashiftrt:DI $1 $2)) (clobber $3)])"},
    {"ashrdi3_internal3", "(parallel [(set $0 (ashiftrt:DI $1 $2)) (clobber $3)])"},
    {"lshrdi3_internal", "(parallel [(set $0 (lshiftrt:DI $1 $2)) (clobber $3)])"},
    {"lshrdi3_internal2", "(parallel [(set $0 (lshiftrt:DI $1 $2)) (clobber $3)])"},
    {"lshrdi3_internal3", "(parallel [(set $0 (lshiftrt:DI $1 $2)) (clobber $3)])"},
    {"ashldi3_internal4", SET_OP("DI", "ashift")},
    {"ashrdi3_internal4", SET_OP("DI", "ashiftrt")},
    {"lshrdi3_internal4", SET_OP("DI", "lshiftrt")},
    // Set on condition.
    {"seq_si_zero", "(set $0 (eq:SI $1 (const_int 0)))"},
    {"seq_di_zero", "(set $0 (eq:DI $1 (const_int 0)))"},
    {"sne_si_zero", "(set $0 (ne:SI $1 (const_int 0)))"},
    {"sne_di_zero", "(set $0 (ne:DI $1 (const_int 0)))"},
    {"seq_si", SET_OP("SI", "eq")},
    {"seq_di", SET_OP("DI", "eq")},
    {"sne_si", SET_OP("SI", "ne")},
    {"sne_di", SET_OP("DI", "ne")},
    {"sgt_si", SET_OP("SI", "gt")},
    {"sgt_di", SET_OP("DI", "gt")},
    {"sge_si", SET_OP("SI", "ge")},
    {"sge_di", SET_OP("DI", "ge")},
    {"slt_si", SET_OP("SI", "lt")},
    {"slt_di", SET_OP("DI", "lt")},
    {"sle_si_const", SET_OP("SI", "le")},
    {"sle_di_const", SET_OP("DI", "le")},
    {"sle_si_reg", SET_OP("SI", "le")},
    {"sle_di_reg", SET_OP("DI", "le")},
    {"sgtu_si", SET_OP("SI", "gtu")},
    {"sgtu_di", SET_OP("DI", "gtu")},
    {"sgeu_si", SET_OP("SI", "geu")},
    {"sgeu_di", SET_OP("DI", "geu")},
    {"sltu_si", SET_OP("SI", "ltu")},
    {"sltu_di", SET_OP("DI", "ltu")},
    {"sleu_si_const", SET_OP("SI", "leu")},
    {"sleu_di_const", SET_OP("DI", "leu")},
    {"sleu_si_reg", SET_OP("SI", "leu")},
    {"sleu_di_reg", SET_OP("DI", "leu")},
    {"seq_df", "(set (reg:CC_FP 67 $fcr31) (eq:CC_FP $0 $1))"},
    {"sne_df", "(set (reg:CC_REV_FP 67 $fcr31) (ne:CC_REV_FP $0 $1))"},
    {"slt_df", "(set (reg:CC_FP 67 $fcr31) (lt:CC_FP $0 $1))"},
    {"sle_df", "(set (reg:CC_FP 67 $fcr31) (le:CC_FP $0 $1))"},
    {"sgt_df", "(set (reg:CC_FP 67 $fcr31) (gt:CC_FP $0 $1))"},
    {"sge_df", "(set (reg:CC_FP 67 $fcr31) (ge:CC_FP $0 $1))"},
    {"seq_sf", "(set (reg:CC_FP 67 $fcr31) (eq:CC_FP $0 $1))"},
    {"sne_sf", "(set (reg:CC_REV_FP 67 $fcr31) (ne:CC_REV_FP $0 $1))"},
    {"slt_sf", "(set (reg:CC_FP 67 $fcr31) (lt:CC_FP $0 $1))"},
    {"sle_sf", "(set (reg:CC_FP 67 $fcr31) (le:CC_FP $0 $1))"},
    {"sgt_sf", "(set (reg:CC_FP 67 $fcr31) (gt:CC_FP $0 $1))"},
    {"sge_sf", "(set (reg:CC_FP 67 $fcr31) (ge:CC_FP $0 $1))"},
    // Conditional branches.
    {"branch_fp_ne",
     "(set (pc) (if_then_else (ne:CC_FP (reg:CC_FP 67 $fcr31) (const_int 0)) $0 $1))"},
    {"branch_fp_ne_rev",
     "(set (pc) (if_then_else (ne:CC_REV_FP (reg:CC_REV_FP 67 $fcr31) (const_int 0)) $0 $1))"},
    {"branch_fp_eq",
     "(set (pc) (if_then_else (eq:CC_FP (reg:CC_FP 67 $fcr31) (const_int 0)) $0 $1))"},
    {"branch_fp_eq_rev",
     "(set (pc) (if_then_else (eq:CC_REV_FP (reg:CC_REV_FP 67 $fcr31) (const_int 0)) $0 $1))"},
    {"branch_zero", "$C(set (pc) (if_then_else (gtu:SI $1 (const_int 0)) $2 $3))"},
    {"branch_zero_di", "$C(set (pc) (if_then_else (gtu:DI $1 (const_int 0)) $2 $3))"},
    {"branch_equality", "$C(set (pc) (if_then_else (gtu:SI $1 $2) $3 $4))"},
    {"branch_equality_di", "$C(set (pc) (if_then_else (gtu:DI $1 $2) $3 $4))"},
    // Jumps and returns.
    {"jump", "(set (pc) (label_ref L0))"},
    {"indirect_jump_internal1", "(set (pc) $0)"},
    {"indirect_jump_internal2", "(set (pc) $0)"},
    {"tablejump_internal1", "(parallel [(set (pc) $0) (use (label_ref L1))])"},
    {"tablejump_internal2", "(parallel [(set (pc) $0) (use (label_ref L1))])"},
    {"return", "(parallel [(return) (use (reg:SI 31 ra))])"},
    {"return_internal", "(parallel [(return) (use $0)])"},
    {"casesi_internal", "(parallel [(set (pc) (mem:SI (plus:SI (mult:SI $0 (const_int 4)) "
                        "(label_ref L1)))) (clobber $2) (clobber (reg:SI 31 ra))])"},
    // Calls.
    {"call_internal1", "(parallel [(call $0 $1) (clobber $2)])"},
    {"call_internal2", "(parallel [(call $0 $1) (clobber $2)])"},
    {"call_internal3a", "(parallel [(call (mem:SI $0) $1) (clobber $2)])"},
    {"call_internal4a", "(parallel [(call (mem:SI $0) $1) (clobber $2)])"},
    {"call_internal3b", "(parallel [(call (mem:DI $0) $1) (clobber $2)])"},
    {"call_internal4b", "(parallel [(call (mem:DI $0) $1) (clobber $2)])"},
    {"call_value_internal1", "(parallel [(set $0 (call $1 $2)) (clobber $3)])"},
    {"call_value_internal2", "(parallel [(set $0 (call $1 $2)) (clobber $3)])"},
    {"call_value_internal3a", "(parallel [(set $0 (call (mem:SI $1) $2)) (clobber $3)])"},
    {"call_value_internal4a", "(parallel [(set $0 (call (mem:SI $1) $2)) (clobber $3)])"},
    {"call_value_internal3b", "(parallel [(set $0 (call (mem:DI $1) $2)) (clobber $3)])"},
    {"call_value_internal4b", "(parallel [(set $0 (call (mem:DI $1) $2)) (clobber $3)])"},
    // Others.
    {"nop", "(const_int 0)"},
    {"blockage", "(unspec_volatile [(const_int 0)] 0)"},
    {"get_fnaddr", "(parallel [(set $0 (unspec [$1] 1)) (clobber (reg:SI 31 ra))])"},
};

// Searches the table from the start and returns the first code with that name, or -1 if there is
// none. Callers must check for -1 before indexing, which the tests do with ASSERT_GE.
int code_of(const char *name) {
  for (int code = 0; code < insn_code_count; code++)
    if (std::string(insn_name[code]) == name)
      return code;
  return -1;
}

// Each test begins with a new function, so the labels and rtx it makes do not depend on what an
// earlier test left behind.
class Emitters : public ::testing::Test {
protected:
  void SetUp() override { start_function(); }
};

TEST_F(Emitters, TableCoversEveryPlainEmitterOnce) {
  std::set<std::string> names;
  for (auto &c : shape_cases) {
    // insert reports false in second when the name is already present, so a row entered twice
    // fails here and not just in the final count.
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    int code = code_of(c.name);
    // Ends the test on an unknown name, because the next line would otherwise read the table at
    // index -1.
    ASSERT_GE(code, 0) << c.name;
    EXPECT_TRUE(insn_gen_function[code]) << c.name;
  }
  // The count is fixed by hand and has to change with the table. The catalogue test counts 274
  // emitters, so 203 rows leave 71 that are not listed here.
  EXPECT_EQ(names.size(), 203u);
}

// For each row this builds the arguments and the expected text side by side: labels and the
// comparison are settled while the arguments are made, the numbered registers afterwards. For
// jump, argument 0 is a label with uid 900, and the expected dump is "(set (pc) (label_ref 900))".
TEST_F(Emitters, ShapesInDumpNotation) {
  for (auto &c : shape_cases) {
    int code = code_of(c.name);
    ASSERT_GE(code, 0) << c.name;
    std::string want = c.shape;
    // rfind with position 0 can match only at the very start, so this is a prefix test. The marker
    // is cut off next, since it is not part of the dump.
    bool comparison = want.rfind("$C", 0) == 0;
    if (comparison)
      want = want.substr(2);
    // The emitter's own count decides how many arguments are made. If it were too small, a
    // register in the expected text would have no matching argument and the dumps would differ.
    int n = insn_gen_function[code].n_args;
    std::vector<rtx> args;
    for (int i = 0; i < n; i++) {
      std::string label = "L" + std::to_string(i);
      // The search is for a capital L followed by the argument's number. Nothing else in the
      // shapes has that form, as label_ref is in lower case and the mode names contain no L.
      if (want.find(label) != std::string::npos) {
        rtx l = gen_label_rtx();
        // The uid is what the dump prints for a label, so it is set to a known number. For
        // tablejump_internal1 the label is argument 1, and "L1" in the shape becomes 901.
        insn_uid(l) = 900 + i;
        args.push_back(l);
        want.replace(want.find(label), label.size(), std::to_string(900 + i));
      } else if (comparison && i == 0) {
        // The comparison is DImode on registers 98 and 99, outside the 100 + n range of the other
        // arguments. If the emitter copied its mode or operands instead of taking just the code,
        // they would show up in the dump.
        args.push_back(gen_rtx(GTU, DImode, reg(98), reg(99)));
      } else {
        args.push_back(reg(100 + i));
      }
    }
    // Placeholders have a single digit, so ten passes cover them and no key can be the beginning
    // of a longer one. Numbers that a shape does not use are simply not found.
    for (int i = 9; i >= 0; i--) {
      std::string key = "$" + std::to_string(i);
      // Repeats until the key is gone, because an operand may occur more than once: madsi has $0
      // both as the destination and as the addend. The loop ends because the inserted text
      // contains no dollar sign.
      for (size_t at; (at = want.find(key)) != std::string::npos;)
        want.replace(at, key.size(), "(reg:SI " + std::to_string(100 + i) + ")");
    }
    // The thunk receives a bare pointer and cannot tell how many arguments follow, so the vector
    // must hold n_args of them. For an emitter without arguments, such as nop, the pointer may be
    // null and must not be read.
    rtx x = insn_gen_function[code].thunk(args.data());
    // For branch_zero the text by now reads "(set (pc) (if_then_else (gtu:SI (reg:SI 101)
    // (const_int 0)) (reg:SI 102) (reg:SI 103)))": argument 0 has left just its code behind.
    EXPECT_EQ(dump(x), squeeze(want)) << c.name;
  }
}

// Compares pointers, because two separate scratches or registers print the same and the shape test
// could not tell them from one shared object.
TEST_F(Emitters, FreshScratchesAndHardRegistersPerCall) {
  rtx a = reg(100), b = reg(101), c = reg(102);
  rtx p1 = gen_mulsi3_internal(a, b, c);
  rtx p2 = gen_mulsi3_internal(a, b, c);
  // Element 0 of the PARALLEL is the SET and elements 1 and 2 are the clobbers, so this takes the
  // scratch inside the first clobber of each pattern.
  rtx s1 = xexp(xvecexp(p1, 0, 1), 0), s2 = xexp(xvecexp(p2, 0, 1), 0);
  EXPECT_EQ(get_code(s1), SCRATCH);
  EXPECT_NE(s1, s2);
  // The two scratches within one pattern must be distinct as well, since each stands for a
  // register of its own.
  EXPECT_NE(s1, xexp(xvecexp(p1, 0, 2), 0));
  // Register 31 comes from the USE that follows the RETURN. A new rtx per call means that changing
  // the register in one return insn leaves the others as they were.
  rtx r1 = xexp(xvecexp(gen_return(), 0, 1), 0), r2 = xexp(xvecexp(gen_return(), 0, 1), 0);
  EXPECT_EQ(reg_number(r1), 31);
  EXPECT_NE(r1, r2);
  // Here the fixed register is the destination of the SET in element 0, and it too is made anew
  // for each call, even when the argument is the same.
  rtx g1 = set_dest(xvecexp(gen_loadgp(a), 0, 0)), g2 = set_dest(xvecexp(gen_loadgp(a), 0, 0));
  EXPECT_NE(g1, g2);
}

TEST_F(Emitters, SharedObjectsStayShared) {
  // The whole pattern of a nop is the shared zero constant, not a copy. Code that edits patterns
  // in place must not write into it, or it would change that constant wherever it is used.
  EXPECT_EQ(gen_nop(), const0_rtx);
  EXPECT_EQ(gen_nop(), gen_nop());
  rtx a = reg(100), b = reg(101);
  rtx p = gen_seq_si_zero(a, b);
  EXPECT_EQ(xexp(set_src(p), 1), const0_rtx);
  rtx j = gen_indirect_jump_internal1(a);
  // There is one pc object, and other code may test for it by comparing pointers, so an emitter
  // must not build another.
  EXPECT_EQ(set_dest(j), pc_rtx);
  rtx m = gen_smulsi3_highpart(a, b, reg(102));
  // Steps down from the SET in element 0 through its source, the TRUNCATE, to the shift below it,
  // whose second operand is the count.
  rtx shift = xexp(set_src(xvecexp(m, 0, 0)), 0);
  // Comparing pointers works because gen_const_int returns the same object for the same value, so
  // the emitter's 32 and this one must be identical.
  EXPECT_EQ(xexp(shift, 1), gen_const_int(32));
}

// The dump shows equal text for a copy and for the same object, so identity needs a test of its
// own. It matters to code that changes an operand's rtx in place: the change then shows at each
// occurrence.
TEST_F(Emitters, DuplicatedOperandIsTheArgumentItself) {
  rtx r = reg(100), a = reg(101), b = reg(102);
  rtx p = gen_madsi(r, a, b);
  rtx set = xvecexp(p, 0, 0);
  EXPECT_EQ(set_dest(set), r);
  // The accumulator is read and written by the same insn, so the addend must be the very object
  // that is the destination.
  EXPECT_EQ(xexp(set_src(set), 1), r);
  // The remainder's destination is the fourth argument, after the two inputs. The inputs are used
  // twice, in the division and in the modulus, and the lines below check the second use.
  rtx d = gen_divmodsi4(r, a, b, reg(103));
  rtx mod = set_src(xvecexp(d, 0, 1));
  EXPECT_EQ(xexp(mod, 0), a);
  EXPECT_EQ(xexp(mod, 1), b);
}

// The comparison passed in serves as a carrier for its code. The emitter builds a new GTU in the
// pattern's own mode, SImode, which tests register 100 against zero; registers 98 and 99 do not
// appear in the result.
TEST_F(Emitters, OperatorArgumentGivesOnlyItsCode) {
  rtx cmp = gen_rtx(GTU, DImode, reg(98), reg(99));
  rtx l = gen_label_rtx();
  rtx label = gen_rtx(LABEL_REF, VOIDmode, l);
  rtx p = gen_branch_zero(cmp, reg(100), label, pc_rtx);
  rtx test = xexp(set_src(p), 0);
  EXPECT_NE(test, cmp);
  EXPECT_EQ(get_code(test), GTU);
  EXPECT_EQ(get_mode(test), SImode);
  EXPECT_EQ(xexp(test, 1), const0_rtx);
  // The two arms are passed through unchanged. Swapping the label and pc_rtx in the call would
  // turn the branch into one taken when the condition is false.
  EXPECT_EQ(xexp(set_src(p), 1), label);
  EXPECT_EQ(xexp(set_src(p), 2), pc_rtx);
}

// Sub-rtx are allocated operands first, left to right, so the outermost rtx
// is the last one made, whatever compiler built the emitters.
TEST_F(Emitters, AllocationOrderIsFixed) {
  // The expected order is the sum, the SET around it, the CLOBBER and finally the PARALLEL. C++
  // leaves the order in which function arguments are evaluated open, so an emitter that nests its
  // calls as arguments could allocate the CLOBBER before the SET.
  rtx p = gen_adddi3_internal_1(reg(100, DImode), reg(101, DImode), reg(102, DImode), reg(103));
  rtx set = xvecexp(p, 0, 0), sum = set_src(set), clobber = xvecexp(p, 0, 1);
  // Converted to integers because C++ does not specify the result of comparing pointers to
  // unrelated objects with the less-than operator.
  auto addr = [](rtx x) { return reinterpret_cast<uintptr_t>(x); };
  // Addresses stand in for allocation times here, which holds as long as the allocator hands out
  // rising addresses for these few objects.
  EXPECT_LT(addr(sum), addr(set));
  EXPECT_LT(addr(set), addr(clobber));
  EXPECT_LT(addr(clobber), addr(p));
}

TEST_F(Emitters, ThunksCheckTheirArgumentCount) {
  rtx a = reg(100), b = reg(101), c = reg(102);
  // Calling the table entry like a function passes the number of arguments along, so it can be
  // compared with n_args. ShapesInDumpNotation goes straight to the thunk and does without that
  // check.
  rtx p = insn_gen_function[CODE_FOR_norsi3](a, b, c);
  EXPECT_EQ(dump(p), "(set (reg:SI 100) (not:SI (ior:SI (reg:SI 101) (reg:SI 102))))");
  // norsi3 takes three operands. The count is checked before the emitter runs, so two arguments
  // abort with this message instead of reading a third that was not passed. The abort happens in a
  // child process and leaves the test running.
  EXPECT_DEATH(insn_gen_function[CODE_FOR_norsi3](a, b), "emitter called with 2 operands");
  // Unnamed codes and splits have no emitter.
  for (int code = 0; code < insn_code_count; code++) {
    // Codes without a name of their own are listed by an offset from a named pattern, as in
    // "adddi3_internal_1+1", so a plus or minus sign marks them. No gen_ function could bear such
    // a name. The reverse is not checked: a code with a plain name but no emitter passes here.
    if (std::strpbrk(insn_name[code], "+-")) {
      EXPECT_FALSE(insn_gen_function[code]) << insn_name[code];
    }
  }
}

} // namespace
