// Reload's operand and register reasoning: matching operands in both byte
// orders, the strict address test, address reloads, sharing of reload rows,
// the table limits, the value search, and the reload listing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <iterator>
#include <utility>
#include <vector>

#include "base/flags.h"
#include "base/services.h"
#include "expand/function-internal.h"
#include "regalloc/flow.h"
#include "regalloc/regclass.h"
#include "regalloc/reload-state.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/recog.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

class Reload : public testing::Test {
protected:
  void SetUp() override {
    static bool started = false;
    if (!started) {
      started = true;
      init_obstacks();
      init_tree_codes();
      set_identifier_size(sizeof(tree_identifier));
      init_rtl();
      init_emit_once(0);
      init_optabs();
    }
    configure(0);
  }
  void TearDown() override {
    reg_equiv_constant = reg_equiv_memory_loc = reg_equiv_address = reg_equiv_mem = nullptr;
    reg_renumber = nullptr;
    reload_in_progress = 0;
    configure(0);
    virtuals_instantiated = 0;
  }
  void configure(int flags) {
    target_flags = flags;
    mips_isa_string = mips_cpu_string = nullptr;
    flag_pic = 0;
    override_options();
    init_reg_sets();
    init_regs();
    regclass_init();
    init_emit();
    // Reload runs on an instantiated function: its stack slots address
    // the frame pointer.
    virtuals_instantiated = 1;
    rl.n_reloads = 0;
    size_t n = 200;
    constants.assign(n, nullptr);
    mems.assign(n, nullptr);
    locs.assign(n, nullptr);
    addresses.assign(n, nullptr);
    renumber.assign(n, -1);
    for (int r = 0; r < first_pseudo_register; r++)
      renumber[static_cast<size_t>(r)] = static_cast<int16_t>(r);
    reg_equiv_constant = constants.data();
    reg_equiv_mem = mems.data();
    reg_equiv_memory_loc = locs.data();
    reg_equiv_address = addresses.data();
    reg_renumber = renumber.data();
  }
  static rtx reg(int regno, machine_mode mode = SImode) {
    rtx x = rtx_alloc(REG);
    put_mode(x, mode);
    reg_number(x) = regno;
    return x;
  }
  // A pseudo left in a stack slot at sp + offset.
  rtx spilled(int regno, int offset, machine_mode mode = SImode) {
    while (reg_rtx_no <= regno)
      gen_reg_rtx(SImode);
    rtx r = reg(regno, mode);
    regno_reg_rtx[regno] = r;
    rtx slot = gen_rtx(MEM, mode, gen_rtx(PLUS, SImode, stack_pointer_rtx, gen_const_int(offset)));
    mems[static_cast<size_t>(regno)] = locs[static_cast<size_t>(regno)] = slot;
    return r;
  }
  // Built directly: the tests start no identifier table.
  static rtx sym(const char *name) {
    rtx x = rtx_alloc(SYMBOL_REF);
    put_mode(x, SImode);
    symbol_ref_name(x) = name;
    return x;
  }
  std::string listing() {
    testing::internal::CaptureStderr();
    rl.debug_reload();
    return testing::internal::GetCapturedStderr();
  }
  std::vector<rtx> constants, mems, locs, addresses;
  std::vector<int16_t> renumber;
  // The reload table the tests fill, and its function's secondary memory.
  rtx secondary_memlocs[num_machine_modes] = {};
  insn_reloads rl{secondary_memlocs};
};

TEST_F(Reload, OperandsMatch) {
  struct row {
    rtx x, y;
    int little, big;
  };
  rtx r4 = reg(4);
  rtx inc5 = gen_rtx(PRE_INC, SImode, reg(5));
  const row rows[] = {
      {r4, r4, 1, 1},
      {reg(4, DImode), reg(5), 0, 1},
      {reg(5), reg(4, DImode), 0, 1},
      {reg(4), reg(4), 1, 1},
      {reg(4), reg(5), 0, 0},
      {gen_rtx(SUBREG, SImode, reg(4, DImode), 1), reg(5), 1, 1},
      {gen_rtx(POST_INC, SImode, reg(5)), reg(5), 1, 1},
      {reg(5), inc5, 2, 2},
      {gen_rtx(MEM, SImode, reg(4)), gen_rtx(MEM, SImode, reg(4)), 1, 1},
      {gen_rtx(MEM, SImode, reg(4)), gen_rtx(MEM, HImode, reg(4)), 0, 0},
      {gen_rtx(MEM, SImode, reg(5)), gen_rtx(MEM, SImode, inc5), 2, 2},
      {gen_const_int(3), gen_const_int(3), 1, 1},
      {gen_const_int(3), gen_const_int(4), 0, 0},
  };
  for (const row &r : rows) {
    configure(0);
    EXPECT_EQ(operands_match_p(r.x, r.y), r.little) << &r - rows;
    configure(mask_big_endian);
    EXPECT_EQ(operands_match_p(r.x, r.y), r.big) << &r - rows;
  }
}

TEST_F(Reload, StrictAddresses) {
  struct row {
    int flags;
    machine_mode mode;
    rtx addr;
    int valid;
  };
  rtx sp = stack_pointer_rtx;
  auto at = [&](rtx base, host_wide_int c) {
    return gen_rtx(PLUS, SImode, base, gen_const_int(c));
  };
  renumber[80] = 16;
  const row rows[] = {
      {0, SImode, at(sp, 40000), 1},
      {mask_debug_a, SImode, at(sp, 40000), 0},
      {mask_debug_a, QImode, at(sp, 32767), 1},
      {mask_debug_a, HImode, at(sp, 32767), 0},
      {mask_debug_a, SImode, at(sp, -32768), 1},
      {0, SImode, reg(4), 1},
      {0, SImode, reg(33), 0},
      {0, SImode, reg(80), 1},
      {0, SImode, reg(81), 0},
      {0, SImode, at(reg(81), 4), 0},
      {0, SImode, at(reg(80), 4), 1},
      {0, SImode, gen_rtx(PLUS, SImode, reg(4), reg(5)), 0},
      {0, SImode, gen_const_int(64), 1},
  };
  for (const row &r : rows) {
    target_flags = r.flags;
    EXPECT_EQ(strict_memory_address_p(r.mode, r.addr), r.valid) << &r - rows;
  }
}

TEST_F(Reload, OneRegisterClassesShareARow) {
  rtx insn = make_insn_raw(gen_rtx(USE, VOIDmode, const0_rtx));
  rl.start_reload_insn(insn, 1, 1, nullptr);
  rtx a = spilled(90, 16), b = spilled(91, 20);
  rtx pa = a, pb = b, pa2 = a, pb2 = b;
  int r0 =
      rl.push_reload(a, nullptr, &pa, nullptr, HI_REG, SImode, VOIDmode, 0, 0, 1, RELOAD_FOR_INPUT);
  int r1 = rl.push_reload(a, nullptr, &pa2, nullptr, HI_REG, SImode, VOIDmode, 0, 0, 2,
                          RELOAD_FOR_INPUT);
  EXPECT_EQ(r0, r1);
  EXPECT_EQ(rl.reload_when_needed[r0], RELOAD_FOR_INPUT);
  EXPECT_EQ(rl.reload_opnum[r0], 1);
  int g0 = rl.push_reload(b, nullptr, &pb, nullptr, GR_REGS, SImode, VOIDmode, 0, 0, 1,
                          RELOAD_FOR_INPUT);
  int g1 = rl.push_reload(b, nullptr, &pb2, nullptr, GR_REGS, SImode, VOIDmode, 0, 0, 2,
                          RELOAD_FOR_INPUT);
  EXPECT_NE(g0, g1);
  // Equal address reloads of different operands are not merged here.
  rtx pc1 = b, pc2 = b;
  int h0 = rl.push_reload(b, nullptr, &pc1, nullptr, HI_REG, SImode, VOIDmode, 0, 0, 1,
                          RELOAD_FOR_INPUT_ADDRESS);
  int h1 = rl.push_reload(b, nullptr, &pc2, nullptr, HI_REG, SImode, VOIDmode, 0, 0, 2,
                          RELOAD_FOR_INPUT_ADDRESS);
  EXPECT_NE(h0, h1);
  EXPECT_EQ(rl.n_replacements, 6);
}

TEST_F(Reload, NoReplacementsWithoutReplace) {
  rtx insn = make_insn_raw(gen_rtx(USE, VOIDmode, const0_rtx));
  rl.start_reload_insn(insn, 0, 1, nullptr);
  rtx a = spilled(90, 16);
  rtx pa = a;
  rl.push_reload(a, nullptr, &pa, nullptr, GR_REGS, SImode, VOIDmode, 0, 0, 1, RELOAD_FOR_INPUT);
  EXPECT_EQ(rl.n_reloads, 1);
  EXPECT_EQ(rl.n_replacements, 0);
}

TEST_F(Reload, FullTablesEndTheRunNamingTheInsn) {
  rtx insn = make_insn_raw(gen_rtx(USE, VOIDmode, const0_rtx));
  auto fill = [&](int replace) {
    rl.start_reload_insn(insn, replace, 1, nullptr);
    static rtx slots[max_reloads + 1];
    for (int i = 0; i <= max_reloads; i++) {
      slots[i] = spilled(90 + i, 16 + 4 * i);
      rl.push_reload(slots[i], nullptr, &slots[i], nullptr, GR_REGS, SImode, VOIDmode, 0, 0, 0,
                     RELOAD_FOR_INPUT);
    }
  };
  EXPECT_DEATH(fill(0), "Too many reloads needed to reload one insn\\.(\n)*\\(insn 1 ");
  EXPECT_DEATH(fill(1), "Too many replacements needed to reload one insn\\.(\n)*\\(insn 1 ");
}

TEST_F(Reload, OutOfRangeOffsetReloadsTheWholeSum) {
  configure(mask_debug_a);
  rtx insn = make_insn_raw(gen_rtx(USE, VOIDmode, const0_rtx));
  rl.start_reload_insn(insn, 1, 1, nullptr);
  rtx mem = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, reg(4), gen_const_int(40000)));
  rtx slot = mem;
  EXPECT_EQ(rl.find_reloads_address(SImode, &slot, mem_address(mem), &mem_address(mem), 1,
                                    RELOAD_FOR_INPUT_ADDRESS, 0),
            1);
  ASSERT_EQ(rl.n_reloads, 1);
  EXPECT_EQ(rl.reload_in[0]->code, PLUS);
  EXPECT_EQ(rl.reload_reg_class[0], GR_REGS);
  EXPECT_EQ(rl.reload_inmode[0], SImode);
  EXPECT_NE(slot, mem); // the shared reference was copied first
}

// A base register that dies in the insn may become the reload register of
// its own address only when one add computes the sum: otherwise the reload
// loads the offset into that register first and adds the base after it
// has been overwritten.
TEST_F(Reload, DyingBaseHoldsItsSumOnlyWhenOneAddComputesIt) {
  // Under -mdebuga an offset out of 16-bit range reloads the whole sum.
  const host_wide_int offsets[] = {40000, -40000, 0x7ffffffe, -0x7fffffff - 1};
  for (host_wide_int offset : offsets) {
    configure(mask_debug_a);
    rtx base = reg(4);
    rtx mem = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, base, gen_const_int(offset)));
    rtx insn = make_insn_raw(gen_rtx(SET, VOIDmode, reg(2), mem));
    rtx note = gen_rtx(EXPR_LIST, VOIDmode, base, nullptr);
    put_reg_note_kind(note, REG_DEAD);
    insn_reg_note_list(insn) = note;
    rl.start_reload_insn(insn, 1, 1, nullptr);
    rtx slot = mem;
    rl.find_reloads_address(SImode, &slot, mem_address(mem), &mem_address(slot), 1,
                            RELOAD_FOR_INPUT_ADDRESS, 0);
    ASSERT_EQ(rl.n_reloads, 1) << offset;
    EXPECT_EQ(rl.reload_in[0]->code, PLUS) << offset;
    EXPECT_EQ(rl.reload_reg_rtx[0], nullptr) << offset;
  }
  // A sum of the dying register and a register or a 16-bit constant is one
  // add that reads its operands first: the register can hold it.
  const std::pair<rtx, bool> sums[] = {
      {gen_const_int(8), true},
      {reg(5), true},
      {gen_const_int(40000), false},
      {sym("x"), false},
  };
  for (size_t k = 0; k < std::size(sums); k++) {
    auto [other, reused] = sums[k];
    configure(0);
    rtx base = reg(4);
    rtx sum = gen_rtx(PLUS, SImode, base, other);
    rtx insn = make_insn_raw(gen_rtx(SET, VOIDmode, reg(2), sum));
    rtx note = gen_rtx(EXPR_LIST, VOIDmode, base, nullptr);
    put_reg_note_kind(note, REG_DEAD);
    insn_reg_note_list(insn) = note;
    rl.start_reload_insn(insn, 1, 1, nullptr);
    int i = rl.push_reload(sum, nullptr, &set_src(insn_pattern(insn)), nullptr, GR_REGS, SImode,
                           VOIDmode, 0, 0, 1, RELOAD_FOR_INPUT);
    ASSERT_TRUE(rl.reload_reg_rtx[i] == nullptr || reg_number(rl.reload_reg_rtx[i]) == 4);
    EXPECT_EQ(rl.reload_reg_rtx[i] != nullptr, reused) << k;
  }
}

TEST_F(Reload, FramePointerSumWithARegisterGoesIntoGeneralRegisters) {
  rtx insn = make_insn_raw(gen_rtx(USE, VOIDmode, const0_rtx));
  rl.start_reload_insn(insn, 1, 1, nullptr);
  rtx r = spilled(90, 16);
  rtx ad = gen_rtx(PLUS, SImode, gen_rtx(PLUS, SImode, frame_pointer_rtx, r), gen_const_int(8));
  rtx loc = ad;
  EXPECT_EQ(rl.find_reloads_address(SImode, nullptr, ad, &loc, 1, RELOAD_FOR_INPUT_ADDRESS, 0), 1);
  ASSERT_EQ(rl.n_reloads, 2);
  for (int i = 0; i < rl.n_reloads; i++)
    EXPECT_EQ(rl.reload_reg_class[i], GR_REGS) << i;
  EXPECT_EQ(rl.reload_in[0], r);
  EXPECT_EQ(rl.reload_in[1], loc);
  EXPECT_EQ(xexp(loc, 0)->code, PLUS);
  EXPECT_EQ(xexp(xexp(loc, 0), 0), frame_pointer_rtx);
  EXPECT_EQ(intval(xexp(xexp(loc, 0), 1)), 8);
}

TEST_F(Reload, ConstantEquivalentThatIsAnAddressNeedsNoReload) {
  rtx insn = make_insn_raw(gen_rtx(USE, VOIDmode, const0_rtx));
  rl.start_reload_insn(insn, 1, 1, nullptr);
  rtx sx = sym("x");
  constants[95] = sx;
  rtx r = reg(95);
  rtx loc = r;
  EXPECT_EQ(rl.find_reloads_address(SImode, nullptr, r, &loc, 1, RELOAD_FOR_INPUT_ADDRESS, 0), 1);
  EXPECT_EQ(loc, sx);
  EXPECT_EQ(rl.n_reloads, 0);
}

TEST_F(Reload, ClobbersAndIncrements) {
  rtx clobber = make_insn_raw(gen_rtx(CLOBBER, VOIDmode, reg(4, DImode)));
  EXPECT_EQ(regno_clobbered_p(4, clobber), 1);
  EXPECT_EQ(regno_clobbered_p(5, clobber), 0);
  rtx par = make_insn_raw(gen_rtx(
      PARALLEL, VOIDmode,
      gen_rtvec(2, gen_rtx(SET, VOIDmode, reg(2), reg(3)), gen_rtx(CLOBBER, VOIDmode, reg(7)))));
  EXPECT_EQ(regno_clobbered_p(7, par), 1);
  EXPECT_EQ(regno_clobbered_p(2, par), 0);

  rtx r5 = reg(5);
  rtx x = gen_rtx(SET, VOIDmode, reg(2), gen_rtx(MEM, SImode, gen_rtx(POST_DEC, SImode, r5)));
  EXPECT_EQ(find_inc_amount(x, r5), 4);
  EXPECT_EQ(find_inc_amount(x, reg(5)), 0);
  rtx y =
      gen_rtx(SET, VOIDmode, gen_rtx(MEM, DFmode, gen_rtx(PRE_INC, SImode, r5)), reg(32, DFmode));
  EXPECT_EQ(find_inc_amount(y, r5), 8);
}

TEST_F(Reload, EarlyClobberSafety) {
  rtx r4 = reg(4);
  EXPECT_EQ(safe_from_earlyclobber(reg(5), r4), 1);
  EXPECT_EQ(safe_from_earlyclobber(reg(4), r4), 0);
  EXPECT_EQ(safe_from_earlyclobber(gen_rtx(MEM, SImode, reg(4)), r4), 0);
  EXPECT_EQ(safe_from_earlyclobber(reg(5), reg(4, DImode)), 0);
  rtx sp8 = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, stack_pointer_rtx, gen_const_int(8)));
  rtx sp12 = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, stack_pointer_rtx, gen_const_int(12)));
  rtx sp10 = gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, stack_pointer_rtx, gen_const_int(10)));
  EXPECT_EQ(safe_from_earlyclobber(sp12, sp8), 1);
  EXPECT_EQ(safe_from_earlyclobber(sp10, sp8), 0);
  EXPECT_EQ(safe_from_earlyclobber(gen_const_int(1), r4), 1);
  EXPECT_EQ(safe_from_earlyclobber(gen_rtx(MEM, SImode, sym("g")), sp8), 1);
}

TEST_F(Reload, ListingOfAnEmptyTable) {
  rl.n_reloads = 0;
  EXPECT_EQ(listing(), "\nn_reloads = 0\n\n");
}

TEST_F(Reload, ListingSaysWhenARowCannotCombine) {
  rtx insn = make_insn_raw(gen_rtx(USE, VOIDmode, const0_rtx));
  rl.start_reload_insn(insn, 0, 1, nullptr);
  rtx a = spilled(90, 16);
  rtx pa = a;
  int r = rl.push_reload(a, nullptr, &pa, nullptr, GR_REGS, SImode, VOIDmode, 0, 1, 2,
                         RELOAD_FOR_INPUT_ADDRESS);
  rl.reload_nocombine[r] = 1;
  std::string text = listing();
  EXPECT_NE(text.find("GR_REGS, RELOAD_FOR_INPUT_ADDRESS (opnum = 2), optional, inc by 0\n, can't "
                      "combine"),
            std::string::npos)
      << text;
  rl.reload_nocombine[r] = 0;
  EXPECT_EQ(listing().find("combine"), std::string::npos);
}

TEST_F(Reload, MemoryConstantAlternatives) {
  EXPECT_EQ(alternative_allows_memconst("=d,m,r", 1), 1);
  EXPECT_EQ(alternative_allows_memconst("=d,m,r", 0), 0);
  EXPECT_EQ(alternative_allows_memconst("r#m,o", 0), 0);
  EXPECT_EQ(alternative_allows_memconst("r#m,o", 1), 1);
  EXPECT_EQ(n_occurrences(',', "=d,d,,m"), 3);
}

// A move of a condition-code value through memory is made in SImode over a
// new memory reference: given the table of the insn being reloaded, the new
// reference takes over the replacements recorded inside the old one, so the
// reload register reaches the move too; without it nothing is recorded.
TEST_F(Reload, MoveInAnotherModeTakesOverTheReplacements) {
  rtx a = spilled(90, 16);
  rtx mem = gen_rtx(MEM, CC_FPmode, a);
  rtx insn = make_insn_raw(gen_rtx(SET, VOIDmode, reg(67, CC_FPmode), mem));
  rl.start_reload_insn(insn, 1, 1, nullptr);
  int r = rl.push_reload(a, nullptr, &mem_address(mem), nullptr, GR_REGS, SImode, VOIDmode, 0, 0, 1,
                         RELOAD_FOR_INPUT_ADDRESS);
  ASSERT_EQ(rl.n_replacements, 1);
  reload_in_progress = 1;
  gen_move_insn(reg(3, CC_FPmode), mem);
  EXPECT_EQ(rl.n_replacements, 1);
  rtx pat = gen_move_insn(reg(3, CC_FPmode), mem, &rl);
  EXPECT_EQ(rl.n_replacements, 2);
  ASSERT_EQ(pat->code, SET);
  rtx view = set_src(pat);
  ASSERT_EQ(view->code, MEM);
  EXPECT_EQ(view->mode, SImode);
  EXPECT_NE(view, mem);
  rl.reload_reg_rtx[r] = reg(8);
  rl.subst_reloads();
  EXPECT_EQ(reg_number(mem_address(view)), 8);
  EXPECT_EQ(reg_number(mem_address(mem)), 8);
}

TEST_F(Reload, SubstitutionFollowsTheReplacements) {
  rtx a = spilled(90, 16);
  rtx mem = gen_rtx(MEM, SImode, a);
  rtx pat = gen_rtx(SET, VOIDmode, reg(2), mem);
  rtx insn = make_insn_raw(pat);
  rl.start_reload_insn(insn, 1, 1, nullptr);
  int r = rl.push_reload(a, nullptr, &mem_address(mem), nullptr, GR_REGS, SImode, VOIDmode, 0, 0, 1,
                         RELOAD_FOR_INPUT_ADDRESS);
  // Before a register is chosen the place stays as it is.
  EXPECT_EQ(rl.find_replacement(&mem_address(mem)), a);
  // A copy of the memory reference gets the same replacement.
  rtx copy = copy_rtx(mem);
  rl.copy_replacements(mem, copy);
  EXPECT_EQ(rl.n_replacements, 2);
  rl.reload_reg_rtx[r] = reg(8);
  EXPECT_EQ(reg_number(rl.find_replacement(&mem_address(mem))), 8);
  EXPECT_EQ(reg_number(rl.find_replacement(&mem_address(copy))), 8);
  rl.subst_reloads();
  EXPECT_EQ(mem_address(mem)->code, REG);
  EXPECT_EQ(reg_number(mem_address(mem)), 8);
  EXPECT_EQ(reg_number(mem_address(copy)), 8);

  // A subreg whose register is reloaded whole (a strict_low_part operand)
  // becomes the reload register in the subreg's mode; its inner place the
  // register in the inner mode.
  rtx wide = spilled(92, 24, DImode);
  rtx sub = gen_rtx(SUBREG, SImode, wide, 0);
  rtx use = gen_rtx(SET, VOIDmode, reg(3), sub);
  rl.start_reload_insn(make_insn_raw(use), 1, 1, nullptr);
  int w = rl.push_reload(sub, nullptr, &set_src(use), nullptr, GR_REGS, SImode, VOIDmode, 1, 0, 1,
                         RELOAD_FOR_INPUT);
  rl.reload_reg_rtx[w] = reg(10, DImode);
  rtx got = rl.find_replacement(&set_src(use));
  EXPECT_EQ(reg_number(got), 10);
  EXPECT_EQ(got->mode, SImode);
  rtx inner = rl.find_replacement(&subreg_reg(sub));
  EXPECT_EQ(reg_number(inner), 10);
  EXPECT_EQ(inner->mode, DImode);
}

TEST_F(Reload, OptionalReloadWithoutRegisterIsLeftAlone) {
  rtx a = spilled(90, 16);
  rtx pat = gen_rtx(SET, VOIDmode, reg(2), a);
  rl.start_reload_insn(make_insn_raw(pat), 1, 1, nullptr);
  rl.push_reload(a, nullptr, &set_src(pat), nullptr, GR_REGS, SImode, VOIDmode, 0, 1, 1,
                 RELOAD_FOR_INPUT);
  rl.subst_reloads();
  EXPECT_EQ(set_src(pat), a);
}

TEST_F(Reload, IntegerCopiesBetweenRegisterFilesGoThroughMemory) {
  struct row {
    int flags;
    machine_mode mode;
    bool slot;
  };
  const row rows[] = {
      {0, SImode, true},
      {mask_debug_h, SImode, false},
      {0, SFmode, false},
  };
  for (const row &r : rows) {
    configure(r.flags);
    std::fill(std::begin(secondary_memlocs), std::end(secondary_memlocs), nullptr);
    rtx fp_reg = reg(32, r.mode);
    rtx pat = gen_rtx(SET, VOIDmode, fp_reg, reg(5, r.mode));
    rl.start_reload_insn(make_insn_raw(pat), 0, 1, nullptr);
    rl.push_reload(nullptr, fp_reg, nullptr, &set_dest(pat), GR_REGS, VOIDmode, r.mode, 0, 0, 0,
                   RELOAD_FOR_OUTPUT);
    machine_mode slot_mode = r.mode == SFmode ? SFmode : SImode;
    rtx slot = rl.secondary_memlocs_elim[slot_mode][0];
    EXPECT_EQ(slot != nullptr, r.slot) << &r - rows;
    if (slot) {
      EXPECT_EQ(slot->code, MEM);
      EXPECT_TRUE(strict_memory_address_p(SImode, mem_address(slot)));
    }
  }
}

// The tables of one function (reload's counting passes and its walk) share
// the function's copy slots: the second gets the slot the first made.  A
// table over other slots (another function's) makes a slot of its own.
TEST_F(Reload, TablesOfOneFunctionShareItsCopySlots) {
  auto copy_slot = [&](insn_reloads &t) {
    rtx fp_reg = reg(32, SImode);
    rtx pat = gen_rtx(SET, VOIDmode, fp_reg, reg(5, SImode));
    t.start_reload_insn(make_insn_raw(pat), 0, 1, nullptr);
    t.push_reload(nullptr, fp_reg, nullptr, &set_dest(pat), GR_REGS, VOIDmode, SImode, 0, 0, 0,
                  RELOAD_FOR_OUTPUT);
    return t.secondary_memlocs_elim[SImode][0];
  };
  rtx first = copy_slot(rl);
  ASSERT_NE(first, nullptr);
  rtx made = secondary_memlocs[SImode];
  ASSERT_NE(made, nullptr);

  insn_reloads same_function(secondary_memlocs);
  rtx second = copy_slot(same_function);
  EXPECT_EQ(secondary_memlocs[SImode], made);
  EXPECT_TRUE(rtx_equal_p(second, first));

  rtx other_slots[num_machine_modes] = {};
  insn_reloads other_function(other_slots);
  rtx third = copy_slot(other_function);
  ASSERT_NE(other_slots[SImode], nullptr);
  EXPECT_NE(other_slots[SImode], made);
  EXPECT_FALSE(rtx_equal_p(third, first));
}

TEST_F(Reload, EachInsnStartsWithNoSecondaryMemory) {
  rtx pat = gen_rtx(SET, VOIDmode, reg(2, SImode), reg(5, SImode));
  rtx slot = gen_rtx(MEM, SImode, reg(29, SImode));
  const std::pair<machine_mode, int> entries[] = {{SImode, 0}, {DFmode, 9}, {QImode, 3}};
  // Written by the insn before, by one of two insns before, or never.
  for (int written_at : {1, 2, 0}) {
    rl.start_reload_insn(make_insn_raw(pat), 0, 1, nullptr);
    for (int k = 2; k >= 1; k--) {
      if (k == written_at)
        for (auto [mode, opnum] : entries)
          rl.set_secondary_memloc(mode, opnum, slot);
      rl.start_reload_insn(make_insn_raw(pat), 0, 1, nullptr);
    }
    for (int m = 0; m < num_machine_modes; m++)
      for (int op = 0; op < 10; op++)
        EXPECT_EQ(rl.secondary_memlocs_elim[m][op], nullptr) << written_at << " " << m << " " << op;
  }
}

// ---- The value search.

class EquivReg : public Reload {
protected:
  rtx emit_set(rtx dest, rtx src) { return emit_insn(gen_rtx(SET, VOIDmode, dest, src)); }
  rtx use_insn() { return emit_insn(gen_rtx(USE, VOIDmode, const0_rtx)); }
};

TEST_F(EquivReg, FindsACopyBackToTheLastLabel) {
  rtx sg = sym("g");
  emit_set(reg(8), gen_rtx(MEM, SImode, sg));
  emit_set(reg(9), reg(8));
  rtx here = use_insn();
  rtx v = find_equiv_reg(reg(8), here, GR_REGS, -1, nullptr, 0, SImode);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(reg_number(v), 9);
  // The memory goal: register 8 holds it.
  rtx m = find_equiv_reg(gen_rtx(MEM, SImode, sg), here, GR_REGS, -1, nullptr, 0, SImode);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(reg_number(m), 8);
  // A label stops the search.
  emit_label(gen_label_rtx());
  rtx after = use_insn();
  EXPECT_EQ(find_equiv_reg(reg(8), after, GR_REGS, -1, nullptr, 0, SImode), nullptr);
}

TEST_F(EquivReg, SkipsCandidatesOutsideTheClass) {
  emit_set(reg(10), reg(8));
  emit_set(reg(32), reg(8));
  rtx here = use_insn();
  rtx v = find_equiv_reg(reg(8), here, GR_REGS, -1, nullptr, 0, SImode);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(reg_number(v), 10);
  rtx only = find_equiv_reg(reg(8), here, NO_REGS, 32, nullptr, 0, SImode);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(reg_number(only), 32);
}

TEST_F(EquivReg, CallsAndJumpsInBetween) {
  emit_set(reg(9), reg(8));
  rtx call_pat = gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, sym("f")), const0_rtx);
  emit_call_insn(call_pat);
  rtx here = use_insn();
  // $9 is call-used: the call may have changed it.
  EXPECT_EQ(find_equiv_reg(reg(8), here, GR_REGS, -1, nullptr, 0, SImode), nullptr);

  init_emit();
  emit_set(reg(16), reg(17));
  rtx call = emit_call_insn(call_pat);
  rtx here2 = use_insn();
  rtx v = find_equiv_reg(reg(17), here2, GR_REGS, -1, nullptr, 0, SImode);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(reg_number(v), 16);
  // A clobber in the call's usage list, wherever it stands, refuses it.
  insn_call_usage_list(call) =
      gen_rtx(EXPR_LIST, VOIDmode, gen_rtx(USE, VOIDmode, reg(4)),
              gen_rtx(EXPR_LIST, VOIDmode, gen_rtx(CLOBBER, VOIDmode, reg(16)), nullptr));
  EXPECT_EQ(find_equiv_reg(reg(17), here2, GR_REGS, -1, nullptr, 0, SImode), nullptr);

  // A jump that sets the goal is no candidate.
  init_emit();
  emit_jump_insn(gen_rtx(SET, VOIDmode, reg(9), reg(8)));
  rtx here3 = use_insn();
  EXPECT_EQ(find_equiv_reg(reg(8), here3, GR_REGS, -1, nullptr, 0, SImode), nullptr);
}

TEST_F(EquivReg, ChangedValueOrModeRefuses) {
  emit_set(reg(9), reg(8));
  emit_set(reg(9), gen_const_int(0));
  rtx here = use_insn();
  EXPECT_EQ(find_equiv_reg(reg(8), here, GR_REGS, -1, nullptr, 0, SImode), nullptr);
  init_emit();
  emit_set(reg(9), reg(8));
  rtx here2 = use_insn();
  EXPECT_EQ(find_equiv_reg(reg(8), here2, GR_REGS, -1, nullptr, 0, HImode), nullptr);
  // A constant goal.
  init_emit();
  emit_set(reg(11), gen_const_int(1234));
  rtx here3 = use_insn();
  rtx v = find_equiv_reg(gen_const_int(1234), here3, GR_REGS, -1, nullptr, 0, SImode);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(reg_number(v), 11);
}

// With one acceptable register (the jump optimiser's searches), an insn on
// the way back that overwrites that register or the goal, or a call that may,
// ends the search with no answer even when an older insn beyond it holds the
// goal; insns that touch neither are passed over.
TEST_F(EquivReg, OneAcceptableRegisterStopsAtWhatSpoilsIt) {
  rtx call_pat = gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, sym("f")), const0_rtx);
  struct row {
    const char *what;
    std::function<void()> before; // the insns before the search
    rtx goal;                     // null: the value of register 8
    int other;
    int expected; // the register found, -1 for none
  };
  const row rows[] = {
      {"a copy past unrelated insns",
       [&] {
         emit_set(reg(9), reg(8));
         for (int i = 0; i < 5; i++)
           emit_set(reg(10), gen_const_int(i));
       },
       nullptr, 9, 9},
      {"the register overwritten, an older copy beyond",
       [&] {
         emit_set(reg(9), reg(8));
         emit_set(reg(9), gen_const_int(0));
         emit_set(reg(10), reg(11));
       },
       nullptr, 9, -1},
      {"the goal overwritten",
       [&] {
         emit_set(reg(9), reg(8));
         emit_set(reg(8), gen_const_int(0));
       },
       nullptr, 9, -1},
      {"a call clobbers the call-used register",
       [&] {
         emit_set(reg(9), reg(8));
         emit_call_insn(call_pat);
       },
       nullptr, 9, -1},
      {"a constant loaded again",
       [&] {
         emit_set(reg(2), gen_const_int(5));
         emit_set(reg(3), gen_const_int(4));
       },
       gen_const_int(5), 2, 2},
      {"another constant in the register between",
       [&] {
         emit_set(reg(2), gen_const_int(5));
         emit_set(reg(2), gen_const_int(4));
       },
       gen_const_int(5), 2, -1},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.what);
    init_emit();
    r.before();
    rtx v = find_equiv_reg(r.goal, use_insn(), NO_REGS, r.other, nullptr, r.goal ? 0 : 8, SImode);
    EXPECT_EQ(v ? reg_number(v) : -1, r.expected);
  }
}

// Reload's searches for a spilled pseudo while it walks forward, answered
// once by the walk back to the label and once through the index that
// reload_as_needed keeps, with the chain changing between the searches as
// reload changes it: insns emitted before the next insn, an earlier insn
// rewritten or deleted (unlinked when optimizing, left in the chain
// otherwise), a pseudo renumbered in place.
TEST_F(EquivReg, IndexAnswersAsTheWalkWhileTheChainChanges) {
  int saved_max_regno = max_regno;
  max_regno = 200;
  rtx call_pat = gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, sym("f")), const0_rtx);
  auto run = [&](bool indexed) {
    init_emit();
    renumber[91] = -1;
    rtx g = spilled(90, 16);
    rtx other = spilled(91, 20);
    // Reload's table of the insn being reloaded, carrying the walk's index.
    rtx memlocs[num_machine_modes] = {};
    insn_reloads table(memlocs);
    equiv_index_ptr index = indexed ? make_equiv_index() : nullptr;
    table.equiv_search = index.get();
    std::vector<int> out;
    auto ask = [&](rtx at) {
      rtx v = find_equiv_reg(g, at, GR_REGS, -1, nullptr, 0, SImode, &table);
      out.push_back(v ? reg_number(v) : -1);
    };
    emit_set(reg(16), g);
    emit_set(reg(9), g);
    for (int i = 0; i < 20; i++)
      emit_set(reg(10), reg(11));
    ask(use_insn()); // the nearest copy
    emit_set(reg(9), reg(4));
    ask(use_insn()); // the nearest copy is overwritten: no older one counts
    rtx q3 = use_insn();
    emit_insn_before(gen_rtx(SET, VOIDmode, reg(17), g), q3);
    ask(q3); // a copy emitted after the last search
    emit_call_insn(call_pat);
    ask(use_insn()); // a call keeps the call-saved $17
    rtx w = emit_set(reg(12), reg(13));
    ask(use_insn());
    set_dest(insn_pattern(w)) = reg(17);
    if (indexed)
      rescan_equiv_insn(*index, w);
    ask(use_insn()); // an insn already searched past now overwrites $17
    rtx c4 = emit_set(reg(19), g);
    rtx c3 = emit_set(reg(18), g);
    ask(use_insn());
    int saved_optimize = optimize;
    optimize = 1;
    delete_insn(c3);
    ask(use_insn()); // the deleted copy gives way to the one before it
    optimize = 0;
    delete_insn(c4);
    optimize = saved_optimize;
    ask(use_insn()); // not optimizing, a deleted insn stays in the chain and counts
    emit_set(gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, stack_pointer_rtx, gen_const_int(40))),
             reg(5));
    ask(use_insn()); // a store may change the pseudo's stack slot
    emit_set(reg(20), g);
    ask(use_insn());
    emit_label(gen_label_rtx());
    ask(use_insn()); // a label ends the search
    emit_set(reg(21), g);
    emit_set(other, reg(4));
    ask(use_insn());
    reg_number(other) = 21;
    renumber[91] = 21;
    if (indexed)
      equiv_reg_renumbered(*index, 91);
    ask(use_insn()); // the other pseudo, renumbered in place, now stores into $21
    return out;
  };
  std::vector<int> walked = run(false);
  std::vector<int> indexed = run(true);
  EXPECT_EQ(walked, (std::vector<int>{9, -1, 17, 17, 17, -1, 18, 19, 19, -1, 20, -1, 21, -1}));
  EXPECT_EQ(indexed, walked);
  // A pseudo with a hard register is never the true register of an operand.
  init_emit();
  renumber[92] = 5;
  emit_set(reg(9), reg(92));
  EXPECT_EQ(find_equiv_reg(reg(92), use_insn(), GR_REGS, -1, nullptr, 0, SImode), nullptr);
  renumber[91] = renumber[92] = -1;
  max_regno = saved_max_regno;
}

} // namespace
