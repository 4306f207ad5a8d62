// The type and declaration builders give laid-out results, the value
// builders give folded ones, and the size queries built on both.

#include "fold-fixture.h"

namespace fold_test {
namespace {

struct BuilderTest : FoldTest {
  tree incomplete_reported = nullptr;
  static BuilderTest *current;

  static void hook_incomplete(tree, tree type) { current->incomplete_reported = type; }

  void SetUp() override {
    FoldTest::SetUp();
    current = this;
    lang_hooks.incomplete_type_error = hook_incomplete;
  }

  static tree field(const char *name, tree type) {
    return build_decl(field_decl, get_identifier(name), type);
  }
  static tree record(tree_code code, std::initializer_list<tree> fields) {
    tree r = make_node(code);
    tree chain = nullptr;
    for (tree f : fields)
      chain = chainon(chain, f);
    as_type(r)->fields = chain;
    layout_type(r);
    return r;
  }
  static tree index_to(int64_t max) { return build_index_type(cst(sizetype, max)); }
};

BuilderTest *BuilderTest::current = nullptr;

TEST_F(BuilderTest, DerivedTypesAreLaidOut) {
  tree int_list = tree_cons(nullptr, types.int_t, nullptr);
  tree fn = build_function_type(types.int_t, int_list);
  tree cplx = build_complex_type(types.int_t);
  struct Case {
    const char *what;
    tree type;
    int64_t size;
    int align;
    machine_mode mode;
  } cases[] = {
      {"int *", build_pointer_type(types.int_t), 32, 32, SImode},
      {"int &", build_reference_type(types.char_t), 32, 32, SImode},
      {"index 0..9", index_to(9), 32, 32, SImode},
      {"range 1..10", build_index_2_type(cst(sizetype, 1), cst(sizetype, 10)), 32, 32, SImode},
      {"int[10]", build_array_type(types.int_t, index_to(9)), 320, 32, BLKmode},
      {"int[1]", build_array_type(types.int_t, index_to(0)), 32, 32, SImode},
      {"char[2][3]", build_array_type(build_array_type(types.char_t, index_to(2)), index_to(1)), 48,
       8, BLKmode},
      {"int (int)", fn, 64, 64, DImode},
      {"method", build_method_type(types.double_t, fn), 64, 64, DImode},
      {"offset", build_offset_type(types.double_t, types.int_t), 32, 32, SImode},
      {"complex int", cplx, 64, 32, CSImode},
      {"complex double", build_complex_type(types.double_t), 128, 64, DCmode},
  };
  for (const Case &c : cases) {
    ASSERT_NE(as_type(c.type)->size, nullptr) << c.what;
    EXPECT_EQ(value(as_type(c.type)->size), c.size) << c.what;
    EXPECT_EQ(as_type(c.type)->align, c.align) << c.what;
    EXPECT_EQ(as_type(c.type)->mode, c.mode) << c.what;
  }
  // A found duplicate comes back with its layout.
  EXPECT_EQ(build_complex_type(types.int_t), cplx);
  EXPECT_EQ(value(as_type(build_array_type(types.int_t, index_to(9)))->size), 320);
  // An array without a bound stays incomplete.
  EXPECT_EQ(as_type(build_array_type(types.int_t, nullptr))->size, nullptr);
}

TEST_F(BuilderTest, PointersFollowTheTargetPointerSize) {
  target_flags |= mask_long64;
  ptr_mode = DImode;
  tree p = build_pointer_type(types.char_t);
  EXPECT_EQ(value(as_type(p)->size), 64);
  EXPECT_EQ(as_type(p)->mode, DImode);
  tree fn = build_function_type(types.int_t, nullptr);
  EXPECT_EQ(value(as_type(fn)->size), 128);
  EXPECT_EQ(as_type(fn)->mode, TImode);
}

TEST_F(BuilderTest, DeclarationsAreLaidOut) {
  struct Case {
    tree_code code;
    tree type;
    tree size; // null: no size
    int align;
    machine_mode mode;
  } cases[] = {
      {var_decl, types.int_t, size_int(32), 32, SImode},
      {parm_decl, types.char_t, size_int(8), 8, QImode},
      {result_decl, types.double_t, size_int(64), 64, DFmode},
      {var_decl, build_array_type(types.short_t, index_to(4)), size_int(80), 16, BLKmode},
      {var_decl, error_mark_node, size_zero_node, 1, VOIDmode},
      // Not laid out by build_decl.
      {type_decl, types.int_t, nullptr, 1, VOIDmode},
      {field_decl, types.int_t, nullptr, 1, VOIDmode},
  };
  for (const Case &c : cases) {
    tree d = build_decl(c.code, get_identifier("d"), c.type);
    SCOPED_TRACE(tree_code_name[c.code]);
    if (c.size == nullptr)
      EXPECT_EQ(as_decl(d)->size, nullptr);
    else
      EXPECT_EQ(value(as_decl(d)->size), value(c.size));
    EXPECT_EQ(as_decl(d)->align, c.align);
    EXPECT_EQ(as_decl(d)->mode, c.mode);
  }
  tree u = build_decl(var_decl, get_identifier("u"), types.uint_t);
  EXPECT_TRUE(u->unsigned_flag);
  EXPECT_EQ(as_decl(build_decl(function_decl, get_identifier("f"), types.int_t))->mode, SImode);
}

TEST_F(BuilderTest, ValueBuildersFold) {
  // save_expr folds first: a constant sum is its value, not a save_expr.
  tree five = save_expr(build(plus_expr, types.int_t, cst(types.int_t, 2), cst(types.int_t, 3)));
  EXPECT_EQ(value(five), 5);
  tree x = var("x", types.int_t);
  tree once = save_expr(build(plus_expr, types.int_t, x, cst(types.int_t, 1)));
  EXPECT_EQ(show(once), "(save_expr (plus_expr x 1))");
  // A constant whose folding needs the operands swapped: 1 + x.
  tree swapped = save_expr(build(plus_expr, types.int_t, cst(types.int_t, 1), x));
  EXPECT_EQ(show(swapped), "(save_expr (plus_expr x 1))");

  // The element count of a domain that does not start at 0 is folded.
  tree a = build_array_type(types.int_t, build_index_2_type(cst(sizetype, 1), cst(sizetype, 10)));
  EXPECT_EQ(value(array_type_nelts(a)), 9);
  EXPECT_EQ(value(array_type_nelts(build_array_type(types.int_t, index_to(9)))), 9);
}

TEST_F(BuilderTest, SizeInBytes) {
  tree s = record(record_type, {field("c", types.char_t), field("i", types.int_t)});
  tree bits12 = make_node(integer_type);
  as_type(bits12)->size = size_int(12);
  struct Case {
    const char *what;
    tree type;
    int64_t bytes;
  } cases[] = {
      {"struct { char; int; }", s, 8},
      {"int", types.int_t, 4},
      {"double", types.double_t, 8},
      {"int[10]", build_array_type(types.int_t, index_to(9)), 40},
      {"const int", build_type_variant(types.int_t, 1, 0), 4},
      {"12 bits", bits12, 2},
      {"void", void_type_node, 0},
  };
  for (const Case &c : cases) {
    tree t = size_in_bytes(c.type);
    EXPECT_EQ(value(t), c.bytes) << c.what;
    EXPECT_EQ(t->type, sizetype) << c.what;
    EXPECT_EQ(int_size_in_bytes(c.type), c.bytes) << c.what;
  }
  EXPECT_EQ(size_in_bytes(error_mark_node), integer_zero_node);
  EXPECT_EQ(incomplete_reported, nullptr);

  tree incomplete = make_node(record_type);
  EXPECT_EQ(size_in_bytes(incomplete), integer_zero_node);
  EXPECT_EQ(incomplete_reported, incomplete);

  // A variable size gives an expression of sizetype.
  tree n = var("n", types.int_t);
  tree vla = build_array_type(types.int_t,
                              build_index_type(build(minus_expr, sizetype, n, size_one_node)));
  get_pending_sizes();
  tree v = size_in_bytes(vla);
  EXPECT_EQ(v->code, ceil_div_expr);
  EXPECT_EQ(v->type, sizetype);
}

// A type made in a nested function is permanent, but may be made over a
// local type of the containing function; it is not shared, since that local
// type goes when the containing function ends and its address is reused.
TEST_F(BuilderTest, TypesOverFunctionStorageAreNotShared) {
  tree idx = index_to(9);
  current_function_decl =
      build_decl(function_decl, get_identifier("f"), build_function_type(types.int_t, nullptr));
  temporary_allocation();
  tree s = record(record_type, {field("a", types.int_t)});
  ASSERT_FALSE(s->permanent);
  tree_storage_status saved{};
  save_tree_status(&saved, current_function_decl);
  tree nested = build_array_type(s, idx);
  EXPECT_TRUE(nested->permanent);
  EXPECT_EQ(value(as_type(nested)->size), 320);
  // Equal types made there are still one node as long as they live.
  EXPECT_EQ(build_array_type(types.int_t, idx), build_array_type(types.int_t, idx));
  restore_tree_status(&saved);
  permanent_allocation(1);

  // The next function's first structure is made where s was.
  temporary_allocation();
  tree t = record(record_type, {field("d", types.double_t)});
  EXPECT_EQ(t, s);
  tree a = build_array_type(t, idx);
  EXPECT_NE(a, nested);
  EXPECT_EQ(value(as_type(a)->size), 640);
  permanent_allocation(1);
  current_function_decl = nullptr;
}

// A structure whose last member's length is another member: struct { int
// len; char data[len]; }, with len read through a placeholder.
struct SubstituteTest : BuilderTest {
  tree len = nullptr;
  tree rec = nullptr;
  void SetUp() override {
    BuilderTest::SetUp();
    len = field("len", types.int_t);
    tree self = build(component_ref, types.int_t, make_node(placeholder_expr), len);
    tree data_t = build_array_type(types.char_t, build_index_type(self));
    rec = record(record_type, {len, field("data", data_t)});
  }
};

TEST_F(SubstituteTest, ARecordIsCopiedAndLaidOutAgain) {
  ASSERT_NE(as_type(rec)->size->code, integer_cst);
  tree const_rec = build_type_variant(rec, 1, 0);
  tree pointer = build_pointer_type(rec);

  tree n = substitute_in_type(rec, len, cst(types.int_t, 4));
  ASSERT_NE(n, rec);
  // len (32 bits) and data[5] (40 bits), rounded up to the int alignment.
  EXPECT_EQ(value(as_type(n)->size), 96);
  EXPECT_EQ(as_type(n)->align, 32);
  tree data = as_decl(as_type(n)->fields)->chain;
  EXPECT_EQ(value(as_type(data->type)->size), 40);
  EXPECT_EQ(value(as_decl(data)->bitpos), 32);
  EXPECT_EQ(as_decl(data)->context, n);

  // The original, its variants and its pointer type are untouched.
  EXPECT_NE(as_type(rec)->size->code, integer_cst);
  EXPECT_EQ(as_type(const_rec)->size, as_type(rec)->size);
  EXPECT_EQ(as_decl(as_type(rec)->fields)->context, nullptr);
  EXPECT_EQ(as_type(n)->main_variant, n);
  tree new_pointer = build_pointer_type(n);
  EXPECT_NE(new_pointer, pointer);
  EXPECT_EQ(new_pointer->type, n);
  get_pending_sizes();
}

TEST_F(SubstituteTest, ScalarsAndQualifiedUnions) {
  // Types without placeholders come back as they are.
  for (tree t : {types.int_t, build_pointer_type(rec), void_type_node})
    EXPECT_EQ(substitute_in_type(t, len, cst(types.int_t, 4)), t);

  // A qualified union keeps the fields up to the first one whose qualifier
  // is 1 and drops those whose qualifier is 0; with the first one taken it is
  // an ordinary union.
  tree a = field("a", types.int_t), b = field("b", types.double_t), c = field("c", types.char_t);
  tree ph = build(component_ref, types.int_t, make_node(placeholder_expr), len);
  as_decl(a)->initial = build(eq_expr, types.int_t, ph, cst(types.int_t, 0));
  as_decl(b)->initial = build(eq_expr, types.int_t, ph, cst(types.int_t, 1));
  as_decl(c)->initial = cst(types.int_t, 1);
  tree q = record(qual_union_type, {a, b, c});
  tree q1 = substitute_in_type(q, len, cst(types.int_t, 1));
  EXPECT_EQ(q1->code, union_type);
  ASSERT_NE(as_type(q1)->fields, nullptr);
  EXPECT_EQ(as_decl(as_type(q1)->fields)->name, get_identifier("b"));
  EXPECT_EQ(as_type(q1)->fields->chain, nullptr);
  EXPECT_EQ(value(as_type(q1)->size), 64);
  get_pending_sizes();
}

} // namespace
} // namespace fold_test
