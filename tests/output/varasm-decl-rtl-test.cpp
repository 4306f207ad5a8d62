// The RTL of declarations: register names, register variables and their
// messages, asm names, file-unique local names and the small-data mark.

#include "output-fixture.h"

#include "driver/flags.h"
#include "driver/toplev.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "tree/tree.h"

namespace output_test {
namespace {

using DeclRtlTest = OutputTest;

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

tree decl_of(const char *name, tree type, tree_code code = var_decl) {
  tree d = build_decl(code, get_identifier(name), type);
  as_decl(d)->assembler_name = get_identifier(name);
  return d;
}

TEST_F(DeclRtlTest, AGlobalRegisterVariableIsAFreshMarkedRegister) {
  global_regs[16] = global_regs[17] = 0;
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
  EXPECT_TRUE(global_regs[17]) << "a long long takes two registers without -mgp64";
}

TEST_F(DeclRtlTest, AsmNamesBecomeVerbatimSymbols) {
  tree x = decl_of("x", int_type);
  make_decl_rtl(x, "foo", 1);
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(x)->rtl)), "*foo");
  tree m = decl_of("m", int_type);
  make_decl_rtl(m, "memory", 1);
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(m)->rtl)), "m");
  EXPECT_EQ(errorcount, 0);
}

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

TEST_F(DeclRtlTest, AGlobalRegisterVariableLosesItsInitialiser) {
  tree r = decl_of("r", int_type);
  as_decl(r)->regdecl = 1;
  as_decl(r)->initial = int_cst(int_type, 3);
  make_decl_rtl(r, "s1", 1);
  EXPECT_EQ(as_decl(r)->initial, nullptr);
  EXPECT_EQ(errorcount, 1);
}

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
  as_decl(inner)->initial = error_mark_node;
  make_function_rtl(inner);
  EXPECT_STREQ(symbol_ref_name(mem_address(as_decl(inner)->rtl)), "inner.2");
}

TEST_F(DeclRtlTest, ARedeclarationInAnotherModeChangesTheModeOnly) {
  tree x = decl_of("x", int_type);
  make_decl_rtl(x, nullptr, 1);
  rtx before = as_decl(x)->rtl;
  as_decl(x)->mode = DImode;
  make_decl_rtl(x, nullptr, 1);
  EXPECT_EQ(as_decl(x)->rtl, before);
  EXPECT_EQ(get_mode(before), DImode);
}

TEST_F(DeclRtlTest, SmallVariablesAreMarkedUnderTheSmallDataOption) {
  target_flags |= mask_gpopt;
  mips_section_threshold = 8;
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

} // namespace
} // namespace output_test
