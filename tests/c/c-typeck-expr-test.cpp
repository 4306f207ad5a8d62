// Expressions: binary operators with their folding, narrowing and warnings,
// pointer arithmetic, unary operators, lvalues, calls, member selection,
// assignment, casts, conditionals and the comma operator.
#include "typeck-fixture.h"

#include <algorithm>
#include <cstring>

#include "base/flags.h"
#include "tree/storage.h"
#include "base/services.h"
#include "tree/fold-const.h"

namespace typeck_test {
namespace {

using ExprTest = TypeckTest;

// Checks the type checker's expression builders, from binary and unary operators to calls,
// assignments, casts and conditionals. Tests build operands as trees, call a builder, and compare
// the result by node identity, by its fields or by the text that show prints. Warnings and errors
// are read with diagnostics(), which also empties the pending text, so a call left unread would
// spill its messages into the next check. Many tests switch global flags such as pedantic,
// extra_warnings or warn_conversion midway, and the order of their steps matters for that reason.
// Table-driven tests use a null message to mean that no warning is expected.
const char *code_name(tree t) {
  return tree_code_name[t->code];
}

TEST_F(ExprTest, ConstantOperandsFold) {
  tree sum =
      parser_build_binary_op(plus_expr, cst(integer_type_node, 2), cst(integer_type_node, 3));
  // A folded result is wrapped so that it keeps the operator as written.
  ASSERT_EQ(sum->code, non_lvalue_expr);
  EXPECT_EQ(as_expr(sum)->spare, plus_expr);
  EXPECT_TRUE(sum->constant);
  EXPECT_EQ(value(tree_operand(sum, 0)), 5);

  // Integer division truncates toward zero: 7 / 2 folds to 3.
  tree q = build_binary_op(trunc_div_expr, cst(integer_type_node, 7), cst(integer_type_node, 2), 1);
  EXPECT_EQ(value(q), 3);
  // The caller asks for trunc_div_expr, but a floating operand turns the operation into rdiv_expr,
  // so the code of the result can differ from the code passed in.
  tree r = build_binary_op(trunc_div_expr, cst(double_type_node, 1), var("d", double_type_node), 1);
  EXPECT_EQ(r->code, rdiv_expr);
}

// Two structures are invalid for each of these operators, which lets one pair of operands check
// every spelling in the error text.
TEST_F(ExprTest, InvalidOperandsNameTheOperator) {
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  struct row {
    tree_code code;
    const char *spelling;
  } rows[] = {{plus_expr, "+"},      {minus_expr, "-"},        {mult_expr, "*"},
              {trunc_div_expr, "/"}, {trunc_mod_expr, "%"},    {alshift_expr, "<<"},
              {arshift_expr, ">>"},  {bit_and_expr, "&"},      {bit_ior_expr, "|"},
              {bit_xor_expr, "^"},   {truth_andif_expr, "&&"}, {truth_orif_expr, "||"},
              {lt_expr, "<"},        {le_expr, "<="},          {gt_expr, ">"},
              {ge_expr, ">="},       {eq_expr, "=="},          {ne_expr, "!="}};
  for (const row &r : rows) {
    EXPECT_EQ(build_binary_op(r.code, var("a", s), var("b", s), 1), error_mark_node);
    EXPECT_EQ(diagnostics(), std::string("t.c:1: invalid operands to binary ") + r.spelling + "\n");
  }
  // nop_expr has no binary spelling, so the error routine falls back to its general truth-value
  // message.
  binary_op_error(nop_expr);
  EXPECT_EQ(diagnostics(), "t.c:1: invalid truth-value expression\n");
  // An operand already in error gives no second message.
  EXPECT_EQ(build_binary_op(plus_expr, error_mark_node, var("b", s), 1), error_mark_node);
  EXPECT_EQ(diagnostics(), "");
}

// The parser's builder records each operator in spare, and the outer build compares it with its
// own operator. The rows pair an inner and an outer operator and say on which side the inner one
// stands.
TEST_F(ExprTest, ParenthesesAndComparisonChainWarnings) {
  warn_parentheses = 1;
  extra_warnings = 1;
  tree a = var("a", integer_type_node), b = var("b", integer_type_node),
       c = var("c", integer_type_node);
  struct row {
    tree_code inner, outer;
    bool inner_left;
    const char *message; // null: no warning
  } rows[] = {
      {plus_expr, alshift_expr, true, "suggest parentheses around + or - inside shift"},
      {minus_expr, arshift_expr, false, "suggest parentheses around + or - inside shift"},
      {truth_andif_expr, truth_orif_expr, true, "suggest parentheses around && within ||"},
      {plus_expr, bit_ior_expr, true, "suggest parentheses around arithmetic in operand of |"},
      {lt_expr, bit_ior_expr, false, "suggest parentheses around comparison in operand of |"},
      {bit_and_expr, bit_xor_expr, true, "suggest parentheses around arithmetic in operand of ^"},
      {eq_expr, bit_xor_expr, true, "suggest parentheses around comparison in operand of ^"},
      {minus_expr, bit_and_expr, true, "suggest parentheses around + or - in operand of &"},
      {gt_expr, bit_and_expr, false, "suggest parentheses around comparison in operand of &"},
      {lt_expr, lt_expr, true, "comparisons like X<=Y<=Z do not have their mathematical meaning"},
      {mult_expr, plus_expr, true, nullptr},
      {bit_and_expr, bit_ior_expr, true, "suggest parentheses around arithmetic in operand of |"},
  };
  for (const row &r : rows) {
    // The inner expression is rebuilt for each row and its own messages are thrown away, so the
    // check sees only what the outer operator adds.
    tree inner = parser_build_binary_op(r.inner, a, b);
    diagnostics();
    if (r.inner_left)
      parser_build_binary_op(r.outer, inner, c);
    else
      parser_build_binary_op(r.outer, c, inner);
    std::string expect =
        r.message != nullptr ? std::string("t.c:1: warning: ") + r.message + "\n" : "";
    EXPECT_EQ(diagnostics(), expect)
        << tree_code_name[r.inner] << " in " << tree_code_name[r.outer];

    // Written in parentheses, the inner operator is forgotten.
    inner = parser_build_binary_op(r.inner, a, b);
    // Clearing spare by hand has the same effect on this field as parser_paren_expr. The outer
    // build must then be silent, even for rows that warned a moment ago.
    as_expr(inner)->spare = 0;
    diagnostics();
    parser_build_binary_op(r.outer, inner, c);
    EXPECT_EQ(diagnostics(), "");
  }
}

// The int operand is 32 bits wide, so valid counts run from 0 to 31: the row with 31 is silent and
// 32 already warns. Rotates share the check, but their message names no direction.
TEST_F(ExprTest, ShiftCountWarnings) {
  tree x = var("x", integer_type_node);
  struct row {
    tree_code code;
    int64_t count;
    const char *message;
  } rows[] = {{arshift_expr, 40, "right shift count >= width of type"},
              {arshift_expr, -1, "right shift count is negative"},
              {alshift_expr, -1, "left shift count is negative"},
              {alshift_expr, 32, "left shift count >= width of type"},
              {lrotate_expr, 33, "shift count >= width of type"},
              {rrotate_expr, -2, "shift count is negative"},
              {alshift_expr, 31, nullptr}};
  for (const row &r : rows) {
    // Only the messages are checked here; the tree built for an out-of-range count is ignored.
    build_binary_op(r.code, x, cst(integer_type_node, r.count), 1);
    std::string expect =
        r.message != nullptr ? std::string("t.c:1: warning: ") + r.message + "\n" : "";
    EXPECT_EQ(diagnostics(), expect) << r.count;
  }
  // The count is converted to int.
  tree s = build_binary_op(alshift_expr, x, var("l", long_long_integer_type_node), 1);
  EXPECT_EQ(tree_operand(s, 1)->type, integer_type_node);
}

// When a constant lies outside the range of the narrow operand's own type, the comparison has a
// fixed answer. The builder then returns the shared boolean node, which is why results are
// compared by identity.
TEST_F(ExprTest, ComparisonsDecidedByTheRangeOfTheType) {
  tree c = var("c", signed_char_type_node), uc = var("uc", unsigned_char_type_node),
       u = var("u", unsigned_type_node);
  // A signed char reaches at most 127, so it can never equal 200 and the result is 0.
  tree t = build_binary_op(eq_expr, c, cst(integer_type_node, 200), 1);
  EXPECT_EQ(t, boolean_false_node);
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: comparison is always 0 due to limited range of data type\n");
  // An unsigned char is never negative, so "less than 0" is fixed at 0 as well.
  t = build_binary_op(lt_expr, uc, cst(integer_type_node, 0), 1);
  EXPECT_EQ(t, boolean_false_node);
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: comparison is always 0 due to limited range of data type\n");
  // No signed char equals 300, so the inequality is fixed at 1, and the warning text names that
  // value.
  t = build_binary_op(ne_expr, c, cst(integer_type_node, 300), 1);
  EXPECT_EQ(t, boolean_true_node);
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: comparison is always 1 due to limited range of data type\n");
  // A cast constant is no variable: decided without a warning.
  tree cast = build_c_cast(unsigned_char_type_node, c);
  // 256 is one more than an unsigned char can hold, so the answer is still fixed at 0 although
  // nothing is reported.
  t = build_binary_op(eq_expr, cast, cst(integer_type_node, 256), 1);
  EXPECT_EQ(t, boolean_false_node);
  EXPECT_EQ(diagnostics(), "");

  // An unsigned value against zero: decided, warned only under -W.
  EXPECT_EQ(build_binary_op(ge_expr, u, cst(integer_type_node, 0), 1), boolean_true_node);
  EXPECT_EQ(diagnostics(), "");
  extra_warnings = 1;
  EXPECT_EQ(build_binary_op(ge_expr, u, cst(integer_type_node, 0), 1), boolean_true_node);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: unsigned value >= 0 is always 1\n");
  EXPECT_EQ(build_binary_op(lt_expr, u, cst(integer_type_node, 0), 1), boolean_false_node);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: unsigned value < 0 is always 0\n");

  // In range: the comparison is done in the narrow type.
  t = build_binary_op(eq_expr, c, cst(integer_type_node, 5), 1);
  ASSERT_EQ(t->code, eq_expr);
  EXPECT_EQ(tree_operand(t, 0), c);
  EXPECT_EQ(tree_operand(t, 1)->type, signed_char_type_node);
  EXPECT_EQ(t->type, integer_type_node);
}

// Converting a signed operand to unsigned can change the outcome of a comparison, so the warning
// depends on whether the signed side may be negative.
TEST_F(ExprTest, SignedUnsignedComparisonWarning) {
  extra_warnings = 1;
  tree s = var("s", integer_type_node), u = var("u", unsigned_type_node);
  build_binary_op(eq_expr, s, u, 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: comparison between signed and unsigned\n");
  // The constant 5 has the same value in both types, so neither equality nor ordering warns.
  build_binary_op(eq_expr, u, cst(integer_type_node, 5), 1);
  EXPECT_EQ(diagnostics(), "");
  build_binary_op(lt_expr, u, cst(integer_type_node, 5), 1);
  EXPECT_EQ(diagnostics(), "");
  // Converted to a 32-bit unsigned value, -5 becomes 4294967291, so u < -5 would hold for nearly
  // every u. The constant's sign brings the warning back.
  build_binary_op(lt_expr, u, cst(integer_type_node, -5), 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: comparison between signed and unsigned\n");
}

// The flags are raised step by step and stay raised: first none, then extra_warnings, then
// pedantic. Each silent check shows that the flags set so far are not enough.
TEST_F(ExprTest, PointerComparisonsWithIntegers) {
  tree p = var("p", ptr(integer_type_node)), i = var("i", integer_type_node);
  tree zero = cst(integer_type_node, 0);
  build_binary_op(lt_expr, p, zero, 1);
  EXPECT_EQ(diagnostics(), "");
  extra_warnings = 1;
  build_binary_op(lt_expr, p, zero, 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: ordered comparison of pointer with integer zero\n");
  // With the zero on the left, extra_warnings alone gives no message; the same comparison warns
  // only once pedantic is set below.
  build_binary_op(gt_expr, zero, p, 1);
  EXPECT_EQ(diagnostics(), "");
  pedantic = 1;
  build_binary_op(gt_expr, zero, p, 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: ordered comparison of pointer with integer zero\n");
  // A variable integer against a pointer warns even for equality, while the constant 0 in the next
  // call is a null pointer constant and is accepted.
  build_binary_op(eq_expr, p, i, 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: comparison between pointer and integer\n");
  build_binary_op(eq_expr, p, zero, 1);
  EXPECT_EQ(diagnostics(), "");
  build_binary_op(eq_expr, p, var("q", ptr(double_type_node)), 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: comparison of distinct pointer types lacks a cast\n");
}

// Integer operands are multiplied by the size of the pointed-to type before the addition, so the
// constants in these trees are byte offsets.
TEST_F(ExprTest, PointerArithmeticIsScaled) {
  tree p = var("p", ptr(integer_type_node)), q = var("q", ptr(integer_type_node));
  // One int element is 4 bytes, so p + 1 is stored as p plus 4, and the result keeps the pointer's
  // type.
  tree sum = build_binary_op(plus_expr, p, cst(integer_type_node, 1), 1);
  EXPECT_EQ(show(sum), "(plus_expr p 4)");
  EXPECT_EQ(sum->type, p->type);

  // With the integer on the left the operands are swapped, so the pointer is still the first
  // operand; 3 elements become 12 bytes.
  tree sum2 = build_binary_op(plus_expr, cst(integer_type_node, 3), p, 1);
  EXPECT_EQ(show(sum2), "(plus_expr p 12)");

  // Both pointers are converted to an integer type, subtracted, and divided by the element size.
  // Pointers 12 bytes apart give 12 / 4 = 3. The division is marked exact because the byte
  // distance is taken to be a multiple of 4.
  tree diff = build_binary_op(minus_expr, p, q, 1);
  EXPECT_EQ(diff->code, exact_div_expr);
  EXPECT_EQ(diff->type, ptrdiff_type_node);
  EXPECT_EQ(show(diff), "(exact_div_expr (minus_expr (convert_expr p) (convert_expr q)) 4)");

  // p + (i + 2): the constant goes to the pointer first.
  tree i = var("i", integer_type_node);
  tree ip2 = build_binary_op(plus_expr, i, cst(integer_type_node, 2), 1);
  // The scaling is spread over the sum: (i + 2) * 4 becomes i * 4 + 8, which leaves the constant
  // part separate.
  tree s = build_binary_op(plus_expr, p, ip2, 1);
  EXPECT_EQ(show(s), "(plus_expr p (plus_expr (mult_expr i 4) 8))");

  tree vp = var("vp", ptr(void_type_node));
  // Arithmetic on void * is accepted as an extension and is silent until warn_pointer_arith is
  // set. Addition and subtraction have different messages.
  build_binary_op(plus_expr, vp, cst(integer_type_node, 1), 1);
  EXPECT_EQ(diagnostics(), "");
  warn_pointer_arith = 1;
  build_binary_op(plus_expr, vp, cst(integer_type_node, 1), 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: pointer of type `void *' used in arithmetic\n");
  build_binary_op(minus_expr, vp, vp, 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: pointer of type `void *' used in subtraction\n");
}

// The constant 5 has no bits above the low 16, and neither does x once widened, so the narrow
// operation gives the same value. With x = 0xFFFF both ways give 5.
TEST_F(ExprTest, BitAndOnANarrowUnsignedOperandIsDoneNarrow) {
  tree x = var("x", short_unsigned_type_node);
  tree t = build_binary_op(bit_and_expr, cst(integer_type_node, 5), x, 1);
  // Shortened: the and is on the unsigned short operand, then widened.
  EXPECT_EQ(t->type, integer_type_node);
  ASSERT_EQ(t->code, nop_expr) << show(t);
  EXPECT_EQ(tree_operand(t, 0)->code, bit_and_expr);
  EXPECT_EQ(tree_operand(t, 0)->type, short_unsigned_type_node);
}

// A truth-value conversion gives a tree that is 0 or 1, and avoids adding a comparison with zero
// where the operand already decides the answer.
TEST_F(ExprTest, TruthValueConversion) {
  tree x = var("x", integer_type_node), y = var("y", integer_type_node);
  EXPECT_EQ(truthvalue_conversion(cst(integer_type_node, 0)), boolean_false_node);
  // Any nonzero constant gives the shared true node, so 9 becomes 1 and does not keep its value.
  EXPECT_EQ(truthvalue_conversion(cst(integer_type_node, 9)), boolean_true_node);
  // x & 1 is already either 0 or 1, so only its type is changed and no comparison is added.
  tree band = build(bit_and_expr, unsigned_type_node, x, cst(integer_type_node, 1));
  tree t = truthvalue_conversion(band);
  EXPECT_EQ(t->code, nop_expr);
  EXPECT_EQ(t->type, boolean_type_node);
  // x - y is nonzero exactly when x and y differ, so the subtraction is replaced by x != y.
  EXPECT_EQ(show(truthvalue_conversion(build(minus_expr, integer_type_node, x, y))),
            "(ne_expr x y)");
  EXPECT_EQ(show(truthvalue_conversion(x)), "(ne_expr x 0)");
  // The comparison is deliberately given type double. The conversion returns the same node with
  // its type overwritten, so callers must expect their tree to be changed in place.
  tree cmp = build(lt_expr, double_type_node, x, y);
  EXPECT_EQ(truthvalue_conversion(cmp), cmp);
  EXPECT_EQ(cmp->type, boolean_type_node);
  tree a = var("a", integer_type_node);
  // The static mark gives the variable a fixed address. That address cannot be null, so the
  // conversion folds to true.
  a->static_flag = 1;
  EXPECT_EQ(truthvalue_conversion(build_unary_op(addr_expr, a, 0)), boolean_true_node);

  warn_parentheses = 1;
  tree assign = build_modify_expr(x, nop_expr, y);
  // build_modify_expr is called directly here, so the test puts in spare the mark that
  // parser_assignment would leave for a plain assignment.
  as_expr(assign)->spare = modify_expr;
  truthvalue_conversion(assign);
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: suggest parentheses around assignment used as truth value\n");
  // A cleared spare stands for an assignment written in its own parentheses, which is the accepted
  // way to show that it is meant.
  as_expr(assign)->spare = 0;
  truthvalue_conversion(assign);
  EXPECT_EQ(diagnostics(), "");
}

// Each row applies an operator to an operand type it cannot take, and expects error_mark_node with
// a message naming the operator. Unary plus is passed as convert_expr, since it has no code of its
// own here.
TEST_F(ExprTest, UnaryOperatorsCheckTheirOperands) {
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  tree p = var("p", ptr(integer_type_node));
  struct row {
    tree_code code;
    tree arg;
    const char *message;
  } rows[] = {{negate_expr, var("v", s), "wrong type argument to unary minus"},
              {convert_expr, p, "wrong type argument to unary plus"},
              {bit_not_expr, var("d", double_type_node), "wrong type argument to bit-complement"},
              {abs_expr, p, "wrong type argument to abs"},
              {truth_not_expr, var("v", s), "wrong type argument to unary exclamation mark"},
              {preincrement_expr, var("v", s), "wrong type argument to increment"},
              {postdecrement_expr, var("v", s), "wrong type argument to decrement"}};
  for (const row &r : rows) {
    EXPECT_EQ(build_unary_op(r.code, r.arg, 0), error_mark_node);
    EXPECT_EQ(diagnostics(), std::string("t.c:1: ") + r.message + "\n");
  }
  EXPECT_EQ(value(build_unary_op(negate_expr, cst(integer_type_node, 5), 0)), -5);
  tree c = var("c", char_type_node);
  // Negating a char gives an int, because the operand is promoted first.
  EXPECT_EQ(build_unary_op(negate_expr, c, 0)->type, integer_type_node);
  // Logical not is built as a comparison of the promoted operand with 0.
  EXPECT_EQ(show(build_unary_op(truth_not_expr, c, 0)), "(eq_expr (nop_expr c) 0)");
}

// The tree of an increment carries its step as a second operand: 1 for an int, and the size of the
// target type for a pointer, so 8 for a pointer to double.
TEST_F(ExprTest, IncrementsAndReadOnlyPlaces) {
  tree i = var("i", integer_type_node);
  tree inc = build_unary_op(postincrement_expr, i, 0);
  EXPECT_EQ(show(inc), "(postincrement_expr i 1)");
  EXPECT_TRUE(inc->side_effects);

  tree p = var("p", ptr(double_type_node));
  EXPECT_EQ(show(build_unary_op(preincrement_expr, p, 0)), "(preincrement_expr p 8)");

  // Changing a const object is only a warning. The text says variable, member or location
  // according to how the place is reached.
  tree k = var("k", cnst(integer_type_node));
  build_unary_op(preincrement_expr, k, 0);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: increment of read-only variable `k'\n");

  tree s = make_struct(record_type, "s", {{"m", cnst(integer_type_node)}});
  tree m = build_component_ref(var("sv", s), id("m"));
  build_unary_op(predecrement_expr, m, 0);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: decrement of read-only member `m'\n");

  // A place reached through a pointer has no declared name, so the message can only say
  // "location".
  tree ip = var("ip", ptr(cnst(integer_type_node)));
  build_unary_op(postincrement_expr, build_indirect_ref(ip, "unary *"), 0);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: increment of read-only location\n");

  // A bare record node has no fields and no size, so the step cannot be computed. The missing size
  // is reported separately from the unknown structure.
  tree incomplete = make_node(record_type);
  build_unary_op(postincrement_expr, var("q", ptr(incomplete)), 0);
  EXPECT_EQ(diagnostics(), "t.c:1: increment of pointer to unknown structure\n"
                           "t.c:1: arithmetic on pointer to an incomplete type\n");

  // A constant names no storage that could be incremented, so this one is an error and returns
  // error_mark_node.
  EXPECT_EQ(build_unary_op(preincrement_expr, cst(integer_type_node, 1), 0), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: invalid lvalue in increment\n");
}

// Incrementing (signed char) i has to store into i itself, since the cast has no storage. The
// builder rewrites it as an assignment to i followed by the value of the whole expression.
TEST_F(ExprTest, IncrementOfANarrowingCastStoresThroughIt) {
  pedantic = 1;
  tree i = var("i", integer_type_node);
  // The cast is built by hand as a nop_expr, so the test does not depend on what build_c_cast
  // would produce under pedantic.
  tree cast = build1(nop_expr, signed_char_type_node, i);
  tree t = build_unary_op(postincrement_expr, cast, 0);
  // Once for the increment, once for the assignment through the cast.
  EXPECT_EQ(diagnostics(), "t.c:1: warning: ANSI C forbids use of cast expressions as lvalues\n"
                           "t.c:1: warning: ANSI C forbids use of cast expressions as lvalues\n");
  ASSERT_EQ(t->code, compound_expr) << show(t);
  EXPECT_TRUE(t->used);
  // With i = 5, the save_expr keeps 5, the assignment stores 6, and the compound expression yields
  // the saved 5. Both uses refer to the saved value, so the store cannot change the result of the
  // postfix form.
  EXPECT_EQ(show(t), "(compound_expr (nop_expr (modify_expr i (nop_expr (plus_expr (save_expr "
                     "(nop_expr i)) 1)))) (save_expr (nop_expr i)))");
}

// Taking an address checks that the operand has addressable storage, marks a variable as
// addressable, and gives a constant only when the storage is static.
TEST_F(ExprTest, AddressOf) {
  tree p = var("p", ptr(integer_type_node));
  tree star = build_indirect_ref(p, "unary *");
  tree back = build_unary_op(addr_expr, star, 0);
  // Taking the address of *p gives back p. The non_lvalue_expr around it keeps &*p from being
  // assigned to, which plain p would allow.
  EXPECT_EQ(back->code, non_lvalue_expr);
  EXPECT_EQ(tree_operand(back, 0), p);

  tree s = make_struct(record_type, "s", {{"a", integer_type_node}, {"b", integer_type_node, 3}});
  tree sv = var("sv", s);
  sv->static_flag = 1;
  // A bit-field need not start on a byte boundary, so it has no address, even inside a static
  // structure.
  EXPECT_EQ(build_unary_op(addr_expr, build_component_ref(sv, id("b")), 0), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: attempt to take address of bit-field structure member `b'\n");

  tree r = var("r", integer_type_node);
  // A register variable only draws a warning and is then marked addressable. The public one below
  // is a global register variable, and there the request is an error.
  as_decl(r)->regdecl = 1;
  tree a = build_unary_op(addr_expr, r, 0);
  EXPECT_EQ(a->code, addr_expr);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: address of register variable `r' requested\n");
  EXPECT_TRUE(r->addressable);

  tree g = var("g", integer_type_node);
  as_decl(g)->regdecl = 1;
  g->public_flag = 1;
  EXPECT_EQ(build_unary_op(addr_expr, g, 0), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: address of global register variable `g' requested\n");

  EXPECT_EQ(build_unary_op(addr_expr, cst(integer_type_node, 3), 0), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: invalid lvalue in unary `&'\n");

  tree x = var("x", double_type_node);
  // A static variable has a fixed address, so the address expression counts as constant.
  x->static_flag = 1;
  tree ax = build_unary_op(addr_expr, x, 0);
  EXPECT_TRUE(ax->constant);
  EXPECT_EQ(ax->type->type, double_type_node);
}

// Covers the two ways of reaching storage through an address. The second argument of
// build_indirect_ref is the operator's spelling, used only in its messages in this test.
TEST_F(ExprTest, IndirectionAndSubscripts) {
  tree vp = var("vp", ptr(void_type_node));
  // Dereferencing void * gives an expression of type void and a warning, while an incomplete
  // structure, next, is an error.
  tree ref = build_indirect_ref(vp, "unary *");
  EXPECT_EQ(ref->type, void_type_node);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: dereferencing `void *' pointer\n");
  tree incomplete = make_node(record_type);
  EXPECT_EQ(build_indirect_ref(var("q", ptr(incomplete)), "->"), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: dereferencing pointer to incomplete type\n");
  EXPECT_EQ(build_indirect_ref(var("i", integer_type_node), "->"), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: invalid type argument of `->'\n");

  tree a = var("a", array_of(integer_type_node, 4));
  tree e = build_array_ref(a, cst(integer_type_node, 2));
  // A subscript on an array variable stays an array_ref. On a pointer it becomes an indirection
  // through a scaled sum, so p[2] reads at p + 8.
  EXPECT_EQ(show(e), "(array_ref a 2)");
  tree p = var("p", ptr(integer_type_node));
  // p[2] and 2[p] mean the same in C, so both orders must give the same tree.
  EXPECT_EQ(show(build_array_ref(p, cst(integer_type_node, 2))),
            show(build_array_ref(cst(integer_type_node, 2), p)));
  EXPECT_EQ(show(build_array_ref(p, cst(integer_type_node, 2))), "(indirect_ref (plus_expr p 8))");

  tree c = var("c", char_type_node);
  build_array_ref(a, c);
  EXPECT_EQ(diagnostics(), "");
  warn_char_subscripts = 1;
  build_array_ref(a, c);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: array subscript has type `char'\n");
  // Only plain char is reported as a subscript type; with the warning still on, unsigned char
  // passes.
  build_array_ref(a, var("uc", unsigned_char_type_node));
  EXPECT_EQ(diagnostics(), "");

  EXPECT_EQ(build_array_ref(a, var("d", double_type_node)), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: array subscript is not an integer\n");
  EXPECT_EQ(build_array_ref(var("i", integer_type_node), var("j", integer_type_node)),
            error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: subscripted value is neither array nor pointer\n");
  // A null index stands for empty brackets, which is reported instead of being followed as a tree.
  EXPECT_EQ(build_array_ref(a, nullptr), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: subscript missing in array reference\n");
}

// Members of an unnamed union are selected as if they belonged to the structure around it, so the
// lookup has to insert the step through the union itself.
TEST_F(ExprTest, MemberSelection) {
  tree inner =
      make_struct(union_type, nullptr, {{"u1", integer_type_node}, {"u2", float_type_node}});
  tree s = make_struct(record_type, "s",
                       {{"a", integer_type_node}, {nullptr, inner}, {"c", cnst(char_type_node)}});
  tree sv = var("sv", s);
  tree m = build_component_ref(sv, id("u2"));
  // Selecting u2 gives two nested references: the inner one picks the unnamed union inside sv, and
  // the outer one picks u2 inside that.
  EXPECT_EQ(show(m), "(component_ref (component_ref sv <anon>) u2)");
  EXPECT_EQ(m->type, float_type_node);
  // The const of the member's type is carried to the reference, which is how a later assignment
  // can tell that the place is read-only.
  EXPECT_TRUE(build_component_ref(sv, id("c"))->readonly);

  EXPECT_EQ(build_component_ref(sv, id("nope")), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: structure has no member named `nope'\n");
  EXPECT_EQ(build_component_ref(var("uv", inner), id("zz")), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: union has no member named `zz'\n");
  EXPECT_EQ(build_component_ref(var("i", integer_type_node), id("a")), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: request for member `a' in something not a structure or union\n");
  tree incomplete = make_node(record_type);
  // The tag is set by hand so that the message can say `struct inc'; the node still has no fields.
  as_type(incomplete)->name = id("inc");
  EXPECT_EQ(build_component_ref(var("v", incomplete), id("a")), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: invalid use of undefined type `struct inc'\n");
}

// A structure may carry a table of its members sorted by identifier address. The test builds such
// a table by hand and requires the table search to agree with the walk along the field chain.
TEST_F(ExprTest, MemberLookupThroughTheSortedTable) {
  // 20 members, found by binary search on the identifiers' addresses.
  std::vector<member> members;
  // Each member keeps only a character pointer, so the strings must stay in place. The pointers
  // are taken in a second loop, after the vector has stopped growing, because growth could move
  // the strings and leave them dangling.
  std::vector<std::string> names;
  for (int n = 0; n < 20; n++)
    names.push_back("m" + std::to_string(n));
  tree inner = make_struct(union_type, nullptr, {{"deep", double_type_node}});
  for (int n = 0; n < 20; n++)
    members.push_back({names[static_cast<size_t>(n)].c_str(), integer_type_node});
  members.push_back({nullptr, inner});
  tree s = make_struct(record_type, "big", members);
  std::vector<tree> sorted;
  for (tree f = as_type(s)->fields; f != nullptr; f = f->chain)
    sorted.push_back(f);
  // The order must match the one the search uses, which is by the address of the name and not by
  // its text. Sorted alphabetically, existing members could be missed.
  std::sort(sorted.begin(), sorted.end(), [](tree a, tree b) {
    return reinterpret_cast<uintptr_t>(as_decl(a)->name) <
           reinterpret_cast<uintptr_t>(as_decl(b)->name);
  });
  // The table as the structure's layout leaves it: a count, then the members.
  size_t bytes = sizeof(int) + sorted.size() * sizeof(tree);
  char *table = static_cast<char *>(obstack_alloc(&permanent_obstack, bytes));
  int len = static_cast<int>(sorted.size());
  std::memcpy(table, &len, sizeof len);
  // The pointers begin directly after the count, where they may not be aligned, so they are copied
  // as bytes.
  std::memcpy(table + sizeof(int), sorted.data(), sorted.size() * sizeof(tree));
  for (int n = 0; n < 20; n++) {
    tree ind = nullptr;
    tree linear = lookup_field(s, id(names[static_cast<size_t>(n)].c_str()), &ind);
    // A null lang_specific makes lookup_field walk the chain, and a table makes it search. Setting
    // and clearing it around the second call runs both ways on the same name.
    as_type(s)->lang_specific = table;
    tree bsearch = lookup_field(s, id(names[static_cast<size_t>(n)].c_str()), &ind);
    as_type(s)->lang_specific = nullptr;
    EXPECT_EQ(linear, bsearch) << names[static_cast<size_t>(n)];
    // ind reports the unnamed member through which a field was found, so it stays null for a
    // direct member.
    EXPECT_EQ(ind, nullptr);
  }
  as_type(s)->lang_specific = table;
  tree ind = nullptr;
  // deep is not in the table itself. It has to be found by looking inside the unnamed union, and
  // ind then names that union's field so that the caller can build the extra step.
  tree deep = lookup_field(s, id("deep"), &ind);
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->type, double_type_node);
  EXPECT_EQ(ind->type, inner);
  EXPECT_EQ(lookup_field(s, id("absent"), &ind), nullptr);
  // The table is detached again before the test ends, as after each pass of the loop.
  as_type(s)->lang_specific = nullptr;
}

// Arguments arrive as a list with the value in each node, and the call holds a converted list as
// its second operand. Counts and types are checked against the prototype when there is one.
TEST_F(ExprTest, CallsConvertTheirArguments) {
  tree f = fndecl("f", function_of(integer_type_node, {integer_type_node}));
  tree call = build_function_call(f, build_tree_list(nullptr, var("c", char_type_node)));
  EXPECT_EQ(call->code, call_expr);
  EXPECT_TRUE(call->side_effects);
  EXPECT_EQ(tree_value(tree_operand(call, 1))->type, integer_type_node);

  // One parameter against two arguments, then against none: each mismatch gives a single error
  // that names the function.
  build_function_call(f, tree_cons(nullptr, cst(integer_type_node, 1),
                                   build_tree_list(nullptr, cst(integer_type_node, 2))));
  EXPECT_EQ(diagnostics(), "t.c:1: too many arguments to function `f'\n");
  build_function_call(f, nullptr);
  EXPECT_EQ(diagnostics(), "t.c:1: too few arguments to function `f'\n");

  // The parameter is declared short, but the converted argument keeps type int.
  tree g = fndecl("g", function_of(void_type_node, {short_integer_type_node}));
  tree gc = build_function_call(g, build_tree_list(nullptr, var("i", integer_type_node)));
  EXPECT_EQ(gc->type, void_type_node);
  // A short parameter receives its argument widened to int.
  EXPECT_EQ(tree_value(tree_operand(gc, 1))->type, integer_type_node);

  // A double cannot become a pointer, which is an error. An integer can, with a warning, and both
  // messages give the argument's position.
  tree h = fndecl("h", function_of(integer_type_node, {ptr(integer_type_node)}));
  build_function_call(h, build_tree_list(nullptr, var("d", double_type_node)));
  EXPECT_EQ(diagnostics(), "t.c:1: incompatible type for argument 1 of `h'\n");
  build_function_call(h, build_tree_list(nullptr, cst(integer_type_node, 5)));
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: passing arg 1 of `h' makes pointer from integer without a cast\n");

  // No prototype: floats go as double.
  tree k = fndecl("k", function_of(integer_type_node, {}, false));
  tree kc = build_function_call(k, build_tree_list(nullptr, var("fl", float_type_node)));
  EXPECT_EQ(tree_value(tree_operand(kc, 1))->type, double_type_node);

  EXPECT_EQ(build_function_call(var("n", integer_type_node), nullptr), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: called object is not a function\n");

  // Through a pointer, no name.
  tree fp = var("fp", ptr(function_of(integer_type_node, {})));
  build_function_call(fp, build_tree_list(nullptr, cst(integer_type_node, 1)));
  EXPECT_EQ(diagnostics(), "t.c:1: too many arguments to function\n");
}

// With warn_conversion set, a message appears when the prototype makes an argument arrive
// differently from how it would without one. That is a help for code that may also be compiled
// without prototypes.
TEST_F(ExprTest, ConversionWarningsOfPrototypes) {
  warn_conversion = 1;
  tree fi = fndecl("fi", function_of(void_type_node, {integer_type_node}));
  tree ff = fndecl("ff", function_of(void_type_node, {float_type_node}));
  tree fu = fndecl("fu", function_of(void_type_node, {unsigned_type_node}));
  struct row {
    tree fn, arg;
    const char *message;
  } rows[] = {
      {fi, build_real(double_type_node, dconst1),
       "passing arg 1 of `fi' as integer rather than floating due to prototype"},
      {ff, cst(integer_type_node, 1),
       "passing arg 1 of `ff' as floating rather than integer due to prototype"},
      {ff, var("d", double_type_node),
       "passing arg 1 of `ff' as `float' rather than `double' due to prototype"},
      {fi, var("ll", long_long_integer_type_node),
       "passing arg 1 of `fi' with different width due to prototype"},
      {fu, var("i", integer_type_node), "passing arg 1 of `fu' as unsigned due to prototype"},
      {fi, var("u", unsigned_type_node), "passing arg 1 of `fi' as signed due to prototype"},
      {fu, cst(integer_type_node, 3), nullptr},
      {fi, var("us", short_unsigned_type_node), nullptr},
  };
  for (const row &r : rows) {
    build_function_call(r.fn, build_tree_list(nullptr, r.arg));
    std::string out = diagnostics();
    // The last two rows are silent because the value cannot change: 3 is the same as an unsigned
    // value, and each unsigned short fits in a 32-bit int.
    if (r.message == nullptr)
      EXPECT_EQ(out, "");
    else
      EXPECT_EQ(out.substr(0, out.find('\n')), std::string("t.c:1: warning: ") + r.message);
  }
}

TEST_F(ExprTest, BuiltinAbsBecomesAnAbsExpr) {
  tree abs_fn = fndecl("abs", function_of(integer_type_node, {integer_type_node}));
  // The declaration is marked as a built-in by hand, code included. The call is then replaced by
  // an abs_expr on the argument, and no call_expr remains.
  as_decl(abs_fn)->built_in = 1;
  as_decl(abs_fn)->built_in_code = 2;
  tree t = build_function_call(abs_fn, build_tree_list(nullptr, var("x", integer_type_node)));
  EXPECT_EQ(show(t), "(abs_expr x)");
}

// Assignment converts the right side to the type of the left. A doubtful pointer mix is a warning
// that still yields a tree, while unrelated types and places that cannot be assigned give
// error_mark_node.
TEST_F(ExprTest, AssignmentConversions) {
  tree p = var("p", ptr(integer_type_node));
  tree t = build_modify_expr(p, nop_expr, cst(integer_type_node, 0));
  EXPECT_EQ(tree_operand(t, 1), null_pointer_node);
  // A zero cast to an integer type is still a null pointer constant, so it too becomes
  // null_pointer_node without a warning.
  t = build_modify_expr(p, nop_expr, build_c_cast(integer_type_node, cst(integer_type_node, 0)));
  EXPECT_EQ(tree_operand(t, 1), null_pointer_node);
  EXPECT_EQ(diagnostics(), "");

  struct row {
    tree lhs, rhs;
    int pedantic;
    const char *message;
  } rows[] = {
      {p, cst(integer_type_node, 1), 0, "assignment makes pointer from integer without a cast"},
      {var("i", integer_type_node), p, 0, "assignment makes integer from pointer without a cast"},
      {var("c", ptr(char_type_node)), var("u", ptr(unsigned_char_type_node)), 0, nullptr},
      {var("c", ptr(char_type_node)), var("u", ptr(unsigned_char_type_node)), 1,
       "pointer targets in assignment differ in signedness"},
      {p, var("l", ptr(long_long_integer_type_node)), 0,
       "assignment from incompatible pointer type"},
      {var("c", ptr(char_type_node)), var("k", ptr(cnst(char_type_node))), 0,
       "assignment discards `const' from pointer target type"},
      {var("c", ptr(char_type_node)), var("v", ptr(build_type_variant(char_type_node, 0, 1))), 0,
       "assignment discards `volatile' from pointer target type"},
      {var("fp", ptr(function_of(integer_type_node, {}))), var("vp", ptr(void_type_node)), 1,
       "ANSI forbids assignment between function pointer and `void *'"},
      {var("vp", ptr(void_type_node)), p, 0, nullptr},
  };
  for (const row &r : rows) {
    // pedantic is set from the row each time, so a row that needs it does not affect the next. The
    // char and unsigned char pair appears twice to show that only pedantic reports the difference
    // in sign.
    pedantic = r.pedantic;
    tree m = build_modify_expr(r.lhs, nop_expr, r.rhs);
    EXPECT_NE(m, error_mark_node);
    std::string expect =
        r.message != nullptr ? std::string("t.c:1: warning: ") + r.message + "\n" : "";
    EXPECT_EQ(diagnostics(), expect);
  }
  pedantic = 0;
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  EXPECT_EQ(build_modify_expr(var("i", integer_type_node), nop_expr, var("sv", s)),
            error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: incompatible types in assignment\n");
  // The constant on the left has no storage, so this is an error, unlike the read-only variable
  // below, which only warns.
  EXPECT_EQ(build_modify_expr(cst(integer_type_node, 1), nop_expr, cst(integer_type_node, 2)),
            error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: invalid lvalue in assignment\n");
  build_modify_expr(var("k", cnst(integer_type_node)), nop_expr, cst(integer_type_node, 2));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: assignment of read-only variable `k'\n");
}

// A constant that does not survive the conversion is reported, but how strictly depends on the
// target type and on the two flags in each row.
TEST_F(ExprTest, ImplicitConstantConversionWarnings) {
  struct row {
    tree type;
    int64_t v;
    int pedantic, conversion;
    const char *message;
  } rows[] = {
      {unsigned_char_type_node, 300, 0, 0, "large integer implicitly truncated to unsigned type"},
      {unsigned_type_node, -1, 0, 0, nullptr},
      {unsigned_type_node, -1, 0, 1, "negative integer implicitly converted to unsigned type"},
      {short_integer_type_node, 70000, 0, 0, "overflow in implicit constant conversion"},
      {signed_char_type_node, 255, 0, 0, nullptr},
      {signed_char_type_node, 255, 1, 0, "overflow in implicit constant conversion"},
  };
  // 300 does not fit in 8 bits and would be cut to 44, so it warns. 255 does fit in 8 bits, so
  // storing it in a signed char is let through unless pedantic is set. 70000 is over the 32767
  // limit of a short.
  for (const row &r : rows) {
    pedantic = r.pedantic;
    warn_conversion = r.conversion;
    build_modify_expr(var("x", r.type), nop_expr, cst(integer_type_node, r.v));
    std::string expect =
        r.message != nullptr ? std::string("t.c:1: warning: ") + r.message + "\n" : "";
    EXPECT_EQ(diagnostics(), expect) << r.v;
  }
  // 0x80000000 is an unsigned int constant: no warning into int.
  pedantic = 0;
  // The value 2147483648 is one above the largest int, but its bits fill exactly 32, so it is
  // accepted like 255 into a signed char above.
  build_modify_expr(var("i", integer_type_node), nop_expr, cst(unsigned_type_node, 0x80000000));
  EXPECT_EQ(diagnostics(), "");
}

// As an extension, a conditional or comma expression may stand on the left of an assignment. The
// builder moves the assignment inward to the variables, and pedantic reports the use.
TEST_F(ExprTest, AssignmentThroughConditionalAndCompound) {
  pedantic = 1;
  tree c = var("c", integer_type_node), a = var("a", integer_type_node),
       b = var("b", integer_type_node);
  tree cond = build_conditional_expr(c, a, b);
  tree t = build_modify_expr(cond, nop_expr, cst(integer_type_node, 5));
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: ANSI C forbids use of conditional expressions as lvalues\n");
  ASSERT_EQ(t->code, compound_expr);
  // (c ? a : b) = 5 turns into a conditional that assigns in its arms, so only the chosen variable
  // is stored to. It is found as the second operand of the compound expression.
  EXPECT_EQ(tree_operand(t, 1)->code, cond_expr);

  tree comma = build(compound_expr, integer_type_node, c, a);
  tree u = build_modify_expr(comma, plus_expr, cst(integer_type_node, 1));
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: ANSI C forbids use of compound expressions as lvalues\n");
  ASSERT_EQ(u->code, compound_expr);
  // (c, a) += 1 keeps c as the first operand and applies the assignment to a, giving a = a + 1.
  EXPECT_EQ(show(tree_operand(u, 1)), "(modify_expr a (plus_expr a 1))");
}

// Arrays and functions cannot be the target of a cast, and a union can be only if one of its
// members has the operand's type.
TEST_F(ExprTest, Casts) {
  tree i = var("i", integer_type_node);
  EXPECT_EQ(build_c_cast(array_of(integer_type_node, 2), i), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: cast specifies array type\n");
  EXPECT_EQ(build_c_cast(function_of(integer_type_node, {}), i), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: cast specifies function type\n");

  tree u = make_struct(union_type, "u", {{"d", double_type_node}, {"n", integer_type_node}});
  // The int operand matches member n, so the cast becomes a constructor that sets that member. The
  // pointer below matches neither member and is rejected.
  tree uc = build_c_cast(u, i);
  ASSERT_EQ(uc->code, constructor);
  EXPECT_EQ(show(uc), "(constructor [n=i])");
  EXPECT_EQ(build_c_cast(u, var("p", ptr(integer_type_node))), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: cast to union type from type not present in union\n");

  tree v = build_c_cast(void_type_node, i);
  EXPECT_EQ(v->code, convert_expr);

  warn_cast_qual = 1;
  // Only the target's qualifier is lost here, so without warn_cast_qual this cast would be
  // expected to pass unreported.
  build_c_cast(ptr(char_type_node), var("k", ptr(cnst(char_type_node))));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: cast discards `const' from pointer target type\n");
  warn_cast_align = 1;
  // A double needs stricter alignment than a char, so the converted pointer may not be aligned for
  // its new target.
  build_c_cast(ptr(double_type_node), var("cp", ptr(char_type_node)));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: cast increases required alignment of target type\n");
  build_c_cast(short_integer_type_node, var("cp", ptr(char_type_node)));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: cast from pointer to integer of different size\n");
  build_c_cast(ptr(char_type_node), var("s", short_integer_type_node));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: cast to pointer from integer of different size\n");

  // The cast's own overflow is forgotten; the operand's is kept.
  tree big = build_c_cast(signed_char_type_node, cst(integer_type_node, 300));
  // Keeping the low 8 bits of 300 gives 300 - 256 = 44. An explicit cast asks for this, so the
  // result must not carry an overflow mark that would warn later.
  EXPECT_EQ(value(big), 44);
  EXPECT_FALSE(tree_overflow(big));

  // Under -pedantic a cast is never an lvalue.
  pedantic = 1;
  tree same = build_c_cast(integer_type_node, i);
  // The cast leaves the type as it was, yet the result is wrapped, so it cannot be taken for the
  // variable i.
  EXPECT_EQ(same->code, non_lvalue_expr);
}

// The result type is worked out from both arms: a null pointer constant takes the other arm's
// type, an ordinary void * does not, and numbers follow the usual arithmetic conversions.
TEST_F(ExprTest, ConditionalResultTypes) {
  tree c = var("c", integer_type_node);
  tree p = var("p", ptr(integer_type_node));
  tree q = var("q", ptr(void_type_node));
  EXPECT_EQ(build_conditional_expr(c, p, cst(integer_type_node, 0))->type, p->type);
  tree null_void = build1(nop_expr, ptr(void_type_node), cst(integer_type_node, 0));
  null_void = fold(null_void);
  // (void *) 0 is a null pointer constant, so the result has the type of p and not void *.
  EXPECT_EQ(
      build_conditional_expr(c, build_c_cast(ptr(void_type_node), cst(integer_type_node, 0)), p)
          ->type,
      p->type);
  // This void * comes from a variable and is no null pointer constant, so the result points to
  // void.
  tree cast_q = build_c_cast(ptr(void_type_node), q);
  EXPECT_EQ(build_conditional_expr(c, cast_q, p)->type->type, void_type_node);
  EXPECT_EQ(build_conditional_expr(c, var("s", short_integer_type_node), var("d", double_type_node))
                ->type,
            double_type_node);
  build_conditional_expr(c, p, var("dp", ptr(double_type_node)));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: pointer type mismatch in conditional expression\n");
  build_conditional_expr(c, p, cst(integer_type_node, 3));
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: pointer/integer type mismatch in conditional expression\n");
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  EXPECT_EQ(build_conditional_expr(c, var("sv", s), cst(integer_type_node, 1)), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: type mismatch in conditional expression\n");
  // With flag_cond_mismatch set, the same pair of arms that was just an error is accepted and the
  // whole expression has type void.
  flag_cond_mismatch = 1;
  EXPECT_EQ(build_conditional_expr(c, var("sv", s), cst(integer_type_node, 1))->type,
            void_type_node);

  // A constant condition picks its operand.
  tree a = var("a", integer_type_node), b = var("b", integer_type_node);
  // The chosen arm comes back as the same node, with no cond_expr around it: 0 picks the last
  // operand, and any nonzero value such as 7 the middle one.
  EXPECT_EQ(build_conditional_expr(cst(integer_type_node, 0), a, b), b);
  EXPECT_EQ(build_conditional_expr(cst(integer_type_node, 7), a, b), a);

  pedantic = 1;
  // A null middle operand stands for the form c ?: b, an extension that pedantic reports.
  build_conditional_expr(c, nullptr, b);
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: ANSI C forbids omitting the middle term of a ?: expression\n");
}

// The operands come as a list, and the value is that of the last one. A left operand without side
// effects is dropped from the tree.
TEST_F(ExprTest, CommaExpressions) {
  tree x = var("x", integer_type_node), y = var("y", integer_type_node);
  EXPECT_EQ(build_compound_expr(tree_cons(nullptr, x, build_tree_list(nullptr, y))), y);
  EXPECT_EQ(diagnostics(), "");
  warn_unused = 1;
  build_compound_expr(tree_cons(nullptr, x, build_tree_list(nullptr, y)));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: left-hand operand of comma expression has no effect\n");
  // (x, 0) is no null pointer constant.
  warn_unused = 0;
  // The assignment has a side effect, so the left operand must be kept and a compound_expr is
  // built.
  tree z = build_compound_expr(tree_cons(nullptr, build_modify_expr(x, nop_expr, y),
                                         build_tree_list(nullptr, cst(integer_type_node, 0))));
  ASSERT_EQ(z->code, compound_expr);
  // The zero is wrapped in a nop_expr, so it is no longer a bare integer constant that could pass
  // for a null pointer. It still counts as constant.
  EXPECT_EQ(std::string(code_name(tree_operand(z, 1))), "nop_expr");
  EXPECT_TRUE(tree_operand(z, 1)->constant);
}

TEST_F(ExprTest, CaseValues) {
  // Null is passed through unchanged and without a message, so a caller can hand over a label that
  // has no value.
  EXPECT_EQ(check_case_value(nullptr), nullptr);
  tree v = check_case_value(cst(char_type_node, 3));
  // A char constant is promoted, so the checked label has type int.
  EXPECT_EQ(v->type, integer_type_node);
  EXPECT_EQ(check_case_value(build_real(double_type_node, dconst1)), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: case label does not reduce to an integer constant\n");
}

// Overflow is recorded as a mark on the constant when it is folded and reported later by a
// separate call.
TEST_F(ExprTest, OverflowWarnings) {
  tree t = cst(integer_type_node, 1);
  set_tree_overflow(t, true);
  overflow_warning(t);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: integer overflow in expression\n");
  // Reporting clears the mark, so the same constant cannot be reported again when it is part of a
  // larger expression; the second call is silent for this reason.
  EXPECT_FALSE(tree_overflow(t));
  overflow_warning(t);
  EXPECT_EQ(diagnostics(), "");
  tree r = build_real(double_type_node, dconst1);
  set_tree_overflow(r, true);
  overflow_warning(r);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: floating-pointer overflow in expression\n");

  // 0x10000 * 0x10000 is 2 to the power 32, one more than the largest 32-bit unsigned value, so
  // the parser's builder reports the overflow itself.
  tree big = parser_build_binary_op(mult_expr, cst(integer_type_node, 0x10000),
                                    cst(integer_type_node, 0x10000));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: integer overflow in expression\n");
  EXPECT_NE(big, nullptr);

  // This is a second mark, separate from the one cleared above. It is read by
  // constant_expression_warning, which reports it only under pedantic.
  set_tree_constant_overflow(t, true);
  constant_expression_warning(t);
  EXPECT_EQ(diagnostics(), "");
  pedantic = 1;
  constant_expression_warning(t);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: overflow in constant expression\n");
}

} // namespace
} // namespace typeck_test

namespace typeck_test {
namespace {

using MoreExprTest = TypeckTest;

// A parameter of transparent union type accepts an argument that would suit one of the union's
// members. The argument is wrapped in a conversion to the union, and no constructor is built.
TEST_F(MoreExprTest, ArgumentsConvertToATransparentUnion) {
  tree u = make_struct(union_type, nullptr,
                       {{"ip", ptr(integer_type_node)}, {"l", long_integer_type_node}});
  // make_struct gives an ordinary union, so the mark is added before the function type that uses
  // it is built.
  as_type(u)->transparent_union = 1;
  tree fn = fndecl("g", function_of(void_type_node, {u}));
  tree call = build_function_call(fn, build_tree_list(nullptr, var("p", ptr(integer_type_node))));
  tree arg = tree_value(tree_operand(call, 1));
  EXPECT_EQ(arg->code, nop_expr);
  EXPECT_EQ(arg->type, u);
  EXPECT_EQ(diagnostics(), "");

  // A null pointer constant goes in as the null pointer.
  call = build_function_call(fn, build_tree_list(nullptr, cst(integer_type_node, 0)));
  // The zero is replaced by null_pointer_node inside the conversion, since member ip is a pointer.
  EXPECT_EQ(tree_operand(tree_value(tree_operand(call, 1)), 0), null_pointer_node);

  pedantic = 1;
  build_function_call(fn, build_tree_list(nullptr, var("l", long_integer_type_node)));
  EXPECT_EQ(diagnostics(), "t.c:1: warning: ANSI C prohibits argument conversion to union type\n");
  // A member through a void pointer, with the qualifier warning.
  build_function_call(fn, build_tree_list(nullptr, var("cv", ptr(cnst(void_type_node)))));
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: passing arg 1 of `g' discards `const' from pointer target type\n"
            "t.c:1: warning: ANSI C prohibits argument conversion to union type\n");
  // A double suits neither the pointer nor the long member, so no conversion is made and the
  // argument is an error.
  build_function_call(fn, build_tree_list(nullptr, var("d", double_type_node)));
  EXPECT_EQ(diagnostics(), "t.c:1: incompatible type for argument 1 of `g'\n");
}

// On a function type these qualifiers are promises about the function: in GNU C const means no
// side effects and volatile means that it does not return. The warning therefore goes the other
// way from data pointers.
TEST_F(MoreExprTest, FunctionPointerQualifiers) {
  tree fn = function_of(integer_type_node, {});
  tree to_const = var("cf", ptr(build_type_variant(fn, 1, 0)));
  tree plain = var("pf", ptr(fn));
  // The plain function makes no such promise, so pointing a const-qualified pointer at it is
  // reported. Dropping the promise, as in the last assignment, is harmless and silent.
  build_modify_expr(to_const, nop_expr, plain);
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: assignment makes `const *' function pointer from non-const\n");
  tree to_volatile = var("vf", ptr(build_type_variant(fn, 0, 1)));
  build_modify_expr(to_volatile, nop_expr, plain);
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: assignment makes `volatile *' function pointer from non-volatile\n");
  build_modify_expr(plain, nop_expr, to_const);
  EXPECT_EQ(diagnostics(), "");
}

TEST_F(MoreExprTest, CommonTypeOfFunctionTypes) {
  tree proto = function_of(integer_type_node, {integer_type_node});
  tree old = function_of(integer_type_node, {}, false);
  // A prototype merged with a type that has none gives back the prototype's own node in either
  // order, so the parameter information is kept.
  EXPECT_EQ(common_type(proto, old), proto);
  EXPECT_EQ(common_type(old, proto), proto);

  // A union parameter against one of its members' types takes that type.
  tree u = make_struct(union_type, "u", {{"i", integer_type_node}, {"d", double_type_node}});
  pedantic = 1;
  // One type takes the union and the other a double, which is the type of member d. The merged
  // type uses double, and pedantic reports that ANSI C would not accept the pair.
  tree t = common_type(function_of(void_type_node, {u}),
                       function_of(void_type_node, {double_type_node}));
  EXPECT_EQ(tree_value(as_type(t)->arg_types), double_type_node);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: function types not truly compatible in ANSI C\n");
}

// A const variable with a known initializer can be replaced by its value, but only inside a
// function and only while it is neither volatile nor public.
TEST_F(MoreExprTest, ConstantReadOnlyVariablesAreReadForTheirValue) {
  tree fn = fndecl("f", function_of(integer_type_node, {}));
  tree k = var("k", cnst(integer_type_node));
  as_decl(k)->initial = cst(integer_type_node, 7);
  EXPECT_EQ(decl_constant_value(k), k); // outside a function
  current_function_decl = fn;
  EXPECT_EQ(value(decl_constant_value(k)), 7);
  optimize = 1;
  // With optimize set, k is read as 7 during folding, so k + 1 becomes the constant 8.
  EXPECT_EQ(show(build_binary_op(plus_expr, k, cst(integer_type_node, 1), 1)), "8");
  // A volatile object may change at any time, so its initializer cannot stand for its value. The
  // flag is cleared again so that the next check tests public_flag alone.
  k->volatile_flag = 1;
  EXPECT_EQ(decl_constant_value(k), k);
  k->volatile_flag = 0;
  k->public_flag = 1;
  EXPECT_EQ(decl_constant_value(k), k);
  current_function_decl = nullptr;
  optimize = 0;
}

TEST_F(MoreExprTest, QualifyTypeTakesBothQualifiers) {
  tree v = build_type_variant(integer_type_node, 0, 1);
  // The first type brings const and the second volatile; the result must carry both, so neither
  // argument's qualifiers replace the other's.
  tree q = qualify_type(cnst(integer_type_node), v);
  EXPECT_TRUE(q->readonly);
  EXPECT_TRUE(q->volatile_flag);
}

// Subtracting pointers needs the size of the target to divide by, and an incomplete record has
// none. One subtraction gives the message twice.
TEST_F(MoreExprTest, PointerDifferenceOfIncompleteTargets) {
  tree incomplete = make_node(record_type);
  tree p = var("p", ptr(incomplete)), q = var("q", ptr(incomplete));
  build_binary_op(minus_expr, p, q, 1);
  EXPECT_EQ(diagnostics(), "t.c:1: arithmetic on pointer to an incomplete type\n"
                           "t.c:1: arithmetic on pointer to an incomplete type\n");
}

} // namespace
} // namespace typeck_test
