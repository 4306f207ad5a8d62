// The RTL of declarations: register names, register variables and their
// messages, asm names, file-unique local names and the small-data mark.

#include "output-fixture.h"

#include "base/flags.h"
#include "base/services.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace output_test {
namespace {

using DeclRtlTest = OutputTest;

// One leading %, # or $ is skipped, and a number may have leading zeros. Floating registers follow
// the 32 general ones, so $f2 is 32 + 2 = 34. The negative results differ: -1 for no name, -2 for
// an unknown or out-of-range one such as 68, and -4 for "memory".
TEST_F(DeclRtlTest, RegisterNamesDecode) {
  struct {
    const char *name;
    int reg;
  } cases[] = {
      {"%16", 16}, {"#s0", 16},  {"16", 16},  {"s0", 16},     {"$16", 16}, {"$sp", 29},
      {"sp", 29},  {"ra", 31},   {"$f2", 34}, {"hi", 64},     {"cc", 67},  {"67", 67},
      {"68", -2},  {"0016", 16}, {"foo", -2}, {"memory", -4}, {"", -2},    {"99999999999", -2},
  };
  for (auto &c : cases)
    EXPECT_EQ(decode_reg_name(c.name), c.reg) << c.name;
  EXPECT_EQ(decode_reg_name(nullptr), -1);
}

// Unlike variable(), this leaves the RTL unmade, so that a test can set flags on the declaration
// before make_decl_rtl reads them.
tree decl_of(const char *name, tree type, tree_code code = var_decl) {
  tree d = build_decl(code, get_identifier(name), type);
  as_decl(d)->assembler_name = get_identifier(name);
  return d;
}

TEST_F(DeclRtlTest, AGlobalRegisterVariableIsAFreshMarkedRegister) {
  tree r = decl_of("r", int_type);
  as_decl(r)->regdecl = 1;
  make_decl_rtl(r, "$16", 1);
  rtx x = as_decl(r)->rtl;
  ASSERT_EQ(get_code(x), REG);
  EXPECT_EQ(reg_number(x), 16);
  EXPECT_TRUE(reg_user_variable(x));
  EXPECT_TRUE(global_regs[16]);
  EXPECT_EQ(errorcount, 0);

  tree ll = decl_of("ll", long_long_type);
  as_decl(ll)->regdecl = 1;
  make_decl_rtl(ll, "$16", 1);
  // The 64-bit value starts in register 16 and also fills 17, so both must be reserved.
  EXPECT_TRUE(global_regs[17]) << "a long long takes two registers without -mgp64";
}

// Without regdecl, an asm name is a symbol name, and the leading asterisk says to write it without
// any change. The word "memory" is recognised by decode_reg_name and leaves the declaration its
// own name.
TEST_F(DeclRtlTest, AsmNamesBecomeVerbatimSymbols) {
  tree x = decl_of("x", int_type);
  make_decl_rtl(x, "foo", 1);
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(x)->rtl)), "*foo");
  tree m = decl_of("m", int_type);
  make_decl_rtl(m, "memory", 1);
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(m)->rtl)), "m");
  EXPECT_EQ(errorcount, 0);
}

// Every case must add exactly one error and still leave a MEM, so that later code finds usable
// RTL. $f1 fails for a double because a 64-bit value needs an even-numbered floating register
// here.
TEST_F(DeclRtlTest, BadRegisterDeclarationsAreReportedAndLiveInMemory) {
  struct {
    const char *asmspec;
    bool regdecl;
    tree type;
  } cases[] = {
      {nullptr, true, nullptr}, // register name not specified
      {"foo", true, nullptr},   // invalid register name
      {"$16", false, nullptr},  // register name for a non-register variable
      {"$f1", true, nullptr},   // unsuitable register for a double
  };
  cases[0].type = cases[1].type = cases[2].type = int_type;
  cases[3].type = double_type;
  int n = 0;
  for (auto &c : cases) {
    tree d = decl_of("y", c.type);
    as_decl(d)->regdecl = c.regdecl;
    make_decl_rtl(d, c.asmspec, 1);
    EXPECT_EQ(errorcount, ++n) << (c.asmspec ? c.asmspec : "(none)");
    ASSERT_EQ(get_code(as_decl(d)->rtl), MEM);
  }
}

// A global register has no place in the data sections to hold a starting value, so the initialiser
// is reported once and removed.
TEST_F(DeclRtlTest, AGlobalRegisterVariableLosesItsInitialiser) {
  tree r = decl_of("r", int_type);
  as_decl(r)->regdecl = 1;
  as_decl(r)->initial = int_cst(int_type, 3);
  make_decl_rtl(r, "s1", 1);
  EXPECT_EQ(as_decl(r)->initial, nullptr);
  EXPECT_EQ(errorcount, 1);
}

// One counter serves variables and functions, so the order of the calls fixes the suffixes: n.0,
// n.1, then inner.2. The external variable keeps its plain name, since it has to match a
// definition elsewhere, and it uses up no number.
TEST_F(DeclRtlTest, LocalStaticsAndNestedFunctionsGetFileUniqueNames) {
  tree n1 = decl_of("n", int_type);
  make_decl_rtl(n1, nullptr, 0);
  tree n2 = decl_of("n", int_type);
  make_decl_rtl(n2, nullptr, 0);
  tree ext = decl_of("e", int_type);
  as_decl(ext)->external = 1;
  make_decl_rtl(ext, nullptr, 0);
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(n1)->rtl)), "n.0");
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(n2)->rtl)), "n.1");
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(ext)->rtl)), "e");

  tree outer = decl_of("outer", int_type, function_decl);
  tree inner = decl_of("inner", int_type, function_decl);
  as_decl(inner)->context = outer;
  // The context makes the function nested, and a non-null initial marks it as defined here rather
  // than only declared.
  as_decl(inner)->initial = error_mark_node;
  make_function_rtl(inner);
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(inner)->rtl)), "inner.2");
}

// RTL made earlier may already point to this object, so its mode is changed in place instead of
// building a new one.
TEST_F(DeclRtlTest, ARedeclarationInAnotherModeChangesTheModeOnly) {
  tree x = decl_of("x", int_type);
  make_decl_rtl(x, nullptr, 1);
  rtx before = as_decl(x)->rtl;
  as_decl(x)->mode = DImode;
  make_decl_rtl(x, nullptr, 1);
  EXPECT_EQ(as_decl(x)->rtl, before);
  EXPECT_EQ(get_mode(before), DImode);
}

// The limit is 8 bytes: the int takes 4 and is marked, the array takes 3 * 4 = 12 and is not. An
// array without bounds has no known size, so it can't be counted as small.
TEST_F(DeclRtlTest, SmallVariablesAreMarkedUnderTheSmallDataOption) {
  target_flags |= mask_gpopt;
  target_section_threshold = 8;
  tree small = decl_of("s", int_type);
  tree big = decl_of("b", array_of(int_type, 3));
  tree incomplete = decl_of("i", build_array_type(int_type, nullptr));
  for (tree d : {small, big, incomplete})
    make_decl_rtl(d, nullptr, 1);
  EXPECT_TRUE(symbol_target_mark(mem_address(as_decl(small)->rtl)));
  EXPECT_FALSE(symbol_target_mark(mem_address(as_decl(big)->rtl)));
  EXPECT_FALSE(symbol_target_mark(mem_address(as_decl(incomplete)->rtl)));
  EXPECT_TRUE(mem_in_aggregate(as_decl(big)->rtl));
}

TEST_F(DeclRtlTest, RegisterDeclarationsAfterAFunctionOrVolatileAreReported) {
  tree fn = decl_of("g", int_type, function_decl);
  // This call has to come before the register declarations, because making a function's RTL is
  // what causes the later global register variable to be reported.
  make_function_rtl(fn);
  tree late = decl_of("late", int_type);
  as_decl(late)->regdecl = 1;
  testing::internal::CaptureStderr();
  make_decl_rtl(late, "$17", 1);
  tree vol = decl_of("vol", int_type);
  as_decl(vol)->regdecl = 1;
  vol->volatile_flag = 1;
  // The 0 makes this a local declaration, so the message about following a function doesn't apply
  // and only the volatile one is expected.
  make_decl_rtl(vol, "$18", 0);
  tree rf = decl_of("rf", int_type, function_decl);
  as_decl(rf)->regdecl = 1;
  make_decl_rtl(rf, "$19", 1);
  std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("global register variable follows a function definition"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("volatile register variables don't work as you might wish"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("function declared `register'"), std::string::npos) << messages;
  // The message doesn't stop the variable from getting its register. A function can't live in one,
  // so its register request is dropped and it stays in memory.
  EXPECT_EQ(get_code(as_decl(late)->rtl), REG);
  EXPECT_EQ(get_code(as_decl(rf)->rtl), MEM);
}

TEST_F(DeclRtlTest, MemoryFlagsFollowTheDeclaration) {
  // The flag is read while the RTL is made, so it is set before the declarations are processed. It
  // affects the public variable only; the other one isn't public and stays non-volatile.
  flag_volatile_global = 1;
  tree pub = decl_of("pub", int_type);
  pub->public_flag = 1;
  tree ro = decl_of("ro", int_type);
  ro->readonly = 1;
  make_decl_rtl(pub, nullptr, 1);
  make_decl_rtl(ro, nullptr, 1);
  EXPECT_TRUE(mem_volatile(as_decl(pub)->rtl));
  EXPECT_TRUE(pub->side_effects);
  EXPECT_FALSE(mem_volatile(as_decl(ro)->rtl));
  EXPECT_TRUE(mem_readonly(as_decl(ro)->rtl));
  // Works on RTL that already exists, so a variable can become volatile after its declaration was
  // handled.
  make_var_volatile(ro);
  EXPECT_TRUE(mem_volatile(as_decl(ro)->rtl));
}

// Variables and the pooled double are marked, code is not. The string stays unmarked as well, with
// flag_writable_strings at 0 from SetUp.
TEST_F(DeclRtlTest, EmbeddedPicMarksData) {
  target_flags |= mask_embedded_pic;
  tree v = decl_of("v", int_type);
  make_decl_rtl(v, nullptr, 1);
  tree fn = decl_of("fn", int_type, function_decl);
  make_function_rtl(fn);
  EXPECT_TRUE(symbol_target_mark(mem_address(as_decl(v)->rtl)));
  EXPECT_FALSE(symbol_target_mark(mem_address(as_decl(fn)->rtl)));
  EXPECT_FALSE(symbol_target_mark(mem_address(output_constant_def(string_of("s", 2)))));
  EXPECT_TRUE(symbol_target_mark(mem_address(output_constant_def(real_cst_of(double_type, "2")))));
}

// The search goes down through array elements and record fields, so an array of records is found
// through its one pointer field, while a record holding only an int gives 0.
TEST_F(DeclRtlTest, ContainsPointers) {
  tree ptr = build_pointer_type(int_type);
  tree with_ptr = record_of("p", {{"a", int_type}, {"b", ptr}});
  tree without = record_of("q", {{"a", int_type}});
  EXPECT_EQ(contains_pointers_p(ptr), 1);
  EXPECT_EQ(contains_pointers_p(array_of(ptr, 2)), 1);
  EXPECT_EQ(contains_pointers_p(with_ptr), 1);
  EXPECT_EQ(contains_pointers_p(array_of(with_ptr, 2)), 1);
  EXPECT_EQ(contains_pointers_p(without), 0);
  EXPECT_EQ(contains_pointers_p(int_type), 0);
}

} // namespace
} // namespace output_test
