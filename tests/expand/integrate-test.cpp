// The inliner's decision and the saving of a function's RTL: the refusal
// reasons in their order, the parameters' readonly marks, the inline header,
// the copy that is compiled when the function is also written now, the
// saved form of constant-pool references, and the origin and abstract marks
// of declaration trees.
#include <string>

#include <gtest/gtest.h>

#include "expand/function.h"
#include "expand/integrate.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "stmt-test-support.h"
#include "tree/tree.h"

namespace {

using stmt_test::StmtTest;

// Builds small functions by hand and checks whether the inliner refuses them and what is kept when
// their RTL is saved. Most tests make a function with start_function, give it a type, emit insns,
// then call function_cannot_inline_p through reason() or one of the save_for_inline functions,
// whose result is the header in the function's saved_insns. The decision depends on global facts
// about the current function, so these are cleared before a test and again wherever one test
// builds several functions in a row. The last test works on declaration trees alone and emits no
// insns.
struct InlineTest : StmtTest {
  tree fn = nullptr;

  void SetUp() override {
    StmtTest::SetUp();
    as_type(void_type_node)->size = size_zero_node;
    clear_function_facts();
  }
  // The facts are plain globals that stay set until something clears them. SetUp calls this, and
  // so does the refusal table before each row, or the fact set for one row would decide the next.
  void clear_function_facts() {
    current_function_varargs = 0;
    current_function_calls_alloca = 0;
    current_function_contains_functions = 0;
    current_function_has_nonlocal_goto = 0;
    current_function_returns_pcc_struct = 0;
    current_function_uses_const_pool = 0;
    forced_labels = nullptr;
    last_parm_insn = nullptr;
    max_parm_reg = first_ordinary_pseudo;
  }
  // forced_labels and last_parm_insn point at rtl made by the test, so they are dropped before the
  // base fixture is torn down. The remaining facts are left to the next SetUp.
  void TearDown() override {
    forced_labels = nullptr;
    current_function_uses_const_pool = 0;
    last_parm_insn = nullptr;
    StmtTest::TearDown();
  }

  // A null type stands for int_type. The declaration gets a new pseudo of the type's mode, so
  // declarations made one after the other have different registers, and build_chain takes the
  // later one as the highest.
  tree parm(const char *name, tree type = nullptr) {
    if (type == nullptr)
      type = int_type;
    tree p = build_decl(parm_decl, get_identifier(name), type);
    as_decl(p)->rtl = gen_reg_rtx(as_type(type)->mode);
    return p;
  }
  // A function of two int parameters with a prototype (ending in void, or
  // in an ellipsis).
  tree two_parm_function(bool ellipsis = false) {
    // The elements of a braced list are evaluated from left to right, so a gets its pseudo before
    // b.
    fn = start_function(int_type, {parm("a"), parm("b")});
    // An argument list that ends without void_type_node stands for an ellipsis, while a null list,
    // as other tests use it, stands for no prototype.
    tree tail = ellipsis ? nullptr : tree_cons(nullptr, void_type_node, nullptr);
    tree args = tree_cons(nullptr, int_type, tree_cons(nullptr, int_type, tail));
    fn->type = build_function_type(int_type, args);
    return fn;
  }
  // Adds exactly n insns that set hard register 2, so a test can bring a function to a chosen
  // size.
  void emit_sets(int n) {
    for (int i = 0; i < n; i++)
      emit_insn(gen_rtx(SET, VOIDmode, gen_rtx(REG, SImode, 2), gen_const_int(i)));
  }
  // A null result means that nothing stands against inlining. It becomes the empty string, so
  // accepted and refused functions can be compared in the same way.
  std::string reason() {
    const char *r = function_cannot_inline_p(fn);
    return r ? r : "";
  }
};

// Most rows set a single fact and show its message. Two rows set two facts at once, and there the
// message tells which of them is tested first.
TEST_F(InlineTest, RefusalsComeInTheirOrder) {
  struct row {
    const char *what;
    // The lambdas capture nothing, so they convert to plain function pointers; what they change
    // are globals.
    void (*set)(InlineTest &);
    const char *message;
  };
  const row rows[] = {
      {"nothing in the way", [](InlineTest &) {}, ""},
      {"varargs", [](InlineTest &) { current_function_varargs = 1; },
       "varargs function cannot be inline"},
      {"alloca before nested functions",
       [](InlineTest &) {
         // With both facts set the answer names alloca, while nested functions alone, in the next
         // row, give their own message.
         current_function_calls_alloca = 1;
         current_function_contains_functions = 1;
       },
       "function using alloca cannot be inline"},
      {"nested functions", [](InlineTest &) { current_function_contains_functions = 1; },
       "function with nested functions cannot be inline"},
      {"pcc struct return", [](InlineTest &) { current_function_returns_pcc_struct = 1; },
       "inline functions not supported for this return value type"},
      {"label addresses",
       [](InlineTest &) { forced_labels = gen_rtx(EXPR_LIST, VOIDmode, gen_label_rtx(), nullptr); },
       "function with label addresses used in initializers cannot inline"},
      {"nonlocal goto", [](InlineTest &) { current_function_has_nonlocal_goto = 1; },
       "function with nonlocal goto cannot be inline"},
      {"nonlocal goto after label addresses",
       [](InlineTest &) {
         // The goto is set first and the label list second, yet the label message is expected: the
         // order of the tests counts, not the order in which facts arise.
         current_function_has_nonlocal_goto = 1;
         forced_labels = gen_rtx(EXPR_LIST, VOIDmode, gen_label_rtx(), nullptr);
       },
       "function with label addresses used in initializers cannot inline"},
  };
  for (const row &r : rows) {
    // The old facts go before the function is built and the row's own fact comes last, so nothing
    // in between can wipe it.
    clear_function_facts();
    two_parm_function();
    r.set(*this);
    EXPECT_EQ(reason(), r.message) << r.what;
  }
}

// The same function is asked twice. Its type first ends in an ellipsis, which refuses although
// current_function_varargs is 0; then the argument list is null and the refusal is gone.
TEST_F(InlineTest, AnEllipsisRefusesButAMissingPrototypeDoesNot) {
  two_parm_function(true);
  EXPECT_EQ(reason(), "varargs function cannot be inline");
  fn->type = build_function_type(int_type, nullptr);
  EXPECT_EQ(reason(), "");
}

TEST_F(InlineTest, SizeCountsOnlyForFunctionsNotDeclaredInline) {
  // Two parameters: 80 insns at most, and a largest uid above 240 refuses
  // before the insns are counted.
  two_parm_function();
  rtx setup = emit_insn(gen_rtx(USE, VOIDmode, gen_rtx(REG, SImode, 4)));
  // Marks the end of the parameter set-up, so that the sets emitted next belong to the body.
  last_parm_insn = setup;
  emit_sets(79);
  // Emitting insns uses up uids, so the number is put in place after the sets. At 200 it stays
  // below the bound of 240 and the count decides: 79 sets pass, and the 80th, added below,
  // refuses.
  cur_insn_uid = 200;
  EXPECT_EQ(reason(), "");
  emit_sets(1);
  cur_insn_uid = 200;
  EXPECT_EQ(reason(), "function too large to be inline");
  // 241 is just above 240, three times 80. The struct return is set as well, and the size message
  // still wins, so size is tested before the return convention.
  cur_insn_uid = 241;
  current_function_returns_pcc_struct = 1;
  EXPECT_EQ(reason(), "function too large to be inline");
  // Once the function is declared inline its size no longer matters, and the struct return behind
  // it comes to light. With that cleared too, the same 80 sets and uid 241 are accepted.
  as_decl(fn)->inline_flag = 1;
  EXPECT_EQ(reason(), "inline functions not supported for this return value type");
  current_function_returns_pcc_struct = 0;
  EXPECT_EQ(reason(), "");
}

// open_type has a mode but is never given a size, which is what makes it count as varying. The
// union has a constant size of 32 bits, so its refusal can come from the transparent_union mark
// alone.
TEST_F(InlineTest, VaryingSizesAndTransparentUnions) {
  tree open_type = make_node(record_type);
  as_type(open_type)->mode = SImode;
  tree un = make_node(union_type);
  as_type(un)->mode = SImode;
  as_type(un)->size = build_int_2(32, 0);
  as_type(un)->transparent_union = 1;

  fn = start_function(int_type, {parm("a")});
  fn->type = build_function_type(open_type, nullptr);
  EXPECT_EQ(reason(), "function with varying-size return value cannot be inline");

  fn = start_function(int_type, {parm("a"), parm("b", open_type)});
  fn->type = build_function_type(int_type, nullptr);
  EXPECT_EQ(reason(), "function with varying-size parameter cannot be inline");

  // Both parameters would refuse. The union stands first and its message is the one given,
  // although b has no size.
  fn = start_function(int_type, {parm("a", un), parm("b", open_type)});
  fn->type = build_function_type(int_type, nullptr);
  EXPECT_EQ(reason(), "function with transparent unit parameter cannot be inline");
}

// A chain: the first note, the parameter set-up storing both parameter
// pseudos, a body storing b, a label, a jump to it and a deleted note.
struct SavedChain {
  // The nodes are kept by pointer because the tests compare identity: whether saving left an
  // object in place or put a new one there.
  tree a, b;
  rtx first, setup_end, body_set, label, jump;
};

// Leaves the globals as they would be at the end of a function: last_parm_insn at the boundary
// between set-up and body, and max_parm_reg one above the parameters' pseudos.
SavedChain build_chain(InlineTest &t) {
  SavedChain c;
  c.a = t.parm("a");
  c.b = t.parm("b");
  t.fn = t.start_function(t.int_type, {c.a, c.b});
  t.fn->type = build_function_type(t.int_type, nullptr);
  // With no return label present, saving has to make one and emit it at the end, which the first
  // test below checks.
  return_label = nullptr;
  c.first = get_insns();
  // The insns use the very register objects held by the declarations, so a store can be traced to
  // its parameter and a copy can be told from the original.
  rtx ra = as_decl(c.a)->rtl, rb = as_decl(c.b)->rtl;
  emit_insn(gen_rtx(SET, VOIDmode, ra, gen_rtx(REG, SImode, 4)));
  c.setup_end = emit_insn(gen_rtx(SET, VOIDmode, rb, gen_rtx(REG, SImode, 5)));
  // Stores up to this insn are the parameters' arrival and do not cost them the readonly mark;
  // later stores do. The next insn is the one the header gives as first of the body.
  last_parm_insn = c.setup_end;
  // b was made after a, so one more than b's number bounds both pseudos.
  max_parm_reg = reg_number(rb) + 1;
  c.body_set = emit_insn(gen_rtx(SET, VOIDmode, rb, gen_rtx(PLUS, SImode, rb, ra)));
  c.label = gen_label_rtx();
  // The target is reachable through the LABEL_REF in the pattern; the insn's separate target field
  // is not filled in here.
  c.jump = emit_jump_insn(gen_rtx(SET, VOIDmode, pc_rtx, gen_rtx(LABEL_REF, VOIDmode, c.label)));
  emit_barrier();
  // Has no effect on the code. It is here because a copied chain leaves such notes out.
  emit_note(nullptr, NOTE_INSN_DELETED);
  emit_label(c.label);
  emit_insn(gen_rtx(SET, VOIDmode, gen_rtx(REG, SImode, 2), ra));
  return c;
}

TEST_F(InlineTest, SavingWithoutCopyKeepsTheChainAndMarksReadonlyParameters) {
  return_label = nullptr;
  SavedChain c = build_chain(*this);
  int first_label = get_first_label_num();
  save_for_inline_nocopy(fn);

  rtx head = as_decl(fn)->saved_insns;
  ASSERT_NE(head, nullptr);
  ASSERT_EQ(head->code, INLINE_HEADER);
  EXPECT_EQ(get_insns(), c.first);
  EXPECT_EQ(header_first_insn(head), c.first);
  EXPECT_EQ(header_first_body_insn(head), c.body_set);
  EXPECT_EQ(header_first_label_number(head), first_label);
  // The return label was made and emitted first, inside the label range.
  ASSERT_NE(return_label, nullptr);
  EXPECT_EQ(get_last_insn(), return_label);
  EXPECT_LT(code_label_number(return_label), header_last_label_number(head));
  EXPECT_EQ(header_max_parm_reg(head), reg_number(as_decl(c.b)->rtl) + 1);
  EXPECT_GT(insn_uid(head), insn_uid(return_label));
  ASSERT_EQ(rtvec_count(header_parm_vector(head)), 2);
  // The vector holds the declaration's own register object, not an equal one.
  EXPECT_EQ(rtvec_elem(header_parm_vector(head), 0), as_decl(c.a)->rtl);
  // a is stored only by the set-up insns; b also in the body.
  EXPECT_TRUE(c.a->readonly);
  EXPECT_FALSE(c.b->readonly);
}

// A CLOBBER gives the register no useful value but still counts as a store. Without it a would be
// marked readonly, as in the test above.
TEST_F(InlineTest, AClobberInTheBodyClearsTheReadonlyMark) {
  return_label = nullptr;
  SavedChain c = build_chain(*this);
  emit_insn(gen_rtx(CLOBBER, VOIDmode, as_decl(c.a)->rtl));
  save_for_inline_nocopy(fn);
  EXPECT_FALSE(c.a->readonly);
}

// After a copying save the header owns the original chain, and the current chain, get_insns(), is
// a new one meant for compilation. The test walks both side by side, then looks at registers,
// labels and declarations in turn.
TEST_F(InlineTest, CopyingGivesTheCompiledCopyNewRegsAndLabels) {
  return_label = nullptr;
  SavedChain c = build_chain(*this);
  tree blk = make_node(block);
  // A memory location rather than a register, so that the copied declaration can be seen to have
  // rtl of its own.
  tree local = var("x", int_type, gen_rtx(MEM, SImode, gen_rtx(REG, SImode, 29)));
  as_block(blk)->vars = local;
  as_decl(fn)->initial = blk;
  rtx old_b = as_decl(c.b)->rtl;
  int regno_b = reg_number(old_b);

  save_for_inline_copying(fn);

  rtx head = as_decl(fn)->saved_insns;
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(header_first_insn(head), c.first);
  EXPECT_EQ(header_block_tree(head), blk);
  rtx copy = get_insns();
  ASSERT_NE(copy, c.first);
  // Same uids in the same order, without the deleted note.
  rtx old_insn = c.first;
  rtx new_insn = copy;
  int copied = 0;
  while (old_insn) {
    // Deleted notes are passed over in the old chain only, since they have no partner in the copy.
    // The first insn is exempt: it is expected in the copy whatever its kind.
    if (old_insn->code == NOTE && note_line_or_kind(old_insn) == NOTE_INSN_DELETED &&
        old_insn != c.first) {
      old_insn = insn_next(old_insn);
      continue;
    }
    ASSERT_NE(new_insn, nullptr);
    EXPECT_EQ(insn_uid(new_insn), insn_uid(old_insn));
    EXPECT_EQ(new_insn->code, old_insn->code);
    EXPECT_NE(new_insn, old_insn);
    old_insn = insn_next(old_insn);
    new_insn = insn_next(new_insn);
    copied++;
  }
  // Both chains must run out together. The count guards against a walk that ended early and
  // compared next to nothing.
  EXPECT_EQ(new_insn, nullptr);
  EXPECT_GT(copied, 5);
  // The copy is a chain of its own: backward links match, and no copied
  // jump carries a target label before jump optimisation sets one.
  EXPECT_EQ(insn_previous(copy), nullptr);
  // The loop above follows forward links alone, so the backward ones are checked separately.
  for (rtx walk = copy; insn_next(walk) != nullptr; walk = insn_next(walk)) {
    EXPECT_EQ(insn_previous(insn_next(walk)), walk);
    if (walk->code == JUMP_INSN) {
      EXPECT_EQ(insn_jump_target_label(walk), nullptr);
    }
  }

  // The body's set of b works on a new reg object with the same number.
  rtx body_copy = insn_next(insn_next(insn_next(copy)));
  // Three steps lead past the opening note and the two set-up insns; the uid confirms that the
  // walk landed on the partner of body_set.
  ASSERT_EQ(insn_uid(body_copy), insn_uid(c.body_set));
  rtx dest = set_dest(insn_pattern(body_copy));
  EXPECT_NE(dest, old_b);
  EXPECT_EQ(reg_number(dest), regno_b);
  // The number now leads to the compiled copy's register, while the saved insn below still holds
  // the old object.
  EXPECT_EQ(regno_reg_rtx[regno_b], dest);
  EXPECT_EQ(set_dest(insn_pattern(c.body_set)), old_b);

  // The jump goes to the copy of the label, a label of another number.
  rtx jump_copy = insn_next(body_copy);
  rtx target = label_ref_label(set_src(insn_pattern(jump_copy)));
  EXPECT_NE(target, c.label);
  EXPECT_NE(code_label_number(target), code_label_number(c.label));
  EXPECT_EQ(insn_uid(target), insn_uid(c.label));
  // Finding the label by walking on from the jump shows that it was placed in the new chain, not
  // merely created.
  rtx walk = jump_copy;
  while (walk && walk != target)
    walk = insn_next(walk);
  EXPECT_EQ(walk, target);

  // The declarations are copies whose origin is the saved one.
  tree new_blk = as_decl(fn)->initial;
  EXPECT_NE(new_blk, blk);
  EXPECT_EQ(as_block(new_blk)->abstract_origin, blk);
  tree new_local = as_block(new_blk)->vars;
  EXPECT_NE(new_local, local);
  EXPECT_EQ(as_decl(new_local)->abstract_origin, local);
  EXPECT_NE(as_decl(new_local)->rtl, as_decl(local)->rtl);
  // The function's own node is not copied. It is its own origin, and its argument list and block
  // tree are replaced by the copies.
  EXPECT_EQ(as_decl(fn)->abstract_origin, fn);
  tree new_a = as_decl(fn)->arguments;
  EXPECT_NE(new_a, c.a);
  EXPECT_EQ(as_decl(new_a)->abstract_origin, c.a);
  // The marks are looked for on the original parameters, which belong to the saved form.
  EXPECT_TRUE(c.a->readonly);
  EXPECT_FALSE(c.b->readonly);
}

// The same pool entry is used in three ways: read in its own mode, read in a narrower mode, and
// taken as an address. After saving, each use holds the constant itself and no longer refers to
// the pool.
TEST_F(InlineTest, PoolReferencesAreSavedAsTheConstantItself) {
  return_label = nullptr;
  // Must come before force_const_mem, which records the constant.
  init_const_rtx_hash_table();
  fn = start_function(int_type, {});
  fn->type = build_function_type(int_type, nullptr);
  rtx value = gen_const_int(0x12345);
  rtx mem = force_const_mem(SImode, value);
  current_function_uses_const_pool = 1;
  rtx same_mode = emit_insn(gen_rtx(SET, VOIDmode, gen_rtx(REG, SImode, 2), mem));
  rtx narrower = emit_insn(
      gen_rtx(SET, VOIDmode, gen_rtx(REG, HImode, 3), gen_rtx(MEM, HImode, mem_address(mem))));
  rtx address = emit_insn(gen_rtx(SET, VOIDmode, gen_rtx(REG, SImode, 4), mem_address(mem)));
  save_for_inline_nocopy(fn);

  rtx src = set_src(insn_pattern(same_mode));
  ASSERT_EQ(src->code, CONST);
  EXPECT_TRUE(saved_pool_reference(src));
  EXPECT_EQ(get_mode(src), SImode);
  EXPECT_EQ(xexp(src, 0), value);

  src = set_src(insn_pattern(narrower));
  // The inner CONST keeps SImode, the mode in which the constant was pooled, and the SUBREG gives
  // the HImode of the reference. Both nodes carry the mark, which sets them apart from ordinary
  // ones of the same code.
  ASSERT_EQ(src->code, SUBREG);
  EXPECT_TRUE(saved_pool_reference(src));
  EXPECT_EQ(get_mode(src), HImode);
  ASSERT_EQ(subreg_reg(src)->code, CONST);
  EXPECT_TRUE(saved_pool_reference(subreg_reg(src)));
  EXPECT_EQ(get_mode(subreg_reg(src)), SImode);

  src = set_src(insn_pattern(address));
  // An ADDRESS node tells a use of the entry's address from a use of its value, though both hold
  // the same constant.
  ASSERT_EQ(src->code, ADDRESS);
  EXPECT_TRUE(saved_pool_reference(src));
  EXPECT_EQ(xexp(src, 0), value);
}

// The tree is outer, holding x, with inner, holding y, and its sibling copied, holding z, as
// subblocks. copied already has an origin, so the origin walk must stop there, while the abstract
// marks must go on into it.
TEST_F(InlineTest, OriginsStopWhereOneIsSetAndAbstractMarksCoverTheTree) {
  tree p = parm("p");
  fn = start_function(int_type, {p});
  tree outer = make_node(block);
  tree inner = make_node(block);
  tree copied = make_node(block);
  tree x = var("x", int_type);
  tree y = var("y", int_type);
  tree z = var("z", int_type);
  as_block(outer)->vars = x;
  as_block(outer)->subblocks = inner;
  // Subblocks are linked through chain, so this makes copied a sibling of inner, not its child.
  inner->chain = copied;
  as_block(inner)->vars = y;
  as_block(copied)->vars = z;
  as_block(copied)->abstract_origin = inner;
  as_decl(fn)->initial = outer;

  set_decl_origin_self(fn);
  EXPECT_EQ(as_decl(fn)->abstract_origin, fn);
  EXPECT_EQ(as_decl(p)->abstract_origin, p);
  EXPECT_EQ(as_block(outer)->abstract_origin, outer);
  EXPECT_EQ(as_decl(x)->abstract_origin, x);
  EXPECT_EQ(as_decl(y)->abstract_origin, y);
  // The copied block keeps its origin; its declarations are left alone.
  EXPECT_EQ(as_block(copied)->abstract_origin, inner);
  EXPECT_EQ(as_decl(z)->abstract_origin, nullptr);

  set_decl_abstract_flags(fn, 1);
  EXPECT_TRUE(as_decl(fn)->abstract);
  EXPECT_TRUE(as_decl(p)->abstract);
  EXPECT_TRUE(as_block(copied)->abstract_flag);
  EXPECT_TRUE(as_decl(z)->abstract);
  // The value 1 set the marks and 2 takes them off again, down to the inner block and its
  // variable.
  set_decl_abstract_flags(fn, 2);
  EXPECT_FALSE(as_decl(fn)->abstract);
  EXPECT_FALSE(as_block(inner)->abstract_flag);
  EXPECT_FALSE(as_decl(y)->abstract);
}

} // namespace
