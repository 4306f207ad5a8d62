// Folding: constant arithmetic with its overflow flags, the rule families of
// fold as (expression, folded form) pairs, bit-field comparisons with their
// warnings, and the conversions.

#include "fold-fixture.h"

namespace fold_test {
namespace {

// Operands for the rule tests, made again for each test after the base class has built the types.
// Using one member twice gives the same node, which is how a test writes x - x; the char,
// unsigned, 64-bit and double variables are there for rules that depend on width, signedness or
// NaN.
struct FoldRules : FoldTest {
  tree x, y, a, b, c, n, ux, ll, dx, dy, ca, cb;
  void SetUp() override {
    FoldTest::SetUp();
    x = var("x", types.int_t);
    y = var("y", types.int_t);
    a = var("a", types.int_t);
    b = var("b", types.int_t);
    c = var("c", types.int_t);
    n = var("n", types.int_t);
    ux = var("ux", types.uint_t);
    ll = var("ll", types.ll_t);
    dx = var("dx", types.double_t);
    dy = var("dy", types.double_t);
    ca = var("ca", types.char_t);
    cb = var("cb", types.char_t);
  }
  tree I(int64_t v) { return cst(types.int_t, v); }
  tree U(int64_t v) { return cst(types.uint_t, v); }
  // The result takes the type of the left operand, so a mixed pair has to be written with the
  // wanted type on the left.
  tree op(tree_code code, tree l, tree r) { return b2(code, l->type, l, r); }
  // Comparisons yield int whatever they compare, so op would give the wrong result type for
  // unsigned or double operands.
  tree cmp(tree_code code, tree l, tree r) { return b2(code, types.int_t, l, r); }
};

TEST_F(FoldRules, IntegerConstantsAndOverflowFlags) {
  // The table is a local because its types exist only after SetUp has run. The same bits can
  // differ by type: 0x7fffffff + 1 is INT32_MIN with overflow in int, but plain 0x80000000 in
  // unsigned. 65536 * 65536 is 2^32, whose low 32 bits are 0. Shifting 1 into the sign bit is not
  // counted as overflow.
  struct Case {
    tree_code code;
    tree type;
    int64_t l, r, want;
    bool overflow;
  } cases[] = {
      {plus_expr, types.int_t, 0x7fffffff, 1, INT32_MIN, true},
      {plus_expr, types.uint_t, 0x7fffffff, 1, 0x80000000, false},
      {minus_expr, types.int_t, INT32_MIN, 1, INT32_MAX, true},
      {mult_expr, types.int_t, 65536, 65536, 0, true},
      {alshift_expr, types.int_t, 1, 31, INT32_MIN, false},
      {arshift_expr, types.int_t, -16, 2, -4, false},
      {min_expr, types.uint_t, 1, 0xffffffff, 1, false},
      {min_expr, types.int_t, 1, -1, -1, false},
      {max_expr, types.int_t, 1, -1, 1, false},
      {trunc_div_expr, types.int_t, 7, 2, 3, false},
      {floor_div_expr, types.int_t, -7, 2, -4, false},
      {ceil_div_expr, types.int_t, -7, 2, -3, false},
      {trunc_mod_expr, types.int_t, 7, -2, 1, false},
      {floor_mod_expr, types.int_t, -7, 2, 1, false},
      {trunc_div_expr, types.int_t, INT32_MIN, -1, INT32_MIN, true},
      {trunc_mod_expr, types.int_t, INT32_MIN, -1, 0, false},
      {trunc_div_expr, types.ll_t, INT64_MIN, -1, INT64_MIN, true},
      {bit_andtc_expr, types.int_t, 0xff, 0x0f, 0xf0, false},
  };
  // The rounding modes part on negative operands: -7 / 2 is -3.5, so floor gives -4 and ceil gives
  // -3. INT32_MIN / -1 wraps and is flagged, yet its remainder is a true 0 without a flag. The
  // 64-bit row repeats this where both halves of the constant are in use.
  for (const Case &k : cases) {
    tree r = b2(k.code, k.type, cst(k.type, k.l), cst(k.type, k.r));
    ASSERT_EQ(r->code, integer_cst) << tree_code_name[k.code] << " " << k.l;
    EXPECT_EQ(value(r), k.want) << tree_code_name[k.code] << " " << k.l << " " << k.r;
    EXPECT_EQ(tree_overflow(r), k.overflow) << tree_code_name[k.code] << " " << k.l;
    // The two overflow flags are stored apart, so each is checked; a fold that set just one of
    // them would pass half of this.
    EXPECT_EQ(tree_constant_overflow(r), k.overflow) << tree_code_name[k.code] << " " << k.l;
  }
  // An overflowed operand carries its flags into later results.
  tree big = b2(plus_expr, types.int_t, I(0x7fffffff), I(1));
  // INT32_MIN & 0xff is 0, which fits int, so the flag on the result can have come only from the
  // operand.
  tree later = b2(bit_and_expr, types.int_t, big, I(0xff));
  EXPECT_TRUE(tree_overflow(later));
  // Division and remainder by zero are left to run time.
  EXPECT_EQ(show(b2(trunc_div_expr, types.int_t, I(7), I(0))), "(trunc_div_expr 7 0)");
  EXPECT_EQ(show(b2(trunc_mod_expr, types.int_t, x, I(0))), "(trunc_mod_expr x 0)");
  // A negative count is not turned into a shift the other way: 16 << -2 must not become 4, even
  // with both operands constant.
  EXPECT_EQ(show(b2(alshift_expr, types.int_t, x, I(-1))), "(alshift_expr x -1)");
  EXPECT_EQ(show(b2(alshift_expr, types.int_t, I(16), I(-2))), "(alshift_expr 16 -2)");
}

TEST_F(FoldRules, NegationAbsAndNot) {
  // The negative of INT32_MIN is 2^31, which wraps back to INT32_MIN in 32 bits, hence the flag.
  // The unsigned case below wraps 0 - 1 to 0xffffffff, which is ordinary unsigned arithmetic and
  // sets none.
  tree r = b1(negate_expr, types.int_t, I(INT32_MIN));
  EXPECT_EQ(value(r), INT32_MIN);
  EXPECT_TRUE(tree_overflow(r));
  r = b1(negate_expr, types.uint_t, U(1));
  EXPECT_EQ(value(r), 0xffffffff);
  EXPECT_FALSE(tree_overflow(r));
  EXPECT_EQ(value(b1(abs_expr, types.int_t, I(-5))), 5);
  // A constant that is not negative keeps its abs_expr wrapper; only the negative one above is
  // replaced by a new constant.
  EXPECT_EQ(show(b1(abs_expr, types.int_t, I(5))), "(abs_expr 5)");
  // The complement is cut to the 8 bits of the type. Without that the result would carry ones
  // above bit 7 and not equal 0xf0.
  EXPECT_EQ(value(b1(bit_not_expr, types.uchar_t, cst(types.uchar_t, 0x0f))), 0xf0);
  EXPECT_EQ(show(b1(negate_expr, types.int_t, b1(negate_expr, types.int_t, x))), "x");
  EXPECT_EQ(show(b1(negate_expr, types.int_t, build(minus_expr, types.int_t, a, b))),
            "(minus_expr b a)");
  // Turning -(dx - dy) into dy - dx would change the sign of zero: for dx equal to dy the first is
  // -0.0 and the second +0.0. The integer form above has no such case.
  EXPECT_EQ(show(b1(negate_expr, types.double_t, build(minus_expr, types.double_t, dx, dy))),
            "(negate_expr (minus_expr dx dy))");
}

TEST_F(FoldRules, SizesAndConstantConversions) {
  // These compare node pointers, not values. A size of 64 comes from a table of shared, permanent
  // nodes, while 65 gives a new node on each call.
  EXPECT_EQ(size_int(64), size_int(64));
  EXPECT_TRUE(size_int(64)->permanent);
  EXPECT_NE(size_int(65), size_int(65));
  tree ten = size_int(10);
  // With zero on the left the other operand is returned as the same node. The opposite order is
  // checked by value only, so it may give an equal constant in another node.
  EXPECT_EQ(size_binop(plus_expr, size_zero_node, ten), ten);
  tree sum = size_binop(plus_expr, ten, size_zero_node);
  EXPECT_EQ(value(sum), 10);
  // 10 / 4 rounded up is 3. The pointer comparison shows that the result also comes from the
  // shared small sizes.
  EXPECT_EQ(size_binop(ceil_div_expr, ten, size_int(4)), size_int(3));
  // An error operand is passed on before the other operand is looked at as a constant, so x, a
  // mere variable, does no harm here.
  EXPECT_EQ(size_binop(plus_expr, error_mark_node, x), error_mark_node);

  // Reals are cut toward zero, so -3.9 gives -3, and 2147483648.0 is one past INT32_MAX. For
  // integers the flag depends on the target: -1 to unsigned char is 255 without a flag, while 300
  // to signed char wraps to 300 - 256 = 44 with one.
  struct Case {
    tree from;
    tree to;
    int64_t want;
    bool overflow;
  } cases[] = {
      {real(types.double_t, "3.9"), types.int_t, 3, false},
      {real(types.double_t, "-3.9"), types.int_t, -3, false},
      {real(types.double_t, "2147483648.0"), types.int_t, 0, true},
      {U(0xffffffff), types.int_t, -1, true},
      {I(-1), types.uchar_t, 255, false},
      {I(300), types.char_t, 44, true},
  };
  for (const Case &k : cases) {
    tree r = b1(nop_expr, k.to, k.from);
    ASSERT_EQ(r->code, integer_cst);
    // For a real that is out of range only the flag is pinned, not the integer that comes with it.
    // An integer that overflows has a defined wrapped value, so that one is compared.
    if (!k.overflow || k.from->code != real_cst) {
      EXPECT_EQ(value(r), k.want);
    }
    EXPECT_EQ(tree_overflow(r), k.overflow);
  }
  // Makes a NaN as 0.0 / 0.0 in the target's own arithmetic. The zero is copied first because
  // earith writes its result into nan.
  real_value nan = ereal_atof("0.0", DFmode);
  real_value zero = nan;
  earith(&nan, rdiv_expr, &zero, &zero);
  tree r = b1(fix_trunc_expr, types.int_t, build_real(types.double_t, nan));
  ASSERT_EQ(r->code, integer_cst);
  EXPECT_EQ(value(r), 0);
  EXPECT_TRUE(tree_overflow(r));
  tree d = b1(float_expr, types.double_t, I(3));
  ASSERT_EQ(d->code, real_cst);
  EXPECT_EQ(ereal_cmp(as_real_cst(d)->value, ereal_atof("3.0", DFmode)), 0);
}

TEST_F(FoldRules, ArithmeticAndBitwiseRules) {
  // Multiplying by 1 << n is the same as shifting by n, so x * (1 << n) needs no multiplication;
  // the table below expects x << n.
  tree one_shl_n = build(alshift_expr, types.int_t, I(1), n);
  // Rules worth tracing: (x & 4) + (x & 3) has no common bit and so no carry, which makes it x &
  // 7. Shift counts 3 and 29 add up to 32, so the unsigned pair is a rotation; the signed right
  // shift copies the sign bit, so that pair stays. The mask 0x3ff covers all 8 bits of a widened
  // unsigned char and goes away, while 0x7f clears bit 7 and has to remain.
  struct Case {
    // Folded while the table is being initialised, so these results belong to flag_fast_math 0;
    // changing the flag after the loop does not touch them.
    tree got;
    const char *want;
  } cases[] = {
      {op(plus_expr, x, I(0)), "(non_lvalue_expr x)"},
      {op(minus_expr, x, I(0)), "(non_lvalue_expr x)"},
      {op(plus_expr, I(3), x), "(plus_expr x 3)"},
      {op(plus_expr, op(plus_expr, x, I(3)), I(4)), "(plus_expr x 7)"},
      {op(plus_expr, op(minus_expr, I(3), x), I(5)), "(minus_expr 8 x)"},
      {op(minus_expr, op(plus_expr, x, I(1)), x), "1"},
      {op(minus_expr, x, x), "0"},
      {op(minus_expr, I(0), x), "(negate_expr x)"},
      {op(minus_expr, dx, dx), "(minus_expr dx dx)"},
      {op(plus_expr, dx, real(types.double_t, "0.0")), "(plus_expr dx (real_cst))"},
      {op(plus_expr, op(bit_and_expr, x, I(4)), op(bit_and_expr, x, I(3))), "(bit_and_expr x 7)"},
      {op(plus_expr, op(mult_expr, a, c), op(mult_expr, b, c)), "(mult_expr (plus_expr a b) c)"},
      {op(mult_expr, x, one_shl_n), "(alshift_expr x n)"},
      {op(mult_expr, x, I(0)), "(nop_expr 0)"},
      {op(mult_expr, x, I(1)), "(non_lvalue_expr x)"},
      {op(mult_expr, op(exact_div_expr, x, I(4)), I(4)), "x"},
      {op(bit_ior_expr, op(alshift_expr, ux, U(3)), op(arshift_expr, ux, U(29))),
       "(lrotate_expr ux 3)"},
      {op(bit_ior_expr, op(alshift_expr, x, I(3)), op(arshift_expr, x, I(29))),
       "(bit_ior_expr (alshift_expr x 3) (arshift_expr x 29))"},
      {op(bit_ior_expr, op(bit_and_expr, a, b), op(bit_and_expr, c, a)),
       "(bit_and_expr a (bit_ior_expr b c))"},
      {op(bit_xor_expr, x, I(-1)), "(bit_not_expr x)"},
      {op(bit_and_expr, x, I(-1)), "(non_lvalue_expr x)"},
      {op(bit_and_expr, b1(nop_expr, types.int_t, var("uc", types.uchar_t)), I(0x3ff)),
       "(nop_expr uc)"},
      {op(bit_and_expr, b1(nop_expr, types.int_t, var("uc", types.uchar_t)), I(0x7f)),
       "(bit_and_expr (nop_expr uc) 127)"},
      {op(trunc_div_expr, op(trunc_div_expr, x, I(2)), I(3)), "(trunc_div_expr x 6)"},
      {op(trunc_div_expr, op(trunc_div_expr, x, I(65536)), I(65536)),
       "(trunc_div_expr (trunc_div_expr x 65536) 65536)"},
      {op(trunc_div_expr, x, I(1)), "(non_lvalue_expr x)"},
      {op(trunc_mod_expr, x, I(1)), "(nop_expr 0)"},
      {op(lrotate_expr, ux, U(3)), "(rrotate_expr ux 29)"},
      {op(min_expr, x, x), "x"},
      {op(min_expr, x, as_type(types.int_t)->min), "-2147483648"},
      {op(max_expr, x, as_type(types.int_t)->max), "2147483647"},
  };
  // Divisors combine only if their product fits the type: 2 * 3 gives a division by 6, but 65536 *
  // 65536 is 2^32 and leaves both divisions standing. A left rotation by 3 becomes a right
  // rotation by 32 - 3 = 29.
  for (const Case &k : cases)
    EXPECT_EQ(show(k.got), k.want);

  // dx - dx is NaN, not 0, when dx is infinite or NaN, and -0.0 + 0.0 is +0.0, not -0.0. Both
  // rewrites therefore wait for this flag.
  flag_fast_math = 1;
  EXPECT_EQ(show(op(minus_expr, dx, dx)), "(real_cst)");
  EXPECT_EQ(show(op(plus_expr, dx, real(types.double_t, "0.0"))), "(non_lvalue_expr dx)");
  flag_fast_math = 0;
  // Doubling is exact, so dx * 2.0 may become an addition without fast math. Both operands have to
  // be the same save_expr node, since otherwise the factor would be evaluated twice.
  tree twice = op(mult_expr, dx, real(types.double_t, "2.0"));
  ASSERT_EQ(twice->code, plus_expr);
  EXPECT_EQ(tree_operand(twice, 0), tree_operand(twice, 1));
  EXPECT_EQ(tree_operand(twice, 0)->code, save_expr_code);
}

// ((x * C1) + C2) / C3 and % C3 are split only where the result is the same
// for every x: -1 * 4 + 1 is -3, and -3 / 4 is 0, -3 % 4 is -3 under
// truncation, while the split forms would give -1 and 1.
TEST_F(FoldRules, ScaledProductsOnlyWhereExact) {
  // Product and sum are made with build, not b2, so that the division or remainder meets the
  // complete (v * c1) + c2 shape instead of something already simplified. The type picks the
  // variable: int uses x, anything else ux.
  auto scaled = [&](tree_code code, tree type, int64_t c1, int64_t c2, int64_t c3) {
    tree v = type == types.int_t ? x : ux;
    tree prod = build(mult_expr, type, v, cst(type, c1));
    tree sum = build(plus_expr, type, prod, cst(type, c2));
    return show(b2(code, type, sum, cst(type, c3)));
  };
  EXPECT_EQ(scaled(trunc_div_expr, types.int_t, 4, 1, 4),
            "(trunc_div_expr (plus_expr (mult_expr x 4) 1) 4)");
  EXPECT_EQ(scaled(round_div_expr, types.int_t, 4, 1, 4),
            "(round_div_expr (plus_expr (mult_expr x 4) 1) 4)");
  EXPECT_EQ(scaled(trunc_mod_expr, types.int_t, 4, 1, 4),
            "(trunc_mod_expr (plus_expr (mult_expr x 4) 1) 4)");
  // Floor and ceiling can be split for every x, as 1/4 lies strictly between 0 and 1. For x = -1
  // the sum is -3: floor(-3/4) is -1, which is x, the ceiling is 0, which is x + 1, and the floor
  // remainder is 1.
  EXPECT_EQ(scaled(floor_div_expr, types.int_t, 4, 1, 4), "(non_lvalue_expr x)");
  EXPECT_EQ(scaled(ceil_div_expr, types.int_t, 4, 1, 4), "(plus_expr (non_lvalue_expr x) 1)");
  EXPECT_EQ(scaled(floor_mod_expr, types.int_t, 4, 1, 4), "1");
  // When both constants are multiples of the divisor the division leaves no remainder, so rounding
  // plays no part: (8x + 4) / 4 is 2x + 1 for negative x as well.
  EXPECT_EQ(scaled(trunc_div_expr, types.int_t, 8, 4, 4), "(plus_expr (mult_expr x 2) 1)");
  EXPECT_EQ(scaled(trunc_mod_expr, types.int_t, 8, 4, 4), "(nop_expr 0)");
  // The common factor 4 cancels, leaving x / 2. This relies on signed overflow being undefined,
  // which is what sets it apart from the unsigned case that follows.
  EXPECT_EQ(show(op(trunc_div_expr, op(mult_expr, x, I(4)), I(8))),
            "(trunc_div_expr (non_lvalue_expr x) 2)");
  // Unsigned products wrap: (ux * 4) / 4 is not ux for ux >= 2^30.
  EXPECT_EQ(show(op(trunc_div_expr, op(mult_expr, ux, U(4)), U(4))),
            "(trunc_div_expr (mult_expr ux 4) 4)");
  // Wrapping does no harm here because 4 divides 2^32: the product stays a multiple of 4 and 5 % 4
  // leaves 1.
  EXPECT_EQ(scaled(trunc_mod_expr, types.uint_t, 8, 5, 4), "1");
  // 3 does not divide 2^32. For ux = 0x55555556 the product wraps to 2, the sum is 3 and the
  // remainder 0, where the split form would answer 1.
  EXPECT_EQ(scaled(trunc_mod_expr, types.uint_t, 3, 1, 3),
            "(trunc_mod_expr (plus_expr (mult_expr ux 3) 1) 3)");
}

// Rewrites that would change the value of some operand: each case is left
// as it was built.
TEST_F(FoldRules, RewritesThatWouldChangeTheValue) {
  tree as_int = build1(nop_expr, types.int_t, build(mult_expr, types.uint_t, ux, U(3)));
  // For ux = 0xffffffff the unsigned minimum is 5, and the minimum of that and 3 is 3. Merged as a
  // signed minimum, ux would count as -1 and win.
  tree umin = build1(nop_expr, types.int_t, build(min_expr, types.uint_t, ux, U(5)));
  tree ullv = var("ullv", types.ull_t);
  // The same power of two in int and in long long, so the table can put it behind a widening, a
  // narrowing and a conversion of equal width.
  tree int_shl_n = build(alshift_expr, types.int_t, I(1), n);
  tree ll_shl_n = build(alshift_expr, types.ll_t, cst(types.ll_t, 1), n);
  // The last row is the counterpart that does get rewritten: int to unsigned of the same width
  // keeps the bits, so even 1 << 31 is still 2^31, and ux >= 2^n is the same as (ux >> n) != 0.
  struct Case {
    tree got;
    const char *want;
  } cases[] = {
      // INT_MIN * -1 wraps back to INT_MIN: (INT_MIN / INT_MIN) / -1 is -1,
      // INT_MIN / INT_MIN is 1.
      {op(trunc_div_expr, op(trunc_div_expr, x, I(INT32_MIN)), I(-1)),
       "(trunc_div_expr (trunc_div_expr x -2147483648) -1)"},
      // Nor does an unsigned division behind a conversion to int divide as
      // a signed one: for ux = 0xfffffffe, (int) (ux / 2) / 3 is 0x2aaaaaaa.
      {op(trunc_div_expr,
          build1(nop_expr, types.int_t, build(trunc_div_expr, types.uint_t, ux, U(2))), I(3)),
       "(trunc_div_expr (nop_expr (trunc_div_expr ux 2)) 3)"},
      // An unsigned product behind a conversion to int wraps: for ux =
      // 0x55555556, ux * 3 is 2.
      {op(trunc_div_expr, as_int, I(3)), "(trunc_div_expr (nop_expr (mult_expr ux 3)) 3)"},
      {op(trunc_mod_expr, as_int, I(3)), "(trunc_mod_expr (nop_expr (mult_expr ux 3)) 3)"},
      // The unsigned minimum of ux and 5 is no signed minimum with 3.
      {op(min_expr, umin, I(3)), "(min_expr (nop_expr (min_expr ux 5)) 3)"},
      // All ones AND NOT x is NOT x.
      {op(bit_andtc_expr, I(-1), x), "(non_lvalue_expr (bit_not_expr x))"},
      // x < 2^n only as long as the converted shift is still 2^n: 1 << 31
      // widened to 64 bits is negative, a 64-bit 1 << 40 cut to 32 bits is 0.
      {cmp(lt_expr, ullv, build1(nop_expr, types.ull_t, int_shl_n)),
       "(lt_expr ullv (nop_expr (alshift_expr 1 n)))"},
      {cmp(lt_expr, ux, build1(nop_expr, types.uint_t, ll_shl_n)),
       "(lt_expr ux (nop_expr (alshift_expr 1 n)))"},
      {cmp(ge_expr, ux, build1(nop_expr, types.uint_t, int_shl_n)),
       "(ne_expr (arshift_expr ux n) 0)"},
  };
  for (const Case &k : cases)
    EXPECT_EQ(show(k.got), k.want);

  // A bound moved past the end of its type is an empty range, not a full
  // one: x <= MAX && x > MAX is never true, x >= MIN || x < MIN always.
  optimize = 1;
  // The strict bound x > INT32_MAX starts a range at INT32_MAX + 1. Wrapped, that is INT32_MIN,
  // which as a lower bound would let all values in, so the two tests stay apart.
  tree r = b2(truth_andif_expr, types.int_t, cmp(le_expr, x, I(INT32_MAX)),
              cmp(gt_expr, x, I(INT32_MAX)));
  EXPECT_EQ(show(r), "(truth_andif_expr (le_expr x 2147483647) (gt_expr x 2147483647))");
  // The unsigned bound wraps as well: 0xffffffff + 1 is 0, the lowest value of the type.
  r = b2(truth_andif_expr, types.int_t, cmp(le_expr, ux, U(0xffffffff)),
         cmp(gt_expr, ux, U(0xffffffff)));
  EXPECT_EQ(show(r), "(truth_andif_expr (le_expr ux 4294967295) (gt_expr ux 4294967295))");
  // The same at the lower end: x < INT32_MIN ends at INT32_MIN - 1, which wraps to INT32_MAX.
  r = b2(truth_orif_expr, types.int_t, cmp(ge_expr, x, I(INT32_MIN)),
         cmp(lt_expr, x, I(INT32_MIN)));
  EXPECT_EQ(show(r), "(truth_orif_expr (ge_expr x -2147483648) (lt_expr x -2147483648))");
  // Ranges that stay inside the type still merge.
  r = b2(truth_andif_expr, types.int_t, cmp(ge_expr, x, I(97)), cmp(le_expr, x, I(122)));
  // Subtracting the low bound in the unsigned type turns two tests into one, with 122 - 97 = 25 as
  // the limit. A smaller x wraps to a huge number: 96 gives 4294967295 and fails. show prints the
  // conversion but not that its type is unsigned.
  EXPECT_EQ(show(r), "(le_expr (minus_expr (nop_expr x) 97) 25)");
}

TEST_F(FoldRules, ComparisonRules) {
  tree i = var("i", types.int_t);
  // i++ yields the old value, so i++ == 5 holds exactly when ++i == 6, and the increment still
  // happens once.
  tree post = build(postincrement_expr, types.int_t, i, I(1));
  post->side_effects = 1;
  // A constant operand moves to the right and the comparison is mirrored. Unsigned operands have
  // nothing below 0, so ux >= 1 is ux != 0, ux >= 0 is 1 and ux < 0 is 0. For a double, x == x is
  // false on NaN, so dx == dx has to stay, and dx >= dx comes down to it.
  struct Case {
    tree got;
    const char *want;
  } cases[] = {
      {cmp(lt_expr, I(5), x), "(gt_expr x 5)"},
      {cmp(ge_expr, x, I(1)), "(gt_expr x 0)"},
      {cmp(lt_expr, x, I(5)), "(le_expr x 4)"},
      {cmp(ge_expr, x, I(0)), "(ge_expr x 0)"},
      {cmp(ge_expr, ux, U(1)), "(ne_expr ux 0)"},
      {cmp(gt_expr, ux, U(0)), "(ne_expr ux 0)"},
      {cmp(le_expr, ux, U(0)), "(eq_expr ux 0)"},
      {cmp(ge_expr, ux, U(0)), "1"},
      {cmp(lt_expr, ux, U(0)), "(nop_expr 0)"},
      {cmp(eq_expr, x, x), "1"},
      {cmp(le_expr, x, x), "1"},
      {cmp(lt_expr, x, x), "0"},
      {cmp(eq_expr, dx, dx), "(eq_expr dx dx)"},
      {cmp(ge_expr, dx, dx), "(eq_expr dx dx)"},
      {cmp(lt_expr, I(3), I(5)), "1"},
      {cmp(lt_expr, U(0xffffffff), U(1)), "0"},
      {cmp(eq_expr, post, I(5)), "(eq_expr (preincrement_expr i 1) 6)"},
      {cmp(eq_expr, op(bit_and_expr, x, I(4)), I(4)), "(ne_expr (bit_and_expr x 4) 0)"},
      {cmp(ne_expr, op(bit_and_expr, build(alshift_expr, types.int_t, I(1), n), x), I(0)),
       "(bit_and_expr (arshift_expr x n) 1)"},
      {cmp(eq_expr, op(trunc_mod_expr, x, I(8)), I(0)),
       "(eq_expr (trunc_mod_expr (nop_expr x) 8) 0)"},
      {cmp(lt_expr, ux, build(alshift_expr, types.uint_t, U(1), n)),
       "(eq_expr (arshift_expr ux n) 0)"},
      {cmp(eq_expr, cmp(gt_expr, a, b), I(0)), "(le_expr a b)"},
      {cmp(gt_expr, build(minus_expr, types.int_t, cmp(gt_expr, a, b), cmp(gt_expr, b, a)), I(0)),
       "(gt_expr a b)"},
      {b1(truth_not_expr, types.int_t, cmp(lt_expr, a, b)), "(ge_expr a b)"},
      {b1(truth_not_expr, types.int_t, cmp(lt_expr, dx, dy)), "(truth_not_expr (lt_expr dx dy))"},
  };
  // Testing x % 8 against 0 ignores the sign of the remainder, so the operand may be made
  // unsigned. (a > b) - (b > a) is 1, 0 or -1, and exceeds 0 only for a > b. The negation of dx <
  // dy is kept, since dx >= dy would also be false on NaN.
  for (const Case &k : cases)
    EXPECT_EQ(show(k.got), k.want);

  real_value nan = ereal_atof("0.0", DFmode), zero = nan;
  earith(&nan, rdiv_expr, &zero, &zero);
  tree qnan = build_real(types.double_t, nan), one = real(types.double_t, "1.0");
  // With a NaN operand both < and >= are 0, so neither may be worked out as the opposite of the
  // other; != is the one that gives 1.
  EXPECT_EQ(show(cmp(lt_expr, qnan, one)), "0");
  EXPECT_EQ(show(cmp(ge_expr, qnan, one)), "0");
  EXPECT_EQ(show(cmp(ne_expr, qnan, one)), "1");
  EXPECT_EQ(show(cmp(eq_expr, qnan, one)), "0");
  // A NaN converted to float is a float constant; the double node is kept.
  tree fnan = b1(nop_expr, types.float_t, qnan);
  ASSERT_EQ(fnan->code, real_cst);
  EXPECT_EQ(fnan->type, types.float_t);
  EXPECT_TRUE(target_isnan(as_real_cst(fnan)->value));
  EXPECT_EQ(qnan->type, types.double_t);

  tree s = var("s", types.int_t);
  // A static object has a fixed address, and the constant flag set below marks the address
  // expression accordingly. Compared with the nonzero integer 5, such an address is taken to be
  // different, so == gives 0 and != gives 1.
  s->static_flag = 1;
  tree addr = build1(addr_expr, build_pointer_type(types.int_t), s);
  addr->constant = 1;
  tree five = cst(addr->type, 5);
  EXPECT_EQ(show(b2(eq_expr, types.int_t, addr, five)), "0");
  EXPECT_EQ(show(b2(ne_expr, types.int_t, addr, five)), "1");
}

TEST_F(FoldRules, ConditionalAndTruthRules) {
  // The negation is built by hand and names the same x node, which lets fold recognise the two
  // arms as x and -x.
  tree neg_x = build1(negate_expr, types.int_t, x);
  tree c_lt = cmp(lt_expr, a, b);
  // Where the condition is x == 5, the x in its arm is replaced by 5. x < 8 ? x : 7 is the minimum
  // of x and 7, since the arms agree at x = 7 and anything from 8 up gives 7. Selecting 2 or 0 by
  // the bit x & 2 is the masked value itself, in either order of the arms.
  struct Case {
    tree got;
    const char *want;
  } cases[] = {
      {b2(truth_andif_expr, types.int_t, I(0), x), "0"},
      {b2(truth_orif_expr, types.int_t, I(1), x), "1"},
      {b2(truth_and_expr, types.int_t, I(1), cmp(lt_expr, a, b)),
       "(non_lvalue_expr (lt_expr a b))"},
      {fold(build(cond_expr, types.int_t, I(1), a, b)), "a"},
      {fold(build(cond_expr, types.int_t, c_lt, x, x)), "x"},
      {fold(build(cond_expr, types.int_t, cmp(lt_expr, x, y), x, y)), "(min_expr x y)"},
      {fold(build(cond_expr, types.int_t, cmp(gt_expr, x, y), x, y)), "(max_expr x y)"},
      {fold(build(cond_expr, types.int_t, cmp(lt_expr, x, y), y, x)), "(max_expr x y)"},
      {fold(build(cond_expr, types.int_t, cmp(ge_expr, x, I(0)), x, neg_x)), "(abs_expr x)"},
      {fold(build(cond_expr, types.int_t, cmp(lt_expr, x, I(0)), x, neg_x)),
       "(negate_expr (abs_expr x))"},
      {fold(build(cond_expr, types.int_t, cmp(eq_expr, x, I(5)), x, I(7))),
       "(cond_expr (eq_expr x 5) 5 7)"},
      {fold(build(cond_expr, types.int_t, cmp(lt_expr, x, I(8)), x, I(7))), "(min_expr x 7)"},
      {fold(build(cond_expr, types.int_t, c_lt, I(1), I(0))), "(lt_expr a b)"},
      {fold(build(cond_expr, types.int_t, cmp(ne_expr, op(bit_and_expr, x, I(2)), I(0)), I(2),
                  I(0))),
       "(bit_and_expr x 2)"},
      {fold(build(cond_expr, types.int_t, cmp(eq_expr, op(bit_and_expr, x, I(2)), I(0)), I(0),
                  I(2))),
       "(bit_and_expr x 2)"},
      {op(plus_expr, fold(build(cond_expr, types.int_t, c_lt, x, y)), I(1)),
       "(cond_expr (lt_expr a b) (plus_expr x 1) (plus_expr y 1))"},
  };
  // The last row moves the addition into both arms, which repeats the constant 1 but computes only
  // the chosen sum.
  for (const Case &k : cases)
    EXPECT_EQ(show(k.got), k.want);

  // For dx = -0.0 the test dx >= 0.0 holds and the result is -0.0, while an absolute value would
  // be +0.0. The conditional therefore becomes abs_expr only under flag_fast_math.
  tree dneg = build1(negate_expr, types.double_t, dx);
  tree dabs = fold(
      build(cond_expr, types.double_t, cmp(ge_expr, dx, real(types.double_t, "0.0")), dx, dneg));
  EXPECT_EQ(dabs->code, cond_expr);
  flag_fast_math = 1;
  dabs = fold(
      build(cond_expr, types.double_t, cmp(ge_expr, dx, real(types.double_t, "0.0")), dx, dneg));
  EXPECT_EQ(show(dabs), "(abs_expr dx)");
  flag_fast_math = 0;

  // Factoring and range tests happen only when optimising.
  tree factored = b2(truth_andif_expr, types.int_t,
                     b2(truth_orif_expr, types.int_t, cmp(lt_expr, a, b), cmp(lt_expr, a, c)),
                     b2(truth_orif_expr, types.int_t, cmp(lt_expr, a, b), cmp(lt_expr, b, c)));
  EXPECT_EQ(factored->code, truth_andif_expr);
  optimize = 1;
  // The shared test a < b is pulled out by distribution: (p || q) && (p || r) is p || (q && r), so
  // it is evaluated once.
  factored = b2(truth_andif_expr, types.int_t,
                b2(truth_orif_expr, types.int_t, cmp(lt_expr, a, b), cmp(lt_expr, a, c)),
                b2(truth_orif_expr, types.int_t, cmp(lt_expr, a, b), cmp(lt_expr, b, c)));
  EXPECT_EQ(show(factored),
            "(truth_orif_expr (lt_expr a b) (truth_andif_expr (lt_expr a c) (lt_expr b c)))");
  // x > 2 && x < 7 is the range 3 to 6, checked as unsigned x - 3 <= 3. The next two cases use 4
  // to 5, and the outside of 1 to 2, where the comparison turns into a greater-than.
  EXPECT_EQ(show(b2(truth_andif_expr, types.int_t, cmp(gt_expr, x, I(2)), cmp(lt_expr, x, I(7)))),
            "(le_expr (minus_expr (nop_expr x) 3) 3)");
  EXPECT_EQ(show(b2(truth_orif_expr, types.int_t, cmp(eq_expr, x, I(4)), cmp(eq_expr, x, I(5)))),
            "(le_expr (minus_expr (nop_expr x) 4) 1)");
  EXPECT_EQ(show(b2(truth_andif_expr, types.int_t, cmp(ne_expr, x, I(1)), cmp(ne_expr, x, I(2)))),
            "(gt_expr (minus_expr (nop_expr x) 1) 1)");
  // Two tests without a common operand keep their short circuit on the r3000. The processor is
  // changed below to show the other choice.
  EXPECT_EQ(b2(truth_andif_expr, types.int_t, cmp(lt_expr, a, b), cmp(lt_expr, c, x))->code,
            truth_andif_expr);
  // On the r4000 both tests are evaluated and combined without a branch, which is allowed because
  // neither has side effects. x == 1 and x == 3 exclude each other, yet both remain in the result.
  target_cpu = processor_r4000;
  EXPECT_EQ(show(b2(truth_andif_expr, types.int_t, cmp(eq_expr, x, I(1)), cmp(eq_expr, x, I(3)))),
            "(truth_and_expr (eq_expr x 1) (eq_expr x 3))");
  EXPECT_EQ(b2(truth_andif_expr, types.int_t, cmp(lt_expr, a, b), cmp(lt_expr, c, x))->code,
            truth_and_expr);
}

// One record with small fields packed into a 32-bit unit, followed by an int. f has bits 0 to 2, g
// bits 3 to 5, h bit 6 and k bit 7. Big-endian counts from the top, so f lies under mask
// 0xe0000000 and g under 0x1c000000; the expected masks and constants below follow from these
// places.
struct BitFieldTest : FoldRules {
  tree s, f3u, g3s, h1u, k1s, w;
  void SetUp() override {
    FoldRules::SetUp();
    tree rec = make_node(record_type);
    f3u = bit_field("f", types.uint_t, 3);
    g3s = bit_field("g", types.int_t, 3);
    h1u = bit_field("h", types.uint_t, 1);
    k1s = bit_field("k", types.int_t, 1);
    w = build_decl(field_decl, get_identifier("w"), types.int_t);
    // The chain fixes the order in which layout assigns positions, so it has to be complete before
    // layout_type runs.
    as_type(rec)->fields = chainon(chainon(chainon(chainon(f3u, g3s), h1u), k1s), w);
    layout_type(rec);
    s = var("s", rec);
  }
  // The alignment of one bit lets each field begin right where the last one ended: after the 3
  // bits of f, g starts at bit 3.
  tree bit_field(const char *name, tree type, int width) {
    tree f = build_decl(field_decl, get_identifier(name), type);
    as_decl(f)->built_in = 1;
    as_decl(f)->field_width = width;
    as_decl(f)->align = 1;
    return f;
  }
  // Left unfolded and typed as the field was declared, so the comparison built around it is the
  // first thing fold sees.
  tree ref(tree field) { return build(component_ref, field->type, s, field); }
  // Folds a field compared with a constant and returns what was printed meanwhile; the folded tree
  // goes out through the pointer. The constant has the field's type, so a negative value stays
  // signed for g and k.
  std::string warned(tree_code code, tree field, int64_t v, tree *out) {
    testing::internal::CaptureStderr();
    *out = b2(code, types.int_t, ref(field), cst(field->type, v));
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(BitFieldTest, ConstantOutsideTheFieldWarns) {
  tree r;
  // Three unsigned bits hold 0 to 7, so 9 can never match: == is 0 and != is 1, both with a
  // warning.
  std::string err = warned(eq_expr, f3u, 9, &r);
  EXPECT_NE(err.find("warning: comparison is always zero due to width of bitfield"),
            std::string::npos)
      << err;
  EXPECT_EQ(show(r), "0");
  err = warned(ne_expr, f3u, 9, &r);
  EXPECT_NE(err.find("comparison is always one due to width of bitfield"), std::string::npos);
  EXPECT_EQ(show(r), "1");
  // A signed 3-bit field runs from -4 to 3. The value 4 would fit three unsigned bits, so the
  // check has to respect the sign of the field.
  err = warned(eq_expr, g3s, 4, &r);
  EXPECT_NE(err.find("comparison is always zero due to width of bitfield"), std::string::npos);
  // A single signed bit holds 0 or -1, so 1 is out of range even though the bit can be set.
  err = warned(eq_expr, k1s, 1, &r);
  EXPECT_NE(err.find("due to width of bitfield"), std::string::npos);

  // -4 is the lowest value of the field, so there is no warning, and the comparison becomes a
  // masked load of the unit compared with a shifted constant.
  err = warned(eq_expr, g3s, -4, &r);
  EXPECT_EQ(err, "");
  ASSERT_EQ(r->code, eq_expr);
  EXPECT_EQ(tree_operand(r, 0)->code, bit_and_expr);
  EXPECT_EQ(tree_operand(tree_operand(r, 0), 0)->code, bit_field_ref);
  // Big-endian: the 3-bit field g at bit 3 of an SI unit sits under mask
  // bits 26..28; -4 is 100 in the field.
  EXPECT_EQ(value(tree_operand(tree_operand(r, 0), 1)), 0x1c000000);
  // The bits 100 moved up by 26 places: 4 << 26.
  EXPECT_EQ(value(tree_operand(r, 1)), 0x10000000);

  // Little-endian: the same field sits under bits 3..5.
  target_flags &= ~mask_big_endian;
  err = warned(eq_expr, g3s, -4, &r);
  ASSERT_EQ(r->code, eq_expr);
  EXPECT_EQ(value(tree_operand(tree_operand(r, 0), 1)), 0x38);
  EXPECT_EQ(value(tree_operand(r, 1)), 0x20);
  // Set back at once, because the remaining cases of this test run big-endian again.
  target_flags |= mask_big_endian;

  // A one-bit unsigned field tested against 1 becomes a test against 0.
  err = warned(eq_expr, h1u, 1, &r);
  EXPECT_EQ(err, "");
  // One bit is either 0 or not, so comparing with 0 needs no shifted constant whatever the
  // position of the bit.
  EXPECT_EQ(r->code, ne_expr);
  EXPECT_EQ(value(tree_operand(r, 1)), 0);

  // A whole int member is left alone.
  err = warned(eq_expr, w, 5, &r);
  EXPECT_EQ(show(r), "(eq_expr (component_ref s w) 5)");
}

// Under a 1-byte pack the fields sit in a QI unit; a constant that needs
// bits above the unit never matches and is not cut down to fit.
TEST_F(BitFieldTest, ConstantWiderThanTheUnit) {
  // In force only while the record is laid out, so that later layouts in this test are not packed
  // too.
  maximum_field_alignment = 8;
  tree rec = make_node(record_type);
  tree fs = bit_field("fs", types.int_t, 3);
  tree fu = bit_field("fu", types.uint_t, 3);
  as_type(rec)->fields = chainon(fs, fu);
  layout_type(rec);
  maximum_field_alignment = 0;
  tree p = var("p", rec);
  // ref from the fixture always refers to s, so this record needs its own way to build a field
  // reference.
  auto pref = [&](tree field) { return build(component_ref, field->type, p, field); };
  // Cut to 8 bits, each constant would look like a value the field can hold: 259 is 0x103 and
  // becomes 3, while 257 and -255 both become 1. The range check therefore has to see the full
  // constant before it is narrowed to the unit.
  struct Case {
    tree_code code;
    tree field;
    int64_t v;
    const char *warning;
    const char *want;
  } cases[] = {
      {eq_expr, fs, 259, "comparison is always zero due to width of bitfield", "0"},
      {ne_expr, fu, 257, "comparison is always one due to width of bitfield", "1"},
      {eq_expr, fu, -255, "comparison is always zero due to width of bitfield", "0"},
  };
  for (const Case &k : cases) {
    testing::internal::CaptureStderr();
    tree r = b2(k.code, types.int_t, pref(k.field), cst(k.field->type, k.v));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(k.warning), std::string::npos) << k.v << ": " << err;
    EXPECT_EQ(show(r), k.want) << k.v;
  }
  // A constant that fits is still narrowed to the unit.
  tree r = b2(eq_expr, types.int_t, pref(fs), I(-1));
  ASSERT_EQ(r->code, eq_expr);
  // The reference is 8 bits wide at position 0, the packed unit and not a 32-bit word.
  EXPECT_EQ(show(tree_operand(tree_operand(r, 0), 0)), "(bit_field_ref p 8 0)");

  optimize = 1;
  testing::internal::CaptureStderr();
  // Built unfolded, so that only the merge of the two sees the constant.
  r = b2(truth_andif_expr, types.int_t,
         build(eq_expr, types.int_t, pref(fu), cst(types.uint_t, 257)),
         build(eq_expr, types.int_t, pref(fs), I(0)));
  std::string err = testing::internal::GetCapturedStderr();
  // The newline in the pattern matters: the other warning goes on with "due to width of bitfield"
  // after the same words, so this one is known to come from the merge.
  EXPECT_NE(err.find("warning: comparison is always zero\n"), std::string::npos) << err;
  EXPECT_EQ(show(r), "0");
}

TEST_F(BitFieldTest, MergedTestsAndTheirWarnings) {
  optimize = 1;
  testing::internal::CaptureStderr();
  // The first test needs bit 0 set, as 1 under mask 3, and the second needs it clear. The masks
  // overlap there with different wanted values, so the conjunction is 0 for all x.
  tree r = b2(truth_andif_expr, types.int_t, cmp(eq_expr, op(bit_and_expr, x, I(3)), I(1)),
              cmp(eq_expr, op(bit_and_expr, x, I(1)), I(0)));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("`and' of mutually exclusive equal-tests is always zero"), std::string::npos);
  EXPECT_EQ(show(r), "0");

  testing::internal::CaptureStderr();
  // The negated form of the same pair: if x & 3 is 1 then x & 1 is 1 and not 0, so one side is
  // always true.
  r = b2(truth_orif_expr, types.int_t, cmp(ne_expr, op(bit_and_expr, x, I(3)), I(1)),
         cmp(ne_expr, op(bit_and_expr, x, I(1)), I(0)));
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("`or' of unmatched not-equal tests is always 1"), std::string::npos);
  EXPECT_EQ(show(r), "1");

  testing::internal::CaptureStderr();
  // Two whole-value tests that contradict each other produce no message; the warnings above belong
  // to masked tests.
  r = b2(truth_andif_expr, types.int_t, cmp(eq_expr, x, I(1)), cmp(eq_expr, x, I(2)));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // s.f == 1 && s.g == 2: one masked load compared with the merged constant.
  r = b2(truth_andif_expr, types.int_t, cmp(eq_expr, ref(f3u), cst(types.uint_t, 1)),
         cmp(eq_expr, ref(g3s), I(2)));
  ASSERT_EQ(r->code, eq_expr);
  EXPECT_EQ(tree_operand(r, 0)->code, bit_and_expr);
  // The masks of the neighbours are joined, 0xe0000000 | 0x1c000000, and so are the constants: 1
  // << 29 plus 2 << 26 is 0x28000000.
  EXPECT_EQ(value(tree_operand(tree_operand(r, 0), 1)), 0xfc000000);
  EXPECT_EQ(value(tree_operand(r, 1)), 0x28000000);
}

TEST_F(BitFieldTest, FieldsComparedWithFieldsOfAnotherObject) {
  optimize = 1;
  // Made with the same record type, so the fields lie at equal bit positions in both objects and
  // one mask serves both sides.
  tree other = var("o", s->type);
  auto ref_in = [](tree obj, tree field) { return build(component_ref, field->type, obj, field); };
  tree r = b2(truth_andif_expr, types.int_t, cmp(eq_expr, ref_in(s, f3u), ref_in(other, f3u)),
              cmp(eq_expr, ref_in(s, g3s), ref_in(other, g3s)));
  // 4227858432 is 0xfc000000, the six bits of f and g together. Each object is loaded once instead
  // of once per field.
  EXPECT_EQ(show(r), "(eq_expr (bit_and_expr (bit_field_ref s 32 0) 4227858432) "
                     "(bit_and_expr (bit_field_ref o 32 0) 4227858432))");
  // Without optimisation a comparison of two fields is left alone.
  optimize = 0;
  r = cmp(eq_expr, ref_in(s, f3u), ref_in(other, f3u));
  EXPECT_EQ(show(r), "(eq_expr (component_ref s f) (component_ref o f))");
}

TEST_F(FoldRules, RotationsAndComplexParts) {
  // 5 + 27 is 32, a full turn, so both rotations vanish.
  EXPECT_EQ(show(op(rrotate_expr, op(rrotate_expr, ux, U(5)), U(27))), "ux");
  // The mask moves with the value: 0xff rotated right by 8 is 0xff000000, printed as 4278190080.
  EXPECT_EQ(show(op(rrotate_expr, op(bit_and_expr, ux, U(0xff)), U(8))),
            "(bit_and_expr (rrotate_expr ux 8) 4278190080)");
  // The top bit leaves on the left and comes back at bit 0: 0x80000001 becomes 2 + 1.
  EXPECT_EQ(value(op(lrotate_expr, U(0x80000001), U(1))), 3);

  tree cplx = build_complex_type(types.int_t);
  layout_type(cplx);
  tree pair = build(complex_expr, cplx, a, b);
  EXPECT_EQ(show(b1(realpart_expr, types.int_t, pair)), "(non_lvalue_expr a)");
  EXPECT_EQ(show(b1(imagpart_expr, types.int_t, pair)), "(non_lvalue_expr b)");
  // A value that is not complex has an imaginary part of 0, so the operand may be dropped.
  EXPECT_EQ(show(b1(imagpart_expr, types.int_t, x)), "0");
  tree k = fold(build(complex_expr, cplx, I(3), I(4)));
  ASSERT_EQ(k->code, complex_cst);
  // (3 + 4i) squared is 9 - 16 + 24i, that is -7 + 24i. Dividing this by 3 + 4i further down has
  // to give the first value back.
  tree sq = b2(mult_expr, cplx, k, k);
  ASSERT_EQ(sq->code, complex_cst);
  EXPECT_EQ(value(as_complex(sq)->real), -7);
  EXPECT_EQ(value(as_complex(sq)->imag), 24);
  // An integer complex divisor of zero magnitude is left to run time.
  tree zero = fold(build(complex_expr, cplx, I(65536), I(0)));
  // The divisor is not zero, but its squared magnitude 65536 * 65536 is 2^32 and wraps to 0 in 32
  // bits. Folding would divide by that 0, so the expression is kept.
  EXPECT_EQ(b2(rdiv_expr, cplx, k, zero)->code, rdiv_expr);
  tree q = b2(rdiv_expr, cplx, sq, k);
  ASSERT_EQ(q->code, complex_cst);
  EXPECT_EQ(value(as_complex(q)->real), 3);
  EXPECT_EQ(value(as_complex(q)->imag), 4);
}

TEST_F(FoldRules, Conversions) {
  tree ptr = build_pointer_type(types.int_t);
  layout_type(ptr);
  // Zero becomes an integer constant that carries the pointer type, with no conversion node around
  // it.
  tree z = convert_to_pointer(ptr, I(0));
  EXPECT_EQ(z->code, integer_cst);
  EXPECT_EQ(z->type, ptr);
  // A narrow integer is first widened to the width of a pointer, then converted, which explains
  // the two nested nodes.
  EXPECT_EQ(show(convert_to_pointer(ptr, var("sh", types.short_t))),
            "(convert_expr (nop_expr sh))");
  tree sum =
      build(plus_expr, types.int_t, b1(nop_expr, types.int_t, ca), b1(nop_expr, types.int_t, cb));
  // The low 8 bits of a sum depend only on the low 8 bits of its operands, so the widening to int
  // is dropped and the addition is done in char.
  tree narrowed = convert_to_integer(types.char_t, sum);
  EXPECT_EQ(show(narrowed), "(plus_expr ca cb)");
  EXPECT_EQ(narrowed->type, types.char_t);
  // After a shift by 40 the low 16 bits are all zero, so the short result is 0 whatever ll holds.
  EXPECT_EQ(show(convert_to_integer(types.short_t, build(alshift_expr, types.ll_t, ll, I(40)))),
            "(nop_expr 0)");
  tree lt = build(lt_expr, types.int_t, a, b);
  // No new node is made: the comparison itself is given the requested type, as the next line
  // checks. Code that still holds lt sees its type change.
  EXPECT_EQ(convert_to_integer(types.char_t, lt), lt);
  EXPECT_EQ(lt->type, types.char_t);
  EXPECT_EQ(convert_to_integer(types.int_t, dx)->code, fix_trunc_expr);
  EXPECT_EQ(convert_to_real(types.float_t, x)->code, float_expr);
  EXPECT_EQ(convert_to_real(types.double_t, var("f", types.float_t))->code, nop_expr);
  flag_float_store = 1;
  EXPECT_EQ(convert_to_real(types.double_t, var("f", types.float_t))->code, convert_expr);
  // SetUp does not assign this flag, so a test that sets it has to clear it again or the tests
  // after it would run with it.
  flag_float_store = 0;

  // Two conversions in a row.
  EXPECT_EQ(show(b1(nop_expr, types.int_t, build1(nop_expr, types.ll_t, ca))), "(nop_expr ca)");
  // Widening and cutting back to the same type loses nothing, so ca itself is returned. Going
  // through unsigned char in the next case drops bits, as 300 would come back as 44, so both
  // conversions stay.
  EXPECT_EQ(show(b1(nop_expr, types.char_t, build1(nop_expr, types.int_t, ca))), "ca");
  EXPECT_EQ(show(b1(nop_expr, types.int_t, build1(nop_expr, types.uchar_t, x))),
            "(nop_expr (nop_expr x))");
  tree assign = build(modify_expr, types.int_t, x, I(5));
  assign->side_effects = 1;
  // The assignment is carried out first, and the converted constant follows as the value of a
  // compound expression. This keeps the assignment from being wrapped in a conversion.
  tree conv = b1(nop_expr, types.ll_t, assign);
  EXPECT_EQ(show(conv), "(compound_expr (modify_expr x 5) 5)");
  EXPECT_TRUE(conv->used);

  tree rec = make_node(record_type);
  as_type(rec)->fields = build_decl(field_decl, get_identifier("m"), types.int_t);
  layout_type(rec);
  testing::internal::CaptureStderr();
  tree bad = convert_to_integer(types.int_t, var("st", rec));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("aggregate value used where an integer was expected"), std::string::npos);
  EXPECT_EQ(errorcount, 1);
  // After the error an ordinary integer constant 0 is returned, so a caller can go on with a valid
  // tree.
  EXPECT_EQ(value(bad), 0);
}

TEST_F(FoldRules, HelpersOnEquality) {
  // The same char widened to int and to unsigned is not one value to fold with: operations such as
  // division or comparison treat the two differently.
  EXPECT_FALSE(operand_equal_p(b1(nop_expr, types.int_t, ca), b1(nop_expr, types.uint_t, ca), 0));
  // Separately built nodes are equal by structure, constants included, so equality does not need a
  // shared node.
  EXPECT_TRUE(operand_equal_p(build(plus_expr, types.int_t, x, I(1)),
                              build(plus_expr, types.int_t, x, I(1)), 0));
  tree call = build(call_expr, types.int_t, x, nullptr, nullptr);
  call->side_effects = 1;
  // Even the very same call is unequal to itself, because merging two uses would drop one of its
  // evaluations.
  EXPECT_FALSE(operand_equal_p(call, call, 0));
  tree sv = save_expr(build(plus_expr, types.int_t, x, y));
  // With a last argument of 1 only constants may count as equal, so the save_expr fails; with 0
  // the same saved value matches itself.
  EXPECT_FALSE(operand_equal_p(sv, sv, 1));
  EXPECT_TRUE(operand_equal_p(sv, sv, 0));
  // The two zeros compare equal as numbers but give different results, for instance as divisors,
  // so they must not replace each other.
  EXPECT_FALSE(operand_equal_p(real(types.double_t, "0.0"), real(types.double_t, "-0.0"), 0));
  EXPECT_EQ(show(invert_truthvalue(build(bit_and_expr, types.int_t, x, I(1)))),
            "(eq_expr (bit_and_expr x 1) 0)");
  // Unlike <, equality has an exact opposite with NaN operands too, so != may stand in for the
  // negation.
  EXPECT_EQ(show(invert_truthvalue(build(eq_expr, types.int_t, dx, dy))), "(ne_expr dx dy)");
}

} // namespace
} // namespace fold_test

namespace fold_test {
namespace {

TEST_F(FoldRules, EntryRewrites) {
  // A node already marked constant is returned as it is; a const_decl folds
  // to its value.
  tree marked = build(plus_expr, types.int_t, I(1), I(2));
  marked->constant = 1;
  EXPECT_EQ(fold(marked), marked);
  tree k = build_decl(const_decl, get_identifier("K"), types.int_t);
  as_decl(k)->initial = I(7);
  EXPECT_EQ(fold(k), as_decl(k)->initial);

  // Bitwise operations of truth values are truth operations.
  EXPECT_EQ(show(op(bit_and_expr, cmp(lt_expr, a, b), cmp(lt_expr, c, x))),
            "(truth_and_expr (lt_expr a b) (lt_expr c x))");
  // p == q for truth values is the same as !p ^ q, so the first comparison appears inverted, as a
  // >= b.
  EXPECT_EQ(show(cmp(eq_expr, cmp(lt_expr, a, b), cmp(lt_expr, c, x))),
            "(truth_xor_expr (ge_expr a b) (lt_expr c x))");

  // Operations are pushed into compound and conditional operands.
  tree cond = build(cond_expr, types.int_t, cmp(lt_expr, a, b), x, y);
  EXPECT_EQ(show(b1(negate_expr, types.int_t,
                    build(cond_expr, types.int_t, cmp(lt_expr, a, b), I(1), I(2)))),
            "(cond_expr (lt_expr a b) -1 -2)");
  // c is repeated in both arms, which is harmless for a plain variable because just one arm is
  // evaluated.
  EXPECT_EQ(show(op(plus_expr, c, cond)),
            "(cond_expr (lt_expr a b) (plus_expr c x) (plus_expr c y))");
  tree call = build(call_expr, types.int_t, var("f", types.int_t), nullptr, nullptr);
  call->side_effects = 1;
  tree once = op(plus_expr, call, build(cond_expr, types.int_t, cmp(lt_expr, a, b), x, y));
  // The call has side effects and would now stand in both arms. It is wrapped in a save_expr that
  // is evaluated first, as the discarded left side of a compound expression, so it runs once and
  // before either arm.
  ASSERT_EQ(once->code, compound_expr);
  EXPECT_EQ(tree_operand(once, 0)->code, convert_expr);
  EXPECT_EQ(tree_operand(tree_operand(once, 0), 0)->code, save_expr_code);
  EXPECT_EQ(show(tree_operand(once, 1)),
            "(cond_expr (lt_expr a b) (plus_expr (save_expr (call_expr f)) x) "
            "(plus_expr (save_expr (call_expr f)) y))");
  // The addition moves past the comma into its value part; the call keeps its place and still runs
  // first.
  EXPECT_EQ(show(op(plus_expr, build(compound_expr, types.int_t, call, x), I(0))),
            "(compound_expr (call_expr f) (non_lvalue_expr x))");

  // Comma expressions.
  EXPECT_EQ(show(fold(build(compound_expr, types.int_t, a, b))), "b");
  // The constant comes back inside a nop_expr, not bare, so the result can be told from a zero
  // written directly.
  EXPECT_EQ(show(fold(build(compound_expr, types.int_t, a, I(0)))), "(nop_expr 0)");
  // With pedantic set the comma expression is kept, although a has no side effects and could be
  // dropped as above.
  pedantic = 1;
  EXPECT_EQ(show(fold(build(compound_expr, types.int_t, a, b))), "(compound_expr a b)");
  pedantic = 0;
}

TEST_F(FoldRules, NarrowingUnderSixtyFourBitWords) {
  tree l1 = var("l1", types.ll_t), l2 = var("l2", types.ll_t);
  tree sum = build(plus_expr, types.ll_t, l1, l2);
  // With 32-bit words the low half of a 64-bit sum needs only the low halves of l1 and l2, so the
  // addition itself is narrowed.
  EXPECT_EQ(show(convert_to_integer(types.int_t, sum)), "(plus_expr (nop_expr l1) (nop_expr l2))");
  // With this mask set, the sum of two real 64-bit operands is added at full width and cut
  // afterwards. SetUp assigns target_flags anew, so no restoring is needed.
  target_flags |= mask_64bit;
  EXPECT_EQ(show(convert_to_integer(types.int_t, sum)), "(nop_expr (plus_expr l1 l2))");
  tree widened = build(plus_expr, types.ll_t, b1(nop_expr, types.ll_t, a), l2);
  // One operand was widened from int, so narrowing removes that extension, and the addition is
  // done in int even in this mode.
  EXPECT_EQ(show(convert_to_integer(types.int_t, widened)), "(plus_expr a (nop_expr l2))");
}

TEST_F(FoldRules, ConversionErrors) {
  tree ptr = build_pointer_type(types.int_t);
  layout_type(ptr);
  tree rec = make_node(record_type);
  as_type(rec)->fields = build_decl(field_decl, get_identifier("m"), types.int_t);
  layout_type(rec);
  tree st = var("st", rec);
  tree cplx = build_complex_type(types.double_t);
  layout_type(cplx);
  struct Case {
    // The converters share one signature, so a single loop drives all three of them.
    tree (*conv)(tree, tree);
    tree type;
    tree expr;
    const char *message;
  } cases[] = {
      {convert_to_pointer, ptr, st, "cannot convert to a pointer type"},
      {convert_to_real, types.double_t, var("p", ptr),
       "pointer value used where a floating point value was expected"},
      {convert_to_real, types.double_t, st, "aggregate value used where a float was expected"},
      {convert_to_complex, cplx, var("p", ptr), "pointer value used where a complex was expected"},
      {convert_to_complex, cplx, st, "aggregate value used where a complex was expected"},
  };
  for (const Case &k : cases) {
    testing::internal::CaptureStderr();
    tree r = k.conv(k.type, k.expr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(k.message), std::string::npos) << err;
    // Even after an error the result has the requested type, so the code around it can carry on.
    EXPECT_EQ(r->type, k.type);
  }
  // Five cases, one error each: no conversion reports twice, and none goes through silently.
  EXPECT_EQ(errorcount, 5);
  // A real value becomes the real part, and a constant of the element type is supplied as the
  // imaginary part.
  EXPECT_EQ(show(convert_to_complex(cplx, dx)), "(complex_expr dx (real_cst))");
}

} // namespace
} // namespace fold_test
