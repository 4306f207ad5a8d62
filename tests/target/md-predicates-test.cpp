// The operand predicates and address tests.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/flags.h"
#include "md-test-support.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "regalloc/reload.h"

namespace {

using namespace md_test;

// The fixture holds no state of its own. What the predicates read besides their arguments sits in
// globals such as target_flags, flag_pic, volatile_ok and reload_completed, which the tests assign
// directly.
class Predicates : public ::testing::Test {
protected:
  void SetUp() override { start_function(); }
};

// A case holds a callable, not a result, so the predicate runs inside run() and a lambda can set a
// global for its own call. Answers are compared as ints: a 2 fails a row that wants 1.
struct predicate_case {
  const char *what;
  std::function<int()> test;
  int want;
};

// Rows run in order and share the globals, so a lambda that changes one must put it back before it
// returns, or later rows are checked under the wrong option. EXPECT_EQ lets the loop go on after a
// failure.
void run(const std::vector<predicate_case> &cases) {
  for (auto &c : cases)
    EXPECT_EQ(c.test(), c.want) << c.what;
}

// Register 29 is the stack pointer, a hard register, so strict and non-strict checks both take it
// as a base and the offset decides the answer.
rtx sp_plus(host_wide_int c) {
  return plus(reg(29), ci(c));
}
rtx far_symbol() {
  return gen_rtx(CONST, SImode, plus(sym("x"), ci(70000)));
}

// Without mask_debug_a there are two ways to be valid: a base with a 16-bit displacement, or a
// base with a constant address. An SImode access at 32764 ends at 32764 + 3 = 32767 and fits the
// first; at 32765 it ends at 32768 and needs the second. The base must still be a register that
// can hold an address, so 32, 64 and 67 are refused.
TEST_F(Predicates, AddressRule) {
  run({
      {"sp + 32764 in SI (last byte at 32767)",
       [] { return memory_address_p(SImode, sp_plus(32764)); }, 1},
      {"sp + 32765 in SI, by the constant path",
       [] { return memory_address_p(SImode, sp_plus(32765)); }, 1},
      {"sp - 32768 in DI", [] { return memory_address_p(DImode, sp_plus(-32768)); }, 1},
      {"sp - 32769 in DI, by the constant path",
       [] { return memory_address_p(DImode, sp_plus(-32769)); }, 1},
      {"constant + register, exchanged",
       [] { return memory_address_p(SImode, plus(ci(8), reg(4))); }, 1},
      {"register + symbol", [] { return memory_address_p(SImode, plus(reg(4), sym("x"))); }, 1},
      {"pseudo base", [] { return memory_address_p(SImode, reg(80)); }, 1},
      {"virtual register base", [] { return memory_address_p(SImode, plus(reg(69), ci(4))); }, 1},
      {"general register", [] { return memory_address_p(SImode, reg(31)); }, 1},
      {"floating register base", [] { return memory_address_p(SImode, reg(32)); }, 0},
      {"hi as base", [] { return memory_address_p(SImode, plus(reg(64), ci(0))); }, 0},
      {"$fcr31 as base", [] { return memory_address_p(SImode, reg(67)); }, 0},
      {"symbol", [] { return memory_address_p(SImode, sym("x")); }, 1},
      {"const_int", [] { return memory_address_p(SImode, ci(100)); }, 1},
      {"far const without pic", [] { return memory_address_p(SImode, far_symbol()); }, 1},
      {"register + register", [] { return memory_address_p(SImode, plus(reg(4), reg(5))); }, 0},
      {"mem as address", [] { return memory_address_p(SImode, mem(SImode, reg(4))); }, 0},
  });
}

TEST_F(Predicates, AddressRuleUnderOptions) {
  // This option closes the constant path, so offsets just past the edge, accepted in AddressRule,
  // are refused here, and so is a register plus a symbol.
  target_flags = mask_debug_a;
  EXPECT_EQ(memory_address_p(SImode, sp_plus(32764)), 1);
  EXPECT_EQ(memory_address_p(SImode, sp_plus(32765)), 0);
  EXPECT_EQ(memory_address_p(DImode, sp_plus(-32768)), 1);
  EXPECT_EQ(memory_address_p(DImode, sp_plus(-32769)), 0);
  EXPECT_EQ(memory_address_p(SImode, plus(reg(4), sym("x"))), 0);
  // The last byte of the access must be in range: offset plus size does not
  // wrap back into it near 2^31.
  EXPECT_EQ(memory_address_p(SImode, sp_plus(0x7ffffffe)), 0);
  EXPECT_EQ(memory_address_p(QImode, sp_plus(0x7fffffff)), 0);
  EXPECT_EQ(memory_address_p(QImode, sp_plus(-0x7fffffff - 1)), 0);
  target_flags = 0;
  flag_pic = 1;
  EXPECT_EQ(memory_address_p(SImode, far_symbol()), 0);
  EXPECT_EQ(memory_address_p(SImode, plus(reg(4), far_symbol())), 0);
  EXPECT_EQ(memory_address_p(SImode, gen_rtx(CONST, SImode, plus(sym("x"), ci(4)))), 1);
  flag_pic = 0;
  // The mask is assigned, not or-ed, so it is the one option on. A difference of two symbols is
  // then valid as a whole address but not as the offset from a register.
  target_flags = mask_embedded_pic;
  rtx diff = gen_rtx(CONST, SImode, gen_rtx(MINUS, SImode, sym("x"), sym("f")));
  EXPECT_EQ(memory_address_p(SImode, plus(reg(4), diff)), 0);
  EXPECT_EQ(memory_address_p(SImode, diff), 1);
}

// Expansion, recognition and reload must agree on every offset: when the
// strict form refuses what the others accepted, reload repairs an address
// that was never broken.  The base is a hard register so both forms see it.
TEST_F(Predicates, StrictAndNonStrictFormsAgreeOnOffsets) {
  // The values surround both ends of the 16-bit range and reach both ends of the 32-bit one, where
  // adding the access size could overflow. The lowest is written as a subtraction because
  // 0x80000000 does not fit a signed 32-bit int.
  const host_wide_int offsets[] = {
      -0x7fffffff - 1, -0x7fffffff, -32769, -32768,     -32767,     0,          32760,     32764,
      32766,           32767,       32768,  0x7ffffff8, 0x7ffffffc, 0x7ffffffe, 0x7fffffff};
  const machine_mode modes[] = {QImode, HImode, SImode, DImode};
  target_flags = mask_debug_a;
  for (host_wide_int c : offsets)
    for (machine_mode m : modes) {
      // The sum is made in 64 bits because 0x7fffffff plus a size would overflow a 32-bit
      // host_wide_int. The byte after the access may be at most at 32768: at offset 32766 a HImode
      // access gives 32768 and is accepted, while an SImode one gives 32770 and is refused.
      int want = c >= -32768 && static_cast<int64_t>(c) + mode_size[m] <= 32768;
      rtx a = sp_plus(c);
      EXPECT_EQ(memory_address_p(m, a), want) << c << " " << mode_name[m];
      EXPECT_EQ(strict_memory_address_p(m, a), want) << c << " " << mode_name[m];
    }
  target_flags = 0;
  for (host_wide_int c : offsets) {
    EXPECT_EQ(memory_address_p(SImode, sp_plus(c)), 1) << c;
    EXPECT_EQ(strict_memory_address_p(SImode, sp_plus(c)), 1) << c;
  }
}

TEST_F(Predicates, AddressTraceUnderDebugB) {
  target_flags = mask_debug_b;
  // The trace is written to stderr during the check, so the capture must start first. Register 32
  // is a floating register and no valid base, which is what brings out the refusal message as well
  // as the opening one.
  testing::internal::CaptureStderr();
  memory_address_p(SImode, reg(32));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("GO_IF_LEGITIMATE_ADDRESS, not strict"), std::string::npos) << err;
  EXPECT_NE(err.find("Not a legitimate address"), std::string::npos) << err;
}

TEST_F(Predicates, GeneralOperandsAndFriends) {
  rtx vmem = mem(SImode, reg(4));
  set_mem_volatile(vmem, true);
  run({
      {"const_int for SF", [] { return general_operand(ci(1), SFmode); }, 0},
      {"const_int for SI", [] { return general_operand(ci(1), SImode); }, 1},
      {"far const under pic",
       [] {
         // The answer is kept in r so that flag_pic can be cleared before returning; the next row
         // passes the same constant and expects it to be accepted.
         flag_pic = 1;
         int r = general_operand(far_symbol(), SImode);
         flag_pic = 0;
         return r;
       },
       0},
      {"far const without pic", [] { return general_operand(far_symbol(), SImode); }, 1},
      {"paradoxical subreg of mem",
       [] { return general_operand(gen_rtx(SUBREG, DImode, mem(SImode, reg(4)), 0), DImode); }, 0},
      {"volatile mem, volatile_ok 0",
       [vmem] {
         // volatile_ok goes back to 1, not 0, because the next row relies on 1 without setting it.
         volatile_ok = 0;
         int r = general_operand(vmem, SImode);
         volatile_ok = 1;
         return r;
       },
       0},
      {"volatile mem, volatile_ok 1", [vmem] { return general_operand(vmem, SImode); }, 1},
      {"mem of wrong mode", [] { return general_operand(mem(SImode, reg(4)), DImode); }, 0},
      {"mem with VOIDmode asked", [] { return general_operand(mem(HImode, reg(4)), VOIDmode); }, 1},
      {"mem with bad address", [] { return general_operand(mem(SImode, reg(33)), SImode); }, 0},
      {"hard register with class", [] { return general_operand(reg(65), SImode); }, 1},
      {"register_operand pseudo", [] { return register_operand(reg(90), SImode); }, 1},
      {"register_operand wrong mode", [] { return register_operand(reg(90), DImode); }, 0},
      {"register_operand subreg of reg",
       [] { return register_operand(gen_rtx(SUBREG, SImode, reg(90, DImode), 0), SImode); }, 1},
      {"register_operand subreg of mem before reload",
       [] { return register_operand(gen_rtx(SUBREG, SImode, mem(SImode, reg(4)), 0), SImode); }, 1},
      {"register_operand subreg of mem after reload",
       [] {
         // Reload changes what a subreg of a mem counts as. Before it, register_operand accepts
         // the subreg, since reload can still load the memory into a register, and memory_operand
         // refuses it. Afterwards the answers swap, so at either stage one of the two predicates
         // takes it.
         reload_completed = 1;
         int r = register_operand(gen_rtx(SUBREG, SImode, mem(SImode, reg(4)), 0), SImode);
         reload_completed = 0;
         return r;
       },
       0},
      {"register_operand of mem", [] { return register_operand(mem(SImode, reg(4)), SImode); }, 0},
      {"scratch_operand scratch", [] { return scratch_operand(gen_rtx(SCRATCH, SImode), SImode); },
       1},
      {"scratch_operand hard reg", [] { return scratch_operand(reg(64), SImode); }, 1},
      {"scratch_operand pseudo", [] { return scratch_operand(reg(80), SImode); }, 0},
      {"nonmemory VOIDmode refuses SImode symbol",
       [] { return nonmemory_operand(sym("x"), VOIDmode); }, 0},
      {"immediate VOIDmode accepts SImode symbol",
       [] { return immediate_operand(sym("x"), VOIDmode); }, 1},
      {"immediate const_int for DF", [] { return immediate_operand(ci(3), DFmode); }, 0},
      {"nonmemory register", [] { return nonmemory_operand(reg(80), SImode); }, 1},
      {"nonmemory mem", [] { return nonmemory_operand(mem(SImode, reg(4)), SImode); }, 0},
      {"nonimmediate const_int", [] { return nonimmediate_operand(ci(0), SImode); }, 0},
      {"nonimmediate mem", [] { return nonimmediate_operand(mem(SImode, reg(4)), SImode); }, 1},
      {"memory_operand subreg of mem before reload",
       [] { return memory_operand(gen_rtx(SUBREG, SImode, mem(SImode, reg(4)), 0), SImode); }, 0},
      {"memory_operand subreg of mem after reload",
       [] {
         reload_completed = 1;
         int r = memory_operand(gen_rtx(SUBREG, SImode, mem(SImode, reg(4)), 0), SImode);
         reload_completed = 0;
         return r;
       },
       1},
      {"push_operand",
       [] {
         return push_operand(mem(SImode, gen_rtx(PRE_DEC, SImode, stack_pointer_rtx)), SImode);
       },
       1},
      {"push_operand other register",
       [] { return push_operand(mem(SImode, gen_rtx(PRE_DEC, SImode, reg(4))), SImode); }, 0},
      {"comparison_operator",
       [] { return comparison_operator(gen_rtx(LEU, SImode, reg(4), reg(5)), VOIDmode); }, 1},
      {"comparison_operator plus",
       [] { return comparison_operator(plus(reg(4), reg(5)), VOIDmode); }, 0},
      {"const_double_operand const_int", [] { return const_double_operand(ci(3), DImode); }, 1},
      {"address_operand", [] { return address_operand(sp_plus(8), SImode); }, 1},
  });
}

TEST_F(Predicates, IndirectOperand) {
  EXPECT_EQ(indirect_operand(mem(SImode, reg(4)), SImode), 1);
  EXPECT_EQ(indirect_operand(mem(SImode, sp_plus(4)), SImode), 0);
  // A subreg of a DImode mem, word 1 on a little-endian 32-bit target: the
  // address must be Y - 4 with Y a plain operand.
  rtx inner = mem(DImode, plus(reg(4), ci(-4)));
  // Word 1 starts 4 bytes into the DImode value, so the access is at (r4 - 4) + 4 = r4, a bare
  // register.
  EXPECT_EQ(indirect_operand(gen_rtx(SUBREG, SImode, inner, 1), SImode), 1);
  EXPECT_EQ(indirect_operand(gen_rtx(SUBREG, SImode, mem(DImode, reg(4)), 0), SImode), 1);
}

TEST_F(Predicates, OffsettableAddresses) {
  // An 8-byte access at 32760 ends at 32767, the last offset a signed 16-bit field can hold, so
  // its second word is still reachable.
  rtx address = plus(reg(4), ci(32760));
  rtx m = mem(DImode, address);
  EXPECT_EQ(offsettable_memref_p(m), 1);
  // The query must leave its argument as it was, with the same address object and the constant
  // still 32760. If a trial offset stayed behind, the insn holding the mem would access other
  // bytes.
  EXPECT_EQ(mem_address(m), address);
  EXPECT_EQ(intval(xexp(address, 1)), 32760);
  // Register 80 is a pseudo with no hard register yet, so the non-strict form takes it as a base
  // and the strict form does not.
  EXPECT_EQ(offsettable_nonstrict_memref_p(mem(DImode, reg(80))), 1);
  EXPECT_EQ(offsettable_memref_p(mem(DImode, reg(80))), 0);
  // A symbol can take a further offset. A pre-decrement address cannot, because it changes its
  // register when used and so has no fixed neighbour.
  EXPECT_EQ(offsettable_address_p(0, SImode, sym("x")), 1);
  EXPECT_EQ(offsettable_address_p(0, SImode, gen_rtx(PRE_DEC, SImode, reg(29))), 0);
  EXPECT_EQ(mode_dependent_address_p(sp_plus(4)), 0);

  rtx a = plus(reg(4), ci(8));
  // The result is a new mem with 8 + 4 folded into one constant. The source address must still
  // read 8 afterwards, as the check on a shows.
  rtx moved = adj_offsettable_operand(mem(SImode, a), 4);
  EXPECT_EQ(dump(moved), "(mem:SI (plus:SI (reg:SI 4 a0) (const_int 12)))");
  EXPECT_EQ(intval(xexp(a, 1)), 8);
  rtx ro = mem(SImode, reg(4));
  set_mem_readonly(ro, true);
  set_mem_volatile(ro, true);
  // A bare register address becomes a sum with the offset. Of the two marks set on the source,
  // read-only is carried over, shown as /u, and volatile is not.
  rtx moved2 = adj_offsettable_operand(ro, 4);
  EXPECT_EQ(dump(moved2), "(mem/u:SI (plus:SI (reg:SI 4 a0) (const_int 4)))");
  EXPECT_FALSE(mem_volatile(moved2));
  EXPECT_DEATH(adj_offsettable_operand(reg(4), 4), "");
}

TEST_F(Predicates, ConstantTermLocation) {
  rtx x = plus(plus(reg(4), ci(8)), reg(5));
  // What comes back is the address of the operand slot, not the constant, so a caller can replace
  // the constant in place. Here it is operand 1 of the inner sum, found by descending through
  // operand 0.
  rtx *loc = find_constant_term_loc(&x);
  ASSERT_NE(loc, nullptr);
  EXPECT_EQ(*loc, xexp(xexp(x, 0), 1));
  rtx y = plus(reg(4), reg(5));
  EXPECT_EQ(find_constant_term_loc(&y), nullptr);
  rtx z = plus(sym("a"), ci(4));
  // A symbol plus an integer is constant as a whole, so the slot found is the variable z itself,
  // not one of the operands.
  EXPECT_EQ(find_constant_term_loc(&z), &z);
}

// large_int accepts constants that take two instructions to load. 70000 is 0x11170, with bits in
// both halves. 65536 is refused because its low half is zero and one lui loads it, 65535 because
// it fits an unsigned 16-bit immediate, and -5 because it fits a signed one. The arith rows mark
// the signed range, -32768 to 32767, and the uns_arith rows the unsigned one, up to 65535.
TEST_F(Predicates, TargetPredicates) {
  run({
      {"large_int 65536", [] { return large_int(ci(65536), SImode); }, 0},
      {"large_int 70000", [] { return large_int(ci(70000), SImode); }, 1},
      {"large_int -5", [] { return large_int(ci(-5), SImode); }, 0},
      {"large_int 65535", [] { return large_int(ci(65535), SImode); }, 0},
      {"large_int -32769", [] { return large_int(ci(-32769), SImode); }, 1},
      {"uns_arith 65535", [] { return uns_arith_operand(ci(65535), SImode); }, 1},
      {"uns_arith -1", [] { return uns_arith_operand(ci(-1), SImode); }, 0},
      {"uns_arith register", [] { return uns_arith_operand(reg(80), SImode); }, 1},
      {"arith 32767", [] { return arith_operand(ci(32767), SImode); }, 1},
      {"arith 32768", [] { return arith_operand(ci(32768), SImode); }, 0},
      {"arith -32768", [] { return arith_operand(ci(-32768), SImode); }, 1},
      {"arith32 any constant", [] { return arith32_operand(ci(0x12345678), SImode); }, 1},
      {"small_int symbol", [] { return small_int(sym("x"), SImode); }, 0},
      {"reg_or_0 const 0", [] { return reg_or_0_operand(const0_rtx, SImode); }, 1},
      {"reg_or_0 const 1", [] { return reg_or_0_operand(const1_rtx, SImode); }, 0},
      {"reg_or_0 DF zero", [] { return reg_or_0_operand(const_tiny_rtx[0][DFmode], DFmode); }, 1},
      {"reg_or_0 DF one", [] { return reg_or_0_operand(const_tiny_rtx[1][DFmode], DFmode); }, 0},
      {"reg_or_0 register", [] { return reg_or_0_operand(reg(80), SImode); }, 1},
      {"reg_or_0 mem", [] { return reg_or_0_operand(mem(SImode, reg(4)), SImode); }, 0},
      {"equality_op eq", [] { return equality_op(gen_rtx(EQ, SImode, reg(4), reg(5)), SImode); },
       1},
      {"equality_op ne wrong mode",
       [] { return equality_op(gen_rtx(NE, DImode, reg(4), reg(5)), SImode); }, 0},
      {"equality_op lt", [] { return equality_op(gen_rtx(LT, SImode, reg(4), reg(5)), SImode); },
       0},
      {"cmp_op gtu", [] { return cmp_op(gen_rtx(GTU, SImode, reg(4), reg(5)), SImode); }, 1},
      {"pc_or_label pc", [] { return pc_or_label_operand(pc_rtx, VOIDmode); }, 1},
      {"pc_or_label label",
       [] { return pc_or_label_operand(gen_rtx(LABEL_REF, VOIDmode, gen_label_rtx()), VOIDmode); },
       1},
      {"pc_or_label register", [] { return pc_or_label_operand(reg(4), VOIDmode); }, 0},
      {"call symbol", [] { return call_insn_operand(mem(SImode, sym("f")), VOIDmode); }, 1},
      {"call register", [] { return call_insn_operand(mem(SImode, reg(25)), VOIDmode); }, 1},
      {"call through arg pointer", [] { return call_insn_operand(mem(SImode, reg(0)), VOIDmode); },
       0},
      {"call through virtual register",
       [] { return call_insn_operand(mem(SImode, reg(70)), VOIDmode); }, 0},
      {"call through pseudo", [] { return call_insn_operand(mem(SImode, reg(72)), VOIDmode); }, 1},
      {"call far const under pic",
       [] {
         flag_pic = 1;
         int r = call_insn_operand(mem(SImode, far_symbol()), VOIDmode);
         flag_pic = 0;
         return r;
       },
       0},
      {"call not a mem", [] { return call_insn_operand(sym("f"), VOIDmode); }, 0},
      {"pic scratch far", [] { return pic_address_needs_scratch(far_symbol()); }, 1},
      {"pic scratch near",
       [] { return pic_address_needs_scratch(gen_rtx(CONST, SImode, plus(sym("x"), ci(-32768)))); },
       0},
  });
}

// The limit follows the mode asked for, not the mode the constant was built in. 1.0e39 is above
// the largest single, about 3.4e38, and 1.0e-40 is below the smallest normal one, about 1.2e-38.
// For DFmode the limit is lower than the format's own maximum of about 1.8e308, so 1.0e301 is
// refused. Zero passes in both modes, and VOIDmode asks for no range check.
TEST_F(Predicates, FloatingImmediates) {
  run({
      {"1.0 SF", [] { return target_const_double_ok(cfloat("1.0", SFmode), SFmode); }, 1},
      {"1.0e39 SF", [] { return target_const_double_ok(cfloat("1.0e39", DFmode), SFmode); }, 0},
      {"1.0e-40 SF", [] { return target_const_double_ok(cfloat("1.0e-40", DFmode), SFmode); }, 0},
      {"-2.5 SF", [] { return target_const_double_ok(cfloat("-2.5", SFmode), SFmode); }, 1},
      {"1.0e200 DF", [] { return target_const_double_ok(cfloat("1.0e200", DFmode), DFmode); }, 1},
      {"1.0e301 DF", [] { return target_const_double_ok(cfloat("1.0e301", DFmode), DFmode); }, 0},
      {"0.0 SF", [] { return target_const_double_ok(const_tiny_rtx[0][SFmode], SFmode); }, 1},
      {"0.0 DF", [] { return target_const_double_ok(const_tiny_rtx[0][DFmode], DFmode); }, 1},
      {"any VOIDmode", [] { return target_const_double_ok(cfloat("1.0e39", DFmode), VOIDmode); },
       1},
      {"DI mode", [] { return target_const_double_ok(cfloat("1.0", DFmode), DImode); }, 0},
      {"const_int", [] { return target_const_double_ok(ci(1), SFmode); }, 0},
      {"general_operand huge SF", [] { return general_operand(cfloat("1.0e39", SFmode), SFmode); },
       0},
      {"general_operand 1.5 DF", [] { return general_operand(cfloat("1.5", DFmode), DFmode); }, 1},
  });
}

// A simple operand is one a single instruction can reach: a register with a signed 16-bit
// displacement, in either operand order, or a small constant address. A DImode access takes two
// instructions unless mask_64bit is set.
TEST_F(Predicates, SimpleMemory) {
  run({
      {"reg - 32768",
       [] { return simple_memory_operand(mem(SImode, plus(reg(4), ci(-32768))), SImode); }, 1},
      {"const 100", [] { return simple_memory_operand(mem(SImode, ci(100)), SImode); }, 1},
      {"const + reg",
       [] { return simple_memory_operand(mem(SImode, plus(ci(4), reg(4))), SImode); }, 1},
      {"DI in 32-bit mode", [] { return simple_memory_operand(mem(DImode, reg(4)), DImode); }, 0},
      {"DI under gp64",
       [] {
         target_flags = mask_64bit;
         int r = simple_memory_operand(mem(DImode, reg(4)), DImode);
         target_flags = 0;
         return r;
       },
       1},
      {"symbol", [] { return simple_memory_operand(mem(SImode, sym("x")), SImode); }, 0},
      {"reg + 32768",
       [] { return simple_memory_operand(mem(SImode, plus(reg(4), ci(32768))), SImode); }, 0},
      {"not a mem", [] { return simple_memory_operand(reg(4), SImode); }, 0},
  });
}

TEST_F(Predicates, SecondaryReloadClass) {
  // The wanted class is that of the intermediate register needed for the copy, with NO_REGS for a
  // direct one. A value of 1 for in means x is copied into cls, and 0 means cls is copied out to
  // x.
  struct reload_case {
    reg_class cls;
    machine_mode mode;
    int regno; // -1: a memory operand
    int in;
    reg_class want;
  };
  // Direction, mode and source all matter. Register 66 reaches a general register directly in
  // SImode but not in DImode. Register 40 is a floating register, so its way to LO_REG leads
  // through GR_REGS. Register 0 reads as zero and enters HILO_REG directly, where register 5
  // cannot.
  const reload_case cases[] = {
      {GR_REGS, SImode, 66, 1, NO_REGS}, {GR_REGS, DImode, 66, 1, GR_REGS},
      {GR_REGS, SImode, 66, 0, GR_REGS}, {HILO_REG, SImode, 5, 0, NO_REGS},
      {HILO_REG, DImode, 5, 0, GR_REGS}, {HILO_REG, SImode, 5, 1, GR_REGS},
      {HILO_REG, SImode, 0, 1, NO_REGS}, {HILO_REG, SImode, -1, 0, GR_REGS},
      {HI_REG, SImode, 5, 1, NO_REGS},   {LO_REG, SImode, 40, 1, GR_REGS},
      {MD_REGS, SImode, -1, 1, GR_REGS}, {GR_REGS, SImode, 64, 1, NO_REGS},
      {FP_REGS, SImode, 65, 1, GR_REGS}, {FP_REGS, SImode, 5, 1, NO_REGS},
      {GR_REGS, SImode, -1, 1, NO_REGS},
  };
  for (auto &c : cases) {
    rtx x = c.regno < 0 ? mem(c.mode, reg(4)) : reg(c.regno, c.mode);
    EXPECT_EQ(target_secondary_reload_class(c.cls, c.mode, x, c.in), c.want)
        << "class " << c.cls << " reg " << c.regno << " in " << c.in;
  }
}

} // namespace
