// The insn edits on top of the recogniser: jumps inverted and redirected
// through the change group into patterns the target recognises (or refused
// and left as they were), table jumps replaced by simple jumps, and insns
// split by the target's split rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "base/flags.h"
#include "md-test-support.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-regs.h"
#include "target/recog.h"

namespace {

using namespace md_test;

rtx set(rtx d, rtx s) {
  return gen_rtx(SET, VOIDmode, d, s);
}
rtx label_ref(rtx label) {
  return gen_rtx(LABEL_REF, VOIDmode, label);
}
rtx cond_jump(rtx cond, rtx label) {
  return set(pc_rtx, gen_rtx(IF_THEN_ELSE, VOIDmode, cond, label_ref(label), pc_rtx));
}
// Emits a jump insn with its target recorded as one use of the label.
rtx emit_jump_to(rtx pattern, rtx label) {
  rtx j = emit_jump_insn(pattern);
  insn_jump_target_label(j) = label;
  if (label)
    code_label_use_count(label)++;
  return j;
}

class InsnEdits : public ::testing::Test {
protected:
  void SetUp() override {
    start_function();
    mips_init_register_tables();
  }
  void TearDown() override {
    jump_chain = nullptr;
    max_jump_chain = 0;
    jump_chain_slot = nullptr;
    optimize = 0;
    reload_completed = 0;
  }
};

// Inverting a conditional jump to l1 and sending it to l2 (or, for a null
// label, to a return): the comparison is reversed in place where it can be;
// a float comparison can only have its arms exchanged, which no pattern
// recognises; a conditional return is no pattern either, so that jump is
// inverted back.  A refused jump is left as it was.
TEST_F(InsnEdits, InvertJumpReversesOrRefusesAsTheRecogniserSays) {
  struct row {
    const char *what;
    std::function<rtx()> condition;
    bool to_return;
    int result;
    rtx_code inverted; // the comparison afterwards
  };
  const row rows[] = {
      {"fp condition", [] { return gen_rtx(NE, CC_FPmode, reg(67, CC_FPmode), ci(0)); }, false, 1,
       EQ},
      {"signed with zero", [] { return gen_rtx(LT, SImode, reg(72), ci(0)); }, false, 1, GE},
      {"unsigned with zero", [] { return gen_rtx(GTU, SImode, reg(72), ci(0)); }, false, 1, LEU},
      {"float comparison", [] { return gen_rtx(LT, VOIDmode, reg(32, SFmode), reg(34, SFmode)); },
       false, 0, LT},
      {"to a return", [] { return gen_rtx(LT, SImode, reg(72), ci(0)); }, true, 0, LT},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.what);
    start_function();
    rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
    rtx jump = emit_jump_to(cond_jump(r.condition(), l1), l1);
    code_label_use_count(l1)++; // another user keeps it
    emit_label(l1);
    emit_label(l2);
    rtx before = copy_rtx(insn_pattern(jump));
    if (r.result) {
      ASSERT_GE(recog_memoized(jump), 0);
    }

    EXPECT_EQ(invert_jump(jump, r.to_return ? nullptr : l2), r.result);
    rtx ite = set_src(insn_pattern(jump));
    EXPECT_EQ(get_code(xexp(ite, 0)), r.inverted);
    if (r.result) {
      EXPECT_EQ(label_ref_label(xexp(ite, 1)), l2);
      EXPECT_EQ(xexp(ite, 2), pc_rtx);
      EXPECT_EQ(insn_jump_target_label(jump), l2);
      EXPECT_EQ(code_label_use_count(l1), 1);
      EXPECT_EQ(code_label_use_count(l2), 1);
      EXPECT_GE(recog_memoized(jump), 0);
    } else {
      EXPECT_TRUE(rtx_equal_p(insn_pattern(jump), before));
      EXPECT_EQ(insn_jump_target_label(jump), l1);
      EXPECT_EQ(code_label_use_count(l1), 2);
      EXPECT_EQ(code_label_use_count(l2), 0);
    }
    EXPECT_EQ(num_validated_changes(), 0);
  }
}

// Redirecting a jump from l1 to l2 or to a return (null), and a return to
// l2.  The target returns only through (parallel [(return) (use $31)]), so
// a bare return or a conditional one is refused and the jump kept; the use
// counts follow the accepted changes, and a label whose last use went is
// deleted.
TEST_F(InsnEdits, RedirectJumpMaintainsUseCountsAndReturns) {
  enum shape { simple, with_use, bare_return, conditional };
  struct row {
    const char *what;
    shape from;
    bool to_l2; // else to a return
    int result;
    rtx_code pattern_after; // of the insn pattern
  };
  const row rows[] = {
      {"jump to another label", simple, true, 1, SET},
      {"jump to a bare return", simple, false, 0, SET},
      {"jump using $31 to its return", with_use, false, 1, PARALLEL},
      {"return to a label", bare_return, true, 1, SET},
      {"conditional jump to a return", conditional, false, 0, SET},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.what);
    start_function();
    optimize = 1;
    rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
    rtx pattern = nullptr;
    switch (r.from) {
    case simple:
      pattern = set(pc_rtx, label_ref(l1));
      break;
    case with_use:
      pattern = gen_rtx(PARALLEL, VOIDmode,
                        gen_rtvec(2, set(pc_rtx, label_ref(l1)), gen_rtx(USE, VOIDmode, reg(31))));
      break;
    case bare_return:
      pattern = gen_rtx(RETURN, VOIDmode);
      break;
    case conditional:
      pattern = cond_jump(gen_rtx(LT, SImode, reg(72), ci(0)), l1);
      break;
    }
    rtx from_label = r.from == bare_return ? nullptr : l1;
    rtx jump = emit_jump_to(pattern, from_label);
    emit_barrier();
    emit_label(l1);
    emit_insn(set(reg(72), ci(1)));
    emit_label(l2);
    code_label_use_count(l2) = 1;
    rtx before = copy_rtx(insn_pattern(jump));

    EXPECT_EQ(redirect_jump(jump, r.to_l2 ? l2 : nullptr), r.result);
    EXPECT_EQ(get_code(insn_pattern(jump)), r.pattern_after);
    if (r.result) {
      rtx to = r.to_l2 ? l2 : nullptr;
      EXPECT_EQ(insn_jump_target_label(jump), to);
      EXPECT_EQ(code_label_use_count(l2), r.to_l2 ? 2 : 1);
      if (from_label) {
        EXPECT_TRUE(insn_deleted(l1)); // its last use went away
      }
      EXPECT_GE(recog_memoized(jump), 0);
      if (r.to_l2)
        EXPECT_TRUE(simplejump_p(jump));
      else
        EXPECT_EQ(get_code(xvecexp(insn_pattern(jump), 0, 0)), RETURN);
    } else {
      EXPECT_TRUE(rtx_equal_p(insn_pattern(jump), before));
      EXPECT_EQ(insn_jump_target_label(jump), l1);
      EXPECT_EQ(code_label_use_count(l1), 1);
      EXPECT_FALSE(insn_deleted(l1));
      EXPECT_EQ(code_label_use_count(l2), 1);
    }
  }
}

TEST_F(InsnEdits, RedirectKeepsTheJumpChains) {
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
  rtx j1 = emit_jump_to(set(pc_rtx, label_ref(l1)), l1);
  emit_barrier();
  rtx j2 = emit_jump_to(set(pc_rtx, label_ref(l1)), l1);
  emit_barrier();
  emit_label(l1);
  emit_label(l2);
  code_label_use_count(l1)++; // keep l1 alive
  rtx chain[32] = {};
  jump_chain = chain;
  max_jump_chain = 32;
  chain[insn_uid(l1)] = j1;
  chain[insn_uid(j1)] = j2;
  EXPECT_EQ(redirect_jump(j1, l2), 1);
  EXPECT_EQ(chain[insn_uid(l1)], j2);
  EXPECT_EQ(chain[insn_uid(l2)], j1);
  EXPECT_EQ(chain[insn_uid(j1)], nullptr);
}

// Redirecting and deleting jumps take each off the chain that holds it
// wherever it stands there (the middle, the end, the head), whether the chain
// is walked or the slot table says where the jump is; the order of the rest
// is kept.  With the slot table, a return sent to a label leaves the return
// chain although its new pattern no longer names that chain.
TEST_F(InsnEdits, JumpsLeaveTheChainThatHoldsThem) {
  for (bool slots : {false, true}) {
    SCOPED_TRACE(slots ? "slot table" : "walked");
    start_function();
    optimize = 1;
    rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
    rtx j[3];
    for (rtx &x : j) {
      x = emit_jump_to(set(pc_rtx, label_ref(l1)), l1);
      emit_barrier();
    }
    rtx ret = emit_jump_to(gen_rtx(RETURN, VOIDmode), nullptr);
    emit_barrier();
    emit_label(l1);
    emit_label(l2);
    code_label_use_count(l2) = 1;
    rtx chain[64] = {};
    int slot[64];
    std::fill(std::begin(slot), std::end(slot), -1);
    jump_chain = chain;
    jump_chain_slot = slots ? slot : nullptr;
    max_jump_chain = 64;
    for (rtx x : j)
      push_on_jump_chain(insn_uid(l1), x);
    push_on_jump_chain(0, ret);
    auto members = [&](rtx label) {
      std::vector<rtx> v;
      for (rtx x = chain[label ? insn_uid(label) : 0]; x; x = chain[insn_uid(x)])
        v.push_back(x);
      return v;
    };
    using list = std::vector<rtx>;
    EXPECT_EQ(members(l1), (list{j[2], j[1], j[0]}));
    EXPECT_EQ(redirect_jump(j[1], l2), 1);
    EXPECT_EQ(members(l1), (list{j[2], j[0]}));
    EXPECT_EQ(redirect_jump(j[0], l2), 1);
    EXPECT_EQ(members(l1), (list{j[2]}));
    EXPECT_EQ(members(l2), (list{j[0], j[1]}));
    delete_insn(j[0]);
    EXPECT_EQ(members(l2), (list{j[1]}));
    delete_insn(j[2]);
    EXPECT_EQ(members(l1), list{});
    EXPECT_EQ(members(nullptr), (list{ret}));
    if (slots) {
      EXPECT_EQ(redirect_jump(ret, l2), 1);
      EXPECT_EQ(members(nullptr), list{});
      EXPECT_EQ(members(l2), (list{ret, j[1]}));
    }
  }
}

TEST_F(InsnEdits, RedirectTablejumpMakesTheTargetsSimpleJump) {
  rtx l1 = gen_label_rtx(), l2 = gen_label_rtx();
  rtx table = gen_rtx(ADDR_VEC, VOIDmode, gen_rtvec(1, label_ref(l2)));
  rtx jump = emit_jump_insn(
      gen_rtx(PARALLEL, VOIDmode,
              gen_rtvec(2, set(pc_rtx, reg(80)), gen_rtx(USE, VOIDmode, label_ref(l1)))));
  insn_jump_target_label(jump) = l1;
  code_label_use_count(l1) = 1;
  ASSERT_EQ(recog_memoized(jump), CODE_FOR_tablejump_internal1);
  emit_barrier();
  emit_label(l1);
  rtx table_insn = emit_jump_insn(table);
  emit_label(l2);
  code_label_use_count(l2) = 1; // the table's reference
  redirect_tablejump(jump, l2);
  EXPECT_TRUE(insn_deleted(table_insn)); // the table went with its label
  EXPECT_FALSE(insn_deleted(l2));
  EXPECT_EQ(code_label_use_count(l2), 1);
  EXPECT_TRUE(simplejump_p(jump));
  EXPECT_EQ(insn_recognized_code(jump), -1);
  EXPECT_EQ(recog_memoized(jump), CODE_FOR_jump);
  EXPECT_EQ(insn_jump_target_label(jump), l2);
  EXPECT_TRUE(insn_deleted(l1));
}

// try_split with the target's rules: a double-word "and" splits into one
// "and" per word after reload only; a pattern no rule takes keeps its insn.
// The insns around the trial stay in place.
TEST_F(InsnEdits, TrySplitUsesTheTargetsRules) {
  struct row {
    const char *what;
    std::function<rtx()> pattern;
    int after_reload;
    int last;
    int insns; // replacing the trial; 0 when it is kept
  };
  const row rows[] = {
      {"DImode and after reload, first",
       [] { return set(reg(2, DImode), gen_rtx(AND, DImode, reg(4, DImode), reg(6, DImode))); }, 1,
       0, 2},
      {"DImode and after reload, last",
       [] { return set(reg(2, DImode), gen_rtx(AND, DImode, reg(4, DImode), reg(6, DImode))); }, 1,
       1, 2},
      {"DImode and before reload",
       [] { return set(reg(2, DImode), gen_rtx(AND, DImode, reg(4, DImode), reg(6, DImode))); }, 0,
       0, 0},
      {"SImode add", [] { return set(reg(2), gen_rtx(PLUS, SImode, reg(4), reg(6))); }, 1, 0, 0},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.what);
    start_function();
    optimize = 1; // a deleted insn leaves the chain
    reload_completed = r.after_reload;
    rtx first = emit_insn(set(reg(8), ci(1)));
    rtx trial = emit_insn(r.pattern());
    rtx after = emit_insn(set(reg(9), ci(2)));

    rtx result = try_split(insn_pattern(trial), trial, r.last);
    if (r.insns == 0) {
      EXPECT_EQ(result, trial);
      EXPECT_EQ(insn_next(first), trial);
      EXPECT_EQ(insn_next(trial), after);
      continue;
    }
    EXPECT_TRUE(insn_deleted(trial));
    int n = 0;
    rtx x = insn_next(first);
    for (; x && x != after; x = insn_next(x)) {
      ASSERT_EQ(get_code(x), INSN);
      EXPECT_EQ(get_code(set_src(insn_pattern(x))), AND);
      EXPECT_EQ(get_mode(set_dest(insn_pattern(x))), SImode);
      n++;
    }
    EXPECT_EQ(n, r.insns);
    ASSERT_EQ(x, after);
    EXPECT_EQ(result, r.last ? insn_previous(after) : insn_next(first));
  }
}

} // namespace
