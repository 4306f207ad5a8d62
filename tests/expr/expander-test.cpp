// The dispatcher: arithmetic, conversions, ignored values, increments,
// conditional expressions, truth values and assignments, as the insn chains
// they give.
#include "expander-support.h"

#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/fold-const.h"

namespace expr_test {
namespace {

using ExpandTest = ExprTest;

TEST_F(ExpandTest, ArithmeticAndAssignments) {
  tree a, b, u, c8, x, y;
  auto locals = [&] {
    a = local("a", int_type);    // r72
    b = local("b", int_type);    // r73
    u = local("u", uint_type);   // r74
    c8 = local("c8", char_type); // r75
    x = local("x", llong_type);  // r76
    y = local("y", llong_type);  // r77
  };
  run_cases({
      {"a = a + b",
       [&] {
         locals();
         stmt(assign(a, bin(plus_expr, int_type, a, b)));
       },
       "(set r72 (plus r72 r73))\n"},
      // An unsigned subtraction of a constant is the signed sum of the
      // negated constant.
      {"u = u - 5",
       [&] {
         locals();
         stmt(assign(u, bin(minus_expr, uint_type, u, cst(5, uint_type))));
       },
       "(set r74 (plus r74 -5))\n"},
      {"a += 3",
       [&] {
         locals();
         stmt(assign(a, bin(plus_expr, int_type, a, cst(3))));
       },
       "(set r72 (plus r72 3))\n"},
      {"a = -a, a = ~b, a = b << 3",
       [&] {
         locals();
         stmt(assign(a, un(negate_expr, int_type, a)));
         stmt(assign(a, un(bit_not_expr, int_type, b)));
         stmt(assign(a, bin(alshift_expr, int_type, b, cst(3))));
       },
       "(set r72 (neg r72))\n"
       "(set r72 (not r73))\n"
       "(set r72 (ashift r73 3))\n"},
      {"c8 = a, a = c8",
       [&] {
         locals();
         stmt(assign(c8, build1(nop_expr, char_type, a)));
         stmt(assign(a, build1(nop_expr, int_type, c8)));
       },
       "(set r75 (subreg r72 0))\n"
       "(set r78 (ashift (subreg r75 0) 24))\n"
       "(set r72 (ashiftrt r78 24))\n"},
      {"x = x + y in long long",
       [&] {
         locals();
         stmt(assign(x, bin(plus_expr, llong_type, x, y)));
       },
       "(parallel (set r76 (plus r76 r77)) (clobber r78))\n"},
      // A max without a max pattern: a into the target (here a itself), a
      // ge test and branch over the move of b.
      {"a = max (a, b)",
       [&] {
         locals();
         stmt(assign(a, bin(max_expr, int_type, a, b)));
       },
       "(set r78 (lt r72 r73))\n"
       "jump (set pc (if_then_else (ne r78 0) pc L1))\n"
       "(set r72 r73)\n"
       "L1:\n"},
  });
}

TEST_F(ExpandTest, FloatingValuesAndConversions) {
  run_cases({{"d = d + (double) i; i = (int) d",
              [&] {
                tree d = local("d", double_type);
                tree i = local("i", int_type);
                stmt(assign(d, bin(plus_expr, double_type, d, build1(float_expr, double_type, i))));
                stmt(assign(i, build1(fix_trunc_expr, int_type, d)));
              },
              "(set r74 (float r73))\n"
              "(set r72 (plus r72 r74))\n"
              "(parallel (set r73 (fix r72)) (clobber (scratch)) (clobber (scratch)))\n"}});
}

TEST_F(ExpandTest, IgnoredValuesEmitOnlyTheirEffects) {
  tree a, b, vp;
  auto locals = [&] {
    a = local("a", int_type);
    b = local("b", int_type);
    vp = local("vp", ptr(int_type));
  };
  run_cases({
      {"a + b",
       [&] {
         locals();
         stmt(bin(plus_expr, int_type, a, b));
       },
       ""},
      // The operands of an ignored sum are still expanded for their effects.
      {"a + b++",
       [&] {
         locals();
         stmt(bin(plus_expr, int_type, a, inc(postincrement_expr, b)));
       },
       "(set r73 (plus r73 1))\n"},
      // An ignored volatile read happens once, into a register.
      {"*vp (volatile)",
       [&] {
         locals();
         tree r = deref(vp);
         r->volatile_flag = 1;
         r->side_effects = 1;
         stmt(r);
       },
       "(set r75 (mem r74))\n"},
      // An ignored && whose second operand has no effects is its first.
      {"a++ && b",
       [&] {
         locals();
         stmt(bin(truth_andif_expr, int_type, inc(postincrement_expr, a), b));
       },
       "(set r72 (plus r72 1))\n"},
  });
  EXPECT_EQ(value(bin(plus_expr, int_type, a, b), const0_rtx), const0_rtx);
}

TEST_F(ExpandTest, Increments) {
  tree a, b;
  auto locals = [&] {
    a = local("a", int_type);
    b = local("b", int_type);
  };
  run_cases({
      // The add of a post-increment is queued behind the use of the old
      // value.
      {"a = b++",
       [&] {
         locals();
         stmt(assign(a, inc(postincrement_expr, b)));
       },
       "(set r72 r73)\n"
       "(set r73 (plus r73 1))\n"},
      {"a = ++b",
       [&] {
         locals();
         stmt(assign(a, inc(preincrement_expr, b)));
       },
       "(set r73 (plus r73 1))\n"
       "(set r72 r73)\n"},
      // A decrement by a constant adds the negated constant.
      {"b -= 4 as a decrement",
       [&] {
         locals();
         stmt(inc(predecrement_expr, b, 4));
       },
       "(set r73 (plus r73 -4))\n"},
  });
  // The queued add is emitted only when the queue is flushed.
  init_emit();
  tree c = local("c", int_type);
  rtx old = value(inc(postincrement_expr, c));
  EXPECT_EQ(old->code, QUEUED);
  EXPECT_EQ(listing(), "");
  emit_queue();
  EXPECT_EQ(listing(), "(set r72 (plus r72 1))\n");
}

TEST_F(ExpandTest, ConditionalExpressions) {
  tree a, b;
  auto locals = [&] {
    a = local("a", int_type);
    b = local("b", int_type);
  };
  run_cases({
      // c ? b + 1 : b is b plus the truth value of c, with no branch.
      {"a = a < b ? b + 1 : b",
       [&] {
         locals();
         tree c = bin(lt_expr, int_type, a, b);
         stmt(assign(a, build(cond_expr, int_type, c, bin(plus_expr, int_type, b, cst(1)), b)));
       },
       "(set r74 (lt r72 r73))\n"
       "(set r74 (plus r74 r73))\n"
       "(set r72 r74)\n"},
      {"a = a > 0 ? 7 : b",
       [&] {
         locals();
         tree c = bin(gt_expr, int_type, a, cst(0));
         stmt(assign(a, build(cond_expr, int_type, c, cst(7), b)));
       },
       "jump (set pc (if_then_else (le r72 0) L1 pc))\n"
       "(set r74 7)\n"
       "jump (set pc L2)\n"
       "barrier\n"
       "L1:\n"
       "(set r74 r73)\n"
       "L2:\n"
       "(set r72 r74)\n"},
      // A comparison as a value is a branch-free sequence; the
      // short-circuit operators clear the target and jump over the store
      // of 1.
      {"a = a == b",
       [&] {
         locals();
         stmt(assign(a, bin(eq_expr, int_type, a, b)));
       },
       "(set r74 (xor r72 r73))\n"
       "(set r72 (ltu r74 1))\n"},
      {"a = a && b",
       [&] {
         locals();
         stmt(assign(a, bin(truth_andif_expr, int_type, a, b)));
       },
       "(set r74 0)\n"
       "jump (set pc (if_then_else (eq r72 0) L1 pc))\n"
       "jump (set pc (if_then_else (eq r73 0) L1 pc))\n"
       "(set r74 1)\n"
       "L1:\n"
       "(set r72 r74)\n"},
      {"a = a || b",
       [&] {
         locals();
         stmt(assign(a, bin(truth_orif_expr, int_type, a, b)));
       },
       "(set r74 0)\n"
       "jump (set pc (if_then_else (ne r72 0) L1 pc))\n"
       "jump (set pc (if_then_else (ne r73 0) L1 pc))\n"
       "jump (set pc L2)\n"
       "barrier\n"
       "L1:\n"
       "(set r74 1)\n"
       "L2:\n"
       "(set r72 r74)\n"},
      // A single-bit test is a shift and a mask, without a compare.
      {"a = (a & 8) != 0",
       [&] {
         locals();
         tree t = bin(ne_expr, int_type, bin(bit_and_expr, int_type, a, cst(8)), cst(0));
         stmt(assign(a, t));
       },
       "(set r74 (lshiftrt r72 3))\n"
       "(set r75 (and r74 1))\n"
       "(set r72 r75)\n"},
      // The sign bit needs no mask after the shift.
      {"a = (a & 0x80000000) != 0",
       [&] {
         locals();
         tree mask = build_int_2(0x80000000u, 0);
         mask->type = uint_type;
         tree t = bin(ne_expr, int_type,
                      bin(bit_and_expr, uint_type, build1(nop_expr, uint_type, a), mask), cst(0));
         stmt(assign(a, t));
       },
       "(set r74 (lshiftrt r72 31))\n"
       "(set r72 r74)\n"},
  });
}

TEST_F(ExpandTest, SavedValuesAndWrappers) {
  init_emit();
  tree a = local("a", int_type);
  tree b = local("b", int_type);
  // A save_expr expanded twice computes its value once.
  tree saved = save_expr(bin(plus_expr, int_type, a, b));
  rtx first = value(saved);
  rtx second = value(saved);
  EXPECT_EQ(first, second);
  EXPECT_EQ(listing(), "(set r74 (plus r72 r73))\n");
  // A compound expression runs its first operand for its effects.
  init_emit();
  tree c = local("c", int_type);
  rtx v = value(build(compound_expr, int_type, inc(preincrement_expr, c), cst(4)));
  EXPECT_EQ(v, gen_const_int(4));
  EXPECT_EQ(listing(), "(set r72 (plus r72 1))\n");
  // An ignored conditional expression has no value.
  init_emit();
  tree d = local("d", int_type);
  tree e = local("e", int_type);
  tree cond = build(cond_expr, void_type_node, bin(lt_expr, int_type, d, e),
                    inc(preincrement_expr, d), inc(preincrement_expr, e));
  cond->side_effects = 1;
  EXPECT_EQ(value(cond), nullptr);
}

TEST_F(ExpandTest, AddressesOfLabelsAndSums) {
  init_emit();
  // The address of a label taken in a static initializer is forced.
  tree lab = label("l");
  rtx x = expand_expr(build1(addr_expr, ptr(void_type_node), lab), nullptr, VOIDmode,
                      modifier_initializer);
  EXPECT_EQ(x->code, LABEL_REF);
  ASSERT_NE(forced_labels, nullptr);
  EXPECT_EQ(xexp(forced_labels, 0), label_ref_label(x));
  // Under modifier_sum a constant address plus 12 is a constant sum, with
  // no insn; (p + 3) * 4 distributes.
  tree g = global("g", int_type);
  // (The front end marks the address of a static object constant.)
  tree sum = bin(plus_expr, ptr(int_type), addr(g), cst(12));
  tree_operand(sum, 0)->constant = 1;
  rtx s = expand_expr(sum, nullptr, VOIDmode, modifier_sum);
  EXPECT_EQ(stmt_test::dump_line(s), "(const:SI (plus:SI (symbol_ref:SI (\"g\")) (const_int 12)))");
  tree p = local("p", int_type);
  rtx m = expand_expr(bin(mult_expr, int_type, bin(plus_expr, int_type, p, cst(3)), cst(4)),
                      nullptr, VOIDmode, modifier_sum);
  EXPECT_EQ(stmt_test::dump_line(m),
            "(plus:SI (mult:SI (reg:SI 72) (const_int 4)) (const_int 12))");
  EXPECT_EQ(listing(), "");
}

TEST_F(ExpandTest, DeferredCleanupsRunNewestFirst) {
  init_emit();
  tree a = local("a", int_type);
  tree old = cleanups_this_call;
  tree first = inc(preincrement_expr, a);
  tree second = inc(predecrement_expr, a);
  cleanups_this_call = tree_cons(nullptr, first, cleanups_this_call);
  cleanups_this_call = tree_cons(nullptr, second, cleanups_this_call);
  tree both = defer_cleanups_to(old);
  EXPECT_EQ(cleanups_this_call, old);
  ASSERT_EQ(both->code, compound_expr);
  EXPECT_EQ(tree_operand(both, 0), second);
  EXPECT_EQ(tree_operand(both, 1), first);
  EXPECT_EQ(defer_cleanups_to(old), nullptr);
}

} // namespace
} // namespace expr_test
