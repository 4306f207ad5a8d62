// Types and the type hash; expression and declaration builders.

#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "tree-fixture.h"

namespace {

using tree_test::TreeTest;

// ---- Types -----------------------------------------------------------------

TEST_F(TreeTest, FunctionTypesAreHashConsed) {
  // Each tree_cons cell holds a null purpose, a parameter type as its value, and the rest of the
  // list as its chain. args thus describes the parameters (int, char), and args->chain describes
  // (char) alone.
  tree args = tree_cons(nullptr, integer_type_node, tree_cons(nullptr, char_type, nullptr));
  tree f1 = build_function_type(integer_type_node, args);
  tree f2 = build_function_type(integer_type_node, args);
  EXPECT_EQ(f1, f2);
  // Equal but distinct parameter lists over the same type nodes.
  tree args2 = tree_cons(nullptr, integer_type_node, tree_cons(nullptr, char_type, nullptr));
  // The free pointer is read after args2 is built, so space taken by the list cells is not
  // counted. An unchanged pointer after the next call means the candidate type node was given back
  // once an equal one was found.
  char *before = static_cast<char *>(obstack_next_free(&permanent_obstack));
  tree f3 = build_function_type(integer_type_node, args2);
  EXPECT_EQ(f3, f1);
  EXPECT_EQ(obstack_next_free(&permanent_obstack), before) << "the duplicate was freed";
  EXPECT_NE(build_function_type(char_type, args), f1);
  EXPECT_NE(build_function_type(integer_type_node, args->chain), f1);
  EXPECT_EQ(f1->type, integer_type_node);
  EXPECT_EQ(as_type(f1)->arg_types, args);
}

TEST_F(TreeTest, TemporaryTypesAreNotShared) {
  // The same args node is passed to both calls, so nothing about the parameters can explain two
  // distinct results: sharing is off because the types are not permanent. permanent_allocation(1)
  // at the end leaves this mode again.
  temporary_allocation();
  tree args = tree_cons(nullptr, integer_type_node, nullptr);
  tree f1 = build_function_type(integer_type_node, args);
  tree f2 = build_function_type(integer_type_node, args);
  EXPECT_NE(f1, f2);
  EXPECT_FALSE(f1->permanent);
  permanent_allocation(1);
}

TEST_F(TreeTest, DerivedTypeErrorsAreRepaired) {
  tree fn = build_function_type(integer_type_node, nullptr);
  // The diagnostics go to stderr, so both bad types have to be built between starting and reading
  // the capture.
  testing::internal::CaptureStderr();
  tree arr = build_array_type(fn, nullptr);
  tree fnfn = build_function_type(fn, nullptr);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.find("arrays of functions are not meaningful"), std::string::npos) << out;
  EXPECT_NE(out.find("function return type cannot be function"), std::string::npos) << out;
  // After the message the caller still gets a usable type: the function type is replaced by int as
  // the element type and as the return type.
  EXPECT_EQ(arr->type, integer_type_node);
  EXPECT_EQ(fnfn->type, integer_type_node);
}

TEST_F(TreeTest, ArrayAndIndexTypes) {
  // With a null domain the array has no known bound, so its size stays null and two requests give
  // two nodes, unlike arr1 below, whose domain is a shared index type.
  tree a1 = build_array_type(char_type, nullptr);
  tree a2 = build_array_type(char_type, nullptr);
  EXPECT_NE(a1, a2);
  EXPECT_EQ(as_type(a1)->size, nullptr);
  EXPECT_NE(as_type(char_type)->pointer_to_this, nullptr) << "element pointer made first";

  // The argument is the highest index, not the element count: 9 gives the range 0 through 9, ten
  // elements. The bound goes in as an int, but the min of the range has to come out in sizetype.
  tree i9 = build_index_type(int_cst(integer_type_node, 9, 0));
  EXPECT_EQ(build_index_type(int_cst(integer_type_node, 9, 0)), i9);
  EXPECT_EQ(as_type(i9)->precision, 32);
  EXPECT_TRUE(integer_zerop(as_type(i9)->min));
  EXPECT_EQ(as_type(i9)->min->type, sizetype);
  EXPECT_EQ(tree_int_cst_low(as_type(i9)->max), 9u);
  EXPECT_EQ(type_hash_lookup(9, i9), i9) << "hash code 9";

  // Constants are a low and a high 32-bit word, so this bound is -1 * 2^32 + 0xffffffff = -1,
  // which lies below the minimum 0 and makes the range empty. The change to sizetype must keep the
  // high word: with 0 there the bound would read as 4294967295.
  tree empty = build_index_type(int_cst(integer_type_node, 0xffffffffu, -1));
  EXPECT_EQ(tree_int_cst_low(as_type(empty)->max), 0xffffffffu);
  EXPECT_EQ(tree_int_cst_high(as_type(empty)->max), -1);
  EXPECT_EQ(as_type(empty)->max->type, sizetype);

  tree arr1 = build_array_type(char_type, i9);
  EXPECT_EQ(build_array_type(char_type, i9), arr1);
  EXPECT_EQ(as_type(arr1)->domain, i9);

  tree n = var("n", integer_type_node);
  // Two variable bounds cannot be compared by value when the types are made, so even the same
  // variable n yields a new index type per call.
  EXPECT_NE(build_index_type(n), build_index_type(n)) << "variable bounds are not shared";
}

// The hashed types and the cached sizes live on the obstacks: beginning the
// obstacks again forgets them.
TEST_F(TreeTest, BeginningTheObstacksAgainForgetsHashedTypesAndSizes) {
  tree i9 = build_index_type(int_cst(integer_type_node, 9, 0));
  tree five = size_int(5);
  // Finding both before the restart matters: it shows that the misses after init_obstacks come
  // from the restart and not from entries that were never cached.
  EXPECT_EQ(type_hash_lookup(9, i9), i9);
  EXPECT_EQ(size_int(5), five);
  init_obstacks();
  EXPECT_EQ(type_hash_lookup(9, i9), nullptr);
  EXPECT_NE(size_int(5), five);
}

// The type hash grows as it fills: many distinct array types are each made
// once and found again.
TEST_F(TreeTest, TypeHashGrowsAndFindsEveryType) {
  std::vector<tree> arrays;
  // The table may already hold types made during setup, so growth is measured from this count and
  // not from zero.
  size_t before = type_hash_count();
  for (uint32_t n = 1; n <= 20000; n++)
    arrays.push_back(
        build_array_type(char_type, build_index_type(int_cst(integer_type_node, n, 0))));
  EXPECT_GE(type_hash_count(), before + 40000); // each array and its index type
  // This bounds the average load at two types per bucket: with 40000 types there must be at least
  // 20000 buckets, which a table that never grew would have to start with.
  EXPECT_GE(type_hash_bucket_count() * 2, type_hash_count());
  // The second pass rebuilds every type by value and must get the stored node back, so entries
  // have to survive each rehash. n starts at 1, hence the index n - 1, and ASSERT stops at the
  // first miss instead of reporting thousands.
  for (uint32_t n = 1; n <= 20000; n++)
    ASSERT_EQ(build_array_type(char_type, build_index_type(int_cst(integer_type_node, n, 0))),
              arrays[n - 1])
        << n;
}

TEST_F(TreeTest, PointerTypesAreCachedOnTheirTarget) {
  tree p = build_pointer_type(integer_type_node);
  EXPECT_EQ(build_pointer_type(integer_type_node), p);
  EXPECT_EQ(p->type, integer_type_node);
  EXPECT_TRUE(p->permanent);

  temporary_allocation();
  tree local = make_node(record_type); // on the maybe-permanent obstack
  // The push saves the current obstack settings so that pop_obstacks can undo the assignment on
  // the next line. Pointing both obstacks at temporary_obstack makes the current one the wrong
  // place: the pointer type is cached on its target, so it must be allocated where the target
  // lives.
  push_obstacks_nochange();
  current_obstack = saveable_obstack = &temporary_obstack;
  tree lp = build_pointer_type(local);
  pop_obstacks();
  EXPECT_TRUE(obstack_contains(&maybepermanent_obstack, lp));
  EXPECT_EQ(as_type(lp)->obstack, &maybepermanent_obstack);
  permanent_allocation(1);
}

TEST_F(TreeTest, TypeVariants) {
  tree c = build_type_variant(integer_type_node, 1, 0);
  EXPECT_NE(c, integer_type_node);
  EXPECT_TRUE(c->readonly);
  EXPECT_EQ(as_type(c)->main_variant, integer_type_node);
  EXPECT_EQ(as_type(integer_type_node)->next_variant, c);
  EXPECT_EQ(as_type(c)->pointer_to_this, nullptr);
  EXPECT_EQ(build_type_variant(integer_type_node, 5, 0), c) << "any nonzero flag counts as 1";
  // The search covers the whole variant family from the main type, so asking the const variant for
  // no qualifiers leads back to plain int and makes nothing new.
  EXPECT_EQ(build_type_variant(c, 0, 0), integer_type_node);
  // The request starts from c, yet the new node goes directly behind the main variant. The chain
  // then runs int, cv, c.
  tree cv = build_type_variant(c, 1, 1);
  EXPECT_EQ(as_type(integer_type_node)->next_variant, cv) << "new variants follow the main one";
  EXPECT_EQ(as_type(cv)->next_variant, c);

  // A typedef name gets its own variants.
  tree named = build_type_copy(integer_type_node);
  // The name must be set before the variant is requested, since it takes part in the match: const
  // myint and const int have the same flags but must stay two types.
  as_type(named)->name = get_identifier("myint");
  tree named_c = build_type_variant(named, 1, 0);
  EXPECT_NE(named_c, c);
  EXPECT_EQ(as_type(named_c)->name, as_type(named)->name);
}

TEST_F(TreeTest, Attributes) {
  tree plain = get_identifier("packed");
  tree under = get_identifier("__packed__");
  tree other = get_identifier("aligned");
  // Either side may be spelled with or without the double underscores, so all four pairings have
  // to match.
  EXPECT_TRUE(is_attribute_p("packed", plain));
  EXPECT_TRUE(is_attribute_p("packed", under));
  EXPECT_TRUE(is_attribute_p("__packed__", plain));
  EXPECT_TRUE(is_attribute_p("__packed__", under));
  EXPECT_FALSE(is_attribute_p("packed", other));
  // A node that is not an identifier is a plain mismatch, while a name with a single leading
  // underscore, as in the next check, is a caller error and ends the process.
  EXPECT_FALSE(is_attribute_p("packed", integer_zero_node));
  EXPECT_DEATH(is_attribute_p("_packed", plain), "");

  // In an attribute list the purpose holds the name and the value holds the arguments. a2 reverses
  // the order and uses the underscored spelling.
  tree a1 = tree_cons(plain, nullptr, tree_cons(other, int_cst(integer_type_node, 8, 0), nullptr));
  tree a2 = tree_cons(other, int_cst(integer_type_node, 8, 0), tree_cons(under, nullptr, nullptr));
  EXPECT_EQ(lookup_attribute("aligned", a1), a1->chain);
  EXPECT_TRUE(attribute_list_equal(a1, a2)) << "order and spelling do not matter";
  // Same name, different argument: 16 against the 8 in a1. Containment must compare values as well
  // as names. The second list is the one looked for in the first, so an empty second list is
  // contained.
  tree a3 = tree_cons(other, int_cst(integer_type_node, 16, 0), nullptr);
  EXPECT_FALSE(attribute_list_contained(a1, a3));
  EXPECT_TRUE(attribute_list_contained(a1, nullptr));

  tree v1 = build_type_attribute_variant(integer_type_node, a1);
  EXPECT_NE(v1, integer_type_node);
  EXPECT_EQ(as_type(v1)->attributes, a1);
  // Unlike a const variant, which points back to int, an attribute variant is its own main
  // variant.
  EXPECT_EQ(as_type(v1)->main_variant, v1);
  // Lists with the same names in another order hash alike and share.
  tree a1b = tree_cons(other, int_cst(integer_type_node, 8, 0), tree_cons(plain, nullptr, nullptr));
  EXPECT_EQ(build_type_attribute_variant(integer_type_node, a1b), v1);
  EXPECT_EQ(build_type_attribute_variant(integer_type_node, nullptr), integer_type_node);
  EXPECT_EQ(valid_machine_attribute(plain, nullptr, nullptr, integer_type_node), 0);
}

TEST_F(TreeTest, SizeQueries) {
  tree incomplete = make_node(record_type);
  // -1 marks an unknown size, which keeps an incomplete type apart from one whose size is really
  // 0, such as void below.
  EXPECT_EQ(int_size_in_bytes(incomplete), -1);
  as_type(void_type_node)->size = int_cst(sizetype, 0, 0);
  EXPECT_EQ(int_size_in_bytes(void_type_node), 0);
  EXPECT_EQ(int_size_in_bytes(short_type), 2);
  EXPECT_EQ(int_size_in_bytes(error_mark_node), 0);
  tree bits = make_node(record_type);
  // Sizes are stored in bits and rounded up to whole bytes: 9 bits need 2 bytes.
  as_type(bits)->size = int_cst(sizetype, 9, 0);
  EXPECT_EQ(int_size_in_bytes(bits), 2);
  tree huge = make_node(array_type);
  as_type(huge)->size = int_cst(sizetype, 8, 1); // 2^32 + 8 bits
  // (2^32 + 8) / 8 = 2^29 + 1 = 0x20000001, so the high word of the size must take part in the
  // division.
  EXPECT_EQ(int_size_in_bytes(huge), 0x20000001);
  EXPECT_EQ(type_precision(char_type), 8);
  EXPECT_EQ(type_precision(build_pointer_type(char_type)), 32);
  // The pointer type is cached on char_type, so the next line queries the same node as before. Its
  // precision has to follow target_flags at the time of the query, giving 64 where it gave 32.
  target_flags = mask_long64;
  EXPECT_EQ(type_precision(build_pointer_type(char_type)), 64);
}

// ---- Builders --------------------------------------------------------------

TEST_F(TreeTest, BuildPropagatesSideEffects) {
  tree v = var("v", integer_type_node);
  tree inc = build(postincrement_expr, integer_type_node, v, integer_one_node);
  // The flag is set by hand, so the checks below test how build1 and build pass it up from an
  // operand. raises travels the same way.
  inc->side_effects = 1;
  EXPECT_TRUE(build1(negate_expr, integer_type_node, inc)->side_effects);
  tree sum = build(plus_expr, integer_type_node, v, integer_one_node);
  EXPECT_FALSE(sum->side_effects);
  EXPECT_EQ(tree_operand(sum, 0), v);
  EXPECT_EQ(tree_operand(sum, 1), integer_one_node);
  inc->raises = 1;
  EXPECT_TRUE(build(plus_expr, integer_type_node, v, inc)->raises);
  tree g = build(goto_expr, nullptr, v);
  EXPECT_EQ(g->type, nullptr) << "build stores the given type";
  // v has no side effects, so the flag here comes from the goto code itself and not from an
  // operand.
  EXPECT_TRUE(g->side_effects);
  EXPECT_DEATH(build(negate_expr, integer_type_node, v), "");

  // build_nt takes operands as they are: nothing is passed up from inc, although its side_effects
  // flag is set, and the type stays null.
  tree nt = build_nt(plus_expr, inc, v);
  EXPECT_FALSE(nt->side_effects);
  EXPECT_EQ(nt->type, nullptr);

  tree pn = build_parse_node(plus_expr, v, v);
  EXPECT_TRUE(obstack_contains(&temp_decl_obstack, pn));
  // build_parse_node places its node on temp_decl_obstack, so it must put expression_obstack back
  // afterwards, or later expressions would land there too.
  EXPECT_EQ(expression_obstack, &permanent_obstack);
}

TEST_F(TreeTest, BuildDecl) {
  tree id = get_identifier("f");
  tree f = build_decl(function_decl, id, build_function_type(integer_type_node, nullptr));
  EXPECT_EQ(as_decl(f)->name, id);
  EXPECT_EQ(as_decl(f)->assembler_name, id);
  EXPECT_EQ(as_decl(f)->mode, SImode);
  // A function declaration gets its mode from the pointer width when it is built: SImode for 32
  // bits above, DImode once mask_long64 is set.
  target_flags = mask_long64;
  EXPECT_EQ(as_decl(build_decl(function_decl, id, f->type))->mode, DImode);
  tree e = build_decl(var_decl, id, error_mark_node);
  EXPECT_EQ(e->type, error_mark_node);
  tree attrs = tree_cons(get_identifier("weak"), nullptr, nullptr);
  // For a declaration the attributes are attached in place and the same node is returned, whereas
  // a type gets a separate variant.
  EXPECT_EQ(build_decl_attribute_variant(e, attrs), e);
  EXPECT_EQ(as_decl(e)->machine_attributes, attrs);
  tree b = build_block(e, nullptr, nullptr, f, nullptr);
  EXPECT_EQ(as_block(b)->vars, e);
  EXPECT_EQ(as_block(b)->supercontext, f);
}

TEST_F(TreeTest, SaveExprShapes) {
  tree fn = build_decl(function_decl, get_identifier("fn"), nullptr);
  // save_expr records the current function as operand 1, checked below, so it has to be set first.
  current_function_decl = fn;
  tree c = int_cst(integer_type_node, 3, 0);
  // A constant, a read-only variable and an error mark come back unwrapped: evaluating them again
  // gives the same value.
  EXPECT_EQ(save_expr(c), c);
  tree ro = var("ro", integer_type_node);
  ro->readonly = 1;
  EXPECT_EQ(save_expr(ro), ro);
  EXPECT_EQ(save_expr(error_mark_node), error_mark_node);

  tree v = var("v", integer_type_node);
  // The sum is given type short although its operands are int, so the check on s->type shows that
  // the type comes from the saved expression.
  tree sum = build(plus_expr, short_type, v, integer_one_node);
  tree s = save_expr(sum);
  EXPECT_EQ(s->code, save_expr_code);
  EXPECT_EQ(s->type, short_type);
  EXPECT_EQ(tree_operand(s, 0), sum);
  EXPECT_EQ(tree_operand(s, 1), fn);
  EXPECT_EQ(tree_operand_rtx(s, 2), nullptr);
  EXPECT_TRUE(s->side_effects);
  EXPECT_EQ(save_expr(s), s);

  // The non_lvalue_expr wrapper is dropped before saving, so the new node holds v directly.
  tree nl = build1(non_lvalue_expr, integer_type_node, v);
  tree s2 = save_expr(nl);
  EXPECT_EQ(s2->code, save_expr_code);
  EXPECT_EQ(tree_operand(s2, 0), v);

  // An expression that contains a placeholder has no definite value until an object is substituted
  // for it, so it must not be saved early and is returned as is.
  tree ph = build(component_ref, integer_type_node, make_node(placeholder_expr), nullptr);
  EXPECT_TRUE(contains_placeholder_p(ph));
  EXPECT_EQ(save_expr(ph), ph);
  EXPECT_FALSE(contains_placeholder_p(sum));
}

TEST_F(TreeTest, StabilizeReferenceShapes) {
  tree elt = integer_type_node;
  tree arr_type = build_array_type(elt, nullptr);
  tree arr = var("arr", arr_type);
  tree i = var("i", integer_type_node);
  tree inc = build(postincrement_expr, integer_type_node, i, integer_one_node);
  inc->side_effects = 1;
  tree ref = build(array_ref, elt, arr, inc);
  // Both flags are set by hand so that the checks below show the rebuilt reference inherits them.
  ref->side_effects = 1;
  ref->volatile_flag = 1;
  tree st = stabilize_reference(ref);
  ASSERT_EQ(st->code, array_ref);
  EXPECT_NE(st, ref);
  EXPECT_EQ(tree_operand(st, 0), arr);
  // The index i++ ends up inside a save_expr, so using the stabilized reference for both a read
  // and a write increments i once.
  EXPECT_EQ(tree_operand(tree_operand(st, 1), 0), inc);
  EXPECT_EQ(tree_operand(st, 1)->code, save_expr_code);
  EXPECT_EQ(st->type, elt);
  EXPECT_TRUE(st->volatile_flag);
  EXPECT_TRUE(st->side_effects);

  tree rec = make_node(record_type);
  tree field = build_decl(field_decl, get_identifier("x"), integer_type_node);
  tree p = var("p", build_pointer_type(rec));
  // This models p->x. Each layer, the component_ref and the indirect_ref under it, must be rebuilt
  // as a new node, while the field and the plain pointer variable are reused.
  tree deref = build1(indirect_ref, rec, p);
  tree cref = build(component_ref, integer_type_node, deref, field);
  tree st2 = stabilize_reference(cref);
  ASSERT_EQ(st2->code, component_ref);
  EXPECT_NE(st2, cref);
  EXPECT_EQ(tree_operand(st2, 1), field);
  ASSERT_EQ(tree_operand(st2, 0)->code, indirect_ref);
  EXPECT_NE(tree_operand(st2, 0), deref);
  EXPECT_EQ(tree_operand(tree_operand(st2, 0), 0), p) << "a variable needs no save_expr";

  EXPECT_EQ(stabilize_reference(arr), arr);
  EXPECT_EQ(stabilize_reference(error_mark_node), error_mark_node);

  // A division is saved whole even without side effects. The sum below is instead rebuilt, and
  // just the operand that has side effects is saved.
  tree div = build(trunc_div_expr, integer_type_node, i, int_cst(integer_type_node, 4, 0));
  EXPECT_EQ(stabilize_reference_1(div)->code, save_expr_code);
  tree sum = build(plus_expr, integer_type_node, i, inc);
  sum->side_effects = 1;
  tree st3 = stabilize_reference_1(sum);
  EXPECT_EQ(st3->code, plus_expr);
  EXPECT_EQ(tree_operand(st3, 0), i);
  EXPECT_EQ(tree_operand(st3, 1)->code, save_expr_code);
}

TEST_F(TreeTest, StaticpAndContexts) {
  tree outer = build_decl(function_decl, get_identifier("outer"), nullptr);
  tree inner = build_decl(function_decl, get_identifier("inner"), nullptr);
  tree blk = build_block(nullptr, nullptr, nullptr, outer, nullptr);
  // The context is a block, not the function itself, so the nesting is found by following the
  // block's supercontext to outer. A nested function does not count as static.
  as_decl(inner)->context = blk;
  EXPECT_EQ(staticp(outer), 1);
  EXPECT_EQ(staticp(inner), 0);

  tree local = var("local", integer_type_node);
  as_decl(local)->context = blk;
  EXPECT_EQ(decl_function_context(local), outer);
  EXPECT_EQ(decl_function_context(outer), nullptr);

  tree rec = make_node(record_type);
  as_type(rec)->size = int_cst(sizetype, 64, 0);
  tree field = build_decl(field_decl, get_identifier("f"), integer_type_node);
  // The field's context is a record with no function around it, so the function context is null
  // while the type context is rec.
  as_decl(field)->context = rec;
  EXPECT_EQ(decl_function_context(field), nullptr);
  EXPECT_EQ(decl_type_context(field), rec);

  tree s = var("s", rec);
  s->static_flag = 1;
  EXPECT_EQ(staticp(build(component_ref, integer_type_node, s, field)), 1);
  tree arr = var("a", build_array_type(integer_type_node, nullptr));
  arr->static_flag = 1;
  // Static storage of the array is not enough: the index must be constant too. The variable local
  // gives 0, the constant 1 gives 1.
  EXPECT_EQ(staticp(build(array_ref, integer_type_node, arr, local)), 0);
  EXPECT_EQ(staticp(build(array_ref, integer_type_node, arr, integer_one_node)), 1);
  EXPECT_EQ(staticp(build_string(1, "x")), 1);
  EXPECT_EQ(staticp(local), 0);
}

TEST_F(TreeTest, GetNarrowerAndUnwidened) {
  tree uc = var("uc", unsigned_char_type);
  tree to_int = build1(nop_expr, integer_type_node, uc);
  // Starting at -1, a value no check expects, proves that the call wrote the flag.
  int uns = -1;
  EXPECT_EQ(get_narrower(to_int, &uns), uc);
  EXPECT_EQ(uns, 1);

  tree to_short = build1(nop_expr, short_type, uc);
  tree twice = build1(nop_expr, integer_type_node, to_short);
  // Widening unsigned char to short is unsigned, but short to int is signed. One flag cannot
  // describe both steps, so stripping stops at the short value and reports signed.
  EXPECT_EQ(get_narrower(twice, &uns), to_short);
  EXPECT_EQ(uns, 0);

  tree sc = var("sc", char_type);
  EXPECT_EQ(get_unwidened(build1(nop_expr, integer_type_node, sc), nullptr), sc);
  EXPECT_EQ(get_unwidened(uc, nullptr), uc);

  // A narrow field read through a component_ref.
  tree rec = make_node(record_type);
  tree field = build_decl(field_decl, get_identifier("c"), integer_type_node);
  // The field is declared int but is 8 bits wide, so the reference can be rebuilt on the same
  // field with the signed 8-bit type char.
  as_decl(field)->size = int_cst(sizetype, 8, 0);
  tree s = var("s", rec);
  tree cref = build(component_ref, integer_type_node, s, field);
  tree narrow = get_narrower(cref, &uns);
  ASSERT_EQ(narrow->code, component_ref);
  EXPECT_EQ(narrow->type, char_type);
  EXPECT_EQ(tree_operand(narrow, 1), field);
  EXPECT_EQ(uns, 0);
}

TEST_F(TreeTest, ClearedTypeHashForgetsItsTypes) {
  tree args = tree_cons(nullptr, integer_type_node, nullptr);
  tree f = build_function_type(integer_type_node, args);
  EXPECT_EQ(build_function_type(integer_type_node, args), f);
  clear_type_hash_table();
  // The same args and return type found f before the clearing, so a different node now shows that
  // the table entry is gone.
  EXPECT_NE(build_function_type(integer_type_node, args), f);
}

TEST_F(TreeTest, SubstituteInExpr) {
  tree field = build_decl(field_decl, get_identifier("len"), integer_type_node);
  // This stands for the field len of an object not yet known. substitute_in_expr replaces such a
  // reference to the given field with its last argument.
  tree ph = build(component_ref, integer_type_node, make_node(placeholder_expr), field);
  tree r = int_cst(integer_type_node, 7, 0);
  // Every rebuilt node is folded: len + 1 with len = 7 is the constant 8.
  tree out =
      substitute_in_expr(build(plus_expr, integer_type_node, ph, integer_one_node), field, r);
  ASSERT_EQ(out->code, integer_cst);
  EXPECT_EQ(tree_int_cst_low(out), 8u);

  // What fold returns keeps its own flags: len ? c : d with len = 1 is the
  // read-only variable c, still read-only.
  tree c = var("c", integer_type_node);
  c->readonly = 1;
  tree d = var("d", integer_type_node);
  tree cond = build(cond_expr, integer_type_node, ph, c, d);
  // The condition folds to true, so the result must be the node c itself and not a copy.
  EXPECT_EQ(substitute_in_expr(cond, field, int_cst(integer_type_node, 1, 0)), c);
  EXPECT_EQ(c->readonly, 1u);

  tree n = var("n", integer_type_node);
  // Replacing the placeholder with n gives n + n, which has no constant value, so the plus_expr
  // remains and its first operand is the replacement.
  tree kept = substitute_in_expr(build(plus_expr, integer_type_node, ph, n), field, n);
  ASSERT_EQ(kept->code, plus_expr);
  EXPECT_EQ(tree_operand(kept, 0), n);
}

TEST_F(TreeTest, DumpTreeStatistics) {
  testing::internal::CaptureStderr();
  dump_tree_statistics();
  // The whole output is compared, so extra text on stderr or a change in spacing fails the test.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "\n??? tree nodes created\n\n(No per-node statistics)\n");
}

} // namespace
