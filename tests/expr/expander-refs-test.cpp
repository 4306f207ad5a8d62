// References (indirection, array elements, fields), addresses, stores of
// aggregates and strings, and the analyses under them: reference
// decomposition, safety of a place against an expression, calls inside an
// expression.
#include <utility>

#include "expander-support.h"

#include "base/flags.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "tree/fold-const.h"
#include "tree/inner-reference.h"

namespace expr_test {
namespace {

using RefsTest = ExprTest;

TEST_F(RefsTest, MemoryReferences) {
  tree a, i, p, arr, st, s1, s2, sp, big, b1, b2;
  auto locals = [&] {
    a = local("a", int_type);      // r72
    i = local("i", int_type);      // r73
    p = local("p", ptr(int_type)); // r74
    arr = local("arr", array(int_type, 10));
    st = record({{"c", char_type}, {"n", int_type}, {"s", short_type}});
    s1 = local("s1", st);
    s2 = local("s2", st);
    sp = local("sp", ptr(st)); // r75
    big = record({{"x", array(int_type, 8)}});
    b1 = local("b1", big);
    b2 = local("b2", big);
  };
  run_cases({
      {"a = *p",
       [&] {
         locals();
         stmt(assign(a, deref(p)));
       },
       "(set r72 (mem r74))\n"},
      {"*p = 3",
       [&] {
         locals();
         stmt(assign(deref(p), cst(3)));
       },
       "(set r76 3)\n"
       "(set (mem r74) r76)\n"},
      // The sum in the address stays in the memory reference.
      {"a = *(p + 2)",
       [&] {
         locals();
         stmt(assign(a, deref(bin(plus_expr, ptr(int_type), p, cst(8)))));
       },
       "(set r72 (mem (plus r74 8)))\n"},
      // A constant index is a field at a constant offset of the frame slot.
      {"a = arr[3]",
       [&] {
         locals();
         stmt(assign(a, elt(arr, cst(3))));
       },
       "(set r72 (mem (plus r69 12)))\n"},
      // A variable index is pointer arithmetic.
      {"arr[i] = a",
       [&] {
         locals();
         stmt(assign(elt(arr, i), a));
       },
       "(set r76 r73)\n"
       "(set r77 (ashift r76 2))\n"
       "(set r78 (plus r77 r69))\n"
       "(set (mem r78) r72)\n"},
      {"a = s1.n; s1.s = a",
       [&] {
         locals();
         stmt(assign(a, ref(s1, "n")));
         stmt(assign(ref(s1, "s"), build1(nop_expr, short_type, a)));
       },
       "(set r72 (mem (plus r69 44)))\n"
       "(set (mem (plus r69 48)) (subreg r72 0))\n"},
      {"a = sp->n",
       [&] {
         locals();
         stmt(assign(a, ref(deref(sp), "n")));
       },
       "(set r72 (mem (plus r75 4)))\n"},
      // Structure copies are block moves.
      {"s1 = s2; b1 = b2",
       [&] {
         locals();
         stmt(assign(s1, s2));
         stmt(assign(b1, b2));
       },
       "(set r76 (plus r69 40))\n"
       "(set r77 (plus r69 56))\n"
       "(parallel (set (mem r76) (mem r77)) (clobber (scratch)) (clobber (scratch)) (clobber "
       "(scratch)) (clobber (scratch)) (use 12) (use 4) (use 0))\n"
       "(set r78 (plus r69 72))\n"
       "(set r79 (plus r69 104))\n"
       "(parallel (set (mem r78) (mem r79)) (clobber (scratch)) (clobber (scratch)) (clobber "
       "(scratch)) (clobber (scratch)) (use 32) (use 4) (use 0))\n"},
      {"p = &arr[2]",
       [&] {
         locals();
         stmt(assign(p, addr(elt(arr, cst(2)))));
       },
       "(set r74 (plus r69 8))\n"},
      // The address of a value held in a register: the value goes to a stack
      // temporary first.
      {"p = &a",
       [&] {
         locals();
         stmt(assign(p, addr(a)));
       },
       "(set (mem (plus r69 136)) r72)\n"
       "(set r74 (plus r69 136))\n"},
  });
}

TEST_F(RefsTest, StringsIntoArrays) {
  // A string shorter than its array is copied and the rest cleared; one
  // longer than a shorter array is cut to the array.
  tree carr = local("carr", array(char_type, 10));
  tree s = str("abc");
  s->type = carr->type;
  init_emit();
  stmt(assign(carr, s));
  std::string text = listing();
  EXPECT_NE(text.find("(use 4) (use 1) (use 0))\n"), std::string::npos) << text;
  EXPECT_NE(text.find("(set r6 6)\ncall (parallel (call (mem memset) 0) (clobber r31))\n"),
            std::string::npos)
      << text;

  tree small = local("small", array(char_type, 2));
  tree s2 = str("abc");
  s2->type = small->type;
  init_emit();
  stmt(assign(small, s2));
  text = listing();
  EXPECT_NE(text.find("(use 2) (use 1) (use 0))\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("memset"), std::string::npos) << text;
}

TEST_F(RefsTest, ConstantElementsFold) {
  init_emit();
  // "abc"[1] read as a char is the constant 98, with no memory access.
  rtx v = value(elt(str("abc"), cst(1)));
  ASSERT_EQ(v->code, CONST_INT);
  EXPECT_EQ(intval(v), 98);
  EXPECT_EQ(listing(), "");
  // A read-only array initialised with a string folds only when optimising.
  tree ro = global("ro", array(char_type, 4));
  ro->readonly = 1;
  as_decl(ro)->initial = str("xyz");
  rtx m = value(elt(ro, cst(2)));
  EXPECT_EQ(m->code, MEM);
  optimize = 1;
  rtx z = value(elt(ro, cst(2)));
  ASSERT_EQ(z->code, CONST_INT);
  EXPECT_EQ(intval(z), 'z');
  optimize = 0;
}

TEST_F(RefsTest, InnerReferenceDecomposition) {
  tree bf = record({{"lo", uint_type, 3}, {"hi", uint_type, 5}, {"w", int_type}});
  tree nested = record({{"c", char_type}, {"in", bf}});
  tree obj = local("obj", nested);
  tree arr = local("arr", array(short_type, 6));
  tree i = local("i", int_type);
  struct {
    const char *name;
    tree ref;
    int bitsize;
    int bitpos;
    bool has_offset;
    machine_mode mode;
    int unsignedp;
  } cases[] = {
      {"obj.c", ref(obj, "c"), 8, 0, false, QImode, 0},
      {"obj.in.w", ref(ref(obj, "in"), "w"), 32, 64, false, SImode, 0},
      // A bit-field keeps VOIDmode unless it fills an aligned integer mode.
      {"obj.in.lo", ref(ref(obj, "in"), "lo"), 3, 32, false, VOIDmode, 1},
      {"obj.in.hi", ref(ref(obj, "in"), "hi"), 5, 35, false, VOIDmode, 1},
      {"arr[4]", elt(arr, cst(4)), 16, 64, false, HImode, 0},
      {"arr[i]", elt(arr, i), 16, 0, true, HImode, 0},
  };
  for (const auto &c : cases) {
    int bitsize = -2;
    int bitpos = -2;
    tree offset = error_mark_node;
    machine_mode mode = BLKmode;
    int unsignedp = -1;
    int volatilep = 0;
    tree inner =
        get_inner_reference(c.ref, &bitsize, &bitpos, &offset, &mode, &unsignedp, &volatilep);
    EXPECT_EQ(inner, c.ref == cases[4].ref || c.ref == cases[5].ref ? arr : obj) << c.name;
    EXPECT_EQ(bitsize, c.bitsize) << c.name;
    EXPECT_EQ(bitpos, c.bitpos) << c.name;
    EXPECT_EQ(offset != nullptr, c.has_offset) << c.name;
    EXPECT_EQ(mode, c.mode) << c.name;
    EXPECT_EQ(unsignedp, c.unsignedp) << c.name;
    EXPECT_EQ(volatilep, 0) << c.name;
  }
  // A volatile step on the way marks the whole reference.
  tree vin = ref(obj, "in");
  vin->volatile_flag = 1;
  int bitsize, bitpos, unsignedp, volatilep = 0;
  tree offset;
  machine_mode mode;
  get_inner_reference(ref(vin, "w"), &bitsize, &bitpos, &offset, &mode, &unsignedp, &volatilep);
  EXPECT_EQ(volatilep, 1);
  // Something that is no reference is its own object.
  tree a = local("a", int_type);
  EXPECT_EQ(get_inner_reference(a, &bitsize, &bitpos, &offset, &mode, &unsignedp, &volatilep), a);
  EXPECT_EQ(bitsize, 32);
  EXPECT_EQ(mode, SImode);
}

// Constant positions that the bit-field routines could not take in an int:
// the whole bytes of an element beyond 2^30 bits, of a negative index, and of
// a sum past 2^30 go to the offset as a constant, modulo 2^32, and the
// position left is small.
TEST_F(RefsTest, InnerReferenceLargeConstantPositions) {
  tree pair = record({{"a", int_type}, {"b", int_type}});
  tree big = local("big", array(pair, 60000000), true);
  struct {
    const char *name;
    tree ref;
    int bitpos;
    int64_t offset; // -1: none
  } cases[] = {
      {"big[16777215].b", ref(elt(big, cst(16777215)), "b"), 1073741792, -1},
      {"big[16777216].a", ref(elt(big, cst(16777216)), "a"), 1073741824, -1},
      // 2^30 + 32 bits: 2^27 bytes to the offset.
      {"big[16777216].b", ref(elt(big, cst(16777216)), "b"), 32, 134217728},
      {"big[20000000].b", ref(elt(big, cst(20000000)), "b"), 32, 160000000},
      {"big[59999999].b", ref(elt(big, cst(59999999)), "b"), 32, 479999992},
      {"big[-1].b", ref(elt(big, cst(-1)), "b"), 32, 0xfffffff8},
      // Modulo 2^32 the element of index 2^32 is the first.
      {"big[4294967296].a", ref(elt(big, ll(int64_t{1} << 32)), "a"), 0, -1},
      {"big[1000000000].b", ref(elt(big, cst(1000000000)), "b"), 32, 3705032704},
  };
  for (const auto &c : cases) {
    int bitsize, bitpos, unsignedp, volatilep = 0;
    tree offset;
    machine_mode mode;
    EXPECT_EQ(get_inner_reference(c.ref, &bitsize, &bitpos, &offset, &mode, &unsignedp, &volatilep),
              big)
        << c.name;
    EXPECT_EQ(bitpos, c.bitpos) << c.name;
    if (c.offset < 0) {
      EXPECT_EQ(offset, nullptr) << c.name;
    } else {
      ASSERT_NE(offset, nullptr) << c.name;
      ASSERT_EQ(offset->code, integer_cst) << c.name;
      EXPECT_EQ(tree_int_cst_low(offset), static_cast<uint32_t>(c.offset)) << c.name;
    }
    EXPECT_EQ(inner_reference_alignment(c.ref), 32) << c.name;
  }
}

TEST_F(RefsTest, SafetyOfAPlaceAgainstAnExpression) {
  tree a = local("a", int_type);
  tree b = local("b", int_type);
  tree m = local("m", int_type, true);
  tree f = function("f", int_type);
  rtx ra = as_decl(a)->rtl;
  rtx rm = as_decl(m)->rtl;
  rtx hard = gen_rtx(REG, SImode, 4);
  rtx other_mem = gen_rtx(MEM, SImode, gen_reg_rtx(SImode));
  struct {
    const char *name;
    rtx x;
    tree exp;
    int safe;
  } cases[] = {
      {"null place", nullptr, bin(plus_expr, int_type, a, b), 1},
      {"a against b + 1", ra, bin(plus_expr, int_type, b, cst(1)), 1},
      {"a against b + a", ra, bin(plus_expr, int_type, b, a), 0},
      {"a constant", ra, cst(3), 1},
      // Any memory may be what a pointer points to.
      {"memory against *p", other_mem, deref(local("p", ptr(int_type))), 0},
      {"a register against *p", ra, deref(local("q", ptr(int_type))), 1},
      // A call not yet expanded may change memory and hard registers, not a
      // pseudo that its operands do not mention.
      {"pseudo against f()", ra, call_of(f), 1},
      {"hard register against f()", hard, call_of(f), 0},
      {"memory against f()", rm, call_of(f), 0},
      {"a memory variable against itself", rm, m, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(safe_from_p(c.x, c.exp), c.safe) << c.name;
  // The outgoing-argument area is always safe.
  rtx out =
      gen_rtx(MEM, SImode, gen_rtx(PLUS, SImode, virtual_outgoing_args_rtx, gen_const_int(16)));
  EXPECT_EQ(safe_from_p(out, call_of(f)), 1);
}

TEST_F(RefsTest, CallsInsideExpressions) {
  tree a = local("a", int_type);
  tree f = function("f", int_type);
  tree alloca_fn = function("alloca", ptr(char_type), {uint_type});
  as_decl(alloca_fn)->built_in = 1;
  as_decl(alloca_fn)->built_in_code = 1;
  tree with_call = bin(plus_expr, int_type, a, call_of(f));
  EXPECT_EQ(calls_function(with_call, 0), 1);
  EXPECT_EQ(calls_function(with_call, 1), 0);
  EXPECT_EQ(calls_function(bin(plus_expr, int_type, a, cst(1)), 0), 0);
  EXPECT_EQ(calls_function(call_of(alloca_fn, {cst(8, uint_type)}), 1), 1);
  // A save_expr already expanded holds no call any more.
  tree saved = save_expr(call_of(f));
  EXPECT_EQ(calls_function(saved, 0), 1);
  tree_operand_rtx(saved, 2) = gen_reg_rtx(SImode);
  EXPECT_EQ(calls_function(saved, 0), 0);
  EXPECT_EQ(fixed_type_p(a), 1);
  EXPECT_EQ(fixed_type_p(call_of(f)), 1);
  EXPECT_EQ(fixed_type_p(bin(plus_expr, int_type, a, a)), 0);
}

} // namespace
} // namespace expr_test

namespace expr_test {
namespace {

TEST_F(RefsTest, FieldsStoresAndConstructors) {
  tree bf, obj, a, vobj;
  auto locals = [&] {
    bf = record({{"u", uint_type, 3}, {"s", int_type, 3}, {"w", int_type}});
    obj = local("obj", bf);   // frame slot 0
    a = local("a", int_type); // r72
    vobj = local("vobj", bf);
  };
  run_cases({
      // A signed 3-bit field stored with its value wanted: the value is the
      // stored one sign-extended by two shifts, not a read of the field.
      {"a = (obj.s = a)",
       [&] {
         locals();
         stmt(assign(a, assign(ref(obj, "s"), a)));
       },
       "(set r73 (and r72 7))\n"
       "(set r74 (ashift r73 3))\n"
       "(set r75 (mem r69))\n"
       "(set r76 -57)\n"
       "(set r77 (and r75 r76))\n"
       "(set r78 (ior r77 r74))\n"
       "(set (mem r69) r78)\n"
       "(set r79 (ashift r72 29))\n"
       "(set r80 (ashiftrt r79 29))\n"
       "(set r72 r80)\n"},
      // An unsigned one is masked.
      {"a = (obj.u = a)",
       [&] {
         locals();
         stmt(assign(
             a, build1(nop_expr, int_type, assign(ref(obj, "u"), build1(nop_expr, uint_type, a)))));
       },
       "(set r73 (and r72 7))\n"
       "(set r74 (mem r69))\n"
       "(set r75 -8)\n"
       "(set r76 (and r74 r75))\n"
       "(set r77 (ior r76 r73))\n"
       "(set (mem r69) r77)\n"
       "(set r78 (and r72 7))\n"
       "(set r72 r78)\n"},
      // A volatile field is read back after the store.
      {"a = (vobj.s = a), vobj volatile",
       [&] {
         locals();
         tree r = ref(vobj, "s");
         r->volatile_flag = 1;
         stmt(assign(a, assign(r, a)));
       },
       "(set r73 (subreg r72 0))\n"
       "(set r74 (and (subreg r73 0) 7))\n"
       "(set r75 (subreg r74 0))\n"
       "(set r76 (ashift (subreg r75 0) 3))\n"
       "(set r77 (mem (plus r69 8)))\n"
       "(set r78 (and (subreg r77 0) 199))\n"
       "(set r79 (subreg r78 0))\n"
       "(set r80 (subreg r76 0))\n"
       "(set r81 (ior (subreg r79 0) (subreg r80 0)))\n"
       "(set (mem (plus r69 8)) (subreg r81 0))\n"
       "(set r83 (mem (plus r69 8)))\n"
       "(set r84 (ashift (subreg r83 0) 2))\n"
       "(set r86 (ashift r84 24))\n"
       "(set r85 (ashiftrt r86 24))\n"
       "(set r87 (ashiftrt r85 5))\n"
       "(set r89 (ashift r87 24))\n"
       "(set r88 (ashiftrt r89 24))\n"
       "(set r72 r88)\n"},
      {"a = obj.s",
       [&] {
         locals();
         stmt(assign(a, ref(obj, "s")));
       },
       "(set r73 (mem r69))\n"
       "(set r74 (subreg r73 0))\n"
       "(set r75 (ashift (subreg r74 0) 2))\n"
       "(set r77 (ashift r75 24))\n"
       "(set r76 (ashiftrt r77 24))\n"
       "(set r78 (ashiftrt r76 5))\n"
       "(set r80 (ashift r78 24))\n"
       "(set r79 (ashiftrt r80 24))\n"
       "(set r72 r79)\n"},
  });
}

TEST_F(RefsTest, ConstructorsClearWhatTheyDoNotList) {
  tree st = record({{"x", int_type}, {"y", int_type}, {"z", int_type}, {"w", int_type}});
  auto ctor = [&](std::initializer_list<std::pair<const char *, int>> elts) {
    tree list = nullptr;
    std::vector<std::pair<const char *, int>> v(elts);
    for (auto it = v.rbegin(); it != v.rend(); ++it)
      list = tree_cons(field(st, it->first), cst(it->second), list);
    return build(constructor, st, nullptr, list);
  };
  tree s;
  run_cases({
      // With fewer elements than fields the whole object is cleared first.
      {"s = {x: 1, z: 3}",
       [&] {
         s = local("s", st);
         stmt(assign(s, ctor({{"x", 1}, {"z", 3}})));
       },
       "(set r4 r69)\n"
       "(set r5 0)\n"
       "(set r6 16)\n"
       "call (parallel (call (mem memset) 0) (clobber r31))\n"
       "(set r72 1)\n"
       "(set (mem r69) r72)\n"
       "(set r73 3)\n"
       "(set (mem (plus r69 8)) r73)\n"},
      // With every field given only a clobber precedes the stores.
      {"s = {1, 2, 3, 4}",
       [&] {
         s = local("s", st);
         stmt(assign(s, ctor({{"x", 1}, {"y", 2}, {"z", 3}, {"w", 4}})));
       },
       "(clobber (mem r69))\n"
       "(set r72 1)\n"
       "(set (mem r69) r72)\n"
       "(set r73 2)\n"
       "(set (mem (plus r69 4)) r73)\n"
       "(set r74 3)\n"
       "(set (mem (plus r69 8)) r74)\n"
       "(set r75 4)\n"
       "(set (mem (plus r69 12)) r75)\n"},
  });
}

} // namespace
} // namespace expr_test

namespace expr_test {
namespace {

TEST_F(RefsTest, ConditionalStoresOfStructuresAndMinima) {
  tree st = record({{"x", int_type}, {"y", int_type}, {"z", int_type}});
  run_cases({
      // A conditional structure value is stored arm by arm into the place.
      {"s = c ? s1 : s2",
       [&] {
         tree c = local("c", int_type);
         tree s = local("s", st);
         tree s1 = local("s1", st);
         tree s2 = local("s2", st);
         stmt(assign(s, build(cond_expr, st, c, s1, s2)));
       },
       "jump (set pc (if_then_else (eq r72 0) L1 pc))\n"
       "(set r73 r69)\n"
       "(set r74 (plus r69 16))\n"
       "(parallel (set (mem r73) (mem r74)) (clobber (scratch)) (clobber (scratch)) (clobber "
       "(scratch)) (clobber (scratch)) (use 12) (use 4) (use 0))\n"
       "jump (set pc L2)\n"
       "barrier\n"
       "L1:\n"
       "(set r75 r69)\n"
       "(set r76 (plus r69 32))\n"
       "(parallel (set (mem r75) (mem r76)) (clobber (scratch)) (clobber (scratch)) (clobber "
       "(scratch)) (clobber (scratch)) (use 12) (use 4) (use 0))\n"
       "L2:\n"},
      // An unsigned minimum without a pattern: a leu test skips the move.
      {"u = min (u, v)",
       [&] {
         tree u = local("u", uint_type);
         tree v = local("v", uint_type);
         stmt(assign(u, bin(min_expr, uint_type, u, v)));
       },
       "(set r74 (ltu r73 r72))\n"
       "jump (set pc (if_then_else (ne r74 0) pc L1))\n"
       "(set r72 r73)\n"
       "L1:\n"},
  });
}

} // namespace
} // namespace expr_test
