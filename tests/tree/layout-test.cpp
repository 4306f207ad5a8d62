// Layout of representative types and the choice of bit-field access modes.

#include "fold-fixture.h"
#include "expr/expr.h"
#include "expr/optabs.h"
#include "rtl/emit-rtl.h"

namespace fold_test {
namespace {

// Builds small types from the fixture's tree nodes, runs layout_type on them and checks the sizes,
// alignments, modes and positions it stores, all counted in bits. A field is set up completely
// first, then chained into a record that is laid out at once, so positions can be read only after
// that. Other tests call the mode choosers directly, with no type at all. The variable-size test
// goes through global state instead, and there the order of its steps matters.
struct LayoutTest : FoldTest {
  // A field as the front end makes it: width > 0 for a bit-field, -1 for an
  // ordinary field, 0 for a zero-width bit-field.
  tree field(const char *name, tree type, int width = -1) {
    tree f = build_decl(field_decl, name != nullptr ? get_identifier(name) : nullptr, type);
    // An ordinary field skips this block and gets its alignment from layout. The built_in mark is
    // only a request here: layout clears it again when the field can be accessed like an ordinary
    // one.
    if (width >= 0) {
      as_decl(f)->built_in = 1;
      as_decl(f)->field_width = width;
      // One bit of alignment lets a bit-field start at any bit. A zero-width field carries its
      // type's alignment instead, which is what pushes the next field along.
      as_decl(f)->align = width == 0 ? as_type(type)->align : 1;
    }
    return f;
  }
  tree record(std::initializer_list<tree> fields, tree_code code = record_type) {
    tree r = make_node(code);
    tree chain = nullptr;
    // A declaration has a single chain link, so a field can belong to one record only; tests make
    // new fields for each record.
    for (tree f : fields)
      chain = chainon(chain, f);
    as_type(r)->fields = chain;
    layout_type(r);
    return r;
  }
  static int64_t bits(tree size) { return value(size); }
  static int64_t pos(tree f) { return value(as_decl(f)->bitpos); }
  tree array(tree elt, int n) {
    // The index type takes the highest index, not the count: n = 4 gives the domain 0..3 and four
    // elements.
    tree a = build_array_type(elt, build_index_type(cst(sizetype, n - 1)));
    layout_type(a);
    return a;
  }
};

TEST_F(LayoutTest, RecordsGetSizeAlignmentAndMode) {
  tree c = field("c", types.char_t), i = field("i", types.int_t);
  tree r = record({c, i});
  // The char ends at bit 8 and the int needs a multiple of 32, so 24 bits of padding come between
  // them and the total is 64.
  EXPECT_EQ(pos(i), 32);
  EXPECT_EQ(bits(as_type(r)->size), 64);
  EXPECT_EQ(as_type(r)->align, 32);
  // 64 bits would fit DImode, but the record is aligned to 32 only. The record d below has the
  // same size with alignment 64 and does get DImode.
  EXPECT_EQ(as_type(r)->mode, BLKmode);
  EXPECT_TRUE(as_type(r)->no_force_blk);

  tree two = record({field("a", types.char_t), field("b", types.char_t)});
  EXPECT_EQ(bits(as_type(two)->size), 16);
  EXPECT_EQ(as_type(two)->align, 8);
  EXPECT_EQ(as_type(two)->mode, BLKmode);
  EXPECT_TRUE(as_type(two)->no_force_blk);

  tree d = record({field("d", types.double_t)});
  EXPECT_EQ(bits(as_type(d)->size), 64);
  EXPECT_EQ(as_type(d)->align, 64);
  // The record takes the integer mode of its size, not the DFmode of its only member.
  EXPECT_EQ(as_type(d)->mode, DImode);

  tree u = record({field("c", types.char_t), field("d", types.double_t)}, union_type);
  // Union members overlap, so the size and alignment are those of the larger member, the double.
  EXPECT_EQ(bits(as_type(u)->size), 64);
  EXPECT_EQ(as_type(u)->align, 64);
  EXPECT_EQ(as_type(u)->mode, DImode);
}

TEST_F(LayoutTest, BitFieldsPackWithinTheirTypeAlignment) {
  tree a = field("a", types.int_t, 3), b = field("b", types.int_t, 30);
  tree r = record({a, b});
  EXPECT_EQ(pos(a), 0);
  // Bits 3..32 would cross the 32-bit boundary of int, so b starts a new unit. It ends at bit 62,
  // and the size rounds up to 64.
  EXPECT_EQ(pos(b), 32);
  EXPECT_EQ(bits(as_type(r)->size), 64);
  EXPECT_EQ(as_type(r)->align, 32);

  // A zero-width field moves the next field to its type's boundary without
  // aligning the record.
  tree c = field("c", types.char_t), z = field(nullptr, types.int_t, 0),
       d = field("d", types.char_t);
  tree r2 = record({c, z, d});
  EXPECT_EQ(pos(d), 32);
  EXPECT_EQ(as_type(r2)->align, 8);
  // d ends at bit 40, already a multiple of the alignment of 8, so no tail padding is added.
  EXPECT_EQ(bits(as_type(r2)->size), 40);

  // An 8-bit field on a byte boundary becomes an ordinary QI field.
  tree x = field("x", types.char_t), f8 = field("f", types.uint_t, 8);
  record({x, f8});
  EXPECT_EQ(pos(f8), 8);
  EXPECT_EQ(as_decl(f8)->mode, QImode);
  EXPECT_FALSE(as_decl(f8)->built_in);
  tree y = field("y", types.uint_t, 4), g8 = field("g", types.uint_t, 8);
  record({y, g8});
  // Bits 4..11 fit within one int, so g8 need not move, but it is off a byte boundary and has to
  // stay a bit-field.
  EXPECT_EQ(pos(g8), 4);
  EXPECT_TRUE(as_decl(g8)->built_in);
}

TEST_F(LayoutTest, PackedStructs) {
  maximum_field_alignment = 8;
  tree c = field("c", types.char_t), i = field("i", types.int_t);
  tree r = record({c, i});
  // The cap is in bits: at 8 the int follows the char directly, and 8 + 32 gives the size of 40.
  EXPECT_EQ(pos(i), 8);
  EXPECT_EQ(bits(as_type(r)->size), 40);
  EXPECT_EQ(as_type(r)->align, 8);
  // The cap is lifted so that the second half shows the effect of flag_pack_struct alone.
  maximum_field_alignment = 0;
  flag_pack_struct = 1;
  tree i2 = field("i", types.int_t);
  tree r2 = record({field("c", types.char_t), i2});
  EXPECT_EQ(pos(i2), 8);
  EXPECT_EQ(as_type(r2)->align, 8);
}

TEST_F(LayoutTest, Arrays) {
  // A one-element array takes its element's mode. Four chars fill 32 bits, yet with alignment 8
  // they stay BLKmode.
  struct Case {
    tree elt;
    int n;
    machine_mode mode;
    int align;
    int64_t size;
  } cases[] = {
      {types.char_t, 1, QImode, 8, 8},
      {types.char_t, 4, BLKmode, 8, 32},
      {types.int_t, 1, SImode, 32, 32},
      {types.int_t, 10, BLKmode, 32, 320},
  };
  for (const Case &k : cases) {
    tree a = array(k.elt, k.n);
    EXPECT_EQ(as_type(a)->mode, k.mode) << k.n;
    EXPECT_EQ(as_type(a)->align, k.align) << k.n;
    EXPECT_EQ(bits(as_type(a)->size), k.size) << k.n;
  }
  // An array of structs {char; int;} and a struct holding one.
  tree s = record({field("c", types.char_t), field("i", types.int_t)});
  tree a = array(s, 3);
  EXPECT_EQ(bits(as_type(a)->size), 192);
  EXPECT_EQ(as_type(a)->align, 32);
  EXPECT_EQ(as_type(a)->mode, BLKmode);
  tree h = field("h", types.short_t), arr = field("a", a);
  tree outer = record({h, arr});
  // The short ends at bit 16 and the array needs 32, so the outer size is 32 + 192 = 224.
  EXPECT_EQ(pos(arr), 32);
  EXPECT_EQ(bits(as_type(outer)->size), 224);
}

TEST_F(LayoutTest, ScalarTypesAndModes) {
  EXPECT_EQ(as_type(types.int_t)->mode, SImode);
  EXPECT_EQ(bits(as_type(types.ll_t)->size), 64);
  EXPECT_EQ(as_type(types.double_t)->mode, DFmode);
  EXPECT_EQ(as_type(types.double_t)->align, 64);
  EXPECT_EQ(value(as_type(types.char_t)->min), -128);
  EXPECT_EQ(value(as_type(types.ll_t)->min), INT64_MIN);
  // The maximum has all 64 bits set, which reads as -1 through the signed result of value.
  EXPECT_EQ(value(as_type(types.ull_t)->max), -1);
  EXPECT_EQ(value(as_type(types.ushort_t)->max), 65535);
  EXPECT_TRUE(type_unsigned(types.uchar_t));
  EXPECT_FALSE(type_unsigned(types.char_t));
  tree p = build_pointer_type(types.int_t);
  layout_type(p);
  EXPECT_EQ(as_type(p)->mode, SImode);
  EXPECT_TRUE(type_unsigned(p));
  EXPECT_EQ(mode_for_size(32, int_class, 0), SImode);
  // The size must match a mode exactly, and BLKmode means that none does. A nonzero last argument
  // also limits the size, which rules out TImode for 128 bits.
  EXPECT_EQ(mode_for_size(24, int_class, 0), BLKmode);
  EXPECT_EQ(mode_for_size(128, int_class, 1), BLKmode);
  EXPECT_EQ(mode_for_size(128, int_class, 0), TImode);
  // This one rounds up: 17 bits no longer fit HImode, so the next mode is chosen.
  EXPECT_EQ(smallest_mode_for_size(17, int_class), SImode);

  struct Case {
    tree_code code;
    tree component;
    machine_mode mode;
    int64_t size;
    int align;
  } cases[] = {
      {boolean_type, nullptr, QImode, 8, 8},        {char_type, nullptr, QImode, 8, 8},
      {function_type, nullptr, DImode, 64, 64},     {complex_type, types.double_t, DCmode, 128, 64},
      {complex_type, types.int_t, CSImode, 64, 32},
  };
  for (const Case &k : cases) {
    tree t = make_node(k.code);
    // The component must be in place before layout, since a complex type has twice its size but
    // keeps its alignment: two 32-bit ints give 64 bits aligned to 32.
    t->type = k.component;
    layout_type(t);
    EXPECT_EQ(as_type(t)->mode, k.mode) << tree_code_name[k.code];
    EXPECT_EQ(bits(as_type(t)->size), k.size) << tree_code_name[k.code];
    EXPECT_EQ(as_type(t)->align, k.align) << tree_code_name[k.code];
  }

  // A set of 0..40 takes two words.
  tree set = make_node(set_type);
  tree dom = make_node(integer_type);
  as_type(dom)->min = cst(types.int_t, 0);
  as_type(dom)->max = cst(types.int_t, 40);
  as_type(set)->domain = dom;
  layout_type(set);
  EXPECT_EQ(bits(as_type(set)->size), 64);
  EXPECT_EQ(as_type(set)->mode, BLKmode);
  // The precision is the exact count of members, 40 - 0 + 1; only the size is rounded up to whole
  // words.
  EXPECT_EQ(as_type(set)->precision, 41);

  // Variants share the layout of their main variant.
  tree rec = make_node(record_type);
  as_type(rec)->fields = field("m", types.int_t);
  // The variant is made before rec has a layout, so laying out cv has to fill in both nodes.
  tree cv = build_type_variant(rec, 1, 0);
  layout_type(cv);
  EXPECT_EQ(bits(as_type(rec)->size), 32);
  EXPECT_EQ(as_type(rec)->mode, SImode);
  EXPECT_EQ(as_type(cv)->align, 32);
}

TEST_F(LayoutTest, QualifiedUnionSizeNestsTheFirstFieldOutermost) {
  tree q1 = build(ne_expr, types.int_t, var("q1", types.int_t), cst(types.int_t, 0));
  tree q2 = build(ne_expr, types.int_t, var("q2", types.int_t), cst(types.int_t, 0));
  tree f1 = field("a", types.int_t), f2 = field("b", types.short_t);
  // The qualifier that selects a member of the union is kept in the field's initial value.
  as_decl(f1)->initial = q1;
  as_decl(f2)->initial = q2;
  tree u = make_node(qual_union_type);
  as_type(u)->fields = chainon(f1, f2);
  layout_type(u);
  // Layout must leave the fields in declaration order, however it walks them to nest the
  // conditions.
  EXPECT_EQ(as_type(u)->fields, f1);
  EXPECT_EQ(as_type(u)->fields->chain, f2);
  tree size = as_type(u)->size;
  // A size that is not constant is wrapped in a save_expr so that it is computed once; operand 0
  // is the expression itself.
  ASSERT_EQ(size->code, save_expr_code);
  // q1 ? 32 : (q2 ? 16 : 0), rounded up to the alignment of 32 inside the arms.
  EXPECT_EQ(show(tree_operand(size, 0)),
            "(cond_expr (eq_expr q1 0) (cond_expr (ne_expr q2 0) 32 (nop_expr 0)) 32)");
  // Fetching the pending sizes empties the queue, so this size is not left there for later code.
  get_pending_sizes();
}

TEST_F(LayoutTest, BestModeForBitFields) {
  // For 8 bits at 4, HImode is the smallest mode that holds bits 4..11. A volatile access takes
  // that one, others widen to SImode. With alignment 8 no mode qualifies, and VOIDmode reports it.
  // A largest mode of QImode likewise rejects 16 bits at 8.
  struct Case {
    int bitsize, bitpos, align;
    machine_mode largest;
    int volatilep;
    machine_mode want;
  } cases[] = {
      {8, 4, 32, VOIDmode, 0, SImode},    {8, 4, 32, VOIDmode, 1, HImode},
      {8, 0, 8, VOIDmode, 0, QImode},     {8, 4, 8, VOIDmode, 0, VOIDmode},
      {3, 30, 32, VOIDmode, 0, VOIDmode}, {5, 3, 32, QImode, 0, QImode},
      {16, 8, 32, QImode, 0, VOIDmode},   {30, 33, 64, VOIDmode, 0, SImode},
  };
  // 3 bits at 30 cross the word: only DImode contains them and it exceeds the
  // alignment of 32.
  for (const Case &k : cases)
    EXPECT_EQ(get_best_mode(k.bitsize, k.bitpos, k.align, k.largest, k.volatilep), k.want)
        << k.bitsize << "@" << k.bitpos;
  // With alignment 64, DImode may be used for bits 30..32, the same field that had no mode in the
  // table.
  EXPECT_EQ(get_best_mode(3, 30, 64, VOIDmode, 0), DImode);
}

TEST_F(LayoutTest, VariableSizes) {
  // build_array_type lays the array out at once.
  tree n = var("n", types.int_t);
  // A nonzero level stands for file scope, where a variable size is an error and is replaced by
  // the constant 1.
  global_level = 1;
  testing::internal::CaptureStderr();
  tree vla = build_array_type(types.int_t,
                              build_index_type(build(minus_expr, sizetype, n, size_one_node)));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("variable-size type declared outside of any function"), std::string::npos);
  EXPECT_EQ(value(as_type(vla)->size), 1);

  global_level = 0;
  tree vla2 = build_array_type(types.char_t,
                               build_index_type(build(minus_expr, sizetype, n, size_one_node)));
  EXPECT_EQ(as_type(vla2)->size->code, save_expr_code);
  // Set after the array is built but before the queue is fetched: get_pending_sizes stores the
  // current function in operand 1 of each save_expr.
  current_function_decl = build_decl(function_decl, get_identifier("fn"), types.int_t);
  tree pending = get_pending_sizes();
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(tree_operand(tree_value(pending), 1), current_function_decl);
  EXPECT_EQ(tree_value(pending), as_type(vla2)->size);
  EXPECT_EQ(get_pending_sizes(), nullptr);

  // Expanded at once: the size is computed into the save_expr's register in
  // the function's insns instead of waiting in the queue.
  immediate_size_expand = 1;
  init_emit_once(0);
  init_optabs();
  // The free sequence records of an earlier test were on its obstacks.
  init_emit();
  // The emit state is started again after this call, so that the insns checked below come from
  // expanding the size.
  init_expmed();
  init_emit();
  // Expanding the size reads n, so n needs a register first.
  as_decl(n)->rtl = gen_reg_rtx(SImode);
  tree vla3 = build_array_type(types.short_t,
                               build_index_type(build(minus_expr, sizetype, n, size_one_node)));
  tree size3 = as_type(vla3)->size;
  ASSERT_EQ(size3->code, save_expr_code);
  // Operand 2 of a save_expr holds an rtx, not a tree, and needs its own accessor.
  rtx value = tree_operand_rtx(size3, 2);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->code, REG);
  EXPECT_NE(get_insns(), nullptr);
  EXPECT_EQ(get_pending_sizes(), nullptr);
}

} // namespace
} // namespace fold_test

namespace fold_test {
namespace {

TEST_F(LayoutTest, FieldInErrorIsLaidOutAsVoid) {
  tree bad = field("bad", error_mark_node), i = field("i", types.int_t);
  tree r = record({bad, i});
  EXPECT_EQ(as_decl(bad)->mode, VOIDmode);
  EXPECT_EQ(pos(i), 0);
  EXPECT_EQ(bits(as_type(r)->size), 32);
  // A record with just an int gets SImode; the field in error takes no room but still keeps this
  // one in BLKmode.
  EXPECT_EQ(as_type(r)->mode, BLKmode);
}

} // namespace
} // namespace fold_test
