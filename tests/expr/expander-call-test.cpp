// Function calls: arguments in registers and in the outgoing block, the
// value, structure values, nested calls, const calls and the names that
// return twice or never.
#include "expander-support.h"

#include <string>

#include "base/state-reset.h"
#include "expand/function.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"

namespace expr_test {
namespace {

using CallTest = ExprTest;

TEST_F(CallTest, ArgumentsAndValues) {
  tree a, b, d, s;
  tree f2 = function("f2", int_type, {int_type, int_type});
  tree f5 = function("f5", int_type, {int_type, int_type, int_type, int_type, int_type});
  tree fv = function("fv", void_type_node);
  tree fd = function("fd", double_type, {double_type});
  tree st = record({{"x", int_type}, {"y", int_type}, {"z", int_type}});
  tree fs = function("fs", st, {int_type});
  auto locals = [&] {
    a = local("a", int_type);    // r72
    b = local("b", int_type);    // r73
    d = local("d", double_type); // r74
    s = local("s", st);          // frame slot 0
  };
  run_cases({
      {"a = f2 (a, 1)",
       [&] {
         locals();
         stmt(assign(a, call_of(f2, {a, cst(1)})));
       },
       "(set r4 r72)\n"
       "(set r5 1)\n"
       "call (parallel (set r2 (call (mem f2) 16)) (clobber r31))\n"
       "(set r72 r2)\n"},
      // The fifth word goes to the outgoing block past the register area;
      // 20 bytes of arguments make a 24-byte block.
      {"f5 (1, 2, 3, 4, a)",
       [&] {
         locals();
         stmt(call_of(f5, {cst(1), cst(2), cst(3), cst(4), a}));
       },
       "(set (mem (plus r71 16)) r72)\n"
       "(set r4 1)\n"
       "(set r5 2)\n"
       "(set r6 3)\n"
       "(set r7 4)\n"
       "call (parallel (set r2 (call (mem f5) 24)) (clobber r31))\n"},
      {"fv ()",
       [&] {
         locals();
         stmt(call_of(fv));
       },
       "call (parallel (call (mem fv) 16) (clobber r31))\n"},
      // The inner call is expanded before any argument of the outer one is
      // placed.
      {"a = f2 (f2 (a, b), 2)",
       [&] {
         locals();
         stmt(assign(a, call_of(f2, {call_of(f2, {a, b}), cst(2)})));
       },
       "(set r4 r72)\n"
       "(set r5 r73)\n"
       "call (parallel (set r2 (call (mem f2) 16)) (clobber r31))\n"
       "(set r75 r2)\n"
       "(set r4 r75)\n"
       "(set r5 2)\n"
       "call (parallel (set r2 (call (mem f2) 16)) (clobber r31))\n"
       "(set r72 r2)\n"},
      {"d = fd (d)",
       [&] {
         locals();
         stmt(assign(d, call_of(fd, {d})));
       },
       "(set r44 r74)\n"
       "call (parallel (set r32 (call (mem fd) 16)) (clobber r31))\n"
       "(set r74 r32)\n"},
      // A structure value: the address of the assigned variable travels as
      // a hidden first argument.
      {"s = fs (1)",
       [&] {
         locals();
         stmt(assign(s, call_of(fs, {cst(1)})));
       },
       "(set r4 r69)\n"
       "(set r5 1)\n"
       "call (parallel (call (mem fs) 16) (clobber r31))\n"},
  });
}

TEST_F(CallTest, TheOutgoingBlock) {
  tree fv = function("fv", void_type_node);
  tree f5 = function("f5", int_type, {int_type, int_type, int_type, int_type, int_type});
  current_function_outgoing_args_size = 0;
  init_emit();
  stmt(call_of(fv));
  EXPECT_EQ(current_function_outgoing_args_size, 16);
  stmt(call_of(f5, {cst(1), cst(2), cst(3), cst(4), cst(5)}));
  EXPECT_EQ(current_function_outgoing_args_size, 24);
  // Under -mgp64 the register area is 32 bytes.
  target_flags |= 0x2000;
  current_function_outgoing_args_size = 0;
  init_emit();
  stmt(call_of(fv));
  EXPECT_EQ(current_function_outgoing_args_size, 32);
  target_flags = 0;
}

TEST_F(CallTest, AStructureValueWithoutAPlaceGetsATemporary) {
  tree st = record({{"x", int_type}, {"y", int_type}, {"z", int_type}});
  tree fs = function("fs", st, {});
  init_emit();
  rtx v = value(call_of(fs));
  ASSERT_EQ(v->code, MEM);
  EXPECT_EQ(get_mode(v), BLKmode);
  std::string text = listing();
  // The temporary's address is loaded into $4 before the call, and the
  // value is the temporary.
  EXPECT_NE(text.find("(set r4 "), std::string::npos) << text;
  EXPECT_NE(text.find("call (parallel (call (mem fs) 16) (clobber r31))"), std::string::npos)
      << text;
}

TEST_F(CallTest, ConstCallsAreLibraryCallBlocks) {
  tree f = function("pure", int_type, {int_type});
  f->readonly = 1;
  init_emit();
  tree a = local("a", int_type);
  rtx v = value(call_of(f, {a}));
  ASSERT_EQ(v->code, REG);
  // The block ends in the copy of the value register, which carries the
  // equivalence (the function and its argument) and the block's marks; the
  // value is then copied out of it.
  rtx end = prev_real_insn(get_last_insn());
  ASSERT_NE(end, nullptr);
  rtx equal = find_reg_note(end, REG_EQUAL, nullptr);
  ASSERT_NE(equal, nullptr) << listing();
  EXPECT_NE(find_reg_note(end, REG_RETVAL, nullptr), nullptr);
  EXPECT_EQ(listing(), "(set r4 r72)\n"
                       "call (parallel (set r2 (call (mem pure) 16)) (clobber r31))\n"
                       "(set r73 r2)\n"
                       "(set r74 r73)\n");
  rtx call = nullptr;
  for (rtx insn = get_insns(); insn; insn = insn_next(insn))
    if (insn->code == CALL_INSN)
      call = insn;
  ASSERT_NE(call, nullptr);
  EXPECT_TRUE(call_const(call));
}

TEST_F(CallTest, NamesThatReturnTwiceOrNever) {
  struct {
    const char *name;
    bool setjmp_note;
    bool barrier;
  } cases[] = {
      {"setjmp", true, false},         {"_setjmp", true, false},   {"__setjmp", true, false},
      {"__xsetjmp", true, false},      {"sigsetjmp", true, false}, {"vfork", true, false},
      {"___setjmp", false, false}, // a prefix is skipped once
      {"setjmp_syscall", true, false}, {"longjmp", false, true},   {"_siglongjmp", false, true},
      {"not_setjmp", false, false},
  };
  for (const auto &c : cases) {
    tree fn = function(c.name, int_type, {});
    current_function_calls_setjmp = 0;
    current_function_calls_longjmp = 0;
    init_emit();
    stmt(call_of(fn));
    std::string text = listing();
    EXPECT_EQ(text.find("note NOTE_INSN_SETJMP") != std::string::npos, c.setjmp_note)
        << c.name << "\n"
        << text;
    EXPECT_EQ(text.find("barrier") != std::string::npos, c.barrier) << c.name << "\n" << text;
    EXPECT_EQ(current_function_calls_setjmp, c.setjmp_note ? 1 : 0) << c.name;
    EXPECT_EQ(current_function_calls_longjmp, c.barrier ? 1 : 0) << c.name;
  }
  // alloca marks the function.
  current_function_calls_alloca = 0;
  init_emit();
  stmt(call_of(function("alloca", ptr(char_type), {uint_type}), {cst(8, uint_type)}));
  EXPECT_EQ(current_function_calls_alloca, 1);
  current_function_calls_alloca = 0;
}

} // namespace
} // namespace expr_test

namespace expr_test {
namespace {

TEST_F(CallTest, SmallStructuresArePackedIntoTheirRegisters) {
  // A three-byte structure, less aligned than a word, is re-packed piece by
  // piece into a word pseudo before $4 is loaded.  On a big-endian target
  // the pieces go to the low-order end of the word (byte 0 at bit 16) and
  // the call pattern's shift then left-justifies the word; on a
  // little-endian one byte 0 goes to bit 0.
  tree three = record({{"a", char_type}, {"b", char_type}, {"c", char_type}});
  tree f = function("take3", void_type_node, {three});
  for (bool big : {true, false}) {
    target_flags = big ? 0x10000 : 0;
    reset_function_state();
    init_emit();
    frame_offset = 0;
    tree s = local("s", three);
    set_mem_in_aggregate(as_decl(s)->rtl, true);
    stmt(call_of(f, {s}));
    std::string text = listing();
    const char *where = big ? "-EB" : "-EL";
    EXPECT_EQ(text.find("(clobber r72)\n"), 0u) << where << "\n" << text;
    size_t byte0 = text.find("(zero_extend (mem r69))");
    size_t byte1 = text.find("(zero_extend (mem (plus r69 1)))");
    size_t byte2 = text.find("(zero_extend (mem (plus r69 2)))");
    ASSERT_NE(byte0, std::string::npos) << where << "\n" << text;
    ASSERT_NE(byte1, std::string::npos) << where << "\n" << text;
    ASSERT_NE(byte2, std::string::npos) << where << "\n" << text;
    // Byte 0's piece is shifted to bit 16 on -EB and left at bit 0 on -EL.
    EXPECT_EQ(text.find("16))", byte0) < byte1, big) << where << "\n" << text;
    const char *tail = big ? "(set r4 r72)\n(set r4 (ashift r4 8))\n"
                             "call (parallel (call (mem take3) 16) (clobber r31))\n"
                           : "(set r4 r72)\n";
    EXPECT_NE(text.find(tail), std::string::npos) << where << "\n" << text;
  }
  target_flags = 0;
}

} // namespace
} // namespace expr_test
