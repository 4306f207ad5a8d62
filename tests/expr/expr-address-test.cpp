// Constant terms, address legitimisation, the increment queue, the value
// registers and the small arithmetic helpers.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../target/md-test-support.h"
#include "base/flags.h"
#include "expand/function.h"
#include "expr-test-util.h"
#include "expr/expmed-costs.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "rtl/simplify-rtx.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"
#include "tree/tree.h"

namespace {

using namespace expr_test;
using md_test::ci;
using md_test::dump;
using md_test::mem;
using md_test::plus;
using md_test::reg;
using md_test::sym;

// Wraps the sum in CONST because that is the form a symbol plus offset takes as a single constant;
// a bare PLUS would dump differently from the expected strings.
rtx const_plus(rtx a, host_wide_int c) {
  return gen_rtx(CONST, SImode, plus(a, ci(c)));
}

// Fills in a two-word integer constant by hand. VOIDmode marks the CONST_DOUBLE as an integer, not
// a floating-point value, and the words go in with the low one first.
rtx double_int(host_wide_int low, host_wide_int high) {
  rtx x = rtx_alloc(CONST_DOUBLE);
  put_mode(x, VOIDmode);
  const_double_memory(x) = const0_rtx;
  const_double_low(x) = low;
  const_double_high(x) = high;
  return x;
}

TEST(ConstantTerms, PlusConstant) {
  start();
  struct row {
    const char *label;
    rtx x;
    host_wide_int c;
    const char *expected;
  };
  rtx s = sym("s");
  // An offset joins the constant already there: 4 + 8 gives 12, while 4 - 4 drops both the PLUS
  // and the CONST and leaves the bare symbol. In a symbol-plus-register sum it goes to the symbol,
  // so that part stays one constant. The integer row wraps at 32 bits: 0x7fffffff + 1 is
  // -2147483648.
  const row rows[] = {
      {"const sum", const_plus(s, 4), 8,
       "(const:SI (plus:SI (symbol_ref:SI (\"s\")) (const_int 12)))"},
      {"bare symbol", s, 8, "(const:SI (plus:SI (symbol_ref:SI (\"s\")) (const_int 8)))"},
      {"offset cancelled", const_plus(s, 4), -4, "(symbol_ref:SI (\"s\"))"},
      {"register", r(0), 8, "(plus:SI (reg:SI 100) (const_int 8))"},
      {"register sum", plus(r(0), ci(8)), -3, "(plus:SI (reg:SI 100) (const_int 5))"},
      {"sum with a constant first", plus(s, r(0)), 4,
       "(plus:SI (const:SI (plus:SI (symbol_ref:SI (\"s\")) (const_int 4))) (reg:SI 100))"},
      {"integer", ci(0x7fffffff), 1, "(const_int -2147483648)"},
  };
  for (const row &t : rows)
    EXPECT_EQ(dump(plus_constant_wide(t.x, t.c)), t.expected) << t.label;
  // Adding 0 gives the rtx itself.
  rtx x = r(0);
  // Compares pointers, not dumps: an equal but newly built rtx would fail here.
  EXPECT_EQ(plus_constant_wide(x, 0), x);
  // A lo_sum keeps its form for output.
  EXPECT_EQ(dump(plus_constant_for_output_wide(gen_rtx(LO_SUM, SImode, r(1), s), 4)),
            "(lo_sum:SI (reg:SI 101) (const:SI (plus:SI (symbol_ref:SI (\"s\")) (const_int 4))))");
}

TEST(ConstantTerms, BorrowAcrossWordsInDImode) {
  start();
  // (low 0, high 1) - 1 = (low 0xffffffff, high 0).
  rtx x = plus_constant_wide(double_int(0, 1), -1);
  ASSERT_EQ(get_code(x), CONST_DOUBLE) << dump(x);
  // A low word with all 32 bits set reads back as -1, since the host integer is signed. The borrow
  // took the 1 out of the high word.
  EXPECT_EQ(const_double_low(x), -1);
  EXPECT_EQ(const_double_high(x), 0);
}

TEST(ConstantTerms, Eliminate) {
  start();
  struct row {
    const char *label;
    rtx x;
    const char *rest;
    host_wide_int constant;
  };
  // The result comes in two parts: the returned rtx without its integer terms, and their sum
  // through the pointer. In (r100 + 4) + (r101 + 6), both operands are searched, leaving r100 +
  // r101 and 10.
  const row rows[] = {
      {"not a sum", r(0), "(reg:SI 100)", 0},
      {"one term", plus(r(0), ci(8)), "(reg:SI 100)", 8},
      {"nested terms", plus(plus(r(0), ci(8)), ci(-3)), "(reg:SI 100)", 5},
      {"terms inside both operands", plus(plus(r(0), ci(4)), plus(r(1), ci(6))),
       "(plus:SI (reg:SI 100) (reg:SI 101))", 10},
      {"no constant", plus(r(0), r(1)), "(plus:SI (reg:SI 100) (reg:SI 101))", 0},
  };
  for (const row &t : rows) {
    // Must be reset for each row because the function adds to what it finds here; otherwise one
    // row's total would carry into the next.
    rtx constant = const0_rtx;
    rtx rest = eliminate_constant_term(t.x, &constant);
    EXPECT_EQ(dump(rest), t.rest) << t.label;
    // An ASSERT, since intval on anything but a CONST_INT would be meaningless. It ends the whole
    // test, not just this row.
    ASSERT_EQ(get_code(constant), CONST_INT) << t.label;
    EXPECT_EQ(intval(constant), t.constant) << t.label;
  }
  // The caller's accumulated constant is added to.
  rtx constant = ci(100);
  eliminate_constant_term(plus(r(0), ci(8)), &constant);
  EXPECT_EQ(intval(constant), 108);
}

TEST(ConstantTerms, TreeCodes) {
  EXPECT_EQ(rtx_to_tree_code(PLUS), plus_expr);
  EXPECT_EQ(rtx_to_tree_code(MINUS), minus_expr);
  EXPECT_EQ(rtx_to_tree_code(MULT), mult_expr);
  EXPECT_EQ(rtx_to_tree_code(DIV), rdiv_expr);
  EXPECT_EQ(rtx_to_tree_code(SMIN), min_expr);
  EXPECT_EQ(rtx_to_tree_code(SMAX), max_expr);
  // UDIV has no counterpart in the mapping, and num_tree_codes, one past the real codes, reports
  // that. A caller has to check for it before using the result.
  EXPECT_EQ(static_cast<int>(rtx_to_tree_code(UDIV)), num_tree_codes);
}

// memory_address: the address given back and the insns emitted, with the
// pass state of a function after its last CSE (no constant is forced into
// a register for CSE's sake).
struct address_row {
  const char *label;
  int flags;
  machine_mode mode;
  // A function rather than an rtx, because the table is filled before start() runs. Each row
  // builds its address after its own start(), and the expected text counts new registers from 72
  // again.
  std::function<rtx()> address;
  const char *expected; // the address, then the insns
};

TEST(Addresses, Legitimise) {
  // r(n) is register 100 + n, so r(80 - 100) is register 80. A split keeps a signed 16-bit low
  // part: 74565 = 65536 + 9029, and -40000 = -65536 + 25536. The mode matters at the edge of the
  // range: 4 bytes at 32764 end at 32767, which fits, but 8 bytes end at 32771, so under -mdebuga
  // the DImode address is computed into a register.
  const address_row rows[] = {
      {"a large const_int offset is legitimate by default", 0, SImode,
       [] { return plus(r(80 - 100), ci(0x12345)); }, "(plus:SI (reg:SI 80) (const_int 74565))\n"},
      {"an offset that leaves 4 bytes is legitimate in DImode by default", 0, DImode,
       [] { return plus(r(80 - 100), ci(32764)); }, "(plus:SI (reg:SI 80) (const_int 32764))\n"},
      {"-mdebuga splits a large offset", mask_debug_a, SImode,
       [] { return plus(r(80 - 100), ci(0x12345)); },
       "(plus:SI (reg:SI 73) (const_int 9029))\n"
       "insn (set (reg:SI 72) (const_int 65536))\n"
       "insn (set (reg:SI 73) (plus:SI (reg:SI 80) (reg:SI 72)))\n"},
      {"-mdebuga splits a negative offset with a positive low part", mask_debug_a, SImode,
       [] { return plus(r(80 - 100), ci(-40000)); },
       "(plus:SI (reg:SI 73) (const_int 25536))\n"
       "insn (set (reg:SI 72) (const_int -65536))\n"
       "insn (set (reg:SI 73) (plus:SI (reg:SI 80) (reg:SI 72)))\n"},
      {"-mdebuga: 32764 leaves 4 bytes in SImode", mask_debug_a, SImode,
       [] { return plus(r(80 - 100), ci(32764)); }, "(plus:SI (reg:SI 80) (const_int 32764))\n"},
      {"-mdebuga: 32764 is too far in DImode and is computed", mask_debug_a, DImode,
       [] { return plus(r(80 - 100), ci(32764)); },
       "(reg:SI 73)\n"
       "insn (set (reg:SI 72) (reg:SI 80))\n"
       "insn (set (reg:SI 73) (plus:SI (reg:SI 80) (const_int 32764)))\n"},
      {"a floating-point base register is computed into a register", 0, SImode,
       [] { return plus(reg(32), ci(8)); },
       "(reg:SI 72)\ninsn (set (reg:SI 72) (plus:SI (reg:SI 32 $f0) (const_int 8)))\n"},
  };
  for (const address_row &t : rows) {
    start(t.flags);
    cse_not_expected = 1;
    rtx x = memory_address(t.mode, t.address());
    // Joins the address and the insns into one string, so a right address reached through extra or
    // missing insns still fails.
    EXPECT_EQ(dump(x) + "\n" + chain(), t.expected) << t.label;
  }
  cse_not_expected = 0;
}

TEST(Addresses, ForcedAddresses) {
  start();
  cse_not_expected = 0;
  // A global that outlives the test, hence the reset at the end; left on, it would change the
  // addresses that later tests get.
  flag_force_addr = 1;
  // A stack slot keeps its form; another sum goes into a register.
  rtx slot = plus(virtual_stack_vars_rtx, ci(8));
  EXPECT_EQ(memory_address(SImode, slot), slot);
  EXPECT_EQ(chain(), "");
  rtx x = memory_address(SImode, plus(r(80 - 100), ci(8)));
  EXPECT_EQ(dump(x), "(reg:SI 72)");
  EXPECT_EQ(chain(), "insn (set (reg:SI 72) (plus:SI (reg:SI 80) (const_int 8)))\n");
  flag_force_addr = 0;
}

TEST(Addresses, ConstantAddressForCse) {
  start();
  cse_not_expected = 0;
  // While CSE is to come, a constant address is put into a register.
  rtx x = memory_address(SImode, sym("s"));
  // The same kind of call with cse_not_expected set would not force the constant. The REG_EQUAL
  // note records the value, so later passes still know what the register holds.
  EXPECT_EQ(dump(x), "(reg:SI 72)");
  EXPECT_EQ(chain(),
            "insn (set (reg:SI 72) (symbol_ref:SI (\"s\"))) {REG_EQUAL:(symbol_ref:SI (\"s\"))}\n");
}

TEST(Addresses, ValidizeMem) {
  start(mask_debug_a);
  cse_not_expected = 1;
  rtx good = mem(SImode, plus(r(0), ci(8)));
  // A reference whose address is already valid comes back as the same rtx, with no copy made.
  EXPECT_EQ(validize_mem(good), good);
  rtx bad = validize_mem(mem(SImode, plus(r(0), ci(0x12345))));
  // The base is register 73 because 72 took the high part, 65536; 9029 stays as the offset.
  EXPECT_EQ(dump(bad), "(mem:SI (plus:SI (reg:SI 73) (const_int 9029)))");
  cse_not_expected = 0;
}

TEST(Registers, ForceRegNotesConstants) {
  start();
  rtx x = r(0);
  // A value already in a register is returned as it is. The chain checked below confirms it, as it
  // holds just the insn for the constant.
  EXPECT_EQ(force_reg(SImode, x), x);
  force_reg(SImode, ci(0x12345));
  EXPECT_EQ(chain(), "insn (set (reg:SI 72) (const_int 74565)) {REG_EQUAL:(const_int 74565)}\n");
}

TEST(Registers, ForceNotMem) {
  start();
  rtx blk = mem(BLKmode, r(0));
  // BLKmode has no fixed size and fits no register, so the reference stays in memory, whereas the
  // SImode one is loaded.
  EXPECT_EQ(force_not_mem(blk), blk);
  EXPECT_EQ(dump(force_not_mem(mem(SImode, r(0)))), "(reg:SI 72)");
}

TEST(Registers, CopyToModeRegRejectsAnotherMode) {
  start();
  // The death check runs the call in a child process, so the abort leaves this process untouched.
  // The empty pattern accepts any message.
  EXPECT_DEATH(copy_to_mode_reg(DImode, r(0)), "");
}

TEST(Registers, ValueRegisters) {
  struct row {
    int flags;
    machine_mode mode;
    const char *expected;
  };
  // The register depends on flags and mode together. With mask_single_float a DFmode value moves
  // to v0 while SFmode stays in $f0; DCmode uses v0 even with no flags set.
  const row rows[] = {
      {0, DFmode, "(reg:DF 32 $f0)"},
      {0, SFmode, "(reg:SF 32 $f0)"},
      {mask_single_float, DFmode, "(reg:DF 2 v0)"},
      {mask_single_float, SFmode, "(reg:SF 32 $f0)"},
      {mask_soft_float, DFmode, "(reg:DF 2 v0)"},
      {0, SImode, "(reg:SI 2 v0)"},
      {0, DCmode, "(reg:DC 2 v0)"},
  };
  for (const row &t : rows) {
    start(t.flags);
    EXPECT_EQ(dump(hard_libcall_value(t.mode)), t.expected) << mode_name[t.mode] << " " << t.flags;
  }
}

// The queue: before emit_queue a queued rtx stands for the variable; after
// it, for a copy made just before the increment.
TEST(Queue, ProtectBeforeAndAfterEmission) {
  start();
  rtx var = r(0);
  // Queues the increment without emitting it. The returned rtx stands for the value of var before
  // the increment, whenever it is used.
  rtx q = enqueue_insn(var, gen_rtx(SET, VOIDmode, var, plus(var, ci(1))));
  EXPECT_EQ(queued_subexp_p(q), 1);
  // The search goes into operands: the queued rtx is found inside a PLUS inside a MEM.
  EXPECT_EQ(queued_subexp_p(mem(SImode, plus(q, ci(4)))), 1);
  EXPECT_EQ(queued_subexp_p(var), 0);
  EXPECT_EQ(protect_from_queue(q, 0), var);
  emit_queue();
  EXPECT_EQ(pending_chain, nullptr);
  // Asked for after the increment was emitted, yet the copy has to hold the old value, so its insn
  // is inserted ahead of the increment, as the chain below shows.
  rtx copy = protect_from_queue(q, 0);
  EXPECT_EQ(dump(copy), "(reg:SI 72)");
  // A second protection gives the same copy, with no second insn.
  EXPECT_EQ(protect_from_queue(q, 0), copy);
  EXPECT_EQ(chain(), "insn (set (reg:SI 72) (reg:SI 100))\n"
                     "insn (set (reg:SI 100) (plus:SI (reg:SI 100) (const_int 1)))\n");
}

TEST(Queue, MemoryThroughAQueuedAddress) {
  start();
  rtx p = r(0);
  rtx q = enqueue_insn(p, gen_rtx(SET, VOIDmode, p, plus(p, ci(4))));
  rtx ref = mem(SImode, q);
  rtx blk = mem(BLKmode, q);
  // Before the increment the reference is through the variable.
  EXPECT_EQ(dump(protect_from_queue(ref, 0)), "(mem:SI (reg:SI 100))");
  emit_queue();
  // After it, *p++ is read before the increment.
  EXPECT_EQ(dump(protect_from_queue(ref, 0)), "(reg:SI 72)");
  // A BLKmode reference and a store target only get their address protected.
  EXPECT_EQ(dump(protect_from_queue(blk, 0)), "(mem:BLK (reg:SI 73))");
  // A store target must stay a memory reference, since a register holding its contents would not
  // write to memory. The address copy in register 73, made for the BLKmode reference, is reused,
  // so no further insn appears.
  EXPECT_EQ(dump(protect_from_queue(ref, 1)), "(mem:SI (reg:SI 73))");
  EXPECT_EQ(chain(), "insn (set (reg:SI 72) (mem:SI (reg:SI 100)))\n"
                     "insn (set (reg:SI 73) (reg:SI 100))\n"
                     "insn (set (reg:SI 100) (plus:SI (reg:SI 100) (const_int 4)))\n");
}

TEST(Queue, FunctionStartChecksTheQueue) {
  start();
  init_expr();
  pending_stack_adjust = 8;
  init_expr();
  EXPECT_EQ(pending_stack_adjust, 0);
  enqueue_insn(r(0), gen_rtx(SET, VOIDmode, r(0), r(1)));
  EXPECT_DEATH(init_expr(), "");
  // The abort happened in the child process, so the queued insn is still pending here and must be
  // dropped by hand before another test runs.
  pending_chain = nullptr;
}

TEST(Queue, NestedFunctionSavesTheState) {
  start();
  pending_stack_adjust = 8;
  inhibit_defer_pop = 2;
  rtx label = gen_label_rtx();
  forced_labels = gen_rtx(EXPR_LIST, VOIDmode, label, nullptr);
  enqueue_insn(r(0), gen_rtx(SET, VOIDmode, r(0), r(1)));
  function_context saved{};
  // Emits the queue first, then moves the state into saved and clears the globals. The increment
  // comes out without a copy because nobody protected a use of it.
  save_expr_status(&saved);
  // The queue is emitted and the state starts afresh for the nested function.
  EXPECT_EQ(pending_chain, nullptr);
  EXPECT_EQ(chain(), "insn (set (reg:SI 100) (reg:SI 101))\n");
  EXPECT_EQ(pending_stack_adjust, 0);
  EXPECT_EQ(inhibit_defer_pop, 0);
  EXPECT_EQ(forced_labels, nullptr);
  restore_expr_status(&saved);
  EXPECT_EQ(pending_stack_adjust, 8);
  EXPECT_EQ(inhibit_defer_pop, 2);
  EXPECT_EQ(xexp(forced_labels, 0), label);
  // Restoring brought the outer values back into the globals, so they are cleared here to keep
  // them from later tests.
  forced_labels = nullptr;
  pending_stack_adjust = inhibit_defer_pop = 0;
}

TEST(DirectLoads, EveryMoveMode) {
  start();
  init_expr_once();
  EXPECT_EQ(direct_load[SImode], 1);
  EXPECT_EQ(direct_store[SImode], 1);
  EXPECT_EQ(direct_load[QImode], 1);
  EXPECT_EQ(direct_load[DFmode], 1);
  // VOIDmode and BLKmode name no value that a single register can hold, so their entries stay 0.
  EXPECT_EQ(direct_load[VOIDmode], 0);
  EXPECT_EQ(direct_load[BLKmode], 0);
}

TEST(SmallArithmetic, NegateConstants) {
  start();
  struct row {
    machine_mode mode;
    host_wide_int value, expected;
  };
  // The most negative value of a mode is its own negation: in HImode 32768 does not fit in 16 bits
  // and wraps to -32768. The result must be sign-extended from the mode, or it would read as
  // +32768.
  const row rows[] = {
      {HImode, -32768, -32768},
      {HImode, 5, -5},
      {QImode, -128, -128},
      {QImode, 1, -1},
      {SImode, -2147483647 - 1, -2147483647 - 1},
      {SImode, 7, -7},
  };
  for (const row &t : rows)
    EXPECT_EQ(intval(negate_rtx(t.mode, ci(t.value))), t.expected)
        << mode_name[t.mode] << " " << t.value;
}

TEST(SmallArithmetic, CeilLog2) {
  EXPECT_EQ(ceil_log2(1), 0);
  EXPECT_EQ(ceil_log2(2), 1);
  // Rounds up: 4 < 5 <= 8 gives 3, the same as for 8 itself. Zero has no logarithm and gives 32.
  EXPECT_EQ(ceil_log2(5), 3);
  EXPECT_EQ(ceil_log2(8), 3);
  EXPECT_EQ(ceil_log2(9), 4);
  EXPECT_EQ(ceil_log2(0), 32);
}

TEST(SmallArithmetic, ExpandAnd) {
  start();
  // Two constants fold at once, 1100 & 1010 = 1000 in binary, so no target is needed and no insn
  // is emitted.
  EXPECT_EQ(dump(expand_and(ci(12), ci(10), nullptr)), "(const_int 8)");
  EXPECT_EQ(chain(), "");
  rtx target = r(0);
  EXPECT_EQ(expand_and(r(1), ci(255), target), target);
  EXPECT_EQ(chain(), "insn (set (reg:SI 100) (and:SI (reg:SI 101) (const_int 255)))\n");
}

TEST(SmallArithmetic, IncrementInPlace) {
  start();
  expand_inc(r(0), ci(3));
  expand_dec(r(0), r(1));
  EXPECT_EQ(chain(), "insn (set (reg:SI 100) (plus:SI (reg:SI 100) (const_int 3)))\n"
                     "insn (set (reg:SI 100) (minus:SI (reg:SI 100) (reg:SI 101)))\n");
}

TEST(SmallArithmetic, MakeTreeOfARegister) {
  start();
  rtx x = r(0);
  tree t = make_tree(integer_type_node, x);
  ASSERT_EQ(t->code, rtl_expr);
  // Operand 1 holds the value and operand 0 the insns that compute it. A register needs none, so
  // it is null, and expanding the tree hands back the same register.
  EXPECT_EQ(tree_operand_rtx(t, 1), x);
  EXPECT_EQ(tree_operand_rtx(t, 0), nullptr);
  EXPECT_EQ(expand_expr(t, nullptr, VOIDmode, 0), x);
  tree c = make_tree(integer_type_node, ci(-3));
  ASSERT_EQ(c->code, integer_cst);
  // The tree constant has two words, so a negative value must fill the high one with sign bits.
  EXPECT_EQ(as_int_cst(c)->high, -1);
}

// Shifts: counts are taken modulo the width; rotations without a pattern
// are two logical shifts.
TEST(SmallArithmetic, Shifts) {
  struct row {
    const char *label;
    tree_code code;
    host_wide_int count;
    int unsignedp;
    const char *expected;
  };
  // The count is reduced modulo 32: 33 becomes 1, -1 becomes 31, and 32 becomes 0, which needs no
  // insn. A left rotation by 8 is x << 8 combined with x >> 24, as 32 - 8 = 24.
  const row rows[] = {
      {"33 is 1", alshift_expr, 33, 0,
       "insn (set (reg:SI 72) (ashift:SI (reg:SI 101) (const_int 1)))\n"},
      {"32 is none", alshift_expr, 32, 0, ""},
      {"-1 is 31", arshift_expr, -1, 0,
       "insn (set (reg:SI 72) (ashiftrt:SI (reg:SI 101) (const_int 31)))\n"},
      {"unsigned right", arshift_expr, 3, 1,
       "insn (set (reg:SI 72) (lshiftrt:SI (reg:SI 101) (const_int 3)))\n"},
      {"rotation left by 8", lrotate_expr, 8, 1,
       "insn (set (reg:SI 72) (ashift:SI (reg:SI 101) (const_int 8)))\n"
       "insn (set (reg:SI 73) (lshiftrt:SI (reg:SI 101) (const_int 24)))\n"
       "insn (set (reg:SI 74) (ior:SI (reg:SI 72) (reg:SI 73)))\n"},
  };
  for (const row &t : rows) {
    start();
    // Splits the count into the two words of a tree constant: -1 becomes low 0xffffffff and high
    // -1, while a count of 0 or more gets a high word of 0.
    tree amount = build_int_2_wide(static_cast<uint32_t>(t.count), t.count < 0 ? -1 : 0);
    amount->type = integer_type_node;
    rtx result = expand_shift(t.code, SImode, r(1), amount, nullptr, t.unsignedp);
    EXPECT_EQ(chain(), t.expected) << t.label;
    // An empty expectation means no shift was needed, so the operand itself must come back.
    if (!*t.expected) {
      EXPECT_EQ(dump(result), "(reg:SI 101)") << t.label;
    }
  }
}

TEST(Costs, MeasuredOnce) {
  start();
  init_expmed();
  using namespace expmed_costs;
  EXPECT_EQ(shift_cost[0], 0);
  // A shift by 0 costs nothing, so shift-and-add at index 0 is just an addition.
  EXPECT_EQ(shiftadd_cost[0], add_cost);
  EXPECT_GT(shift_cost[1], 0);
  // unavailable marks an operation with no insn and compares greater than a real cost, so a search
  // for the cheapest sequence passes it over.
  EXPECT_LT(shift_cost[31], unavailable);
  // No pattern combines a shift with an addition on this target.
  EXPECT_EQ(shiftadd_cost[1], unavailable);
  EXPECT_EQ(shiftsub_cost[5], unavailable);
  EXPECT_EQ(sdiv_pow2_cheap, 0);
  EXPECT_EQ(smod_pow2_cheap, 0);
  EXPECT_GT(mul_cost[SImode], add_cost);
  EXPECT_GT(div_cost[SImode], mul_cost[SImode]);
  // Measuring the costs must leave no insns behind in the current function.
  EXPECT_EQ(chain(), "");
}

TEST(LibraryCalls, OutgoingBlock) {
  struct row {
    int flags;
    int expected;
  };
  // The call passes no arguments, yet stack space is still recorded for four argument words: 4 * 4
  // = 16 bytes, or 4 * 8 = 32 with mask_64bit.
  for (const row &t : {row{0, 16}, row{mask_64bit, 32}}) {
    start(t.flags);
    current_function_outgoing_args_size = 0;
    emit_library_call(sym("__f"), 1, VOIDmode, 0);
    EXPECT_EQ(current_function_outgoing_args_size, t.expected);
    // The call must leave this counter balanced, or stack pops would stay held back afterwards.
    EXPECT_EQ(inhibit_defer_pop, 0);
  }
}

TEST(LibraryCalls, QueueBeforeTheCall) {
  start();
  rtx var = r(0);
  enqueue_insn(var, gen_rtx(SET, VOIDmode, var, plus(var, ci(1))));
  emit_library_call(sym("__f"), 0, VOIDmode, 1, r(1), SImode);
  // The pending increment has to come out before the call insn; here it follows the argument load,
  // which does not use the variable.
  EXPECT_EQ(chain(), "insn (set (reg:SI 4 a0) (reg:SI 101))\n"
                     "insn (set (reg:SI 100) (plus:SI (reg:SI 100) (const_int 1)))\n"
                     "call (parallel[(call (mem:SI (symbol_ref:SI (\"__f\"))) (const_int 0)) "
                     "(clobber (reg:SI 31 ra))])\n");
}

TEST(LibraryCalls, ValueIntoATarget) {
  start();
  rtx target = r(0, DFmode);
  rtx v = emit_library_call_value(sym("__f"), target, 1, DFmode, 2, r(1, DFmode), DFmode,
                                  r(2, DFmode), DFmode);
  EXPECT_EQ(v, target);
  // The result arrives in $f0 and is copied to the target after the call, and the target itself is
  // returned. The double arguments take $f12 and $f14, since each fills an even-odd register pair.
  EXPECT_EQ(chain(), "insn (set (reg:DF 44 $f12) (reg:DF 101))\n"
                     "insn (set (reg:DF 46 $f14) (reg:DF 102))\n"
                     "call (parallel[(set (reg:DF 32 $f0) (call (mem:SI (symbol_ref:SI "
                     "(\"__f\"))) (const_int 0))) (clobber (reg:SI 31 ra))])\n"
                     "insn (set (reg:DF 100) (reg:DF 32 $f0))\n");
}

TEST(LibraryCalls, ArgumentsOnTheStackAreRefused) {
  start();
  // Four word arguments fit in the argument registers; the fifth would need the stack, and the
  // call aborts.
  EXPECT_DEATH(emit_library_call(sym("__f"), 1, VOIDmode, 5, r(1), SImode, r(2), SImode, r(3),
                                 SImode, r(4), SImode, r(5), SImode),
               "");
}

} // namespace
