// Argument passing: where each argument of a signature goes (register and
// mode, or the stack, with the words in registers of a straddling one), the
// end-of-arguments query with the structure shifts, and the -mdebuge trace.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "md-test-support.h"
#include "md-tree-support.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"
#include "tree/tree.h"

namespace {

using namespace md_test;

// Size and alignment are in bits: 96 is a structure of 12 bytes, or three 32-bit words, and an
// alignment of 64 makes an argument start on an even word when words are 32 bits. Each type is its
// own main variant.
tree make_type(tree_code code, machine_mode mode, int bits, int align) {
  tree t = make_node(code);
  as_type(t)->mode = mode;
  as_type(t)->size = build_int_2(static_cast<uint32_t>(bits), 0);
  as_type(t)->align = align;
  as_type(t)->main_variant = t;
  return t;
}

struct types {
  tree int_t, float_t, double_t, llong_t, struct12, struct3, struct8_aligned, cint, empty;
};

types make_types() {
  start_trees();
  // Each call makes a new void node. fn_type ends a prototype with the node current at that time,
  // so make_types has to run before it.
  void_type_node = make_node(void_type);
  as_type(void_type_node)->main_variant = void_type_node;
  types t;
  t.int_t = make_type(integer_type, SImode, 32, 32);
  t.float_t = make_type(real_type, SFmode, 32, 32);
  t.double_t = make_type(real_type, DFmode, 64, 64);
  t.llong_t = make_type(integer_type, DImode, 64, 64);
  t.struct12 = make_type(record_type, BLKmode, 96, 32);
  t.struct3 = make_type(record_type, BLKmode, 24, 8);
  t.struct8_aligned = make_type(record_type, BLKmode, 64, 64);
  t.cint = make_type(complex_type, CSImode, 64, 32);
  t.empty = make_type(record_type, BLKmode, 0, 8);
  return t;
}

// A function type returning int; a prototype ends its list with void
// unless it is variadic; no list at all for an unprototyped function.
enum class proto { prototyped, variadic, none };
tree fn_type(const std::vector<tree> &args, proto kind) {
  tree list = kind == proto::prototyped ? tree_cons(nullptr, void_type_node, nullptr) : nullptr;
  // tree_cons puts each type in front, so the vector is walked from its end to give the list in
  // source order. The condition tests the index before decrementing it, so an empty vector ends
  // the loop at once.
  if (kind != proto::none)
    for (size_t i = args.size(); i-- > 0;)
      list = tree_cons(nullptr, args[i], list);
  tree f = make_node(tree_code::function_type);
  f->type = make_type(integer_type, SImode, 32, 32);
  as_type(f)->arg_types = list;
  as_type(f)->main_variant = f;
  return f;
}

// A null rtx means the argument is wholly in memory. Otherwise the result is register and mode,
// with "/n" when only n words fit: "r6:BLK/2" starts in r6, has two words in registers and the
// rest on the stack. r44 is the floating register $f12, 32 + 12.
std::string where(rtx r, int partial) {
  if (!r)
    return "stack";
  std::string s = "r" + std::to_string(reg_number(r)) + ":" + mode_name[get_mode(r)];
  if (partial)
    s += "/" + std::to_string(partial);
  return s;
}

// Walks the arguments as a call does; the places, blank-separated, then
// "| " and the end-of-arguments answer.
std::string walk(tree fntype, const std::vector<tree> &args, cumulative_args *out = nullptr) {
  cumulative_args cum;
  init_cumulative_args(&cum, fntype, nullptr);
  std::string s;
  for (tree a : args) {
    machine_mode mode = as_type(a)->mode;
    // Both queries look at the current position, so they come before the advance. function_arg is
    // asked once per argument because it also writes to cum: for a small big-endian structure each
    // call records another shift.
    rtx r = function_arg(&cum, mode, a, 1);
    int partial = function_arg_partial_nregs(&cum, mode, a, 1);
    s += where(r, partial) + " ";
    function_arg_advance(&cum, mode, a, 1);
  }
  // With VOIDmode the answer is for the end of the list: the next free argument register, null
  // when none is left, or a parallel of the recorded structure shifts. A parallel has no register
  // number, so it goes through dump and not where.
  rtx end = function_arg(&cum, VOIDmode, nullptr, 1);
  s += "| ";
  s += end == nullptr ? "null" : get_code(end) == PARALLEL ? dump(end) : where(end, 0);
  if (out)
    *out = cum;
  return s;
}

// Two rows by hand, with 32-bit words and argument registers r4 to r7. f(int, double): the int
// takes r4, and the double needs an even word, so it skips r5 and fills r6 and r7. f(int, int,
// struct12): three words start at r6, so two are in registers and one is on the stack. With -mgp64
// a word holds 8 bytes, the same structure needs only two, and it fits.
TEST(ArgumentPassing, RegisterAndStackTable) {
  start_function();
  types t = make_types();
  struct arg_case {
    const char *label;
    int flags;
    proto kind;
    std::vector<tree> args;
    const char *expected;
  };
  const arg_case cases[] = {
      {"f(double, double)", 0, proto::prototyped, {t.double_t, t.double_t}, "r44:DF r46:DF | null"},
      {"f(float, float)", 0, proto::prototyped, {t.float_t, t.float_t}, "r44:SF r46:SF | r6:VOID"},
      {"f(int, double)", 0, proto::prototyped, {t.int_t, t.double_t}, "r4:SI r6:DF | null"},
      {"f(double, int)", 0, proto::prototyped, {t.double_t, t.int_t}, "r44:DF r6:SI | r7:VOID"},
      {"f(float, float, float)",
       0,
       proto::prototyped,
       {t.float_t, t.float_t, t.float_t},
       "r44:SF r46:SF r6:SF | r7:VOID"},
      {"f(int, ...) (int, double)", 0, proto::variadic, {t.int_t}, "r4:SI | r5:VOID"},
      {"f(int, long long)", 0, proto::prototyped, {t.int_t, t.llong_t}, "r4:SI r6:DI | null"},
      {"f(int, int, int, long long)",
       0,
       proto::prototyped,
       {t.int_t, t.int_t, t.int_t, t.llong_t},
       "r4:SI r5:SI r6:SI stack | null"},
      {"f(int, int, struct12)",
       0,
       proto::prototyped,
       {t.int_t, t.int_t, t.struct12},
       "r4:SI r5:SI r6:BLK/2 | null"},
      {"f(int, aligned struct)",
       0,
       proto::prototyped,
       {t.int_t, t.struct8_aligned},
       "r4:SI r6:BLK | null"},
      {"f(double, float)",
       0,
       proto::prototyped,
       {t.double_t, t.float_t},
       "r44:DF r46:SF | r7:VOID"},
      {"-mgp64 f(float, float)",
       mask_64bit,
       proto::prototyped,
       {t.float_t, t.float_t},
       "r44:SF r46:SF | r6:VOID"},
      // The shift of a structure stays pending past the fourth word.
      {"-meb f(struct3, int, int, int)",
       mask_big_endian,
       proto::prototyped,
       {t.struct3, t.int_t, t.int_t, t.int_t},
       "r4:BLK r5:SI r6:SI r7:SI | "
       "(parallel[(set (reg:SI 4 a0) (ashift:SI (reg:SI 4 a0) (const_int 8)))])"},
      // An empty structure takes no word and is not shifted.
      {"f(empty, int)", 0, proto::prototyped, {t.empty, t.int_t}, "r4:BLK r4:SI | r5:VOID"},
      {"f(int, complex int)", 0, proto::prototyped, {t.int_t, t.cint}, "r4:SI r5:CSI | r7:VOID"},
      {"-msoft-float f(float, double)",
       mask_soft_float,
       proto::prototyped,
       {t.float_t, t.double_t},
       "r4:SF r6:DF | null"},
      {"-msingle-float f(float, double)",
       mask_single_float,
       proto::prototyped,
       {t.float_t, t.double_t},
       "r44:SF r6:DF | null"},
      {"-mgp64 f(int, double)",
       mask_64bit,
       proto::prototyped,
       {t.int_t, t.double_t},
       "r4:SI r5:DF | r6:VOID"},
      {"-mgp64 f(int, long long)",
       mask_64bit,
       proto::prototyped,
       {t.int_t, t.llong_t},
       "r4:SI r5:DI | r6:VOID"},
      {"-mgp64 f(int, int, struct12)",
       mask_64bit,
       proto::prototyped,
       {t.int_t, t.int_t, t.struct12},
       "r4:SI r5:SI r6:BLK | null"},
      {"f(int, int, int, int)",
       0,
       proto::prototyped,
       {t.int_t, t.int_t, t.int_t, t.int_t},
       "r4:SI r5:SI r6:SI r7:SI | null"},
      // Without a prototype the floating arguments still take $f12/$f14.
      {"unprototyped (double, double)",
       0,
       proto::none,
       {t.double_t, t.double_t},
       "r44:DF r46:DF | null"},
  };
  for (const auto &c : cases) {
    target_flags = c.flags;
    std::vector<tree> proto_args = c.args;
    std::vector<tree> passed = c.args;
    // The call passes one argument more than the type lists. This double follows an int in r4,
    // skips r5 for its alignment and lands in r6, not in a floating register.
    if (c.kind == proto::variadic)
      passed.push_back(t.double_t);
    std::string expected = c.expected;
    if (c.kind == proto::variadic)
      expected = "r4:SI r6:DF | null";
    EXPECT_EQ(walk(fn_type(proto_args, c.kind), passed), expected) << c.label;
  }
}

TEST(ArgumentPassing, StartOfWalk) {
  start_function();
  types t = make_types();
  cumulative_args cum;
  init_cumulative_args(&cum, fn_type({t.int_t}, proto::variadic), nullptr);
  // The list does not end in void, so the walk starts in the state that passing an int would
  // otherwise bring about, as the trace test shows.
  EXPECT_EQ(cum.gp_reg_found, 1);
  init_cumulative_args(&cum, fn_type({t.int_t}, proto::prototyped), nullptr);
  EXPECT_EQ(cum.gp_reg_found, 0);
  init_cumulative_args(&cum, fn_type({}, proto::none), nullptr);
  EXPECT_EQ(cum.gp_reg_found, 0);
  init_cumulative_args(&cum, nullptr, nullptr);
  EXPECT_EQ(cum.gp_reg_found, 0);
  // None of these counts goes below 0, so one sum checks that all three start at 0.
  EXPECT_EQ(cum.arg_number + cum.arg_words + cum.adjust_count, 0);
  // A library call: the double goes to $f12.
  EXPECT_EQ(walk(nullptr, {t.double_t}), "r44:DF | r6:VOID");
}

TEST(ArgumentPassing, SmallStructureShifts) {
  start_function();
  types t = make_types();
  cumulative_args cum;
  // A 3-byte structure fills 24 of the 32 bits of r4. In big-endian order its bytes belong at the
  // top, hence the left shift by 32 - 24 = 8.
  target_flags = mask_big_endian;
  EXPECT_EQ(walk(fn_type({t.struct3}, proto::prototyped), {t.struct3}, &cum),
            "r4:BLK | (parallel[(set (reg:SI 4 a0) (ashift:SI (reg:SI 4 a0) (const_int 8)))])");
  EXPECT_EQ(cum.adjust_count, 1);
  target_flags = mask_big_endian | mask_64bit;
  EXPECT_EQ(walk(fn_type({t.struct3}, proto::prototyped), {t.struct3}, &cum), "r4:BLK | r5:VOID");
  EXPECT_EQ(cum.adjust_count, 0);
  // Little-endian registers already hold the bytes in memory order.
  target_flags = 0;
  EXPECT_EQ(walk(fn_type({t.struct3}, proto::prototyped), {t.struct3}, &cum), "r4:BLK | r5:VOID");
  EXPECT_EQ(cum.adjust_count, 0);
  // Asked about again and again, the record keeps at most eight shifts.
  target_flags = mask_big_endian;
  init_cumulative_args(&cum, nullptr, nullptr);
  // There is no advance, so all 12 calls ask about the same place, and each adds a shift until the
  // record is full; the last four must leave it as it is.
  for (int i = 0; i < 12; i++)
    function_arg(&cum, BLKmode, t.struct3, 1);
  EXPECT_EQ(cum.adjust_count, max_adjust_insns);
  rtx end = function_arg(&cum, VOIDmode, nullptr, 1);
  ASSERT_EQ(get_code(end), PARALLEL);
  EXPECT_EQ(xveclen(end, 0), max_adjust_insns);
}

TEST(ArgumentPassing, DebugTrace) {
  start_function();
  types t = make_types();
  target_flags = mask_debug_e;
  tree fn = fn_type({t.int_t, t.struct12}, proto::prototyped);
  testing::internal::CaptureStderr();
  cumulative_args cum;
  init_cumulative_args(&cum, fn, nullptr);
  function_arg(&cum, SImode, t.int_t, 1);
  function_arg_advance(&cum, SImode, t.int_t, 1);
  // Two further advances without a query bring the walk to word 3, the last register, so the
  // three-word structure that follows straddles: one word in r7 and two on the stack.
  function_arg_advance(&cum, SImode, t.int_t, 1);
  function_arg_advance(&cum, SImode, t.int_t, 1);
  function_arg(&cum, BLKmode, t.struct12, 0);
  function_arg_partial_nregs(&cum, BLKmode, t.struct12, 0);
  function_arg_advance(&cum, BLKmode, t.struct12, 0);
  function_arg(&cum, BLKmode, t.struct12, 0);
  std::string out = testing::internal::GetCapturedStderr();
  // Keeps only the low 32 bits of the pointer, as the trace does, so that the texts match on hosts
  // with 64-bit pointers.
  auto addr = [](const void *p) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%.8x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)));
    return std::string(buf);
  };
  std::string in = addr(t.int_t), st = addr(t.struct12);
  // A function_adv line shows the record as it stood before the advance: the first one still
  // prints words = 0. The structure starts at words = 3 and moves the count to 3 + 3 = 6, which
  // the last line shows.
  std::string expected =
      "\ninit_cumulative_args, fntype = " + addr(fn) +
      ", fntype code = function_type, ret code = integer_type\n"
      "function_arg( {gp reg found = 0, arg # =  0, words =  0},   SI, " +
      in + ", 1 ) = " + std::string(reg_names[4]) + "\n" +
      "function_adv( {gp reg found = 0, arg # =  0, words =  0},   SI, " + in + ", 1 )\n\n" +
      "function_adv( {gp reg found = 1, arg # =  1, words =  1},   SI, " + in + ", 1 )\n\n" +
      "function_adv( {gp reg found = 1, arg # =  2, words =  2},   SI, " + in + ", 1 )\n\n" +
      "function_arg( {gp reg found = 1, arg # =  3, words =  3},  BLK, " + st +
      ", 0 ) = " + std::string(reg_names[7]) + ", [struct]\n" + "function_arg_partial_nregs = 1\n" +
      "function_adv( {gp reg found = 1, arg # =  3, words =  3},  BLK, " + st + ", 0 )\n\n" +
      "function_arg( {gp reg found = 1, arg # =  4, words =  6},  BLK, " + st +
      ", 0 ) = <stack>, [struct]\n";
  EXPECT_EQ(out, expected);
}

} // namespace
