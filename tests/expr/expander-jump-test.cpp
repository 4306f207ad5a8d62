// Conditional jumps on trees: constants, truth operators, conversions,
// word-by-word compares of long long values, and the table jump of a
// switch.
#include "expander-support.h"

#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"

namespace expr_test {
namespace {

using JumpTest = ExprTest;

TEST_F(JumpTest, ConditionsBecomeBranches) {
  tree a, b, x, y, ux;
  rtx l;
  auto locals = [&] {
    a = local("a", int_type);      // r72
    b = local("b", int_type);      // r73
    x = local("x", llong_type);    // r74
    y = local("y", llong_type);    // r75
    ux = local("ux", ullong_type); // r76
    l = gen_label_rtx();
  };
  tree five = build_int_2(5, 0);
  five->type = ullong_type;
  run_cases({
      // A zero condition jumps to the false label only; one with no true
      // label emits nothing.
      {"jumpifnot 0, jumpif 1 without a label",
       [&] {
         locals();
         jumpifnot(cst(0), l);
         jumpif(cst(1), nullptr);
       },
       "jump (set pc L1)\n"
       "barrier\n"},
      // && and || are chains of branches; the inner || falls through to the
      // end of the whole test.
      {"if (a && (b || a)) goto L",
       [&] {
         locals();
         jumpif(bin(truth_andif_expr, int_type, a, bin(truth_orif_expr, int_type, b, a)), l);
       },
       "jump (set pc (if_then_else (eq r72 0) L1 pc))\n"
       "jump (set pc (if_then_else (ne r73 0) L2 pc))\n"
       "jump (set pc (if_then_else (ne r72 0) L2 pc))\n"
       "jump (set pc L1)\n"
       "barrier\n"
       "L1:\n"},
      // An equality with zero tests the value itself, the labels exchanged.
      {"if (!(a == 0)) goto L",
       [&] {
         locals();
         jumpifnot(bin(eq_expr, int_type, a, cst(0)), l);
       },
       "jump (set pc (if_then_else (ne r72 0) L1 pc))\n"},
      {"if (a != b) goto L",
       [&] {
         locals();
         jumpif(bin(ne_expr, int_type, a, b), l);
       },
       "jump (set pc (if_then_else (ne r72 r73) L1 pc))\n"},
      // A narrowing conversion is expanded and compared with zero; a
      // widening one is looked through.
      {"if ((char) a) goto L",
       [&] {
         locals();
         jumpif(build1(nop_expr, char_type, a), l);
       },
       "(set r78 (ashift r72 24))\n"
       "(set r77 (ashiftrt r78 24))\n"
       "jump (set pc (if_then_else (ne r77 0) L1 pc))\n"},
      {"if ((long long) a) goto L",
       [&] {
         locals();
         jumpif(build1(convert_expr, llong_type, a), l);
       },
       "jump (set pc (if_then_else (ne r72 0) L1 pc))\n"},
      // long long: the high words compared signed, the low words unsigned;
      // each word's inequality decides, equal words go on.
      {"if (!(x < y)) goto L",
       [&] {
         locals();
         jumpifnot(bin(lt_expr, int_type, x, y), l);
       },
       "(set r77 (lt (subreg r74 1) (subreg r75 1)))\n"
       "jump (set pc (if_then_else (ne r77 0) L1 pc))\n"
       "jump (set pc (if_then_else (ne (subreg r75 1) (subreg r74 1)) L2 pc))\n"
       "(set r78 (ltu (subreg r74 0) (subreg r75 0)))\n"
       "jump (set pc (if_then_else (ne r78 0) L1 pc))\n"
       "jump (set pc (if_then_else (ne (subreg r75 0) (subreg r74 0)) L2 pc))\n"
       "jump (set pc L2)\n"
       "barrier\n"
       "L1:\n"},
      {"if (ux > 5) goto L",
       [&] {
         locals();
         jumpif(bin(gt_expr, int_type, ux, five), l);
       },
       "jump (set pc (if_then_else (gtu (subreg r76 1) 0) L1 pc))\n"
       "jump (set pc (if_then_else (ne (subreg r76 1) 0) L2 pc))\n"
       "(set r77 (ltu (subreg r76 0) 6))\n"
       "jump (set pc (if_then_else (ne r77 0) pc L1))\n"
       "(set r78 5)\n"
       "jump (set pc (if_then_else (ne (subreg r76 0) r78) L2 pc))\n"
       "jump (set pc L2)\n"
       "barrier\n"
       "L2:\n"},
      // Equality word by word: the first difference goes to the false label.
      {"if (x == y) goto L",
       [&] {
         locals();
         jumpif(bin(eq_expr, int_type, x, y), l);
       },
       "jump (set pc (if_then_else (ne (subreg r74 0) (subreg r75 0)) L1 pc))\n"
       "jump (set pc (if_then_else (ne (subreg r74 1) (subreg r75 1)) L1 pc))\n"
       "jump (set pc L2)\n"
       "barrier\n"
       "L1:\n"},
      {"if (x) goto L",
       [&] {
         locals();
         jumpif(x, l);
       },
       "jump (set pc (if_then_else (ne (subreg r74 0) 0) L1 pc))\n"
       "jump (set pc (if_then_else (ne (subreg r74 1) 0) L1 pc))\n"},
  });
}

TEST_F(JumpTest, BigEndianWordsComeHighFirst) {
  target_flags |= 0x10000;
  run_cases({{"if (!(x < y)) goto L",
              [&] {
                tree x = local("x", llong_type);
                tree y = local("y", llong_type);
                jumpifnot(bin(lt_expr, int_type, x, y), gen_label_rtx());
              },
              "(set r74 (lt (subreg r72 0) (subreg r73 0)))\n"
              "jump (set pc (if_then_else (ne r74 0) L1 pc))\n"
              "jump (set pc (if_then_else (ne (subreg r73 0) (subreg r72 0)) L2 pc))\n"
              "(set r75 (ltu (subreg r72 1) (subreg r73 1)))\n"
              "jump (set pc (if_then_else (ne r75 0) L1 pc))\n"
              "jump (set pc (if_then_else (ne (subreg r73 1) (subreg r72 1)) L2 pc))\n"
              "jump (set pc L2)\n"
              "barrier\n"
              "L1:\n"}});
  target_flags = 0;
}

TEST_F(JumpTest, ComparisonsOfConstantsFold) {
  init_emit();
  EXPECT_EQ(compare_from_rtx(gen_const_int(3), gen_const_int(5), LT, 0, SImode, nullptr, 0),
            const_true_rtx);
  EXPECT_EQ(compare_from_rtx(gen_const_int(-1), gen_const_int(5), LTU, 1, SImode, nullptr, 0),
            const0_rtx);
  EXPECT_EQ(listing(), "");
  // A constant first operand goes second, the condition swapped.
  rtx r = gen_reg_rtx(SImode);
  rtx cmp = compare_from_rtx(gen_const_int(5), r, LT, 0, SImode, nullptr, 0);
  EXPECT_EQ(cmp->code, GT);
  EXPECT_EQ(xexp(cmp, 0), cc0_rtx);
}

TEST_F(JumpTest, SwitchThroughATable) {
  // One unsigned compare sends both an index below the lowest case (it
  // wrapped to a large value) and one above the highest to the default.
  run_cases({{"tablejump",
              [&] {
                rtx index = gen_reg_rtx(SImode);
                do_tablejump(index, SImode, gen_const_int(9), gen_label_rtx(), gen_label_rtx());
              },
              "(set r73 (ltu r72 10))\n"
              "jump (set pc (if_then_else (ne r73 0) pc L1))\n"
              "(set r74 r72)\n"
              "(set r75 (ashift r74 2))\n"
              "(set r77 L2)\n"
              "(set r76 (plus r75 r77))\n"
              "(set r78 (mem r76))\n"
              "jump (parallel (set pc r78) (use L2))\n"
              "barrier\n"}});
}

} // namespace
} // namespace expr_test
