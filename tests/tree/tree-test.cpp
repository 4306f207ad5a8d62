// Tree codes and nodes, identifiers, constants, predicates and lists.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tree-fixture.h"

namespace {

using tree_test::TreeTest;

// Checks tree nodes from the code tables up: how nodes are made and copied and which obstack they
// land on, how names are hashed and shared, how constants are tested and compared, and how lists
// and set constructors are walked. Nodes are permanent until a test calls temporary_allocation. A
// test that does so calls permanent_allocation(1) when finished, which releases the function's
// storage, so pointers to nodes made there must not be used after it.
TEST_F(TreeTest, CodeTablesFollowTheDefinitionFile) {
  EXPECT_EQ(num_tree_codes, 126);
  struct Row {
    tree_code code;
    int number;
    const char *name;
    char cls;
    int length;
  };
  // The rows are samples across the table, so a code inserted or removed shifts the numbers of the
  // rows after it as well as the count above. save_expr_code is the one enumerator here that is
  // spelled differently from its table name.
  const Row rows[] = {
      {error_mark, 0, "error_mark", 'x', 0},
      {tree_vec, 4, "tree_vec", 'x', 2},
      {block, 5, "block", 'b', 0},
      {lang_type, 24, "lang_type", 't', 0},
      {integer_cst, 25, "integer_cst", 'c', 2},
      {string_cst, 28, "string_cst", 'c', 3},
      {field_decl, 36, "field_decl", 'd', 0},
      {bit_field_ref, 38, "bit_field_ref", 'r', 3},
      {method_call_expr, 51, "method_call_expr", 'e', 4},
      {placeholder_expr, 54, "placeholder_expr", 'x', 0},
      {exact_div_expr, 68, "exact_div_expr", '2', 2},
      {bit_not_expr, 88, "bit_not_expr", '1', 1},
      {set_le_expr, 102, "set_le_expr", '<', 2},
      {save_expr_code, 108, "save_expr", 'e', 3},
      {rtl_expr, 109, "rtl_expr", 'e', 2},
      {postincrement_expr, 120, "postincrement_expr", 'e', 2},
      {loop_expr, 125, "loop_expr", 's', 1},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(static_cast<int>(r.code), r.number) << r.name;
    EXPECT_STREQ(tree_code_name[r.code], r.name);
    EXPECT_EQ(tree_code_type[r.code], r.cls) << r.name;
    EXPECT_EQ(tree_code_length[r.code], r.length) << r.name;
  }
  // The identifier entry holds the words after the header once the front end
  // has given the node size.
  EXPECT_EQ(tree_code_length[identifier_node], 2);
}

TEST_F(TreeTest, MakeNodeInitialisesByClass) {
  tree c = make_node(integer_cst);
  EXPECT_EQ(c->type, nullptr);
  EXPECT_EQ(tree_int_cst_low(c), 0u);
  EXPECT_EQ(tree_int_cst_high(c), 0);
  EXPECT_TRUE(c->constant);
  EXPECT_TRUE(c->permanent);

  tree label = make_node(label_decl);
  tree fn = make_node(function_decl);
  EXPECT_EQ(as_decl(label)->align, 1);
  EXPECT_EQ(as_decl(fn)->align, 0);
  // SetUp leaves input_filename null, and a declaration made then records <built-in> as its file.
  // Declarations take uids from a running counter, so the check below holds only while no other
  // declaration is made between label and fn.
  EXPECT_STREQ(as_decl(label)->file, "<built-in>");
  EXPECT_EQ(as_decl(fn)->uid, as_decl(label)->uid + 1);

  input_filename = "x.c";
  lineno = 12;
  in_system_header = 1;
  tree v = make_node(var_decl);
  // SetUp does not reset in_system_header, so it is put back by hand; otherwise it would stay set
  // for later tests in the same process.
  in_system_header = 0;
  EXPECT_STREQ(as_decl(v)->file, "x.c");
  EXPECT_EQ(as_decl(v)->line, 12);
  EXPECT_TRUE(as_decl(v)->in_system_header);

  // A statement code yields no value, so its node starts with side effects and the void type
  // without the caller setting either.
  tree s = make_node(goto_expr);
  EXPECT_TRUE(s->side_effects);
  EXPECT_EQ(s->type, void_type_node);

  tree t1 = make_node(record_type);
  tree t2 = make_node(record_type);
  EXPECT_EQ(as_type(t2)->uid, as_type(t1)->uid + 1);
  // A new type is its own main variant; CopyNode shows that a copied type keeps pointing at the
  // original instead.
  EXPECT_EQ(as_type(t1)->main_variant, t1);
  EXPECT_EQ(as_type(t1)->align, 1);
  EXPECT_EQ(as_type(t1)->obstack, &permanent_obstack);

  EXPECT_DEATH(make_node(static_cast<tree_code>(last_and_unused_tree_code)), "");
}

TEST_F(TreeTest, MakeNodeChoosesTheObstackByClass) {
  temporary_allocation();
  // After this, expression_obstack is the momentary obstack, saveable_obstack is maybepermanent
  // and current_obstack is temporary. Because the three differ, each check below shows which
  // pointer make_node followed: expressions and constants take the first, declarations, types and
  // bind_expr the second, and lists the third. Identifiers are permanent in any regime.
  push_momentary();
  tree e = make_node(plus_expr);
  tree bind = make_node(bind_expr);
  tree c = make_node(integer_cst);
  tree d = make_node(var_decl);
  tree t = make_node(record_type);
  tree l = make_node(tree_list);
  tree id = get_identifier("in_a_function");
  EXPECT_TRUE(obstack_contains(&momentary_obstack, e));
  EXPECT_TRUE(obstack_contains(&maybepermanent_obstack, bind));
  EXPECT_TRUE(obstack_contains(&momentary_obstack, c));
  EXPECT_TRUE(obstack_contains(&maybepermanent_obstack, d));
  EXPECT_TRUE(obstack_contains(&maybepermanent_obstack, t));
  EXPECT_EQ(as_type(t)->obstack, &maybepermanent_obstack);
  EXPECT_TRUE(obstack_contains(&temporary_obstack, l));
  EXPECT_TRUE(id->permanent);
  EXPECT_FALSE(d->permanent);
  pop_momentary();
  permanent_allocation(1);
}

TEST_F(TreeTest, ParametersOfANestedFunctionGoToTheContainingFunctionsObstack) {
  tree outer = build_decl(function_decl, get_identifier("outer"), nullptr);
  tree inner = build_decl(function_decl, get_identifier("inner"), nullptr);
  // The context link is what ties inner to outer, whose saved obstack the parameter must end up
  // on.
  as_decl(inner)->context = outer;
  current_function_decl = outer;
  temporary_allocation();
  tree_storage_status saved{};
  save_tree_status(&saved, outer);
  current_function_decl = inner;

  // Current and saveable allocation both point at the nested function's own obstack here, so local
  // lands there. The parameter must ignore that and go to the maybepermanent obstack that outer
  // was using before save_tree_status.
  push_obstacks(function_obstack, function_obstack);
  tree parm = make_node(parm_decl);
  tree local = make_node(var_decl);
  pop_obstacks();
  EXPECT_TRUE(obstack_contains(&maybepermanent_obstack, parm));
  EXPECT_TRUE(obstack_contains(function_obstack, local));

  current_function_decl = outer;
  restore_tree_status(&saved);
  permanent_allocation(1);
}

TEST_F(TreeTest, CopyNode) {
  // The table gives tree_vec one fixed length of 2, so finding all five elements in the copy shows
  // that its size comes from the vector's own length.
  tree vec = make_tree_vec(5);
  for (int i = 0; i < 5; i++)
    tree_vec_elt(vec, i) = build_int_2(static_cast<uint32_t>(i), 0);
  // The chain is made non-null so that the null chain in the copy proves it was cleared and not
  // merely copied.
  vec->chain = vec;
  tree copy = copy_node(vec);
  EXPECT_NE(copy, vec);
  EXPECT_EQ(copy->chain, nullptr);
  ASSERT_EQ(as_vec(copy)->length, 5);
  for (int i = 0; i < 5; i++)
    EXPECT_EQ(tree_vec_elt(copy, i), tree_vec_elt(vec, i));

  tree decl = var("d", integer_type_node);
  tree type = make_node(record_type);
  // The originals are permanent and the copies are made in the temporary regime, so the permanent
  // flag and the type's obstack must describe where the copy lives, not what the original held.
  // Copies also get a uid of their own.
  temporary_allocation();
  tree decl_copy = copy_node(decl);
  tree type_copy = copy_node(type);
  EXPECT_TRUE(decl->permanent);
  EXPECT_FALSE(decl_copy->permanent);
  EXPECT_NE(as_decl(decl_copy)->uid, as_decl(decl)->uid);
  EXPECT_EQ(as_decl(decl_copy)->name, as_decl(decl)->name);
  EXPECT_NE(as_type(type_copy)->uid, as_type(type)->uid);
  EXPECT_EQ(as_type(type_copy)->obstack, &temporary_obstack);
  EXPECT_EQ(as_type(type_copy)->main_variant, type);
  permanent_allocation(1);
}

TEST_F(TreeTest, CopyListKeepsOrder) {
  tree list =
      tree_cons(nullptr, integer_zero_node,
                tree_cons(nullptr, integer_one_node, tree_cons(nullptr, sizetype, nullptr)));
  tree copy = copy_list(list);
  ASSERT_EQ(list_length(copy), 3);
  // Cells are new but values are shared. The length check above has to be fatal, because the loop
  // follows b for as long as a lasts.
  for (tree a = list, b = copy; a != nullptr; a = a->chain, b = b->chain) {
    EXPECT_NE(a, b);
    EXPECT_EQ(tree_value(a), tree_value(b));
  }
  EXPECT_EQ(copy_list(nullptr), nullptr);
}

// ---- Identifiers -----------------------------------------------------------

TEST_F(TreeTest, IdentifiersAreUnique) {
  tree a = get_identifier("alpha");
  EXPECT_EQ(get_identifier("alpha"), a);
  EXPECT_NE(get_identifier("alphb"), a);
  // A prefix of a known name is a different name, so the lookup must compare lengths as well as
  // characters.
  EXPECT_NE(get_identifier("alph"), a);
  EXPECT_STREQ(identifier_pointer(a), "alpha");
  EXPECT_EQ(identifier_length(a), 5);
  EXPECT_TRUE(obstack_contains(&permanent_obstack, identifier_pointer(a)));

  tree empty = get_identifier("");
  EXPECT_EQ(get_identifier(""), empty);

  tree x = get_identifier("abcdef");
  tree y = get_identifier("abXdYf");
  EXPECT_NE(x, y);
  EXPECT_EQ(get_identifier("abcdef"), x);
  // Bytes above 127 are part of the name like any other.
  tree high = get_identifier("\xe9t\xe9");
  EXPECT_EQ(get_identifier("\xe9t\xe9"), high);
  EXPECT_NE(get_identifier("\xe9t\xe8"), high);
}

// Every character enters the hash, and the table grows as it fills: names
// that differ only in every other character, or only at the end, spread
// over the buckets, and each is found again after the table has grown.
TEST_F(TreeTest, IdentifierTableSpreadsAndGrows) {
  EXPECT_NE(identifier_hash("abcdef", 6), identifier_hash("abXdYf", 6));
  EXPECT_NE(identifier_hash("ident_10", 8), identifier_hash("ident_12", 8));
  std::vector<tree> ids;
  // The count is compared as a difference, so the test does not depend on the table starting
  // empty.
  size_t before = identifier_count();
  for (int i = 0; i < 20000; i++)
    ids.push_back(get_identifier(("ident_" + std::to_string(i)).c_str()));
  EXPECT_EQ(identifier_count(), before + 20000);
  // The table may hold at most two names per bucket on average: 20000 names need at least 10000
  // buckets.
  EXPECT_GE(identifier_bucket_count() * 2, identifier_count());
  for (int i = 0; i < 20000; i++)
    ASSERT_EQ(get_identifier(("ident_" + std::to_string(i)).c_str()), ids[i]) << i;
  std::set<size_t> buckets;
  // Masking with the count less one picks a bucket only if the count is a power of two. With at
  // least 10000 buckets needed, that means 16384 or more, where an even random spread of 1000
  // names fills about 970 buckets; the limit of 900 leaves some slack.
  for (int i = 0; i < 1000; i++)
    buckets.insert(identifier_hash(identifier_pointer(ids[i]), identifier_length(ids[i])) &
                   (identifier_bucket_count() - 1));
  EXPECT_GT(buckets.size(), 900u) << "ident_0 .. ident_999 share too few buckets";
}

TEST_F(TreeTest, IdentifierClashWarning) {
  warn_id_clash = 1;
  id_clash_len = 8;
  get_identifier("abcdefgh_one");
  testing::internal::CaptureStderr();
  get_identifier("abcdefgh_two"); // before start_identifier_warnings: silent
  start_identifier_warnings();
  get_identifier("abcdefgh_three");
  get_identifier("abcdefg"); // shorter than the clash length
  get_identifier("xyzwvuts_long");
  get_identifier("xyzwvuts"); // exactly the clash length: takes part
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("`xyzwvuts_long' and `xyzwvuts' identical in first 8 characters"),
            std::string::npos)
      << out;
  // Two earlier names share these eight characters, and the one expected in the message is the
  // later, abcdefgh_two. Names entered before the warnings were started still count as partners
  // for a clash.
  EXPECT_NE(out.find("`abcdefgh_two' and `abcdefgh_three' identical in first 8 characters"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("abcdefgh_one' and `abcdefgh_two"), std::string::npos) << out;
  // The closing quote matters: without it the search would also match the longer names that begin
  // with abcdefg.
  EXPECT_EQ(out.find("abcdefg'"), std::string::npos) << out;
}

TEST_F(TreeTest, IdentifierBeforeSetIdentifierSizeAborts) {
  // The death test runs the call in a child process, but this write changes the parent's table
  // too. That does no lasting harm, as SetUp builds the tables anew for the next test.
  tree_code_length[identifier_node] = -1;
  EXPECT_DEATH(get_identifier("never_seen"), "");
}

// ---- Constants and predicates ----------------------------------------------

TEST_F(TreeTest, IntegerPredicates) {
  tree zero = int_cst(integer_type_node, 0, 0);
  // The predicates look through a conversion that keeps the machine mode, as int to unsigned does
  // in SImode, but not through one that changes it, as widening to DImode does.
  tree same_mode = build1(nop_expr, unsigned_type, zero);
  tree widened = build1(nop_expr, long_long_type, zero);
  EXPECT_TRUE(integer_zerop(zero));
  EXPECT_TRUE(integer_zerop(same_mode));
  EXPECT_FALSE(integer_zerop(widened));
  EXPECT_TRUE(integer_onep(int_cst(integer_type_node, 1, 0)));
  // High 1 and low 1 make 4294967297, so looking at the low word alone would wrongly accept it.
  EXPECT_FALSE(integer_onep(int_cst(integer_type_node, 1, 1)));

  // For an 8-bit unsigned type only the low eight bits count, so the odd high word is ignored.
  EXPECT_TRUE(integer_all_onesp(int_cst(unsigned_char_type, 255, 12345)));
  EXPECT_FALSE(integer_all_onesp(int_cst(unsigned_char_type, 254, 0)));
  EXPECT_TRUE(integer_all_onesp(int_cst(unsigned_type, 0xffffffffu, 0)));
  // In a signed type these words mean 4294967295, not -1, so the high word must be all ones too.
  // The unsigned 32-bit type above accepts the same words, since its precision ends with the low
  // word.
  EXPECT_FALSE(integer_all_onesp(int_cst(integer_type_node, 0xffffffffu, 0)));
  EXPECT_TRUE(integer_all_onesp(int_cst(integer_type_node, 0xffffffffu, -1)));
  tree ull = tree_test::make_int_type(64, true, DImode);
  EXPECT_TRUE(integer_all_onesp(int_cst(ull, 0xffffffffu, -1)));
  EXPECT_FALSE(integer_all_onesp(int_cst(ull, 0xffffffffu, 0)));

  // Only the top bit of the high word is set, so this is bit 63 of the pair. The last case below
  // has one bit in each word, which makes two bits in all and is no power of two.
  EXPECT_TRUE(integer_pow2p(int_cst(long_long_type, 0, INT32_MIN)));
  EXPECT_TRUE(integer_pow2p(int_cst(integer_type_node, 64, 0)));
  EXPECT_FALSE(integer_pow2p(int_cst(integer_type_node, 0, 0)));
  EXPECT_FALSE(integer_pow2p(int_cst(integer_type_node, 6, 0)));
  EXPECT_FALSE(integer_pow2p(int_cst(long_long_type, 1, 1)));

  // A complex constant counts as one when its real part is one and its imaginary part is zero.
  tree cplx = build_complex(int_cst(integer_type_node, 1, 0), int_cst(integer_type_node, 0, 0));
  EXPECT_TRUE(integer_onep(cplx));
  EXPECT_FALSE(integer_zerop(cplx));
}

TEST_F(TreeTest, IntegerComparisons) {
  tree m1 = int_cst(integer_type_node, 0xffffffffu, -1);
  tree p1 = int_cst(integer_type_node, 1, 0);
  EXPECT_TRUE(tree_int_cst_lt(m1, p1));
  EXPECT_FALSE(tree_int_cst_lt(p1, m1));
  EXPECT_FALSE(tree_int_cst_lt(m1, m1));
  // The words are those of m1, but the unsigned type makes them a large positive value, so the
  // order and the sign depend on the type. Equality compares just the words, which is why m1
  // equals an unsigned constant below.
  tree um1 = int_cst(unsigned_type, 0xffffffffu, -1);
  EXPECT_FALSE(tree_int_cst_lt(um1, p1));
  EXPECT_EQ(tree_int_cst_sgn(um1), 1);
  EXPECT_EQ(tree_int_cst_sgn(m1), -1);
  EXPECT_EQ(tree_int_cst_sgn(int_cst(integer_type_node, 0, 0)), 0);
  EXPECT_TRUE(tree_int_cst_equal(m1, int_cst(unsigned_type, 0xffffffffu, -1)));
  EXPECT_FALSE(tree_int_cst_equal(m1, nullptr));

  // This type is given no precision, so the answers come from its bounds: -10 and 10 are included,
  // while 0xfffffff5 with high -1 is -11 and falls outside.
  tree range = make_node(integer_type);
  as_type(range)->min = int_cst(integer_type_node, 0xfffffff6u, -1); // -10
  as_type(range)->max = int_cst(integer_type_node, 10, 0);
  EXPECT_TRUE(int_fits_type_p(int_cst(integer_type_node, 0xfffffff6u, -1), range));
  EXPECT_FALSE(int_fits_type_p(int_cst(integer_type_node, 0xfffffff5u, -1), range));
  EXPECT_FALSE(int_fits_type_p(int_cst(integer_type_node, 11, 0), range));
  as_type(range)->max = var("n", integer_type_node); // not a constant: no limit
  EXPECT_TRUE(int_fits_type_p(int_cst(integer_type_node, 1000, 0), range));
}

TEST_F(TreeTest, RealConstants) {
  tree dbl = make_node(real_type);
  as_type(dbl)->mode = DFmode;
  as_type(dbl)->precision = 64;
  // SetUp does not set dconst1 and dconst2, the values that real_onep and real_twop compare
  // against, so they must be assigned before those calls.
  dconst1 = ereal_atof("1", DFmode);
  dconst2 = ereal_atof("2", DFmode);
  EXPECT_TRUE(real_zerop(build_real(dbl, ereal_atof("-0.0", DFmode))));
  EXPECT_TRUE(real_onep(build_real(dbl, dconst1)));
  EXPECT_TRUE(real_twop(build_real(dbl, ereal_atof("2.0", DFmode))));
  EXPECT_FALSE(real_zerop(build_real(dbl, dconst1)));

  // With a zero high word and an unsigned type the result must be 4294967295; reading the low word
  // as signed would give -1.
  tree big = int_cst(unsigned_type, 0xffffffffu, 0);
  tree r = build_real_from_int_cst(dbl, big);
  EXPECT_EQ(ereal_cmp(as_real_cst(r)->value, ereal_atof("4294967295", DFmode)), 0);
  EXPECT_FALSE(tree_overflow(r));
  tree neg = int_cst(integer_type_node, 0xfffffffeu, -1);
  EXPECT_EQ(ereal_cmp(real_value_from_int_cst(neg), ereal_atof("-2", DFmode)), 0);
  // Only tree_overflow is set on the integer, yet the real constant must carry both overflow
  // flags.
  set_tree_overflow(neg, true);
  tree r2 = build_real_from_int_cst(dbl, neg);
  EXPECT_TRUE(tree_overflow(r2));
  EXPECT_TRUE(tree_constant_overflow(r2));
}

TEST_F(TreeTest, StringsAndComplexConstants) {
  temporary_allocation();
  // The embedded zero shows that the given length is used and not strlen. The comparison reads
  // four bytes because a terminating zero is stored after the three that length counts.
  tree s = build_string(3, "a\0b");
  EXPECT_EQ(as_string(s)->length, 3);
  EXPECT_EQ(memcmp(as_string(s)->pointer, "a\0b\0", 4), 0);
  EXPECT_TRUE(obstack_contains(&maybepermanent_obstack, as_string(s)->pointer));
  permanent_allocation(1);

  tree re = int_cst(integer_type_node, 1, 0);
  tree im = int_cst(integer_type_node, 2, 0);
  // Each part carries a different flag, so both appearing on the complex constant shows that flags
  // are gathered from the real and the imaginary part alike.
  set_tree_overflow(im, true);
  set_tree_constant_overflow(re, true);
  tree c = build_complex(re, im);
  EXPECT_TRUE(tree_overflow(c));
  EXPECT_TRUE(tree_constant_overflow(c));
  EXPECT_EQ(c->type->code, complex_type);
  EXPECT_EQ(c->type->type, integer_type_node);
  EXPECT_EQ(build_complex(re, im)->type, c->type) << "complex types are shared";
}

TEST_F(TreeTest, SimpleCstEqual) {
  tree a = int_cst(integer_type_node, 5, 0);
  tree b = int_cst(integer_type_node, 5, 0);
  EXPECT_EQ(simple_cst_equal(a, b), 1);
  // The conversion is ignored even though it changes the mode, unlike in integer_zerop, so 1 means
  // equal values and not equal types.
  EXPECT_EQ(simple_cst_equal(build1(nop_expr, long_long_type, a), b), 1);
  EXPECT_EQ(simple_cst_equal(a, nullptr), 0);
  EXPECT_EQ(simple_cst_equal(build_string(2, "ab"), build_string(2, "ab")), 1);
  EXPECT_EQ(simple_cst_equal(build_string(2, "ab"), build_string(2, "ac")), 0);

  tree v = var("v", integer_type_node);
  EXPECT_EQ(simple_cst_equal(v, var("w", integer_type_node)), 0);
  EXPECT_EQ(simple_cst_equal(build(plus_expr, integer_type_node, v, a),
                             build(plus_expr, integer_type_node, v, b)),
            1);

  // The first operands hold equal values and the last ones hold 1 and 2, so the result 0 shows
  // that the last operand is compared.
  tree c1 =
      build(with_cleanup_expr, integer_type_node, a, nullptr, int_cst(integer_type_node, 1, 0));
  tree c2 =
      build(with_cleanup_expr, integer_type_node, b, nullptr, int_cst(integer_type_node, 2, 0));
  EXPECT_EQ(simple_cst_equal(c1, c2), 0);
  // The result has three values: 1 for equal, 0 for different and -1 for undecided. A caller that
  // uses it as a plain condition would take -1 for equal.
  EXPECT_EQ(simple_cst_equal(make_node(void_type), make_node(void_type)), -1);
  EXPECT_DEATH(simple_cst_equal(make_node(constructor), make_node(constructor)), "");

  tree l1 = tree_cons(nullptr, a, tree_cons(nullptr, a, nullptr));
  tree l2 = tree_cons(nullptr, b, tree_cons(nullptr, b, nullptr));
  EXPECT_EQ(simple_cst_list_equal(l1, l2), 1);
  EXPECT_EQ(simple_cst_list_equal(l1, l2->chain), 0);
}

// ---- Lists -----------------------------------------------------------------

TEST_F(TreeTest, ListPrimitives) {
  tree a = build_tree_list(nullptr, integer_zero_node);
  tree b = build_tree_list(integer_one_node, sizetype);
  tree c = build_tree_list(nullptr, integer_one_node);
  // chainon links the existing cells and returns the head, so a, b and c are themselves changed,
  // and later checks see them joined.
  tree chain = chainon(chainon(a, b), c);
  EXPECT_EQ(chain, a);
  EXPECT_EQ(chainon(nullptr, b), b);
  EXPECT_EQ(list_length(chain), 3);
  EXPECT_EQ(tree_last(chain), c);
  // The member functions return the list cell that holds the match, not the matched node, or null
  // when there is none.
  EXPECT_EQ(value_member(sizetype, chain), b);
  EXPECT_EQ(purpose_member(integer_one_node, chain), b);
  EXPECT_EQ(value_member(void_type_node, chain), nullptr);
  EXPECT_TRUE(chain_member(c, chain));
  EXPECT_TRUE(chain_member_value(integer_one_node, chain));
  EXPECT_TRUE(chain_member_purpose(integer_one_node, chain));
  // The reversal reuses the cells, so from here on chain points at a, now the last cell, and the
  // whole list is reached through rev.
  tree rev = nreverse(chain);
  EXPECT_EQ(rev, c);
  EXPECT_EQ(c->chain, b);
  EXPECT_EQ(b->chain, a);
  EXPECT_EQ(a->chain, nullptr);
  // listify makes new cells whose values are the nodes of the chain, in order: c, b, a.
  tree l = listify(rev);
  ASSERT_EQ(list_length(l), 3);
  EXPECT_EQ(tree_value(l), c);
  EXPECT_EQ(tree_value(l->chain->chain), a);

  tree one = build_tree_list(nullptr, nullptr);
  // Joining a list to its own tail would make a cycle that no walk could leave, so the call
  // aborts.
  EXPECT_DEATH(chainon(one, one), "");
}

TEST_F(TreeTest, ConsOnTheNamedObstacks) {
  temporary_allocation();
  EXPECT_TRUE(obstack_contains(&permanent_obstack, perm_tree_cons(nullptr, nullptr, nullptr)));
  EXPECT_TRUE(perm_tree_cons(nullptr, nullptr, nullptr)->permanent);
  EXPECT_TRUE(obstack_contains(&temporary_obstack, temp_tree_cons(nullptr, nullptr, nullptr)));
  EXPECT_TRUE(
      obstack_contains(&maybepermanent_obstack, saveable_tree_cons(nullptr, nullptr, nullptr)));
  EXPECT_TRUE(obstack_contains(&temp_decl_obstack, decl_tree_cons(nullptr, nullptr, nullptr)));
  EXPECT_TRUE(obstack_contains(&temp_decl_obstack, build_decl_list(nullptr, nullptr)));
  // The helpers above allocate on obstacks other than the current one, and must leave
  // current_obstack as they found it.
  EXPECT_EQ(current_obstack, &temporary_obstack);
  permanent_allocation(1);
}

TEST_F(TreeTest, SetConstructorBits) {
  tree domain = make_node(integer_type);
  as_type(domain)->min = int_cst(integer_type_node, 10, 0);
  tree set = make_node(set_type);
  as_type(set)->domain = domain;
  tree v = var("v", integer_type_node);
  // Bits are counted from the domain's lower bound of 10: the value 11 sets bit 1, and the range
  // 13 to 15 sets bits 3 to 5. The variable has no known value, so its cell cannot become a bit
  // and comes back in rest for the caller to handle.
  tree elts =
      tree_cons(nullptr, int_cst(integer_type_node, 11, 0),
                tree_cons(int_cst(integer_type_node, 13, 0), int_cst(integer_type_node, 15, 0),
                          tree_cons(nullptr, v, nullptr)));
  tree init = build(constructor, set, nullptr, elts);
  char bits[16];
  tree rest = get_set_constructor_bits(init, bits, 16);
  const char expected[16] = {0, 1, 0, 1, 1, 1};
  EXPECT_EQ(memcmp(bits, expected, 16), 0);
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(tree_value(rest), v);

  unsigned char bytes[2];
  // The byte order flag decides which end of a byte bit 0 is at. Counting from the top, bits 1, 3,
  // 4 and 5 give 0x40 + 0x10 + 0x08 + 0x04 = 0x5c; from the bottom they give 0x02 + 0x08 + 0x10 +
  // 0x20 = 0x3a.
  target_flags = mask_big_endian;
  get_set_constructor_bytes(init, bytes, 2);
  EXPECT_EQ(bytes[0], 0x5c); // bits 1, 3, 4, 5 from the top
  target_flags = 0;
  get_set_constructor_bytes(init, bytes, 2);
  EXPECT_EQ(bytes[0], 0x3a);
  EXPECT_EQ(bytes[1], 0);

  // The value 40 would be bit 30, beyond the 16 in the buffer. It is reported as an error and not
  // returned as a leftover element, so a null result does not by itself mean that every element
  // was stored.
  tree outside = build(constructor, set, nullptr,
                       tree_cons(nullptr, int_cst(integer_type_node, 40, 0), nullptr));
  testing::internal::CaptureStderr();
  EXPECT_EQ(get_set_constructor_bits(outside, bits, 16), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("invalid initializer for bit string"),
            std::string::npos);
}

} // namespace
