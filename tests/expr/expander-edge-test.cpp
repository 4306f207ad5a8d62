// Edge cases of the expander's rules: field stores by alignment, operands
// of virtual-register sums, one-bit field assignments, store-flag codes,
// static constructors, constant word compares, calls inside products and
// the pending stack adjustment.
#include "expander-support.h"

#include <string>

#include "expand/function.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"

namespace expr_test {
namespace {

using EdgeTest = ExprTest;

TEST_F(EdgeTest, FieldStoresByAlignment) {
  // With alignment 1 a QImode field at bit 8 is a byte store; one at bit 4,
  // and an SImode field at bit 32 (which needs 32-bit alignment), go
  // through the bit-field store (a merge into the unit, an unaligned
  // store).
  struct {
    const char *name;
    int bitsize;
    int bitpos;
    machine_mode mode;
    bool byte_store;
  } cases[] = {
      {"QImode at 8", 8, 8, QImode, true},
      {"QImode at 4", 8, 4, QImode, false},
      {"SImode at 32", 32, 32, SImode, false},
  };
  for (const auto &c : cases) {
    init_emit();
    rtx object = gen_rtx(MEM, BLKmode, gen_reg_rtx(SImode));
    set_mem_in_aggregate(object, true);
    tree five = cst(5, c.mode == QImode ? char_type : int_type);
    store_field(object, c.bitsize, c.bitpos, c.mode, five, VOIDmode, 0, 1, 8);
    std::string text = listing();
    if (c.byte_store)
      EXPECT_EQ(text, "(set r73 5)\n(set (mem (plus r72 1)) r73)\n") << c.name;
    else // a merge into the unit, or the unaligned word store
      EXPECT_TRUE(text.find("(ior") != std::string::npos ||
                  text.find("(unspec") != std::string::npos)
          << c.name << "\n"
          << text;
  }
}

TEST_F(EdgeTest, OperandsOfVirtualRegisterSums) {
  init_emit();
  rtx p = gen_reg_rtx(SImode);
  // (virtual stack vars + p) + 8: the constant goes to the virtual register
  // first, where instantiation can fold it.
  rtx sum =
      gen_rtx(PLUS, SImode, gen_rtx(PLUS, SImode, virtual_stack_vars_rtx, p), gen_const_int(8));
  rtx r = force_operand(sum, nullptr);
  EXPECT_EQ(r->code, REG);
  EXPECT_EQ(listing(), "(set r73 (plus r69 8))\n"
                       "(set r74 (plus r73 r72))\n");
  // A subtraction of a constant adds its negation.
  init_emit();
  rtx q = gen_reg_rtx(SImode);
  force_operand(gen_rtx(MINUS, SImode, q, gen_const_int(3)), nullptr);
  EXPECT_EQ(listing(), "(set r73 (plus r72 -3))\n");
}

TEST_F(EdgeTest, OneBitFieldsOredOrAndedTestTheOther) {
  // (The two-bit structures live in registers.)
  tree bits = record({{"f", uint_type, 1}, {"g", uint_type, 1}});
  tree a, b;
  auto locals = [&] {
    a = local("a", bits);
    b = local("b", bits);
  };
  run_cases({
      // a.f |= b.g: a test of b.g, and a store of 1 only when it is set.
      {"a.f |= b.g",
       [&] {
         locals();
         tree lhs = ref(a, "f");
         stmt(assign(lhs, bin(bit_ior_expr, uint_type, lhs, ref(b, "g"))));
       },
       "(set r75 (lshiftrt r73 1))\n"
       "(set r76 (and r75 1))\n"
       "jump (set pc (if_then_else (eq r76 0) L1 pc))\n"
       "(set r72 (ior r72 1))\n"
       "L1:\n"},
      {"a.f &= b.g",
       [&] {
         locals();
         tree lhs = ref(a, "f");
         stmt(assign(lhs, bin(bit_and_expr, uint_type, lhs, ref(b, "g"))));
       },
       "(set r75 (lshiftrt r73 1))\n"
       "(set r76 (and r75 1))\n"
       "jump (set pc (if_then_else (ne r76 0) L1 pc))\n"
       "(set r77 -2)\n"
       "(set r72 (and r72 r77))\n"
       "L1:\n"},
  });
}

TEST_F(EdgeTest, StoreFlagCodes) {
  // Comparisons with 1 and -1 become comparisons with 0 before the
  // branch-free sequence is chosen, and a constant first operand goes
  // second; the sequences are the store-flag synthesis's for those codes.
  tree m1 = cst(-1);
  struct {
    const char *name;
    std::function<tree(tree, tree)> build;
    const char *expected;
  } cases[] = {
      // x <= 0, which the target computes as x < 1.
      {"x < 1", [&](tree x, tree) { return bin(lt_expr, int_type, x, cst(1)); },
       "(set r74 (lt r72 1))\n"},
      // x >= 0: the complemented sign bit.
      {"x > -1", [&](tree x, tree) { return bin(gt_expr, int_type, x, m1); },
       "(set r74 (not r72))\n(set r74 (lshiftrt r74 31))\n"},
      // x < 0: the sign bit.
      {"x <= -1", [&](tree x, tree) { return bin(le_expr, int_type, x, m1); },
       "(set r74 (lshiftrt r72 31))\n"},
      // u > 0: u is not below 1.
      {"u >= 1", [&](tree, tree u) { return bin(ge_expr, int_type, u, cst(1, uint_type)); },
       "(set r75 (ltu r73 1))\n(set r74 (xor r75 1))\n"},
  };
  for (const auto &c : cases) {
    init_emit();
    tree x = local("x", int_type);
    tree u = local("u", uint_type);
    rtx v = do_store_flag(c.build(x, u), nullptr, SImode, 0);
    ASSERT_NE(v, nullptr) << c.name;
    EXPECT_EQ(listing(), c.expected) << c.name;
  }
  // 5 < x is x > 5, computed as x not below 6.
  init_emit();
  tree x = local("x", int_type);
  do_store_flag(bin(lt_expr, int_type, cst(5), x), nullptr, SImode, 0);
  EXPECT_EQ(listing(), "(set r74 (lt r72 6))\n(set r73 (xor r74 1))\n");
  // A truth_not of a comparison inverts the stored value.
  init_emit();
  x = local("x", int_type);
  do_store_flag(un(truth_not_expr, int_type, bin(eq_expr, int_type, x, cst(3))), nullptr, SImode,
                0);
  EXPECT_EQ(listing(), "(set r74 (xor r72 3))\n"
                       "(set r73 (ltu r74 1))\n"
                       "(set r73 (xor r73 1))\n");
}

TEST_F(EdgeTest, StaticConstructors) {
  // Two moves' worth is built by stores; more comes from the constant pool.
  tree small = record({{"x", int_type}});
  tree big = record({{"x", int_type}, {"y", int_type}, {"z", int_type}, {"w", int_type}});
  auto ctor = [&](tree type, int n) {
    tree list = nullptr;
    tree f = as_type(type)->fields;
    std::vector<tree> fields;
    for (; f; f = f->chain)
      fields.push_back(f);
    for (int i = n - 1; i >= 0; i--)
      list = tree_cons(fields[static_cast<size_t>(i)], cst(i + 1), list);
    tree c = build(constructor, type, nullptr, list);
    c->static_flag = 1;
    c->constant = 1;
    return c;
  };
  init_emit();
  rtx s = value(ctor(small, 1));
  EXPECT_NE(s->code, MEM) << listing();
  EXPECT_NE(listing().find("(set"), std::string::npos);
  init_emit();
  rtx b = value(ctor(big, 4));
  ASSERT_EQ(b->code, MEM);
  EXPECT_EQ(get_mode(b), BLKmode);
  EXPECT_EQ(listing(), "");
}

TEST_F(EdgeTest, ConstantWordsOfAnEqualityFold) {
  // Known-different words go straight to the false label, known-equal
  // words emit nothing.
  init_emit();
  rtx l = gen_label_rtx();
  jumpif(bin(eq_expr, int_type, ll(0x100000005LL), ll(0x100000005LL)), l);
  EXPECT_EQ(listing(), "jump (set pc L1)\n"
                       "barrier\n"
                       "L2:\n");
  init_emit();
  jumpif(bin(eq_expr, int_type, ll(0x100000005LL), ll(0x200000005LL)), gen_label_rtx());
  EXPECT_EQ(listing(), "jump (set pc L1)\n"
                       "barrier\n"
                       "jump (set pc L2)\n"
                       "barrier\n"
                       "L1:\n");
}

TEST_F(EdgeTest, CallsInAProductComeFirst) {
  tree f = function("f", int_type);
  tree g = function("g", int_type);
  tree a = local("a", int_type);
  tree product = bin(mult_expr, int_type, call_of(f), call_of(g));
  init_emit();
  preexpand_calls(product);
  EXPECT_NE(tree_operand_rtx(tree_operand(product, 0), 2), nullptr);
  EXPECT_NE(tree_operand_rtx(tree_operand(product, 1), 2), nullptr);
  std::string calls = listing();
  stmt(assign(a, product));
  // The product reuses the values the calls left.
  EXPECT_EQ(listing().substr(0, calls.size()), calls);
  EXPECT_EQ(listing().find("call", calls.size()), std::string::npos);
}

TEST_F(EdgeTest, PendingStackAdjustment) {
  init_emit();
  pending_stack_adjust = 8;
  inhibit_defer_pop = 1;
  do_pending_stack_adjust();
  EXPECT_EQ(pending_stack_adjust, 8);
  EXPECT_EQ(listing(), "");
  inhibit_defer_pop = 0;
  do_pending_stack_adjust();
  EXPECT_EQ(pending_stack_adjust, 0);
  EXPECT_EQ(listing(), "(set r29 (plus r29 8))\n");
}

} // namespace
} // namespace expr_test
