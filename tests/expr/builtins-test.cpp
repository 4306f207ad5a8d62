// The expansion of calls of built-in functions: constants the call folds
// to, the inline forms, the library-call fallback, the varargs built-ins
// and their diagnostics, and the string and alignment queries behind them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../target/md-test-support.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expr-test-util.h"
#include "expr/expr.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "tree/fold-const.h"
#include "tree/stor-layout.h"
#include "tree/tree.h"

namespace {

using namespace expr_test;
using md_test::dump;

// Builds call trees of built-in functions by hand, expands them and compares the returned rtx, the
// emitted insns and the captured diagnostics with expected text. The small helpers make the types,
// constants and string addresses; builtin_call joins them into a call_expr, and the fixture's
// expand passes that to expand_builtin. Results depend on global state such as optimize,
// errorcount, the insn chain and the cached saveregs and apply_args values, so the fixture resets
// these before each test. Pseudo registers are numbered from 72 in the expected text, so an
// additional register taken earlier in a test changes it. The last tests also call the string,
// alignment and block-layout queries directly.
tree int_ty() {
  return integer_type_node;
}
tree char_ty() {
  // The initializer of a local static runs once, so repeated calls return the same node.
  static tree t = [] {
    tree c = make_signed_type(8);
    return c;
  }();
  return t;
}
tree void_ty() {
  // void_type_node is a global that may already be set; a node is made only when there is none, so
  // that earlier references to it stay valid.
  if (!void_type_node) {
    void_type_node = make_node(tree_code::void_type);
    as_type(void_type_node)->mode = VOIDmode;
  }
  return void_type_node;
}
tree pointer_to(tree t) {
  tree p = build_pointer_type(t);
  // The mode is set here explicitly, and it matches the SImode registers that the tests pass as
  // pointer operands.
  as_type(p)->mode = SImode;
  return p;
}

// An array type of elt, not laid out (these tests need no sizes).
tree array_of(tree elt, bool string) {
  tree t = make_node(array_type);
  t->type = elt;
  as_type(t)->mode = BLKmode;
  // This flag alone separates a string from a plain char array in ClassifyType, where the two give
  // 15 and 14.
  as_type(t)->string_flag = string;
  return t;
}

// "text" as the address of a string constant of n + 1 chars.
tree string_address(const char *text) {
  // The count includes the terminating null, so "hello" makes a constant of 6 chars. strlen stops
  // at the first null, which is why a string with an embedded null has to be built with
  // build_string directly.
  int len = static_cast<int>(std::strlen(text)) + 1;
  tree s = build_string(len, text);
  s->type = array_of(char_ty(), true);
  return build1(addr_expr, pointer_to(char_ty()), s);
}

// Makes a call of a function declared as built-in number code. The name matters as well as the
// code: it is the symbol a library call refers to, and for several functions a plain name and a
// __builtin_ name with the same code expand differently when not optimizing. The function type has
// no parameter types, so args may have any length, which the missing-argument tests rely on.
tree builtin_call(const char *name, int code, tree rettype, std::vector<tree> args) {
  tree fntype = build_function_type(rettype, nullptr);
  tree decl = build_decl(function_decl, get_identifier(name), fntype);
  as_decl(decl)->built_in = 1;
  as_decl(decl)->built_in_code = code;
  // The library function's address, as the declaration gets it.
  as_decl(decl)->rtl = gen_rtx(MEM, SImode, gen_rtx(SYMBOL_REF, SImode, name));
  tree list = nullptr;
  // tree_cons adds at the front, so the arguments are taken from last to first to keep their
  // order. The test before the decrement lets the unsigned index stop at 0, and an empty vector
  // leaves the list null.
  for (size_t i = args.size(); i-- > 0;)
    list = tree_cons(nullptr, args[i], list);
  tree addr = build1(addr_expr, pointer_to(fntype), decl);
  // The cast gives the empty third operand the type tree instead of nullptr_t.
  return build(call_expr, rettype, addr, list, static_cast<tree>(nullptr));
}

// The constant is two words, and the high one must repeat the sign: -1 becomes low 0xffffffff with
// high -1, while 4 becomes low 4 with high 0. Without this a negative argument would read as a
// large positive one.
tree int_cst(int32_t v) {
  tree t = build_int_2_wide(static_cast<uint32_t>(v), v < 0 ? -1 : 0);
  t->type = int_ty();
  return t;
}

// Gives each test a fresh insn chain and known flags. A test that calls start() again for a second
// case must also emit the leading note again, as SetUp does.
struct Builtins : ::testing::Test {
  void SetUp() override {
    start();
    void_ty();
    // StringQueries compares an offset with this node by address, so an existing node is kept and
    // not replaced.
    if (!integer_zero_node) {
      integer_zero_node = build_int_2_wide(0, 0);
      integer_zero_node->type = integer_type_node;
    }
    optimize = 0;
    flag_fast_math = 0;
    errorcount = 0;
    // These two hold the result of an earlier expansion and are returned again while set. A value
    // left by another test would name a register of that test's chain, and the new chain would get
    // no code.
    saveregs_value = nullptr;
    apply_args_value = nullptr;
    // The tests read the chain from insn_next(get_insns()), which skips this note, so an expansion
    // that emits nothing gives an empty text.
    emit_note(nullptr, -1); // the function's first insn
  }
  void TearDown() override {
    optimize = 0;
    errorcount = 0;
  }
  // Expands the call; the text of the insns and diagnostics in *out.
  rtx expand(tree call, std::string *diagnostics = nullptr) {
    // Googletest allows one stderr capture at a time, so a caller must not have one open here. The
    // text covers this one expansion and replaces what *diagnostics held before; without a pointer
    // it is dropped.
    testing::internal::CaptureStderr();
    rtx value = expand_builtin(call, nullptr, nullptr, VOIDmode, 0);
    std::string err = testing::internal::GetCapturedStderr();
    if (diagnostics)
      *diagnostics = err;
    return value;
  }
};

TEST_F(Builtins, ClassifyType) {
  tree record = make_node(record_type);
  tree chars = array_of(char_ty(), false);
  tree strings = array_of(char_ty(), true);
  tree real = make_node(real_type);
  const struct {
    tree type;
    int expected;
  } cases[] = {
      {int_ty(), 1},
      {pointer_to(int_ty()), 5},
      {real, 8},
      {record, 12},
      {make_node(union_type), 13},
      {chars, 14},
      {strings, 15},
      {void_ty(), 0},
      {make_node(enumeral_type), 3},
      {make_node(complex_type), 9},
  };
  for (const auto &c : cases) {
    // A bare declaration is enough, since the expected class follows from the operand's type
    // alone.
    tree operand = make_node(var_decl);
    operand->type = c.type;
    rtx value = expand(builtin_call("__builtin_classify_type", 24, int_ty(), {operand}));
    EXPECT_EQ(dump(value), "(const_int " + std::to_string(c.expected) + ")")
        << standard_tree_code_name[c.type->code];
  }
  // With no operand there is no type to classify, and the answer is -1, distinct from the 0
  // expected for void.
  EXPECT_EQ(dump(expand(builtin_call("__builtin_classify_type", 24, int_ty(), {}))),
            "(const_int -1)");
  // The chain has grown through the whole test, so this one check shows that none of the calls
  // above emitted an insn.
  EXPECT_EQ(insns_text(insn_next(get_insns())), "");
}

TEST_F(Builtins, ConstantP) {
  tree variable = make_node(var_decl);
  variable->type = int_ty();
  // A constant under a conversion must still count as constant, so the query has to look through
  // the nop_expr.
  tree converted = build1(nop_expr, make_signed_type(32), int_cst(4));
  as_type(converted->type)->mode = SImode;
  // const1_rtx and const0_rtx are shared objects, so comparing addresses is sufficient here.
  EXPECT_EQ(expand(builtin_call("__builtin_constant_p", 27, int_ty(), {int_cst(4)})), const1_rtx);
  EXPECT_EQ(expand(builtin_call("__builtin_constant_p", 27, int_ty(), {converted})), const1_rtx);
  EXPECT_EQ(expand(builtin_call("__builtin_constant_p", 27, int_ty(), {string_address("ab")})),
            const1_rtx);
  EXPECT_EQ(expand(builtin_call("__builtin_constant_p", 27, int_ty(), {variable})), const0_rtx);
  EXPECT_EQ(expand(builtin_call("__builtin_constant_p", 27, int_ty(), {})), const0_rtx);
}

TEST_F(Builtins, ArgsInfoReadsTheCursorWordByWord) {
  // The built-in reads the argument cursor as an array of words, so the expected list follows the
  // order of its fields: index 0 gives gp_reg_found, 1 gives arg_number and 2 gives arg_words.
  // Adding or moving a field changes this table and the upper limit of 12.
  current_function_args_info = cumulative_args{};
  current_function_args_info.gp_reg_found = 1;
  current_function_args_info.arg_number = 3;
  current_function_args_info.arg_words = 4;
  current_function_args_info.adjust_count = 0;
  const int32_t expected[12] = {1, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 12; i++) {
    rtx value = expand(builtin_call("__builtin_args_info", 26, int_ty(), {int_cst(i)}));
    EXPECT_EQ(dump(value), "(const_int " + std::to_string(expected[i]) + ")") << i;
  }
  EXPECT_EQ(errorcount, 0);
  const struct {
    std::vector<tree> args;
    const char *message;
  } errors[] = {
      {{}, "missing argument in `__builtin_args_info'"},
      {{make_node(var_decl)}, "argument of `__builtin_args_info' must be constant"},
      {{int_cst(12)}, "argument of `__builtin_args_info' out of range"},
      {{int_cst(-1)}, "argument of `__builtin_args_info' out of range"},
  };
  for (const auto &e : errors) {
    std::string diagnostics;
    // The count keeps rising over the loop, so each case is measured against its own start and
    // must add exactly one error.
    int before = errorcount;
    EXPECT_EQ(expand(builtin_call("__builtin_args_info", 26, int_ty(), e.args), &diagnostics),
              const0_rtx);
    EXPECT_EQ(errorcount, before + 1);
    EXPECT_NE(diagnostics.find(e.message), std::string::npos) << diagnostics;
  }
}

// A function f(int a, int b, ...) being compiled.
tree varargs_function(bool fixed) {
  // A parameter type list that ends in void means a fixed number of arguments; a list that simply
  // stops means more may follow. Appending void is thus the whole difference between the two kinds
  // of f. chainon changes the list in place, and as the list is not empty its result can be
  // ignored.
  tree types = tree_cons(nullptr, int_ty(), tree_cons(nullptr, int_ty(), nullptr));
  if (fixed)
    chainon(types, tree_cons(nullptr, void_ty(), nullptr));
  tree fntype = build_function_type(int_ty(), types);
  tree decl = build_decl(function_decl, get_identifier("f"), fntype);
  tree a = build_decl(parm_decl, get_identifier("a"), int_ty());
  tree b = build_decl(parm_decl, get_identifier("b"), int_ty());
  a->chain = b;
  as_decl(decl)->arguments = a;
  // This sets global state that TearDown does not undo, so the tests using this helper clear
  // current_function_decl themselves.
  current_function_decl = decl;
  current_function_varargs = 0;
  // The first unnamed argument is found as this pointer plus the offset set next, hence register
  // 1010 plus 8 in the expected insn.
  current_function_internal_arg_pointer = md_test::reg(1010, SImode);
  current_function_arg_offset_rtx = gen_const_int(8);
  return decl;
}

TEST_F(Builtins, NextArgIsPastTheNamedArguments) {
  tree f = varargs_function(false);
  // The parameters are chained a, then b, so this is b, the last named one and the only argument
  // accepted without a diagnostic.
  tree last = as_decl(f)->arguments->chain;
  std::string diagnostics;
  rtx value =
      expand(builtin_call("__builtin_next_arg", 25, pointer_to(void_ty()), {last}), &diagnostics);
  EXPECT_EQ(diagnostics, "");
  EXPECT_EQ(insns_text(insn_next(get_insns())),
            "insn (set (reg:SI 72) (plus:SI (reg:SI 1010) (const_int 8)))\n");
  EXPECT_EQ(dump(value), "(reg:SI 72)");

  expand(builtin_call("__builtin_next_arg", 25, pointer_to(void_ty()), {as_decl(f)->arguments}),
         &diagnostics);
  EXPECT_NE(diagnostics.find("second parameter of `va_start' not last named argument"),
            std::string::npos)
      << diagnostics;
  expand(builtin_call("__builtin_next_arg", 25, pointer_to(void_ty()), {}), &diagnostics);
  EXPECT_NE(diagnostics.find("`__builtin_next_arg' called without an argument"), std::string::npos)
      << diagnostics;
  // The wrong parameter and the missing argument were reported, yet neither counted as an error:
  // both are warnings.
  EXPECT_EQ(errorcount, 0);
  current_function_decl = nullptr;
}

TEST_F(Builtins, NextArgInAFunctionWithFixedArguments) {
  varargs_function(true);
  std::string diagnostics;
  EXPECT_EQ(expand(builtin_call("__builtin_next_arg", 25, pointer_to(void_ty()), {}), &diagnostics),
            const0_rtx);
  EXPECT_NE(diagnostics.find("`va_start' used in function with fixed args"), std::string::npos)
      << diagnostics;
  // Unlike the two cases in the test before, this one is an error, and the value is 0.
  EXPECT_EQ(errorcount, 1);
  current_function_decl = nullptr;
}

TEST_F(Builtins, ReturnAndFrameAddress) {
  tree ptr = pointer_to(void_ty());
  // The return address as it arrived, copied once at the start.
  rtx first = expand(builtin_call("__builtin_return_address", 29, ptr, {int_cst(0)}));
  rtx second = expand(builtin_call("__builtin_return_address", 29, ptr, {int_cst(0)}));
  EXPECT_EQ(first, second);
  // Two expansions left a single copy of $31. The copy belongs at the start because a later call
  // overwrites that register.
  EXPECT_EQ(insns_text(insn_next(get_insns())), "insn (set (reg:SI 72) (reg:SI 31 ra))\n");
  // Frame 0 is the current function's own, so its address is the hard frame pointer itself and
  // needs no copy.
  EXPECT_EQ(expand(builtin_call("__builtin_frame_address", 28, ptr, {int_cst(0)})),
            hard_frame_pointer_rtx);

  // Outer frames are not known: 0 with a warning.
  std::string diagnostics;
  EXPECT_EQ(expand(builtin_call("__builtin_return_address", 29, ptr, {int_cst(1)}), &diagnostics),
            const0_rtx);
  EXPECT_NE(diagnostics.find("not supported on this target"), std::string::npos) << diagnostics;
  EXPECT_EQ(expand(builtin_call("__builtin_frame_address", 28, ptr, {int_cst(2)}), &diagnostics),
            const0_rtx);
  EXPECT_NE(diagnostics.find("`__builtin_frame_address'"), std::string::npos) << diagnostics;
  EXPECT_EQ(errorcount, 0);

  // A negative level is an error, whereas the unsupported levels 1 and 2 above only warned and
  // left errorcount at 0.
  EXPECT_EQ(expand(builtin_call("__builtin_return_address", 29, ptr, {int_cst(-1)}), &diagnostics),
            const0_rtx);
  EXPECT_NE(diagnostics.find("invalid arg to `__builtin_return_address'"), std::string::npos);
  EXPECT_EQ(errorcount, 1);
  EXPECT_EQ(expand(builtin_call("__builtin_return_address", 29, ptr, {})), const0_rtx);
}

TEST_F(Builtins, StrlenOfAConstantString) {
  tree size_t_type = sizetype;
  // The plain name strlen folds only when optimizing, so this must be set before the first
  // expansion.
  optimize = 1;
  EXPECT_EQ(dump(expand(builtin_call("strlen", 17, size_t_type, {string_address("hello")}))),
            "(const_int 5)");
  // At a constant offset.
  tree plus = build(plus_expr, pointer_to(char_ty()), string_address("hello"), int_cst(2));
  // The length counts from the offset: 5 chars less 2 skipped leaves 3.
  EXPECT_EQ(dump(expand(builtin_call("strlen", 17, size_t_type, {plus}))), "(const_int 3)");
  EXPECT_EQ(insns_text(insn_next(get_insns())), "");
  // Without optimization only the built-in name folds.
  optimize = 0;
  expand(builtin_call("strlen", 17, size_t_type, {string_address("hello")}));
  EXPECT_NE(insns_text(insn_next(get_insns())).find("(call (mem:SI (symbol_ref:SI (\"strlen\")))"),
            std::string::npos);
  // The code is again 17 and optimize is still 0, so it is the __builtin_ prefix that lets this
  // call fold.
  EXPECT_EQ(
      dump(expand(builtin_call("__builtin_strlen", 17, size_t_type, {string_address("hello")}))),
      "(const_int 5)");
}

TEST_F(Builtins, LibraryCallsAndUnsupportedCodes) {
  // An rtl_expr is expanded once: each use gets its own.
  auto p = [] { return make_tree(pointer_to(char_ty()), md_test::reg(1001, SImode)); };
  for (int code : {13, 16}) {
    // Each code gets a new chain; otherwise the symbol found could come from the previous pass.
    start();
    emit_note(nullptr, -1);
    optimize = 1;
    // Both codes share this argument list, so strcmp is given a third argument too. Optimization
    // is on, which shows that these calls reach the library without being held back by the
    // optimize flag.
    expand(builtin_call(code == 13 ? "memcmp" : "strcmp", code, int_ty(), {p(), p(), int_cst(4)}));
    EXPECT_NE(insns_text(get_insns())
                  .find(code == 13 ? "symbol_ref:SI (\"memcmp\")" : "symbol_ref:SI (\"strcmp\")"),
              std::string::npos)
        << code;
  }
  std::string diagnostics;
  expand(builtin_call("__builtin_getexp", 21, int_ty(), {}), &diagnostics);
  EXPECT_NE(diagnostics.find("built-in function `__builtin_getexp' not currently supported"),
            std::string::npos)
      << diagnostics;
  // Besides the diagnostic, an unsupported built-in still becomes an ordinary call, under its own
  // name.
  EXPECT_NE(insns_text(get_insns()).find("symbol_ref:SI (\"__builtin_getexp\")"),
            std::string::npos);
}

TEST_F(Builtins, MemcpyIsABlockMove) {
  tree word = make_signed_type(32);
  // Alignment is counted in bits here, so 32 on the pointed-to type becomes the 4 bytes seen in
  // the block-move pattern.
  as_type(word)->align = 32;
  auto dest = [&] { return make_tree(pointer_to(word), md_test::reg(1001, SImode)); };
  auto src = [&] { return make_tree(pointer_to(word), md_test::reg(1002, SImode)); };
  tree len = int_cst(8);
  len->type = sizetype;
  optimize = 1;
  rtx value = expand(builtin_call("memcpy", 12, pointer_to(void_ty()), {dest(), src(), len}));
  std::string text = insns_text(insn_next(get_insns()));
  EXPECT_EQ(text.find("call"), std::string::npos) << text;
  // The block-move pattern, 8 bytes at the common alignment of 4.
  EXPECT_NE(text.find("(set (mem:BLK (reg:SI 72)) (mem:BLK (reg:SI 73)))"), std::string::npos)
      << text;
  EXPECT_NE(text.find("(use (const_int 8)) (use (const_int 4))"), std::string::npos) << text;
  // memcpy returns its destination, so the value is the original register 1001 and not the address
  // copy in register 72.
  EXPECT_EQ(dump(value), "(reg:SI 1001)");

  // Without optimization only the built-in name is expanded inline.
  start();
  emit_note(nullptr, -1);
  optimize = 0;
  expand(builtin_call("memcpy", 12, pointer_to(void_ty()), {dest(), src(), len}));
  EXPECT_NE(insns_text(get_insns()).find("symbol_ref:SI (\"memcpy\")"), std::string::npos);
  // A length that is not an integer is a call.
  start();
  emit_note(nullptr, -1);
  optimize = 1;
  expand(builtin_call("memcpy", 12, pointer_to(void_ty()), {dest(), src(), dest()}));
  EXPECT_NE(insns_text(get_insns()).find("symbol_ref:SI (\"memcpy\")"), std::string::npos);
}

TEST_F(Builtins, StringQueries) {
  tree offset;
  tree s = string_address("hello");
  // The result is the string_cst inside the addr_expr, not the address, and with no addition the
  // offset is the shared zero node.
  EXPECT_EQ(string_constant(s, &offset), tree_operand(s, 0));
  EXPECT_EQ(offset, integer_zero_node);
  tree three = int_cst(3);
  // The constant comes first here, so the string must be recognized as either operand of the sum;
  // the other operand is handed back as the offset, the same node.
  EXPECT_EQ(string_constant(build(plus_expr, s->type, three, s), &offset), tree_operand(s, 0));
  EXPECT_EQ(offset, three);
  EXPECT_EQ(string_constant(int_cst(1), &offset), nullptr);

  EXPECT_EQ(tree_int_cst_low(c_strlen(s)), 5u);
  // build_string is given 4 chars: a, null, b and the final null. The length stops at the first
  // null, so it is 1.
  tree embedded = build1(addr_expr, s->type, build_string(4, "a\0b"));
  EXPECT_EQ(tree_int_cst_low(c_strlen(embedded)), 1u);
  tree variable = make_node(var_decl);
  variable->type = int_ty();
  // The offset is known only at run time, so no constant length can be given and the result is
  // null.
  EXPECT_EQ(c_strlen(build(plus_expr, s->type, s, variable)), nullptr);
  testing::internal::CaptureStderr();
  // The constant holds 6 chars including its null, so offset 9 lies outside it: a diagnostic is
  // printed and no length is returned.
  EXPECT_EQ(c_strlen(build(plus_expr, s->type, s, int_cst(9))), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("offset outside bounds of constant string"),
            std::string::npos);
  EXPECT_EQ(tree_int_cst_low(c_strlen(build(plus_expr, s->type, s, int_cst(6)))), 0u);
}

TEST_F(Builtins, PointerAlignment) {
  tree word = make_signed_type(32);
  as_type(word)->align = 32;
  tree p = make_tree(pointer_to(word), md_test::reg(1001, SImode));
  // The second argument is an upper limit in bits, and the result is the smaller of it and what is
  // known: 32 for a limit of 64, but 16 for a limit of 16. Something that is not a pointer gives
  // 0.
  EXPECT_EQ(get_pointer_alignment(p, 64), 32);
  EXPECT_EQ(get_pointer_alignment(p, 16), 16);
  EXPECT_EQ(get_pointer_alignment(int_cst(3), 64), 0);
  // A constant byte offset from an object's address limits the alignment.
  tree object = build_decl(var_decl, get_identifier("w"), word);
  as_decl(object)->align = 32;
  tree address = build1(addr_expr, p->type, object);
  EXPECT_EQ(get_pointer_alignment(address, 64), 32);
  // One byte past a 32-bit aligned object only 8 bits are certain, and two bytes past it 16. An
  // offset of 8 bytes is a multiple of 64 bits and takes nothing away, so the object's own 32
  // remains.
  EXPECT_EQ(get_pointer_alignment(build(plus_expr, p->type, address, int_cst(1)), 64), 8);
  EXPECT_EQ(get_pointer_alignment(build(plus_expr, p->type, address, int_cst(2)), 64), 16);
  EXPECT_EQ(get_pointer_alignment(build(plus_expr, p->type, address, int_cst(8)), 64), 32);
  // A variable offset keeps what the type says.
  EXPECT_EQ(get_pointer_alignment(build(plus_expr, p->type, address, p), 64), 32);
  // A string constant is at least word aligned.
  EXPECT_EQ(get_pointer_alignment(string_address("x"), 64), 32);
}

TEST_F(Builtins, ApplyBlockLayout) {
  // $4-$7 as words after the argument pointer, $f12 and $f14 as doubles.
  EXPECT_EQ(apply_args_size(), 40);
  // The argument pointer fills bytes 0 to 3, and $4 to $7 follow at 4, 8, 12 and 16, ending at 20.
  // The doubles need 8-byte alignment, so $f12 moves up to 24 and $f14 follows at 32, which ends
  // the block at 40. Floating-point registers are numbered from 32, so $f12 is register 44.
  EXPECT_EQ(apply_args_register_offset(4), 4);
  EXPECT_EQ(apply_args_register_offset(7), 16);
  EXPECT_EQ(apply_args_register_offset(32 + 12), 24);
  EXPECT_EQ(apply_args_register_offset(32 + 14), 32);
  // $2 as a double word, $f0 as a double.
  EXPECT_EQ(apply_result_size(), 16);
}

TEST_F(Builtins, SaveregsAndApplyArgsExpandOncePerFunction) {
  tree ptr = pointer_to(void_ty());
  rtx first = expand(builtin_call("__builtin_saveregs", 23, ptr, {}));
  // The second expansion must return the cached register; a second call sequence would also show
  // up in the exact text compared below.
  rtx again = expand(builtin_call("__builtin_saveregs", 23, ptr, {}));
  EXPECT_EQ(first, again);
  // The call sits at the start, the value register kept around it.
  std::string text = insns_text(insn_next(get_insns()));
  // The call returns its result in $2, which may already hold something at the function's start.
  // So $2 is saved in 72, the result is copied to 73, and $2 is then restored from 72.
  EXPECT_EQ(text, "insn (set (reg:SI 72) (reg:SI 2 v0))\n"
                  "call (parallel[(set (reg:SI 2 v0) (call (mem:SI (symbol_ref:SI "
                  "(\"__builtin_saveregs\"))) (const_int 16))) (clobber (reg:SI 31 ra))])\n"
                  "insn (set (reg:SI 73) (reg:SI 2 v0))\n"
                  "insn (set (reg:SI 2 v0) (reg:SI 72))\n");

  rtx block = expand(builtin_call("__builtin_apply_args", 31, ptr, {}));
  EXPECT_EQ(expand(builtin_call("__builtin_apply_args", 31, ptr, {})), block);
  text = insns_text(insn_next(get_insns()));
  // The argument registers are stored before the saveregs sequence.
  size_t store = text.find("(reg:SI 4 a0))");
  // The closing parentheses in the pattern match $4 as the source of a set, that is, being stored.
  // This has to come before the saveregs call, since a call may overwrite the argument registers.
  EXPECT_NE(store, std::string::npos) << text;
  EXPECT_LT(store, text.find("__builtin_saveregs")) << text;
  // Both values name registers of this test's chain, so they are dropped with it.
  saveregs_value = nullptr;
  apply_args_value = nullptr;
}

TEST_F(Builtins, AllocaAndFfs) {
  auto size = [] { return make_tree(int_ty(), md_test::reg(1001, SImode)); };
  // optimize is 0 here, and the plain name alloca is still expanded inline, unlike ffs below.
  rtx space = expand(builtin_call("alloca", 1, pointer_to(void_ty()), {size()}));
  EXPECT_EQ(get_code(space), REG);
  std::string text = insns_text(insn_next(get_insns()));
  // The space is taken from the stack, so the insns must mention the stack pointer.
  EXPECT_NE(text.find("(reg:SI 29 sp)"), std::string::npos) << text;

  start();
  emit_note(nullptr, -1);
  optimize = 1;
  rtx value = expand(builtin_call("ffs", 5, int_ty(), {size()}));
  text = insns_text(insn_next(get_insns()));
  EXPECT_NE(text.find("ffs"), std::string::npos) << text;
  EXPECT_NE(value, nullptr);
  // Not optimizing, the plain name is a call of the library function.
  start();
  emit_note(nullptr, -1);
  optimize = 0;
  expand(builtin_call("ffs", 5, int_ty(), {size()}));
  EXPECT_NE(insns_text(get_insns()).find("symbol_ref:SI (\"ffs\")"), std::string::npos);
}

TEST_F(Builtins, MathWithoutOptimizationOrFastMathIsACall) {
  tree real = make_node(real_type);
  // The node is made bare, so its mode is set by hand to match the DFmode register used as the
  // operand.
  as_type(real)->mode = DFmode;
  auto x = [&] { return make_tree(real, md_test::reg(1001, DFmode)); };
  optimize = 0;
  expand(builtin_call("sqrt", 18, real, {x()}));
  EXPECT_NE(insns_text(get_insns()).find("symbol_ref:SI (\"sqrt\")"), std::string::npos);
  // sin and cos are expanded only under -ffast-math.
  start();
  emit_note(nullptr, -1);
  // Optimization is now on, but SetUp left flag_fast_math at 0, so that flag alone keeps sin a
  // library call.
  optimize = 1;
  expand(builtin_call("sin", 19, real, {x()}));
  EXPECT_NE(insns_text(get_insns()).find("symbol_ref:SI (\"sin\")"), std::string::npos);
}

} // namespace
