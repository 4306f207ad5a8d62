// The C type rules: compatibility grades, the common type, the default
// promotions, sizes, and the integer-type routines behind the tree hooks.
#include "typeck-fixture.h"

#include "base/flags.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"

namespace typeck_test {
namespace {

using TypesTest = TypeckTest;

// Every call makes a fresh node, so two enums of equal width and sign are still separate types.
// Precision and sign are stored before the fixup call, which relies on them to finish the type.
tree make_enum(int precision, bool uns) {
  tree t = make_node(enumeral_type);
  as_type(t)->precision = static_cast<uint8_t>(precision);
  t->unsigned_flag = uns;
  if (uns)
    fixup_unsigned_type(t);
  else
    fixup_signed_type(t);
  return t;
}

TEST_F(TypesTest, CompatibilityGrades) {
  // The two structures differ only in tag and node. The table expects grade 0 for them, so
  // matching members are not enough to make structures compatible.
  tree s1 = make_struct(record_type, "a", {{"x", integer_type_node}});
  tree s2 = make_struct(record_type, "b", {{"x", integer_type_node}});
  struct row {
    const char *what;
    tree a, b;
    // Grade 1 means compatible and 0 means incompatible. The in-between grade 2 is left to the
    // next test. In the function rows, a char parameter fails against an empty list because an
    // unprototyped call passes it promoted to int, while an int parameter is unchanged by
    // promotion and passes.
    int grade;
  } rows[] = {
      {"same node", integer_type_node, integer_type_node, 1},
      {"int and an enum of its width and sign", integer_type_node, make_enum(32, false), 1},
      {"int and long of one width", integer_type_node, long_integer_type_node, 0},
      {"char and signed char", char_type_node, signed_char_type_node, 0},
      {"const int and int", cnst(integer_type_node), integer_type_node, 0},
      {"int[3] and int[]", array_of(integer_type_node, 3), array_of(integer_type_node, -1), 1},
      {"int[3] and int[4]", array_of(integer_type_node, 3), array_of(integer_type_node, 4), 0},
      {"two structures with the same members", s1, s2, 0},
      {"pointers to compatible targets", ptr(integer_type_node), ptr(make_enum(32, false)), 1},
      {"error type and anything", error_mark_node, s1, 1},
      {"prototype with char against no prototype", function_of(integer_type_node, {char_type_node}),
       function_of(integer_type_node, {}, false), 0},
      {"prototype with int against no prototype",
       function_of(integer_type_node, {integer_type_node}),
       function_of(integer_type_node, {}, false), 1},
      {"varargs prototype against no prototype",
       function_of(integer_type_node, {integer_type_node}, true, true),
       function_of(integer_type_node, {}, false), 0},
      {"different return types", function_of(integer_type_node, {}),
       function_of(double_type_node, {}), 0},
  };
  for (const row &r : rows) {
    EXPECT_EQ(comptypes(r.a, r.b), r.grade) << r.what;
    // Compatibility must not depend on argument order, so each pair is also tried reversed with
    // the same expected grade.
    EXPECT_EQ(comptypes(r.b, r.a), r.grade) << r.what << " (swapped)";
  }
}

TEST_F(TypesTest, OldStyleDefinitionAgainstPrototypeGradesTwo) {
  // A definition f(x) long x; has no prototype but remembers its types.
  tree def = function_of(integer_type_node, {}, false);
  // The edits below go into a copy, so the node that function_of returned does not gain a
  // remembered argument list.
  def = copy_node(def);
  // The copy still carries the variant links of its source. Pointing it at itself and clearing the
  // chain makes it a main variant in its own right.
  as_type(def)->main_variant = def;
  as_type(def)->next_variant = nullptr;
  // The closing void entry marks a fixed argument list. Without it the list would read as one that
  // takes further arguments.
  as_type(def)->definition_arg_types =
      tree_cons(nullptr, integer_type_node, build_tree_list(nullptr, void_type_node));
  tree proto_long = function_of(integer_type_node, {long_long_integer_type_node});
  tree proto_int = function_of(integer_type_node, {integer_type_node});
  // The remembered int disagrees with the long long parameter, which lowers the grade to 2 rather
  // than 0. With an int parameter the lists agree and the grade is 1.
  EXPECT_EQ(comptypes(proto_long, def), 2);
  EXPECT_EQ(comptypes(proto_int, def), 1);

  // Set just before the pointer comparison, so that the mismatch is reported as well as graded.
  // The result is still 2: the warning does not turn it into a failure.
  pedantic = 1;
  EXPECT_EQ(comp_target_types(ptr(proto_long), ptr(def)), 2);
  EXPECT_NE(diagnostics().find("warning: types are not quite compatible"), std::string::npos);
}

TEST_F(TypesTest, CommonTypeOfArithmeticTypes) {
  // With int and long both 32 bits wide, long cannot hold every unsigned int value, so that pair
  // meets at unsigned long. A floating type wins over an integer type whatever their widths, as
  // float with long shows.
  struct row {
    const char *what;
    tree a, b, expect;
  } rows[] = {
      {"unsigned int and long of one width", unsigned_type_node, long_integer_type_node,
       long_unsigned_type_node},
      {"int and unsigned int", integer_type_node, unsigned_type_node, unsigned_type_node},
      {"float and long", float_type_node, long_integer_type_node, float_type_node},
      {"long long wins by width", integer_type_node, long_long_integer_type_node,
       long_long_integer_type_node},
      {"double and float", float_type_node, double_type_node, double_type_node},
      {"long and long unsigned", long_integer_type_node, long_unsigned_type_node,
       long_unsigned_type_node},
  };
  for (const row &r : rows) {
    // Nodes are compared by address, so the result must be the shared type node itself and not an
    // equal copy.
    EXPECT_EQ(common_type(r.a, r.b), r.expect) << r.what;
    EXPECT_EQ(common_type(r.b, r.a), r.expect) << r.what << " (swapped)";
  }
}

TEST_F(TypesTest, CommonTypeOfPointersMergesTargetQualifiers) {
  // One target is const and the other volatile. The merged pointer must point to a const volatile
  // int, so neither qualifier is lost.
  tree t =
      common_type(ptr(cnst(integer_type_node)), ptr(build_type_variant(integer_type_node, 0, 1)));
  ASSERT_EQ(t->code, pointer_type);
  EXPECT_TRUE(t->type->readonly);
  EXPECT_TRUE(t->type->volatile_flag);
  EXPECT_EQ(as_type(t->type)->main_variant, integer_type_node);
}

TEST_F(TypesTest, CommonTypeOfArraysKeepsTheKnownDomain) {
  // A bound of -1 asks for an array without a known size. The merge must hand back the a3 node
  // itself, in either argument order.
  tree a3 = array_of(integer_type_node, 3), open = array_of(integer_type_node, -1);
  EXPECT_EQ(common_type(a3, open), a3);
  EXPECT_EQ(common_type(open, a3), a3);
}

TEST_F(TypesTest, DefaultConversionPromotions) {
  // A 32-bit int holds every unsigned short value, up to 65535, so the normal rule gives int. The
  // traditional rule keeps the signedness and gives unsigned int. The 8-bit unsigned enum goes to
  // int for the same reason.
  struct row {
    const char *what;
    tree type;
    int traditional;
    tree expect;
  } rows[] = {
      {"char", char_type_node, 0, integer_type_node},
      {"unsigned char", unsigned_char_type_node, 0, integer_type_node},
      {"unsigned short", short_unsigned_type_node, 0, integer_type_node},
      {"unsigned short traditionally", short_unsigned_type_node, 1, unsigned_type_node},
      {"float stays float", float_type_node, 0, float_type_node},
      {"float traditionally", float_type_node, 1, double_type_node},
      {"a small unsigned enum", make_enum(8, true), 0, integer_type_node},
      {"int stays", integer_type_node, 0, integer_type_node},
  };
  for (const row &r : rows) {
    // Assigned for every row, so a traditional row does not affect the one after it.
    flag_traditional = r.traditional;
    tree e = default_conversion(var("v", r.type));
    EXPECT_EQ(e->type, r.expect) << r.what;
  }
}

TEST_F(TypesTest, DefaultConversionOfArraysAndFunctions) {
  tree a = var("a", array_of(cnst(char_type_node), 4));
  // Static storage gives the array a fixed address, which is what lets the resulting address
  // expression be marked constant below.
  a->static_flag = 1;
  tree p = default_conversion(a);
  ASSERT_EQ(p->code, addr_expr);
  EXPECT_EQ(p->type->code, pointer_type);
  EXPECT_TRUE(p->type->type->readonly);
  EXPECT_TRUE(p->constant);
  // Conversion has a side effect on its operand: taking the address marks the variable
  // addressable.
  EXPECT_TRUE(a->addressable);

  tree f = fndecl("f", function_of(integer_type_node, {}));
  tree fp = default_conversion(f);
  EXPECT_EQ(fp->code, addr_expr);
  EXPECT_EQ(fp->type->type, f->type);

  // A call returning a structure with an array member is no lvalue.
  tree s = make_struct(record_type, "s", {{"a", array_of(integer_type_node, 2)}});
  // The converted function address from above serves as the callee, and the call node takes the
  // structure as its type.
  tree call = build(call_expr, s, fp, nullptr, nullptr);
  tree member = build_component_ref(call, id("a"));
  EXPECT_EQ(default_conversion(member), error_mark_node);
  EXPECT_NE(diagnostics().find("t.c:1: invalid use of non-lvalue array"), std::string::npos);

  EXPECT_EQ(default_conversion(var("v", void_type_node)), error_mark_node);
  EXPECT_NE(diagnostics().find("void value not ignored as it ought to be"), std::string::npos);
}

TEST_F(TypesTest, SizeofAndItsMessages) {
  EXPECT_EQ(value(c_sizeof(integer_type_node)), 4);
  EXPECT_EQ(value(c_sizeof(array_of(short_integer_type_node, 5))), 10);
  EXPECT_EQ(value(c_sizeof(void_type_node)), 1);
  // Reading the diagnostics also empties them, as the exact matches further down depend on. Here
  // it shows that void has size 1 silently until the warning flag is set.
  EXPECT_EQ(diagnostics(), "");
  warn_pointer_arith = 1;
  EXPECT_EQ(value(c_sizeof(void_type_node)), 1);
  EXPECT_EQ(value(c_sizeof(function_of(integer_type_node, {}))), 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: sizeof applied to a void type\n"
                           "t.c:1: warning: sizeof applied to a function type\n");
  tree incomplete = make_node(record_type);
  // The two routines differ on an incomplete type: sizeof yields 0, while the size used for
  // pointer arithmetic yields 1, each with its own message.
  EXPECT_EQ(value(c_sizeof(incomplete)), 0);
  EXPECT_EQ(diagnostics(), "t.c:1: sizeof applied to an incomplete type\n");
  EXPECT_EQ(value(c_size_in_bytes(incomplete)), 1);
  EXPECT_EQ(diagnostics(), "t.c:1: arithmetic on pointer to an incomplete type\n");
  EXPECT_EQ(value(c_alignof(double_type_node)), 8);
  EXPECT_EQ(value(c_alignof(function_of(integer_type_node, {}))), 4);
}

TEST_F(TypesTest, IncompleteTypeMessages) {
  tree s = make_node(record_type);
  as_type(s)->name = id("tag");
  tree u = make_node(union_type);
  as_type(u)->name = id("u");
  struct row {
    // A non-null value makes the message name the variable. With a null value the wording comes
    // from the type alone, and an array of incomplete elements is reported as its element type.
    tree value, type;
    const char *message;
  } rows[] = {
      {var("x", s), s, "`x' has an incomplete type"},
      {nullptr, s, "invalid use of undefined type `struct tag'"},
      {nullptr, u, "invalid use of undefined type `union u'"},
      {nullptr, void_type_node, "invalid use of void expression"},
      {nullptr, array_of(s, 2), "invalid use of undefined type `struct tag'"},
      {nullptr, array_of(integer_type_node, -1), "invalid use of array with unspecified bounds"},
  };
  for (const row &r : rows) {
    incomplete_type_error(r.value, r.type);
    EXPECT_EQ(diagnostics(), std::string("t.c:1: ") + r.message + "\n");
  }
  // The error type stays silent, so one mistake does not set off a chain of messages.
  incomplete_type_error(nullptr, error_mark_node);
  EXPECT_EQ(diagnostics(), "");
}

TEST_F(TypesTest, IntegerTypeRoutines) {
  // Int and long share this width, and int is the one chosen.
  EXPECT_EQ(type_for_size(32, 0), integer_type_node);
  EXPECT_EQ(type_for_size(32, 1), unsigned_type_node);
  EXPECT_EQ(type_for_size(8, 0), signed_char_type_node);
  EXPECT_EQ(type_for_size(16, 1), short_unsigned_type_node);
  EXPECT_EQ(type_for_size(64, 0), long_long_integer_type_node);
  // A width that matches no standard type rounds up to the next machine-mode type: 3 bits to the
  // 8-bit one, 24 bits to the 32-bit one. Beyond 64 bits the answer is null, which callers must
  // expect.
  EXPECT_EQ(type_for_size(3, 1), unsigned_intQI_type_node);
  EXPECT_EQ(type_for_size(24, 0), intSI_type_node);
  EXPECT_EQ(type_for_size(65, 0), nullptr);

  EXPECT_EQ(type_for_mode(SImode, 0), integer_type_node);
  EXPECT_EQ(type_for_mode(QImode, 1), unsigned_char_type_node);
  // The unsigned argument has no effect on a floating mode.
  EXPECT_EQ(type_for_mode(DFmode, 1), double_type_node);
  EXPECT_EQ(type_for_mode(SFmode, 0), float_type_node);

  EXPECT_EQ(unsigned_type(char_type_node), unsigned_char_type_node);
  EXPECT_EQ(unsigned_type(long_integer_type_node), long_unsigned_type_node);
  EXPECT_EQ(unsigned_type(double_type_node), double_type_node);
  EXPECT_EQ(signed_type(char_type_node), signed_char_type_node);
  // A mode type maps to its signed partner within the mode family, whereas signed_or_unsigned_type
  // below turns the same kind of node into the standard C type of that width.
  EXPECT_EQ(signed_type(unsigned_intHI_type_node), intHI_type_node);
  EXPECT_EQ(signed_or_unsigned_type(1, intHI_type_node), short_unsigned_type_node);
  EXPECT_EQ(signed_or_unsigned_type(0, unsigned_intDI_type_node), long_long_integer_type_node);
  EXPECT_EQ(signed_or_unsigned_type(1, float_type_node), float_type_node);

  // The hooks reach the same routines.
  EXPECT_EQ(lang_hooks.type_for_size(16, 0), short_integer_type_node);
  EXPECT_EQ(lang_hooks.unsigned_type(integer_type_node), unsigned_type_node);
}

TEST_F(TypesTest, MinPrecision) {
  // A signed count includes the sign bit, so 255 takes 8 bits unsigned but 9 signed. For a
  // negative value the complement is measured: -128 gives 127, 7 bits plus sign, while -129 gives
  // 128, 8 bits plus sign.
  struct row {
    int64_t v;
    int uns, bits;
  } rows[] = {{0, 1, 0},    {0, 0, 1},    {1, 1, 1},
              {255, 1, 8},  {255, 0, 9},  {-1, 0, 1},
              {-128, 0, 8}, {-129, 0, 9}, {int64_t{1} << 40, 1, 41}};
  for (const row &r : rows)
    EXPECT_EQ(min_precision(cst(long_long_integer_type_node, r.v), r.uns), r.bits) << r.v;
}

TEST_F(TypesTest, ConvertDispatch) {
  // 70000 does not fit in 16 bits, so the constant wraps by 65536 to 4464 and is folded at once.
  tree c = convert(short_integer_type_node, cst(integer_type_node, 70000));
  EXPECT_EQ(value(c), 70000 - 65536);
  EXPECT_EQ(c->type, short_integer_type_node);
  tree r = convert(double_type_node, cst(integer_type_node, 3));
  EXPECT_EQ(r->code, real_cst);
  tree v = convert(void_type_node, var("x", integer_type_node));
  EXPECT_EQ(v->code, convert_expr);
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  // Here the target type is refused; in the later failing case it is the void operand. Both return
  // the error node, and each leaves exactly one message.
  EXPECT_EQ(convert(s, var("x", integer_type_node)), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: conversion to non-scalar type requested\n");
  EXPECT_EQ(convert(integer_type_node, var("v", void_type_node)), error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: void value not ignored as it ought to be\n");
  // Only the qualifier differs, yet the conversion still wraps the variable in a node instead of
  // returning it as it is.
  tree q = convert(cnst(integer_type_node), var("x", integer_type_node));
  EXPECT_EQ(q->code, nop_expr);
}

TEST_F(TypesTest, QualifiedArrayTypeQualifiesItsElements) {
  tree a = array_of(integer_type_node, 3);
  // C has no qualified arrays as such, so const moves to the element type. The new array remains a
  // variant of the plain one and shares its domain node, which keeps the length of 3.
  tree ca = c_build_type_variant(a, 1, 0);
  EXPECT_TRUE(ca->type->readonly);
  EXPECT_EQ(as_type(ca)->main_variant, a);
  EXPECT_EQ(as_type(ca)->domain, as_type(a)->domain);
}

} // namespace
} // namespace typeck_test
