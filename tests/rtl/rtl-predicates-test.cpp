// The analysis predicates.
#include "rtl_core_test.h"

#include <functional>
#include <vector>

namespace {

using Predicates = RtlTest;

// Exercises the RTL query and replacement functions on small expressions and insns built by hand,
// comparing the answers with known ones. Tables of this type pair a label with a deferred query
// and its expected result, and run evaluates them in row order. Queries about what happens between
// insns walk the chain that the emit calls build, so the order of emission in a test is part of
// its input. Target flags, the insn chain and the function-value switch are globals, put back by
// the fixture between tests.
struct case_row {
  const char *what;
  std::function<int()> eval;
  int expected;
};

// EXPECT_EQ does not end the test, so a wrong row is reported by its label and the remaining rows
// still run. The closures hold references to the caller's locals, which is fine because they are
// called before run returns.
void run(const std::vector<case_row> &rows) {
  for (const auto &r : rows)
    EXPECT_EQ(r.eval(), r.expected) << r.what;
}

TEST_F(Predicates, ValuePredicatesAsATable) {
  rtx r72 = reg(SImode, 72), r73 = reg(SImode, 73);
  rtx sym = gen_rtx(SYMBOL_REF, SImode, "v");
  rtx mem = gen_rtx(MEM, SImode, r72);
  rtx vmem = gen_rtx(MEM, SImode, r72);
  set_mem_volatile(vmem, true);
  rtx romem = gen_rtx(MEM, SImode, sym);
  set_mem_readonly(romem, true);
  rtx df_plus = gen_rtx(PLUS, DFmode, reg(DFmode, 80), reg(DFmode, 82));
  rtx asmv = gen_rtx(ASM_OPERANDS, VOIDmode, "x", "", 0, nullptr, nullptr, "f", 1);
  // The flag makes the asm a volatile insn in itself. A set that merely reads volatile memory
  // counts for volatile_refs_p but not for volatile_insn_p.
  set_asm_volatile(asmv, true);
  rtx call = gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, sym), cint(0));
  rtx postinc = gen_rtx(MEM, SImode, gen_rtx(POST_INC, SImode, r72));
  rtx unspecv = gen_rtx(UNSPEC_VOLATILE, SImode, gen_rtvec(1, r72), 3);
  rtx clob_mode = gen_rtx(CLOBBER, SImode, r72);
  rtx clob_void = gen_rtx(CLOBBER, VOIDmode, r72);

  run({
      {"div by reg traps", [&] { return may_trap_p(gen_rtx(DIV, SImode, r72, r73)); }, 1},
      {"div by 0 traps", [&] { return may_trap_p(gen_rtx(DIV, SImode, r72, const0_rtx)); }, 1},
      {"div by 3", [&] { return may_trap_p(gen_rtx(DIV, SImode, r72, cint(3))); }, 0},
      {"float add traps", [&] { return may_trap_p(df_plus); }, 1},
      {"mem via pseudo traps", [&] { return may_trap_p(mem); }, 1},
      {"mem of symbol", [&] { return may_trap_p(romem); }, 0},
      {"mem sp+4",
       [&] {
         // Stack pointer plus a constant is taken not to trap, whereas a load through a pseudo is
         // assumed to.
         return may_trap_p(gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, stack_pointer_rtx, cint(4))));
       },
       0},
      {"trap_if", [&] { return may_trap_p(gen_rtx(TRAP_IF, VOIDmode, r72, 0)); }, 1},
      {"volatile mem refs", [&] { return volatile_refs_p(set(r73, vmem)); }, 1},
      {"volatile mem not volatile insn", [&] { return volatile_insn_p(set(r73, vmem)); }, 0},
      {"volatile asm insn", [&] { return volatile_insn_p(asmv); }, 1},
      {"call refs", [&] { return volatile_refs_p(set(r73, call)); }, 1},
      {"call not volatile insn", [&] { return volatile_insn_p(set(r73, call)); }, 0},
      {"unspec_volatile insn", [&] { return volatile_insn_p(unspecv); }, 1},
      {"post_inc side effect", [&] { return side_effects_p(set(r73, postinc)); }, 1},
      {"post_inc no volatile ref", [&] { return volatile_refs_p(set(r73, postinc)); }, 0},
      {"clobber with mode", [&] { return side_effects_p(clob_mode); }, 1},
      {"clobber VOIDmode", [&] { return side_effects_p(clob_void); }, 0},
      {"plain set", [&] { return side_effects_p(set(r73, gen_rtx(PLUS, SImode, r72, r73))); }, 0},
      {"inequality", [&] { return inequality_comparisons_p(gen_rtx(GEU, SImode, r72, r73)); }, 1},
      {"equality", [&] { return inequality_comparisons_p(gen_rtx(EQ, SImode, r72, r73)); }, 0},
      {"unstable pseudo", [&] { return rtx_unstable_p(r72); }, 1},
      {"frame pointer stable", [&] { return rtx_unstable_p(frame_pointer_rtx); }, 0},
      {"readonly mem stable", [&] { return rtx_unstable_p(romem); }, 0},
      {"varies pseudo", [&] { return rtx_varies_p(gen_rtx(PLUS, SImode, r72, cint(1))); }, 1},
      {"arg pointer fixed",
       [&] { return rtx_varies_p(gen_rtx(PLUS, SImode, arg_pointer_rtx, cint(1))); }, 0},
      {"lo_sum of symbol", [&] { return rtx_varies_p(gen_rtx(LO_SUM, SImode, r72, sym)); }, 0},
      {"addr varies blk", [&] { return rtx_addr_varies_p(gen_rtx(MEM, BLKmode, sym)); }, 1},
      {"addr of symbol", [&] { return rtx_addr_varies_p(set(r72, romem)); }, 0},
      // An unaligned word load: the mem sits in the unspec's vector.
      {"addr varies in unspec",
       [&] { return rtx_addr_varies_p(set(r73, gen_rtx(UNSPEC, SImode, gen_rtvec(1, mem), 0))); },
       1},
      {"addr of symbol in unspec",
       [&] { return rtx_addr_varies_p(set(r73, gen_rtx(UNSPEC, SImode, gen_rtvec(1, romem), 0))); },
       0},
      {"integer term",
       [&] {
         return get_integer_term(gen_rtx(CONST, SImode, gen_rtx(MINUS, SImode, sym, cint(6))));
       },
       -6},
  });
  rtx cplus = gen_rtx(CONST, SImode, gen_rtx(PLUS, SImode, sym, cint(6)));
  EXPECT_EQ(get_related_value(cplus), sym);
  EXPECT_EQ(get_related_value(sym), nullptr);
}

TEST_F(Predicates, EqualityAndMentions) {
  rtx r72 = reg(SImode, 72);
  rtx label = gen_label_rtx();
  rtx d1 = rtx_alloc(CONST_DOUBLE), d2 = rtx_alloc(CONST_DOUBLE);
  // Both constants get the same mode and words, so the expected 0 shows that two distinct
  // CONST_DOUBLE objects are not matched by contents.
  for (rtx d : {d1, d2}) {
    d->mode = VOIDmode;
    const_double_low(d) = 1;
    const_double_high(d) = 2;
  }
  rtx fv = reg(SImode, 2);
  set_reg_function_value(fv, true);
  rtx sum = gen_rtx(PLUS, SImode, r72, cint(100));
  rtx sum2 = gen_rtx(PLUS, SImode, reg(SImode, 72), cint(100));
  run({
      {"equal structures", [&] { return rtx_equal_p(sum, sum2); }, 1},
      {"different modes", [&] { return rtx_equal_p(r72, reg(HImode, 72)); }, 0},
      {"const_doubles never", [&] { return rtx_equal_p(d1, d2); }, 0},
      {"scratch never",
       [&] { return rtx_equal_p(gen_rtx(SCRATCH, SImode), gen_rtx(SCRATCH, SImode)); }, 0},
      {"function value ignored", [&] { return rtx_equal_p(fv, reg(SImode, 2)); }, 1},
      {"function value matters",
       [&] {
         // The switch is global, so it is on only for this comparison. Left on, it would also
         // govern the rows that follow, since TearDown clears it only after the whole test.
         rtx_equal_function_value_matters = 1;
         int r = rtx_equal_p(fv, reg(SImode, 2));
         rtx_equal_function_value_matters = 0;
         return r;
       },
       0},
      {"label refs", [&] { return rtx_equal_p(label_ref(label), label_ref(label)); }, 1},
      {"reg by number", [&] { return reg_mentioned_p(reg(SImode, 72), set(reg(SImode, 80), sum)); },
       1},
      {"const_int value", [&] { return reg_mentioned_p(cint(100), sum); }, 1},
      {"label in label_ref", [&] { return reg_mentioned_p(label, label_ref(label)); }, 1},
      {"subexpression", [&] { return reg_mentioned_p(sum2, gen_rtx(NEG, SImode, sum)); }, 1},
      {"not mentioned", [&] { return reg_mentioned_p(reg(SImode, 73), sum); }, 0},
      {"null in", [&] { return reg_mentioned_p(r72, nullptr); }, 0},
  });
}

// The shared walk of the equality tests: each policy switch changes the
// answer on a pair chosen to show it, and the operands reach the test's own
// comparison, vector elements from the last.
namespace {
// Filled by each walk that uses record_then_compare, the table rows included, so it must be
// cleared before a walk whose order is checked.
std::vector<rtx> walk_seen;
// Records only the x side of the pairs the walk hands over. What rtx_equal_p then visits below
// them is not recorded.
int record_then_compare(rtx x, rtx y, void *) {
  walk_seen.push_back(x);
  return rtx_equal_p(x, y);
}
int never_equal(rtx, rtx, void *) {
  return 0;
}
// Nulls the operand slots by hand, so that a vector, string or link the test leaves unset is a
// known null when the walk reads it.
rtx fresh(rtx_code code) {
  rtx x = rtx_alloc(code);
  for (int i = 0; i < rtx_length[code]; i++)
    x->fld[i].rt_rtx = nullptr;
  return x;
}
} // namespace

TEST_F(Predicates, EqualityWalkPolicies) {
  rtx a = reg(SImode, 72), b = reg(SImode, 73);
  rtx_equal_policy plain = {record_then_compare, nullptr, false, false, false, false};
  auto with = [&](auto change) {
    rtx_equal_policy p = plain;
    change(p);
    return p;
  };
  rtx_equal_policy by_class = with([](rtx_equal_policy &p) { p.by_operand_class = true; });
  rtx_equal_policy links = with([](rtx_equal_policy &p) { p.links_by_identity = true; });
  rtx_equal_policy empty_vec = with([](rtx_equal_policy &p) { p.null_vector_empty = true; });

  // Two ways to hold no elements: a null vector pointer here and, after the next line, a vector of
  // length zero. They match only when null_vector_empty is on.
  rtx null_par = fresh(PARALLEL), empty_par = fresh(PARALLEL);
  xvec(empty_par, 0) = rtvec_alloc(0);
  // The two insns differ in operand 1 alone, which stays null in i1. The baseline policy overlooks
  // that difference; links_by_identity does not.
  rtx i1 = fresh(INSN), i2 = fresh(INSN);
  xexp(i2, 1) = i1; // a different previous insn: a 'u' link
  rtx s1 = fresh(ASM_INPUT), s2 = fresh(ASM_INPUT), s3 = fresh(ASM_INPUT);
  // Separate arrays give the equal texts different addresses. Two identical literals could share
  // storage, and then a mere pointer comparison would pass too.
  char text1[] = "nop", text2[] = "nop";
  xstr(s1, 0) = text1;
  xstr(s2, 0) = text2;
  rtx swapped = gen_rtx(PLUS, SImode, b, a), plus = gen_rtx(PLUS, SImode, a, b);
  struct row {
    const char *what;
    rtx x, y;
    rtx_equal_policy policy;
    int want;
  } rows[] = {
      {"commutative operands swapped", plus, swapped, by_class, 1},
      {"swapped without the class step", plus, swapped, plain, 0},
      {"non-commutative never swapped", gen_rtx(MINUS, SImode, a, b), gen_rtx(MINUS, SImode, b, a),
       by_class, 0},
      {"null vector and empty vector", null_par, empty_par, empty_vec, 1},
      {"null vector only matches null", null_par, empty_par, plain, 0},
      {"insn links ignored", i1, i2, plain, 1},
      {"insn links by identity", i1, i2, links, 0},
      {"strings by contents", s1, s2, plain, 1},
      {"null string", s1, s3, plain, 0},
  };
  for (const row &r : rows)
    EXPECT_EQ(rtx_equal_walk(r.x, r.y, r.policy), r.want) << r.what;

  rtx_equal_policy never = {never_equal, nullptr, false, false, false, false};
  rtx_equal_policy identical = never;
  // With this switch plus matches itself by pointer. never_equal would have answered 0, so a
  // result of 1 shows that the operands were not asked about.
  identical.identical_equal = true;
  EXPECT_EQ(rtx_equal_walk(plus, plus, never), 0) << "operands walked even when identical";
  EXPECT_EQ(rtx_equal_walk(plus, plus, identical), 1);

  rtx c = reg(SImode, 74);
  rtx par = gen_rtx(PARALLEL, VOIDmode, gen_rtvec(3, a, b, c));
  walk_seen.clear();
  EXPECT_EQ(rtx_equal_walk(par, par, plain), 1);
  EXPECT_EQ(walk_seen, (std::vector<rtx>{c, b, a})) << "vector elements from the last";
}

TEST_F(Predicates, RegisterWidthsFollowTheFloatRegisterSize) {
  // Under the default flags DFmode in 32 covers 32 and 33, hence the overlap with sf33. The same
  // two objects are asked about again after the flag changes, so widths must be worked out at
  // query time.
  rtx df32 = reg(DFmode, 32), sf33 = reg(SFmode, 33);
  EXPECT_EQ(hard_reg_count_for_mode(32, DFmode), 2);
  EXPECT_EQ(reg_overlap_mentioned_p(df32, sf33), 1);
  // A pseudo counts as one register even for a DImode value, while the same mode in hard register
  // 4 takes two.
  EXPECT_EQ(hard_reg_count_for_mode(80, DImode), 1);
  target_flags |= 0x200; // -mfp64
  EXPECT_EQ(hard_reg_count_for_mode(32, DFmode), 1);
  EXPECT_EQ(reg_overlap_mentioned_p(df32, sf33), 0);
  EXPECT_EQ(hard_reg_count_for_mode(4, DImode), 2);
}

// The range is half-open: asked about 5 to 6, a set whose source is register 6 gives 0. A plain
// register destination is no reference, but a register in a destination's address is, because the
// store reads it. Wide values count by the registers they cover: DImode in 4 holds 4 and 5, and
// its word 1 is register 5 alone.
TEST_F(Predicates, RefersToRegno) {
  rtx r5 = reg(SImode, 5);
  run({
      {"set dest not counted",
       [&] { return refers_to_regno_p(5, 6, set(r5, reg(SImode, 6)), nullptr); }, 0},
      {"mem dest address counted",
       [&] {
         return refers_to_regno_p(5, 6, set(gen_rtx(MEM, SImode, r5), reg(SImode, 6)), nullptr);
       },
       1},
      {"stack pointer refers to virtuals",
       [&] { return refers_to_regno_p(69, 70, stack_pointer_rtx, nullptr); }, 1},
      {"DImode pair", [&] { return refers_to_regno_p(5, 6, reg(DImode, 4), nullptr); }, 1},
      {"subreg word",
       [&] { return refers_to_regno_p(5, 6, gen_rtx(SUBREG, SImode, reg(DImode, 4), 1), nullptr); },
       1},
      {"subreg other word",
       [&] { return refers_to_regno_p(4, 5, gen_rtx(SUBREG, SImode, reg(DImode, 4), 1), nullptr); },
       0},
  });
  rtx s = set(reg(SImode, 6), r5);
  // The last argument names one operand location to leave out. Register 5 occurs only in the
  // source, so excluding that leaves nothing to find.
  EXPECT_EQ(refers_to_regno_p(5, 6, s, &set_src(s)), 0);
}

TEST_F(Predicates, SingleSetCountsLiveSetsOnly) {
  rtx r72 = reg(SImode, 72), r73 = reg(SImode, 73);
  rtx s1 = set(r72, cint(1)), s2 = set(r73, cint(2));
  rtx i1 = emit_insn(
      gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, s1, gen_rtx(CLOBBER, VOIDmode, reg(SImode, 31)))));
  EXPECT_EQ(single_set(i1), s1);
  rtx i2 = emit_insn(gen_rtx(PARALLEL, VOIDmode, gen_rtvec(2, s1, s2)));
  EXPECT_EQ(single_set(i2), nullptr);
  // The note marks the result of s1 as unused, which leaves s2 as the one live set of the same
  // insn that gave null just before.
  insn_reg_note_list(i2) = note_list(REG_UNUSED, r72, nullptr);
  EXPECT_EQ(single_set(i2), s2);
  rtx i3 = emit_insn(s1);
  EXPECT_EQ(single_set(i3), s1);
  EXPECT_EQ(single_set(emit_barrier()), nullptr);
}

TEST_F(Predicates, SetsBetweenInsns) {
  rtx r72 = reg(SImode, 72), r73 = reg(SImode, 73);
  rtx a = emit_insn(set(r72, cint(4)));
  rtx b = emit_insn(set(r73, gen_rtx(PLUS, SImode, r72, cint(1))));
  rtx call =
      emit_call_insn(gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, reg(SImode, 25)), cint(0)));
  // Register 4 does not occur in the call's pattern, so the rows that find it between b and c
  // depend on the usage list being searched as well.
  insn_call_usage_list(call) =
      gen_rtx(EXPR_LIST, VOIDmode, gen_rtx(USE, VOIDmode, reg(SImode, 4)), nullptr);
  rtx c = emit_insn(gen_rtx(CLOBBER, VOIDmode, r73));
  rtx d = emit_insn(set(reg(SImode, 74), r73));

  // The starting insn is left out of a range: r72 between b and d gives 0 although b itself reads
  // it. With the same insn at both ends there is nothing to search. A call is taken to set hard
  // register 8 and memory, but not a pseudo. The clobber in c counts as a set of r73 and not as a
  // reference to it.
  run({
      {"used between", [&] { return reg_used_between_p(r72, a, call); }, 1},
      {"not used between", [&] { return reg_used_between_p(r72, b, d); }, 0},
      {"used by call usage", [&] { return reg_used_between_p(reg(SImode, 4), b, c); }, 1},
      {"referenced by call usage", [&] { return reg_referenced_between_p(reg(SImode, 4), b, c); },
       1},
      {"set between", [&] { return reg_set_between_p(r73, a, call); }, 1},
      {"from equals to", [&] { return reg_set_between_p(r73, a, a); }, 0},
      {"call sets hard regs", [&] { return reg_set_p(reg(SImode, 8), call); }, 1},
      {"call sets memory", [&] { return reg_set_p(gen_rtx(MEM, SImode, r72), call); }, 1},
      {"call keeps pseudos", [&] { return reg_set_p(r72, call); }, 0},
      {"clobber sets", [&] { return reg_set_p(r73, c); }, 1},
      {"modified between",
       [&] { return modified_between_p(gen_rtx(PLUS, SImode, r73, cint(1)), a, d); }, 1},
      {"constant never modified", [&] { return modified_between_p(cint(1), a, d); }, 0},
      {"modified in", [&] { return modified_in_p(r72, a); }, 1},
      {"no labels", [&] { return no_labels_between_p(a, d); }, 1},
      {"referenced in source", [&] { return reg_referenced_p(r72, insn_pattern(b)); }, 1},
      {"dest not referenced", [&] { return reg_referenced_p(r73, insn_pattern(b)); }, 0},
      {"clobber not referenced", [&] { return reg_referenced_p(r73, insn_pattern(c)); }, 0},
  });
}

TEST_F(Predicates, WhatAStoreSets) {
  rtx r80 = reg(SImode, 80);
  rtx sp_store =
      emit_insn(set(stack_pointer_rtx, gen_rtx(PLUS, SImode, stack_pointer_rtx, cint(-8))));
  // This store changes the address in (mem r80), yet reg_set_p answers 0 for that MEM: the
  // question is whether the memory is written, not whether its address moves.
  rtx r80_store = emit_insn(set(r80, cint(0)));
  rtx concat = gen_rtx(CONCAT, SCmode, reg(SFmode, 90), reg(SFmode, 91));
  rtx concat_store = emit_insn(set(concat, reg(SCmode, 92)));
  run({
      {"sp store sets a virtual register",
       [&] { return reg_set_p(virtual_stack_vars_rtx, sp_store); }, 1},
      {"sp store sets sp", [&] { return reg_set_p(stack_pointer_rtx, sp_store); }, 1},
      {"register store sets no memory it addresses",
       [&] { return reg_set_p(gen_rtx(MEM, SImode, r80), r80_store); }, 0},
      {"register store sets the register", [&] { return reg_set_p(r80, r80_store); }, 1},
      {"concat store sets its part", [&] { return reg_set_p(reg(SFmode, 91), concat_store); }, 1},
      {"concat store leaves others", [&] { return reg_set_p(reg(SFmode, 93), concat_store); }, 0},
  });
}

TEST_F(Predicates, RegSetLast) {
  rtx r72 = reg(SImode, 72);
  rtx a = emit_insn(set(r72, cint(4)));
  rtx b = emit_insn(set(reg(SImode, 73), r72));
  // The constant 4 is the shared object at index 68, because the table keeps value 0 at index 64.
  // Comparing pointers is therefore enough.
  EXPECT_EQ(reg_set_last(r72, b), const_int_rtx[68]);
  emit_insn(gen_rtx(CLOBBER, VOIDmode, r72));
  rtx d = emit_insn(set(reg(SImode, 74), r72));
  EXPECT_EQ(reg_set_last(r72, d), nullptr);
  (void)a;

  // A hard register: the search stops at a call.
  rtx h = reg(SImode, 8);
  // The call below may overwrite register 8, so the 7 stored here must not be reported as its
  // value afterwards.
  emit_insn(set(h, cint(7)));
  emit_call_insn(gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, reg(SImode, 25)), cint(0)));
  rtx e = emit_insn(set(reg(SImode, 75), h));
  EXPECT_EQ(reg_set_last(h, e), nullptr);
}

TEST_F(Predicates, NoteStoresStripsWrappers) {
  // Static, so that the lambda can reach it without a capture. Its contents then survive a
  // repeated run of the test, hence the clear.
  static std::vector<rtx> seen;
  seen.clear();
  rtx r81 = reg(SImode, 81);
  rtx dest = gen_rtx(STRICT_LOW_PART, VOIDmode, gen_rtx(SUBREG, QImode, r81, 0));
  rtx hard_sub = gen_rtx(SUBREG, SImode, reg(DImode, 4), 1);
  // Three elements but two stores: the USE is passed over, and the set is reported as r81 once its
  // STRICT_LOW_PART and SUBREG are peeled off.
  rtx par = gen_rtx(PARALLEL, VOIDmode,
                    gen_rtvec(3, set(dest, cint(1)), gen_rtx(CLOBBER, VOIDmode, hard_sub),
                              gen_rtx(USE, VOIDmode, r81)));
  note_stores(par, [](rtx d, rtx) { seen.push_back(d); });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], hard_sub); // last to first; a hard subreg stays
  EXPECT_EQ(seen[1], r81);
}

TEST_F(Predicates, DeadOrSetAndNotes) {
  // DImode in 4 takes registers 4 and 5. The insn sets 4 and its note says 5 dies, so between them
  // they account for the whole value.
  rtx r4di = reg(DImode, 4);
  rtx insn = emit_insn(set(reg(SImode, 4), cint(0)));
  insn_reg_note_list(insn) = note_list(REG_DEAD, reg(SImode, 5), nullptr);
  EXPECT_EQ(dead_or_set_p(insn, r4di), 1);
  EXPECT_EQ(dead_or_set_regno_p(insn, 6), 0);
  EXPECT_EQ(dead_or_set_p(insn, cc0_rtx), 1);
  EXPECT_NE(find_regno_note(insn, REG_DEAD, 5), nullptr);
  EXPECT_EQ(find_regno_note(insn, REG_DEAD, 4), nullptr);
  rtx note = find_reg_note(insn, REG_DEAD, nullptr);
  ASSERT_NE(note, nullptr);
  remove_note(insn, note);
  EXPECT_EQ(insn_reg_note_list(insn), nullptr);
  // The note is already unlinked, so removing it again must end the process. That happens in the
  // death test's child, and the checks below still run.
  EXPECT_DEATH(remove_note(insn, note), "");

  rtx call =
      emit_call_insn(gen_rtx(CALL, VOIDmode, gen_rtx(MEM, SImode, reg(SImode, 25)), cint(0)));
  // The DImode clobber of 8 also covers 9, which is why both lookups of 9 succeed. The kind must
  // match too: asking for a USE of 9 gives 0.
  insn_call_usage_list(call) =
      gen_rtx(EXPR_LIST, VOIDmode, gen_rtx(CLOBBER, VOIDmode, reg(DImode, 8)), nullptr);
  EXPECT_EQ(find_regno_fusage(call, CLOBBER, 9), 1);
  EXPECT_EQ(find_reg_fusage(call, CLOBBER, reg(SImode, 9)), 1);
  EXPECT_EQ(find_reg_fusage(call, USE, reg(SImode, 9)), 0);
  EXPECT_EQ(find_reg_fusage(call, CLOBBER, reg(SImode, 90)), 0);
  EXPECT_EQ(dead_or_set_regno_p(call, 8), 1);
}

TEST_F(Predicates, Replacement) {
  rtx r80 = reg(SImode, 80), r81 = reg(SImode, 81);
  rtx pat = set(gen_rtx(MEM, SImode, r80), gen_rtx(PLUS, SImode, r80, r80));
  replace_rtx(pat, r80, r81);
  EXPECT_EQ(xexp(set_dest(pat), 0), r81);
  EXPECT_EQ(xexp(set_src(pat), 1), r81);

  // Indexed by register number, with null meaning that the register is kept. The 100 passed to
  // replace_regs is this array's length.
  rtx map[100] = {};
  map[81] = reg(SImode, 5);
  rtx sub = gen_rtx(SUBREG, SImode, reg(DImode, 90), 1);
  map[82] = sub;
  rtx p2 = set(r81, gen_rtx(PLUS, SImode, r81, reg(SImode, 82)));
  replace_regs(p2, map, 100, 0);
  EXPECT_EQ(set_dest(p2), r81); // destinations kept without replace_dest
  EXPECT_EQ(reg_number(xexp(set_src(p2), 0)), 5);
  rtx copied = xexp(set_src(p2), 1);
  // The mapped SUBREG goes in as a copy, so a later in-place edit of the pattern cannot alter the
  // map entry, which is used again below.
  EXPECT_NE(copied, sub);
  EXPECT_TRUE(rtx_equal_p(copied, sub));
  // Only the destination changes in this pass: the source by now holds registers 5 and 90, whose
  // map entries are null.
  replace_regs(p2, map, 100, 1);
  EXPECT_EQ(reg_number(set_dest(p2)), 5);

  // The register inside this SUBREG maps to a SUBREG itself. The two are folded, not nested: word
  // 0 here plus word 1 of the replacement gives word 1 of register 90, and inner is edited in
  // place.
  rtx inner = gen_rtx(SUBREG, HImode, reg(SImode, 82), 0);
  rtx p3 = set(reg(SImode, 83), inner);
  replace_regs(p3, map, 100, 0);
  EXPECT_EQ(set_src(p3), inner);
  EXPECT_EQ(subreg_word(inner), 1);
  EXPECT_EQ(reg_number(subreg_reg(inner)), 90);
}

} // namespace

namespace {

using MorePredicates = RtlTest;

TEST_F(MorePredicates, FindLastValue) {
  rtx r72 = reg(SImode, 72), r73 = reg(SImode, 73);
  rtx label = gen_label_rtx();
  emit_label(label);
  rtx setter = emit_insn(set(r72, gen_rtx(PLUS, SImode, r73, cint(4))));
  emit_insn(set(reg(SImode, 80), cint(0)));
  rtx use = emit_insn(set(reg(SImode, 81), r72));
  // Passed by address as both input and output: the search goes back from this insn, and on
  // success the variable is moved to the insn that set the value.
  rtx where = use;
  rtx v = find_last_value(r72, &where, use);
  EXPECT_EQ(v, set_src(insn_pattern(setter)));
  EXPECT_EQ(where, setter);

  // A change of what the value depends on hides it.
  emit_insn(set(r73, cint(9)));
  // The source r73 + 4 was computed from the old r73. With r73 now 9 it would read as 13, so it no
  // longer describes r72; the query returns the register itself and leaves where alone.
  rtx use2 = emit_insn(set(reg(SImode, 82), r72));
  where = use2;
  EXPECT_EQ(find_last_value(r72, &where, use2), r72);
  EXPECT_EQ(where, use2);
}

} // namespace
