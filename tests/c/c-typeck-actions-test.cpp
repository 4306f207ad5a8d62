// The grammar's expression actions that do more than one call: names as
// primary expressions, parentheses, assignments, sizeof, __extension__, and
// strings used as pointers.
#include "typeck-fixture.h"

#include "c/c-parse.h"
#include "base/flags.h"
#include "base/services.h"
#include "tree/fold-const.h"

namespace typeck_test {
namespace {

// Checks the parser's expression actions by calling them directly on hand-built trees, with no
// source text parsed. Each test builds operands with the fixture's helpers, runs one action, then
// compares the resulting tree and the text from diagnostics(), which hands over the messages
// gathered since the last call and empties them. The actions also read shared parser state:
// yychar, current_function_decl and pedantic. A test therefore sets these before the call whose
// result depends on them, and the class puts yychar back to yyempty before the base fixture tears
// down.
class ActionsTest : public TypeckTest {
protected:
  void SetUp() override {
    TypeckTest::SetUp();
    // The built-in check looks at the lookahead token to tell a call from a plain use, so every
    // test starts with one that is not '('.
    yychar = ';';
  }
  void TearDown() override {
    yychar = yyempty;
    TypeckTest::TearDown();
  }
};

TEST_F(ActionsTest, UndeclaredNamesAreReportedOncePerFunction) {
  tree fn1 = fndecl("f1", function_of(integer_type_node, {}));
  tree fn2 = fndecl("f2", function_of(integer_type_node, {}));
  tree x = id("undeclared_x");
  current_function_decl = fn1;
  EXPECT_EQ(parser_identifier_expr(x, nullptr), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c: In function `f1':\n"
                           "t.c:1: `undeclared_x' undeclared (first use this function)\n"
                           "t.c:1: (Each undeclared identifier is reported only once\n"
                           "t.c:1: for each function it appears in.)\n");
  // The first report leaves a binding on the identifier, so the second lookup passes that global
  // binding instead of null. It still yields error_mark_node but stays silent within f1.
  EXPECT_EQ(parser_identifier_expr(x, as_c_identifier(x)->global), error_mark_node);
  EXPECT_EQ(diagnostics(), "");
  // A new function makes the name reportable again, but the two-line "Each undeclared identifier"
  // note has already been given and is not repeated.
  current_function_decl = fn2;
  EXPECT_EQ(parser_identifier_expr(x, as_c_identifier(x)->global), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c: In function `f2':\n"
                           "t.c:1: `undeclared_x' undeclared (first use this function)\n");
  // With no current function the wording changes to "undeclared here" and the heading to "At top
  // level".
  current_function_decl = nullptr;
  EXPECT_EQ(parser_identifier_expr(id("y"), nullptr), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c: At top level:\n"
                           "t.c:1: `y' undeclared here (not in a function)\n");
}

TEST_F(ActionsTest, DeclaredNamesAndEnumerators) {
  tree v = var("v", integer_type_node);
  EXPECT_EQ(parser_identifier_expr(id("v"), v), v);
  EXPECT_TRUE(v->used);

  // An enumerator is a const_decl whose value sits in initial. Using it gives a constant nop_expr
  // around that value, here 3, and not the declaration itself.
  tree e = build_decl(const_decl, id("RED"), integer_type_node);
  as_decl(e)->initial = cst(integer_type_node, 3);
  tree r = parser_identifier_expr(id("RED"), e);
  EXPECT_EQ(r->code, nop_expr);
  EXPECT_TRUE(r->constant);
  EXPECT_EQ(value(tree_operand(r, 0)), 3);
}

TEST_F(ActionsTest, BuiltinsUsedWithoutDeclaration) {
  tree b = fndecl("__builtin_thing", function_of(void_type_node, {}));
  as_decl(b)->decl_3 = 1; // not declared by the program
  yychar = ';';
  parser_identifier_expr(id("__builtin_thing"), b);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: built-in function `__builtin_thing' used without "
                           "declaration\n");
  // The first use clears the mark, so the declaration no longer counts as undeclared by the
  // program.
  EXPECT_FALSE(as_decl(b)->decl_3);

  tree c = fndecl("cosine", function_of(void_type_node, {}));
  as_decl(c)->decl_3 = 1;
  // With '(' as lookahead the use is an implicit call, so the "used without declaration" warning
  // is not given.
  yychar = '(';
  parser_identifier_expr(id("cosine"), c);
  EXPECT_EQ(diagnostics(), "");
  // A void built-in called without declaration returns int.
  EXPECT_EQ(c->type->type, integer_type_node);

  tree d = fndecl("dbl", function_of(double_type_node, {}));
  as_decl(d)->decl_3 = 1;
  // A built-in returning double does not fit the implicit int declaration. The test turns pedantic
  // on before it expects this mismatch warning.
  pedantic = 1;
  parser_identifier_expr(id("dbl"), d);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: type mismatch in implicit declaration for built-in "
                           "function `dbl'\n");
}

TEST_F(ActionsTest, ParenthesesAndAssignmentsRecordTheSourceOperator) {
  tree a = var("a", integer_type_node), b = var("b", integer_type_node);
  tree sum = parser_build_binary_op(plus_expr, a, b);
  EXPECT_EQ(as_expr(sum)->spare, plus_expr);
  // spare holds the operator as written, for the later "suggest parentheses" checks. Parentheses
  // reset it to 0, which keeps those checks quiet.
  EXPECT_EQ(as_expr(parser_paren_expr(sum))->spare, 0);

  tree m = parser_assignment(a, nop_expr, b);
  EXPECT_EQ(as_expr(m)->spare, modify_expr);
  // A compound assignment is expanded to a = a + b, and only the plain form leaves modify_expr in
  // spare.
  tree pm = parser_assignment(a, plus_expr, b);
  EXPECT_EQ(as_expr(pm)->spare, 0);
  EXPECT_EQ(show(pm), "(modify_expr a (plus_expr a b))");
}

TEST_F(ActionsTest, SizeofOfAnExpression) {
  // Member b is a 3-bit field, so it has no size or alignment of its own to ask for. Member a
  // takes 4 bytes and the field's unit brings the structure to 8.
  tree s = make_struct(record_type, "s", {{"a", integer_type_node}, {"b", integer_type_node, 3}});
  tree sv = var("sv", s);
  EXPECT_EQ(value(parser_sizeof_expr(build_component_ref(sv, id("a")))), 4);
  parser_sizeof_expr(build_component_ref(sv, id("b")));
  EXPECT_EQ(diagnostics(), "t.c:1: `sizeof' applied to a bit-field\n");
  EXPECT_EQ(value(parser_sizeof_expr(sv)), 8);
  EXPECT_EQ(value(c_alignof_expr(build_component_ref(sv, id("a")))), 4);
  c_alignof_expr(build_component_ref(sv, id("b")));
  EXPECT_EQ(diagnostics(), "t.c:1: `__alignof' applied to a bit-field\n");
}

TEST_F(ActionsTest, ExtensionSilencesPedanticWarnings) {
  pedantic = 1;
  int saved = parser_begin_extension();
  EXPECT_EQ(pedantic, 0);
  // The omitted middle operand would draw a warning under pedantic. Silence here shows that
  // parser_begin_extension cleared the flag; the saved value must go back through
  // parser_end_extension.
  build_conditional_expr(var("c", integer_type_node), nullptr, var("d", integer_type_node));
  EXPECT_EQ(diagnostics(), "");
  parser_end_extension(saved);
  EXPECT_EQ(pedantic, 1);
}

TEST_F(ActionsTest, UnaryActionWarnsAboutOverflow) {
  // Negating -2147483648 gives 2147483648, one more than a 32-bit int holds, so the value wraps
  // back to itself and the overflow is reported.
  tree t = parser_unary_expr(negate_expr, cst(integer_type_node, INT32_MIN));
  EXPECT_EQ(value(t), INT32_MIN);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: integer overflow in expression\n");
}

TEST_F(ActionsTest, StringLiteralsBecomeConstantPointers) {
  tree p = var("p", ptr(char_type_node));
  tree m = build_modify_expr(p, nop_expr, string("abc"));
  tree value = tree_operand(m, 1);
  EXPECT_EQ(value->type->code, pointer_type);
  EXPECT_TRUE(value->constant);
  // A non-null result means that the converted string can also initialize a static object.
  EXPECT_NE(initializer_constant_valid_p(value, value->type), nullptr);
  EXPECT_EQ(diagnostics(), "");
  // Indexing a string reads a character.
  EXPECT_EQ(build_array_ref(string("xyz"), cst(integer_type_node, 1))->type, char_type_node);
}

TEST_F(ActionsTest, LocalAggregateInitializerIsAConstructor) {
  tree a = var("a", array_of(integer_type_node, 3));
  // The initializer calls form a fixed sequence: start, open the level, feed the elements, pop the
  // level to get the constructor, finish, then store it in the declaration.
  start_init(a, nullptr, 0);
  really_start_incremental_init(nullptr);
  tree n = var("n", integer_type_node);
  process_init_element(cst(integer_type_node, 1));
  // The element n is a variable, so the constructor as a whole is not constant, although element 0
  // is. The third element is not given and does not appear in the list.
  process_init_element(n);
  tree v = pop_init_level(0);
  finish_init();
  store_init_value(a, v);
  EXPECT_EQ(show(as_decl(a)->initial), "(constructor [0=1 1=n])");
  EXPECT_FALSE(as_decl(a)->initial->constant);
  EXPECT_EQ(diagnostics(), "");
}

} // namespace
} // namespace typeck_test
