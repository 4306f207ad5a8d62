// The reload pass's crisp pieces: register elimination of single rtx and of
// whole insns, the lifetime conflicts of reloads within an insn, the
// constraint test used when a setter is redirected, occurrence counting,
// and the order of spill candidates.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/flags.h"
#include "expr/optabs.h"
#include "regalloc/flow.h"
#include "regalloc/reload1-internal.h"
#include "rtl/emit-rtl.h"
#include "target/mips-options.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace {

class ReloadPass : public testing::Test {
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
      target_flags = 0;
      override_options();
      init_reg_sets();
      init_regs();
      init_optabs();
      init_reload();
    }
    init_emit();
    renumber.assign(200, -1);
    for (int r = 0; r < first_pseudo_register; r++)
      renumber[static_cast<size_t>(r)] = static_cast<int16_t>(r);
    reg_renumber = renumber.data();
    reg_equiv_constant = reg_equiv_memory_loc = reg_equiv_address = reg_equiv_mem = nullptr;
    set_rows(1, 1, 1);
  }
  void TearDown() override {
    for (auto &row : reg_eliminate) {
      row.elim_ok = row.elim_ok_last_pass = 0;
      row.source_reg = row.target_reg = nullptr;
    }
    num_eliminable = num_not_at_initial_offset = 0;
    reg_renumber = nullptr;
  }
  // Rows 1 to 3 with their elimination allowed or not, the argument
  // pointer 32 bytes above the frame and stack pointers.
  static void set_rows(int ok1, int ok2, int ok3) {
    const int ok[3] = {ok1, ok2, ok3};
    num_eliminable = 0;
    for (int i = 0; i < num_elimination_rows; i++) {
      auto &row = reg_eliminate[i];
      row.elim_ok = row.elim_ok_last_pass = ok[i];
      num_eliminable += ok[i];
      row.source_reg = gen_rtx(REG, SImode, row.from);
      row.target_reg = gen_rtx(REG, SImode, row.to);
      row.entry_offset = row.from == arg_pointer_regnum ? 32 : 0;
      row.running_offset = row.settled_offset = row.peak_offset = row.entry_offset;
      row.bare_use = 0;
    }
    num_not_at_initial_offset = 0;
  }
  // A register rtx of its own (gen_rtx gives the shared pointer registers).
  static rtx hard(int regno, machine_mode mode = SImode) {
    rtx x = rtx_alloc(REG);
    put_mode(x, mode);
    reg_number(x) = regno;
    return x;
  }
  static rtx plus(rtx a, host_wide_int c) { return gen_rtx(PLUS, SImode, a, gen_const_int(c)); }
  static bool is_sum(rtx x, rtx base, host_wide_int c) {
    return x->code == PLUS && xexp(x, 0) == base && xexp(x, 1)->code == CONST_INT &&
           intval(xexp(x, 1)) == c;
  }
  std::vector<int16_t> renumber;
};

TEST_F(ReloadPass, ArgumentPointerGoesToTheFirstRowThatCanBeEliminated) {
  rtx x = plus(arg_pointer_rtx, 8);
  EXPECT_TRUE(is_sum(eliminate_regs(x, VOIDmode, nullptr), stack_pointer_rtx, 40));
  set_rows(0, 1, 0);
  EXPECT_TRUE(is_sum(eliminate_regs(x, VOIDmode, nullptr), frame_pointer_rtx, 40));
  set_rows(0, 0, 0);
  EXPECT_EQ(eliminate_regs(x, VOIDmode, nullptr), x);
  // Only the shared register object is eliminated.
  set_rows(1, 1, 1);
  rtx other = plus(hard(arg_pointer_regnum), 8);
  EXPECT_EQ(eliminate_regs(other, VOIDmode, nullptr), other);
}

TEST_F(ReloadPass, SumCancellingTheOffsetInsideAMemIsTheBareRegister) {
  reg_eliminate[2].settled_offset = reg_eliminate[2].running_offset = 24;
  rtx mem = gen_rtx(MEM, SImode, plus(frame_pointer_rtx, -24));
  rtx n = eliminate_regs(mem, VOIDmode, nullptr);
  ASSERT_EQ(n->code, MEM);
  EXPECT_EQ(mem_address(n), stack_pointer_rtx);
  EXPECT_EQ(reg_eliminate[2].bare_use, 0);
  // Outside a mem the sum stays a sum, and the reference is a bare use.
  rtx bare = eliminate_regs(plus(frame_pointer_rtx, -24), VOIDmode, nullptr);
  EXPECT_TRUE(is_sum(bare, stack_pointer_rtx, 0));
  EXPECT_EQ(reg_eliminate[2].bare_use, 1);
}

TEST_F(ReloadPass, AutoIncrementMovesTheRunningOffset) {
  rtx mem = gen_rtx(MEM, SImode, gen_rtx(POST_INC, SImode, stack_pointer_rtx));
  eliminate_regs(mem, VOIDmode, nullptr);
  EXPECT_EQ(reg_eliminate[0].running_offset, 28);
  EXPECT_EQ(reg_eliminate[2].running_offset, -4);
  EXPECT_EQ(reg_eliminate[1].running_offset, 32);
  rtx pre = gen_rtx(MEM, DImode, gen_rtx(PRE_DEC, SImode, stack_pointer_rtx));
  eliminate_regs(pre, VOIDmode, nullptr);
  EXPECT_EQ(reg_eliminate[0].running_offset, 36);
}

TEST_F(ReloadPass, SettingTheReplacementRegisterGivesTheRowUpUnlessItAddsAConstant) {
  rtx adjust = gen_rtx(SET, VOIDmode, stack_pointer_rtx, plus(stack_pointer_rtx, -16));
  eliminate_regs(adjust, VOIDmode, nullptr);
  EXPECT_EQ(reg_eliminate[0].running_offset, 48);
  EXPECT_EQ(reg_eliminate[0].elim_ok, 1);
  rtx load = gen_rtx(SET, VOIDmode, stack_pointer_rtx, hard(4));
  eliminate_regs(load, VOIDmode, nullptr);
  EXPECT_EQ(reg_eliminate[0].elim_ok, 0);
  EXPECT_EQ(reg_eliminate[2].elim_ok, 0);
  EXPECT_EQ(reg_eliminate[1].elim_ok, 1);
}

TEST_F(ReloadPass, MarkNotEliminable) {
  // A store of the stack pointer plus a constant keeps the rows.
  rtx adjust = gen_rtx(SET, VOIDmode, stack_pointer_rtx, plus(stack_pointer_rtx, 8));
  mark_not_eliminable(stack_pointer_rtx, adjust);
  EXPECT_EQ(num_eliminable, 3);
  rtx copy = gen_rtx(SET, VOIDmode, stack_pointer_rtx, hard(4));
  mark_not_eliminable(stack_pointer_rtx, copy);
  EXPECT_EQ(num_eliminable, 1);
  EXPECT_EQ(reg_eliminate[1].elim_ok, 1);
  EXPECT_EQ(reg_eliminate[0].elim_ok_last_pass, 0);
}

TEST_F(ReloadPass, FramePointerMinusItsOffsetBecomesTheStackPointer) {
  reg_eliminate[2].settled_offset = reg_eliminate[2].running_offset = 16;
  rtx insn = emit_insn(gen_rtx(SET, VOIDmode, hard(4), plus(frame_pointer_rtx, -16)));
  insn_recognized_code(insn) = 7;
  EXPECT_EQ(eliminate_regs_in_insn(insn, 1, nullptr), 1);
  rtx pat = insn_pattern(insn);
  ASSERT_EQ(pat->code, SET);
  EXPECT_EQ(set_src(pat), stack_pointer_rtx);
  EXPECT_EQ(insn_recognized_code(insn), -1);
}

TEST_F(ReloadPass, InsnSettingAnEliminatedRegisterIsDeleted) {
  rtx insn = emit_insn(gen_rtx(SET, VOIDmode, frame_pointer_rtx, stack_pointer_rtx));
  EXPECT_EQ(eliminate_regs_in_insn(insn, 0, nullptr), 1);
  EXPECT_EQ(insn->code, INSN);
  EXPECT_EQ(eliminate_regs_in_insn(insn, 1, nullptr), 1);
  EXPECT_EQ(insn->code, NOTE);
  EXPECT_EQ(note_line_or_kind(insn), NOTE_INSN_DELETED);
}

// A pseudo register whose memory location the eliminations change becomes
// a copy of the eliminated location, and is marked in the table its caller
// passes (reload's, so that its stores are kept); without a table (a caller
// outside reload) the replacement is the same and nothing is marked.
TEST_F(ReloadPass, PseudoReplacedByItsEliminatedLocationIsMarkedInTheTableGiven) {
  const int p = first_ordinary_pseudo, q = p + 1;
  max_regno = q + 1;
  std::vector<rtx> locs(static_cast<size_t>(max_regno), nullptr);
  reg_equiv_memory_loc = locs.data();
  // The frame pointer is 8 bytes above the stack pointer here.
  reg_eliminate[2].settled_offset = reg_eliminate[2].running_offset = 8;
  num_not_at_initial_offset = 1;
  locs[static_cast<size_t>(p)] = gen_rtx(MEM, SImode, plus(frame_pointer_rtx, 4));
  // A location no elimination touches.
  locs[static_cast<size_t>(q)] = gen_rtx(MEM, SImode, plus(stack_pointer_rtx, 4));
  rtx reg_p = gen_rtx(REG, SImode, p), reg_q = gen_rtx(REG, SImode, q);
  auto copy_of = [&](rtx src) { return gen_rtx(SET, VOIDmode, hard(4), src); };
  auto loaded_from_sp_plus_12 = [&](rtx set) {
    return set->code == SET && set_src(set)->code == MEM &&
           is_sum(mem_address(set_src(set)), stack_pointer_rtx, 12);
  };

  EXPECT_TRUE(loaded_from_sp_plus_12(eliminate_regs(copy_of(reg_p), VOIDmode, nullptr)));

  std::vector<char> table(static_cast<size_t>(max_regno), 0);
  rtx x = copy_of(reg_p);
  rtx n = eliminate_regs(x, VOIDmode, nullptr, table.data());
  EXPECT_TRUE(loaded_from_sp_plus_12(n));
  EXPECT_NE(set_src(n), locs[static_cast<size_t>(p)]);
  EXPECT_EQ(table[static_cast<size_t>(p)], 1);
  EXPECT_EQ(table[static_cast<size_t>(q)], 0);
  rtx y = copy_of(reg_q);
  EXPECT_EQ(eliminate_regs(y, VOIDmode, nullptr, table.data()), y);
  EXPECT_EQ(table[static_cast<size_t>(q)], 0);

  // The elimination in a whole insn marks the same table.
  std::vector<char> insn_table(static_cast<size_t>(max_regno), 0);
  rtx insn = emit_insn(copy_of(reg_p));
  EXPECT_EQ(eliminate_regs_in_insn(insn, 1, insn_table.data()), 1);
  EXPECT_TRUE(loaded_from_sp_plus_12(insn_pattern(insn)));
  EXPECT_EQ(insn_table[static_cast<size_t>(p)], 1);
  EXPECT_EQ(insn_table[static_cast<size_t>(q)], 0);

  reg_equiv_memory_loc = nullptr;
  max_regno = 0;
}

// The outputs of one asm share its inputs, and their eliminated copies share
// one copy of them; eliminating the asm again once the offsets have moved
// gives inputs with the new offsets, not the copy made before.
TEST_F(ReloadPass, AsmOutputsShareTheInputsOfOneEliminationOnly) {
  rtvec inputs = gen_rtvec(1, plus(frame_pointer_rtx, 4));
  rtvec constraints = gen_rtvec(1, gen_rtx(ASM_INPUT, SImode, "r"));
  auto output = [&](int i) {
    return gen_rtx(SET, VOIDmode, hard(2 + i),
                   gen_rtx(ASM_OPERANDS, VOIDmode, "", "=r", i, inputs, constraints, "t.c", 1));
  };
  rtx body = gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, output(0), output(1)));
  auto inputs_of = [](rtx x, int i) { return asm_operands_input_vec(set_src(xvecexp(x, 0, i))); };

  rtx n = eliminate_regs(body, VOIDmode, nullptr);
  ASSERT_NE(n, body);
  EXPECT_EQ(inputs_of(n, 0), inputs_of(n, 1));
  EXPECT_TRUE(is_sum(rtvec_elem(inputs_of(n, 0), 0), stack_pointer_rtx, 4));

  reg_eliminate[2].settled_offset = reg_eliminate[2].running_offset = 16;
  rtx m = eliminate_regs(body, VOIDmode, nullptr);
  EXPECT_EQ(inputs_of(m, 0), inputs_of(m, 1));
  EXPECT_TRUE(is_sum(rtvec_elem(inputs_of(m, 0), 0), stack_pointer_rtx, 20));
}

TEST_F(ReloadPass, LabelOffsetsAreIndexedFromTheFunctionsFirstLabel) {
  // Labels numbered far from 0, as in a later function of a file.
  set_new_first_and_last_label_num(500, 503);
  label_offset_table labels;
  labels.allocate();
  EXPECT_EQ(labels.count, 3);
  EXPECT_EQ(labels.index(500), 0);
  EXPECT_EQ(labels.index(502), 2);
  EXPECT_EQ(labels.index(503), -1);
  EXPECT_EQ(labels.index(2), -1);
  rtx label = gen_rtx(CODE_LABEL, VOIDmode, 0, nullptr, nullptr, 501, nullptr, 0);
  reg_eliminate[2].running_offset = -8;
  set_label_offsets(labels, label, nullptr, 0);
  EXPECT_EQ(labels.known[1], 1);
  EXPECT_EQ(labels.at[1][2], -8);
  // Reached again with another offset: the row is given up.
  reg_eliminate[2].running_offset = 0;
  set_label_offsets(labels, label, nullptr, 0);
  EXPECT_EQ(reg_eliminate[2].elim_ok, 0);
  EXPECT_EQ(reg_eliminate[0].elim_ok, 1);
}

TEST_F(ReloadPass, ReloadLifetimesConflict) {
  struct row {
    reload_type t1;
    int o1;
    reload_type t2;
    int o2;
    int conflict;
  };
  const row rows[] = {
      {RELOAD_FOR_INPUT, 1, RELOAD_FOR_INPUT, 2, 1},
      {RELOAD_FOR_INPUT_ADDRESS, 2, RELOAD_FOR_INPUT, 3, 0},
      {RELOAD_FOR_INPUT_ADDRESS, 2, RELOAD_FOR_INPUT, 1, 1},
      {RELOAD_FOR_INPUT, 1, RELOAD_FOR_INPUT_ADDRESS, 2, 1},
      {RELOAD_FOR_INPUT, 2, RELOAD_FOR_INPUT_ADDRESS, 1, 0},
      {RELOAD_FOR_OUTPUT, 0, RELOAD_FOR_INPUT, 1, 0},
      {RELOAD_FOR_OUTPUT, 1, RELOAD_FOR_OUTPUT_ADDRESS, 1, 1},
      {RELOAD_FOR_OUTPUT, 1, RELOAD_FOR_OUTPUT_ADDRESS, 0, 0},
      {RELOAD_FOR_INSN, 0, RELOAD_FOR_OPERAND_ADDRESS, 0, 1},
      {RELOAD_FOR_OPADDR_ADDR, 0, RELOAD_FOR_OPERAND_ADDRESS, 0, 0},
      {RELOAD_FOR_INPUT, 0, RELOAD_OTHER, 0, 1},
      {RELOAD_FOR_OTHER_ADDRESS, 0, RELOAD_OTHER, 0, 0},
      {RELOAD_OTHER, 0, RELOAD_FOR_OTHER_ADDRESS, 0, 0},
  };
  rtx secondary_memlocs[num_machine_modes] = {};
  insn_reloads rl(secondary_memlocs);
  for (const row &r : rows) {
    rl.reload_when_needed[0] = r.t1;
    rl.reload_opnum[0] = r.o1;
    rl.reload_when_needed[1] = r.t2;
    rl.reload_opnum[1] = r.o2;
    EXPECT_EQ(reloads_conflict(rl, 0, 1), r.conflict) << &r - rows;
  }
}

TEST_F(ReloadPass, ConstraintAcceptsARegisterInEveryAlternative) {
  struct row {
    const char *constraint;
    int regno;
    int accepts;
  };
  const row rows[] = {
      {"=d", 4, 1},  {"=f", 4, 0}, {"=d,f", 4, 0},  {"=d,r", 4, 1},
      {"=f", 32, 1}, {"g", 31, 1}, {"=d,f", 32, 0}, {"", 4, 0},
  };
  for (const row &r : rows)
    EXPECT_EQ(constraint_accepts_reg_p(r.constraint, hard(r.regno)), r.accepts) << &r - rows;
}

TEST_F(ReloadPass, CountOccurrencesSkipsTheSetDestination) {
  rtx x = gen_rtx(REG, SImode, 80);
  rtx y = gen_rtx(REG, SImode, 81);
  EXPECT_EQ(count_occurrences(gen_rtx(SET, VOIDmode, x, gen_rtx(PLUS, SImode, x, y)), x), 1);
  EXPECT_EQ(count_occurrences(gen_rtx(PLUS, SImode, x, x), x), 2);
  // An equal register that is another object does not count.
  EXPECT_EQ(count_occurrences(gen_rtx(PLUS, SImode, gen_rtx(REG, SImode, 80), y), x), 0);
  EXPECT_EQ(count_occurrences(gen_rtx(MEM, SImode, x), x), 1);
}

TEST_F(ReloadPass, SpillCandidatesComeCallUsedFirstAndBadRegistersLast) {
  max_regno = first_ordinary_pseudo + 2;
  std::vector<int> refs(static_cast<size_t>(max_regno), 0);
  reg_n_refs = refs.data();
  std::vector<rtx> regs(static_cast<size_t>(max_regno), nullptr);
  rtx *saved_regs = regno_reg_rtx;
  regno_reg_rtx = regs.data();
  regs[first_ordinary_pseudo] = gen_rtx(REG, SImode, first_ordinary_pseudo);
  regs[first_ordinary_pseudo + 1] = gen_rtx(REG, DImode, first_ordinary_pseudo + 1);
  refs[first_ordinary_pseudo] = 3;
  refs[first_ordinary_pseudo + 1] = 1;
  renumber[first_ordinary_pseudo] = 2;     // $2 used 3 times
  renumber[first_ordinary_pseudo + 1] = 4; // $4 and $5 used once
  reload_run run;
  run.regs_explicitly_used[31] = 1;
  order_regs_for_reload(run);
  std::vector<int> order(run.potential_reload_regs,
                         run.potential_reload_regs + hard_register_count);
  auto pos = [&](int regno) {
    for (size_t i = 0; i < order.size(); i++)
      if (order[i] == regno)
        return static_cast<int>(i);
    return -1;
  };
  // Unused call-clobbered registers first, in increasing number.
  EXPECT_EQ(order[0], 3);
  EXPECT_EQ(order[1], 6);
  EXPECT_LT(pos(25), pos(16));
  // Then unused call-saved ones, then by use count.
  EXPECT_LT(pos(23), pos(4));
  EXPECT_LT(pos(4), pos(2));
  EXPECT_EQ(pos(5), pos(4) + 1);
  // The frame pointer, the eliminated argument pointer and the explicitly
  // used or fixed registers are bad and come after every other.
  for (int bad : {0, 29, 30, 31})
    EXPECT_TRUE(test_hard_reg_bit(run.bad_spill_regs, bad)) << bad;
  EXPECT_LT(pos(2), pos(31));
  EXPECT_LT(pos(2), pos(30));
  EXPECT_FALSE(test_hard_reg_bit(run.bad_spill_regs, 2));
  regno_reg_rtx = saved_regs;
  reg_n_refs = nullptr;
  max_regno = 0;
}

} // namespace

namespace {

// The pseudos evicted from one hard register share one stack slot, widened
// for a wider one; the table of those slots belongs to one run of reload,
// so the next run starts without any.
TEST_F(ReloadPass, PseudosEvictedFromOneRegisterShareOneSlotForTheRun) {
  const int p = first_ordinary_pseudo, q = p + 1, w = p + 2;
  max_regno = p + 3;
  std::vector<int> refs(static_cast<size_t>(max_regno), 1);
  std::vector<rtx> regs(static_cast<size_t>(max_regno), nullptr);
  std::vector<rtx> constants(static_cast<size_t>(max_regno), nullptr);
  std::vector<rtx> locs(static_cast<size_t>(max_regno), nullptr);
  reg_n_refs = refs.data();
  rtx *saved_regs = regno_reg_rtx;
  regno_reg_rtx = regs.data();
  reg_equiv_constant = constants.data();
  reg_equiv_memory_loc = locs.data();
  regs[static_cast<size_t>(p)] = gen_rtx(REG, SImode, p);
  regs[static_cast<size_t>(q)] = gen_rtx(REG, SImode, q);
  regs[static_cast<size_t>(w)] = gen_rtx(REG, DImode, w);
  auto home = [&](reload_run &run, int regno, int evicted_from) {
    locs[static_cast<size_t>(regno)] = nullptr;
    alter_reg(run, regno, evicted_from);
    return locs[static_cast<size_t>(regno)];
  };

  reload_run run;
  run.reg_max_ref_width.assign(static_cast<size_t>(max_regno), 0);
  rtx p_slot = home(run, p, 5);
  ASSERT_NE(p_slot, nullptr);
  EXPECT_EQ(p_slot->code, MEM);
  EXPECT_EQ(home(run, q, 5), p_slot);
  EXPECT_EQ(run.spill_stack_slot[5], p_slot);
  EXPECT_EQ(run.spill_stack_slot_width[5], 4);
  // A pseudo with no register it was evicted from gets a slot of its own,
  // and so does one evicted from another register.
  EXPECT_NE(home(run, q, -1), p_slot);
  EXPECT_NE(home(run, q, 6), p_slot);
  // A wider pseudo widens the shared slot.
  rtx w_slot = home(run, w, 5);
  EXPECT_NE(w_slot, p_slot);
  EXPECT_EQ(run.spill_stack_slot_width[5], 8);
  // A narrower pseudo sharing it again takes its own mode at the slot's
  // address (its low end: the target is little-endian here).
  rtx q_slot = home(run, q, 5);
  EXPECT_EQ(q_slot->mode, SImode);
  EXPECT_TRUE(rtx_equal_p(mem_address(q_slot), mem_address(run.spill_stack_slot[5])));

  reload_run next;
  next.reg_max_ref_width.assign(static_cast<size_t>(max_regno), 0);
  EXPECT_EQ(next.spill_stack_slot[5], nullptr);
  rtx next_slot = home(next, q, 5);
  EXPECT_NE(next_slot, p_slot);
  EXPECT_NE(next_slot, w_slot);
  EXPECT_EQ(next.spill_stack_slot[5], next_slot);

  reg_equiv_constant = reg_equiv_memory_loc = nullptr;
  regno_reg_rtx = saved_regs;
  reg_n_refs = nullptr;
  max_regno = 0;
}

TEST_F(ReloadPass, CallerSavesMakeUnsavableRegistersCallFixed) {
  init_caller_save();
  // General and floating registers are stored and loaded in their natural
  // mode at a stack address; hi, lo and the condition code are not.
  EXPECT_EQ(call_fixed_regs[2], 0);
  EXPECT_EQ(call_fixed_regs[8], 0);
  EXPECT_EQ(call_fixed_regs[32], 0);
  EXPECT_EQ(call_fixed_regs[64], 1);
  EXPECT_EQ(call_fixed_regs[65], 1);
  EXPECT_TRUE(test_hard_reg_bit(call_fixed_reg_set, 64));
  // Call-saved and fixed registers are left as they were.
  EXPECT_EQ(call_fixed_regs[16], 0);
  EXPECT_EQ(call_fixed_regs[29], 1);
  init_regs();
  EXPECT_EQ(call_fixed_regs[64], 0);
}

} // namespace

namespace {

// The reload insns of one insn, in the order the lifetime rules assume.
TEST_F(ReloadPass, ReloadInsnsComeInTheirFixedOrder) {
  struct reload_row {
    reload_type type;
    int opnum;
    int from_reg, to_reg; // input reloads: a copy from_reg -> to_reg
  };
  // Listed out of order on purpose.
  const reload_row rows[] = {
      {RELOAD_FOR_OPERAND_ADDRESS, 0, 10, 2}, {RELOAD_FOR_INPUT, 1, 11, 3},
      {RELOAD_FOR_INPUT_ADDRESS, 1, 12, 4},   {RELOAD_FOR_INPUT, 0, 13, 5},
      {RELOAD_FOR_INPUT_ADDRESS, 0, 14, 6},   {RELOAD_FOR_OTHER_ADDRESS, 0, 15, 7},
  };
  emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  rtx insn = emit_insn(gen_rtx(USE, VOIDmode, const1_rtx));
  emit_insn(gen_rtx(USE, VOIDmode, const2_rtx));
  max_regno = first_ordinary_pseudo;
  reload_run run;
  reload_walk walk(run);
  insn_reloads &rl = walk.rl;
  rl.n_reloads = 0;
  rl.reload_n_operands = 2;
  for (const reload_row &r : rows) {
    int j = rl.n_reloads++;
    rl.reload_in[j] = hard(r.from_reg);
    rl.reload_out[j] = nullptr;
    rl.reload_reg_rtx[j] = hard(r.to_reg);
    rl.reload_when_needed[j] = r.type;
    rl.reload_opnum[j] = r.opnum;
    rl.reload_inmode[j] = SImode;
    rl.reload_outmode[j] = VOIDmode;
    rl.reload_secondary_in_reload[j] = rl.reload_secondary_out_reload[j] = -1;
    walk.reload_spill_index[j] = -1;
    walk.reload_inherited[j] = 0;
    walk.reload_order[j] = static_cast<short>(j);
  }
  walk.emit_reload_insns(insn);
  std::vector<int> order;
  for (rtx p = insn_next(get_insns()); p != insn; p = insn_next(p))
    order.push_back(reg_number(set_dest(insn_pattern(p))));
  // Other addresses; operand 0's address then operand 0; operand 1's
  // address then operand 1; the operand address last.
  EXPECT_EQ(order, (std::vector<int>{7, 6, 5, 4, 3, 2}));
  max_regno = 0;
}

} // namespace

namespace {

TEST_F(ReloadPass, LaterOtherOutputsAreStoredFirst) {
  emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
  rtx insn = emit_insn(gen_rtx(USE, VOIDmode, const1_rtx));
  rtx after = emit_insn(gen_rtx(USE, VOIDmode, const2_rtx));
  max_regno = first_ordinary_pseudo;
  reload_run run;
  reload_walk walk(run);
  insn_reloads &rl = walk.rl;
  rl.reload_n_operands = 2;
  // Reloads 0 and 1 store their registers 2 and 3 into 20 and 21: an
  // operand output of operand 1, then a RELOAD_OTHER; reload 2, another
  // RELOAD_OTHER, stores 4 into 22.
  const reload_type types[] = {RELOAD_FOR_OUTPUT, RELOAD_OTHER, RELOAD_OTHER};
  rl.n_reloads = 3;
  for (int j = 0; j < rl.n_reloads; j++) {
    rl.reload_in[j] = nullptr;
    rl.reload_out[j] = hard(20 + j);
    rl.reload_reg_rtx[j] = hard(2 + j);
    rl.reload_when_needed[j] = types[j];
    rl.reload_opnum[j] = 1;
    rl.reload_inmode[j] = VOIDmode;
    rl.reload_outmode[j] = SImode;
    rl.reload_secondary_in_reload[j] = rl.reload_secondary_out_reload[j] = -1;
    walk.reload_spill_index[j] = -1;
    walk.reload_inherited[j] = 0;
    walk.reload_order[j] = static_cast<short>(j);
  }
  walk.emit_reload_insns(insn);
  std::vector<int> order;
  for (rtx p = insn_next(insn); p != after; p = insn_next(p))
    order.push_back(reg_number(set_dest(insn_pattern(p))));
  EXPECT_EQ(order, (std::vector<int>{20, 22, 21}));
  max_regno = 0;
}

} // namespace
